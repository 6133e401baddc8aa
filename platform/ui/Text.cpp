// Text content, the size metric and the character layout used for link taps.
#include "platform/ui/Text.h"

#include "platform/log/Log.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Measures text with a fixed metric and finds the character or link under a point. content parses
// the text on first use and keeps the result until setText or setRichText drops it. splitLines
// cuts the parsed characters into index ranges, and the measurements and the hit test share these,
// so they agree on where lines begin. characterIndexAt positions the lines by alignment and walks
// along one of them, and linkAt looks up the link for the index it returns.
struct Line {
    int begin;
    // One past the last character, the line break included.
    int end;
};

// The ranges join without gaps: "ab\nc" gives 0 to 3 and 3 to 4. Text ending in a line break gets
// a last, empty line, so "a\n" counts as two lines, while empty text has none.
std::vector<Line> splitLines(const RichText& content)
{
    std::vector<Line> lines;
    const auto& characters = content.characters();
    int begin = 0;
    for (int index = 0; index < content.characterCount(); ++index) {
        if (characters[index].codePoint == '\n') {
            lines.push_back({begin, index + 1});
            begin = index + 1;
        }
    }
    if (content.characterCount() > 0) {
        lines.push_back({begin, content.characterCount()});
    }
    return lines;
}

// Relies on the order of TextAlignment, three columns to a row. MiddleRight has the value 5, so 5
// % 3 = 2 is the right column and 5 / 3 = 1 the middle row; reordering the enum breaks this check
// and the next.
bool isHorizontally(TextAlignment alignment, int column)
{
    return static_cast<int>(alignment) % 3 == column;
}

bool isVertically(TextAlignment alignment, int row)
{
    return static_cast<int>(alignment) / 3 == row;
}

} // namespace

void Text::setText(std::string text)
{
    if (text == m_text) {
        return;
    }
    m_text = std::move(text);
    m_content.reset();
}

void Text::setFontSize(float size)
{
    // Negated rather than written as size <= 0, because comparisons with NaN are false and NaN
    // would pass.
    if (!(size > 0) || !std::isfinite(size)) {
        log::warn("text: font size " + std::to_string(size) + " refused");
        return;
    }
    m_fontSize = size;
}

void Text::setAutoSize(float minSize, float maxSize)
{
    if (!(minSize > 0) || !std::isfinite(maxSize) || minSize > maxSize) {
        log::warn("text: auto-size " + std::to_string(minSize) + " to " + std::to_string(maxSize) + " refused");
        return;
    }
    m_autoSize = AutoSize{minSize, maxSize};
}

void Text::setRichText(bool richText)
{
    if (richText != m_richText) {
        m_richText = richText;
        m_content.reset();
    }
}

const RichText& Text::content() const
{
    // The reference handed out lasts until the text or the rich text switch changes. Font size and
    // style need no new parse, as the widths are worked out at each query.
    if (!m_content) {
        m_content = m_richText ? RichText::parse(m_text) : RichText::plain(m_text);
    }
    return *m_content;
}

float Text::characterWidth(const RichText::Character& character) const
{
    if (character.codePoint == '\n') {
        return 0;
    }
    // A size on the character replaces the label's, and bold counts once even if both ask for it.
    // A bold character of normal width at size 20 is 0.5 * 20 * 1.1 = 11 wide.
    return metricWidth(character.codePoint, character.size.value_or(m_fontSize), character.bold || isBold());
}

float Text::metricWidth(char32_t codePoint, float size, bool bold)
{
    const float width = (utf8::isWide(codePoint) ? kWideCharacterWidth : kCharacterWidth) * size;
    return bold ? width * kBoldWidening : width;
}

float Text::lineWidth(int firstCharacter, int endCharacter) const
{
    const auto& characters = content().characters();
    float width = 0;
    for (int index = firstCharacter; index < endCharacter; ++index) {
        width += characterWidth(characters[index]);
    }
    return width;
}

float Text::preferredWidth() const
{
    float widest = 0;
    for (const Line& line : splitLines(content())) {
        widest = std::max(widest, lineWidth(line.begin, line.end));
    }
    return widest;
}

int Text::lineCount() const
{
    return static_cast<int>(splitLines(content()).size());
}

float Text::preferredHeight() const
{
    // Only the label's own font size counts, so a larger size on a character widens its line
    // without making it higher. Two lines at size 20 are 2 * 20 * 1.2 = 48 high.
    return static_cast<float>(lineCount()) * m_fontSize * kLineHeight;
}

int Text::characterIndexAt(Vec2 position) const
{
    if (node() == nullptr) {
        return -1;
    }
    // Into the node's own space: undo the offset and every scale on the way up.
    Vec2 scale{1, 1};
    for (const Node* current = node(); current != nullptr; current = current->parent()) {
        scale = Vec2{scale.x * current->transform().scale.x, scale.y * current->transform().scale.y};
    }
    // A node scaled to nothing cannot be hit, and the division below needs both scales to be
    // nonzero.
    if (scale.x == 0 || scale.y == 0) {
        return -1;
    }
    Vec2 offset = position - node()->worldPosition();
    Vec2 local{offset.x / scale.x, offset.y / scale.y};

    const RectTransform& rect = node()->transform();
    // Edges are measured from the pivot with y upwards: a rectangle of 100 by 40 with its pivot at
    // 0.5, 0.5 has its left edge at -50 and its top at 20.
    float left = -rect.pivot.x * rect.size.x;
    float top = (1.0F - rect.pivot.y) * rect.size.y;
    std::vector<Line> lines = splitLines(content());
    float lineHeight = m_fontSize * kLineHeight;
    float blockHeight = static_cast<float>(lines.size()) * lineHeight;
    float blockTop = top;
    if (isVertically(m_alignment, 1)) {
        // A block 24 high in a rectangle 40 high starts 8 below the top. A block higher than the
        // rectangle makes the difference negative and sticks out equally above and below.
        blockTop -= (rect.size.y - blockHeight) / 2;
    } else if (isVertically(m_alignment, 2)) {
        blockTop -= rect.size.y - blockHeight;
    }
    float fromTop = blockTop - local.y;
    // Empty text has a block height of 0 and leaves here, which keeps lines.size() - 1 below from
    // wrapping around.
    if (fromTop < 0 || fromTop >= blockHeight) {
        return -1;
    }
    // Clamped, as float division may round up to the line count at the very bottom.
    auto lineIndex = std::min(static_cast<std::size_t>(fromTop / lineHeight), lines.size() - 1);
    const Line& line = lines[lineIndex];
    float width = lineWidth(line.begin, line.end);
    float x = left;
    if (isHorizontally(m_alignment, 1)) {
        x += (rect.size.x - width) / 2;
    } else if (isHorizontally(m_alignment, 2)) {
        x += rect.size.x - width;
    }
    const auto& characters = content().characters();
    for (int index = line.begin; index < line.end; ++index) {
        float next = x + characterWidth(characters[index]);
        // The right edge belongs to the next character, so no point matches two. A line break has
        // no width and never matches.
        if (local.x >= x && local.x < next) {
            return index;
        }
        x = next;
    }
    return -1;
}

std::optional<std::string> Text::linkAt(Vec2 position) const
{
    return content().linkAt(characterIndexAt(position));
}

} // namespace engine
