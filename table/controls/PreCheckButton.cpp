// A check box of a table's action pad.
#include "table/controls/PreCheckButton.h"

#include "core/Format.h"
#include "core/Global.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/controls/BookView.h"
#include "table/controls/padViewController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Builds a labelled check box and decides what ticking it sets off. onClickBtn first clears the
// competing boxes through the pad where needed, then flips its own tick, and only then acts
// according to btnType. The same btnType selects the caption, through labelKey and the loaded
// language texts. Changing the tick through setButtonChecked sends nothing, so other code can
// clear a box without triggering its action.
constexpr float kSquare = 0.26F;
constexpr float kLabelSize = 0.17F;
constexpr float kGap = 0.05F;
constexpr engine::Color kRow = engine::Color::fromBytes(0x12, 0x16, 0x1A, 0x01);
constexpr engine::Color kSquareColour = engine::Color::fromBytes(0xE8, 0xEC, 0xF0);
constexpr engine::Color kMark = engine::Color::fromBytes(0x2F, 0xA8, 0x4F);
constexpr engine::Color kLabel = engine::Color::fromBytes(0xE8, 0xEC, 0xF0);
constexpr float kDisabledAlpha = 0.4F;

void paint(engine::Node* node, engine::Color colour)
{
    auto* image = node->addComponent<engine::Image>();
    image->setColor(colour);
    // Square and mark let presses through, so that a click on them reaches the row's button.
    image->setRaycastTarget(false);
}

} // namespace

// Matches btnType exactly, including case, and returns an empty view for an unknown type, which
// _SetString turns into an empty caption. The array size must be raised when a row is added, or
// the table does not compile.
std::string_view PreCheckButton::labelKey(std::string_view btnType)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kKeys{{
        {"Fold", "pre-fold"},
        {"CheckFold", "pre-foldcheck_pc"},
        {"Check", "pre-check"},
        {"Call", "pre-callany"},
        {"Bet", "pre-bet"},
        {"Raise", "pre-raise"},
        {"Allin", "allin"},
        {"waitForBB", "pre-waitforbb-pc"},
        {"SitOutNextHand", "sitout_hand"},
        {"SitOutNextBB", "sitoutbbig"},
        {"RunItTwice", "runittwice"},
    }};
    for (const auto& [kind, key] : kKeys) {
        if (kind == btnType) {
            return key;
        }
    }
    return {};
}

PreCheckButton* PreCheckButton::build(
    engine::Node* parent, std::string_view name, std::string_view btnType, engine::Vec2 size, engine::Vec2 position)
{
    engine::Node* row = parent->createChild(std::string(name));
    row->transform().size = size;
    row->transform().localPosition = position;
    row->addComponent<engine::Image>()->setColor(kRow);
    row->addComponent<engine::Button>();
    // The square at the left end, the label in the rest; a long label shrinks to fit.
    const float side = std::min(kSquare, size.y * 0.8F);
    engine::Node* square = row->createChild("Square");
    square->transform().size = {side, side};
    square->transform().localPosition = {-size.x / 2 + side / 2 + kGap, 0};
    paint(square, kSquareColour);
    engine::Node* mark = square->createChild("Check");
    mark->transform().size = {side * 0.6F, side * 0.6F};
    paint(mark, kMark);
    mark->setActive(false);
    // The label takes the rest of the row: in the same 2 by 0.3 row it starts at -0.66, is 1.61
    // wide and centred at 0.145, and so ends at 0.95, one gap before the edge.
    const float labelLeft = -size.x / 2 + side + 2 * kGap;
    engine::Node* label = row->createChild("Label");
    label->transform().size = {size.x / 2 - labelLeft - kGap, size.y};
    label->transform().localPosition = {(labelLeft + size.x / 2 - kGap) / 2, 0};
    auto* text = label->addComponent<engine::Text>();
    text->setFontSize(kLabelSize);
    text->setAutoSize(kLabelSize * 0.6F, kLabelSize);
    text->setColor(kLabel);
    text->setAlignment(engine::TextAlignment::MiddleLeft);
    text->setRaycastTarget(false);
    auto* box = row->addComponent<PreCheckButton>();
    box->btnType = std::string(btnType);
    // The caption depends on btnType, which is known only after the component has been added, so
    // it is set here and not in awake.
    box->_SetString();
    return box;
}

void PreCheckButton::awake()
{
    TableSlot::listen(*this, channel);
    if (auto* frame = node()->getComponent<engine::Button>()) {
        frame->onClick.connect([this] { onClickBtn(); });
    }
}

int32_t PreCheckButton::getId() const
{
    return TableSlot::of(*this, channel);
}

void PreCheckButton::onChannel(int32_t slot)
{
    channel = slot;
}

// Looked up anew at each call and null when the box belongs to no GameView; callers have to check.
padViewController* PreCheckButton::pad() const
{
    GameView* view = GameView::of(node());
    return view != nullptr ? view->padView() : nullptr;
}

void PreCheckButton::setButtonChecked(bool isCheck)
{
    isChecked = isCheck;
    if (engine::Node* mark = node()->find("Square/Check", engine::Lookup::IncludeInactive)) {
        mark->setActive(isCheck);
    }
}

void PreCheckButton::setButton(int64_t amount)
{
    chip = amount;
    _SetString();
}

// The text is written even when it is empty, so a missing translation clears an old caption
// instead of leaving it.
void PreCheckButton::_SetString()
{
    std::string text;
    const std::string_view key = labelKey(btnType);
    if (!key.empty() && Global::global != nullptr) {
        const engine::Json entry = Global::global->langGameView["padbutton_new"][key]["text"];
        if (entry.isString()) {
            text = Format::replaceNewLine(entry.asString());
        }
    }
    if (engine::Node* label = node()->find("Label", engine::Lookup::IncludeInactive)) {
        if (auto* shown = label->getComponent<engine::Text>()) {
            shown->setText(text);
        }
    }
}

std::string PreCheckButton::labelText() const
{
    const engine::Node* label = node()->find("Label", engine::Lookup::IncludeInactive);
    const auto* shown = label != nullptr ? label->getComponent<engine::Text>() : nullptr;
    return shown != nullptr ? shown->text() : std::string();
}

// Reacts to this one flag, which is spelled differently from the box type "waitForBB"; other flags
// are ignored.
void PreCheckButton::ActionForBtn(const std::string& flag, int64_t /*amount*/)
{
    if (flag == "WaitForBigBlind") {
        startBlindAction();
    }
}

void PreCheckButton::startBlindAction()
{
    // The slot is read once, so that the message and the local update after it refer to the same
    // table.
    const int32_t slot = getId();
    if (CtrUI::ctrUI == nullptr) {
        return;
    }
    CtrUI::ctrUI->sendSelection(slot, "WaitForBigBlind", -1, "", false);
    CtrUI::ctrUI->selectionWaitForBB(slot);
}

// Fades the caption to 0.4 opacity along with blocking presses; the tick stays as it is.
void PreCheckButton::setInteractable(bool isInteractable)
{
    if (auto* frame = node()->getComponent<engine::Button>()) {
        frame->setInteractable(isInteractable);
    }
    if (engine::Node* label = node()->find("Label", engine::Lookup::IncludeInactive)) {
        if (auto* text = label->getComponent<engine::Text>()) {
            engine::Color colour = kLabel;
            colour.a = isInteractable ? 1 : kDisabledAlpha;
            text->setColor(colour);
        }
    }
}

bool PreCheckButton::isInteractable() const
{
    const auto* frame = node()->getComponent<engine::Button>();
    return frame != nullptr && frame->interactable();
}

void PreCheckButton::onClickBtn()
{
    const bool isSitOutBox = btnType == BookView::kSitOutNextHand || btnType == BookView::kSitOutNextBB;
    // Ticking an ordinary box clears the others, whereas the sit-out and run-it-twice boxes can
    // stand beside them. This runs before the box's own tick is set, because clearing them all
    // afterwards could remove it again. Unticking clears nothing else.
    if (!isChecked && !isSitOutBox && btnType != BookView::kRunItTwice) {
        if (padViewController* owner = pad()) {
            owner->setAllPButtonsUnChecked();
        }
    }
    setButtonChecked(!isChecked);
    // For this type the press only changes the tick; the message goes out through
    // startBlindAction.
    if (btnType == "waitForBB") {
        return;
    }
    if (btnType == "Fold" || btnType == "CheckFold") {
        if (padViewController* owner = pad()) {
            // Runs on ticking and on unticking alike, since the new state is not looked at here.
            owner->startDownSButtons();
        }
        return;
    }
    // From here on only a fresh tick matters; unticking ends with the changed mark.
    if (!isChecked || CtrUI::ctrUI == nullptr) {
        return;
    }
    const int32_t slot = getId();
    if (btnType == BookView::kSitOutNextHand) {
        // The controller also tries the sit-out at once when nothing holds the player in the
        // hand, and unticks the next-big-blind toggle.
        CtrUI::ctrUI->SetSitOutNextHandCheck(slot, true);
    } else if (btnType == BookView::kSitOutNextBB) {
        CtrUI::ctrUI->SetSitOutNextHandCheck(slot, false);
    }
}
