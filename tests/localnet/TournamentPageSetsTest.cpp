// Tests of the local game server's tournament page data sets: each class of the page's queries
// answered for a listed game, the prize pool's parts, qualifiers, prize structures, ranking and
// the watched table's timers, and nothing for an unlisted game or a broken query.
#include "localnet/TournamentGames.h"
#include "localnet/TournamentPageSets.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace localnet {
namespace {

using engine::Json;

constexpr int64_t kNow = 1767225630000;

Json query(const std::string& classes, const std::string& where = "0")
{
    return Json::parse(R"({"header": {"type": "DataSet"}, "payload": {"classes": )" + classes
        + R"(, "viewport": {"where": )" + where + R"(, "size": 1, "buffer": 0}, "useCache": false}})");
}

TEST(TournamentPageSetsTest, EachClassOfThePageIsAnsweredForAListedGame)
{
    TournamentGames games(Json::parse(R"({"scheduled": 30, "sitAndGo": 0, "zone": 0})"));
    const Json element = games.find(5001, kNow);
    ASSERT_FALSE(element.isEmpty());

    const auto answer = [&](const Json& packet) {
        const std::vector<Json> answers = TournamentPageSets::answer(packet, games, kNow);
        return answers.size() == 1 ? answers[0] : Json();
    };
    const Json game = answer(query(R"(["games", "tournament", "scheduled", "5001"])"));
    EXPECT_EQ(game["header"]["type"].asString(), "DataSetResult");
    EXPECT_EQ(game["payload"]["classes"].dump(), R"(["games","tournament","scheduled","5001"])");
    EXPECT_EQ(game["payload"]["elements"]["5001"]["gameNumber"].asInt(), 5001);

    const Json details = answer(query(R"(["game-details", "tournament", "scheduled"])", R"(["gameNumber", 5001])"));
    EXPECT_EQ(details["payload"]["elements"]["5001"]["startChip"].asInt(), 1500000);
    EXPECT_NE(details["payload"]["elements"]["5001"]["memo"]["text"].asString().find("href"), std::string::npos);

    const Json levels = answer(query(R"(["levels", "tournament", "scheduled", "5001"])"));
    EXPECT_EQ(levels["payload"]["elements"].size(), 20u);
    EXPECT_EQ(levels["payload"]["elements"]["1"]["ordinal"].asInt(), 1);
    for (const char* kind : {"breaks", "ranks", "tables", "prizes"}) {
        const Json set = answer(query(std::string(R"([")") + kind + R"(", "tournament", "scheduled", "5001"])"));
        EXPECT_EQ(set["payload"]["classes"][0].asString(), kind);
        EXPECT_TRUE(set["payload"]["elements"].isObject()) << kind;
    }

    // An unlisted game, a game number that is not one, and the list's own query get nothing.
    EXPECT_TRUE(answer(query(R"(["games", "tournament", "scheduled", "4"])")).isEmpty());
    EXPECT_TRUE(answer(query(R"(["games", "tournament", "scheduled", "50x1"])")).isEmpty());
    EXPECT_TRUE(answer(query(R"(["tables", "cash", "5001"])")).isEmpty());
    EXPECT_TRUE(TournamentPageSets::answer(Json::parse(R"({"header": {"type": "DataSets"}, "payload": {}})"), games, kNow).empty());
}

TEST(TournamentPageSetsTest, TheDetailsStructuresRankingAndWatchedTableCarryEverySet)
{
    TournamentGames games(Json::parse(R"({"scheduled": 30, "sitAndGo": 30, "zone": 2})"));
    const auto elements = [&](const std::string& classes, const std::string& where = "0") {
        const std::vector<Json> answers = TournamentPageSets::answer(query(classes, where), games, kNow);
        return answers.size() == 1 ? answers[0]["payload"]["elements"] : Json();
    };

    // A bounty tournament with a promotion's share of its pool.
    const Json bounty = elements(R"(["game-details", "tournament", "scheduled"])", R"(["gameNumber", 5003])")["5003"];
    const int64_t pool = bounty["prizePool"]["value"].asInt();
    EXPECT_EQ(bounty["bountyPool"].asInt(), pool / 4);
    EXPECT_EQ(bounty["savingPurpose"].asString(), "Promotion");
    // A guaranteed one lists its qualifiers; a satellite names the tournament it gives seats in.
    const Json guaranteed = elements(R"(["game-details", "tournament", "scheduled"])", R"(["gameNumber", 5001])")["5001"];
    std::vector<int64_t> lowers;
    for (const Json& lower : guaranteed["lowerTournaments"].items()) {
        lowers.push_back(lower["gameNumber"].asInt());
    }
    EXPECT_EQ(lowers, (std::vector<int64_t>{7010, 7025, 9001, 5002}));
    const Json satellite = elements(R"(["game-details", "tournament", "sit-and-go"])", R"(["gameNumber", 7010])")["7010"];
    EXPECT_EQ(satellite["upperTournamentNumber"].asInt(), 5007);

    const Json shares = elements(R"(["prize-structure", "tournament", "scheduled"])", R"(["gameNumber", 5001])")["5001"];
    EXPECT_EQ(shares["gameNumber"].asInt(), 5001);
    EXPECT_EQ(shares["prizeStructure"]["ratesPerEnrollments"]["100 - 999999"]["1 - 1"].asString(), "1 / 4");
    const Json seat = elements(R"(["prize-structure", "tournament", "sit-and-go"])", R"(["gameNumber", 7010])")["7010"];
    EXPECT_EQ(seat["prizeStructure"]["prize"]["type"].asString(), "Ticket");
    EXPECT_EQ(seat["prizeStructure"]["prize"]["value"]["boundedGame"].asInt(), 5007);

    // A late-registration tournament of 49 players, 36 of them still in.
    const Json ranks = elements(R"(["ranks", "tournament", "scheduled", "5002"])");
    ASSERT_EQ(ranks.size(), 49u);
    int64_t out = 0;
    for (const auto& [key, row] : ranks.members()) {
        out += row.has("rank") ? 1 : 0;
    }
    EXPECT_EQ(out, 13);

    // Watching one of its tables brings the level and break timers.
    const std::vector<Json> watched = TournamentPageSets::answer(
        Json::parse(R"({"header": {"type": "Watch"}, "payload": {"gameNumber": 5002, "tableNumber": 1}})"), games, kNow);
    ASSERT_EQ(watched.size(), 1u);
    EXPECT_EQ(watched[0]["header"]["type"].asString(), "TableState");
    EXPECT_EQ(watched[0]["payload"]["gameNumber"].asInt(), 5002);
    EXPECT_GT(watched[0]["payload"]["states"]["LevelUpReady"].asInt(), 0);
    EXPECT_TRUE(TournamentPageSets::answer(
        Json::parse(R"({"header": {"type": "Watch"}, "payload": {"gameNumber": 5006, "tableNumber": 1}})"), games, kNow)
                    .empty());
}

} // namespace
} // namespace localnet
