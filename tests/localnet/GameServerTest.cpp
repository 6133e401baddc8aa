// Tests of the local game server's logic: login, heartbeat, rules and protocol errors.
#include "localnet/GameServer.h"

#include "tests/localnet/DealerFixture.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

namespace localnet {
namespace {

using engine::Json;

// The tests drive the server by calling it directly, with no socket: a frame goes in as text along
// with the connection's GameClientState, and the steps to take come back as a list. Every test
// builds its own scenario, server and client state, so nothing carries over between them.
class GameServerTest : public ::testing::Test {
protected:
    // The argument is spliced unparsed into the scenario text as the value of "gameServer", so it
    // must be a complete JSON object; "{}" gives the defaults. The one account has the token
    // "tok", which the tests pass to login().
    static Scenario make(const char* gameServer)
    {
        std::string text = std::string(R"({"accounts": [{"id": "alice", "internalToken": "tok"}], "gameServer": )") + gameServer + "}";
        std::string error;
        std::optional<Scenario> scenario = Scenario::fromJson(Json::parse(text), &error);
        // A scenario that can't be read is reported with its error but doesn't stop the test,
        // since a fatal assertion can't be used in a function that returns a value. An empty
        // scenario stands in for it.
        EXPECT_TRUE(scenario.has_value()) << error;
        return scenario.value_or(Scenario{});
    }

    // The token goes in without JSON escaping, so it must hold no quotes or backslashes.
    static std::string login(const std::string& token)
    {
        return R"({"header":{"type":"Login"},"payload":{"token":")" + token + R"(","environment":"dev","platform":"mobile:android","client":"mc"}})";
    }

    // Only for steps that carry a packet as text; steps such as Welcome or Close are told apart by
    // their kind instead.
    static std::string typeOf(const GameStep& step) { return Json::parse(step.text)["header"]["type"].asString(); }
};

// A login yields its steps in a fixed order: the result, the welcome, Joined, then what the
// scenario's "login" rules add. The order is checked by index, so a new step in between shifts all
// the later checks.
TEST_F(GameServerTest, LoginWithAKnownTokenIsWelcomedAndJoined)
{
    // The two delays differ so that their sum shows which of them were applied: the rule's 1
    // second runs on top of the 0.25 second login delay.
    Scenario scenario = make(R"({"loginDelay": 0.25, "serverTimeOffsetMillis": 1500, "joined": {"restrictions": {"a": 1}},
        "rules": [{"on": "login", "actions": [{"packet": {"header": {"type": "NotifyClientMessage"}, "payload": {}}, "delay": 1}]}]})");
    GameServer server(scenario);
    GameClientState client;
    std::vector<GameStep> steps = server.onText(client, login("tok"));
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(typeOf(steps[0]), "LoginResult");
    EXPECT_TRUE(Json::parse(steps[0].text)["payload"]["success"].asBool());
    // The welcome is checked by kind here and by content further down, because its frame is made
    // by welcomeFrame from the time passed to it.
    EXPECT_EQ(steps[1].kind, GameStep::Kind::Welcome);
    EXPECT_EQ(typeOf(steps[2]), "Joined");
    // The configured "joined" object is sent as the whole payload. dump() writes compact text, so
    // the comparison covers members and spacing alike.
    EXPECT_EQ(Json::parse(steps[2].text)["payload"].dump(), R"({"restrictions":{"a":1}})");
    EXPECT_EQ(typeOf(steps[3]), "NotifyClientMessage");
    EXPECT_DOUBLE_EQ(steps[0].delaySeconds, 0.25);
    // 0.25 for the login plus 1 for the rule's action: the delay counts from the login frame, not
    // from the step before.
    EXPECT_DOUBLE_EQ(steps[3].delaySeconds, 1.25);
    EXPECT_TRUE(client.loggedIn);
    EXPECT_EQ(client.environment, "dev");
    // The scenario's offset is added to the given time in milliseconds: 10000 + 1500 = 11500.
    EXPECT_EQ(Json::parse(server.welcomeFrame(10000))["payload"]["serverTime"].asInt(), 11500);
    // A second login on the same connection is a protocol error.
    ASSERT_EQ(server.onText(client, login("tok")).size(), 1u);
}

// A refusal takes two steps, so that the client still gets a LoginResult saying why before the
// connection closes with 4001. The client state must stay logged out.
TEST_F(GameServerTest, UnknownTokenIsRefusedAndClosed)
{
    Scenario scenario = make("{}");
    GameServer server(scenario);
    GameClientState client;
    std::vector<GameStep> steps = server.onText(client, login("forged"));
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_FALSE(Json::parse(steps[0].text)["payload"]["success"].asBool());
    EXPECT_EQ(steps[1].kind, GameStep::Kind::Close);
    EXPECT_EQ(steps[1].closeCode, 4001);
    EXPECT_FALSE(client.loggedIn);
}

// Two kinds of error are told apart. A frame that isn't a packet (unparsable, not an object, or
// without a type) closes with WebSocket's standard 1007, while a well-formed packet sent before
// the login closes with the server's own 4003.
TEST_F(GameServerTest, ProtocolErrorsCloseTheConnection)
{
    Scenario scenario = make("{}");
    GameServer server(scenario);
    struct Case {
        const char* frame;
        uint16_t code;
    } cases[] = {
        {"not json", 1007},
        {"[1,2]", 1007},
        {R"({"header":{}})", 1007},
        {R"({"header":{"type":"DataSet"},"payload":{}})", 4003},
    };
    for (const Case& c : cases) {
        // A fresh state for each case, so that an earlier close can't influence the next frame.
        GameClientState client;
        std::vector<GameStep> steps = server.onText(client, c.frame);
        ASSERT_EQ(steps.size(), 1u) << c.frame;
        EXPECT_EQ(steps[0].kind, GameStep::Kind::Close) << c.frame;
        EXPECT_EQ(steps[0].closeCode, c.code) << c.frame;
    }
    GameClientState client;
    // Binary frames are refused whatever they hold, with WebSocket's standard code 1003 for a data
    // type that isn't accepted.
    EXPECT_EQ(server.onBinary(client)[0].closeCode, 1003);
}

// Covers a rule's filters (type, channel, number of times) and two kinds of action, sending a
// packet and closing the connection.
TEST_F(GameServerTest, RulesMatchTypeAndChannelAndEchoTheChannel)
{
    Scenario scenario = make(R"({"answerHeartbeat": false, "rules": [
        {"on": "packet", "type": "DataSet", "channel": 7, "times": 1,
         "actions": [{"packet": {"header": {"type": "DataSetResult"}, "payload": {"x": 1}}, "echoChannel": true, "delay": 0.5}]},
        {"on": "packet", "type": "Ping", "actions": [{"close": 4000, "reason": "kicked"}]}]})");
    GameServer server(scenario);
    GameClientState client;
    // Without the login, the packets below would be answered with a close and no rule would be
    // reached.
    server.onText(client, login("tok"));
    // With answerHeartbeat off and no rule for the type, a heartbeat gets no steps at all, not
    // even an error.
    EXPECT_TRUE(server.onText(client, R"({"header":{"type":"HeartBeat"},"payload":{}})").empty());
    // Channel 8 doesn't match the rule for channel 7. The miss must not use up the rule's single
    // use either, or the next packet would go unanswered.
    EXPECT_TRUE(server.onText(client, R"({"header":{"type":"DataSet","channel":8},"payload":{}})").empty());
    std::vector<GameStep> answer = server.onText(client, R"({"header":{"type":"DataSet","channel":7},"payload":{}})");
    ASSERT_EQ(answer.size(), 1u);
    // The rule's packet has no channel of its own; echoChannel puts the 7 of the incoming packet
    // into the answer's header.
    EXPECT_EQ(answer[0].text, R"({"header":{"type":"DataSetResult","channel":7},"payload":{"x":1}})");
    EXPECT_DOUBLE_EQ(answer[0].delaySeconds, 0.5);
    // The same packet again finds the rule spent, because "times" is 1.
    EXPECT_TRUE(server.onText(client, R"({"header":{"type":"DataSet","channel":7},"payload":{}})").empty());
    std::vector<GameStep> kick = server.onText(client, R"({"header":{"type":"Ping"},"payload":{}})");
    ASSERT_EQ(kick.size(), 1u);
    EXPECT_EQ(kick[0].closeCode, 4000);
}

// Both rules share the type DataSet, so only their "payload" filter decides which one answers.
TEST_F(GameServerTest, RulesMatchMembersOfThePayload)
{
    Scenario scenario = make(R"({"rules": [
        {"on": "packet", "type": "DataSet", "payload": {"classes": ["tables", "cash", "100", "7"]},
         "actions": [{"packet": {"header": {"type": "TableState", "channel": 0}, "payload": {"gameNumber": 100}}}]},
        {"on": "packet", "type": "DataSet", "payload": {"classes": ["tables", "cash", "101", "1"], "useCache": false},
         "actions": [{"packet": {"header": {"type": "TableState", "channel": 1}, "payload": {"gameNumber": 101}}}]}]})");
    GameServer server(scenario);
    GameClientState client;
    server.onText(client, login("tok"));
    auto answer = [&](const char* payload) {
        const std::vector<GameStep> steps
            = server.onText(client, std::string(R"({"header":{"type":"DataSet"},"payload":)") + payload + "}");
        // One number covers every outcome: the answering rule's game number, or the negated count
        // of steps when that isn't one. So 0 means no rule answered, and -2 would mean that both
        // did.
        return steps.size() == 1 ? Json::parse(steps[0].text)["payload"]["gameNumber"].asInt() : -static_cast<int64_t>(steps.size());
    };
    // Members the rule doesn't list, such as "viewport" here, don't prevent a match.
    EXPECT_EQ(answer(R"({"classes":["tables","cash","100","7"],"viewport":{"where":0}})"), 100);
    EXPECT_EQ(answer(R"({"classes":["tables","cash","101","1"],"useCache":false})"), 101);
    // Every listed member must match.
    EXPECT_EQ(answer(R"({"classes":["tables","cash","101","1"],"useCache":true})"), 0);
    // An array has to match as a whole: the first three of the four classes aren't enough.
    EXPECT_EQ(answer(R"({"classes":["tables","cash","100"]})"), 0);
    EXPECT_EQ(answer(R"({})"), 0);

    std::string error;
    // A "payload" filter must be an object. An array is refused when the scenario is read, with an
    // error that names the member, rather than becoming a rule that matches nothing.
    EXPECT_FALSE(Scenario::fromJson(
        Json::parse(R"({"gameServer": {"rules": [{"on": "packet", "type": "X", "payload": [1]}]}})"), &error));
    EXPECT_NE(error.find("payload"), std::string::npos);
}

// "payloadNot" makes a rule skip the packets that match it, and "fromPayload" maps a member of the
// answer to a path of member names in the incoming payload.
TEST_F(GameServerTest, ARuleCanPassOverAPayloadMemberAndCopyMembersIntoItsAnswer)
{
    // The buy-in scenario's rule: a bought amount is answered with that amount, a withdrawal
    // (a null currency) not at all.
    Scenario scenario = make(R"({"rules": [{"on": "packet", "type": "BuyChip", "payloadNot": {"currency": null},
        "actions": [{"packet": {"header": {"type": "BuyChipResult"}, "payload": {"amount": 4000, "entryNumber": 1}},
                     "echoChannel": true, "fromPayload": {"amount": ["currency", "value"], "stamp": ["timestamp"]}}]}]})");
    GameServer server(scenario);
    GameClientState client;
    server.onText(client, login("tok"));
    const auto answer = [&](const char* payload) {
        return server.onText(client, std::string(R"({"header":{"type":"BuyChip","channel":0},"payload":)") + payload + "}");
    };
    std::vector<GameStep> steps = answer(R"({"currency":{"type":"Cash","value":5550},"timestamp":"17"})");
    // For "amount" the path currency, value leads to 5550, which replaces the 4000 written in the
    // rule. "stamp" isn't in the rule's packet, so it is added at the end, while entryNumber stays
    // as written.
    ASSERT_EQ(steps.size(), 1U);
    EXPECT_EQ(Json::parse(steps[0].text).dump(),
        R"({"header":{"type":"BuyChipResult","channel":0},"payload":{"amount":5550,"entryNumber":1,"stamp":"17"}})");
    EXPECT_TRUE(answer(R"({"currency":null,"timestamp":"18"})").empty());
    // A member the packet lacks leaves the answer's own value.
    steps = answer(R"({"currency":{"type":"Cash"}})");
    ASSERT_EQ(steps.size(), 1U);
    // Neither path leads anywhere in this packet: amount keeps its 4000, and no "stamp" member is
    // added, not even a null one.
    EXPECT_EQ(Json::parse(steps[0].text)["payload"].dump(), R"({"amount":4000,"entryNumber":1})");

    // Three malformed shapes that reading must refuse: a "payloadNot" that isn't an object, a path
    // given as a string instead of a list, and a "fromPayload" that isn't an object.
    for (const char* broken : {R"({"on": "packet", "type": "X", "payloadNot": [1]})",
             R"({"on": "packet", "type": "X", "actions": [{"packet": {}, "fromPayload": {"amount": "currency"}}]})",
             R"({"on": "packet", "type": "X", "actions": [{"packet": {}, "fromPayload": [1]}]})"}) {
        std::string error;
        EXPECT_FALSE(Scenario::fromJson(Json::parse(std::string(R"({"gameServer": {"rules": [)") + broken + "]}}"), &error))
            << broken;
        EXPECT_FALSE(error.empty());
    }
}

// Follows one sit-and-go from the lobby to its first hand. With three seats and one opponent, two
// are left, so Alice and Bob together fill it, and each step relies on the registrations before
// it.
TEST_F(GameServerTest, TheDealersSitAndGoIsListedRegisteredFromTheLobbyAndInvitesItsPlayersWhenFull)
{
    std::string error;
    // Read directly instead of through make(), because this test needs two accounts with external
    // ids of their own.
    std::optional<Scenario> read = Scenario::fromJson(Json::parse(R"({
        "accounts": [{"id": "alice", "internalToken": "tok", "profile": {"externalId": "ext-a", "nickname": "Alice"}},
                     {"id": "bob", "internalToken": "tok-b", "profile": {"externalId": "ext-b", "nickname": "Bob"}}],
        "gameServer": {"dealer": {"sitAndGos": [{"gameNumber": 300, "title": "Turbo Three", "seats": 3, "opponents": 1,
            "chip": 150000, "levels": [{"smallBlind": 1000, "bigBlind": 2000}], "buyIn": 180, "buyInFee": 20,
            "prizes": [{"type": "Cash", "value": 600}], "dealPause": 1}]}}})"), &error);
    ASSERT_TRUE(read.has_value()) << error;
    double now = 0;
    // The server reads its time from this local variable, so time passes only when the test
    // assigns to it. It is declared before the server and so outlives it.
    GameServer server(*read, [&] { return now; });
    struct Client {
        GameClientState state;
        std::shared_ptr<dealer::test::RecordingLink> link = std::make_shared<dealer::test::RecordingLink>();
    };
    Client alice;
    Client bob;
    // The pairs hold pointers, so the login changes the two clients themselves and not copies. The
    // link is set before the login, as the dealer's packets arrive there.
    for (auto [client, token] : {std::pair{&alice, "tok"}, std::pair{&bob, "tok-b"}}) {
        client->state.link = client->link;
        server.onText(client->state, login(token));
    }
    // Returns only the steps for the lobby's answers; what the dealer sends must be read from the
    // client's link.
    const auto send = [&](Client& client, const std::string& type, const std::string& payload) {
        return server.onText(client.state, R"({"header":{"type":")" + type + R"("},"payload":)" + payload + "}");
    };
    const auto listed = [&](Client& client) {
        const std::vector<GameStep> steps = send(client, "DataSets", R"({"requests":[{"classes":["games","tournament","sit-and-go"]}]})");
        EXPECT_EQ(steps.size(), 1U);
        // Elements are keyed by game number. A missing answer gives a null Json, so the checks
        // that follow fail without indexing an empty list.
        return steps.empty() ? Json() : Json::parse(steps[0].text)["payload"]["results"][0]["elements"]["300"];
    };
    const auto registered = [&](Client& client) {
        const std::vector<GameStep> steps = send(client, "RegisteredGames", "{}");
        EXPECT_EQ(steps.size(), 1U);
        return steps.empty() ? Json() : Json::parse(steps[0].text)["payload"]["elements"];
    };

    // Listed with the tournament lobby's sit-and-gos, though the scenario makes none of its own.
    Json element = listed(alice);
    EXPECT_EQ(element["playType"].asString(), "SitGo");
    EXPECT_EQ(element["state"].asString(), "Announced");
    EXPECT_EQ(element["registrationState"].asString(), "Registering");
    // The one registered player is the configured opponent, who takes a seat before anyone joins.
    EXPECT_EQ(element["registeredPlayers"].asInt(), 1);
    EXPECT_EQ(element["maxRegistrationPlayers"].asInt(), 3);
    EXPECT_EQ(element["buyInMethods"]["buyIn"].asInt() + element["buyInMethods"]["buyInFee"].asInt(), 200);
    EXPECT_EQ(registered(alice).size(), 0U);

    // A registration takes a seat; a second one of the same player is refused, and a withdrawal
    // before the start frees the seat again.
    const std::string join = R"({"gameNumber":300,"request":{"currency":{"type":"Cash","value":200}}})";
    send(alice, "TryJoin", join);
    EXPECT_EQ(alice.link->last("JoinResult")["result"]["entryIndexes"].dump(), "[1]");
    // The opponent and Alice make 2. After her withdrawal below it drops back to 1, and after she
    // joins again it is 2 of 3, which doesn't start the game yet.
    EXPECT_EQ(listed(alice)["registeredPlayers"].asInt(), 2);
    Json mine = registered(alice);
    ASSERT_EQ(mine.size(), 1U);
    EXPECT_EQ(mine[0]["gameNumber"].asInt(), 300);
    EXPECT_EQ(mine[0]["state"].asString(), "Announced");
    EXPECT_TRUE(mine[0]["unjoiningAllowed"].asBool());
    EXPECT_EQ(registered(bob).size(), 0U);
    send(alice, "TryJoin", join);
    // Only the start of the failure text is compared, so the rest of its wording may change.
    EXPECT_EQ(alice.link->last("JoinResult")["failure"].asString().substr(0, 3), "630");
    send(alice, "Unjoin", R"({"gameNumber":300})");
    EXPECT_TRUE(alice.link->last("UnjoinResult")["result"].isObject());
    EXPECT_EQ(listed(alice)["registeredPlayers"].asInt(), 1);
    send(alice, "Unjoin", R"({"gameNumber":300})");
    EXPECT_EQ(alice.link->last("UnjoinResult")["failure"].asString().substr(0, 3), "630");
    send(alice, "TryJoin", join);
    EXPECT_EQ(alice.link->count("Invite"), 0U);

    // The last seat starts it: after the answer, every registered player is invited to the table.
    send(bob, "TryJoin", join);
    EXPECT_TRUE(bob.link->last("JoinResult")["result"].isObject());
    // Joining only schedules the start. The invitations go out from runDue, which is why none has
    // arrived yet.
    EXPECT_EQ(bob.link->count("Invite"), 0U);
    // The start is due at time 0, the moment of the last registration, so the clock doesn't move
    // for it.
    now = *server.dealer().nextDue();
    EXPECT_DOUBLE_EQ(now, 0);
    server.dealer().runDue(now);
    for (Client* client : {&alice, &bob}) {
        ASSERT_EQ(client->link->count("Invite"), 1U);
        const Json invitation = client->link->last("Invite");
        EXPECT_EQ(invitation["gameNumber"].asInt(), 300);
        EXPECT_EQ(invitation["playType"].asString(), "SitGo");
        EXPECT_FALSE(invitation["timestamp"].asString().empty());
    }
    EXPECT_EQ(listed(bob)["state"].asString(), "Running");
    EXPECT_EQ(listed(bob)["registrationState"].asString(), "Closed");
    EXPECT_EQ(registered(bob)[0]["state"].asString(), "Running");
    // Once the game runs, a withdrawal is refused, although the same request succeeded while it
    // was only announced.
    send(bob, "Unjoin", R"({"gameNumber":300})");
    EXPECT_EQ(bob.link->last("UnjoinResult")["failure"].asString().substr(0, 3), "630");

    // Entering the table, the invited player finds its seat and is dealt in.
    send(alice, "Enter", R"({"gameNumber":300})");
    const Json state = alice.link->last("TableState");
    const int seat = server.dealer().sitAndGo(300)->table().seatOf("ext-a");
    // Checked first, since a negative seat would mean that the player isn't at the table and the
    // comparison below would prove nothing.
    ASSERT_GE(seat, 0);
    EXPECT_EQ(state["mySeat"].asInt(), seat);
    // Jumps from one due time to the next instead of waiting. The bound of 20 steps makes a game
    // that deals no hand fail the check below rather than loop on.
    for (int step = 0; step < 20 && alice.link->count("HandStart") == 0; ++step) {
        now = *server.dealer().nextDue();
        server.dealer().runDue(now);
    }
    EXPECT_TRUE(alice.link->last("HandStart")["isParticipant"].asBool());
}

// Covers the way a dealer's cash table is reached through the server: lobby list, table row,
// entry, and then the player's answers, which are routed by channel.
TEST_F(GameServerTest, TheDealersTablesAnswerTheirRowsAndEntriesAndTakeTheAnswersOnTheirChannels)
{
    // Two opponents at three seats leave one for the client, and the zero pauses let the hand go
    // on without the clock having to move for them.
    Scenario scenario = make(R"({"cashGames": {"tables": [{"gameNumber": 10, "tableNumber": 2, "seats": 6}]},
        "dealer": {"tables": [{"gameNumber": 100, "tableNumber": 7, "seats": 3, "opponents": 2, "dealPause": 0, "actionPause": 0}]}})");
    double now = 0;
    GameServer server(scenario, [&] { return now; });
    auto link = std::make_shared<dealer::test::RecordingLink>();
    GameClientState client;
    client.link = link;
    server.onText(client, login("tok"));

    // The lobby lists the dealer's table after the scenario's own.
    const std::vector<GameStep> lists = server.onText(client,
        R"({"header":{"type":"DataSets"},"payload":{"requests":[{"classes":["tables","cash"]}]}})");
    ASSERT_EQ(lists.size(), 1U);
    const Json rows = Json::parse(lists[0].text)["payload"]["results"][0]["elements"];
    ASSERT_EQ(rows.size(), 2U);
    // The list's elements are keyed by position, so "1" is the second row, after the scenario's
    // own table at "0".
    EXPECT_EQ(rows["1"]["gameNumber"].asInt(), 100);
    EXPECT_EQ(rows["1"]["betLimitType"].asString(), "No Limit");
    EXPECT_EQ(rows["1"]["gameType"].asString(), "Holdem");

    // The table's own row and its entry are the dealer's answers, sent on the client's link.
    EXPECT_TRUE(server.onText(client, R"({"header":{"type":"DataSet"},"payload":{"classes":["tables","cash","100","7"]}})").empty());
    // The dealer's table has no title in the scenario, so its name is made from the game number.
    EXPECT_EQ(link->last("DataSetResult")["elements"]["0"]["title"]["text"].asString(), "Table 100");
    server.onText(client, R"({"header":{"type":"Enter","channel":-1},"payload":{"gameNumber":100,"tableNumber":7,"externalId":"ext-1"}})");
    const Json state = link->last("TableState");
    // The entry is sent on channel -1, as the client has no table channel yet. The server gives it
    // the first one, 0, and moves its counter on to 1 for the next table.
    EXPECT_EQ(link->ofType("TableState").back()["header"]["channel"].asInt(), 0);
    EXPECT_GE(state["mySeat"].asInt(), 0);
    EXPECT_EQ(client.nextTableChannel, 1);

    // The dealer deals on the server's clock; the client's answer comes on the table's channel.
    for (int step = 0; step < 100 && link->count("RequestSelection") == 0; ++step) {
        const std::optional<double> due = server.dealer().nextDue();
        ASSERT_TRUE(due.has_value());
        now = *due;
        server.dealer().runDue(now);
    }
    const Json request = link->last("RequestSelection");
    ASSERT_TRUE(request.isObject());
    // The answer repeats the request's timestamp, which ties it to that request.
    const std::string answer = R"({"header":{"type":"Selection","channel":0},"payload":{"action":{"flag":"Fold"},"timestamp":")"
        + request["timestamp"].asString() + R"("}})";
    // On a channel the client was not given for the table, it is not the dealer's.
    std::string elsewhere = answer;
    // The text replaced is 11 characters long, quotes included, and only the digit changes, so the
    // two frames differ in nothing but the channel.
    elsewhere.replace(elsewhere.find("\"channel\":0"), 11, "\"channel\":5");
    const std::size_t results = link->count("SelectionResult");
    server.onText(client, elsewhere);
    EXPECT_EQ(link->count("SelectionResult"), results);
    // The same answer on the right channel is still accepted, which shows that the stray one
    // didn't use up the request.
    server.onText(client, answer);
    EXPECT_EQ(link->last("SelectionResult")["action"]["flag"].asString(), "Fold");
    EXPECT_EQ(link->last("SelectionResult")["seat"].asInt(), state["mySeat"].asInt());
}

} // namespace
} // namespace localnet
