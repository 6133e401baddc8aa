// Keys.
#include "platform/window/KeyInput.h"

#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Utf8.h"

namespace engine::window {

KeyInput::KeyInput(Engine& engine)
    : m_engine(engine)
{
}

void KeyInput::text(std::string_view typed)
{
    m_engine.services().events().typeText(typed);
}

void KeyInput::key(EditKey key)
{
    EventSystem& events = m_engine.services().events();
    if (key == EditKey::Escape) {
        events.pressBack();
        return;
    }
    InputField* field = events.focusedInputField();
    if (field == nullptr) {
        return;
    }
    const int caret = field->caretPosition();
    const auto length = static_cast<int>(utf8::length(field->text()));
    switch (key) {
    case EditKey::Backspace:
        field->backspace();
        break;
    case EditKey::Delete:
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
    case EditKey::Escape:
        break;
    }
}

} // namespace engine::window
