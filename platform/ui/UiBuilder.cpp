// Building widget trees in code.
#include "platform/ui/UiBuilder.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/DropdownList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <utility>

namespace engine {

// Builds widgets in layers: a node first, then an image on it, then the control's component on the
// same node and its parts on child nodes. The parent is dereferenced at once and must not be null.
// Children get fixed names such as "Placeholder" and "Checkmark", which the refresh methods look
// up again, so both places must change together. Signals connected here keep those children in
// step with the control when it notifies.
Node* UiBuilder::node(Node* parent, std::string name, Vec2 size, Vec2 position)
{
    Node* created = parent->createChild(std::move(name));
    created->transform().size = size;
    created->transform().localPosition = position;
    return created;
}

Image* UiBuilder::panel(Node* parent, std::string name, Vec2 size, Vec2 position, Color color, std::string sprite)
{
    auto* image = node(parent, std::move(name), size, position)->addComponent<Image>();
    image->setColor(color);
    // Without a sprite name setSprite is not called at all and the image stays a plain colour.
    if (!sprite.empty()) {
        image->setSprite(std::move(sprite));
    }
    return image;
}

Text* UiBuilder::label(Node* parent, std::string name, Vec2 size, Vec2 position, std::string text, float fontSize,
    Color color, TextAlignment alignment)
{
    auto* label = node(parent, std::move(name), size, position)->addComponent<Text>();
    label->setText(std::move(text));
    label->setFontSize(fontSize);
    label->setColor(color);
    label->setAlignment(alignment);
    return label;
}

Button* UiBuilder::button(Node* parent, std::string name, Vec2 size, Vec2 position, Color background,
    std::string caption, float fontSize, Color captionColor)
{
    Image* image = panel(parent, std::move(name), size, position, background);
    auto* button = image->node()->addComponent<Button>();
    // The caption takes the full size of the button and offset zero, so its default centre
    // alignment centres it on the button.
    label(image->node(), "Text", size, {}, std::move(caption), fontSize, captionColor);
    return button;
}

InputField* UiBuilder::input(Node* parent, std::string name, Vec2 size, Vec2 position, Color background,
    ContentType contentType, std::string placeholder, float fontSize)
{
    Image* image = panel(parent, std::move(name), size, position, background);
    auto* field = image->node()->addComponent<InputField>();
    field->setContentType(contentType);
    // The field draws its own text (masked for passwords) and caret at the placeholder's size,
    // starting where the placeholder starts.
    field->setFontSize(fontSize);
    // The padding follows the height, not the width, so it is equal in fields of one height
    // however wide they are.
    const float padding = size.y * InputField::kTextPaddingShare;
    // A field narrower than its two paddings gets a width of 0 instead of a negative one.
    const Vec2 inner{std::max(0.0F, size.x - 2 * padding), size.y};
    // The narrower label is centred in the field, so left-aligned text begins one padding from the
    // left edge.
    label(image->node(), "Placeholder", inner, {}, std::move(placeholder), fontSize, Color::kGray,
        TextAlignment::MiddleLeft);
    // The handler holds the field weakly and does nothing once the field is gone.
    field->onValueChanged.connect([weak = field->weakRef(field)](const std::string&) {
        if (InputField* changed = weak.get()) {
            refreshInput(changed);
        }
    });
    return field;
}

void UiBuilder::refreshInput(InputField* field)
{
    if (field == nullptr) {
        return;
    }
    // A hidden placeholder is an inactive node, so the search has to include those or it could
    // never be shown again.
    if (Node* placeholder = field->node()->find("Placeholder", Lookup::IncludeInactive)) {
        placeholder->setActive(field->text().empty());
    }
}

Toggle* UiBuilder::toggle(Node* parent, std::string name, float side, Vec2 position, Color background, Color mark)
{
    Image* box = panel(parent, std::move(name), {side, side}, position, background);
    auto* toggle = box->node()->addComponent<Toggle>();
    // The mark takes 60 percent of the side: a box of 50 gets a mark of 30.
    Image* check = panel(box->node(), "Checkmark", {side * 0.6F, side * 0.6F}, {}, mark);
    // A new toggle is off, and no signal fires for that first state, so the mark is hidden by
    // hand.
    check->node()->setActive(false);
    toggle->onValueChanged.connect([weak = check->weakRef(check)](bool isOn) {
        if (Image* shown = weak.get()) {
            shown->node()->setActive(isOn);
        }
    });
    return toggle;
}

void UiBuilder::refreshToggle(Toggle* toggle)
{
    if (toggle == nullptr) {
        return;
    }
    if (Node* mark = toggle->node()->find("Checkmark", Lookup::IncludeInactive)) {
        mark->setActive(toggle->isOn());
    }
}

Dropdown* UiBuilder::dropdown(Node* parent, std::string name, Vec2 size, Vec2 position, Color background,
    float fontSize, Color textColor)
{
    Image* field = panel(parent, std::move(name), size, position, background);
    auto* dropdown = field->node()->addComponent<Dropdown>();
    auto* list = field->node()->addComponent<DropdownList>();
    list->fontSize = fontSize;
    list->optionColor = background;
    list->optionTextColor = textColor;
    // The label is 24 units narrower and centred, leaving 12 free at each side: a field of 200
    // gets a label of 176.
    label(field->node(), "Label", {size.x - 24, size.y}, {}, {}, fontSize, textColor);
    return dropdown;
}

// Works down from the top edge with positions measured from the container's centre. With a height
// of 100, a gap of 10 and children 20 and 30 high, y starts at 50, the centres land at 40 and 5,
// and the result is 60.
float UiBuilder::stackChildren(Node* container, float gap)
{
    float y = container->transform().size.y / 2;
    float used = 0;
    for (Node* child : container->children()) {
        if (!child->activeSelf()) {
            continue;
        }
        // The height is the scaled one, so a child at scale 0.5 takes half its room.
        const float height = child->transform().size.y * child->transform().scale.y;
        child->transform().localPosition.y = y - height / 2;
        y -= height + gap;
        used += height + gap;
    }
    // Each child added a gap after itself, so the last one is taken off again; without active
    // children the result is 0.
    return used > 0 ? used - gap : 0;
}

} // namespace engine
