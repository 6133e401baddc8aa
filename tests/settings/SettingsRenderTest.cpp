// The settings window as drawn off-screen on a phone's screen: the main menu and the buy-in and
// top-up page, with every text shown fitting its rectangle. The pictures are written to the
// tests' data folder ("settings-*.png") for a person to look at.
#include "tests/settings/SettingsFixture.h"

#include "core/Format.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextLayout.h"
#include "platform/window/PointerInput.h"
#include "platform/ui/InputField.h"
#include "settings/DisableAccountController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace testsettings {
namespace {

namespace layout = settings_layout;

// The device's screen and the off-screen target both take this size, so a position the renderer
// gives for a node can be used directly to index the pixels read back.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Adds a drawing pass to the settings fixture. SetUp leaves the window open on its main menu; a
// test brings up the page it wants, draws it, and then samples colours or measures texts in the
// same target coordinates.
class SettingsRenderTest : public SettingsFixture {
protected:
    // The screen size goes in before the base SetUp and before open(), so the window is built for
    // the phone's screen. The renderer needs the finished target, hence the order of the two
    // allocations.
    void SetUp() override
    {
        // Without this variable sourceDir() falls back to the working directory, and the packaged
        // files would be looked for there. The fatal assertion ends SetUp, and gtest then skips
        // the test body.
        ASSERT_NE(std::getenv("CLIENT_SOURCE_DIR"), nullptr);
        device().setScreenSize({kWidth, kHeight});
        SettingsFixture::SetUp();
        offscreen = std::make_unique<engine::render::OffscreenTarget>(kWidth, kHeight);
        renderer = std::make_unique<engine::render::SceneRenderer>(engine, *offscreen);
        open();
    }

    // Draws the current scene, saves the picture under the given name and returns the pixels for
    // sampling. Two calls with the same name write to the same path, so each picture needs its own
    // name.
    engine::render::PixelBuffer drawn(const std::string& name)
    {
        renderer->draw(true);
        engine::render::PixelBuffer pixels = renderer->target().readPixels();
        const std::filesystem::path folder(CLIENT_TEST_DATA_DIR);
        std::filesystem::create_directories(folder);
        pixels.savePng(folder / ("settings-" + name + ".png"));
        return pixels;
    }

    // Every text shown under a panel, laid out with the real font at the size it is drawn: none
    // is wider or taller than its rectangle.
    void expectTextsFit(std::string_view panel)
    {
        int checked = 0;
        for (engine::Text* text : at(panel)->getComponentsInChildren<engine::Text>()) {
            // Empty and hidden texts are passed over, so the caller has to show the panel first; a
            // hidden panel would leave nothing to measure.
            if (text->text().empty() || !text->node()->activeInHierarchy()) {
                continue;
            }
            // A fatal assertion in a helper leaves just the helper: the calling test records the
            // failure and goes on with its next statement.
            const std::optional<engine::render::Affine> toTarget = renderer->nodeToTarget(text->node());
            ASSERT_TRUE(toTarget);
            // The metrics take the scale from node to target, so glyphs are measured at their
            // drawn size, while the result is compared with the rectangle in the node's own units.
            const engine::render::FontMetrics metrics(renderer->fonts(), toTarget->uniformScale());
            const engine::Vec2 size = text->node()->transform().size;
            const engine::render::TextLayoutResult result
                = engine::render::layoutText(text->content(), engine::render::TextLayoutSettings::of(*text, size), metrics);
            // Half a unit is allowed for rounding: a rectangle 200 wide accepts a text of 200.5
            // but not one of 201.
            EXPECT_LE(result.width, size.x + 0.5F) << text->node()->path() << ": " << text->text();
            EXPECT_LE(result.height, size.y + 0.5F) << text->node()->path() << ": " << text->text();
            // A text that was cut to fit would pass both size checks, so the cut is tested
            // separately.
            EXPECT_FALSE(result.truncated) << text->node()->path();
            ++checked;
        }
        // Keeps the loop from passing with nothing measured: a panel must show at least four
        // non-empty texts.
        EXPECT_GT(checked, 3);
    }

    // Samples at the node's centre, moved sideways by dx to miss whatever is drawn in the middle.
    // The cast drops the fraction: a centre at x 270.5 with dx -100 reads column 170.
    engine::Color pixelAt(const engine::render::PixelBuffer& pixels, std::string_view path, float dx = 0) const
    {
        const SDL_FPoint centre = renderer->centreOf(at(path)).value_or(SDL_FPoint{-1, -1});
        return pixels.pixel(static_cast<int>(centre.x + dx), static_cast<int>(centre.y));
    }

    // Compares red, green and blue within 3 steps of 255 and ignores alpha. For "#1D3A33" the red
    // is 29, so a drawn red from about 26 to 32 passes.
    static void expectNear(engine::Color actual, const char* expected)
    {
        const engine::Color wanted = Format::ParseColor(expected);
        EXPECT_NEAR(actual.r, wanted.r, 3.0 / 255) << actual.toHtml() << " for " << expected;
        EXPECT_NEAR(actual.g, wanted.g, 3.0 / 255) << actual.toHtml() << " for " << expected;
        EXPECT_NEAR(actual.b, wanted.b, 3.0 / 255) << actual.toHtml() << " for " << expected;
    }

    // Declared before the renderer, which is built on it: members are destroyed in reverse order,
    // so the renderer goes first, and both go before the base fixture's engine.
    std::unique_ptr<engine::render::OffscreenTarget> offscreen;
    std::unique_ptr<engine::render::SceneRenderer> renderer;
};

TEST_F(SettingsRenderTest, TheMainMenuCoversTheLobbyWithItsEntriesAndATapOpensOne)
{
    // SetUp has already opened the window, so after the account changes it is closed and opened
    // again to be built for that account.
    state->externalId = kNextPhaseAccount;
    settings()->CloseSettings();
    open();
    const engine::render::PixelBuffer pixels = drawn("main-menu");
    // The window's skin background, the entries' rows beside their captions.
    expectNear(pixelAt(pixels, "MainSetting/Body/Entries/TableDesign", 0).withAlpha(1), "#1D3A33");
    // Reads the point (270, 920), near the bottom edge, to show that the window reaches down over
    // the lobby.
    expectNear(pixels.pixel(kWidth / 2, kHeight - 40), "#10201C");
    expectTextsFit(layout::kMainSetting);

    const SDL_FPoint entry = renderer->centreOf(at("MainSetting/Body/Entries/PlayingTools")).value_or(SDL_FPoint{});
    // The tap goes through the pointer and the renderer's geometry instead of calling the menu's
    // handler, so the entry must really be reachable where it is drawn.
    engine::window::PointerInput pointer(engine, *renderer);
    pointer.press(entry);
    pointer.release(entry);
    runner.frames(1);
    // The whole list is compared, so the main menu must have gone as well as the chosen panel
    // appeared.
    EXPECT_EQ(shownPanels(), std::vector<std::string>{"PlayingTools"});
}

TEST_F(SettingsRenderTest, TheBuyInPageShowsItsSwitchesCoversAndButtonsWithTextsThatFit)
{
    settings()->OnClickPlayingToolsSetting();
    settings()->OnClickBuyInAndTopUp();
    runner.frames(1);
    ASSERT_TRUE(press("BuyInAndTopUp/Body/Contents/isAutoBuyIn/Switch"));
    const engine::render::PixelBuffer pixels = drawn("buy-in");
    // The automatic buy-in's switch takes the skin's button colour; the off switch of the
    // no-limit part lies under its cover, and Apply shows its on colour.
    expectNear(pixelAt(pixels, "BuyInAndTopUp/Body/Contents/isAutoBuyIn/Switch", -5), "#F2C14E");
    // Apply is on because the switch pressed above is an unsaved change. The sample lies 100
    // pixels left of the button's centre, to read its fill.
    expectNear(pixelAt(pixels, inPanel(layout::kBuyInAndTopUp, layout::kApplyButton), -100), "#F2C14E");
    expectTextsFit(layout::kBuyInAndTopUp);
}

TEST_F(SettingsRenderTest, EveryPageTextFitsInBothPackagedLanguages)
{
    state->externalId = kNextPhaseAccount;
    for (const char* language : {"eng", "zho"}) {
        SCOPED_TRACE(language);
        // The language is loaded before the window is reopened, so the pages are built with its
        // texts.
        state->getLangInfo(language);
        settings()->CloseSettings();
        open();
        // Pairs each page with the menu it belongs to. A menu with several pages is measured again
        // for each of them.
        for (const auto& [menu, page] : std::vector<std::pair<std::string_view, std::string_view>>{
                 {layout::kMainSetting, layout::kTableDesign}, {layout::kPlayingExperience, layout::kGamePlay},
                 {layout::kPlayingExperience, layout::kSoundsSetting}, {layout::kPlayingExperience, layout::kLanguageSetting},
                 {layout::kPlayingTools, layout::kPlayingToolsGamePlay}, {layout::kPlayingTools, layout::kAllinOptions},
                 {layout::kPlayingTools, layout::kBuyInAndTopUp}, {layout::kResponsibleGaming, layout::kDisableGamesPanel},
                 {layout::kResponsibleGaming, layout::kBanGamesPanel}, {layout::kResponsibleGaming, layout::kDisableAccountPanel},
                 {layout::kResponsibleGaming, layout::kGameRestrictionPanel}}) {
            SCOPED_TRACE(std::string(page));
            // Panels are switched directly, without the click handlers. Activating just the menu
            // also hides the page left over from the previous pair.
            for (engine::Node* child : lobby->settingView->children()) {
                child->setActive(child->name() == menu);
            }
            // A frame runs between activation and drawing, so that components can react to being
            // shown before their texts are measured.
            runner.frames(1);
            renderer->draw(true);
            expectTextsFit(menu);
            at(menu)->setActive(false);
            at(page)->setActive(true);
            runner.frames(1);
            renderer->draw(true);
            expectTextsFit(page);
        }
    }
}

TEST_F(SettingsRenderTest, TheRestrictionPagesShowTheBackEndsDocumentWithTextsThatFit)
{
    state->externalId = kNextPhaseAccount;
    // The clock stands 2 days and 3 hours after the Poker ban's dateTime. Of the 7 days, 4 days
    // and 21 hours remain, which the row shows as 5.
    wallClock->setNowUtcMillis(1773144000000);
    backEnd.answer("GET", "/frontend/play-restriction",
        engine::FakeHttpClient::Answer::ok(R"({"games": {"Poker": {"duration": "P7D", "dateTime": "2026-03-08T09:00:00Z"},
            "Sports": {"duration": "Inf"}}, "debits": {"P7D": {"max": {"clazz": "Real", "value": 50000},
            "available": {"clazz": "Real", "value": 32000}, "remainDate": "P3DT4H"}},
            "stakes": {"Cash": {"minStake": {"clazz": "Real", "value": 0}, "maxStake": {"clazz": "Real", "value": 2500}}}})"));
    settings()->CloseSettings();
    open();
    settings()->OnClickResponsibleGaming("responsibleGaming");
    settings()->OnClickResponsibleGaming("banGames");
    runner.frames(1);
    settle();
    // Casino is missing from the scripted games, so its row is open and still offers the Ban
    // button sampled below.
    const engine::render::PixelBuffer banGames = drawn("ban-games");
    EXPECT_EQ(textOf("BanGamesPanel/Body/Contents/Rows/Poker/TimeRemaining/Normal/Value"), "5");
    // The duration "Inf" is a ban without an end: the row shows its banned mark in place of the
    // button.
    EXPECT_TRUE(at("BanGamesPanel/Body/Contents/Rows/Sports/Permanent/Banned")->activeInHierarchy());
    EXPECT_FALSE(at("BanGamesPanel/Body/Contents/Rows/Sports/Permanent/BanButton")->activeInHierarchy());
    // The Ban button of an open group takes the skin's red.
    expectNear(pixelAt(banGames, "BanGamesPanel/Body/Contents/Rows/Casino/Permanent/BanButton", -20), "#FF0000");
    expectTextsFit(layout::kBanGamesPanel);

    settings()->OnClickBackButton("banGames");
    settings()->OnClickResponsibleGaming("gameRestrictions");
    runner.frames(1);
    settle();
    // The returned pixels are not needed here; the call writes the picture and draws the page
    // before its texts are measured.
    drawn("game-restrictions");
    // Amounts arrive in hundredths: 50000 fills the input as "500", without a currency sign, and
    // 32000 is shown as "$320".
    EXPECT_EQ(at("GameRestrictionPanel/Body/Contents/SpendingRows/P7D/Amount/Input")->getComponent<engine::InputField>()->text(), "500");
    EXPECT_EQ(textOf("GameRestrictionPanel/Body/Contents/SpendingRows/P7D/Balance/Value"), "$320");
    expectTextsFit(layout::kGameRestrictionPanel);

    settings()->OnClickBackButton("gameRestrictions");
    settings()->OnClickResponsibleGaming("disableAccount");
    runner.frames(1);
    auto* account = at(layout::kDisableAccountPanel)->getComponent<DisableAccountController>();
    // The word is typed before the button is pressed, and the press then brings up the reason
    // popup.
    account->daInput()->setText("disable");
    ASSERT_TRUE(press("DisableAccountPanel/Body/Contents/DisableButton"));
    drawn("disable-account");
    EXPECT_TRUE(at("DisableAccountPanel/ReasonPopup")->activeInHierarchy());
    // The popup is a child of this panel, so its texts are measured along with the page's own.
    expectTextsFit(layout::kDisableAccountPanel);
}

} // namespace
} // namespace testsettings
