// The cash-game requests of the lobby: their packets as they go out, and their guards.
#include "tests/session/LobbyRequestFixture.h"

#include "platform/json/Json.h"

namespace {

using engine::Json;
using sessiontest::LobbyRequestFixture;
using Texts = std::vector<std::string>;

using ws_cashTest = LobbyRequestFixture;

TEST_F(ws_cashTest, SendsEachRequestWithItsKeysInOrder)
{
    // The fixture's cash and the class's own static wcash are one object, so the calls below also
    // show what a caller going through wcash would send.
    EXPECT_EQ(ws_cash::wcash, cash);
    // The last argument, 3, goes out as entriesToBeJoin inside request, after the currency. The
    // packets are compared as text, so a changed key order fails here as surely as a changed
    // value.
    cash->tryJoinForRush(812, Json::parse(R"({"type":"Cash","value":2000})"), 3);
    cash->unJoin(95, 4);
    // Watch carries tableNumber beside gameNumber, whereas Unjoin above wraps the same number in
    // request.
    cash->tableNumber(95, 4);
    cash->subscribeTopic(95);
    cash->unSubscribeTopic(95);
    cash->sendMessage_FetchRailTableTickets();
    EXPECT_EQ(sentTexts(), (Texts{
        R"(TryJoin {"gameNumber":812,"request":{"currency":{"type":"Cash","value":2000},"entriesToBeJoin":3}})",
        R"(Unjoin {"gameNumber":95,"request":{"tableNumber":4}})",
        R"(Watch {"gameNumber":95,"tableNumber":4})",
        R"(SubscribeTopic {"gameNumber":95})",
        R"(UnsubscribeTopic {"gameNumber":95})",
        "FetchRailTableTickets null",
    }));
}

TEST_F(ws_cashTest, WatchingFromTheLobbyLeavesTheTableWatchedBeforeFirst)
{
    // Two calls give three packets: watching table 4 first sends Unwatch for that same table, then
    // Watch, and the explicit unwatch adds the last.
    cash->watchCashGame(95, 4);
    cash->unWatchCashGame(95, 4);
    EXPECT_EQ(sentTexts(), (Texts{
        R"(Unwatch {"gameNumber":95,"tableNumber":4})",
        R"(Watch {"gameNumber":95,"tableNumber":4})",
        R"(Unwatch {"gameNumber":95,"tableNumber":4})",
    }));
}

TEST_F(ws_cashTest, AGameOrTableNumberBelowOneSendsNothing)
{
    // In each call just one rule is broken at a time: a zero table, a zero game, then negative
    // numbers. One bad number is enough to hold the packet back.
    cash->watchCashGame(95, 0);
    cash->watchCashGame(0, 4);
    cash->unWatchCashGame(-1, 4);
    cash->tableNumber(95, -1);
    cash->subscribeTopic(0);
    cash->unSubscribeTopic(-3);
    EXPECT_TRUE(bridge.sent.empty());
}

} // namespace
