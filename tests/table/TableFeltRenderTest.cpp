// The felt as drawn off-screen at a cash table and at a tournament table: the title lines, the
// hand numbers and, at the tournament, the blind level with the time to the next one, each drawn
// on the felt and fitting its line. The pictures are written beside the test
// (felt-cash-table.png, felt-tournament-table.png).
#include "TableFixture.h"

#include "core/inc_mode.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Text.h"
#include "table/controls/tableView.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testtable {
namespace {

class TableFeltRenderTest : public TableFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(target.isValid());
        openTables(1);
        model()->tableTitle = "Mistvale 7";
        model()->mode = "real";
        model()->gameType = "holdem";
        model()->limitType = "no";
        model()->gameNumber = 100;
        model()->tableNumber = 7;
        model()->sblindAmount = 50;
        model()->bblindAmount = 100;
        model()->prevTableNumber = 41;
    }

    gameModel* model() const { return tessary()->viewAt(0)->model(); }
    tableView* felt() const { return tessary()->viewAt(0)->tableView(); }

    const engine::Text* line(std::string_view path) const
    {
        const engine::Node* part = felt()->node()->find(path, engine::Lookup::IncludeInactive);
        return part != nullptr ? part->getComponent<engine::Text>() : nullptr;
    }

    // Light pixels (text) about the centre of a line that is shown, on the felt.
    int inkOf(const engine::render::PixelBuffer& pixels, std::string_view path) const
    {
        const std::optional<SDL_FPoint> centre = renderer.centreOf(line(path)->node());
        if (!centre.has_value()) {
            return 0;
        }
        int ink = 0;
        for (int dy = -6; dy <= 6; ++dy) {
            for (int dx = -80; dx <= 80; ++dx) {
                const int x = static_cast<int>(centre->x) + dx;
                const int y = static_cast<int>(centre->y) + dy;
                if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) {
                    continue;
                }
                const engine::Color colour = pixels.pixel(x, y);
                ink += colour.r + colour.g + colour.b > 1.8F ? 1 : 0;
            }
        }
        return ink;
    }

    // Every line is shown with its text, fits its width and is drawn.
    void expectDrawn(const engine::render::PixelBuffer& pixels, const std::vector<std::string_view>& paths) const
    {
        for (std::string_view path : paths) {
            SCOPED_TRACE(std::string(path));
            const engine::Text* text = line(path);
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(text->node()->activeInHierarchy());
            EXPECT_FALSE(text->text().empty());
            // A line that shrinks to fit does so at no less than its smallest size.
            const float width = text->node()->transform().size.x;
            const float shrunk = text->autoSize().has_value() ? text->autoSize()->minSize / text->fontSize() : 1.0F;
            EXPECT_LE(text->preferredWidth() * shrunk, width);
            EXPECT_GT(inkOf(pixels, path), 10);
        }
    }

    engine::render::PixelBuffer drawn(const char* file)
    {
        renderer.draw(true);
        engine::render::PixelBuffer pixels = target.readPixels();
        pixels.savePng(file);
        return pixels;
    }

    engine::render::OffscreenTarget target{kScreenWidth, kScreenHeight};
    engine::render::SceneRenderer renderer{engine, target};
};

TEST_F(TableFeltRenderTest, ACashTableShowsItsNameStakesAndHandNumbers)
{
    model()->category = std::string(inc_mode::CATEGORY_CASH);
    felt()->setStatus();
    felt()->setCurrentHand(42);
    felt()->node()->find(tableView::kLastHand, engine::Lookup::IncludeInactive)->setActive(true);
    const engine::render::PixelBuffer pixels = drawn("felt-cash-table.png");
    EXPECT_EQ(line(tableView::kTitleLine1)->text(), "Mistvale 7 - No Limit");
    EXPECT_EQ(line(tableView::kTitleLine2)->text(), "$0.50 / $1 Hold'em (100T7)");
    EXPECT_EQ(line(tableView::kCurrentHand)->text(), "Hand 42");
    EXPECT_EQ(line(tableView::kLastHand)->text(), "Last hand 41");
    EXPECT_FALSE(line(tableView::kNextLevel)->node()->activeInHierarchy());
    expectDrawn(pixels, {tableView::kTitleLine1, tableView::kTitleLine2, tableView::kCurrentHand, tableView::kLastHand});
}

TEST_F(TableFeltRenderTest, ATournamentTableShowsItsLevelAndTheTimeToTheNext)
{
    model()->category = std::string(inc_mode::CATEGORY_SCHEDULED);
    model()->tableTitle = "Sunday Special";
    model()->sblindAmount = 0;
    model()->bblindAmount = 0;
    model()->mode = "fun";
    model()->levelArray = engine::Json::parse(R"([{"smallBlind": 10000, "bigBlind": 20000, "ante": 2500}])");
    model()->level = 0;
    model()->nextLevelRemainedTime = 300;
    felt()->setStatus();
    felt()->setCurrentHand(7);
    felt()->setLevel();
    felt()->setLevelWithLevelReady();
    const engine::render::PixelBuffer pixels = drawn("felt-tournament-table.png");
    EXPECT_EQ(line(tableView::kNextLevel)->text(), "5min , Blinds 100 / 200, 25");
    expectDrawn(pixels, {tableView::kTitleLine1, tableView::kTitleLine2, tableView::kCurrentHand, tableView::kNextLevel});
}

} // namespace
} // namespace testtable
