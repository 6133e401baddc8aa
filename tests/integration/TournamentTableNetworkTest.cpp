// The tournament table scenario of the local network played through the real stack: the table
// opens from its game row, follows a level-up, a break and a rebuy window, and ends with the
// player's prize box.
#include "core/Global.h"
#include "core/LanguageText.h"
#include "platform/device/DeviceInfo.h"
#include "platform/webview/ConnectorPageSettings.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLevelUpPopup.h"
#include "popups/CommonUiPopup.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "table/scene/GameScene.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"

#include "tests/integration/NetworkFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace testintegration {
namespace {

class TournamentTableNetworkTest : public NetworkFixture {
protected:
    TournamentTableNetworkTest()
    {
        engine.services().device().setScreenSize({540, 960});
        engine.scenes().registerScene("IntroScene", [](engine::Engine&) {});
        GameScene::registerIn(engine, GameScene::Options(), [this](const GameScene::Parts& parts) { tessary = parts.tessary; });
    }

    ~TournamentTableNetworkTest() override { engine.scenes().destroyAll(); }

    GameView* table() const { return tessary != nullptr ? tessary->viewAt(0) : nullptr; }
    CommonUiSystemWidePopup* banner() const { return CommonUi::ofChannel<CommonUiSystemWidePopup>(0); }
    bool bannerReads(std::string_view key) const
    {
        const std::string text = CommonUiSystemWidePopup::MigrateMsg(LanguageText::findCommonMessage(key).value_or(""));
        return banner() != nullptr && banner()->isOpened()
            && (banner()->alertMessageForTime == text || banner()->alertMsg == text);
    }

    Tessary* tessary = nullptr;
};

TEST_F(TournamentTableNetworkTest, TheTournamentRunsFromItsLevelUpToThePrizeBox)
{
    ASSERT_TRUE(network.startFile(testsupport::sourceDir() / "localnet/scenarios/tournament-table.json"));
    network.attach(engine);
    engine.services().pageSettings().serverUrls["local"] = network.gameServerUrl();
    Global* state = engine.scenes().createRoot("Global")->addComponent<Global>();
    runner.frame();
    state->internalToken = "internal-demo";
    state->externalId = "ext-1001";
    state->gameNumber = 6100;
    state->tableNumber = 1;
    state->playType = "Scheduled";
    engine.scenes().loadScene("GameScene");

    ASSERT_TRUE(frameUntil([&] { return table() != nullptr && table()->model()->mySeat == 0; }, 10));
    EXPECT_EQ(table()->model()->category, "scheduled");
    EXPECT_EQ(table()->model()->tableTitle, "Harbour Rebuy Classic");
    EXPECT_EQ(table()->tournament()->rebuyAllowedLevel, 3);

    // The level-up announces the new blinds with their ante.
    auto* notice = CommonUi::ofChannel<CommonUiLevelUpPopup>(0);
    ASSERT_TRUE(frameUntil([&] { return table()->model()->level == 2; }, 10));
    EXPECT_EQ(table()->model()->bblindAmount, 4000);
    EXPECT_EQ(table()->model()->anteAmount, 400);
    EXPECT_NE(notice->levelUpMsg.find("20 / 40"), std::string::npos) << notice->levelUpMsg;

    // The break is announced, counts down and ends.
    ASSERT_TRUE(frameUntil([&] { return bannerReads("GT-breakready"); }, 10));
    ASSERT_TRUE(frameUntil([&] { return table()->tournament()->isBreakTime; }, 10));
    EXPECT_TRUE(bannerReads("GT-tournament-resume-game-time"));
    ASSERT_TRUE(frameUntil([&] { return !table()->tournament()->isBreakTime; }, 10));

    // The busted seat counts its rebuy window down under the waiting notice.
    ASSERT_TRUE(frameUntil([&] { return bannerReads("GT-waiting-for-player-to-rebuy"); }, 10));
    EXPECT_TRUE(table()->playerView()->player(3)->isTimerRunning());
    EXPECT_FALSE(table()->playerView()->player(2)->isTimerRunning());

    // The first place ends the player's tournament with the prize box, which leaves the table.
    CommonUiPopup* box = table()->messagePopup();
    ASSERT_TRUE(frameUntil([&] { return table()->model()->mySeat == -1; }, 15));
    EXPECT_FALSE(box->getHidden());
    EXPECT_EQ(box->shownType(), inc_mode::ONE_WINDOWCLOSE);
    EXPECT_NE(box->shownMessage().find("1st"), std::string::npos) << box->shownMessage();
    EXPECT_NE(box->shownMessage().find("$500"), std::string::npos) << box->shownMessage();
    EXPECT_EQ(table()->tournament()->prizeType, "$500");
    EXPECT_TRUE(table()->delayQueue.empty());
}

} // namespace
} // namespace testintegration
