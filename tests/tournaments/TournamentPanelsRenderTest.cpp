// The structure and ranking panels as drawn off-screen over the tournament page: the sheet in
// its colour, its values, level and prize rows, and the ranking's rows, each text inside the
// sheet.
#include "tests/tournaments/TournamentPageFixture.h"

#include "core/Format.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "tournaments/lists/PanelRows.h"
#include "tournaments/page/TournamentDetailPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace testtournaments {
namespace {

using engine::Json;

// The same size serves for the device screen and the drawing target, so node centres can be used
// as pixel positions. The layout is 800 units wide, which makes one unit 540 / 800 = 0.675 pixels.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Set-up opens the page and fills it with answers; a test then opens a panel, lets its slide
// finish, draws a frame and reads the pixels back. Reading before the slide has ended would catch
// the sheet between its two places.
class TournamentPanelsRenderTest : public TournamentPageFixture {
protected:
    void SetUp() override
    {
        // A fatal failure during set-up makes the test framework skip the test body, so nothing is
        // drawn without this variable.
        ASSERT_NE(std::getenv("CLIENT_SOURCE_DIR"), nullptr);
        // The screen size is set before the page opens, so that the page is laid out for it.
        device().setScreenSize({kWidth, kHeight});
        enterConnectedLobby();
        answerBalance(250000, 0);
        openPage();
        answerGame(scheduled(kGame, R"({"level": 4})"));
        answerDetails(R"({"startChip": 150000, "players": 100})");
        answerLevels(20);
        runner.frames(1);
        offscreen = std::make_unique<engine::render::OffscreenTarget>(kWidth, kHeight);
        renderer = std::make_unique<engine::render::SceneRenderer>(engine, *offscreen);
    }

    // A node with no place on screen gives (-1, -1), which lies outside the picture, so the
    // position checks fail instead of reading an empty optional.
    SDL_FPoint centreOf(const engine::Node* node) const { return renderer->centreOf(node).value_or(SDL_FPoint{-1, -1}); }

    // Pixels of a left-aligned label's first 80 pixels that differ from the colour behind it.
    int inkIn(const engine::render::PixelBuffer& pixels, const engine::Text* label, const char* behindText = "#102544") const
    {
        // The colour given has to be the one really behind the label. With a wrong one nearly
        // every sampled pixel would count as ink and the check would pass on a blank label.
        const engine::Color behind = Format::ParseColor(behindText);
        const SDL_FPoint centre = centreOf(label->node());
        // Half the label's width, turned from layout units into pixels, is taken from its centre:
        // a label 200 units wide is 135 pixels on screen and starts 67.5 left of the centre.
        const int left = static_cast<int>(centre.x - label->node()->transform().size.x * kWidth / 800.0F / 2);
        int ink = 0;
        // The window is 13 rows by 81 columns, 1053 pixels in all, so the limits of 20 and 30 used
        // by the tests ask for just a few strokes.
        for (int dy = -6; dy <= 6; ++dy) {
            for (int dx = 0; dx <= 80; ++dx) {
                const engine::Color seen = pixels.pixel(left + dx, static_cast<int>(centre.y) + dy);
                // The differences of the three channels are added up, and a pixel counts above
                // 0.3, which leaves small rounding differences out.
                ink += std::abs(seen.r - behind.r) + std::abs(seen.g - behind.g) + std::abs(seen.b - behind.b) > 0.3F ? 1 : 0;
            }
        }
        return ink;
    }

    // The list's viewport lies inside the sheet on screen, and its first row at its top.
    void expectRowsInside(const PanelRows* list, const engine::Node* body) const
    {
        const float scale = kWidth / 800.0F;
        const SDL_FPoint sheet = centreOf(body);
        const SDL_FPoint viewport = centreOf(list->node());
        // The distance between the two centres plus half the list's height must not exceed half
        // the sheet's height, with one pixel to spare. This looks at the vertical direction alone.
        EXPECT_LE(std::abs(viewport.y - sheet.y) + list->node()->transform().size.y / 2 * scale,
            body->transform().size.y / 2 * scale + 1);
        // The list must have at least one bound row; both callers assert a row count before they
        // come here.
        const SDL_FPoint first = centreOf(list->boundRows().front().row);
        // Screen y grows downwards, so the top of the viewport is its centre minus half its
        // height, and the first row's centre lies half a row below that.
        EXPECT_NEAR(first.y, viewport.y - (list->node()->transform().size.y / 2 - list->rowHeight() / 2) * scale, 2);
    }

    // The renderer is built on the target, and members are destroyed in reverse order, so
    // declaring the target first keeps it alive for as long as the renderer.
    std::unique_ptr<engine::render::OffscreenTarget> offscreen;
    std::unique_ptr<engine::render::SceneRenderer> renderer;
};

TEST_F(TournamentPanelsRenderTest, TheStructurePanelShowsItsValuesLevelsAndPrizes)
{
    page()->OnClickStructureBtn();
    // One second is enough for the slide to end, which the assertion on isMoving confirms before
    // anything is drawn.
    runner.advance(1);
    auto* panel = page()->structurePanelTransform->getComponent<TournamentStructurePanelController>();
    ASSERT_FALSE(panel->isMoving);
    ASSERT_EQ(panel->levelRows.size(), 20u);
    renderer->draw(true);
    const engine::render::PixelBuffer pixels = renderer->target().readPixels();
    for (const engine::Text* text : {panel->titleText, panel->limitType, panel->buyInBoxText, panel->startingChips}) {
        EXPECT_GT(inkIn(pixels, text), 30) << text->text();
    }
    const auto rows = panel->rowList->boundRows();
    ASSERT_GT(rows.size(), 3u);
    // Ties what is on screen to the data: the node "Cell1" of the first bound row has to hold
    // column 1 of the first level.
    EXPECT_EQ(rows.front().row->find("Cell1")->getComponent<engine::Text>()->text(), panel->levelRows[0].cells[1]);
    expectRowsInside(panel->rowList, panel->body);
    // The sheet covers the page in its own colour.
    const SDL_FPoint sheet = centreOf(panel->body);
    // Samples the sheet near its lower right: 10 pixels above its bottom edge and, for a sheet
    // centred on the 540 pixel screen, 20 from the side.
    const engine::Color seen = pixels.pixel(static_cast<int>(sheet.x) + 250, static_cast<int>(sheet.y + panel->body->transform().size.y / 2 * kWidth / 800.0F) - 10);
    const engine::Color body = Format::ParseColor("#102544");
    EXPECT_LT(std::abs(seen.r - body.r) + std::abs(seen.g - body.g) + std::abs(seen.b - body.b), 0.1F);
}

TEST_F(TournamentPanelsRenderTest, TheRankingPanelShowsItsHeadingsAndRows)
{
    // The rows are written straight into the page's map and key list instead of arriving as a
    // ranks answer. Both have to be filled before the button is pressed, because the panel takes
    // its rows from the page when it opens.
    for (int index = 0; index < 40; ++index) {
        Json row = Json::object();
        row.set("displayName", "player " + std::to_string(index + 1));
        row.set("displayRank", index + 1);
        row.set("orderRank", std::to_string(index + 1) + "-3");
        row.set("displayChip", "1,500");
        row.set("isFinished", false);
        page()->rankDataSet[std::to_string(index)] = row;
        page()->rankDataSetKeys.push_back(std::to_string(index));
    }
    page()->OnClickRankingBtn();
    runner.advance(1);
    auto* panel = page()->rankingTransform->getComponent<TournamentRankingPanelController>();
    renderer->draw(true);
    const engine::render::PixelBuffer pixels = renderer->target().readPixels();
    for (const engine::Text* text : {panel->playerLabel, panel->rankLabel, panel->chipsLabel}) {
        EXPECT_GT(inkIn(pixels, text), 20) << text->text();
    }
    const auto rows = panel->rowList->boundRows();
    // More than five rows proves that the list is filled, and fewer than the 40 given proves that
    // it does not build a node for each player.
    ASSERT_GT(rows.size(), 5u);
    EXPECT_LT(rows.size(), 40u) << "only the rows in view are bound";
    auto* name = rows.front().row->find("Cell0")->getComponent<engine::Text>();
    EXPECT_EQ(name->text(), "player 1");
    // Rows have a background of their own, so the name's ink is measured against that colour and
    // not the sheet's.
    EXPECT_GT(inkIn(pixels, name, "#1A3358"), 20);
    expectRowsInside(panel->rowList, panel->body);
}

} // namespace
} // namespace testtournaments
