// The table scene's top bar.
#include "table/controls/TableInfoViewBuilder.h"

#include "core/LanguageText.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/controls/TableInfoViewController.h"

#include <functional>
#include <string>

namespace {

// Reference units of the bar's canvas (1080 by 1920, y up from the centre): the buttons sit in the
// strip above the multi-table bar.
constexpr engine::Vec2 kButtonSize{220, 84};
// The canvas is 1080 reference units wide.
constexpr float kStripY = TableInfoViewBuilder::kButtonY;
// The side buttons' centres are half the canvas width less the inset: 540 - 140 = 400. At 220
// wide, the home button spans -510 to -290, which leaves 30 units to the screen edge.
constexpr engine::Vec2 kHomePosition{-(1080.0F / 2 - TableInfoViewBuilder::kButtonInsetX), kStripY};
constexpr engine::Vec2 kSettingsPosition{1080.0F / 2 - TableInfoViewBuilder::kButtonInsetX, kStripY};
constexpr engine::Vec2 kAvatarSize{300, 84};
constexpr engine::Vec2 kAvatarPosition{0, kStripY};
// Narrower than the avatar plate, since the leave button is built at the plate's position and
// takes its place; the two are meant to be shown by turns.
constexpr engine::Vec2 kXButtonSize{260, 84};
constexpr int kFontSize = 34;

constexpr engine::Color kButtonColour = engine::Color::fromBytes(0x10, 0x25, 0x44);
constexpr engine::Color kOutlineColour = engine::Color::fromBytes(0x8A, 0x9B, 0xB4);
constexpr engine::Color kBalanceColour = engine::Color::fromBytes(0xF2, 0xC9, 0x4C);
constexpr engine::Color kLeaveColour = engine::Color::fromBytes(0x5A, 0x1E, 0x1E);

// Gives the text the full size of its parent so that middle alignment centres it there, and
// returns the component so that a caller can rename or recolour it. The raycast target is off so
// that a press on the words goes to the button below them.
engine::Text* label(engine::Node* parent, engine::Vec2 size, const std::string& text)
{
    auto* shown = parent->createChild("Text")->addComponent<engine::Text>();
    shown->node()->transform().size = size;
    shown->setFontSize(kFontSize);
    shown->setColor(engine::Color::kWhite);
    shown->setAlignment(engine::TextAlignment::MiddleCenter);
    shown->setRaycastTarget(false);
    shown->setText(text);
    return shown;
}

// An outlined button with its label, calling the bar's controller when pressed.
engine::Node* button(engine::Node* bar, std::string_view name, engine::Vec2 size, engine::Vec2 position,
    engine::Color face, const std::string& text, std::function<void(TableInfoViewController&)> press)
{
    engine::Node* node = bar->createChild(std::string(name));
    node->transform().size = size;
    node->transform().localPosition = position;
    // The node's own image is the outline and the only part left as a raycast target; the face and
    // the label above it let presses through.
    node->addComponent<engine::Image>()->setColor(kOutlineColour);
    engine::Node* inner = node->createChild("Face");
    // Taking 4 units off each dimension leaves a border of 2 on every side: a 220 by 84 button
    // gets a face of 216 by 80.
    inner->transform().size = size - engine::Vec2{4, 4};
    auto* faceImage = inner->addComponent<engine::Image>();
    faceImage->setColor(face);
    faceImage->setRaycastTarget(false);
    label(node, size, text);
    // The controller is looked up at each press, not captured, because the bar is built before its
    // controller is added. With no controller in place a press does nothing.
    node->addComponent<engine::Button>()->onClick.connect([press = std::move(press)] {
        if (TableInfoViewController* topBar = TableInfoViewController::tableInfoViewController) {
            press(*topBar);
        }
    });
    return node;
}

} // namespace

// The children are complete when the bar is returned, which the controller relies on: it finds the
// balance text and the swapped parts by their paths as soon as it wakes.
engine::Node* TableInfoViewBuilder::build(engine::Node* parent)
{
    engine::Node* bar = parent->createChild("TableInfoView");
    bar->addComponent<engine::Canvas>();

    // The fixed English word is used only when the language table has no entry for the key.
    button(bar, kHomeButton, kButtonSize, kHomePosition, kButtonColour,
        LanguageText::findWebsiteView2("gnb", "home").value_or("Home"), [](TableInfoViewController& topBar) { topBar.goLobby(); });
    button(bar, kSettingsButton, kButtonSize, kSettingsPosition, kButtonColour,
        LanguageText::findWebsiteView2("header-menu", "options").value_or("Settings"),
        [](TableInfoViewController& topBar) { topBar.goSettings(); });

    engine::Node* avatar = bar->createChild(std::string(kAvatar));
    avatar->transform().size = kAvatarSize;
    avatar->transform().localPosition = kAvatarPosition;
    auto* avatarImage = avatar->addComponent<engine::Image>();
    avatarImage->setColor(kButtonColour);
    avatarImage->setRaycastTarget(false);
    // Starts empty; the controller writes the amount.
    engine::Text* balance = label(avatar, kAvatarSize, "");
    // The label helper names its node "Text"; without this rename the path "Avatar/Balance" would
    // find nothing.
    balance->node()->setName("Balance");
    balance->setColor(kBalanceColour);

    engine::Node* leave = button(bar, kXButton, kXButtonSize, kAvatarPosition, kLeaveColour,
        LanguageText::gameViewCommon("leave-table"), [](TableInfoViewController& topBar) { topBar.openPopUpForCloseTable(); });
    // Avatar and leave button share one place, so the bar starts with the avatar shown until the
    // controller swaps them.
    leave->setActive(false);
    return bar;
}
