// The bridge's data-set query builders: the exact query of each, the packet type, and the page
// call that carries it.
#include "tests/server/BridgeFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testserver::BridgeFixture;

class SocketControllerDataSetsTest : public BridgeFixture {
protected:
    // The scene is entered here so that each test starts with a bridge whose page can take calls.
    SocketControllerDataSetsTest() { enterLoaded("IntroScene"); }
};

// One call to a builder and the packet it must send. The payload is compared as text, so key
// order, spacing and the difference between 42 and "42" all count.
struct QueryCase {
    const char* name;
    std::function<void(SocketController&)> ask;
    // DataSet carries one query; DataSets carries several in a requests list.
    const char* type;
    const char* payload;
};

// The queries come in three shapes. A whole list uses where 0 and size 50000. A single row names a
// key and a value, with size 1. The staking queries also name a key and a value but allow 1000
// rows. useCache is the caller's flag where the builder takes one, otherwise false.
TEST_F(SocketControllerDataSetsTest, EachBuilderSendsItsExactQuery)
{
    // A game number is sent as text, so 9001 becomes "9001" and -5 becomes "-5"; only a number
    // given to the staking query stays a number. The cash table query joins 12 and 3 into "12:3"
    // but puts just the game in classes. SitGo and Jackpot both become sit-and-go. Details and
    // prize structure name the game only in where, while prizes, tables, levels, breaks and ranks
    // name it only in classes and ask for the full list.
    const QueryCase cases[] = {
        {"cash tables", [](SocketController& b) { b.getDataSetForCashGames(true); }, "DataSet",
            R"({"classes":["tables","cash"],"viewport":{"where":0,"size":50000,"buffer":0},"useCache":true})"},
        {"cash lists", [](SocketController& b) { b.getDataSetsForCashGames(true); }, "DataSets",
            R"({"requests":[{"classes":["tables","cash"],"viewport":{"where":0,"size":50000,"buffer":0},"useCache":true},)"
            R"({"classes":["games","zone-cash"],"viewport":{"where":0,"size":50000,"buffer":0},"useCache":true}]})"},
        {"fast-fold pools", [](SocketController& b) { b.getDataSetForFleetorGames(); }, "DataSet",
            R"({"classes":["games","zone-cash"],"viewport":{"where":0,"size":50000,"buffer":0},"useCache":false})"},
        {"one cash table", [](SocketController& b) { b.getCashGameDataSetWithGameNumber(12, 3); }, "DataSet",
            R"({"classes":["tables","cash","12"],"viewport":{"where":["gameNumber:tableNumber","12:3"],"size":1,"buffer":0},"useCache":false})"},
        {"one pool", [](SocketController& b) { b.getRushGameDataSetWithGameNumber(44); }, "DataSet",
            R"({"classes":["games","zone-cash","44"],"viewport":{"where":["gameNumber","44"],"size":1,"buffer":0},"useCache":false})"},
        {"jackpots", [](SocketController& b) { b.getDataSetJackpots(false); }, "DataSet",
            R"({"classes":["games","tournament","sit-and-go"],"viewport":{"where":0,"size":50000,"buffer":0},"useCache":false})"},
        {"tournament lists", [](SocketController& b) { b.getDataSetsForTournamentGames(false); }, "DataSets",
            R"({"requests":[{"classes":["games","tournament","sit-and-go"],"viewport":{"where":0,"size":50000,"buffer":0},"useCache":false},)"
            R"({"classes":["games","tournament","scheduled"],"viewport":{"where":0,"size":50000,"buffer":0},"useCache":false},)"
            R"({"classes":["games","zone-sit-and-go"],"viewport":{"where":0,"size":50000,"buffer":0},"useCache":false}]})"},
        {"scheduled row", [](SocketController& b) { b.getDataSetTournamentWithGameNumber("Scheduled", 9001); },
            "DataSet",
            R"({"classes":["games","tournament","scheduled","9001"],"viewport":{"where":["gameNumber","9001"],"size":1,"buffer":0},"useCache":false})"},
        {"sit-and-go row", [](SocketController& b) { b.getDataSetTournamentWithGameNumber("SitGo", 9001); }, "DataSet",
            R"({"classes":["games","tournament","sit-and-go","9001"],"viewport":{"where":["gameNumber","9001"],"size":1,"buffer":0},"useCache":false})"},
        {"jackpot row", [](SocketController& b) { b.getDataSetTournamentWithGameNumber("Jackpot", 9001); }, "DataSet",
            R"({"classes":["games","tournament","sit-and-go","9001"],"viewport":{"where":["gameNumber","9001"],"size":1,"buffer":0},"useCache":false})"},
        {"negative game", [](SocketController& b) { b.getDataSetTournamentWithGameNumber("Scheduled", -5); },
            "DataSet",
            R"({"classes":["games","tournament","scheduled","-5"],"viewport":{"where":["gameNumber","-5"],"size":1,"buffer":0},"useCache":false})"},
        {"game details",
            [](SocketController& b) { b.getGameDetailsDataSetTournamentWithGameNumber("Scheduled", 9001); }, "DataSet",
            R"({"classes":["game-details","tournament","scheduled"],"viewport":{"where":["gameNumber","9001"],"size":1,"buffer":0},"useCache":false})"},
        {"prize structure",
            [](SocketController& b) { b.getPrizeStructuresDataSetTournamentWithGameNumber("SitGo", 9001); }, "DataSet",
            R"({"classes":["prize-structure","tournament","sit-and-go"],"viewport":{"where":["gameNumber","9001"],"size":1,"buffer":0},"useCache":false})"},
        {"prizes",
            [](SocketController& b) { b.getPrizesDataSetsForTournamentGamesWithGameNumber("Scheduled", 9001, true); },
            "DataSet",
            R"({"classes":["prizes","tournament","scheduled","9001"],"viewport":{"where":0,"size":50000,"buffer":0},"useCache":true})"},
        {"tables",
            [](SocketController& b) { b.getTablesDataSetsForTournamentGamesWithGameNumber("SitGo", 9001, false); },
            "DataSet",
            R"({"classes":["tables","tournament","sit-and-go","9001"],"viewport":{"where":0,"size":50000,"buffer":0},"useCache":false})"},
        {"levels", [](SocketController& b) { b.getLevelsDataSetForTournamentGamesWithGameNumber("Scheduled", 9001); },
            "DataSet",
            R"({"classes":["levels","tournament","scheduled","9001"],"viewport":{"where":0,"size":50000,"buffer":0},"useCache":false})"},
        {"breaks", [](SocketController& b) { b.getBreaksDataSetForTournamentGamesWithGameNumber("Scheduled", 9001); },
            "DataSet",
            R"({"classes":["breaks","tournament","scheduled","9001"],"viewport":{"where":0,"size":50000,"buffer":0},"useCache":false})"},
        {"ranks",
            [](SocketController& b) { b.getRanksDataSetForTournamentGamesWithGameNumber("Scheduled", 9001, true); },
            "DataSet",
            R"({"classes":["ranks","tournament","scheduled","9001"],"viewport":{"where":0,"size":50000,"buffer":0},"useCache":true})"},
        {"stakings by text", [](SocketController& b) { b.getStakingDataSet(false, "stakee", "ann"); }, "DataSet",
            R"({"classes":["stakings"],"viewport":{"where":["stakee","ann"],"size":1000,"buffer":0},"useCache":false})"},
        {"stakings by number", [](SocketController& b) { b.getStakingDataSet(true, "gameNumber", 42); }, "DataSet",
            R"({"classes":["stakings"],"viewport":{"where":["gameNumber",42],"size":1000,"buffer":0},"useCache":true})"},
        {"subscriptions", [](SocketController& b) { b.getStakingSubscriptionDataSet(false, "stakee", "ann"); },
            "DataSet",
            R"({"classes":["staking-subscriptions"],"viewport":{"where":["stakee","ann"],"size":1000,"buffer":0},"useCache":false})"},
    };
    for (const QueryCase& row : cases) {
        // Drops what was sent before, so the count of one covers this row alone.
        recorder.clear();
        row.ask(*bridge);
        const std::vector<testsupport::SentPacket>& sent = sentPackets();
        // Guards the reads of sent[0] below. A failed assertion leaves the whole test, so later
        // rows are not run, while a failed expectation lets the loop go on.
        ASSERT_EQ(sent.size(), 1U) << row.name;
        // These packets carry no channel, and their page call has just two arguments, the type and
        // the query.
        EXPECT_FALSE(sent[0].hasChannel()) << row.name;
        EXPECT_EQ(sent[0].type, row.type) << row.name;
        EXPECT_EQ(sent[0].payload.dump(), row.payload) << row.name;
    }
}

// The query is JSON and so full of double quotes; wrapping it in single quotes lets it stand in
// the script without escaping them.
TEST_F(SocketControllerDataSetsTest, TheQueryTravelsAsTheSingleQuotedArgumentOfThePageCall)
{
    bridge->getRushGameDataSetWithGameNumber(44);
    EXPECT_EQ(view()->scripts().back(),
        R"(window.kSendCorePacket('DataSet', '{"classes":["games","zone-cash","44"],)"
        R"("viewport":{"where":["gameNumber","44"],"size":1,"buffer":0},"useCache":false}');)");
    bridge->getDataSetsForCashGames(false);
    // rfind with position 0 can match only at the start, so this is a starts-with test; the full
    // list is already compared with the exact queries above.
    EXPECT_EQ(view()->scripts().back().rfind("window.kSendCorePacket('DataSets', '{\"requests\":[", 0), 0U);
}

// The value holds the characters that close each layer: the double quote and bracket end the JSON
// text and its list, the single quote and parenthesis end the script argument and the call. It has
// to arrive as plain data through both.
TEST_F(SocketControllerDataSetsTest, ACallersKeyOrValueCannotEndTheQueryOrThePageCall)
{
    bridge->getStakingDataSet(false, "stakee", "ann\"],'); alert(1); //");
    // This reads the packet as recorded; below, the raw argument text is parsed once more.
    EXPECT_EQ(sentPackets().back().payload["viewport"]["where"][1].asString(), "ann\"],'); alert(1); //");
    const std::vector<engine::ScriptValue> arguments = lastCall("kSendCorePacket");
    // A single quote left bare would end the second argument early, so the count is checked before
    // its text is read.
    ASSERT_EQ(arguments.size(), 2U);
    const engine::Json query = engine::Json::parse(arguments[1].text);
    EXPECT_EQ(query["viewport"]["where"][1].asString(), "ann\"],'); alert(1); //");
    // size follows where in the query, so reading 1000 shows that the text after the value is
    // still intact.
    EXPECT_EQ(query["viewport"]["size"].asInt(), 1000);
}

} // namespace
