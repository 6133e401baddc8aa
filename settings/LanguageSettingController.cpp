// One row of the language page.
#include "settings/LanguageSettingController.h"

#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/TextReplace.h"
#include "lobby/LobbyController.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "popups/CommonUiLoading.h"
#include "server/restAccount.h"
#include "settings/SettingController.h"
#include "settings/SettingsBuildParts.h"
#include "settings/SettingsLayout.h"

namespace layout = settings_layout;
using engine::UiBuilder;

namespace {

// Builds a row of the language page and carries out the choice when it is tapped. A tap first
// tells the settings window, then sends the row's language code to the account with the spinner
// on. When the account accepts it, the global profile and language data are updated before the
// visible texts are set again, through the lobby if it is found and otherwise through the window.
// The code must have been set with setLanguageSetting beforehand, since it is both what is sent
// and the key of the row's title.
void spinner(bool isOn)
{
    if (CommonUiLoading* loading = CommonUiLoading::loading) {
        isOn ? loading->spinOn() : loading->spinOff();
    }
}

} // namespace

LanguageSettingController* LanguageSettingController::build(
    engine::Node* contents, const std::string& code, engine::Vec2 size, engine::Vec2 position)
{
    engine::Button* button = UiBuilder::button(contents, code, size, position, settings_build::kEntry, {}, settings_build::kCaptionFont,
        settings_build::kText);
    engine::Node* row = button->node();
    // The button's own caption is not used: the row has its title and tick.
    if (engine::Node* unused = row->find(layout::kCaption, engine::Lookup::IncludeInactive)) {
        unused->setActive(false);
    }
    // The title leaves room for the tick on its right: in a row 600 wide it is 460 wide and
    // centred at -40, so it ends at 190, and the tick, 60 wide and centred at 250, starts at 220.
    engine::Text* title = UiBuilder::label(row, std::string(layout::kLanguageRowTitle), {size.x - 140, size.y}, {-40, 0}, {},
        settings_build::kCaptionFont, settings_build::kText, engine::TextAlignment::MiddleLeft);
    title->setAutoSize(16, settings_build::kCaptionFont);
    // Neither the title nor the tick takes raycasts, so a tap on them reaches the row's button.
    title->setRaycastTarget(false);
    engine::Text* tick = UiBuilder::label(row, std::string(layout::kLanguageRowTick), {60, size.y}, {size.x / 2 - 50, 0},
        "\u2713", settings_build::kTitleFont, settings_build::kText);
    tick->setRaycastTarget(false);
    // A new row starts unticked until setTicked says otherwise.
    tick->node()->setActive(false);
    auto* controller = row->addComponent<LanguageSettingController>();
    // The button's handler holds the controller weakly, so a click after the controller is gone
    // does nothing.
    button->onClick.connect([self = controller->weakRef(controller)] {
        if (LanguageSettingController* chosen = self.get()) {
            chosen->OnClickRow();
        }
    });
    return controller;
}

engine::Text* LanguageSettingController::title() const
{
    return settings_build::partAt<engine::Text>(node(), layout::kLanguageRowTitle);
}

bool LanguageSettingController::isTicked() const
{
    // The search includes inactive nodes because an unticked row's tick is one; without that, it
    // could not be found again to be shown.
    const engine::Node* tick = node()->find(layout::kLanguageRowTick, engine::Lookup::IncludeInactive);
    return tick != nullptr && tick->activeSelf();
}

void LanguageSettingController::setTicked(bool ticked)
{
    if (engine::Node* tick = node()->find(layout::kLanguageRowTick, engine::Lookup::IncludeInactive)) {
        tick->setActive(ticked);
    }
}

void LanguageSettingController::setLanguageSetting(const std::string& code)
{
    languageType = code;
    if (engine::Text* label = title()) {
        // The pattern is the four characters backslash, r, backslash, n written out in the text,
        // not an actual line break.
        label->setText(TextReplace::replaceAll(LanguageText::websiteView2("languages", code), "\\r\\n", ""));
    }
}

void LanguageSettingController::relabel()
{
    if (engine::Text* label = title()) {
        label->setText(LanguageText::websiteView2("languages", languageType));
    }
}

// Climbs from the row's parent and returns the nearest settings window, or null when the row is
// not inside one.
SettingController* LanguageSettingController::settings() const
{
    for (engine::Node* at = node()->parent(); at != nullptr; at = at->parent()) {
        if (auto* found = at->getComponent<SettingController>()) {
            return found;
        }
    }
    return nullptr;
}

void LanguageSettingController::OnClickRow()
{
    SettingController* window = settings();
    if (window != nullptr) {
        if (const engine::Text* label = title()) {
            // The window gets the title as displayed, not the language code. This happens before
            // the request and also without an account, so the choice shows at once.
            window->checkedLanguage(label->text());
        }
    }
    restAccount* account = restAccount::raccount;
    if (account == nullptr) {
        return;
    }
    // Turned on only after the account test, as the early return above would never turn it off;
    // the final step of the request does so on success and on failure.
    spinner(true);
    engine::Json body = engine::Json::object();
    body.set("language", languageType);
    // The lobby is reached through the window's parent, the lobby canvas, when the answer comes.
    engine::WeakRef<SettingController> owner = window != nullptr ? window->weakRef(window) : engine::WeakRef<SettingController>();
    // The callback takes the code by value and the window weakly, because the row or the window
    // may be gone when the answer arrives.
    account->SetProfile(body)
        .then([code = languageType, owner](const engine::Json&) {
            // The language is stored even if the window has been closed meanwhile; only the
            // relabelling below depends on it.
            if (Global* state = Global::global) {
                state->profile.set("language", code);
                state->getLangInfo(code);
            }
            SettingController* window = owner.get();
            LobbyController* lobby = window != nullptr ? LobbyController::find(window->node()->parent()) : nullptr;
            // The window relabels itself only when no lobby is found from its parent.
            if (lobby != nullptr) {
                lobby->SetLocalizableString();
            } else if (window != nullptr) {
                window->SetLocalizableString();
            }
        })
        .catchError([](const engine::Error&) {
            // The tick stays on the chosen row; the texts stay in the old language.
        })
        .finally([] { spinner(false); });
}
