// The login view's texts and end-of-life notice.
#include "lobby/LoginViewController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/device/BrowserOpener.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

#include <string_view>

namespace {

// Fills the login form's labels with translated texts and switches parts of the view on or off for
// the end-of-life notice. start() runs the text pass, which reads the skin and the language table
// from the shared Global state and asks for either when it is empty. The hide and show methods
// only toggle nodes and skip references that are not set. They do not call one another, so
// replacing the form by the notice takes one call of each kind.
void setShown(engine::Node* part, bool shown)
{
    if (part != nullptr) {
        part->setActive(shown);
    }
}

void hide(engine::Text* label)
{
    if (label != nullptr) {
        label->node()->setActive(false);
    }
}

} // namespace

void LoginViewController::start()
{
    SetLocalizableString();
}

void LoginViewController::SetLocalizableString()
{
    // The flag is set before the checks below, so a call that ends early also uses up the one
    // pass; isMLApplied then stays false.
    if (m_hasApplied) {
        return;
    }
    m_hasApplied = true;
    Global* state = Global::global;
    if (state == nullptr) {
        return;
    }
    if (state->skinInfo.isEmpty()) {
        state->getSkinInfo();
    }
    if (!state->skinInfo.has("name") || Format::ToString(state->skinInfo["name"]) != "Oskavel") {
        return;
    }
    // A table that is already loaded is kept, whatever its language. This has to come before the
    // lookups in the loop below.
    if (state->langDesktopWebsiteView2.isEmpty()) {
        state->getLangInfo("zho");
    }
    struct Entry {
        engine::Text* label;
        std::string_view section;
        std::string_view key;
    };
    const Entry entries[] = {
        {labelWelcome, "login-popup", "welcome"},
        {labelGetInTheAction, "login-popup", "get-in-the-action"},
        {placeHolderYourEmail, "login-popup", "enter-your-email"},
        {placeHolderYourPassword, "login", "password"},
        {labelLogin, "login", "login-btn"},
        {labelDontHaveAnAccuount, "login-popup", "do-not-have-account"},
        {labelSignMeUp, "login-popup", "sign-up"},
        {labelForgotPassword, "login", "forgot-btn"},
        {labelRememberMe, "login", "remember-me-subject"},
    };
    // A label that is not set is skipped, so isMLApplied can become true with fewer than nine
    // texts written.
    for (const Entry& entry : entries) {
        if (entry.label != nullptr) {
            entry.label->setText(LanguageText::websiteView2(entry.section, entry.key));
        }
    }
    isMLApplied = true;
}

void LoginViewController::hideFormTexts()
{
    for (engine::Text* label : {labelGetInTheAction, placeHolderYourEmail, placeHolderYourPassword, labelLogin,
             labelDontHaveAnAccuount, labelSignMeUp, labelForgotPassword, labelRememberMe}) {
        hide(label);
    }
}

void LoginViewController::hideLoginPanelElementsForAPP()
{
    hideFormTexts();
}

void LoginViewController::hideLoginPanelElementsForPWA()
{
    hideFormTexts();
    hide(labelWelcome);
}

void LoginViewController::showEndOfLifeNoticeElementsForAPP()
{
    setShown(endOfLifeNoticeBox, true);
    setShown(endOfLifeNoticeBoxAppContainer, true);
}

void LoginViewController::showEndOfLifeNoticeElementsForPWA()
{
    setShown(endOfLifeNoticeBox, true);
    setShown(endOfLifeNoticeBoxPWAContainer, true);
}

void LoginViewController::onClickContinueWithNewApp()
{
    const Global* state = Global::global;
    // Without a Global an empty value stands in, which is no string and so ends in the same
    // warning as a missing address.
    const engine::Json address
        = state != nullptr ? state->websiteConfig["siteUrl"]["desktopWebsite"]["pwaUrl"] : engine::Json();
    if (!address.isString() || address.asString().empty()) {
        engine::log::warn("login: the website configuration names no address of the new application");
        return;
    }
    engine().services().browser().open(address.asString());
}
