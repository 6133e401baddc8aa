// A text input: content type filtering, character limit, caret, focus and editing events.
#pragma once

#include "platform/signal/Signal.h"
#include "platform/ui/Color.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

#include <string>
#include <string_view>

namespace engine {

// What a field accepts. Password is Standard shown masked; Pin is digits shown masked.
enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress, Password, Pin };

enum class LineType { SingleLine, MultiLine };

// Text is UTF-8; the caret and the character limit count characters (code points).
class InputField : public Selectable, public IPointerClickHandler {
public:
    const std::string& text() const { return m_text; }
    // Programmatic text goes through the same filter and limit as typing, then the caret is
    // kept inside it. Notifies onValueChanged when the text changes.
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);
    // The text as shown: one '*' per character for Password and Pin.
    std::string displayText() const;

    ContentType contentType() const { return m_contentType; }
    // Takes effect for later input; the current text is kept as it is.
    void setContentType(ContentType type) { m_contentType = type; }
    LineType lineType() const { return m_lineType; }
    void setLineType(LineType type) { m_lineType = type; }
    // 0 means no limit. Lowering it does not cut the current text.
    int characterLimit() const { return m_characterLimit; }
    void setCharacterLimit(int limit);

    // How a renderer shows the text: its colour (black by default) and size (0, the default,
    // means 60 % of the field's height). The text starts this share of the field's height in
    // from its left edge, where a placeholder laid over the field starts too.
    static constexpr float kTextPaddingShare = 0.2F;
    Color textColor() const { return m_textColor; }
    void setTextColor(Color color) { m_textColor = color; }
    float fontSize() const { return m_fontSize; }
    void setFontSize(float size) { m_fontSize = size > 0 ? size : 0; }

    int caretPosition() const { return m_caret; }
    void setCaretPosition(int position);

    bool isFocused() const { return m_focused; }
    // Focuses the field (taking focus from any other field) and puts the caret at the end.
    // Refused while the field is not interactable.
    void select();
    // Ends editing and gives up focus: onEndEdit, then onDeselect.
    void deselect();
    // The return key: onSubmit, then onEndEdit; the field loses focus without onDeselect.
    void submit();

    // Types at the caret, dropping what the content type or the limit refuses. Only a focused,
    // interactable field takes typing; returns whether the text changed, notifying once.
    bool typeText(std::string_view typed);
    // Deletes the character before the caret.
    bool backspace();

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit;
    Signal<const std::string&> onEndEdit;
    Signal<const std::string&> onSelect;
    Signal<const std::string&> onDeselect;

    // A tap focuses the field.
    void onPointerClick(Vec2 position) override;
    bool acceptsPointerClick() const override { return isInteractable(); }

protected:
    // Losing the node ends editing quietly: listeners may be going away in the same teardown.
    void onDisable() override;
    void onDestroy() override;

private:
    enum class Notify { Yes, No };
    void assign(std::string_view text, Notify notify);
    void unfocus();
    void emitText(const Signal<const std::string&>& signal) const;

    std::string m_text;
    ContentType m_contentType = ContentType::Standard;
    LineType m_lineType = LineType::SingleLine;
    int m_characterLimit = 0;
    int m_caret = 0;
    bool m_focused = false;
    Color m_textColor = Color::kBlack;
    float m_fontSize = 0;
};

} // namespace engine
