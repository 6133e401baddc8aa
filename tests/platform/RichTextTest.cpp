// Rich-text markup: visible text, styles and links, with malformed markup kept visible.
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

struct ExpectedLink {
    std::string id;
    int begin;
    int end;
};

struct Case {
    std::string_view markup;
    std::string_view visible;
    std::vector<ExpectedLink> links;
};

void expectParsed(const Case& row)
{
    SCOPED_TRACE(std::string(row.markup));
    RichText text = RichText::parse(row.markup);
    EXPECT_EQ(text.visibleText(), row.visible);
    ASSERT_EQ(text.links().size(), row.links.size());
    for (std::size_t index = 0; index < row.links.size(); ++index) {
        EXPECT_EQ(text.links()[index].id, row.links[index].id);
        EXPECT_EQ(text.links()[index].begin, row.links[index].begin);
        EXPECT_EQ(text.links()[index].end, row.links[index].end);
    }
    // linkAt agrees with the spans at every position, and is empty outside the text.
    for (int position = 0; position < text.characterCount(); ++position) {
        std::optional<std::string> expected;
        for (const auto& link : row.links) {
            if (position >= link.begin && position < link.end) {
                expected = link.id;
            }
        }
        EXPECT_EQ(text.linkAt(position), expected) << "at " << position;
    }
    EXPECT_EQ(text.linkAt(-1), std::nullopt);
    EXPECT_EQ(text.linkAt(text.characterCount()), std::nullopt);
}

TEST(RichTextTest, StripsKnownTagsAndFindsLinks)
{
    const Case cases[] = {
        {"plain text", "plain text", {}},
        {"<b>bold</b> and <i>it</i>", "bold and it", {}},
        {"<color=#00B3ED><u>site</u></color>", "site", {}},
        {"<color=red>r</color><color=#FF000080>h</color><color=\"blue\">b</color>", "rhb", {}},
        {"<size=30>big</size>", "big", {}},
        {"a<br>b\nc", "a\nb\nc", {}},
        {"<B>x</B><BR><Color=#fff>y</COLOR>", "x\ny", {}},
        {"see <link=\"http://x.io/a?b=1&c=2\"><color=#00B3ED><u>here</u></color></link>.", "see here.",
            {{"http://x.io/a?b=1&c=2", 4, 8}}},
        {"<link=GOTOLOBBY/ G=Main P=3><u>Main</u></link>", "Main", {{"GOTOLOBBY/ G=Main P=3", 0, 4}}},
        {"<LINK=\"a\">x</LINK>y", "xy", {{"a", 0, 1}}},
        {"<link=\"a>b\">q</link>", "q", {{"a>b", 0, 1}}},
        {"<link=\"\">empty</link>", "empty", {{"", 0, 5}}},
        {"<link=\"a\">one</link> <link=\"b\">two</link>", "one two", {{"a", 0, 3}, {"b", 4, 7}}},
        {"<link=\"a\">x<br>y</link>", "x\ny", {{"a", 0, 3}}},
        {"<b>\xC3\xA9</b><link=\"e\">\xE2\x82\xAC</link>", "\xC3\xA9\xE2\x82\xAC", {{"e", 1, 2}}},
    };
    for (const auto& row : cases) {
        expectParsed(row);
    }
}

TEST(RichTextTest, KeepsMalformedMarkupVisible)
{
    const Case cases[] = {
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2", {}},
        {"a <b", "a <b", {}},
        {"<", "<", {}},
        {"<>", "<>", {}},
        {"< b>x", "< b>x", {}},
        {"<<b>x</b>", "<x", {}},
        {"<span class=x>t</span>", "<span class=x>t</span>", {}},
        {"<br/>", "<br/>", {}},
        {"</br>", "</br>", {}},
        {"<b=1>x", "<b=1>x", {}},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x", {}},
        {"<color=>x", "<color=>x", {}},
        {"<color>x", "<color>x", {}},
        {"<size=big>x</size>", "<size=big>x", {}},
        {"<size=-3>x", "<size=-3>x", {}},
        {"<link>x</link>", "<link>x", {}},
        {"<link=\"unterminated>x", "<link=\"unterminated>x", {}},
        {"<link=a<b>x", "<link=ax", {}},
        {"</link=a>x", "</link=a>x", {}},
        // Tags left open run to the end; closings without openings are dropped.
        {"<b>unclosed", "unclosed", {}},
        {"</b></color></size></u>stray", "stray", {}},
        {"</link>x", "x", {}},
        {"<link=\"a\">open to the end", "open to the end", {{"a", 0, 15}}},
        // A link opened inside another closes the first: links do not nest.
        {"<link=\"a\">one<link=\"b\">two</link>three", "onetwothree", {{"a", 0, 3}, {"b", 3, 6}}},
        {"<link=\"a\"></link>x", "x", {{"a", 0, 0}}},
        {"\xFF<b>x</b>", "\xEF\xBF\xBDx", {}},
    };
    for (const auto& row : cases) {
        expectParsed(row);
    }
}

TEST(RichTextTest, TracksStylePerCharacter)
{
    RichText text = RichText::parse("<b>a<i>b</i></b><u>c</u><color=#FF0000>d<color=blue>e</color>f</color>"
                                    "<size=20>g<size=30>h</size>i</size>j");
    ASSERT_EQ(text.visibleText(), "abcdefghij");
    const auto& c = text.characters();
    EXPECT_TRUE(c[0].bold && !c[0].italic);
    EXPECT_TRUE(c[1].bold && c[1].italic);
    EXPECT_TRUE(!c[2].bold && c[2].underline);
    EXPECT_EQ(c[3].color, Color::kRed);
    EXPECT_EQ(c[4].color, Color::kBlue);
    EXPECT_EQ(c[5].color, Color::kRed);
    EXPECT_EQ(c[6].size, 20.0F);
    EXPECT_EQ(c[7].size, 30.0F);
    EXPECT_EQ(c[8].size, 20.0F);
    EXPECT_FALSE(c[9].size.has_value());
    EXPECT_FALSE(c[9].color.has_value());
}

TEST(RichTextTest, PlainTextKeepsTagsAsCharacters)
{
    RichText text = RichText::plain("<b>x</b>");
    EXPECT_EQ(text.visibleText(), "<b>x</b>");
    EXPECT_EQ(text.characterCount(), 8);
    EXPECT_FALSE(text.characters()[3].bold);
    EXPECT_EQ(RichText::stripTags("<u>a</u><br>b"), "a\nb");
}

} // namespace
} // namespace engine
