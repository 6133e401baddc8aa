// Tests of the local game server's logic: login, heartbeat, rules and protocol errors.
#include "localnet/GameServer.h"

#include "tests/localnet/DealerFixture.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

namespace localnet {
namespace {

using engine::Json;

class GameServerTest : public ::testing::Test {
protected:
    static Scenario make(const char* gameServer)
    {
        std::string text = std::string(R"({"accounts": [{"id": "alice", "internalToken": "tok"}], "gameServer": )") + gameServer + "}";
        std::string error;
        std::optional<Scenario> scenario = Scenario::fromJson(Json::parse(text), &error);
        EXPECT_TRUE(scenario.has_value()) << error;
        return scenario.value_or(Scenario{});
    }

    static std::string login(const std::string& token)
    {
        return R"({"header":{"type":"Login"},"payload":{"token":")" + token + R"(","environment":"dev","platform":"mobile:android","client":"mc"}})";
    }

    static std::string typeOf(const GameStep& step) { return Json::parse(step.text)["header"]["type"].asString(); }
};

TEST_F(GameServerTest, LoginWithAKnownTokenIsWelcomedAndJoined)
{
    Scenario scenario = make(R"({"loginDelay": 0.25, "serverTimeOffsetMillis": 1500, "joined": {"restrictions": {"a": 1}},
        "rules": [{"on": "login", "actions": [{"packet": {"header": {"type": "NotifyClientMessage"}, "payload": {}}, "delay": 1}]}]})");
    GameServer server(scenario);
    GameClientState client;
    std::vector<GameStep> steps = server.onText(client, login("tok"));
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(typeOf(steps[0]), "LoginResult");
    EXPECT_TRUE(Json::parse(steps[0].text)["payload"]["success"].asBool());
    EXPECT_EQ(steps[1].kind, GameStep::Kind::Welcome);
    EXPECT_EQ(typeOf(steps[2]), "Joined");
    EXPECT_EQ(Json::parse(steps[2].text)["payload"].dump(), R"({"restrictions":{"a":1}})");
    EXPECT_EQ(typeOf(steps[3]), "NotifyClientMessage");
    EXPECT_DOUBLE_EQ(steps[0].delaySeconds, 0.25);
    EXPECT_DOUBLE_EQ(steps[3].delaySeconds, 1.25);
    EXPECT_TRUE(client.loggedIn);
    EXPECT_EQ(client.environment, "dev");
    EXPECT_EQ(Json::parse(server.welcomeFrame(10000))["payload"]["serverTime"].asInt(), 11500);
    // A second login on the same connection is a protocol error.
    ASSERT_EQ(server.onText(client, login("tok")).size(), 1u);
}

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
        GameClientState client;
        std::vector<GameStep> steps = server.onText(client, c.frame);
        ASSERT_EQ(steps.size(), 1u) << c.frame;
        EXPECT_EQ(steps[0].kind, GameStep::Kind::Close) << c.frame;
        EXPECT_EQ(steps[0].closeCode, c.code) << c.frame;
    }
    GameClientState client;
    EXPECT_EQ(server.onBinary(client)[0].closeCode, 1003);
}

TEST_F(GameServerTest, RulesMatchTypeAndChannelAndEchoTheChannel)
{
    Scenario scenario = make(R"({"answerHeartbeat": false, "rules": [
        {"on": "packet", "type": "DataSet", "channel": 7, "times": 1,
         "actions": [{"packet": {"header": {"type": "DataSetResult"}, "payload": {"x": 1}}, "echoChannel": true, "delay": 0.5}]},
        {"on": "packet", "type": "Ping", "actions": [{"close": 4000, "reason": "kicked"}]}]})");
    GameServer server(scenario);
    GameClientState client;
    server.onText(client, login("tok"));
    EXPECT_TRUE(server.onText(client, R"({"header":{"type":"HeartBeat"},"payload":{}})").empty());
    EXPECT_TRUE(server.onText(client, R"({"header":{"type":"DataSet","channel":8},"payload":{}})").empty());
    std::vector<GameStep> answer = server.onText(client, R"({"header":{"type":"DataSet","channel":7},"payload":{}})");
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].text, R"({"header":{"type":"DataSetResult","channel":7},"payload":{"x":1}})");
    EXPECT_DOUBLE_EQ(answer[0].delaySeconds, 0.5);
    EXPECT_TRUE(server.onText(client, R"({"header":{"type":"DataSet","channel":7},"payload":{}})").empty());
    std::vector<GameStep> kick = server.onText(client, R"({"header":{"type":"Ping"},"payload":{}})");
    ASSERT_EQ(kick.size(), 1u);
    EXPECT_EQ(kick[0].closeCode, 4000);
}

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
        return steps.size() == 1 ? Json::parse(steps[0].text)["payload"]["gameNumber"].asInt() : -static_cast<int64_t>(steps.size());
    };
    EXPECT_EQ(answer(R"({"classes":["tables","cash","100","7"],"viewport":{"where":0}})"), 100);
    EXPECT_EQ(answer(R"({"classes":["tables","cash","101","1"],"useCache":false})"), 101);
    // Every listed member must match.
    EXPECT_EQ(answer(R"({"classes":["tables","cash","101","1"],"useCache":true})"), 0);
    EXPECT_EQ(answer(R"({"classes":["tables","cash","100"]})"), 0);
    EXPECT_EQ(answer(R"({})"), 0);

    std::string error;
    EXPECT_FALSE(Scenario::fromJson(
        Json::parse(R"({"gameServer": {"rules": [{"on": "packet", "type": "X", "payload": [1]}]}})"), &error));
    EXPECT_NE(error.find("payload"), std::string::npos);
}

TEST_F(GameServerTest, TheDealersTablesAnswerTheirRowsAndEntriesAndTakeTheAnswersOnTheirChannels)
{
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
    EXPECT_EQ(rows["1"]["gameNumber"].asInt(), 100);
    EXPECT_EQ(rows["1"]["betLimitType"].asString(), "No Limit");
    EXPECT_EQ(rows["1"]["gameType"].asString(), "HOLDEM");

    // The table's own row and its entry are the dealer's answers, sent on the client's link.
    EXPECT_TRUE(server.onText(client, R"({"header":{"type":"DataSet"},"payload":{"classes":["tables","cash","100","7"]}})").empty());
    EXPECT_EQ(link->last("DataSetResult")["elements"]["0"]["title"]["text"].asString(), "Table 100");
    server.onText(client, R"({"header":{"type":"Enter","channel":-1},"payload":{"gameNumber":100,"tableNumber":7,"externalId":"ext-1"}})");
    const Json state = link->last("TableState");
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
    const std::string answer = R"({"header":{"type":"Selection","channel":0},"payload":{"action":{"flag":"Fold"},"timestamp":")"
        + request["timestamp"].asString() + R"("}})";
    // On a channel the client was not given for the table, it is not the dealer's.
    std::string elsewhere = answer;
    elsewhere.replace(elsewhere.find("\"channel\":0"), 11, "\"channel\":5");
    const std::size_t results = link->count("SelectionResult");
    server.onText(client, elsewhere);
    EXPECT_EQ(link->count("SelectionResult"), results);
    server.onText(client, answer);
    EXPECT_EQ(link->last("SelectionResult")["action"]["flag"].asString(), "Fold");
    EXPECT_EQ(link->last("SelectionResult")["seat"].asInt(), state["mySeat"].asInt());
}

} // namespace
} // namespace localnet
