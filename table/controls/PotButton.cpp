// One pot-fraction shortcut of the bet slider.
#include "table/controls/PotButton.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/controls/sliderController.h"

namespace {

// Builds one shortcut button and passes its presses to the slider that contains it. A press goes
// to the nearest sliderController above the node, identified by btnType, and then tints the button
// for half a second. The enabled state is kept in isEnabled and mirrored in the frame and the
// caption colour, while the pressed look exists only as the picture's colour.
constexpr engine::Color kFace = engine::Color::fromBytes(0x3A, 0x45, 0x52);
constexpr engine::Color kPressed = engine::Color::fromBytes(0xF5, 0xC8, 0x4C);
constexpr engine::Color kEnabledText = engine::Color::kWhite;
constexpr engine::Color kDisabledText = engine::Color::fromBytes(0x5F, 0x4C, 0x39);

} // namespace

PotButton* PotButton::build(engine::Node* parent, std::string_view btnType, engine::Vec2 size, engine::Vec2 position)
{
    engine::Node* node = parent->createChild(std::string(btnType));
    node->transform().size = size;
    node->transform().localPosition = position;
    node->addComponent<engine::Image>()->setColor(kFace);
    // The Button has to be on the node before PotButton is added, since awake looks for it there
    // to connect the press.
    node->addComponent<engine::Button>();
    engine::Node* label = node->createChild("Label");
    label->transform().size = {size.x - 0.06F, size.y};
    auto* text = label->addComponent<engine::Text>();
    text->setFontSize(0.13F);
    text->setAutoSize(0.08F, 0.13F);
    text->setColor(kEnabledText);
    text->setAlignment(engine::TextAlignment::MiddleCenter);
    // The label covers the button and would otherwise take its presses.
    text->setRaycastTarget(false);
    auto* button = node->addComponent<PotButton>();
    button->btnType = std::string(btnType);
    return button;
}

void PotButton::awake()
{
    if (auto* frame = node()->getComponent<engine::Button>()) {
        frame->onClick.connect([this] { onClickBtn(); });
    }
}

// Searches upwards from the parent at each call, so no pointer is kept that could outlive the
// slider. Null means the button stands outside any slider.
sliderController* PotButton::sliderLayer() const
{
    for (engine::Node* up = node()->parent(); up != nullptr; up = up->parent()) {
        if (auto* slider = up->getComponent<sliderController>()) {
            return slider;
        }
    }
    return nullptr;
}

void PotButton::onClickBtn()
{
    sliderController* slider = sliderLayer();
    // isEnabled is checked here as well as in the frame, because this method is public and can be
    // called without a real press.
    if (!isEnabled || slider == nullptr) {
        return;
    }
    slider->SetPotAmount(btnType);
    slider->PotBtnClicked(btnType);
    if (auto* picture = node()->getComponent<engine::Image>()) {
        picture->setColor(kPressed);
    }
    // setEnabled can end the tint sooner, as it also restores the face colour.
    invoke("tint", kTintResetSeconds, [this] { SetDefaultColor(); });
}

void PotButton::setEnabled(bool enabled)
{
    isEnabled = enabled;
    if (auto* frame = node()->getComponent<engine::Button>()) {
        frame->setInteractable(enabled);
    }
    if (auto* label = child<engine::Text>("Label")) {
        label->setColor(enabled ? kEnabledText : kDisabledText);
    }
    SetDefaultColor();
}

void PotButton::SetDefaultColor()
{
    if (auto* picture = node()->getComponent<engine::Image>()) {
        picture->setColor(kFace);
    }
}

// Applies the current state again: frame, caption colour and face, which also removes a pressed
// tint.
void PotButton::SetRevertColor()
{
    setEnabled(isEnabled);
}

void PotButton::setLabel(const std::string& text)
{
    if (auto* label = child<engine::Text>("Label")) {
        label->setText(text);
    }
}

// Compares the picture's colour itself, so the result is true from an accepted press until
// something repaints the face.
bool PotButton::isPressedTint() const
{
    const auto* picture = node()->getComponent<engine::Image>();
    return picture != nullptr && picture->color() == kPressed;
}
