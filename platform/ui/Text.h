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

// Nothing is drawn, so sizes come from a fixed metric: every visible character is half its font
// size wide (bold a tenth wider) and a line is 1.2 font sizes high. Lines break only at line
// breaks; there is no wrapping.
class Text : public Component {
public:
    static constexpr float kCharacterWidth = 0.5F;
    static constexpr float kBoldWidening = 1.1F;
    static constexpr float kLineHeight = 1.2F;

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
    mutable std::optional<RichText> m_content;
};

} // namespace engine
