// One row of the my-tournaments view: its title and state lines, its countdown and where a press
// leads.
#include "tests/tournaments/TournamentListFixture.h"

#include "platform/ui/Button.h"
#include "tournaments/lists/JackpotsController.h"
#include "tournaments/lists/MyTournamentsRow.h"

#include <gtest/gtest.h>

namespace testtournaments {
namespace {

using engine::Json;

// Binds a my-tournaments row to JSON items and reads back what it shows and where a press leads.
// SetUp enters the lobby, hangs the row with bare text and button widgets under the view, and sets
// the clock to a fixed instant. The tests then bind the same row again and again with setDataSet,
// so their checks also cover what an earlier binding may have left behind. Countdowns are moved on
// by advancing the runner.
class MyTournamentsRowTest : public TournamentListFixture {
protected:
    void SetUp() override
    {
        enterConnectedLobby();
        engine::Node* node = lobby->myTournamentsView->createChild("Row");
        row = node->addComponent<MyTournamentsRow>();
        row->tournamentName = node->createChild("Name")->addComponent<engine::Text>();
        row->state = node->createChild("State")->addComponent<engine::Text>();
        row->btnFrame = node->addComponent<engine::Button>();
        lobby->setActiveView(LobbyMenu::MyTournaments);
        runner.frames(1);
        // Midnight UTC on the first of January. The start and expiry times in the items below are
        // measured from it, so 00:10:20 is 10 minutes and 20 seconds ahead.
        wallClock->setNowUtcMillis(1767225600000);
    }

    std::string stateLine() const { return row->state->text(); }
    std::string stateColour() const { return row->state->color().toHtml(); }

    MyTournamentsRow* row = nullptr;
};

TEST_F(MyTournamentsRowTest, TitlesOfTournamentsTablesAndPools)
{
    row->setDataSet(Json::parse(R"({"gameNumber": 5, "playType": "Scheduled", "title": {"text": "Sunday"},
        "betLimitType": "No Limit", "gameType": "Holdem"})"));
    EXPECT_EQ(row->tournamentName->text(), "Sunday");
    // Tables add limit and game to the title in short form: Pot Limit with Omaha H/L gives PLO
    // H/L.
    row->setDataSet(Json::parse(R"({"gameNumber": 6, "playType": "Cash", "title": {"text": "Harbour"},
        "betLimitType": "Pot Limit", "gameType": "Omaha H/L"})"));
    EXPECT_EQ(row->tournamentName->text(), "Harbour - PLO H/L");
    // A pool does not show its own title, here Zone; the line is built from the seats, limit and
    // game instead.
    row->setDataSet(Json::parse(R"({"gameNumber": 7, "playType": "Fleetor", "title": {"text": "Zone"}, "seats": 6,
        "displayGroup": ["Zone"], "betLimitType": "No Limit", "gameType": "Holdem"})"));
    EXPECT_EQ(row->tournamentName->text(), "Fleetor Poker - 6Seats NLH");
    // Without a title the line keeps what it showed.
    row->setDataSet(Json::parse(R"({"gameNumber": 8})"));
    EXPECT_EQ(row->tournamentName->text(), "Fleetor Poker - 6Seats NLH");
    // The game number follows the new item although the title line was kept.
    EXPECT_EQ(row->GetGameNumber(), "8");
    row->setDataSet(Json::parse(R"({})"));
    EXPECT_EQ(row->GetGameNumber(), "NULL");
    // The limit gives the prefix and Holdem adds H. A stud game's name replaces the limit
    // altogether, and Razz adds nothing, which leaves only the limit.
    EXPECT_EQ(MyTournamentsRow::getLimitAndGameMinimalText("All-in or Fold Limit", "Holdem"), "FLH");
    EXPECT_EQ(MyTournamentsRow::getLimitAndGameMinimalText("No Limit", "7Stud"), "7STUD");
    EXPECT_EQ(MyTournamentsRow::getLimitAndGameMinimalText("No Limit", "Razz"), "NL");
}

TEST_F(MyTournamentsRowTest, AnnouncedTournamentsShowWhenTheyStart)
{
    struct Case {
        const char* start;
        const char* text;
    };
    // Minutes are rounded up: 59.5 minutes ahead reads 60, and 10 minutes 20 seconds reads 11. Two
    // hours ahead is too far for minutes, so the day and time are shown.
    const std::vector<Case> cases = {{"2026-01-01T00:59:30Z", "Registering \n(Starts in 60 min)"},
        {"2026-01-01T00:10:20Z", "Registering \n(Starts in 11 min)"}, {"2026-01-01T02:00:00Z", "Registering \n(Thu 01 Jan, 02:00)"}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.start);
        row->setDataSet(Json::parse(std::string(R"({"playType": "Scheduled", "state": "Announced", "startTime": ")") + entry.start + "\"}"));
        EXPECT_EQ(stateLine(), entry.text);
        EXPECT_EQ(stateColour(), "#39BE00FF");
    }
    // A jackpot sit-and-go counts the player alone.
    row->setDataSet(Json::parse(R"({"playType": "SitGo", "state": "Announced", "displayGroup": ["Lottery"], "registeredPlayers": 2,
        "minRegistrationPlayers": 3})"));
    EXPECT_EQ(stateLine(), "Registering \n(1/3)");
}

TEST_F(MyTournamentsRowTest, RunningGamesShowTheirLevelOrTheirCountdown)
{
    row->setDataSet(Json::parse(R"({"playType": "Scheduled", "state": "Running", "registrationState": "Closed", "level": 4})"));
    EXPECT_EQ(stateLine(), "Running: Lvl 4");
    EXPECT_EQ(stateColour(), "#3C65FFFF");
    // Open late registration turns the Running prefix into LR and adds the time left until the
    // expiry, which is two seconds ahead.
    row->setDataSet(Json::parse(R"({"playType": "Scheduled", "state": "Running", "registrationState": "Registering", "level": 4,
        "lateRegisterableExpiryTime": "2026-01-01T00:00:02Z"})"));
    EXPECT_EQ(stateLine(), "LR: Lvl 4 (0:02)");
    EXPECT_EQ(stateColour(), "#C80000FF");
    runner.advance(1.0);
    EXPECT_EQ(stateLine(), "LR: Lvl 4 (0:01)");
    // After the end the short form keeps showing until the row is bound again.
    runner.advance(2.0);
    EXPECT_EQ(stateLine(), "LR: Lvl 4");
    // Blinds are in cents: 50 and 100 read $0.50 and $1, with no decimals for whole dollars.
    row->setDataSet(Json::parse(R"({"playType": "Cash", "gameType": "Holdem", "betLimitType": "No Limit",
        "buyInToPayout": "RealToReal", "smallBlind": 50, "bigBlind": 100})"));
    EXPECT_EQ(stateLine(), "$0.50/$1");
    EXPECT_EQ(stateColour(), "#4350FFFF");
    // Time passes once more to show that no tick left from the late registration overwrites the
    // stakes.
    runner.advance(2.0);
    EXPECT_EQ(stateLine(), "$0.50/$1");
    // Fixed limit shows the dollar sign on play money too; without stakes the line stays empty.
    row->setDataSet(Json::parse(R"({"playType": "Cash", "gameType": "Holdem", "betLimitType": "Fixed Limit",
        "buyInToPayout": "PlayToPlay", "minStakes": 200, "maxStakes": 400})"));
    EXPECT_EQ(stateLine(), "$2/$4");
    row->setDataSet(Json::parse(R"({"playType": "Cash", "gameType": "Holdem", "betLimitType": "No Limit"})"));
    EXPECT_EQ(stateLine(), "");
}

TEST_F(MyTournamentsRowTest, APressOpensTheJackpotViewThePageOrTheTable)
{
    row->setDataSet(Json::parse(R"({"gameNumber": 44, "playType": "SitGo", "state": "Announced", "displayGroup": ["Lottery"]})"));
    // Emitting the button's signal proves that it is connected to the row; the presses below call
    // the handler directly.
    row->btnFrame->onClick.emit();
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Jackpots);

    // The first press moved the lobby to the jackpots. Going back matters because the next press
    // records the view it came from in selectedPlayView.
    lobby->setActiveView(LobbyMenu::MyTournaments);
    row->setDataSet(Json::parse(R"({"gameNumber": 45, "playType": "Scheduled", "state": "Announced", "displayGroup": []})"));
    row->OnClickRow();
    EXPECT_EQ(state->selectedBigLobbyGameNumber, 45);
    EXPECT_EQ(state->selectedPlayView, LobbyMenu::MyTournaments);
    EXPECT_EQ(state->currentIntroView, LobbyMenu::BigLobby);

    row->setDataSet(Json::parse(R"({"gameNumber": 46, "tableNumber": 2, "playType": "Cash", "entryIndexes": [1]})"));
    row->OnClickRow();
    EXPECT_EQ(state->selectedItem["gameNumber"].asInt(), 46);
    // No frame runs after the press, so the scene change is checked while it is requested, not
    // finished.
    EXPECT_TRUE(engine.scenes().isLoadPending());
}

} // namespace
} // namespace testtournaments
