// The tournament list through the real stack against the run command's scenario: the
// demonstration account logs in, the scheduled list fills from the local game server with the
// tournaments its chips choose, the player registers for one from its row and sees it marked,
// unregisters, and a registered tournament's row opens its page.
#include "core/Global.h"
#include "lobby/LobbyBuilder.h"
#include "lobby/LobbyController.h"
#include "lobby/LoginButton.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "popups/CommonUiPopup.h"
#include "popups/CommonUiZephraRegisterPopup.h"
#include "server/SocketController.h"
#include "session/ws_tournament.h"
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

    // The registering tournaments: a row press leads through the tickets and the balance to the
    // register sheet, whose confirmation registers the player.
    list->setFilterStateType("Registering");
    TournamentBodyRowController* first = nullptr;
    ASSERT_TRUE(frameUntil([&] {
        for (engine::Node* node : list->tableList) {
            const engine::Json shown = node->getComponent<TournamentBodyRowController>()->getDataSet();
            if (node->activeSelf() && shown["state"].asString() == "Announced" && !shown["passwordProtected"].asBool()) {
                first = node->getComponent<TournamentBodyRowController>();
                return true;
            }
        }
        return false;
    }));
    const int64_t gameNumber = first->getDataSet()["gameNumber"].asInt();
    ASSERT_TRUE(engine.services().events().press(first->btnFrame->node()));
    CommonUiZephraRegisterPopup* sheet = CommonUiZephraRegisterPopup::zephraRegisterPopup;
    ASSERT_TRUE(frameUntil([&] { return sheet->isOpend(); }));
    EXPECT_EQ(sheet->entryJoinCnt, 1);
    sheet->onClickRegisterBtn();
    const auto isMarked = [&] {
        for (engine::Node* node : list->tableList) {
            const engine::Json shown = node->getComponent<TournamentBodyRowController>()->getDataSet();
            if (shown["gameNumber"].asInt() == gameNumber) {
                return shown["isRegisteredThisGame"].asBool();
            }
        }
        return false;
    };
    ASSERT_TRUE(frameUntil([&] { return list->checkMyRunningGame(gameNumber) && isMarked(); }));
    EXPECT_TRUE(list->selectedItem["unJoinAllowed"].asBool());
    // The confirmation tells what was paid.
    ASSERT_FALSE(CommonUiPopup::popup->getHidden());
    CommonUiPopup::popup->OnClickOneButton();

    // The unregistration (the tournament page's) takes the mark away again.
    ws_tournament::wtournament->unJoin(static_cast<int32_t>(gameNumber));
    ASSERT_TRUE(frameUntil([&] { return !list->checkMyRunningGame(gameNumber) && !isMarked(); }));
    EXPECT_FALSE(list->selectedItem["unJoinAllowed"].asBool());

    // Registered again, its row opens the tournament's page.
    const auto rowOf = [&]() -> engine::Node* {
        for (engine::Node* node : list->tableList) {
            if (node->getComponent<TournamentBodyRowController>()->getDataSet()["gameNumber"].asInt() == gameNumber) {
                return node->getComponent<TournamentBodyRowController>()->btnFrame->node();
            }
        }
        return nullptr;
    };
    ASSERT_NE(rowOf(), nullptr);
    ASSERT_TRUE(engine.services().events().press(rowOf()));
    ASSERT_TRUE(frameUntil([&] { return sheet->isOpend(); }));
    sheet->onClickRegisterBtn();
    ASSERT_TRUE(frameUntil([&] { return isMarked(); }));
    CommonUiPopup::popup->OnClickOneButton();
    ASSERT_TRUE(engine.services().events().press(rowOf()));
    ASSERT_TRUE(frameUntil([&] { return Global::global->currentIntroView == LobbyMenu::BigLobby; }));
    EXPECT_EQ(Global::global->selectedBigLobbyGameNumber, list->selectedItem["gameNumber"].asInt());
}

} // namespace
} // namespace testintegration
