// The my-tournaments view: the player's registered games and running tables by account kind, a
// row per game or per entry, each game's data set asked and bound, and a registration made while
// the view shows.
#include "tests/tournaments/JackpotsFixture.h"

#include "tournaments/lists/MyTournamentsController.h"
#include "tournaments/lists/MyTournamentsRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testtournaments {
namespace {

using engine::Json;

class MyTournamentsControllerTest : public JackpotsFixture {
protected:
    void openMine(const std::string& account = "someone-else")
    {
        enterConnectedLobby();
        state->externalId = account;
        lobby->OnClickMyTournaments();
        runner.frames(1);
    }

    MyTournamentsController* mine() const { return lobby->myTournamentsView->getComponent<MyTournamentsController>(); }

    // The game numbers of the rows shown under a container, in order.
    static std::vector<std::string> rowsUnder(engine::Node* container)
    {
        std::vector<std::string> games;
        for (engine::Node* row : container->children()) {
            auto* controller = row->getComponent<MyTournamentsRow>();
            if (controller != nullptr && row->activeSelf()) {
                games.push_back(controller->GetGameNumber());
            }
        }
        return games;
    }
    std::vector<std::string> registeredRows() const { return rowsUnder(mine()->registeredContentContainer); }
    std::vector<std::string> runningRows() const { return rowsUnder(mine()->runningContents); }

    // The classes of the data sets asked, each joined by "/".
    std::vector<std::string> askedDataSets() const
    {
        std::vector<std::string> asked;
        for (const testsupport::SentPacket& packet : sent.sentOf("DataSet")) {
            std::string classes;
            for (const Json& name : packet.payload["classes"].items()) {
                classes += (classes.empty() ? "" : "/") + name.asString();
            }
            asked.push_back(classes);
        }
        return asked;
    }

    static Json game(const char* json) { return Json::parse(json); }

    // A waiting sit-and-go, a scheduled tournament, a waiting jackpot entry and, as running
    // tables, a scheduled tournament, a cash table and a jackpot game, each with two entries, a
    // fast-fold satellite and a scheduled tournament left without entries.
    std::vector<Json> everyKind() const
    {
        return {game(R"({"gameNumber": 11, "playType": "SitGo", "gameState": "Announced", "unjoiningAllowed": true,
                    "entryIndexes": [0, 3], "title": {"text": "Sit 11"}})"),
            game(R"({"gameNumber": 12, "playType": "Scheduled", "gameState": "Announced", "entryIndexes": [0],
                "title": {"text": "Sunday 12"}})"),
            waiting(13, "[0, 1]"),
            game(R"({"gameNumber": 21, "playType": "Scheduled", "gameState": "Running", "entryIndexes": [0, 1],
                "title": {"text": "Monday 21"}})"),
            game(R"({"gameNumber": 22, "playType": "Cash", "tableNumber": 4, "entryIndexes": [0, 1],
                "title": {"text": "Table 22"}})"),
            running(23, "[0, 2]"),
            game(R"({"gameNumber": 24, "playType": "SitGo", "gameState": "Running", "redefinedPlayType": "Wendral",
                "displayGroup": ["Zone"], "entryIndexes": [0], "title": {"text": "Zone 24"}})"),
            game(R"({"gameNumber": 25, "playType": "Scheduled", "gameState": "Announced", "entryIndexes": []})")};
    }
};

TEST_F(MyTournamentsControllerTest, ShowingTheViewAsksThePlayersGamesAndBuildsARowPerGameOrEntry)
{
    openMine();
    EXPECT_EQ(sent.types(), std::vector<std::string>{"RegisteredGames"});
    sent.clear();
    registeredGames(everyKind());
    // A waiting sit-and-go or jackpot entry has a row per entry; a running tournament one row,
    // a running jackpot game and a cash table one per entry. The satellite waits with the registrations
    // of an account that is not next-phase.
    EXPECT_EQ(registeredRows(), (std::vector<std::string>{"11", "11", "12", "13", "13", "24"}));
    EXPECT_EQ(runningRows(), (std::vector<std::string>{"21", "23", "23", "22", "22"}));
    EXPECT_EQ(mine()->myTournamentsInstanceList.size(), 11U);
    // Each game's data set is asked once, the satellite's and the game without entries not.
    EXPECT_EQ(askedDataSets(),
        (std::vector<std::string>{"games/tournament/sit-and-go/11", "games/tournament/scheduled/12",
            "games/tournament/sit-and-go/13", "games/tournament/scheduled/21", "games/tournament/sit-and-go/23",
            "tables/cash/22"}));
}

TEST_F(MyTournamentsControllerTest, ANextPhaseAccountSeesTheSatelliteAsARunningTable)
{
    openMine(kNextPhaseAccount);
    sent.clear();
    registeredGames(everyKind());
    EXPECT_EQ(registeredRows(), (std::vector<std::string>{"11", "11", "12", "13", "13"}));
    EXPECT_EQ(runningRows(), (std::vector<std::string>{"21", "23", "23", "22", "22", "24"}));
    EXPECT_EQ(askedDataSets().size(), 6U);
}

TEST_F(MyTournamentsControllerTest, AGamesDataSetRebindsItsRowsAndOtherAnswersAreIgnored)
{
    openMine();
    registeredGames(everyKind());
    const auto nameOf = [this](std::size_t index) {
        return mine()->myTournamentsInstanceList.at(index)->getComponent<MyTournamentsRow>()->tournamentName->text();
    };
    receive("DataSetResult", listAnswer({game(R"({"gameNumber": 11, "playType": "SitGo", "state": "Announced",
        "title": {"text": "Sit 11 renamed"}})")}, R"(["games","tournament","sit-and-go","11"])"));
    EXPECT_NE(nameOf(0).find("Sit 11 renamed"), std::string::npos) << nameOf(0);
    EXPECT_NE(nameOf(1).find("Sit 11 renamed"), std::string::npos) << nameOf(1);
    EXPECT_EQ(nameOf(2).find("renamed"), std::string::npos) << nameOf(2);

    // The whole sit-and-go list (three classes) is not one game's answer.
    receive("DataSetResult", listAnswer({game(R"({"gameNumber": 12, "playType": "Scheduled", "state": "Announced",
        "title": {"text": "Sunday 12 renamed"}})")}, R"(["games","tournament","sit-and-go"])"));
    EXPECT_EQ(nameOf(2).find("renamed"), std::string::npos) << nameOf(2);
}

TEST_F(MyTournamentsControllerTest, ARegistrationMadeWhileTheViewShowsAppearsAtOnce)
{
    openMine();
    registeredGames({waiting(13, "[0]")});
    EXPECT_EQ(registeredRows(), std::vector<std::string>{"13"});
    engine::Node* kept = mine()->myTournamentsInstanceList[0];
    // The same games again only ask their data sets; the rows stay.
    sent.clear();
    registeredGames({waiting(13, "[0]")});
    EXPECT_EQ(mine()->myTournamentsInstanceList[0], kept);
    EXPECT_EQ(askedDataSets(), std::vector<std::string>{"games/tournament/sit-and-go/13"});
    // A new entry and a new game show without leaving the view.
    registeredGames({waiting(13, "[0, 1]"), waiting(14, "[0]")});
    EXPECT_EQ(registeredRows(), (std::vector<std::string>{"13", "13", "14"}));
    // Hiding the view drops every row.
    lobby->setActiveView(LobbyMenu::Intro);
    EXPECT_TRUE(mine()->myTournamentsInstanceList.empty());
    EXPECT_FALSE(mine()->isInited);
}

} // namespace
} // namespace testtournaments
