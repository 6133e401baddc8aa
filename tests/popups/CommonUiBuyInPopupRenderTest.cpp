// The buy-in sheet and the key pads as drawn off-screen on a phone held upright: the sheet's
// colours and texts where the forms put them, the slider's fill, and a drag on the slider.
#include "PopupFixture.h"

#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/InputField.h"
#include "platform/window/PointerInput.h"
#include "popups/BuyInSheetLayout.h"
#include "popups/CommonUiBuyInPopup.h"
#include "popups/CommonUiKeyPad.h"
#include "popups/CommonUiKeyPadV2.h"
#include "popups/KeyPadPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

namespace sheet = buyin_sheet;
using engine::Json;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
const Json kPadOptions = Json::parse(R"({"channel": -1, "min": 100, "max": 50000, "category": "cash", "mode": "real"})");

// Draws the popups into an off-screen target and samples single pixels. Texts, colours and screen
// size are put in place by the constructor, so each test opens a sheet or pad that is already
// configured.
class CommonUiBuyInPopupRenderTest : public testpopups::PopupFixture {
protected:
    CommonUiBuyInPopupRenderTest()
    {
        // The screen size has to match the render target, because the expected pixel positions are
        // derived from the same width and height.
        engine.services().device().setScreenSize({kWidth, kHeight});
        state->langGameView.set("buychipsview", Json::parse(R"({"buyin-amount": "Buy-in amount"})"));
        state->langGameView["common"].set("buyin-title", "Buy-in ");
        state->langDesktopWebsiteView2 = Json::parse(R"({"cashier": {"Balance": "Balance"},
            "global-common": {"Stakes": "Stakes", "Min": "Min", "Max": "Max"},
            "buyin-popup": {"join-game": "Join", "number-of-tables": "Number of tables"}})");
        state->colorConfig = Json::parse(R"({"commonUiBuyInPopUp": {"bg": "#203050", "buyInBtn": "#E53935"}})");
        buyIn = lobbyRoot->getComponent<CommonUiBuyInPopup>();
        // The frame runs once the configuration is complete and before any test body starts.
        runner.frames(1);
    }

    // Renders the scene and returns its pixels. If BUYIN_SHOTS names a folder, the picture is also
    // saved there under the test's name, so several draws in one test share one file name.
    engine::render::PixelBuffer drawn()
    {
        renderer.draw(true);
        if (const char* folder = std::getenv("BUYIN_SHOTS")) {
            target.readPixels().savePng(std::string(folder) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name()
                + ".png");
        }
        return target.readPixels();
    }

    SDL_FPoint centreOf(std::string_view name) const
    {
        // A part without a position gives (-1, -1), a point outside the picture.
        return renderer.centreOf(buyIn->sheetPart(name)).value_or(SDL_FPoint{-1, -1});
    }

    // Allows three steps of 255 per colour channel, which leaves room for rounding in drawing and
    // blending. Alpha is not compared.
    static void expectNear(engine::Color actual, engine::Color expected)
    {
        EXPECT_NEAR(actual.r, expected.r, 3.0 / 255) << actual.toHtml() << " for " << expected.toHtml();
        EXPECT_NEAR(actual.g, expected.g, 3.0 / 255) << actual.toHtml() << " for " << expected.toHtml();
        EXPECT_NEAR(actual.b, expected.b, 3.0 / 255) << actual.toHtml() << " for " << expected.toHtml();
    }

    // Pixels of light ink inside a part's rectangle.
    int inkIn(const engine::render::PixelBuffer& pixels, std::string_view name) const
    {
        const engine::Node* part = buyIn->sheetPart(name);
        const SDL_FPoint centre = centreOf(name);
        // Part sizes are in layout units and the loops count pixels. A part 100 units wide covers
        // 67.5 pixels, so the loop runs from -33 up to 32 around the centre.
        const float scale = static_cast<float>(kWidth) / 800.0F;
        const int halfWidth = static_cast<int>(part->transform().size.x * scale / 2);
        const int halfHeight = static_cast<int>(part->transform().size.y * scale / 2);
        int ink = 0;
        for (int y = -halfHeight; y < halfHeight; ++y) {
            for (int x = -halfWidth; x < halfWidth; ++x) {
                // Only the red channel is looked at. White text is far above 0.7, while the
                // sheet's background #203050 has a red of 0x20 / 255, about 0.13, and is not
                // counted.
                ink += pixels.pixel(static_cast<int>(centre.x) + x, static_cast<int>(centre.y) + y).r > 0.7F ? 1 : 0;
            }
        }
        return ink;
    }

    // The target must stay declared before the renderer: members are initialised in order of
    // declaration, and the renderer is built on the target.
    engine::render::OffscreenTarget target{kWidth, kHeight};
    engine::render::SceneRenderer renderer{engine, target};
    CommonUiBuyInPopup* buyIn = nullptr;
};

TEST_F(CommonUiBuyInPopupRenderTest, TheCashSheetStandsOnTheBottomEdgeWithItsTextsSliderAndButton)
{
    // Limits come as text and the other amounts as numbers, and both forms are read. They are in
    // cents, so 4000 shows as 40 in the amount field.
    buyIn->OpenBuyInPopup(Json::parse(R"({"channel": 0, "displayMin": "2000", "displayMax": "10000",
        "defaultBuyin": 4000, "userAmount": 25000, "tableName": "Table A", "stakesText": "$0.25 / $0.50",
        "mode": "real", "bblindAmount": 50})"),
        {});
    // Half a second lets the opening finish. The assertion below guards the pixel checks, which
    // would otherwise sample a sheet that is not yet in its final place.
    runner.advance(0.5);
    ASSERT_TRUE(buyIn->isCompletelyOpened);
    const engine::render::PixelBuffer pixels = drawn();

    // The sheet's background spans the screen's width and reaches its bottom edge; above it the
    // light dim covers the view.
    expectNear(pixels.pixel(3, kHeight - 3), engine::Color::fromBytes(0x20, 0x30, 0x50));
    const SDL_FPoint top = renderer.centreOf(buyIn->sheetPart(sheet::kSheet)).value_or(SDL_FPoint{});
    // The sheet is 760 units high, so its top edge lies 380 units, or 256.5 pixels, above its
    // centre. Standing on the bottom edge, it should begin at 960 - 513 = 447.
    const int sheetTop = static_cast<int>(top.y - 380.0F * kWidth / 800.0F);
    EXPECT_NEAR(sheetTop, kHeight - static_cast<int>(760.0F * kWidth / 800.0F), 2);
    // The dim is white with alpha 0x64, or 100 / 255, about 0.39. The expected colour is worked
    // out channel by channel as dim * alpha + background * (1 - alpha).
    const engine::Color dim = engine::Color::fromBytes(0xff, 0xff, 0xff, 0x64);
    const engine::Color under = engine::render::SceneRenderer::kDefaultBackground;
    expectNear(pixels.pixel(kWidth / 2, sheetTop - 20),
        {dim.r * dim.a + under.r * (1 - dim.a), dim.g * dim.a + under.g * (1 - dim.a), dim.b * dim.a + under.b * (1 - dim.a), 1});

    // The buy button has the skin's colour beside its label; the labels carry ink.
    const SDL_FPoint button = centreOf(sheet::kBuyInBtn);
    // The sample is taken 180 pixels left of the centre, so that it meets the button's surface and
    // not a letter of its label.
    expectNear(pixels.pixel(static_cast<int>(button.x) - 180, static_cast<int>(button.y)), engine::Color::fromBytes(0xE5, 0x39, 0x35));
    for (std::string_view name : {sheet::kTableValue, sheet::kBalanceValue, sheet::kStakesValue, sheet::kMinValue,
             sheet::kMaxValue, sheet::kBuyInAmountLabel, sheet::kBuyInBtnText}) {
        EXPECT_GT(inkIn(pixels, name), 20) << name;
    }
    // The amount field shows 40 in dark ink on white.
    EXPECT_EQ(buyIn->buyInAmountValueInput()->text(), "40");

    // The slider's fill covers a quarter of its track: 40 of 20 to 100.
    const SDL_FPoint slider = centreOf(sheet::kBetSlider);
    // The track is 700 units wide, so half of it is 236.25 pixels. The amount's share is (40 - 20)
    // / (100 - 20) = 0.25, which ends the fill about 118 pixels from the left. The samples, 20
    // pixels in from either end, therefore fall on the filled and the empty part.
    const float trackHalf = 350.0F * kWidth / 800.0F;
    expectNear(pixels.pixel(static_cast<int>(slider.x - trackHalf + 20), static_cast<int>(slider.y)), engine::Color::fromBytes(0xff, 0, 0));
    expectNear(pixels.pixel(static_cast<int>(slider.x + trackHalf - 20), static_cast<int>(slider.y)),
        engine::Color::fromBytes(0x2E, 0x4A, 0x6E));
}

TEST_F(CommonUiBuyInPopupRenderTest, DraggingTheSliderChangesTheAmount)
{
    buyIn->OpenBuyInPopup(Json::parse(R"({"channel": 0, "displayMin": 2000, "displayMax": 10000, "defaultBuyin": 4000,
        "userAmount": 25000, "mode": "real"})"),
        {});
    runner.advance(0.5);
    // Drawn before the slider's centre is looked up, the order the other tests here keep too. The
    // returned pixels are not used.
    drawn();
    engine::window::PointerInput pointer(engine, renderer);
    const SDL_FPoint slider = centreOf(sheet::kBetSlider);
    const float trackHalf = 350.0F * kWidth / 800.0F;
    // The pointer goes down in the middle of the track and moves half a track to the right, which
    // is exactly the end. The amount must then be the maximum: 10000 cents, shown as 100.
    pointer.press({slider.x, slider.y});
    pointer.move({slider.x + trackHalf, slider.y});
    pointer.release({slider.x + trackHalf, slider.y});
    runner.frames(1);
    EXPECT_EQ(buyIn->requestBuyChip, 10000);
    EXPECT_EQ(buyIn->buyInAmountValueInput()->text(), "100");
    // With BUYIN_SHOTS set, this draw is saved under the same name as the first one and shows the
    // slider after the drag.
    drawn();
}

// The pool's sheet is opened by its own method and has parts the cash test does not look at, such
// as the table count. Each checked text must leave more than 20 light pixels.
TEST_F(CommonUiBuyInPopupRenderTest, TheFastFoldSheetShowsTheTableStepper)
{
    buyIn->OpenBuyInPopupForFleetor(Json::parse(R"({"displayMin": "1000", "displayMax": "5000", "defaultBuyin": 2500,
        "mode": "real", "userAmount": 8000, "tableName": "Fleetor NL Hold'em $0.10 / $0.25", "runningCnt": 1})"),
        {});
    runner.advance(0.5);
    const engine::render::PixelBuffer pixels = drawn();
    for (std::string_view name : {sheet::kGameInfoTitle, sheet::kTableEntryValue, sheet::kNumberOfTableLabel, sheet::kBuyInBtnText}) {
        EXPECT_GT(inkIn(pixels, name), 20) << name;
    }
    // The amount row stands above the slider, the stepper below it.
    EXPECT_LT(centreOf(sheet::kBuyInAmountInput).y, centreOf(sheet::kBetSlider).y);
    // Screen y grows downwards, so the smaller value is the higher part.
    EXPECT_LT(centreOf(sheet::kBetSlider).y, centreOf(sheet::kTableEntryValue).y);
}

TEST_F(CommonUiBuyInPopupRenderTest, TheSliderPadShowsTheAmountOnTheSkinsColours)
{
    // Replaces the whole colour configuration made by the constructor, and has to do so before the
    // pad is opened and drawn.
    state->colorConfig = Json::parse(R"({"common": {"mainBg": "#123456"}, "commonUiKeyPad": {"okBtnBg": "#1E7D32"}})");
    auto* pad = lobbyRoot->getComponent<CommonUiKeyPad>();
    pad->OpenKeyPadPopup("12.5", kPadOptions, {});
    const engine::render::PixelBuffer pixels = drawn();
    // The lookup includes inactive nodes. A part without a position falls back to (0, 0), the
    // picture's corner, where the colour check would then be made.
    const auto centre = [this, pad](std::string_view name) {
        return renderer.centreOf(pad->keyPadPanel()->findDescendant(name, engine::Lookup::IncludeInactive)).value_or(SDL_FPoint{});
    };
    const SDL_FPoint panel = renderer.centreOf(pad->keyPadPanel()).value_or(SDL_FPoint{});
    // This and the next samples are shifted off the centre to hit a plain surface: the panel
    // beside its keys, and the OK and 7 keys beside their labels.
    expectNear(pixels.pixel(static_cast<int>(panel.x) - 195, static_cast<int>(panel.y)), engine::Color::fromBytes(0x12, 0x34, 0x56));
    const SDL_FPoint ok = centre(KeyPadPopup::BTN_OK);
    expectNear(pixels.pixel(static_cast<int>(ok.x) - 60, static_cast<int>(ok.y) - 20), engine::Color::fromBytes(0x1E, 0x7D, 0x32));
    const SDL_FPoint seven = centre("KeyPadBtn_7");
    expectNear(pixels.pixel(static_cast<int>(seven.x) - 40, static_cast<int>(seven.y)), engine::Color::kWhite);
    // The pad shows the amount as typed with a dollar sign in front, without filling it up to two
    // decimals.
    EXPECT_EQ(pad->keyPadText()->text(), "$12.5");
}

TEST_F(CommonUiBuyInPopupRenderTest, TheRestyledPadShowsWhetherOkCanBePressed)
{
    auto* pad = lobbyRoot->getComponent<CommonUiKeyPadV2>();
    // 0 lies below the pad's minimum of 100, so it opens with an amount that cannot be confirmed.
    // Pressing 5 makes it valid.
    pad->OpenKeyPadPopup("0", kPadOptions, {});
    // The first picture is kept in its own buffer, so the same spot on the box can be compared
    // before and after the key press.
    const engine::render::PixelBuffer closed = drawn();
    pad->OnKeyPadBtnClicked("5");
    const engine::render::PixelBuffer open = drawn();
    const SDL_FPoint box = renderer.centreOf(pad->keyPadPanel()->findDescendant("AmountBox", engine::Lookup::IncludeInactive))
                               .value_or(SDL_FPoint{});
    // The amount box turns from grey to white once the amount can be confirmed.
    expectNear(closed.pixel(static_cast<int>(box.x) - 100, static_cast<int>(box.y)), engine::Color::fromBytes(0xD5, 0xD9, 0xDC));
    // The spot lies 100 pixels left of the box's centre, the same as in the grey check above, so
    // only the box's state can account for the difference.
    expectNear(open.pixel(static_cast<int>(box.x) - 100, static_cast<int>(box.y)), engine::Color::kWhite);
}

} // namespace
