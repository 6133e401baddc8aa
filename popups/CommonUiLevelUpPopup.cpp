// The level-up notice of a table view.
#include "popups/CommonUiLevelUpPopup.h"

#include "core/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/PopupNodes.h"

// Shows a short text over a table view for a limited time. SetLevel changes the panel, the text
// and the time together; update counts alertTime down and calls SetLevel to hide the notice once
// it is below zero.
CommonUiLevelUpPopup* CommonUiLevelUpPopup::levelUpPopup = nullptr;

namespace {

constexpr std::string_view kPanel = "LevelUpMsgPanel";
constexpr std::string_view kText = "LevelUpMsgPanel/Text";

} // namespace

void CommonUiLevelUpPopup::buildPanel(engine::Node* root)
{
    using namespace popup_nodes;
    engine::Node* panel = makeImage(root, kPanel, {560, 76}, {0, 10}, Format::ParseColor("#000000B4"))->node();
    makeLabel(root, kText, {520, 70}, {}, 26, Format::ParseColor("#FFD54A"))->setFontStyle(engine::FontStyle::Bold);
    panel->setActive(false);
}

void CommonUiLevelUpPopup::awake()
{
    keepInstanceIn(levelUpPopup);
    setWantsUpdate(true);
}

void CommonUiLevelUpPopup::SetLevel(bool isOn, const std::string& text, int32_t time)
{
    // An empty text hides the notice even when isOn is true, so no empty panel is shown.
    if (isOn && !text.empty()) {
        setShown(levelUpMsgPanel(), true);
        levelUpMsg = Format::replaceNewLine(text);
        alertTime = time;
    } else {
        setShown(levelUpMsgPanel(), false);
        levelUpMsg.clear();
        alertTime = 0;
    }
    setLabel(popupText(), levelUpMsg);
}

void CommonUiLevelUpPopup::stopTimersAndAnimations()
{
    // Ends the countdown but leaves the panel and its text as they are.
    alertTime = 0;
}

void CommonUiLevelUpPopup::update(double deltaTime)
{
    // A notice set with time 0 stops here and so stays up until the next SetLevel.
    if (alertTime <= 0) {
        return;
    }
    alertTime -= deltaTime;
    if (alertTime < 0) {
        SetLevel(false, "", 0);
    }
}

engine::Node* CommonUiLevelUpPopup::levelUpMsgPanel() const
{
    return partNode(kPanel);
}

engine::Text* CommonUiLevelUpPopup::popupText() const
{
    return part<engine::Text>(kText);
}
