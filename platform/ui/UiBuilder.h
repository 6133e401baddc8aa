// Small helpers for building widget trees in code: panels, labels, buttons, inputs and toggles.
#pragma once

#include "platform/scene/Vec2.h"
#include "platform/ui/Color.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <string>

namespace engine {

class Button;
class Dropdown;
class Image;
class Node;
class Toggle;

// Screens are made in code; these make one node each (with its widget) under a parent, sized and
// placed in the parent's space (pivot at the centre, y up). Names are the nodes' lookup names.
class UiBuilder {
public:
    static Node* node(Node* parent, std::string name, Vec2 size, Vec2 position = {});
    // A node with an image of one colour (and a sprite when named).
    static Image* panel(Node* parent, std::string name, Vec2 size, Vec2 position, Color color, std::string sprite = {});
    static Text* label(Node* parent, std::string name, Vec2 size, Vec2 position, std::string text, float fontSize,
        Color color, TextAlignment alignment = TextAlignment::MiddleCenter);
    // A coloured button with its caption on a child node named "Text".
    static Button* button(Node* parent, std::string name, Vec2 size, Vec2 position, Color background,
        std::string caption, float fontSize, Color captionColor);
    // A text input on a coloured field, which draws its display text (masked for passwords) at
    // `fontSize`; its child "Placeholder" shows while the field is empty.
    static InputField* input(Node* parent, std::string name, Vec2 size, Vec2 position, Color background,
        ContentType contentType, std::string placeholder, float fontSize);
    // Shows or hides an input's "Placeholder" from its text, for example after its text was set
    // without notifying; the input's own changes do it already.
    static void refreshInput(InputField* field);
    // A square toggle whose check mark (child "Checkmark") shows while it is on.
    static Toggle* toggle(Node* parent, std::string name, float side, Vec2 position, Color background, Color mark);
    // Redraws a toggle's check mark from its state, after a change made without notifying.
    static void refreshToggle(Toggle* toggle);
    // A drop-down on a coloured field: its child "Label" shows the chosen option, and while it is
    // open its options show below it as buttons.
    static Dropdown* dropdown(Node* parent, std::string name, Vec2 size, Vec2 position, Color background,
        float fontSize, Color textColor);
    // Places the active children of `container` one below the other from its top edge, `gap`
    // apart, each keeping its own height; returns the height they take.
    static float stackChildren(Node* container, float gap);
};

} // namespace engine
