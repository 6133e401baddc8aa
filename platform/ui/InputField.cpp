// Input field editing: filtering by content type, the limit, the caret and focus.
#include "platform/ui/InputField.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

// Edits text that is stored as UTF-8 but decoded to code points for each change, so that the caret
// and the limit count characters, not bytes. Programmatic text and typing both go through
// accepts() one character at a time, each judged against the text built so far. Typing and
// deleting need focus, which select() takes and unfocus() gives back through the event system.
// State is updated before a signal goes out, so listeners read the new text, caret and focus.
constexpr std::u32string_view kEmailSpecialCharacters = U"!#$%&'*+-/=?^_`{|}~";

bool isDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

bool isAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isControl(char32_t c)
{
    return c < 0x20 || c == 0x7F;
}

// Checks one keystroke, not a finished number, so a lone "-" or "." can stand in the field. A
// minus is taken only at caret 0: typing "5-3" leaves "53".
bool acceptsNumber(std::u32string_view text, std::size_t caret, char32_t c, bool decimal)
{
    // Nothing goes in front of a leading minus sign.
    if (caret == 0 && !text.empty() && text.front() == '-') {
        return false;
    }
    if (isDigit(c)) {
        return true;
    }
    if (c == '-') {
        return caret == 0;
    }
    return decimal && c == '.' && text.find('.') == std::u32string_view::npos;
}

// Allows a single '@' at any position and does not require one, since text must pass through
// incomplete states while it is typed.
bool acceptsEmail(std::u32string_view text, std::size_t caret, char32_t c)
{
    if (isAsciiLetter(c) || isDigit(c) || kEmailSpecialCharacters.find(c) != std::u32string_view::npos) {
        return true;
    }
    if (c == '@') {
        return text.find('@') == std::u32string_view::npos;
    }
    if (c == '.') {
        // No two dots in a row.
        char32_t before = caret > 0 ? text[caret - 1] : U' ';
        char32_t after = caret < text.size() ? text[caret] : U'\n';
        return before != '.' && after != '.';
    }
    return false;
}

bool accepts(ContentType type, LineType lines, std::u32string_view text, std::size_t caret, char32_t c)
{
    if (c == 0) {
        return false;
    }
    switch (type) {
    case ContentType::Standard:
    case ContentType::Password:
        if (c == '\n') {
            return lines == LineType::MultiLine;
        }
        return !isControl(c);
    case ContentType::IntegerNumber:
        return acceptsNumber(text, caret, c, false);
    case ContentType::DecimalNumber:
        return acceptsNumber(text, caret, c, true);
    case ContentType::Pin:
        return isDigit(c);
    case ContentType::Alphanumeric:
        return isAsciiLetter(c) || isDigit(c);
    case ContentType::EmailAddress:
        return acceptsEmail(text, caret, c);
    }
    return false;
}

} // namespace

void InputField::setText(std::string_view text)
{
    assign(text, Notify::Yes);
}

void InputField::setTextWithoutNotify(std::string_view text)
{
    assign(text, Notify::No);
}

// Rebuilds the text from empty, with the caret taken to be at the end. In an integer field "x-1a2"
// becomes "-12": the refused 'x' leaves the text empty, so the minus still comes first.
void InputField::assign(std::string_view text, Notify notify)
{
    std::u32string filtered;
    for (char32_t c : utf8::decode(text)) {
        if (m_characterLimit > 0 && static_cast<int>(filtered.size()) >= m_characterLimit) {
            break;
        }
        if (accepts(m_contentType, m_lineType, filtered, filtered.size(), c)) {
            filtered.push_back(c);
        }
    }
    std::string encoded = utf8::encode(filtered);
    // Done before the equality check, so the caret is in range on either path. A caret at 5 moves
    // to 3 when the new text has 3 characters.
    m_caret = std::min(m_caret, static_cast<int>(filtered.size()));
    if (encoded == m_text) {
        return;
    }
    m_text = std::move(encoded);
    if (notify == Notify::Yes) {
        emitText(onValueChanged);
    }
}

std::string InputField::displayText() const
{
    if (m_contentType == ContentType::Password || m_contentType == ContentType::Pin) {
        return std::string(utf8::length(m_text), '*');
    }
    return m_text;
}

void InputField::setCharacterLimit(int limit)
{
    // A negative limit becomes 0, which the checks on input read as no limit.
    m_characterLimit = std::max(0, limit);
}

void InputField::setCaretPosition(int position)
{
    m_caret = std::clamp(position, 0, static_cast<int>(utf8::length(m_text)));
}

void InputField::select()
{
    if (m_focused) {
        return;
    }
    if (!isInteractable()) {
        log::debug("input field: not interactable, focus refused");
        return;
    }
    // The field losing focus reports its end of editing before this one reports its selection.
    engine().services().events().fieldFocused(this);
    m_focused = true;
    // The caret is placed before onSelect goes out, so a listener that moves it has the last word.
    m_caret = static_cast<int>(utf8::length(m_text));
    emitText(onSelect);
}

void InputField::deselect()
{
    if (!m_focused) {
        return;
    }
    // Focus goes first, so a listener that calls deselect() or submit() in turn returns at once
    // instead of reporting the end of editing twice.
    unfocus();
    emitText(onEndEdit);
    emitText(onDeselect);
}

void InputField::submit()
{
    if (!m_focused) {
        return;
    }
    unfocus();
    emitText(onSubmit);
    emitText(onEndEdit);
}

void InputField::unfocus()
{
    m_focused = false;
    if (node() != nullptr) {
        if (EventSystem* events = engine().services().findEvents()) {
            events->fieldUnfocused(this);
        }
    }
}

bool InputField::typeText(std::string_view typed)
{
    if (!m_focused || !isInteractable()) {
        log::debug("input field: typing ignored, the field is not focused");
        return false;
    }
    std::u32string text = utf8::decode(m_text);
    auto caret = static_cast<std::size_t>(std::clamp(m_caret, 0, static_cast<int>(text.size())));
    bool changed = false;
    for (char32_t c : utf8::decode(typed)) {
        if (m_characterLimit > 0 && static_cast<int>(text.size()) >= m_characterLimit) {
            break;
        }
        // The caret moves on with each accepted character, so later ones are judged in their final
        // place. Typing "1.2.3" into an empty decimal field gives "1.23".
        if (accepts(m_contentType, m_lineType, text, caret, c)) {
            text.insert(text.begin() + static_cast<std::ptrdiff_t>(caret), c);
            ++caret;
            changed = true;
        }
    }
    m_caret = static_cast<int>(caret);
    if (!changed) {
        return false;
    }
    m_text = utf8::encode(text);
    emitText(onValueChanged);
    return true;
}

bool InputField::backspace()
{
    if (!m_focused || !isInteractable() || m_caret <= 0) {
        return false;
    }
    std::u32string text = utf8::decode(m_text);
    auto caret = static_cast<std::size_t>(std::min(m_caret, static_cast<int>(text.size())));
    if (caret == 0) {
        return false;
    }
    // Removes a whole code point, however many bytes it takes in UTF-8.
    text.erase(caret - 1, 1);
    m_caret = static_cast<int>(caret - 1);
    m_text = utf8::encode(text);
    emitText(onValueChanged);
    return true;
}

void InputField::onPointerClick(Vec2 /*position*/)
{
    select();
}

void InputField::onDisable()
{
    // Only a field that still has focus tells the event system, so a disable followed by a destroy
    // gives it up once.
    if (m_focused) {
        unfocus();
    }
}

void InputField::onDestroy()
{
    if (m_focused) {
        unfocus();
    }
}

void InputField::emitText(const Signal<const std::string&>& signal) const
{
    // A copy, so a listener that changes the text does not change what later listeners see.
    std::string text = m_text;
    signal.emit(text);
}

} // namespace engine
