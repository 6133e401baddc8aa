// Text layout: breaking into lines, fitting, cutting and placing runs.
#include "platform/render/TextLayout.h"

#include "platform/render/Signature.h"

#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

// Room for float rounding when comparing a measured extent with the rectangle.
constexpr float kFitTolerance = 0.01F;

// Turns rich text into positioned runs. layoutText settles the font size, has LineBuilder break
// the characters into lines of measured glyphs, lets applyOverflow drop or cut what does not fit,
// then places each line and joins neighbouring glyphs of one look into runs. Auto-size repeats the
// line breaking for each size it tries, because wrapping changes with the size. A line's width is
// a running sum of its glyphs' advances, so code that changes the glyphs must change the width
// too.
struct Glyph {
    char32_t codePoint = 0;
    GlyphStyle style;
    int face = kOwnFace;
    bool underline = false;
    std::optional<Color> color;
    float advance = 0;
};

// The metrics are filled in when the line is finished; cutting glyphs off later leaves its height
// as it was.
struct Line {
    std::vector<Glyph> glyphs;
    float width = 0;
    LineMetrics metrics;
};

// Whether a line may end after `before` and the next start with `after`, when neither is a space.
bool breaksBetween(char32_t before, char32_t after)
{
    return (utf8::breaksAnywhere(before) || utf8::breaksAnywhere(after)) && !utf8::isClosingPunctuation(after)
        && !utf8::isOpeningPunctuation(before);
}

float widthOf(const std::vector<Glyph>& glyphs)
{
    float width = 0;
    for (const Glyph& glyph : glyphs) {
        width += glyph.advance;
    }
    return width;
}

// Breaks the content into lines at one font size. It keeps references to the settings and metrics,
// which must outlive it, and build moves the lines out, so each size tried gets a new builder.
class LineBuilder {
public:
    LineBuilder(const TextLayoutSettings& settings, const GlyphMetrics& metrics, float fontSize)
        : m_settings(settings)
        , m_metrics(metrics)
        , m_fontSize(fontSize)
    {
    }

    // With a base size of 20 laid out at 10 the factor is 0.5, so a markup size of 30 becomes 15.
    // A base size of zero gives factor 1 instead of a division by zero.
    std::vector<Line> build(const RichText& content)
    {
        // Sizes set in the markup follow an auto-sized text in proportion.
        const float factor = m_settings.fontSize > 0 ? m_fontSize / m_settings.fontSize : 1.0F;
        for (const RichText::Character& character : content.characters()) {
            // A line after a newline does not count as wrapped, so its leading spaces are kept.
            if (character.codePoint == '\n') {
                finishLine(false);
                continue;
            }
            if (utf8::isInvisible(character.codePoint)) {
                continue;
            }
            Glyph glyph;
            glyph.codePoint = character.codePoint;
            glyph.style = GlyphStyle{character.size.value_or(m_settings.fontSize) * factor,
                character.bold || m_settings.bold, character.italic || m_settings.italic};
            glyph.underline = character.underline;
            glyph.color = character.color;
            const GlyphMeasure measured = m_metrics.measure(glyph.codePoint, glyph.style);
            glyph.advance = measured.advance;
            glyph.face = measured.face;
            add(glyph);
        }
        // Closes the last line, which no newline ended: "a" and a newline give two lines, the
        // second empty, while empty content gives none.
        if (content.characterCount() > 0) {
            finishLine(false);
        }
        return std::move(m_lines);
    }

private:
    void add(const Glyph& glyph)
    {
        const bool isSpace = glyph.codePoint == ' ';
        // Spaces never cause a wrap; they may hang over the edge until a later glyph does. A glyph
        // on an empty line is always accepted, so one wider than the rectangle still gets a line.
        if (m_settings.wordWrap && !isSpace && !m_current.glyphs.empty()
            && m_current.width + glyph.advance > m_settings.size.x + kFitTolerance) {
            wrap(glyph.codePoint);
        }
        // A line that wrapped does not start with the space it broke at.
        if (isSpace && m_current.glyphs.empty() && m_wrapped) {
            return;
        }
        m_current.glyphs.push_back(glyph);
        m_current.width += glyph.advance;
    }

    // Breaks at the line's last break opportunity before `next`, the glyph that does not fit (a
    // space there is left out), or before `next` when the line has none.
    void wrap(char32_t next)
    {
        auto& glyphs = m_current.glyphs;
        std::vector<Glyph> rest;
        // `at` is where the next line would start, beginning just before `next` and moving left.
        // For "ab cd" with "e" to come, nothing breaks until the space at 2, which leaves "ab" and
        // carries "cd" over. If the loop finds nothing, rest stays empty and the whole line is
        // finished as it stands.
        for (std::size_t at = glyphs.size() + 1; at-- > 0;) {
            if (at < glyphs.size() && glyphs[at].codePoint == ' ') {
                rest.assign(glyphs.begin() + static_cast<std::ptrdiff_t>(at) + 1, glyphs.end());
                glyphs.resize(at);
                break;
            }
            const char32_t after = at < glyphs.size() ? glyphs[at].codePoint : next;
            // A position just after a space is passed over, because the next step reaches the
            // space itself and drops it.
            if (at > 0 && glyphs[at - 1].codePoint != ' ' && breaksBetween(glyphs[at - 1].codePoint, after)) {
                rest.assign(glyphs.begin() + static_cast<std::ptrdiff_t>(at), glyphs.end());
                glyphs.resize(at);
                break;
            }
        }
        m_current.width = widthOf(glyphs);
        // The shortened line has to be finished before the rest moves in, since finishLine empties
        // m_current.
        finishLine(true);
        m_current.glyphs = std::move(rest);
        m_current.width = widthOf(m_current.glyphs);
    }

    void finishLine(bool wrapped)
    {
        LineMetrics metrics;
        // An empty line has no glyph to measure, so the text's base style gives it its height.
        if (m_current.glyphs.empty()) {
            metrics = m_metrics.lineMetrics(GlyphStyle{m_fontSize, m_settings.bold, m_settings.italic});
        }
        for (const Glyph& glyph : m_current.glyphs) {
            // Ascent and height are maximised separately, so mixed sizes share a baseline: 12 of
            // 16 beside 18 of 24 gives 18 of 24.
            LineMetrics own = m_metrics.lineMetrics(glyph.style);
            metrics.ascent = std::max(metrics.ascent, own.ascent);
            metrics.height = std::max(metrics.height, own.height);
        }
        m_current.metrics = metrics;
        m_lines.push_back(std::move(m_current));
        // Moving the line out leaves its width behind, so the next line needs a fresh start.
        m_current = Line{};
        m_wrapped = wrapped;
    }

    const TextLayoutSettings& m_settings;
    const GlyphMetrics& m_metrics;
    // The size of this pass; during auto-size it differs from the size in the settings.
    float m_fontSize;
    std::vector<Line> m_lines;
    Line m_current;
    bool m_wrapped = false;
};

float heightOf(const std::vector<Line>& lines)
{
    float height = 0;
    for (const Line& line : lines) {
        height += line.metrics.height;
    }
    return height;
}

float widestOf(const std::vector<Line>& lines)
{
    float widest = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, line.width);
    }
    return widest;
}

// With word wrap on, the lines were already broken to the width, so only the height decides.
bool fits(const std::vector<Line>& lines, const TextLayoutSettings& settings)
{
    return heightOf(lines) <= settings.size.y + kFitTolerance
        && (settings.wordWrap || widestOf(lines) <= settings.size.x + kFitTolerance);
}

// The largest whole size in the auto-size range at which the text fits; the minimum when none.
float fittedSize(const RichText& content, const TextLayoutSettings& settings, const GlyphMetrics& metrics)
{
    // The caller must have checked that autoSize is set.
    const Text::AutoSize range = *settings.autoSize;
    auto fitsAt = [&](float size) { return fits(LineBuilder(settings, metrics, size).build(content), settings); };
    // Tried on its own because the maximum may be fractional, while the search below tests whole
    // sizes only.
    if (fitsAt(range.maxSize)) {
        return range.maxSize;
    }
    int low = static_cast<int>(std::ceil(range.minSize));
    int high = static_cast<int>(std::floor(range.maxSize));
    float best = range.minSize;
    // A binary search, which relies on smaller sizes fitting whenever a larger one does. For 10 to
    // 20 with 14 the largest that fits, it tries 15, 12, 13 and 14. The minimum is returned
    // untested when nothing fits, and applyOverflow then deals with the excess.
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (fitsAt(static_cast<float>(middle))) {
            best = static_cast<float>(middle);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

// Cuts a line until it and, for an ellipsis, the ellipsis fit the width.
void cutLine(Line& line, float width, bool ellipsis, const GlyphMetrics& metrics, GlyphStyle fallbackStyle)
{
    // Without an ellipsis the mark keeps an advance of zero, so the same loop serves both kinds of
    // cut.
    Glyph mark;
    if (ellipsis) {
        mark.codePoint = kEllipsis;
        // The style comes from the last glyph before cutting, so the mark's width is known before
        // the loop starts.
        mark.style = line.glyphs.empty() ? fallbackStyle : line.glyphs.back().style;
        const GlyphMeasure measured = metrics.measure(kEllipsis, mark.style);
        mark.advance = measured.advance;
        mark.face = measured.face;
        if (!line.glyphs.empty()) {
            mark.color = line.glyphs.back().color;
        }
    }
    // Six glyphs 10 wide in a width of 50, with an ellipsis 10 wide, are cut to four: 40 + 10 just
    // fits.
    while (!line.glyphs.empty() && line.width + mark.advance > width + kFitTolerance) {
        line.width -= line.glyphs.back().advance;
        line.glyphs.pop_back();
    }
    // Spaces before an ellipsis read as a gap, not as cut text.
    while (ellipsis && !line.glyphs.empty() && line.glyphs.back().codePoint == ' ') {
        line.width -= line.glyphs.back().advance;
        line.glyphs.pop_back();
    }
    if (ellipsis) {
        // The mark is added even when it alone is wider than the rectangle.
        line.glyphs.push_back(mark);
        line.width += mark.advance;
    }
}

bool applyOverflow(std::vector<Line>& lines, const TextLayoutSettings& settings, const GlyphMetrics& metrics, float fontSize)
{
    if (settings.overflow == TextOverflow::Overflow || lines.empty()) {
        return false;
    }
    const bool ellipsis = settings.overflow == TextOverflow::Ellipsis;
    const GlyphStyle fallback{fontSize, settings.bold, settings.italic};
    bool truncated = false;
    // Lines past the bottom go; the first line always stays, so a label in a tight rectangle
    // still shows its text.
    float height = 0;
    std::size_t kept = 0;
    while (kept < lines.size() && (kept == 0 || height + lines[kept].metrics.height <= settings.size.y + kFitTolerance)) {
        height += lines[kept].metrics.height;
        ++kept;
    }
    if (kept < lines.size()) {
        lines.resize(kept);
        truncated = true;
        // The last line kept gets the ellipsis even if it fits by itself, to show that text is
        // missing below it.
        cutLine(lines.back(), settings.size.x, ellipsis, metrics, fallback);
    }
    for (Line& line : lines) {
        if (line.width > settings.size.x + kFitTolerance) {
            cutLine(line, settings.size.x, ellipsis, metrics, fallback);
            truncated = true;
        }
    }
    return truncated;
}

// The face counts as well as the style, because a run names a single face for all its characters.
bool sameLook(const Glyph& left, const Glyph& right)
{
    return left.style == right.style && left.face == right.face && left.underline == right.underline
        && left.color == right.color;
}

// Position 0 is the start, 1 the middle and 2 the end. Room is negative when the text is larger
// than the rectangle: -20 in the middle gives -10, an equal overhang on both sides.
float alignedOffset(float room, int position)
{
    return position == 0 ? 0.0F : position == 1 ? room / 2 : room;
}

} // namespace

TextLayoutSettings TextLayoutSettings::of(const Text& text, Vec2 size)
{
    TextLayoutSettings settings;
    settings.size = size;
    settings.fontSize = text.fontSize();
    settings.bold = text.isBold();
    settings.italic = text.isItalic();
    settings.alignment = text.alignment();
    settings.wordWrap = text.wordWrap();
    settings.overflow = text.overflow();
    settings.autoSize = text.autoSize();
    return settings;
}

// A new setting that affects the layout must be added here as well. Whether auto-size is set is
// signed before its sizes, so its absence counts too.
void TextLayoutSettings::sign(Signature& signature) const
{
    signature.add(size);
    signature.add(fontSize);
    signature.add(bold);
    signature.add(italic);
    signature.add(alignment);
    signature.add(wordWrap);
    signature.add(overflow);
    signature.add(autoSize.has_value());
    if (autoSize) {
        signature.add(autoSize->minSize);
        signature.add(autoSize->maxSize);
    }
}

TextLayoutResult layoutText(const RichText& content, const TextLayoutSettings& settings, const GlyphMetrics& metrics)
{
    TextLayoutResult result;
    result.fontSize = settings.autoSize ? fittedSize(content, settings, metrics) : settings.fontSize;
    std::vector<Line> lines = LineBuilder(settings, metrics, result.fontSize).build(content);
    // Has to come before the count, height and width are taken, so that they describe the lines
    // left after cutting.
    result.truncated = applyOverflow(lines, settings, metrics, result.fontSize);
    result.lineCount = static_cast<int>(lines.size());
    result.height = heightOf(lines);
    result.width = widestOf(lines);

    // The alignment is read as row times three plus column: a value of 5 is row 1, column 2, so
    // vertically centred and against the right edge.
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    float top = alignedOffset(settings.size.y - result.height, row);
    for (const Line& line : lines) {
        float x = alignedOffset(settings.size.x - line.width, column);
        // The index advances only in the inner loop, which takes at least one glyph because the
        // first matches itself.
        for (std::size_t index = 0; index < line.glyphs.size();) {
            LaidOutRun run;
            const Glyph& first = line.glyphs[index];
            run.style = first.style;
            run.face = first.face;
            run.underline = first.underline;
            run.color = first.color;
            run.x = x;
            run.lineTop = top;
            run.lineAscent = line.metrics.ascent;
            for (; index < line.glyphs.size() && sameLook(line.glyphs[index], first); ++index) {
                utf8::append(run.text, line.glyphs[index].codePoint);
                run.width += line.glyphs[index].advance;
            }
            x += run.width;
            result.runs.push_back(std::move(run));
        }
        // An empty line adds no run but still moves the next line down by its height.
        top += line.metrics.height;
    }
    return result;
}

} // namespace engine::render
