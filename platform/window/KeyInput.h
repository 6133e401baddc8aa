// Typing and editing keys for the focused input field, Escape as the back key, and the keys that
// act on the screen (the function keys, the arrows, Enter and typing while no field is focused).
#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace engine::window {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return, Escape, Up, Down, PageUp, PageDown, F1, F2, F3, F4 };

class KeyInput {
public:
    explicit KeyInput(Engine& engine);

    // Typed text goes to the focused input field, or, with none focused, to the screen.
    void text(std::string_view typed);
    // Editing keys act on the focused field (Return submits a single-line field and breaks the
    // line of a multi-line one); Escape is the back key, delivered at the next input stage.
    // Without a focused field Return, Backspace, the arrows up and down, page up and down and the
    // function keys F1 to F4 are the screen's shortcuts; the function keys always are.
    void key(EditKey key);

private:
    Engine& m_engine;
};

} // namespace engine::window
