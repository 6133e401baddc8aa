// The tournament list through the real stack against the run command's scenario: the
// demonstration account logs in, the scheduled list fills from the local game server with the
// tournaments its chips choose, the player registers for one from its row and sees it marked,
// unregisters, and a registered tournament's row opens its page; a sit-and-go registers from its
// tab; and a protected tournament's password reaches its join and nothing else.
#include "core/Global.h"
#include "lobby/LobbyBuilder.h"
#include "lobby/LobbyController.h"
#include "lobby/LoginButton.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/log/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "popups/CommonUiPopup.h"
#include "popups/CommonUiZephraRegisterPopup.h"
#include "server/LogController.h"
#include "server/SocketController.h"
#include "session/ws_tournament.h"
#include "tournaments/lists/TournamentBodyRowController.h"
#include "tournaments/lists/TournamentGamesController.h"
#include "tournaments/lists/TournamentListRules.h"

#include "tests/integration/NetworkFixture.h"
#include "tests/support/ScopedSettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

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

    // The run command's scenario, changed by the test.
    static engine::Json defaultScenario()
    {
        std::ifstream in(sourceDir() / "localnet/scenarios/default.json", std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        return engine::Json::parse(read.str());
    }

    // Serves the scenario, logs the demonstration account in and opens a tab's "All" list, which
    // the game server fills.
    void logInAndOpen(const engine::Json& scenario, bool isSitAndGo)
    {
        ASSERT_TRUE(network.start(scenario));
        network.attach(engine);
        packageForNetwork();
        ASSERT_NO_FATAL_FAILURE(logInThroughTheForm(lobby));
        if (isSitAndGo) {
            lobby->OnClickSngGames();
        } else {
            lobby->OnClickTournamentGames();
        }
        lobby->OnClickAll();
        list = lobby->tournamentGamesView->getComponent<TournamentGamesController>();
        ASSERT_TRUE(frameUntil([&] { return list->isGetFirstData; }));
        runner.advance(1.0);
    }

    // The first showing row whose element passes the test; null when none does.
    TournamentBodyRowController* shownRow(const std::function<bool(const engine::Json&)>& isWanted) const
    {
        for (engine::Node* node : list->tableList) {
            auto* row = node->getComponent<TournamentBodyRowController>();
            if (node->activeSelf() && isWanted(row->getDataSet())) {
                return row;
            }
        }
        return nullptr;
    }

    // Whether the game's row shows as the player's own.
    bool isMarked(int64_t gameNumber) const
    {
        for (engine::Node* node : list->tableList) {
            const engine::Json shown = node->getComponent<TournamentBodyRowController>()->getDataSet();
            if (shown["gameNumber"].asInt() == gameNumber) {
                return shown["isRegisteredThisGame"].asBool();
            }
        }
        return false;
    }

    engine::ScopedService<engine::HttpClient, engine::CurlHttpClient> http{engine.services(), engine};
    testsupport::ScopedSettingsStore stores{engine.services()};
    LobbyController* lobby = nullptr;
    TournamentGamesController* list = nullptr;
};

TEST_F(TournamentLobbyNetworkTest, TheScheduledListFillsFromTheLocalNetworkAndARowOpensItsPage)
{
    ASSERT_NO_FATAL_FAILURE(logInAndOpen(defaultScenario(), false));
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
        first = shownRow([](const engine::Json& shown) {
            return shown["state"].asString() == "Announced" && !shown["passwordProtected"].asBool();
        });
        return first != nullptr;
    }));
    const int64_t gameNumber = first->getDataSet()["gameNumber"].asInt();
    ASSERT_TRUE(engine.services().events().press(first->btnFrame->node()));
    CommonUiZephraRegisterPopup* sheet = CommonUiZephraRegisterPopup::zephraRegisterPopup;
    ASSERT_TRUE(frameUntil([&] { return sheet->isOpend(); }));
    EXPECT_EQ(sheet->entryJoinCnt, 1);
    sheet->onClickRegisterBtn();
    const auto isMarked = [&] { return this->isMarked(gameNumber); };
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

TEST_F(TournamentLobbyNetworkTest, ASitAndGoRegistersFromItsTabAndShowsAsThePlayersOwn)
{
    ASSERT_NO_FATAL_FAILURE(logInAndOpen(defaultScenario(), true));
    list->setFilterStateType("Registering");
    TournamentBodyRowController* first = nullptr;
    ASSERT_TRUE(frameUntil([&] {
        first = shownRow([](const engine::Json& shown) {
            return shown["playType"].asString() == "SitGo" && shown["state"].asString() == "Announced"
                && !shown["passwordProtected"].asBool() && !shown["isWendral"].asBool();
        });
        return first != nullptr;
    }));
    const int64_t gameNumber = first->getDataSet()["gameNumber"].asInt();
    ASSERT_TRUE(engine.services().events().press(first->btnFrame->node()));
    CommonUiZephraRegisterPopup* sheet = CommonUiZephraRegisterPopup::zephraRegisterPopup;
    ASSERT_TRUE(frameUntil([&] { return sheet->isOpend(); }));
    sheet->onClickRegisterBtn();
    ASSERT_TRUE(frameUntil([&] { return list->checkMyRunningGame(gameNumber) && isMarked(gameNumber); }));
    ASSERT_EQ(network.receivedPackets("TryJoin").size(), 1u);
    EXPECT_EQ(network.receivedPackets("TryJoin")[0]["payload"]["gameNumber"].asInt(), gameNumber);
    ASSERT_FALSE(CommonUiPopup::popup->getHidden());
    CommonUiPopup::popup->OnClickOneButton();
}

TEST_F(TournamentLobbyNetworkTest, AProtectedTournamentsPasswordReachesItsJoinAndNothingElse)
{
    const std::string secret = "Kept-Harbour-73";
    std::string lowered = secret;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
    engine::Json scenario = defaultScenario();
    scenario["gameServer"]["tournaments"].set("password", secret);
    engine::log::LogCapture capture;
    ASSERT_NO_FATAL_FAILURE(logInAndOpen(scenario, false));

    // A protected tournament with a buy-in that registers, pressed as its row would: the sheet
    // comes first, then the password box.
    engine::Json chosen;
    for (const engine::Json& element : list->tournamentListItem) {
        if (element["passwordProtected"].asBool() && element["registrationState"].asString() == "Registering"
            && element["buyInMethods"]["methods"].size() > 0) {
            chosen = element;
            break;
        }
    }
    ASSERT_FALSE(chosen.isEmpty());
    TournamentListRules::updateFilteredItem(chosen, list->context());
    const int64_t gameNumber = chosen["gameNumber"].asInt();
    list->OnClickRow(chosen);
    CommonUiZephraRegisterPopup* sheet = CommonUiZephraRegisterPopup::zephraRegisterPopup;
    ASSERT_TRUE(frameUntil([&] { return sheet->isOpend(); }));
    sheet->onClickRegisterBtn();
    CommonUiPopup* box = CommonUiPopup::popup;
    ASSERT_TRUE(frameUntil([&] { return box->isPrivatePopupShown(); }));

    // A wrong password brings the box back; the right one registers.
    box->privatePassword()->setText("not-it");
    box->OnClickPrivateContinueBtn();
    ASSERT_TRUE(frameUntil([&] { return network.receivedPackets("TryJoin").size() == 1 && box->isPrivatePopupShown(); }));
    box->privatePassword()->setText(secret);
    box->OnClickPrivateContinueBtn();
    ASSERT_TRUE(frameUntil([&] { return list->checkMyRunningGame(gameNumber); }));
    EXPECT_TRUE(list->privatePopupScope["privatePassword"].isNull());
    EXPECT_EQ(box->privatePassword()->text(), "");

    // The secret really travelled in the join, so its absence elsewhere means something.
    const auto joins = network.receivedPackets("TryJoin");
    ASSERT_EQ(joins.size(), 2u);
    ASSERT_EQ(joins[1]["payload"]["request"]["password"].asString(), lowered);
    const auto holdsSecret = [&](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return text.find(lowered) != std::string::npos;
    };
    for (const auto& line : capture.lines()) {
        EXPECT_FALSE(holdsSecret(line.text)) << line.text;
    }
    for (const std::string& frame : network.receivedFrames()) {
        if (frame.find("TryJoin") == std::string::npos) {
            EXPECT_FALSE(holdsSecret(frame)) << frame;
        }
    }
    // Error reports and every other request to the back-end.
    for (const auto& request : network.requests()) {
        EXPECT_FALSE(holdsSecret(request.target + request.body)) << request.target;
    }
    if (LogController::logCtr != nullptr) {
        for (const engine::Json& record : LogController::logCtr->logQueue) {
            EXPECT_FALSE(holdsSecret(record.dump()));
        }
    }
}

} // namespace
} // namespace testintegration
