// Text metric, character layout and link taps, and images with sprites from the manifest.
#include "platform/log/LogCapture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinkClickHandler.h"
#include "platform/ui/SpriteManifest.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class UiTextTest : public testsupport::EngineFixture {};

// The width is that of the widest line, and tags take no room while rich text is on. Bold counts
// per character, so "<b>ab</b>cd" is 2 * 11 + 2 * 10 = 42. With rich text off the nine characters
// of "<b>ab</b>" count as written, giving 90. Size 40 doubles the width: 2 * 20 + 10 = 50. The
// mixed Chinese row is three wide characters and three normal ones, 60 + 30 = 90.
TEST_F(UiTextTest, PreferredWidthCountsVisibleCharacters)
{
    struct Case {
        const char* text;
        FontStyle style;
        bool rich;
        float expected;
    };
    // At font size 20 a character is 10 wide, 11 in bold, a wide one 20.
    const Case cases[] = {
        {"abcd", FontStyle::Normal, true, 40},
        {"abcd", FontStyle::Bold, true, 44},
        {"abcd", FontStyle::Italic, true, 40},
        {"<b>ab</b>cd", FontStyle::Normal, true, 42},
        {"<color=#00B3ED><u>ab</u></color>", FontStyle::Normal, true, 20},
        {"<b>ab</b>", FontStyle::Normal, false, 90},
        {"<size=40>ab</size>c", FontStyle::Normal, true, 50},
        {"ab\nabcdef", FontStyle::Normal, true, 60},
        {"a<br>abc", FontStyle::Normal, true, 30},
        {"\xC3\xA9\xE2\x82\xAC", FontStyle::Normal, true, 20},
        // Chinese characters and full-width forms are twice as wide.
        {"德州 ab，", FontStyle::Normal, true, 90},
        {"", FontStyle::Normal, true, 0},
    };
    // One component serves all rows, so each row sets text, style and rich text and inherits
    // nothing from the row before.
    auto* text = root->addComponent<Text>();
    text->setFontSize(20);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        text->setText(row.text);
        text->setFontStyle(row.style);
        text->setRichText(row.rich);
        EXPECT_FLOAT_EQ(text->preferredWidth(), row.expected);
    }
    // The newline and the <br> both break the line, giving three lines of 24 each at font size 20.
    text->setText("a\nb<br>c");
    text->setRichText(true);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 3 * 24);
}

TEST_F(UiTextTest, AutoSizeTakesOnlyAnOrderedPositiveRange)
{
    auto* text = root->addComponent<Text>();
    // A valid range goes in first, so that the loop can show each bad one leaving 8 to 30 in
    // place.
    text->setAutoSize(8, 30);
    // The bad ranges are a zero minimum, a reversed pair, a negative minimum, a NaN and an
    // infinite maximum. NaN compares false with everything, so checking the order with minSize >
    // maxSize alone would let it through.
    for (const auto& [minSize, maxSize] : {std::pair{0.0F, 10.0F}, {12.0F, 10.0F}, {-1.0F, 5.0F}, {NAN, 10.0F}, {5.0F, INFINITY}}) {
        text->setAutoSize(minSize, maxSize);
    }
    ASSERT_TRUE(text->autoSize());
    EXPECT_FLOAT_EQ(text->autoSize()->minSize, 8);
    EXPECT_FLOAT_EQ(text->autoSize()->maxSize, 30);
    text->clearAutoSize();
    EXPECT_FALSE(text->autoSize());
}

TEST_F(UiTextTest, FindsTheCharacterAndLinkUnderAPosition)
{
    // Top-left pivot at (100, 200): line 0 spans y 200..176, line 1 y 176..152; characters are 10 wide.
    Node* label = root->createChild("Label");
    label->transform().localPosition = {100, 200};
    label->transform().size = {200, 100};
    label->transform().pivot = {0, 1};
    auto* text = label->addComponent<Text>();
    text->setFontSize(20);
    // Tags take no index but the line break does: "go here" is 0 to 6, the break 7 and "next" 8 to
    // 11. That is why x 135 on the second line gives (135 - 100) / 10 = 3 characters in, index 11.
    text->setText("go <link=\"L1\"><u>here</u></link>\nnext");

    struct Case {
        Vec2 position;
        int index;
        std::optional<std::string> link;
    };
    // The link covers x 130 to 170. 169.9 still hits its last character, while 170 is already past
    // the line and gives -1, as do points left of, above and below the text.
    const Case cases[] = {
        {{105, 190}, 0, std::nullopt},
        {{135, 190}, 3, "L1"},
        {{169.9F, 176.1F}, 6, "L1"},
        {{170, 190}, -1, std::nullopt},
        {{135, 170}, 11, std::nullopt},
        {{99, 190}, -1, std::nullopt},
        {{105, 201}, -1, std::nullopt},
        {{105, 151}, -1, std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(::testing::Message() << row.position.x << "," << row.position.y);
        EXPECT_EQ(text->characterIndexAt(row.position), row.index);
        EXPECT_EQ(text->linkAt(row.position), row.link);
    }

    // Centred in the middle, "abcd" (40 wide, 24 high) starts 80 in and 38 down.
    text->setText("abcd");
    text->setAlignment(TextAlignment::MiddleCenter);
    // The text spans x 180 to 220 and y 162 down to 138, so 175 misses on the left and 163 just
    // above.
    EXPECT_EQ(text->characterIndexAt({185, 150}), 0);
    EXPECT_EQ(text->characterIndexAt({175, 150}), -1);
    EXPECT_EQ(text->characterIndexAt({185, 163}), -1);
    // Scaling the parent scales the layout with it.
    root->transform().scale = {2, 2};
    EXPECT_EQ(text->characterIndexAt({2 * 185, 2 * 150}), 0);
}

TEST_F(UiTextTest, LinkTapsReportTheLinkId)
{
    Node* label = root->createChild("Label");
    // With the pivot at the top left, text runs right and down from the label's position, hence
    // the negative y values in the taps. The link "read" covers x 0 to 40.
    label->transform().pivot = {0, 1};
    auto* text = label->addComponent<Text>();
    text->setFontSize(20);
    text->setText("<link=\"https://example.org/a\">read</link> more");
    std::vector<std::string> opened;
    label->addComponent<LinkClickHandler>()->onLinkClicked.connect([&](const std::string& id) { opened.push_back(id); });

    EventSystem& events = engine.services().events();
    EXPECT_TRUE(events.press(label, {15, -5}));
    // Falls on "more", outside the link, so nothing is added to the opened ids.
    events.press(label, {65, -5});
    // A queued tap carries its position along and opens the link when the frame delivers it.
    events.queuePress(label, Vec2{35, -5});
    runner.frame();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a", "https://example.org/a"}));
}

TEST_F(UiTextTest, ImageRecordsSpriteSwapsAndChecksThemAgainstTheManifest)
{
    auto* image = root->addComponent<Image>();
    // Without a manifest any name is taken as it is.
    image->setSprite("anything");
    EXPECT_EQ(image->resolvedSprite(), "anything");

    SpriteManifest& manifest = engine.services().sprites();
    // Entries may be plain names or objects with a size. Only the two named entries are counted;
    // the object that has just a width is skipped.
    ASSERT_TRUE(manifest.loadFromJson(R"({"sprites":["chip_red",{"name":"card_back","width":60,"height":90},{"width":1},""]})"));
    EXPECT_EQ(manifest.size(), 2U);
    manifest.setFallback("placeholder");

    // Must exist before the sprite changes whose log lines it is to collect.
    log::LogCapture capture;
    image->setSprite("chip_red");
    image->setSprite("missing");
    // Setting the same unknown name again must not add a second warning.
    image->setSprite("missing");
    // The requested name is kept, and only the resolved one switches to the fallback.
    EXPECT_EQ(image->sprite(), "missing");
    EXPECT_EQ(image->resolvedSprite(), "placeholder");
    int warnings = 0;
    for (const auto& line : capture.lines()) {
        warnings += line.text.find("unknown sprite \"missing\"") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(capture.contains("chip_red"));

    // The current sprite is the unknown one, which has no size to apply; card_back below has 60 by
    // 90.
    EXPECT_FALSE(image->setNativeSize());
    image->setSprite("card_back");
    EXPECT_TRUE(image->setNativeSize());
    EXPECT_EQ(root->transform().size, (Vec2{60, 90}));
    image->setSprite("");
    EXPECT_EQ(image->resolvedSprite(), "");

    // The fill amount is clamped to the range 0 to 1.
    image->setFillAmount(1.5F);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    image->setFillAmount(-0.5F);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
}

TEST_F(UiTextTest, ManifestLoadingRejectsBrokenInputAndKeepsWhatItHas)
{
    SpriteManifest& manifest = engine.services().sprites();
    // The comment line and the blank line are skipped, and spaces and the carriage return around a
    // name are trimmed, which leaves two names.
    EXPECT_EQ(manifest.loadFromList("# lobby\nlobby/bg\n\n  table/felt  \r\n"), 2);
    log::LogCapture capture;
    EXPECT_FALSE(manifest.loadFromJson("[\"a\","));
    // Valid JSON, but "sprites" is a string where a list is needed. Like the truncated text before
    // it, it must leave the two loaded names untouched.
    EXPECT_FALSE(manifest.loadFromJson(R"({"sprites":"a"})"));
    EXPECT_TRUE(capture.contains(log::Level::Error, "sprite manifest"));
    EXPECT_EQ(manifest.size(), 2U);
    EXPECT_TRUE(manifest.has("table/felt"));
    EXPECT_FALSE(manifest.has("a"));
}

} // namespace
} // namespace engine
