// The local game server's jackpot lobby: the list it serves, joins up to four entries a game,
// withdrawals, and the player's entries as the registered games.
#include "localnet/JackpotGames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Json;
using localnet::JackpotGames;

// The payload is spliced in unquoted, so it must itself be JSON text, while the type lands between
// quotes: "RegisteredGames" with "{}" gives {"header": {"type": "RegisteredGames"}, "payload":
// {}}.
Json request(const std::string& type, const std::string& payload)
{
    return Json::parse(R"({"header": {"type": ")" + type + R"("}, "payload": )" + payload + "}");
}

// The one answer to a packet.
Json answerTo(JackpotGames& games, const std::string& type, const std::string& payload)
{
    const std::vector<Json> answers = games.answer(request(type, payload));
    // A fatal ASSERT needs a void function, so a wrong count is only recorded here, and the next
    // line's empty Json keeps answers[0] from being read when there is none.
    EXPECT_EQ(answers.size(), 1U) << type;
    return answers.empty() ? Json() : answers[0];
}

TEST(JackpotGamesTest, TheListHoldsJackpotGamesOfBothFamiliesAndOneGameIsServedAlone)
{
    JackpotGames games(Json::parse(R"({"games": 24})"));
    const Json list = answerTo(games, "DataSet", R"({"classes": ["games", "tournament", "sit-and-go"], "useCache": false})");
    EXPECT_EQ(list["header"]["type"].asString(), "DataSetResult");
    const Json& elements = list["payload"]["elements"];
    ASSERT_EQ(elements.size(), 24U);
    EXPECT_EQ(list["payload"]["totalSize"].asInt(), 24);
    int omaha = 0;
    int special = 0;
    for (const auto& [id, game] : elements.members()) {
        // Elements are keyed by the game number as text, and the same number inside the game must
        // agree with its key.
        EXPECT_EQ(id, game["gameNumber"].asString());
        EXPECT_EQ(game["displayGroup"][0].asString(), "Lottery");
        EXPECT_EQ(game["displayGroup"][1].asString(), "Pooled");
        EXPECT_GT(game["maxLotteryPrize"].asInt(), game["buyInMethods"]["buyIn"].asInt());
        omaha += game["gameType"].asString() == "Omaha" ? 1 : 0;
        // The first two display groups are the same in each game, so a size of 3 means the game
        // carries one more group.
        special += game["displayGroup"].size() == 3 ? 1 : 0;
    }
    EXPECT_EQ(omaha, 8);
    EXPECT_EQ(special, 3);
    // The fourth class is a game number, which narrows the answer from the whole list to that one
    // game.
    const Json one = answerTo(games, "DataSet", R"({"classes": ["games", "tournament", "sit-and-go", "6003"]})");
    EXPECT_EQ(one["payload"]["elements"].size(), 1U);
    EXPECT_TRUE(one["payload"]["elements"].has("6003"));
    // Other games and other packets are not this lobby's.
    EXPECT_TRUE(games.answer(request("DataSet", R"({"classes": ["games", "tournament", "sit-and-go", "7001"]})")).empty());
    EXPECT_TRUE(games.answer(request("TryJoin", R"({"gameNumber": 7001, "request": {}})")).empty());
    // A lobby built from an empty Json sends no packet at all, not a packet with an empty list.
    EXPECT_TRUE(JackpotGames(Json()).answer(request("RegisteredGames", "{}")).empty());
}

TEST(JackpotGamesTest, AGameTakesFourEntriesAndAWithdrawalFreesAPlace)
{
    JackpotGames games(Json::parse(R"({"games": 3})"));
    const Json first = answerTo(games, "TryJoin", R"({"gameNumber": 6001, "request": {"entriesToBeJoin": 3}})");
    EXPECT_EQ(first["payload"]["result"]["entryIndexes"].dump(), "[0,1,2]");
    // Three entries held and two more asked would make five, over the limit of four, so the join
    // fails as a whole. No part of it is granted, or index 3 would be taken by the time of the
    // next join.
    EXPECT_EQ(answerTo(games, "TryJoin", R"({"gameNumber": 6001, "request": {"entriesToBeJoin": 2}})")["payload"]["failure"]
                  .asString(),
        "639");
    // The withdrawal takes the newest entry, index 2, and leaves 0 and 1.
    const Json withdrawn = answerTo(games, "Unjoin", R"({"gameNumber": 6001, "request": {"entriesToBeUnjoin": 1}})");
    EXPECT_EQ(withdrawn["payload"]["result"]["entryIndexes"].dump(), "[2]");
    // Two held and two asked make four, which fits. The withdrawn index 2 is not given out again:
    // numbering goes on with 3 and 4.
    EXPECT_EQ(answerTo(games, "TryJoin", R"({"gameNumber": 6001, "request": {"entriesToBeJoin": 2}})")["payload"]["result"]
                  ["entryIndexes"]
                      .dump(),
        "[3,4]");
    // No entry was ever made in 6002, so there is nothing to withdraw.
    EXPECT_EQ(answerTo(games, "Unjoin", R"({"gameNumber": 6002, "request": {"entriesToBeUnjoin": 1}})")["payload"]["failure"]
                  .asString(),
        "610");

    const Json registered = answerTo(games, "RegisteredGames", "{}");
    const Json& elements = registered["payload"]["elements"];
    // Only games with entries are registered; the refused withdrawal from 6002 left no row behind.
    ASSERT_EQ(elements.size(), 1U);
    EXPECT_EQ(elements[0]["gameNumber"].asInt(), 6001);
    EXPECT_EQ(elements[0]["redefinedPlayType"].asString(), "Jackpot");
    EXPECT_EQ(elements[0]["gameState"].asString(), "Announced");
    EXPECT_TRUE(elements[0]["unjoiningAllowed"].asBool());
    EXPECT_EQ(elements[0]["entryIndexes"].dump(), "[0,1,3,4]");

    // Entries given at the start (of listed games, at most four) are the player's from the first answer.
    JackpotGames started(Json::parse(R"({"games": 3, "entries": {"6002": 2, "6003": 9, "7001": 1}})"));
    // Three games run from 6001 to 6003: 6002 keeps its 2 entries, the 9 asked for 6003 are cut to
    // 4, and 7001 is dropped as unlisted, which leaves two rows.
    const Json startedWith = started.registeredElements();
    ASSERT_EQ(startedWith.size(), 2U);
    EXPECT_EQ(startedWith[0]["entryIndexes"].dump(), "[0,1]");
    EXPECT_EQ(startedWith[1]["entryIndexes"].size(), 4U);
}

} // namespace
