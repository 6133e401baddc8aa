// Tests of the local game server's tournament lobby: the data sets it answers, the times it counts
// from its first answer, and the states and kinds the run command's scenario lists.
#include "localnet/GameServer.h"
#include "localnet/TournamentGames.h"
#include "tournaments/lists/TournamentListRules.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace localnet {
namespace {

using engine::Json;

// 2026-01-01T00:00:30Z.
constexpr int64_t kNow = 1767225630000;

// The order of the three requests matters: the tests read results[0] as sit-and-go, results[1] as
// scheduled and results[2] as zone.
Json dataSets()
{
    return Json::parse(R"({"header": {"type": "DataSets"}, "payload": {"requests": [
        {"classes": ["games", "tournament", "sit-and-go"], "viewport": {"where": 0, "size": 50000, "buffer": 0}, "useCache": false},
        {"classes": ["games", "tournament", "scheduled"], "viewport": {"where": 0, "size": 50000, "buffer": 0}, "useCache": false},
        {"classes": ["games", "zone-sit-and-go"], "viewport": {"where": 0, "size": 50000, "buffer": 0}, "useCache": false}]}})");
}

TEST(TournamentGamesTest, TheDataSetsAnswerCarriesEachClassAskedAndKeepsItsTimes)
{
    TournamentGames lobby(Json::parse(R"({"scheduled": 30, "sitAndGo": 20, "zone": 2})"));
    const std::vector<Json> answers = lobby.answer(dataSets(), kNow);
    ASSERT_EQ(answers.size(), 1u);
    const Json results = answers[0]["payload"]["results"];
    // The three requests of one packet are answered by one packet, with a result for each in the
    // order asked.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0]["classes"].dump(), R"(["games","tournament","sit-and-go"])");
    EXPECT_EQ(results[0]["totalSize"].asInt(), 20);
    // Each kind has its own number range, so a game number tells the kind: sit-and-go 7001,
    // scheduled 5001, zone 9001.
    EXPECT_EQ(results[0]["elements"]["7001"]["playType"].asString(), "SitGo");
    EXPECT_EQ(results[1]["elements"].size(), 30u);
    EXPECT_EQ(results[1]["elements"]["5001"]["gameNumber"].asInt(), 5001);
    EXPECT_EQ(results[2]["elements"]["9001"]["displayGroup"].dump(), R"(["Zone"])");
    // Times count from the first answer's minute, so a later answer brings the same ones.
    EXPECT_EQ(results[1]["elements"]["5001"]["startTime"].asString(), "2026-01-01T00:03:00Z");
    // kNow is 00:00:30, so times count from 00:00:00 and game 5001 starts three minutes later, at
    // 00:03:00. This second call comes at 00:01:30; counting afresh from its minute would move the
    // start to 00:04:00.
    const std::vector<Json> later = lobby.answer(dataSets(), kNow + 60000);
    EXPECT_EQ(later[0]["payload"]["results"][1]["elements"]["5001"]["startTime"].asString(), "2026-01-01T00:03:00Z");
    // Other packets are not the tournament lobby's.
    EXPECT_TRUE(lobby.answer(Json::parse(R"({"header": {"type": "DataSet"}, "payload": {}})"), kNow).empty());
    // A lobby built from an empty Json leaves even its own packet unanswered.
    EXPECT_TRUE(TournamentGames(Json()).answer(dataSets(), kNow).empty());
}

TEST(TournamentGamesTest, TheRunCommandsScenarioListsEveryStateAndKindReadably)
{
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    // This has to stop the test, because building a filesystem path from a null pointer is
    // undefined behaviour.
    ASSERT_NE(source, nullptr);
    std::string error;
    const std::optional<Scenario> scenario
        = Scenario::fromFile(std::filesystem::path(source) / "localnet/scenarios/default.json", &error);
    ASSERT_TRUE(scenario) << error;
    GameServer server(*scenario);
    // The server takes its time from this function, so the fixed value keeps the answer from
    // changing with the day the test runs.
    server.setWallClock([] { return kNow; });
    GameClientState client;
    // The flag is set by hand so that the first packet can be the data set query, with no login
    // exchange before it.
    client.loggedIn = true;
    const std::vector<GameStep> steps = server.onText(client, dataSets().dump());
    ASSERT_EQ(steps.size(), 1u);
    const Json results = Json::parse(steps[0].text)["payload"]["results"];
    // Zone games, results[2], are left out of this sum: the scheduled and sit-and-go lists alone
    // must reach 300.
    EXPECT_GE(results[1]["elements"].size() + results[0]["elements"].size(), 300u);

    // State words, running states, display groups and attribute forms all go into this one set,
    // which is compared with the expected words after the loops.
    std::set<std::string> seen;
    TournamentListRules::Context context;
    for (const Json& result : results.items()) {
        for (const auto& [key, element] : result["elements"].members()) {
            EXPECT_EQ(key, element["gameNumber"].asString());
            // The word comes from the client's own list rules, not from a field of the element, so
            // the check covers what those rules make of the server's data.
            seen.insert(std::string(TournamentListRules::stateWordOf(element)));
            if (element.has("runningState")) {
                seen.insert(element["runningState"].asString());
            }
            for (const Json& group : element["displayGroup"].items()) {
                seen.insert(group.asString());
            }
            if (element.has("attributes")) {
                // Attributes may arrive as a string or as another JSON value. Each form is
                // recorded under its own word, so the final check fails unless the scenario has
                // both.
                seen.insert(element["attributes"].isString() ? "text attributes" : "attributes");
            }
            // Every element is readable by the list.
            Json copy = element.clone();
            // The rules work on a clone, so whatever the update writes stays out of the served
            // element, and the order key is taken from the updated copy. An exception fails the
            // test with the element's text instead of ending the loop.
            EXPECT_NO_THROW({
                TournamentListRules::updateFilteredItem(copy, context);
                TournamentListRules::orderKeyOf(copy, context);
            }) << element.dump();
        }
    }
    // A set holds a word once however many games bring it, so a count of 1 means at least one game
    // showed it and 0 means the scenario lacks it.
    for (const char* word : {"Late Reg", "Registering", "Announced", "Running", "Finished", "Cancelled", "Paused", "Suspended",
             "ProgressiveKnockout", "RandomBounty", "TicketPayout", "MultiDay", "TimeBased", "LiveEvent", "Special", "PrivateTab",
             "Private", "FreeFirstBuy", "Lottery", "OnDemand", "Steps", "Zone", "attributes", "text attributes"}) {
        EXPECT_EQ(seen.count(word), 1u) << word;
    }
}

} // namespace
} // namespace localnet
