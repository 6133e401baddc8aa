// Keys.
#include "platform/window/KeyInput.h"

#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Utf8.h"

#include <optional>

namespace engine::window {

// Routes typed text and editing keys by focus: with an input field focused they edit it, otherwise
// they reach the screen as unfocused typing or shortcuts. Focus is asked of the event system on
// each call and not cached, so a change of focus takes effect with the next key. Escape and the
// function keys bypass the field even while one is focused.
KeyInput::KeyInput(Engine& engine)
    : m_engine(engine)
{
}

void KeyInput::text(std::string_view typed)
{
    EventSystem& events = m_engine.services().events();
    if (events.focusedInputField() == nullptr) {
        events.typeWithoutFocus(typed);
        return;
    }
    events.typeText(typed);
}

namespace {

// Delete, Left, Right, Home and End have no shortcut, so without a focused field key drops them.
std::optional<ShortcutKey> shortcutOf(EditKey key)
{
    switch (key) {
    case EditKey::F1:
        return ShortcutKey::F1;
    case EditKey::F2:
        return ShortcutKey::F2;
    case EditKey::F3:
        return ShortcutKey::F3;
    case EditKey::F4:
        return ShortcutKey::F4;
    case EditKey::Up:
        return ShortcutKey::Up;
    case EditKey::Down:
        return ShortcutKey::Down;
    case EditKey::PageUp:
        return ShortcutKey::PageUp;
    case EditKey::PageDown:
        return ShortcutKey::PageDown;
    case EditKey::Return:
        return ShortcutKey::Return;
    case EditKey::Backspace:
        return ShortcutKey::Backspace;
    default:
        return std::nullopt;
    }
}

bool isFunctionKey(EditKey key)
{
    return key == EditKey::F1 || key == EditKey::F2 || key == EditKey::F3 || key == EditKey::F4;
}

} // namespace

void KeyInput::key(EditKey key)
{
    EventSystem& events = m_engine.services().events();
    if (key == EditKey::Escape) {
        events.pressBack();
        return;
    }
    InputField* field = events.focusedInputField();
    if (field == nullptr || isFunctionKey(key)) {
        if (const std::optional<ShortcutKey> shortcut = shortcutOf(key)) {
            events.pressShortcut(*shortcut);
        }
        return;
    }
    const int caret = field->caretPosition();
    const auto length = static_cast<int>(utf8::length(field->text()));
    switch (key) {
    case EditKey::Backspace:
        field->backspace();
        break;
    case EditKey::Delete:
        // Delete is a step right followed by a backspace: in "abc" with the caret at 1, it moves
        // to 2 and removes the b. At the end of the text nothing follows the caret, so nothing
        // happens.
        if (caret < length) {
            field->setCaretPosition(caret + 1);
            field->backspace();
        }
        break;
    case EditKey::Left:
        field->setCaretPosition(caret - 1);
        break;
    case EditKey::Right:
        field->setCaretPosition(caret + 1);
        break;
    case EditKey::Home:
        field->setCaretPosition(0);
        break;
    case EditKey::End:
        field->setCaretPosition(length);
        break;
    case EditKey::Return:
        if (field->lineType() == LineType::MultiLine) {
            field->typeText("\n");
        } else {
            field->submit();
        }
        break;
    // Up, Down, PageUp and PageDown end here: while a field is focused they are swallowed, not
    // passed on as shortcuts.
    default:
        break;
    }
}

} // namespace engine::window
