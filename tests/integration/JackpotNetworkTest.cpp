// The jackpot view through the real stack against the run command's scenario: the demonstration
// account logs in, the jackpot games and the account's two waiting entries come from the local
// game server, two more entries are registered through the sheet and one is withdrawn.
#include "core/Global.h"
#include "lobby/LobbyBuilder.h"
#include "lobby/LobbyController.h"
#include "lobby/LoginButton.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "popups/CommonUiJackpotRegisterPopup.h"
#include "server/SocketController.h"
#include "tournaments/lists/JackpotBodyRowController.h"
#include "tournaments/lists/JackpotsController.h"
#include "tournaments/lists/WaitingToStartRow.h"

#include "tests/integration/NetworkFixture.h"
#include "tests/support/ScopedSettingsStore.h"

#include <gtest/gtest.h>

namespace testintegration {
namespace {

using testsupport::sourceDir;
using Type = JackpotsController::JackpotItemType;

// Runs the lobby with the real HTTP client, while the settings stores are scoped to the test.
// lobby is filled when the scene is built and is null before loadScene.
class JackpotNetworkTest : public NetworkFixture {
protected:
    JackpotNetworkTest()
    {
        engine.scenes().registerScene("IntroScene", [this](engine::Engine& owner) { lobby = LobbyBuilder::buildScene(owner); });
    }

    // This body runs before http and stores are destroyed, so the scene's components are gone
    // before the services they may use are taken away.
    ~JackpotNetworkTest() override { engine.scenes().destroyAll(); }

    engine::ScopedService<engine::HttpClient, engine::CurlHttpClient> http{engine.services(), engine};
    testsupport::ScopedSettingsStore stores{engine.services()};
    LobbyController* lobby = nullptr;
};

TEST_F(JackpotNetworkTest, TheListAndTheWaitingEntriesComeFromTheLocalNetworkAndEntriesComeAndGo)
{
    ASSERT_TRUE(network.startFile(sourceDir() / "localnet/scenarios/default.json"));
    network.attach(engine);
    packageForNetwork();
    engine.scenes().loadScene("IntroScene");
    // The form must wait for the connector page, because the typed pair is hashed there before the
    // account login.
    ASSERT_TRUE(frameUntil([&] { return SocketController::socketManager != nullptr && SocketController::socketManager->webViewLoaded; }));
    LoginButton* form = lobby->node()->getComponent<LoginButton>();
    form->inputId->setText("demo");
    form->inputPassword->setText("demo1234");
    form->OnClickLogIn();
    ASSERT_TRUE(frameUntil([&] { return Global::global->currentIntroView == LobbyMenu::Intro; }));

    lobby->OnClickJackpots();
    JackpotsController* list = lobby->jackpotsView->getComponent<JackpotsController>();
    // Two conditions are needed, as the games and the account's waiting entries may arrive at
    // different times. The two entries found here are the base for the later counts: 2 + 2
    // registered = 4, then 4 - 1 withdrawn = 3.
    ASSERT_TRUE(frameUntil([&] { return list->isGetFirstItem && list->waitingToStartList.size() == 2; }));
    ASSERT_EQ(list->jackpotCashHoldemItems.size(), JackpotsController::kRowsPerCategory);
    EXPECT_FALSE(list->jackpotEventHoldemItems.empty());
    // Checks that the buy-ins never fall from one row to the next; equal neighbours pass. The step
    // below relies on this order when it takes row 0 as the cheapest game.
    int64_t previous = 0;
    for (engine::Node* row : list->jackpotCashHoldemItems) {
        const int64_t buyIn = row->getComponent<JackpotBodyRowController>()->dataSet["buyInMethods"]["buyIn"].asInt();
        EXPECT_GE(buyIn, previous);
        previous = buyIn;
    }

    // Two entries of the cheapest game, paid with the account's tournament dollars.
    JackpotBodyRowController* cheapest = list->jackpotCashHoldemItems[0]->getComponent<JackpotBodyRowController>();
    // Kept as a plain number before registering, so the count further down does not depend on the
    // row still being there after the list changes.
    const int64_t gameNumber = cheapest->dataSet["gameNumber"].asInt();
    ASSERT_TRUE(engine.services().events().press(cheapest->btnFrame->node()));
    CommonUiJackpotRegisterPopup* sheet = CommonUiJackpotRegisterPopup::jackpotRegisterPopup;
    ASSERT_TRUE(frameUntil([&] { return sheet->isOpened; }));
    // The sheet starts at one entry, so a single plus gives the two expected below.
    sheet->onClickEntryBtn("plus");
    runner.frames(1);
    EXPECT_EQ(list->entryJoinCnt, 2);
    sheet->onClickRegisterBtn();
    ASSERT_TRUE(frameUntil([&] { return list->waitingToStartList.size() == 4; }));
    EXPECT_TRUE(list->scrollRectForWaitingList->activeSelf());
    // Exactly two proves both things at once: the two new entries belong to the chosen game, and
    // the two that were waiting before belong to others.
    int ofGame = 0;
    for (const engine::Json& entry : list->waitingToStartList) {
        ofGame += entry["gameNumber"].asInt() == gameNumber ? 1 : 0;
    }
    EXPECT_EQ(ofGame, 2);

    // A tap on a waiting row withdraws one entry of its game.
    runner.frames(1);
    list->waitingToStartInstanceList.back()->getComponent<WaitingToStartRow>()->OnClickRow();
    // Going from 4 to 3 shows that the tap takes back a single entry, even where a game has
    // several waiting.
    ASSERT_TRUE(frameUntil([&] { return list->waitingToStartList.size() == 3; }));
}

} // namespace
} // namespace testintegration
