// One button of the all-in-or-fold box of a table's action pad.
#include "table/controls/AOFLButton.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/controls/padViewController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"

namespace {

// Builds a button of frame, tick and label, and turns a press into calls on the shared table
// controller. The press arrives through the listener that awake() connects and ends in
// runAction(), which chooses the call by the kind of button and by whether it acts now or for
// later. The flag and amount to send must have been set by setButton() before an immediate press.
constexpr engine::Vec2 kSize{1.4F, 0.6F};
constexpr engine::Color kFrame = engine::Color::fromBytes(0x2A, 0x31, 0x38);
constexpr engine::Color kCheck = engine::Color::fromBytes(0x2F, 0xA8, 0x4F);

} // namespace

AOFLButton* AOFLButton::build(engine::Node* parent, std::string_view name, BTN_MODE mode, engine::Vec2 position)
{
    engine::Node* button = parent->createChild(std::string(name));
    button->transform().size = kSize;
    button->transform().localPosition = position;
    button->addComponent<engine::Image>()->setColor(kFrame);
    button->addComponent<engine::Button>();
    engine::Node* check = button->createChild("Check");
    check->transform().size = {0.16F, 0.16F};
    // Measured from the centre: -0.7 + 0.14 = -0.56 across and 0.3 - 0.14 = 0.16 up, which leaves
    // 0.06 between the tick and the frame's edges.
    check->transform().localPosition = {-kSize.x / 2 + 0.14F, kSize.y / 2 - 0.14F};
    check->addComponent<engine::Image>()->setColor(kCheck);
    check->setActive(false);
    engine::Node* label = button->createChild("Label");
    label->transform().size = kSize;
    auto* text = label->addComponent<engine::Text>();
    text->setFontSize(0.2F);
    text->setColor(engine::Color::kWhite);
    text->setAlignment(engine::TextAlignment::MiddleCenter);
    // The label spans the whole button, so it is kept out of hit tests and the press reaches the
    // frame.
    text->setRaycastTarget(false);
    // The engine::Button has to be on the node before awake() runs, because awake() looks for it
    // once and connects the press there.
    auto* area = button->addComponent<AOFLButton>();
    area->btnMode = mode;
    return area;
}

void AOFLButton::setText(const std::string& text)
{
    if (auto* label = child<engine::Text>("Label")) {
        label->setText(text);
    }
}

std::string AOFLButton::getText() const
{
    const auto* label = child<engine::Text>("Label");
    return label != nullptr ? label->text() : std::string();
}

bool AOFLButton::getChecked() const
{
    // An unticked mark is an inactive node, which a search of active nodes alone would miss.
    const engine::Node* check = node()->find("Check", engine::Lookup::IncludeInactive);
    return check != nullptr && check->activeSelf();
}

void AOFLButton::setChecked(bool isChecked)
{
    if (engine::Node* check = node()->find("Check", engine::Lookup::IncludeInactive)) {
        check->setActive(isChecked);
    }
}

void AOFLButton::awake()
{
    TableSlot::listen(*this, channel);
    if (auto* frame = node()->getComponent<engine::Button>()) {
        frame->onClick.connect([this] { onClickBtn(); });
    }
}

int32_t AOFLButton::getId() const
{
    return TableSlot::of(*this, channel);
}

void AOFLButton::onChannel(int32_t slot)
{
    channel = slot;
}

padViewController* AOFLButton::padView() const
{
    GameView* view = GameView::of(node());
    return view != nullptr ? view->padView() : nullptr;
}

void AOFLButton::setButton(const std::string& type, int64_t chip)
{
    btnType = type;
    // An amount of -1 changes the type only; the amount of an earlier call stays.
    if (chip != -1) {
        amount = chip;
    }
}

void AOFLButton::runAction()
{
    const int32_t slot = getId();
    CtrUI* controller = CtrUI::ctrUI;
    if (controller == nullptr) {
        return;
    }
    if (actionMode == ACTION_MODE::ACTION) {
        if (btnMode == BTN_MODE::CASH_OUT) {
            // Cashing out leaves here, so the tick stays and AOFLBtnClicked is not called.
            controller->OnBuyChipClickedForOneTimeTopUp(slot);
            return;
        }
        if (btnMode == BTN_MODE::ALL_IN || btnMode == BTN_MODE::FOLD) {
            if (btnType.empty()) {
                // A button that the request did not arm has nothing to send.
                engine::log::warn("all-in-or-fold box: the pressed button offers no action");
            } else {
                // A fold sends -1 whatever amount holds; only the all-in button sends the stored
                // amount.
                controller->sendSelection(slot, btnType, btnMode == BTN_MODE::ALL_IN ? amount : -1, "", false);
            }
        }
        // Runs even when an unarmed button has sent nothing, so the tick is cleared and the
        // controller still hears of the press.
        setChecked(false);
        controller->AOFLBtnClicked(slot, static_cast<int32_t>(btnMode), static_cast<int32_t>(ACTION_MODE::ACTION), false);
        return;
    }
    if (actionMode != ACTION_MODE::PRE_ACTION) {
        return;
    }
    if (btnMode == BTN_MODE::CASH_OUT) {
        controller->OnBuyChipClickedForOneTimeTopUp(slot);
        return;
    }
    const padViewController* pad = padView();
    // Without a pad, or once its wasPerformedAOFL is set, the press is dropped. Otherwise the
    // controller gets the tick as it stands; this branch does not change it.
    if ((btnMode == BTN_MODE::FOLD || btnMode == BTN_MODE::ALL_IN) && pad != nullptr && !pad->wasPerformedAOFL) {
        controller->AOFLBtnClicked(
            slot, static_cast<int32_t>(btnMode), static_cast<int32_t>(ACTION_MODE::PRE_ACTION), getChecked());
    }
}
