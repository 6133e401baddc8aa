// Tests of the local game server's logic: login, heartbeat, rules and protocol errors.
#include "localnet/GameServer.h"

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

} // namespace
} // namespace localnet
