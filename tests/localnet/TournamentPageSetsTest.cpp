// Tests of the local game server's tournament page data sets: each class of the page's queries
// answered for a listed game, and nothing for an unlisted game or a broken query.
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

} // namespace
} // namespace localnet
