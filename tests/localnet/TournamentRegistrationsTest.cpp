// Tests of the local game server's tournament registrations: joins with their checks, unjoins,
// the registered games per account, and re-entry of a busted tournament.
#include "localnet/TournamentGames.h"
#include "localnet/TournamentRegistrations.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace localnet {
namespace {

using engine::Json;

// 2026-01-01T00:00:30Z.
constexpr int64_t kNow = 1767225630000;
// Registering and announced; 5002 is in late registration, 5047 is protected and late registering.
constexpr int64_t kRegistering = 5001;
constexpr int64_t kLate = 5002;
constexpr int64_t kProtected = 5047;

// Both arguments are pasted in unescaped: the type lands between quotes, the payload must already
// be a complete JSON value such as {}.
Json request(const std::string& type, const std::string& payload)
{
    return Json::parse(R"({"header": {"type": ")" + type + R"("}, "payload": )" + payload + "}");
}

// The extra text goes in after the currency's closing brace, still inside the request, so a
// non-empty one has to start with a comma, as in , "password": "nope".
Json join(int64_t game, const std::string& extra = "")
{
    return request("TryJoin", R"({"gameNumber": )" + std::to_string(game)
            + R"(, "request": {"currency": {"type": "Cash", "value": 100})" + extra + "}}");
}

class TournamentRegistrationsTest : public ::testing::Test {
protected:
    // Sends one packet and returns its single answer. The count is checked with EXPECT because
    // gtest's ASSERT macros need a function returning void; with no answer a default Json comes
    // back, so nothing is read past the end.
    Json only(const Json& packet, const std::string& account = "internal-demo")
    {
        const std::vector<Json> answers = registrations.answer(packet, account, games, kNow);
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? Json() : answers[0];
    }

    Json registered(const std::string& account = "internal-demo")
    {
        return only(request("RegisteredGames", "{}"), account)["payload"]["elements"];
    }

    TournamentGames games{Json::parse(R"({"scheduled": 60, "sitAndGo": 10})")};
    // 5002 counts as busted for whichever account asks, so the registered list starts with one
    // element. gtest builds a new fixture for each test, so joins and used re-entries do not carry
    // over.
    TournamentRegistrations registrations{Json::parse(R"({"password": "Harbour", "bustedOut": [5002], "maxReEntries": 1})")};
};

TEST_F(TournamentRegistrationsTest, AJoinRegistersOnceAndAnUnjoinWithdrawsIt)
{
    const Json joined = only(join(kRegistering));
    EXPECT_EQ(joined["header"]["type"].asString(), "JoinResult");
    // Comparing the whole payload as text also checks that no further member is there. The first
    // entry has index 1, not 0.
    EXPECT_EQ(joined["payload"].dump(), R"({"gameNumber":5001,"result":{"entryIndexes":[1]}})");
    const Json mine = registered();
    // The game just joined comes first, then the busted 5002. ASSERT ends the test before a
    // shorter list is indexed.
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0]["gameNumber"].asInt(), kRegistering);
    EXPECT_EQ(mine[0]["playType"].asString(), "Scheduled");
    EXPECT_EQ(mine[0]["gameState"].asString(), "Announced");
    EXPECT_TRUE(mine[0]["unjoiningAllowed"].asBool());
    // Another account holds only the busted game.
    EXPECT_EQ(registered("internal-other").size(), 1u);

    // The refused second join leaves the first registration in place: the unjoin after it still
    // succeeds.
    EXPECT_TRUE(only(join(kRegistering))["payload"].has("failure"));
    const Json withdrawn = only(request("Unjoin", R"({"gameNumber": 5001})"));
    EXPECT_EQ(withdrawn["header"]["type"].asString(), "UnjoinResult");
    EXPECT_FALSE(withdrawn["payload"].has("failure"));
    EXPECT_EQ(registered().size(), 1u);
    EXPECT_TRUE(only(request("Unjoin", R"({"gameNumber": 5001})"))["payload"].has("failure"));
}

TEST_F(TournamentRegistrationsTest, JoinsAreCheckedForStateFreeRollsAndThePassword)
{
    // A cancelled tournament (index 11) refuses; a free roll of a paid tournament too.
    EXPECT_TRUE(only(join(5012))["payload"].has("failure"));
    EXPECT_TRUE(only(request("TryJoin", R"({"gameNumber": 5001, "request": {"currency": "Free"}})"))["payload"].has("failure"));
    // Only the leading code is compared. A missing and a wrong password give the same 614, and
    // neither attempt blocks the later join.
    EXPECT_EQ(only(join(kProtected))["payload"]["failure"].asString().substr(0, 3), "614");
    EXPECT_EQ(only(join(kProtected, R"(, "password": "nope")"))["payload"]["failure"].asString().substr(0, 3), "614");
    // The option says Harbour and the packet harbour: letter case is ignored.
    EXPECT_FALSE(only(join(kProtected, R"(, "password": "harbour")"))["payload"].has("failure"));
    // Packets of games not listed, and other packets, are not answered here.
    EXPECT_TRUE(registrations.answer(join(4000), "internal-demo", games, kNow).empty());
    // An empty list means not handled, unlike an answer with a failure. These calls bypass only(),
    // which expects exactly one answer.
    EXPECT_TRUE(registrations.answer(request("DataSets", "{}"), "internal-demo", games, kNow).empty());
}

TEST_F(TournamentRegistrationsTest, ABustedTournamentOffersItsReEntriesUntilTheyAreUsed)
{
    const Json busted = registered()[0];
    EXPECT_EQ(busted["gameNumber"].asInt(), kLate);
    EXPECT_EQ(busted["gameState"].asString(), "Running");
    // A busted game is still listed, but without an entry; the re-entry below turns [] into [1].
    EXPECT_EQ(busted["entryIndexes"].dump(), "[]");
    const Json state = only(request("ReentranceState", R"({"gameNumber": 5002})"));
    EXPECT_EQ(state["header"]["type"].asString(), "ReentranceStateResult");
    EXPECT_EQ(state["payload"]["result"]["reenteredCount"].asInt(), 0);
    EXPECT_EQ(state["payload"]["result"]["maxCount"].asInt(), 1);
    EXPECT_GT(state["payload"]["result"]["currency"]["value"].asInt(), 0);

    EXPECT_FALSE(only(join(kLate))["payload"].has("failure"));
    EXPECT_EQ(registered()[0]["entryIndexes"].dump(), "[1]");
    // With an entry there is no re-entry to ask about.
    EXPECT_TRUE(only(request("ReentranceState", R"({"gameNumber": 5002})"))["payload"].has("failure"));
}

} // namespace
} // namespace localnet

namespace localnet {
namespace {

Json spinRequest(int64_t game, int64_t bet)
{
    return request("TrySpinToJoin", R"({"gameNumber": )" + std::to_string(game) + R"(, "currency": {"type": "Cash", "value": )"
            + std::to_string(bet) + "}}");
}

TEST(TournamentSpinsTest, SpinsCycleThroughTheirOutcomesAndAWinRegisters)
{
    TournamentGames games{Json::parse(R"({"scheduled": 60, "sitAndGo": 10})")};
    // Outcomes are used up in list order, one for each spin that gets through the checks, so the
    // first three spins below must keep their order.
    TournamentRegistrations registrations{Json::parse(R"({"spinOutcomes": ["loss", "714 closed", "win"]})")};
    const auto spin = [&](int64_t game, int64_t bet) { return registrations.answer(spinRequest(game, bet), "a", games, kNow).at(0); };

    const Json lost = spin(kRegistering, 10);
    EXPECT_EQ(lost["header"]["type"].asString(), "SpinToJoinResult");
    const Json& cards = lost["payload"]["result"]["cards"];
    ASSERT_EQ(cards.size(), 3u);
    // The cards' first characters tell the result: here the first two differ, in a win the first
    // and third match.
    EXPECT_NE(cards[0].asString()[0], cards[1].asString()[0]);
    EXPECT_FALSE(lost["payload"]["result"].has("joiningResult"));
    // An outcome other than loss or win comes back word for word as the failure.
    EXPECT_EQ(spin(kRegistering, 10)["payload"]["failure"].asString(), "714 closed");
    const Json won = spin(kRegistering, 10);
    EXPECT_TRUE(won["payload"]["result"].has("joiningResult"));
    const Json& three = won["payload"]["result"]["cards"];
    EXPECT_EQ(three[0].asString()[0], three[2].asString()[0]);
    // Registered now: a further spin is refused; a bet of half the price or more is too.
    EXPECT_EQ(spin(kRegistering, 10)["payload"]["failure"].asString().substr(0, 3), "615");
    // This account has not joined kLate, so the 615 comes from the size of the bet alone.
    EXPECT_EQ(spin(kLate, 1000000)["payload"]["failure"].asString().substr(0, 3), "615");
}

} // namespace
} // namespace localnet
