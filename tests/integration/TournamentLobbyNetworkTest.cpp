// The tournament list through the real stack against the run command's scenario: the
// demonstration account logs in, the scheduled list fills from the local game server with the
// tournaments its chips choose, and a pressed row opens the tournament's page.
#include "core/Global.h"
#include "lobby/LobbyBuilder.h"
#include "lobby/LobbyController.h"
#include "lobby/LoginButton.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "server/SocketController.h"
#include "tournaments/lists/TournamentBodyRowController.h"
#include "tournaments/lists/TournamentGamesController.h"

#include "tests/integration/NetworkFixture.h"
#include "tests/support/ScopedSettingsStore.h"

#include <gtest/gtest.h>

namespace testintegration {
namespace {

using testsupport::sourceDir;

class TournamentLobbyNetworkTest : public NetworkFixture {
protected:
    TournamentLobbyNetworkTest()
    {
        engine.scenes().registerScene("IntroScene", [this](engine::Engine& owner) { lobby = LobbyBuilder::buildScene(owner); });
    }

    ~TournamentLobbyNetworkTest() override { engine.scenes().destroyAll(); }

    engine::ScopedService<engine::HttpClient, engine::CurlHttpClient> http{engine.services(), engine};
    testsupport::ScopedSettingsStore stores{engine.services()};
    LobbyController* lobby = nullptr;
};

TEST_F(TournamentLobbyNetworkTest, TheScheduledListFillsFromTheLocalNetworkAndARowOpensItsPage)
{
    ASSERT_TRUE(network.startFile(sourceDir() / "localnet/scenarios/default.json"));
    network.attach(engine);
    packageForNetwork();
    engine.scenes().loadScene("IntroScene");
    ASSERT_TRUE(frameUntil([&] { return SocketController::socketManager != nullptr && SocketController::socketManager->webViewLoaded; }));
    LoginButton* form = lobby->node()->getComponent<LoginButton>();
    form->inputId->setText("demo");
    form->inputPassword->setText("demo1234");
    form->OnClickLogIn();
    ASSERT_TRUE(frameUntil([&] { return Global::global->currentIntroView == LobbyMenu::Intro; }));

    lobby->OnClickTournamentGames();
    lobby->OnClickAll();
    TournamentGamesController* list = lobby->tournamentGamesView->getComponent<TournamentGamesController>();
    ASSERT_TRUE(frameUntil([&] { return list->isGetFirstData; }));
    runner.advance(1.0);
    ASSERT_GE(list->shownRowCount(), 10);
    // The default chips: high stakes in late registration.
    for (engine::Node* node : list->tableList) {
        const engine::Json element = node->getComponent<TournamentBodyRowController>()->getDataSet();
        EXPECT_EQ(element["displayState"].asString(), "Late Reg") << element.dump();
        EXPECT_GE(element["buyInMethods"]["buyIn"].asInt(), 9999) << element.dump();
    }
    EXPECT_FALSE(list->buyinValues.empty());

    TournamentBodyRowController* first = list->tableList[0]->getComponent<TournamentBodyRowController>();
    const int64_t gameNumber = first->getDataSet()["gameNumber"].asInt();
    ASSERT_TRUE(engine.services().events().press(first->btnFrame->node()));
    EXPECT_EQ(Global::global->currentIntroView, LobbyMenu::BigLobby);
    EXPECT_EQ(Global::global->selectedBigLobbyGameNumber, gameNumber);
}

} // namespace
} // namespace testintegration
