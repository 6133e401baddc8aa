// The lobby footer.
#include "lobby/FooterController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "lobby/FooterButtonController.h"

#include <optional>

// Dresses the footer bar at start (labels, colour, iOS positions) and moves the highlight between
// its tabs whenever setActiveMenu is called. The order returned here is shared by index with
// kTabNames and with the key list in SetLocalizableString, so a tab that is added or moved must
// change in all three. The home tab doubles as the model for the others, which take over its
// highlight colour and its label and icon positions.
std::array<FooterController::Tab*, 5> FooterController::tabs()
{
    return {&home, &profile, &cashier, &inbox, &refer};
}

void FooterController::start()
{
    SetLocalizableString();
    applyColour();
    applyIPhoneLayout();
}

void FooterController::setActiveMenu(const std::string& menuName)
{
    m_activeMenu = menuName;
    // Read before the loop, which recolours home as well. Only red, green and blue are reused, so
    // it does not matter that home's alpha is 0 while another tab is marked.
    const engine::Color base = home.button != nullptr ? home.button->color() : engine::Color::kWhite;
    const std::array<Tab*, 5> all = tabs();
    for (size_t index = 0; index < all.size(); ++index) {
        Tab& tab = *all[index];
        const bool isActive = menuName == kTabNames[index];
        if (tab.iconOff != nullptr) {
            tab.iconOff->setActive(!isActive);
        }
        if (tab.iconOn != nullptr) {
            tab.iconOn->setActive(isActive);
        }
        if (tab.button != nullptr) {
            tab.button->setColor(engine::Color(base.r, base.g, base.b, isActive ? 1.0F : 0.0F));
        }
    }
}

void FooterController::SetLocalizableString()
{
    if (Global::global == nullptr || !Global::global->langDesktopWebsiteView2.isObject()) {
        return;
    }
    const std::array<Tab*, 5> all = tabs();
    constexpr std::array<const char*, 5> kKeys = {"home", "profile", "cashier", "inbox", "refer"};
    for (size_t index = 0; index < all.size(); ++index) {
        // If the "cashier" text is missing, home and profile already have their new labels while
        // cashier, inbox and refer keep the old ones.
        const std::optional<std::string> text = LanguageText::findWebsiteView2("gnb", kKeys[index]);
        if (!text) {
            // The later tabs keep the labels they have.
            return;
        }
        // Index 2 is the cashier tab, the only label put in capitals.
        if (all[index]->text != nullptr) {
            all[index]->text->setText(index == 2 ? Format::ToUpperAscii(*text) : *text);
        }
    }
}

void FooterController::applyColour()
{
    const Global* state = Global::global;
    auto* image = node()->getComponent<engine::Image>();
    if (state == nullptr || !state->colorConfig.isObject() || image == nullptr) {
        return;
    }
    const engine::Json footer = state->colorConfig["footer"];
    // Black stands in only when the configuration has no "footer" object; with no configuration at
    // all the bar keeps its own colour.
    image->setColor(Format::ParseColor(footer.isObject() ? footer["bg"].asString() : "#000000"));
}

// Positions are computed from where home stands now, so a second call would raise everything
// again.
void FooterController::applyIPhoneLayout()
{
    if (!engine().services().device().isIOS()) {
        return;
    }
    // Taken before the loop because home is the first tab moved. Each label is then assigned this
    // one height: with home at -20, all the labels end at 25. Reading home inside the loop would
    // add the rise once more for each later tab.
    const float labelY = home.text != nullptr ? home.text->node()->transform().localPosition.y + kIPhoneLabelRise : 0;
    const engine::Vec2 iconPosition = home.iconOn != nullptr
        ? home.iconOn->transform().localPosition + engine::Vec2(0, kIPhoneIconRise)
        : engine::Vec2(0, kIPhoneIconRise);
    for (Tab* tab : tabs()) {
        if (tab->text != nullptr) {
            tab->text->node()->transform().localPosition.y = labelY;
        }
        for (engine::Node* icon : {tab->iconOn, tab->iconOff}) {
            if (icon != nullptr) {
                icon->transform().localPosition = iconPosition;
                icon->transform().scale = {0.9F, 0.9F};
            }
        }
    }
    if (inbox.button != nullptr) {
        if (auto* tab = inbox.button->node()->getComponent<FooterButtonController>(); tab != nullptr && tab->newMessage != nullptr) {
            // The mark is raised from its own position instead of being aligned with home's, since
            // only the Inbox tab has one.
            tab->newMessage->transform().localPosition.y += kIPhoneIconRise;
        }
    }
}
