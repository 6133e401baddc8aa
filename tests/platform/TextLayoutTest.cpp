// Text layout with a fixed glyph metric: lines, wrapping (mixed Latin and Chinese too), alignment,
// overflow, auto-size and runs by face.
#include "platform/render/TextLayout.h"

#include "platform/ui/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::render {
namespace {

// Every glyph is half its size wide, a wide one (Chinese) its whole size and drawn by fallback
// face 1; a line is one size high, its baseline at 0.8 of it.
class FixedMetrics : public GlyphMetrics {
public:
    GlyphMeasure measure(char32_t codePoint, const GlyphStyle& style) const override
    {
        // At size 10 "德" measures 10 wide on face 1 and "a" measures 5 on kOwnFace. The expected
        // widths, wraps and run splits below are worked out from these two answers.
        return utf8::isWide(codePoint) ? GlyphMeasure{style.size, 1} : GlyphMeasure{style.size / 2, kOwnFace};
    }
    // The ascent comes first and the height second: size 10 gives 8 and 10, size 20 gives 16 and
    // 20.
    LineMetrics lineMetrics(const GlyphStyle& style) const override { return {style.size * 0.8F, style.size}; }
};

// At size 10 a glyph is 5 wide and a line 10 high.
TextLayoutSettings settings(Vec2 size, TextAlignment alignment = TextAlignment::UpperLeft)
{
    // Wrapping, overflow and auto-size keep their defaults here, so a test that depends on one of
    // them sets it on the returned object.
    TextLayoutSettings result;
    result.size = size;
    result.fontSize = 10;
    result.alignment = alignment;
    return result;
}

TextLayoutResult layout(std::string_view markup, const TextLayoutSettings& chosen)
{
    // The markup is parsed before layout, so tags and breaks reach layoutText as rich text and not
    // as glyphs. The temporary metrics object lives until the end of this statement, which covers
    // the whole call.
    return layoutText(RichText::parse(markup), chosen, FixedMetrics());
}

// The text of each line, runs joined.
std::vector<std::string> lines(const TextLayoutResult& result)
{
    std::vector<std::string> texts;
    // The start value must differ from the first run's lineTop, because that difference is what
    // creates the first string; without it texts.back() would be called on an empty vector. Tops
    // here begin at 0, so -1 works.
    float top = -1;
    for (const LaidOutRun& run : result.runs) {
        // Runs of one line share a lineTop, so a changed value means a new line. A blank line has
        // no run and leaves no entry in the result.
        if (run.lineTop != top) {
            texts.emplace_back();
            top = run.lineTop;
        }
        texts.back() += run.text;
    }
    return texts;
}

// "alpha beta" is ten glyphs, exactly 50 wide, and the space at the break is dropped. A word with
// no space is cut after its tenth glyph. With six spaces after "alpha", five still fit on the line
// and the sixth is the one the break swallows.
TEST(TextLayoutTest, BreaksLinesAtBreaksAndWrapsAtSpaces)
{
    struct Case {
        const char* markup;
        bool wrap;
        std::vector<std::string> expected;
    };
    // Ten glyphs fit the 50 wide rectangle.
    const Case cases[] = {
        {"one\ntwo<br>three", false, {"one", "two", "three"}},
        {"alpha beta gamma", false, {"alpha beta gamma"}},
        {"alpha beta gamma", true, {"alpha beta", "gamma"}},
        {"abcdefghijklmno", true, {"abcdefghij", "klmno"}},
        {"alpha      beta", true, {"alpha     ", "beta"}},
        {"ab\n\ncd", true, {"ab", "cd"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.markup);
        TextLayoutSettings chosen = settings({50, 100});
        chosen.wordWrap = row.wrap;
        EXPECT_EQ(lines(layout(row.markup, chosen)), row.expected);
    }
    TextLayoutSettings chosen = settings({50, 100});
    // The blank middle line counts here although lines() leaves it out, so the count is checked
    // apart from the texts. Empty markup gives no line at all, not one empty line.
    EXPECT_EQ(layout("ab\n\ncd", chosen).lineCount, 3);
    EXPECT_EQ(layout("", chosen).lineCount, 0);
}

// In the first row "Play " takes 25 and two Chinese characters 20, which makes 45; a third would
// reach 55. In the comma row four characters fill 40 exactly, but the comma would then start the
// next line, so "克" moves down with it. In the bracket row "德州（" would fit 30, yet the bracket
// moves down, and then "克" follows to stay with the closing one.
TEST(TextLayoutTest, WrapsMixedLatinAndChineseBetweenAnyTwoChineseCharacters)
{
    struct Case {
        const char* markup;
        float width;
        std::vector<std::string> expected;
    };
    // A Chinese character is 10 wide, a Latin one 5.
    const Case cases[] = {
        {"Play 德州扑克 now", 50, {"Play 德州", "扑克 now"}},
        {"德州扑克德州扑克", 35, {"德州扑", "克德州", "扑克"}},
        {"Hold德州", 30, {"Hold德", "州"}},
        // A comma never starts a line and an opening bracket never ends one.
        {"德州扑克，好", 40, {"德州扑", "克，好"}},
        {"德州（扑克）", 30, {"德州", "（扑", "克）"}},
        // Latin words still break only at spaces.
        {"德州 Holdem", 30, {"德州", "Holdem"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.markup);
        TextLayoutSettings chosen = settings({row.width, 100});
        chosen.wordWrap = true;
        const TextLayoutResult result = layout(row.markup, chosen);
        EXPECT_EQ(lines(result), row.expected);
        for (const LaidOutRun& run : result.runs) {
            // The right edge may touch the rectangle, and the small margin absorbs float rounding
            // in the summed widths.
            EXPECT_LE(run.x + run.width, row.width + 0.01F) << run.text;
        }
    }
}

// The widths are 10 for "ab", 20 for "德州" and 10 for "cd", 40 in all. The zero-width space and the
// tab add neither text nor width, and the former does not split "cd" into two runs.
TEST(TextLayoutTest, SplitsRunsWhereTheFaceChangesAndSkipsInvisibleCharacters)
{
    const TextLayoutResult result = layout("ab德州c\u200Bd\t", settings({200, 50}));
    // This has to be an ASSERT, since the lines below index into runs and would read past its end
    // if there were fewer.
    ASSERT_EQ(result.runs.size(), 3U);
    EXPECT_EQ(result.runs[0].face, kOwnFace);
    EXPECT_EQ(result.runs[1].text, "德州");
    EXPECT_EQ(result.runs[1].face, 1);
    EXPECT_FLOAT_EQ(result.runs[1].x, 10);
    EXPECT_FLOAT_EQ(result.runs[1].width, 20);
    EXPECT_EQ(result.runs[2].text, "cd");
    EXPECT_FLOAT_EQ(result.width, 40);
}

// Centring halves the free space: (100 - 20) / 2 = 40 across and (50 - 10) / 2 = 20 down. The
// lower right corner takes all of it: 80 and 40.
TEST(TextLayoutTest, AlignsLinesAndTheBlockInTheRectangle)
{
    struct Case {
        TextAlignment alignment;
        float x;
        float top;
    };
    // "abcd" is 20 wide and 10 high in a 100x50 rectangle.
    const Case cases[] = {
        {TextAlignment::UpperLeft, 0, 0},
        {TextAlignment::MiddleCenter, 40, 20},
        {TextAlignment::LowerRight, 80, 40},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.alignment));
        const TextLayoutResult result = layout("abcd", settings({100, 50}, row.alignment));
        ASSERT_EQ(result.runs.size(), 1U);
        EXPECT_FLOAT_EQ(result.runs[0].x, row.x);
        EXPECT_FLOAT_EQ(result.runs[0].lineTop, row.top);
        // The ascent is measured from the line's own top, 0.8 of size 10, so it is the same for
        // the three alignments.
        EXPECT_FLOAT_EQ(result.runs[0].lineAscent, 8);
    }
}

// The four runs are plain "ab", bold "cd", red underlined "ef" and "g" at size 20. "cd" starts at
// 10, after two glyphs of 5.
TEST(TextLayoutTest, SplitsRunsWhereTheLookChanges)
{
    const TextLayoutResult result = layout("ab<b>cd</b><color=#FF0000><u>ef</u></color><size=20>g</size>", settings({200, 50}));
    ASSERT_EQ(result.runs.size(), 4U);
    EXPECT_EQ(result.runs[1].text, "cd");
    EXPECT_TRUE(result.runs[1].style.bold);
    EXPECT_FLOAT_EQ(result.runs[1].x, 10);
    EXPECT_TRUE(result.runs[2].underline);
    EXPECT_EQ(result.runs[2].color, Color::kRed);
    EXPECT_FLOAT_EQ(result.runs[3].style.size, 20);
    // The tall glyph sets the line's height and baseline.
    EXPECT_FLOAT_EQ(result.runs[0].lineAscent, 16);
    EXPECT_FLOAT_EQ(result.height, 20);
}

// A 30 wide rectangle holds six glyphs, and the ellipsis takes one of those places, which leaves
// "abcde". When wrapping yields three lines and the height holds two, the ellipsis goes on the
// last line kept. After "德州" (20) and the ellipsis (5) another Chinese character would reach 35. A
// line taller than the rectangle is still kept if it is the first, and does not count as
// truncated.
TEST(TextLayoutTest, CutsOverflowingTextWithOrWithoutAnEllipsis)
{
    struct Case {
        const char* name;
        const char* markup;
        TextOverflow overflow;
        bool wrap;
        Vec2 size;
        std::vector<std::string> expected;
        bool truncated;
    };
    // This is the single character U+2026, one glyph 5 wide at size 10, not three full stops.
    const std::string dots = "\u2026";
    const Case cases[] = {
        {"overflow keeps all", "abcdefghijkl", TextOverflow::Overflow, false, {30, 10}, {"abcdefghijkl"}, false},
        {"truncate a long line", "abcdefghijkl", TextOverflow::Truncate, false, {30, 10}, {"abcdef"}, true},
        {"ellipsis on a long line", "abcdefghijkl", TextOverflow::Ellipsis, false, {30, 10}, {"abcde" + dots}, true},
        {"ellipsis after dropped lines", "one two three four", TextOverflow::Ellipsis, true, {40, 20},
            {"one two", "three" + dots}, true},
        {"no space before the ellipsis", "abcd efgh", TextOverflow::Ellipsis, false, {30, 10}, {"abcd" + dots}, true},
        {"the first line stays in a low rectangle", "abc", TextOverflow::Truncate, false, {30, 4}, {"abc"}, false},
        {"text that fits is whole", "abc", TextOverflow::Ellipsis, false, {30, 10}, {"abc"}, false},
        {"ellipsis after Chinese", "德州扑克Poker", TextOverflow::Ellipsis, false, {30, 10}, {"德州" + dots}, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TextLayoutSettings chosen = settings(row.size);
        chosen.overflow = row.overflow;
        chosen.wordWrap = row.wrap;
        const TextLayoutResult result = layout(row.markup, chosen);
        EXPECT_EQ(lines(result), row.expected);
        EXPECT_EQ(result.truncated, row.truncated);
    }
}

// A single line can be at most 20 high, which caps the short texts. Twelve Latin glyphs take 6
// times the size, so 60 gives 10; four Chinese ones take 4 times the size, so 60 gives 15.
// Twenty-six letters would need less than 5 and stop at the minimum of 6. Wrapped text trades
// width for height: two lines of 10 fill the 20.
TEST(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits)
{
    struct Case {
        const char* markup;
        bool wrap;
        float expected;
    };
    // A 60x20 rectangle, sizes 6 to 30.
    const Case cases[] = {
        {"ab", false, 20},
        {"abcdef", false, 20},
        {"abcdefghijkl", false, 10},
        {"abcdefghijklmnopqrstuvwxyz", false, 6},
        {"abc def ghi jkl", true, 10},
        {"德州扑克", false, 15},
        {"德州扑克德州扑克", true, 10},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.markup);
        TextLayoutSettings chosen = settings({60, 20});
        chosen.wordWrap = row.wrap;
        chosen.autoSize = Text::AutoSize{6, 30};
        // The chosen size is read from the result; the settings still hold their fixed fontSize of
        // 10.
        EXPECT_FLOAT_EQ(layout(row.markup, chosen).fontSize, row.expected);
    }
    // Sizes written in the markup shrink with the text.
    TextLayoutSettings chosen = settings({60, 20});
    // Written sizes scale by the chosen size over the maximum. At 10 nothing shrinks: the text is
    // 20 + 10 = 30 wide and 20 high, which fits 60x20.
    chosen.autoSize = Text::AutoSize{2, 10};
    const TextLayoutResult result = layout("<size=20>ab</size>cd", chosen);
    EXPECT_FLOAT_EQ(result.fontSize, 10);
    EXPECT_FLOAT_EQ(result.runs[0].style.size, 20);
    chosen.size = {10, 10};
    // In 10x10 size 4 would make the text 12 wide, while size 3 makes it 6 + 3 = 9. The written 20
    // therefore becomes 20 * 3 / 10 = 6.
    EXPECT_FLOAT_EQ(layout("<size=20>ab</size>cd", chosen).runs[0].style.size, 6);
}

} // namespace
} // namespace engine::render
