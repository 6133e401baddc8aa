// Tests of the connector page against the local game server: login, welcome, heartbeats, the
// error paths of a dead, silent or misbehaving server, and reconnects.
#include "platform/log/LogCapture.h"
#include "platform/webview/ConnectorPage.h"
#include "platform/webview/NativeWebView.h"
#include "platform/webview/ScriptLiteral.h"

#include "tests/integration/BridgeDouble.h"
#include "tests/integration/NetworkFixture.h"

#include <gtest/gtest.h>

namespace testintegration {
namespace {

using engine::ConnectorPage;
using engine::Json;
using engine::ScriptLiteral;

// Drives the connector page through its script bridge and checks both ends of the connection: the
// callbacks recorded by the bridge and the packets received by the local game server. The fixture
// starts a server from a JSON scenario, loads the page into a native web view and sets short time
// limits; startGame, openAndWelcomed and send wrap the script calls. Results arrive while frames
// run, so tests wait with frameUntil or runner.advance before checking them. In the scenario below
// a rule reacts to a packet type, so a test provokes a failure simply by sending, for example,
// Kick or Vanish.
constexpr const char* kScenario = R"({
    "accounts": [{"id": "alice", "internalToken": "tok"}],
    "gameServer": {
        "serverTimeOffsetMillis": 1500,
        "joined": {"restrictions": {"poker": true}},
        "rules": [
            {"on": "packet", "type": "Ping", "actions": [{"raw": "not json{"}]},
            {"on": "packet", "type": "Bin", "actions": [{"binary": "x"}]},
            {"on": "packet", "type": "Kick", "actions": [{"close": 4000, "reason": "kicked"}]},
            {"on": "packet", "type": "Restart", "actions": [{"close": 1012, "reason": "restart"}]},
            {"on": "packet", "type": "Vanish", "actions": [{"drop": true}]},
            {"on": "packet", "type": "Bye", "actions": [{"packet": {"header": {"type": "Unjoined"}, "payload": {}}}]},
            {"on": "packet", "type": "Shout", "actions": [
                {"packet": {"header": {"type": "TableState", "channel": 3, "custom": true}, "payload": {"a": 1}}},
                {"packet": {"header": {"type": "Notice"}, "payload": {"text": "<b>hi & bye</b>"}}}]}
        ]}})";

// Tests on this fixture begin with the page loaded but not connected; the login goes out when a
// test calls startGame or openAndWelcomed.
class ConnectorPageNetworkTest : public NetworkFixture {
protected:
    void SetUp() override { startWith(kScenario); }

    // The order matters: the server has to run before its URL can be read, the settings have to be
    // filled before the factory hands them to the page, and the factory has to be registered
    // before loadPage asks for that path.
    void startWith(const char* scenario)
    {
        startNetwork(scenario);
        settings.defaultServerUrl = network.gameServerUrl();
        // Small enough that even a short packet has to reach the script in several pieces.
        settings.maxPieceBytes = 64;
        settings.loginTimeoutSeconds = 2.0;
        settings.heartbeatIntervalSeconds = 1.0;
        // Three times the heartbeat interval, so answered heartbeats keep an idle connection well
        // inside the limit.
        settings.silenceTimeoutSeconds = 3.0;
        // Together 1.5 s, which is why an advance of 2 or 3 seconds is long enough to show that no
        // retry follows.
        settings.reconnectDelaysSeconds = {0.5, 1.0};
        view.registerPage(std::string(ConnectorPage::kPagePath), [this]() {
            auto created = std::make_unique<ConnectorPage>(engine, settings);
            // Ownership goes to the caller with the returned pointer; page is a plain observer and
            // is valid only while that object lives.
            page = created.get();
            return created;
        });
        view.loadPage("local_www/webview.html");
        runner.frame();
    }

    // Builds the script call with quoted literals, so a token with quotes or backslashes stays one
    // argument. The first four arguments come back in the Login packet as client, token,
    // environment and platform.
    void startGame(const std::string& token = "tok")
    {
        bridge.call("window.startGame(" + ScriptLiteral::quote("mc") + ", " + ScriptLiteral::quote(token) + ", "
            + ScriptLiteral::quote("dev") + ", " + ScriptLiteral::quote("mobile:android") + ", " + ScriptLiteral::quote("False") + ");");
    }

    // Waits for the joined callback, the last of the three that a login produces. The count must
    // be exactly 1, so this suits the first connection of a test; after a reconnect the tests
    // compare with 2 themselves.
    bool openAndWelcomed()
    {
        startGame();
        return frameUntil([&] { return bridge.count("callback_joined") == 1; });
    }

    // Returns the result code of the script call: the tests see "0" when the packet is taken on an
    // open connection and "5" when there is none. The extra frame lets the page work on the call
    // before the test goes on.
    std::string send(const std::string& type, const std::string& payload = "{}")
    {
        std::string code;
        bridge.call("window.kSendCorePacket(" + ScriptLiteral::quote(type) + ", " + ScriptLiteral::quote(payload) + ");", &code);
        runner.frame();
        return code;
    }

    engine::ConnectorPageSettings settings;
    engine::NativeWebView view{engine};
    // Built from view, so it has to be declared after it: members are constructed in declaration
    // order and destroyed in reverse.
    BridgeDouble bridge{view};
    ConnectorPage* page = nullptr;
};

// Checks the whole opening: callback order, the fields of the single Login packet, and the 1500 ms
// offset from the scenario arriving as the text "1500".
TEST_F(ConnectorPageNetworkTest, LogsInWithTheTokenAndWelcomesWithTheServerTimeOffset)
{
    ASSERT_TRUE(openAndWelcomed());
    EXPECT_EQ(bridge.paths, (std::vector<std::string>{"callback_socketOpened", "callback_welcome", "callback_joined"}));
    EXPECT_EQ(bridge.welcomes, std::vector<std::string>{"1500"});
    EXPECT_EQ(Json::parse(bridge.joined[0]).dump(), R"({"restrictions":{"poker":true}})");
    std::vector<Json> logins = network.receivedPackets("Login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0]["payload"]["token"].asString(), "tok");
    EXPECT_EQ(logins[0]["payload"]["environment"].asString(), "dev");
    EXPECT_EQ(logins[0]["payload"]["platform"].asString(), "mobile:android");
    EXPECT_EQ(logins[0]["payload"]["client"].asString(), "mc");
    EXPECT_EQ(bridge.acknowledgements, 3);

    bridge.call("window.isSocketConnected();");
    ASSERT_TRUE(frameUntil([&] { return !bridge.connectedAnswers.empty(); }));
    EXPECT_EQ(bridge.connectedAnswers[0], "true");

    // Heartbeats keep a quiet connection alive well past the silence limit.
    runner.advance(4.0);
    // Four seconds at one heartbeat per second would give about four; three leaves room for where
    // the first one falls. The silence limit of 3.0 s has passed by then without a close.
    EXPECT_GE(network.receivedPackets("HeartBeat").size(), 3u);
    EXPECT_EQ(bridge.count("callback_socketClosed"), 0);
}

// Payloads pass through a script literal and JSON on their way, and each layer has its own
// escaping. Comparing the server's copy with the original shows that no layer added or removed a
// backslash, a quote or a newline.
TEST_F(ConnectorPageNetworkTest, PayloadTextsReachTheServerExactly)
{
    ASSERT_TRUE(openAndWelcomed());
    std::string note = R"({"note":"it's a \\ back\\slash and a \"quote\"","line":"a\nb"})";
    EXPECT_EQ(send("PlayerNote", note), "0");
    EXPECT_EQ(send("LiveConnectivity", "{}"), "0");
    std::string code;
    // 9007199254740993 is 2^53 + 1, which a double can't hold: a payload parsed into script
    // numbers would arrive as 9007199254740992. The channel, 12, is expected in the header and not
    // in the payload.
    bridge.call("window.kSendCorePacketWithChannel(12, 'Selection', '{\"flag\":4,\"amount\":9007199254740993}');", &code);
    bridge.call("window.kSendCorePacket('Tickets', null);");
    // Tickets is sent last, so once it has arrived the packets sent before it on the same
    // connection can be checked without further waiting.
    ASSERT_TRUE(frameUntil([&] { return !network.receivedPackets("Tickets").empty(); }));
    EXPECT_EQ(code, "0");
    std::vector<Json> notes = network.receivedPackets("PlayerNote");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]["payload"].dump(), Json::parse(note).dump());
    EXPECT_EQ(network.receivedPackets("LiveConnectivity")[0].dump(), R"({"header":{"type":"LiveConnectivity"},"payload":{}})");
    EXPECT_EQ(network.receivedPackets("Selection")[0].dump(), R"({"header":{"type":"Selection","channel":12},"payload":{"flag":4,"amount":9007199254740993}})");
    EXPECT_EQ(network.receivedPackets("Tickets")[0].dump(), R"({"header":{"type":"Tickets"},"payload":null})");
}

// The token "forged" belongs to no account. The refusal must give one force-close callback and no
// opening, and the 3 s that follow cover both reconnect delays, so a second Login would show up.
TEST_F(ConnectorPageNetworkTest, RefusedLoginIsForceClosedAndNotRetried)
{
    startGame("forged");
    ASSERT_TRUE(frameUntil([&] { return bridge.count("callback_socketForceClosed") == 1; }));
    runner.advance(3.0);
    EXPECT_EQ(bridge.paths, std::vector<std::string>{"callback_socketForceClosed"});
    EXPECT_EQ(network.receivedPackets("Login").size(), 1u);
    EXPECT_EQ(page->state(), ConnectorPage::State::Closed);
}

// A text frame that isn't JSON costs the connection, but the page then logs in again by itself.
// The second opening is reported as callback_socketReopened, which lets the script tell it from a
// first start.
TEST_F(ConnectorPageNetworkTest, BrokenFrameDropsTheConnectionThenItReopens)
{
    ASSERT_TRUE(openAndWelcomed());
    engine::log::LogCapture capture;
    EXPECT_EQ(send("Ping"), "0");
    ASSERT_TRUE(frameUntil([&] { return bridge.count("callback_socketClosed") == 1; }));
    EXPECT_TRUE(capture.contains("broken frame from the server"));
    // Has to run before the first reconnect delay of 0.5 s ends, while there is still no
    // connection. The packet is refused, not queued: the last check finds no DataSet on the server
    // after the reconnect.
    EXPECT_EQ(send("DataSet"), "5");
    ASSERT_TRUE(frameUntil([&] { return bridge.count("callback_joined") == 2; }));
    EXPECT_EQ(bridge.paths, (std::vector<std::string>{"callback_socketOpened", "callback_welcome", "callback_joined", "callback_socketClosed",
                                 "callback_socketReopened", "callback_welcome", "callback_joined"}));
    EXPECT_EQ(network.receivedPackets("Login").size(), 2u);
    EXPECT_TRUE(network.receivedPackets("DataSet").empty());
}

// A restart code, a dropped connection and a binary frame are treated as passing faults and lead
// to a reconnect; code 4000 is a deliberate removal and ends the session.
TEST_F(ConnectorPageNetworkTest, ServerCloseCodesDecideBetweenReconnectAndForceClose)
{
    struct Case {
        const char* trigger;
        bool reconnects;
    } cases[] = {
        {"Restart", true},
        {"Vanish", true},
        {"Bin", true},
        {"Kick", false},
    };
    // The cases share one page, and their order counts. Kick comes last and runs on the connection
    // that the Bin case reopened, so its expected Login count of 0 holds; as the first case it
    // would record the login made by startGame.
    for (const Case& c : cases) {
        bridge.paths.clear();
        network.clearRecords();
        if (page->state() != ConnectorPage::State::Open) {
            startGame();
        }
        // An empty outbox means that the callbacks of the login have gone out. Otherwise they
        // could land in the list after it is cleared below and spoil the comparison of the paths.
        ASSERT_TRUE(frameUntil([&] { return page->state() == ConnectorPage::State::Open && page->outbox().queued() == 0; })) << c.trigger;
        bridge.paths.clear();
        send(c.trigger);
        if (c.reconnects) {
            ASSERT_TRUE(frameUntil([&] { return bridge.count("callback_socketReopened") == 1; })) << c.trigger;
            EXPECT_EQ(bridge.paths.front(), "callback_socketClosed") << c.trigger;
            EXPECT_EQ(bridge.count("callback_socketForceClosed"), 0) << c.trigger;
        } else {
            ASSERT_TRUE(frameUntil([&] { return bridge.count("callback_socketForceClosed") == 1; })) << c.trigger;
            // Longer than both reconnect delays together, so a retry would have added a callback
            // or a Login by now.
            runner.advance(2.0);
            EXPECT_EQ(bridge.paths, std::vector<std::string>{"callback_socketForceClosed"}) << c.trigger;
            EXPECT_EQ(network.receivedPackets("Login").size(), 0u) << c.trigger;
        }
    }
}

// A close asked for by the script is reported as callback_socketClosed, like a lost connection,
// but without the reconnect that follows a loss.
TEST_F(ConnectorPageNetworkTest, CloseCoreServerEndsTheConnectionWithoutRetry)
{
    ASSERT_TRUE(openAndWelcomed());
    bridge.call("window.closeCoreServer()");
    // Waits for both ends: the callback alone wouldn't show that the server has seen its client
    // leave.
    ASSERT_TRUE(frameUntil([&] { return bridge.count("callback_socketClosed") == 1 && network.gameClients() == 0; }));
    runner.advance(3.0);
    EXPECT_EQ(bridge.count("callback_socketClosed"), 1);
    EXPECT_EQ(network.receivedPackets("Login").size(), 1u);
    EXPECT_EQ(send("DataSet"), "5");
    // A new start after the close connects again and reports a fresh opening.
    startGame();
    ASSERT_TRUE(frameUntil([&] { return bridge.count("callback_socketOpened") == 2; }));
}

// One Shout brings two packets. The one with "custom" in its header takes a separate route to the
// script; the Notice goes the normal way, in pieces. Its markup must come out of the bridge
// unchanged.
TEST_F(ConnectorPageNetworkTest, CustomMessagesAreNotAcknowledgedAndPacketsAreHtmlEncoded)
{
    ASSERT_TRUE(openAndWelcomed());
    // Taken after the login, whose callbacks were acknowledged too, so that the later sum counts
    // the pieces of the Notice alone.
    int acknowledgements = bridge.acknowledgements;
    send("Shout");
    ASSERT_TRUE(frameUntil([&] { return bridge.packets.size() == 1; }));
    ASSERT_EQ(bridge.customPackets.size(), 1u);
    EXPECT_EQ(Json::parse(bridge.customPackets[0])["payload"]["a"].asInt(), 1);
    EXPECT_EQ(Json::parse(bridge.packets[0])["payload"]["text"].asString(), "<b>hi & bye</b>");
    // Every piece of the packet is acknowledged; the custom message is not.
    EXPECT_EQ(bridge.acknowledgements, acknowledgements + bridge.count("callback_socketMessage"));
    send("Bye");
    ASSERT_TRUE(frameUntil([&] { return bridge.count("callback_unjoined") == 1; }));
}

// Replaces the automatic start with an empty SetUp. Tests on it must call startWith before
// anything else, because page is null and no server runs until then.
class ConnectorPageSilentServerTest : public ConnectorPageNetworkTest {
protected:
    void SetUp() override {}
};

// Tests that bring their own scenario.
class ConnectorPageScenarioTest : public ConnectorPageSilentServerTest {};

// The offset is server time minus local time, limited to the signed 32-bit range. The lowest
// server time minus 1700000000000 doesn't even fit 64 bits; the highest gives 9223370336854775807,
// which fits 64 bits but not 32. Both must end at the nearest limit instead of wrapping round.
TEST_F(ConnectorPageScenarioTest, AServerTimeAtTheEndsOfThe64BitRangeGivesAClampedOffset)
{
    startWith(R"({"accounts": [{"id": "alice", "internalToken": "tok"}], "gameServer": {"joined": {}, "rules": [
        {"on": "packet", "type": "Earliest", "actions": [
            {"packet": {"header": {"type": "Welcome"}, "payload": {"serverTime": -9223372036854775808}}}]},
        {"on": "packet", "type": "Latest", "actions": [
            {"packet": {"header": {"type": "Welcome"}, "payload": {"serverTime": 9223372036854775807}}}]}
    ]}})");
    // Fixes the local side of the subtraction, so the result doesn't depend on the machine's
    // clock.
    wallClock->setNowUtcMillis(1'700'000'000'000);
    ASSERT_TRUE(openAndWelcomed());
    send("Earliest");
    // The first welcome came from the login, so the two provoked ones are at index 1 and 2.
    ASSERT_TRUE(frameUntil([&] { return bridge.welcomes.size() == 2; }));
    send("Latest");
    ASSERT_TRUE(frameUntil([&] { return bridge.welcomes.size() == 3; }));
    EXPECT_EQ(bridge.welcomes[1], "-2147483648");
    EXPECT_EQ(bridge.welcomes[2], "2147483647");
}

// The server accepts the connection but leaves the login unanswered, so the 2.0 s login limit has
// to end the attempt: nothing at 1.9 s, a close by about 2.1 s, and a new login after the 0.5 s
// delay.
TEST_F(ConnectorPageSilentServerTest, NoLoginAnswerTimesOutOnceAndKeepsTrying)
{
    startWith(R"({"accounts": [{"id": "alice", "internalToken": "tok"}], "gameServer": {"answerLogin": false}})");
    startGame();
    ASSERT_TRUE(frameUntil([&] { return network.receivedPackets("Login").size() == 1; }));
    runner.advance(1.9);
    EXPECT_EQ(bridge.count("callback_socketClosed"), 0);
    ASSERT_TRUE(frameUntil([&] { return bridge.count("callback_socketClosed") == 1; }, 0.2));
    ASSERT_TRUE(frameUntil([&] { return network.receivedPackets("Login").size() == 2; }, 1.0));
    // Room for the second attempt's 2.0 s limit plus a delay of at most 1.0 s, so a third login is
    // due. The script still hears of just one close, since nothing was opened in between.
    runner.advance(3.0);
    EXPECT_GE(network.receivedPackets("Login").size(), 3u);
    EXPECT_EQ(bridge.paths, std::vector<std::string>{"callback_socketClosed"});
}

// The heartbeats still go out here but get no answer. Sending must not count as a sign of life:
// the close is due 3.0 s after the server was last heard, so 2.9 s is too early.
TEST_F(ConnectorPageSilentServerTest, ServerThatStopsAnsweringIsDetected)
{
    startWith(R"({"accounts": [{"id": "alice", "internalToken": "tok"}], "gameServer": {"answerHeartbeat": false, "joined": {}}})");
    ASSERT_TRUE(openAndWelcomed());
    runner.advance(2.9);
    EXPECT_EQ(bridge.count("callback_socketClosed"), 0);
    ASSERT_TRUE(frameUntil([&] { return bridge.count("callback_socketClosed") == 1; }, 0.5));
}

TEST_F(ConnectorPageSilentServerTest, NoServerAtAllReportsTheLossOnce)
{
    startWith(R"({})");
    settings.defaultServerUrl = network.gameServerUrl();
    // Stopped after its URL was read, so the page tries an address where nobody listens any more.
    network.stop();
    startGame();
    ASSERT_TRUE(frameUntil([&] { return bridge.count("callback_socketClosed") == 1; }));
    runner.advance(3.0);
    EXPECT_EQ(bridge.paths, std::vector<std::string>{"callback_socketClosed"});
    // The two configured delays add up to 1.5 s, so after 3 s the list is used up and the page
    // must still be trying.
    EXPECT_EQ(page->state(), ConnectorPage::State::Reconnecting);
}

} // namespace
} // namespace testintegration
