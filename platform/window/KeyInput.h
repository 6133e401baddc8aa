// Typing and editing keys for the focused input field, and Escape as the back key.
#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace engine::window {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return, Escape };

class KeyInput {
public:
    explicit KeyInput(Engine& engine);

    // Typed text goes to the focused input field.
    void text(std::string_view typed);
    // Editing keys act on the focused field (Return submits a single-line field and breaks the
    // line of a multi-line one); Escape is the back key, delivered at the next input stage.
    void key(EditKey key);

private:
    Engine& m_engine;
};

} // namespace engine::window
