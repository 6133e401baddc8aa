// The action pad's node tree.
#include "table/controls/PadViewBuilder.h"

#include "core/Global.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuilder.h"
#include "table/controls/AOFLButton.h"
#include "table/controls/BookView.h"
#include "table/controls/FtwView.h"
#include "table/controls/GameButton.h"
#include "table/controls/PlayItSafeView.h"
#include "table/controls/PreCheckButton.h"
#include "table/controls/ShowCardButton.h"
#include "table/controls/sliderController.h"
#include "table/controls/padViewController.h"

#include <array>
#include <string>

namespace {

// Assembles the action pad's node tree under a table view and returns the controller that runs it.
// The button rows, hint texts and switches are all created up front and hidden, so showing one
// later is only a matter of activating its node. Actions that replace each other share a place and
// lie on top of one another, which makes it the controller's task to raise only those that fit
// together. Group names come from padViewController's constants, so builder and controller agree
// on them. The controller is added last, when its children exist.
constexpr engine::Color kStrength = engine::Color::fromBytes(0xF5, 0xC8, 0x4C);
constexpr engine::Color kBoxBg = engine::Color::fromBytes(0xE8, 0xEC, 0xF0);
constexpr engine::Color kMark = engine::Color::fromBytes(0x2F, 0xA8, 0x4F);
constexpr engine::Vec2 kSitButtonSize{1.5F, 0.5F};
constexpr float kCaptionSize = 0.2F;
constexpr engine::Color kAOFLBox = engine::Color::fromBytes(0x1B, 0x22, 0x2A, 0xE0);
constexpr engine::Color kMysteryBox = engine::Color::fromBytes(0x3A, 0x1E, 0x5C);
constexpr engine::Vec2 kMysteryBoxSize{1.3F, 0.4F};

// The places in kPlaces are 1.24 apart, so a width of 1.2 leaves a gap of 0.04 between neighbours;
// a wider button would overlap the next.
constexpr engine::Vec2 kGameButtonSize{1.2F, 0.62F};
constexpr engine::Vec2 kSliderSize{1.1F, 3.0F};
constexpr engine::Color kKeyPadFace = engine::Color::fromBytes(0x3A, 0x45, 0x52);
// Four places across the pad, left to right: fold, the second choice, check or call, bet or
// raise; the keyboard's key for each place is shown on its buttons.
constexpr std::array<float, 4> kPlaces{-1.86F, -0.62F, 0.62F, 1.86F};

// GameButton::build leaves each button inactive, so raising the group alone shows nothing: a
// button needs its own activation as well.
void buildGameButtons(engine::Node* pad)
{
    engine::Node* group = engine::UiBuilder::node(pad, std::string(padViewController::kGameButtons), pad->transform().size);
    struct Place {
        std::string_view code;
        int place;
        std::string_view key;
    };
    // The place is an index into kPlaces and must stay within 0 to 3. Buttons with the same place
    // cover each other exactly, for example "Check" and "Call". "AllIn" shares the last place with
    // "Bet" and "RaiseTo" but shows its own key.
    static constexpr std::array<Place, 13> kButtons{{
        {"Fold", 0, "F1"},
        {"SitOut", 0, ""},
        {"FoldAndStay", 1, ""},
        {"WaitForBigBlind", 1, ""},
        {"Discard", 1, ""},
        {"Check", 2, "F2"},
        {"Call", 2, "F2"},
        {"PostBlind", 2, "F2"},
        {"PostDead", 2, "F2"},
        {"BringIn", 2, "F2"},
        {"Bet", 3, "F3"},
        {"RaiseTo", 3, "F3"},
        {"AllIn", 3, "F4"},
    }};
    for (const Place& button : kButtons) {
        GameButton::build(group, button.code, kGameButtonSize, {kPlaces[static_cast<size_t>(button.place)], -0.1F}, button.key);
    }
    engine::Node* row = engine::UiBuilder::node(group, "WhirloButtons", pad->transform().size);
    // The first name is the node's, the second the preset that GameButton compares to choose the
    // label. The spellings differ, as in "ThreeQuartersRaise" and "ThreeQuarterRaiseWhirlo", and a
    // mismatch in the second would give a blank label at a jackpot table.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kRow{{
        {"MinRaise", "MinRaiseWhirlo"},
        {"ThreeQuartersRaise", "ThreeQuarterRaiseWhirlo"},
        {"PotRaise", "PotRaiseWhirlo"},
        {"AllInRaise", "AllinRaiseWhirlo"},
    }};
    for (size_t index = 0; index < kRow.size(); ++index) {
        GameButton* button = GameButton::build(row, kRow[index].first, kGameButtonSize, {kPlaces[index], 0.5F});
        // build stored the node's name as the code, so it is replaced afterwards. As "RaiseTo" a
        // preset goes through the same limits as the normal raise button, while btnTypeForWhirlo
        // keeps its own label.
        button->btnType = "RaiseTo";
        button->btnTypeForWhirlo = std::string(kRow[index].second);
    }
    engine::UiBuilder::button(row, "KeyPad", {0.5F, 0.36F}, {kPlaces[3], 1.05F}, kKeyPadFace, "123", 0.15F, engine::Color::kWhite);
    // The row is hidden separately from its group, so raising the game buttons does not bring up
    // the presets.
    row->setActive(false);
    group->setActive(false);
}

constexpr engine::Vec2 kFtwSwitchSize{1.0F, 0.4F};
constexpr engine::Color kFtwSwitch = engine::Color::fromBytes(0x1F, 0x5E, 0x3A);
constexpr engine::Color kCaption = engine::Color::kWhite;
constexpr engine::Vec2 kShowCardSize{1.25F, 0.62F};

// The show-card row: "2" the first card, "1" the second, "0" both.
void buildShowCardRow(engine::Node* pad)
{
    // Three buttons of 1.25 with two gaps of 0.15 make a row 4.05 wide. The outer centres lie 1.4
    // from the middle, which puts the outer edges on the row's ends.
    engine::Node* row = engine::UiBuilder::node(pad, std::string(padViewController::kShowCardButtons),
        {3 * kShowCardSize.x + 0.3F, kShowCardSize.y}, {0, -0.1F});
    ShowCardButton::build(row, "2", kShowCardSize, {-(kShowCardSize.x + 0.15F), 0});
    ShowCardButton::build(row, "1", kShowCardSize, {0, 0});
    ShowCardButton::build(row, "0", kShowCardSize, {kShowCardSize.x + 0.15F, 0});
    row->setActive(false);
}

// The pre-action boxes in a row between the table and the sit-out book, clear of the player's
// own seat: fold or check/fold on its left, check and the bet or raise on its right. The jackpot
// skin's boxes and the fast-fold button take the same places.
void buildPreActionButtons(engine::Node* pad)
{
    engine::Node* group = engine::UiBuilder::node(pad, std::string(padViewController::kPreActionButtons), pad->transform().size);
    constexpr float kRow = 0.52F;
    constexpr float kHeight = 0.24F;
    // With these widths the left box spans -2.4 to -0.6, the middle one 0.5 to 1.46 and the right
    // one 1.5 to 2.46. The stretch from -0.6 to 0.5 stays free for the player's seat, and a wider
    // box would run into it or into its neighbour.
    constexpr engine::Vec2 kLeft{-1.5F, kRow};
    constexpr engine::Vec2 kMiddle{0.98F, kRow};
    constexpr engine::Vec2 kRight{1.98F, kRow};
    constexpr engine::Vec2 kWide{1.8F, kHeight};
    constexpr engine::Vec2 kNarrow{0.96F, kHeight};
    struct Place {
        std::string_view name;
        std::string_view btnType;
        engine::Vec2 at;
        engine::Vec2 size;
    };
    // The name tells the nodes apart and the btnType sets the action, so a skin's box such as
    // "FoldWhirlo" acts under the same type as "Fold". The type of the last box is spelled
    // "Allin", unlike the "AllIn" code of the game buttons.
    static constexpr std::array<Place, 11> kBoxes{{
        {"Fold", "Fold", kLeft, kWide},
        {"CheckFold", "CheckFold", kLeft, kWide},
        {"Call", "Call", kMiddle, kNarrow},
        {"Check", "Check", kMiddle, kNarrow},
        {"Raise", "Raise", kRight, kNarrow},
        {"Bet", "Bet", kRight, kNarrow},
        {"FoldWhirlo", "Fold", kLeft, kWide},
        {"CheckFoldWhirlo", "CheckFold", kLeft, kWide},
        {"CallWhirlo", "Call", kMiddle, kNarrow},
        {"CheckWhirlo", "Check", kMiddle, kNarrow},
        {"AllinWhirlo", "Allin", kRight, kNarrow},
    }};
    for (const Place& box : kBoxes) {
        PreCheckButton::build(group, box.name, box.btnType, box.size, box.at)->node()->setActive(false);
    }
    // This is a GameButton among the check boxes: it acts at once when pressed instead of being
    // ticked for later.
    GameButton::build(group, "FoldNow", {kWide.x, 0.26F}, kLeft)->node()->setActive(false);
    group->setActive(false);
}

} // namespace

// Positions are offsets from the pad's centre, so size.x / 2 and size.y / 2 reach its edges. Parts
// placed from the edges follow a change of the pad's size, while the button rows keep their fixed
// places.
padViewController* PadViewBuilder::build(engine::Node* view, engine::Vec2 size, engine::Vec2 position)
{
    engine::Node* pad = engine::UiBuilder::node(view, "PadView", size, position);

    BookView::build(pad, {-size.x / 2 + 2.4F, 0});

    engine::Node* sitButtons = engine::UiBuilder::node(pad, std::string(padViewController::kSitButtons), size);
    // Three places across the pad; the codes that come up together take different places.
    constexpr float kLeft = -1.65F;
    constexpr float kRight = 1.65F;
    // Codes with the same place must not be raised together: "Rebuy-In", "AddOn" and "NewHand"
    // would cover each other on the right. Places 1.65 apart leave 0.15 between buttons 1.5 wide.
    const std::array<std::pair<std::string_view, float>, 12> buttons{{
        {"Rebuy-In", kRight},
        {"DoubleRebuy-In", 0},
        {"AddOn", kRight},
        {"Skip", kLeft},
        {"LeaveTournament", kLeft},
        {"ImBack", kLeft},
        {"ReJoin", kLeft},
        {"Unregister", 0},
        {"NewHand", kRight},
        {"LeaveWaitList", kLeft},
        {"WaitList", kLeft},
        {"ReEnter", 0},
    }};
    for (const auto& [code, x] : buttons) {
        GameButton::build(sitButtons, code, kSitButtonSize, {x, 0});
    }
    sitButtons->setActive(false);

    buildGameButtons(pad);
    engine::Node* custom = engine::UiBuilder::node(pad, std::string(padViewController::kCustomButtons), {2.3F, 0.4F}, {1.25F, -0.2F});
    // The node is "WaitForBB" but the type is "waitForBB"; a search by node name needs the capital
    // letter.
    PreCheckButton::build(custom, "WaitForBB", "waitForBB", {2.3F, 0.36F}, {});
    custom->setActive(false);
    buildPreActionButtons(pad);

    // Beside the player's own seat, just above the pad.
    for (const auto& [name, y] : {std::pair{padViewController::kHandStrengthText, 0.95F},
             std::pair{padViewController::kLowHandStrengthText, 0.72F}}) {
        engine::Text* label = engine::UiBuilder::label(pad, std::string(name), {1.7F, 0.22F}, {1.55F, y}, "", 0.18F,
            kStrength, engine::TextAlignment::MiddleLeft);
        // The hint is only read, so it must not catch taps meant for what lies beneath it.
        label->setRaycastTarget(false);
        label->node()->setActive(false);
    }

    engine::Toggle* whirlo = engine::UiBuilder::toggle(pad, std::string(padViewController::kWhirloToggle), 0.3F,
        {size.x / 2 - 0.3F, 0.3F}, kBoxBg, kMark);
    whirlo->node()->setActive(false);

    engine::Node* box = engine::UiBuilder::panel(pad, std::string(padViewController::kAOFLButtons), {5, 1.1F}, {},
        kAOFLBox, "aofl_box")->node();
    // Only the background gives up raycasts; the three buttons on it are separate nodes with their
    // own.
    box->getComponent<engine::Image>()->setRaycastTarget(false);
    AOFLButton::build(box, "CashOut", AOFLButton::BTN_MODE::CASH_OUT, {-1.6F, 0});
    AOFLButton::build(box, "Fold", AOFLButton::BTN_MODE::FOLD, {0, 0});
    AOFLButton::build(box, "AllIn", AOFLButton::BTN_MODE::ALL_IN, {1.6F, 0});
    box->setActive(false);

    // Above the pad's left end, clear of the player's own seat.
    engine::Button* mysteryBox = engine::UiBuilder::button(pad, std::string(padViewController::kMysteryBountyBox),
        kMysteryBoxSize, {-size.x / 2 + 0.75F, 0.85F}, kMysteryBox, "", kCaptionSize, kStrength);
    // The glow is 0.12 larger than the box in both directions, so a rim of 0.06 shows on each
    // side. It goes first among the children to stay behind the others, and takes no raycasts, so
    // the rim does not widen the area that answers a press.
    engine::Image* glow = engine::UiBuilder::panel(mysteryBox->node(), "Glow", kMysteryBoxSize + engine::Vec2{0.12F, 0.12F},
        {}, kStrength.withAlpha(0.45F));
    glow->setRaycastTarget(false);
    glow->node()->setAsFirstSibling();
    glow->node()->setActive(false);
    mysteryBox->node()->setActive(false);

    buildShowCardRow(pad);

    // The for-the-win switch above the pad's left end and its view beside it, over the left seats.
    engine::Button* ftwSwitch = engine::UiBuilder::button(pad, std::string(padViewController::kFtwSettingBtn),
        kFtwSwitchSize, {-size.x / 2 + kFtwSwitchSize.x / 2 + 0.05F, size.y / 2 + kFtwSwitchSize.y / 2 + 0.05F}, kFtwSwitch, "",
        kCaptionSize, kCaption);
    // Both captions fill the same spot on the switch, so only one may be active at a time. The
    // switch starts with "On" active and "Off" hidden.
    for (const char* face : {"On", "Off"}) {
        engine::Text* label = engine::UiBuilder::label(ftwSwitch->node(), face, kFtwSwitchSize - engine::Vec2{0.08F, 0.04F}, {}, "",
            0.15F, kCaption);
        label->setRaycastTarget(false);
        label->setAutoSize(0.07F, 0.15F);
    }
    // The name must match the one given in the loop above, as the result is used without a null
    // check.
    ftwSwitch->node()->find("Off", engine::Lookup::IncludeInactive)->setActive(false);
    ftwSwitch->node()->setActive(false);
    // The switch ends 0.45 above the pad's top edge and this view begins 0.6 above it, which keeps
    // 0.15 between them. A taller view needs a higher centre.
    FtwView::build(pad, {2.6F, 1.1F}, {-size.x / 2 + 1.4F, size.y / 2 + kFtwSwitchSize.y + 0.75F});

    // Over the middle of the felt, above the player's own seat.
    PlayItSafeView::build(pad, {3.4F, 1.3F}, {0, size.y / 2 + 1.7F});

    // Above the raise button and the hand-strength hints, over the seats on the right.
    sliderController::build(pad, kSliderSize, {size.x / 2 - kSliderSize.x / 2 - 0.05F, size.y / 2 + kSliderSize.y / 2 + 0.6F});

    // Added after all the children, so the controller can find them from its first moment.
    auto* controller = pad->addComponent<padViewController>();
    // The switch was built before the controller existed, so its click is connected here. The
    // captured pointer relies on both living in the same pad tree.
    ftwSwitch->onClick.connect([controller] { controller->OnClickFtwSettingBtn(); });
    return controller;
}
