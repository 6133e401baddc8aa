// A text label: content, colour, size, style, rich text, alignment and a simple size metric.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/RichText.h"

#include <optional>
#include <string>

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// What a renderer does with text that does not fit the rectangle.
enum class TextOverflow {
    Overflow, // drawn past the rectangle
    Truncate, // lines and characters past the rectangle are left out
    Ellipsis, // as Truncate, the last shown line ending in "\u2026"
};

// The headless sizes come from a fixed metric: every visible character is half its font size
// wide, a wide one (Chinese, Japanese, Korean, full-width forms) its whole font size, bold a tenth
// wider, and a line is 1.2 font sizes high; lines break only at line breaks.
// A renderer lays the text out with its real font instead and also honours word wrap, overflow
// and auto-size, which the metric leaves aside.
class Text : public Component {
public:
    static constexpr float kCharacterWidth = 0.5F;
    static constexpr float kBoldWidening = 1.1F;
    static constexpr float kWideCharacterWidth = 1.0F;
    static constexpr float kLineHeight = 1.2F;

    // The metric's width of one character at a font size.
    static float metricWidth(char32_t codePoint, float size, bool bold);

    const std::string& text() const { return m_text; }
    void setText(std::string text);

    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    float fontSize() const { return m_fontSize; }
    // Sizes of zero or less (and NaN) are refused.
    void setFontSize(float size);
    FontStyle fontStyle() const { return m_fontStyle; }
    void setFontStyle(FontStyle style) { m_fontStyle = style; }
    bool isBold() const { return m_fontStyle == FontStyle::Bold || m_fontStyle == FontStyle::BoldAndItalic; }
    bool isItalic() const { return m_fontStyle == FontStyle::Italic || m_fontStyle == FontStyle::BoldAndItalic; }
    // On by default; off shows tags as they are written.
    bool richText() const { return m_richText; }
    void setRichText(bool richText);
    TextAlignment alignment() const { return m_alignment; }
    void setAlignment(TextAlignment alignment) { m_alignment = alignment; }

    // Off by default: lines break only at line breaks.
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap) { m_wordWrap = wrap; }
    TextOverflow overflow() const { return m_overflow; }
    void setOverflow(TextOverflow overflow) { m_overflow = overflow; }
    // Best fit: the renderer draws the largest size from `minSize` to `maxSize` at which the text
    // fits its rectangle (the minimum when none does). Sizes of zero or less, NaN or a minimum
    // above the maximum are refused.
    struct AutoSize {
        float minSize = 0;
        float maxSize = 0;
    };
    const std::optional<AutoSize>& autoSize() const { return m_autoSize; }
    void setAutoSize(float minSize, float maxSize);
    void clearAutoSize() { m_autoSize.reset(); }
    // Whether a tap on the label lands on it (on by default); a label that only measures or
    // decorates turns it off so taps reach what lies beneath.
    bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool target) { m_raycastTarget = target; }

    // The text as parsed: markup read when rich text is on, every character plain otherwise.
    const RichText& content() const;
    const std::string& visibleText() const { return content().visibleText(); }

    // The widest line; 0 for an empty text.
    float preferredWidth() const;
    // 0 for an empty text.
    float preferredHeight() const;
    int lineCount() const;

    // The visible character under a root-space position, laid out in the node's rectangle by
    // the metric and the alignment (rotation is not taken into account); -1 when there is none.
    int characterIndexAt(Vec2 position) const;
    // The link under a root-space position.
    std::optional<std::string> linkAt(Vec2 position) const;

private:
    float characterWidth(const RichText::Character& character) const;
    float lineWidth(int firstCharacter, int endCharacter) const;

    std::string m_text;
    Color m_color = Color::kWhite;
    float m_fontSize = 14;
    FontStyle m_fontStyle = FontStyle::Normal;
    bool m_richText = true;
    TextAlignment m_alignment = TextAlignment::UpperLeft;
    bool m_wordWrap = false;
    TextOverflow m_overflow = TextOverflow::Overflow;
    std::optional<AutoSize> m_autoSize;
    bool m_raycastTarget = true;
    mutable std::optional<RichText> m_content;
};

} // namespace engine
