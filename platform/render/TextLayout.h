// Laying rich text out in a rectangle: lines, word wrap, alignment, auto-size and overflow, with
// every glyph measured in the font that draws it.
#pragma once

#include "platform/scene/Vec2.h"
#include "platform/ui/Color.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::render {

class Signature;

struct GlyphStyle {
    float size = 14;
    bool bold = false;
    bool italic = false;
    bool operator==(const GlyphStyle&) const = default;
};

struct LineMetrics {
    // From the line's top down to its baseline.
    float ascent = 0;
    // From one line's top to the next.
    float height = 0;
};

// Which font draws a glyph: the text's own, a fallback font that has the character (numbered
// from 1 by the metrics' font library), or none.
inline constexpr int kOwnFace = 0;
// No installed font has the character: it is drawn as one replacement mark.
inline constexpr int kMissingFace = -1;

struct GlyphMeasure {
    float advance = 0;
    int face = kOwnFace;
};

// Sizes of glyphs in the units the layout works in, measured in the font that draws them.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    virtual GlyphMeasure measure(char32_t codePoint, const GlyphStyle& style) const = 0;
    float advance(char32_t codePoint, const GlyphStyle& style) const { return measure(codePoint, style).advance; }
    virtual LineMetrics lineMetrics(const GlyphStyle& style) const = 0;
};

// The replacement mark's advance at a font size: a box a little narrower than a Latin letter.
inline constexpr float kReplacementWidth = 0.6F;

struct TextLayoutSettings {
    Vec2 size;
    float fontSize = 14;
    bool bold = false;
    bool italic = false;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wordWrap = false;
    TextOverflow overflow = TextOverflow::Overflow;
    std::optional<Text::AutoSize> autoSize;

    static TextLayoutSettings of(const Text& text, Vec2 size);
    // Adds every setting to the signature, so equal settings sign alike.
    void sign(Signature& signature) const;
};

// Characters of one line that share a look and a face.
struct LaidOutRun {
    std::string text;
    GlyphStyle style;
    int face = kOwnFace;
    bool underline = false;
    std::optional<Color> color;
    // From the rectangle's left edge.
    float x = 0;
    float width = 0;
    // From the rectangle's top edge down to the top of the run's line, and from there to the
    // line's baseline.
    float lineTop = 0;
    float lineAscent = 0;
};

struct TextLayoutResult {
    std::vector<LaidOutRun> runs;
    // The size drawn at: the text's own, or the one auto-size chose.
    float fontSize = 0;
    int lineCount = 0;
    float height = 0;
    float width = 0;
    // Lines or characters were left out.
    bool truncated = false;
};

// The ellipsis that ends a cut line.
inline constexpr char32_t kEllipsis = U'\u2026';

// Lines wrap at spaces and, in Chinese and Japanese, between any two characters, except before
// closing punctuation and after opening punctuation; a word longer than the line breaks where it
// reaches the edge. Control and format characters (tabs, zero-width spaces and joiners, variation
// selectors) take no room and are not drawn.
TextLayoutResult layoutText(const RichText& content, const TextLayoutSettings& settings, const GlyphMetrics& metrics);

} // namespace engine::render
