// The between-hands buttons, the show-card row, the play-it-safe offer and the for-the-win view
// drawn off-screen on the phone-shaped table: each part lies on the screen and every text shown
// fits its rectangle with the real font.
#include "SeatedTableFixture.h"

#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "table/controls/FtwView.h"
#include "table/controls/PlayItSafeView.h"
#include "table/controls/ShowCardButton.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "tests/support/TextFit.h"

#include <gtest/gtest.h>

#include <string>

namespace testtable {
namespace {

using engine::Json;

class ActionPadShowRenderTest : public SeatedTableFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(target.isValid());
        SeatedTableFixture::SetUp();
        sendTableState(1);
        table()->playTimeStamp = "t1";
    }

    // The part lies on the screen and every text shown under it fits; the number of texts.
    int expectShownAndFitting(const engine::Node* part)
    {
        const auto centre = renderer.centreOf(part);
        EXPECT_TRUE(centre.has_value()) << part->path();
        if (centre) {
            EXPECT_GT(centre->x, 0) << part->path();
            EXPECT_LT(centre->x, kScreenWidth) << part->path();
            EXPECT_GT(centre->y, 0) << part->path();
            EXPECT_LT(centre->y, kScreenHeight) << part->path();
        }
        return testsupport::expectTextsFit(renderer, part);
    }

    void draw(const char* file)
    {
        runner.frames(2);
        renderer.draw(true);
        target.readPixels().savePng(file);
    }

    engine::render::OffscreenTarget target{kScreenWidth, kScreenHeight};
    engine::render::SceneRenderer renderer{engine, target};
};

TEST_F(ActionPadShowRenderTest, TheBetweenHandsButtonsAndTheShowCardRowFitTheScreen)
{
    pad()->setSButtons("Rebuy-In", -1);
    pad()->updateShowBtnAmount("Rebuy-In", 10000);
    pad()->setSButtons("DoubleRebuy-In", -1);
    pad()->setSButtons("LeaveTournament", 0);
    draw("pad-between-hands.png");
    EXPECT_GE(expectShownAndFitting(pad()->node()->find(padViewController::kSitButtons)), 3);
    pad()->startDownSButtons();

    table()->gameType = "holdem";
    // A request's buttons come up before the row, making way over the book.
    pad()->startUpGButtons();
    pad()->SetShowCardButton(Json(), {"Ah", "Kd"});
    draw("pad-show-cards.png");
    EXPECT_EQ(expectShownAndFitting(pad()->showCardButtons()), 3);
    EXPECT_FALSE(pad()->showCardBtn("0")->labelText().empty());
}

TEST_F(ActionPadShowRenderTest, ThePlayItSafeOfferAndTheForTheWinViewFitTheScreen)
{
    PlayItSafeView* offer = pad()->playItSafeLayer();
    offer->showPlayItSafeIt(Json::parse(R"([{"flag":"PlayItSafe","chip":123456},{"flag":"NoPlayItSafe"}])"), 5);
    runner.advance(0.5);
    draw("pad-play-it-safe.png");
    EXPECT_TRUE(offer->isPlayerPanelShown());
    EXPECT_FALSE(offer->runButtonText().empty());
    EXPECT_GE(expectShownAndFitting(offer->node()->find("Move")), 4);
    offer->OnClickNoButton();
    runner.advance(0.5);
    EXPECT_GE(expectShownAndFitting(offer->node()->find("Move")), 1);
    offer->closeLayer();

    tournamentOf(0)->isFleetorSatellite = true;
    tournamentOf(0)->zonePrizeItem = Json::parse(R"({"type":"Ticket","value":{"buyIn":1000,"buyInFee":100,"name":{"text":"Ticket"}}})");
    tournamentOf(0)->zonePrizeChip = 11000;
    pad()->enableAtmBtnForFleetorSatellite("Ticket", 11000, 0);
    pad()->ftwLayer()->setAtmAmountForFleetorSatellite(5500);
    pad()->OnClickFtwSettingBtn();
    draw("pad-for-the-win.png");
    EXPECT_FALSE(pad()->ftwLayer()->payText().empty());
    EXPECT_GE(expectShownAndFitting(pad()->ftwLayer()->node()), 2);
    EXPECT_GE(expectShownAndFitting(pad()->node()->find(padViewController::kFtwSettingBtn)), 1);
}

} // namespace
} // namespace testtable
