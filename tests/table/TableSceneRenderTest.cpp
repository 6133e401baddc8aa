// The table scene as drawn off-screen: the shown table's felt, rail, seat places and card places,
// the bar above them, the camera sliding to the next table after a mouse swipe, and the table's
// message box and buy-in sheet over everything.
#include "TableFixture.h"

#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/window/PointerInput.h"
#include "popups/CommonUiBuyInPopup.h"
#include "popups/CommonUiLayout.h"
#include "popups/CommonUiPopup.h"
#include "table/controls/tableView.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"

#include <gtest/gtest.h>

#include <memory>

namespace testtable {
namespace {

const engine::Color kFelt = engine::Color::fromBytes(0x1E, 0x6B, 0x3A);
const engine::Color kCardPlace = engine::Color::fromBytes(0x16, 0x52, 0x2C);
// The free seats' join box in the packaged colours.
const engine::Color kJoinBox = engine::Color::fromBytes(0xF2, 0xC1, 0x4E);

class TableSceneRenderTest : public TableFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(target.isValid());
        openTables(2);
        seat(0, 6);
        seat(1, 2);
    }

    void seat(int32_t slot, int32_t count)
    {
        model(slot)->maxSeat = count;
        view(slot)->playerView()->setPlayersSeat();
    }

    engine::render::PixelBuffer drawn()
    {
        renderer.draw(true);
        return target.readPixels();
    }

    SDL_FPoint centreOf(const engine::Node* node) const
    {
        return renderer.centreOf(node).value_or(SDL_FPoint{-1, -1});
    }

    static engine::Color at(const engine::render::PixelBuffer& pixels, SDL_FPoint point)
    {
        return pixels.pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    static void expectNear(engine::Color actual, engine::Color expected)
    {
        EXPECT_NEAR(actual.r, expected.r, 3.0 / 255) << actual.toHtml() << " for " << expected.toHtml();
        EXPECT_NEAR(actual.g, expected.g, 3.0 / 255) << actual.toHtml() << " for " << expected.toHtml();
        EXPECT_NEAR(actual.b, expected.b, 3.0 / 255) << actual.toHtml() << " for " << expected.toHtml();
    }

    engine::Node* seatPlace(int32_t slot, int32_t seat) const
    {
        return view(slot)->playerView()->node()->find("Seat" + std::to_string(seat));
    }

    engine::render::OffscreenTarget target{kScreenWidth, kScreenHeight};
    engine::render::SceneRenderer renderer{engine, target};
    engine::window::PointerInput pointer{engine, renderer};
};

TEST_F(TableSceneRenderTest, TheShownTableFillsTheScreenBelowTheBar)
{
    const engine::render::PixelBuffer pixels = drawn();
    const SDL_FPoint board = centreOf(view(0)->node()->find("BoardCardLayer/BoardCardBg/CardPlace2"));
    EXPECT_NEAR(board.x, 250 - 15, 1);
    expectNear(at(pixels, board), kCardPlace);
    expectNear(at(pixels, {board.x, board.y + 150}), kFelt);
    // Six seat places round the felt, seat 0 at the bottom centre.
    ASSERT_EQ(view(0)->playerView()->seatPlaceCount(), 6);
    const SDL_FPoint bottom = centreOf(seatPlace(0, 0));
    EXPECT_NEAR(bottom.x, board.x, 1);
    EXPECT_GT(bottom.y, board.y + 250);
    const SDL_FPoint join = centreOf(seatPlace(0, 0)->find("PlayerBox/EmptyBox"));
    expectNear(at(pixels, {join.x - 35, join.y}), kJoinBox);
    // The bar's mini-tables stand above the table, left to right by slot.
    const SDL_FPoint first = centreOf(mini(0)->part(MultiTable::kTable));
    const SDL_FPoint second = centreOf(mini(1)->part(MultiTable::kTable));
    EXPECT_LT(first.y, centreOf(seatPlace(0, 3)).y - 40);
    EXPECT_LT(first.x, second.x);
    expectNear(at(pixels, {first.x, first.y - 14}), kFelt);
    // The other table lies off screen, to the right.
    EXPECT_GT(centreOf(view(1)->tableView()->node()).x, kScreenWidth);
}

TEST_F(TableSceneRenderTest, AMouseSwipeSlidesTheCameraToTheNextTable)
{
    drawn();
    const SDL_FPoint firstTablesSeat = centreOf(seatPlace(0, 1));
    // A drag across the felt, which is not an interface element.
    pointer.press({350, 600});
    pointer.move({300, 600});
    pointer.release({200, 600});
    runner.frame();
    EXPECT_FALSE(engine.services().events().isTouchOverInterface());
    ASSERT_TRUE(tessary()->isChannelChanging);
    ASSERT_EQ(tessary()->targetChannel, 1);

    // Part way, both tables are on screen.
    runner.advance(0.25);
    const float leftFelt = centreOf(view(0)->tableView()->node()).x;
    const float rightFelt = centreOf(view(1)->tableView()->node()).x;
    EXPECT_LT(leftFelt, 250 - 15);
    EXPECT_LT(rightFelt, kScreenWidth + 250);
    EXPECT_GT(rightFelt, 250);

    finishFocusChange();
    ASSERT_EQ(tessary()->gameChannel, 1);
    const engine::render::PixelBuffer pixels = drawn();
    EXPECT_NEAR(centreOf(view(1)->tableView()->node()).x, 250 - 15, 1);
    // The second table has two seat places; where the first table's bottom-left seat was drawn,
    // its felt shows.
    EXPECT_EQ(view(1)->playerView()->seatPlaceCount(), 2);
    const SDL_FPoint join = centreOf(seatPlace(1, 0)->find("PlayerBox/EmptyBox"));
    expectNear(at(pixels, {join.x - 35, join.y}), kJoinBox);
    expectNear(at(pixels, firstTablesSeat), kFelt);
}

TEST_F(TableSceneRenderTest, APressOnTheBarIsOnTheInterfaceAndTapsItsMiniTable)
{
    drawn();
    const SDL_FPoint second = centreOf(mini(1)->node()->find(std::string(MultiTable::kTable)));
    pointer.press(second);
    pointer.release(second);
    runner.frame();
    EXPECT_TRUE(engine.services().events().isTouchOverInterface());
    EXPECT_EQ(tessary()->targetChannel, 1);
}

TEST_F(TableSceneRenderTest, TheTablesMessageBoxDrawsOverTheTable)
{
    popupOf(0)->openPopUpWithOneButton("Hello there", inc_mode::ONE_CLOSE);
    runner.advance(0.5);
    const engine::render::PixelBuffer pixels = drawn();
    const engine::Node* box = view(0)->commonUiRootPanel()->find(commonui_layout::kPopupPanel);
    const SDL_FPoint centre = centreOf(box);
    EXPECT_NEAR(centre.x, 250, 2);
    // The box, sized to its one line, is white between its text and its button.
    const engine::Color drawnBox = at(pixels, {centre.x, centre.y});
    EXPECT_GT(drawnBox.r + drawnBox.g + drawnBox.b, 2.5F) << drawnBox.toHtml();
}

TEST_F(TableSceneRenderTest, TheTablesBuyInSheetStandsOnTheScreensBottomAndHoldsSwipesBack)
{
    CommonUiBuyInPopup* sheet = view(0)->buyInPopup();
    ASSERT_NE(sheet, nullptr);
    sheet->OpenBuyInPopup(engine::Json::parse(R"({"channel": 0, "displayMin": "2000", "displayMax": "10000",
        "defaultBuyin": 4000, "userAmount": 25000, "mode": "real", "tableName": "Table A"})"),
        {});
    runner.advance(0.5);
    ASSERT_TRUE(sheet->isCompletelyOpened);
    const engine::render::PixelBuffer pixels = drawn();
    // The sheet's background at the bottom corners of the screen, its top a little over half way
    // up a screen 800 reference units wide.
    expectNear(pixels.pixel(2, kScreenHeight - 2), engine::Color::fromBytes(0x10, 0x25, 0x44));
    expectNear(pixels.pixel(kScreenWidth - 3, kScreenHeight - 2), engine::Color::fromBytes(0x10, 0x25, 0x44));
    const int sheetTop = kScreenHeight - static_cast<int>(760.0F * kScreenWidth / 800.0F);
    expectNear(pixels.pixel(kScreenWidth / 2, sheetTop + 4), engine::Color::fromBytes(0x10, 0x25, 0x44));
    EXPECT_NE(pixels.pixel(kScreenWidth / 2, sheetTop - 4).toHtml(), engine::Color::fromBytes(0x10, 0x25, 0x44).toHtml());

    touch({450, 300}, {100, 300});
    EXPECT_FALSE(tessary()->isChannelChanging);
}

} // namespace
} // namespace testtable
