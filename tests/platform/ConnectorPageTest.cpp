// Tests of the native web view and the connector page's calls that need no game server.
#include "platform/log/LogCapture.h"
#include "platform/net/LoginCredential.h"
#include "platform/webview/ConnectorPage.h"
#include "platform/webview/FakeWebView.h"
#include "platform/net/HtmlEntities.h"
#include "platform/webview/NativeWebView.h"
#include "platform/webview/ScriptLiteral.h"
#include "platform/webview/ScriptedConnection.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

// Holds a real NativeWebView with a ConnectorPage registered in it. Scripts go in through the view
// and take effect when the runner gives a frame; messages and load results come back through the
// two signals and are collected in the vectors that the tests compare.
class ConnectorPageTest : public testsupport::EngineFixture {
protected:
    ConnectorPageTest()
    {
        // The factory reads settings when it makes the page, so a test that needs other settings
        // changes them before load(). The view gets the page itself, and the fixture keeps only a
        // plain pointer for looking at its state.
        view.registerPage(std::string(ConnectorPage::kPagePath), [this]() {
            auto page = std::make_unique<ConnectorPage>(engine, settings);
            pageState = page.get();
            return page;
        });
        view.messageReceived.connect([this](const WebViewMessage& message) {
            messages.push_back(message);
            // The page holds back its next message until this script acknowledges the last one.
            // Answering inside the handler lets a whole queue drain without help from the test.
            if (autoAcknowledge) {
                view.evaluateScript("window.pushPacket();");
            }
        });
        view.pageFinished.connect([this](const std::string& path, bool ok) { finished.emplace_back(path, ok); });
    }

    // Registers the scheme first, since messages outside a registered scheme do not reach
    // messageReceived, then gives the frame in which the page is loaded.
    void load()
    {
        view.registerMessageScheme("mistvale");
        view.loadPage("local_www/webview.html");
        runner.frame();
    }

    // The callback writes to a local variable, so the script has to be answered within the one
    // frame given here. If no answer came, the caller would get "unset", which matches no result
    // code.
    std::string evaluate(const std::string& script)
    {
        std::string code = "unset";
        view.evaluateScript(script, [&code](const std::string& result) { code = result; });
        runner.frame();
        return code;
    }

    // Keeps the order of arrival, so comparing the list checks both which messages came and in
    // what order.
    std::vector<std::string> paths() const
    {
        std::vector<std::string> list;
        for (const WebViewMessage& message : messages) {
            list.push_back(message.path);
        }
        return list;
    }

    // Declared before the view, so it is still there while the view is being destroyed.
    ConnectorPageSettings settings;
    NativeWebView view{engine};
    // Null until the factory has run. It does not own the page and is good only as long as the
    // view keeps that page.
    ConnectorPage* pageState = nullptr;
    std::vector<WebViewMessage> messages;
    std::vector<std::pair<std::string, bool>> finished;
    // Turned off by a test that wants to see messages held back.
    bool autoAcknowledge = true;
};

TEST_F(ConnectorPageTest, LoadsOnlyRegisteredPagesAndReportsTheOutcome)
{
    load();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], (std::pair<std::string, bool>("local_www/webview.html", true)));
    log::LogCapture capture;
    view.loadPage("https://evil.example/page.html");
    runner.frame();
    EXPECT_EQ(finished.back(), (std::pair<std::string, bool>("https://evil.example/page.html", false)));
    // The failed load also took away the page loaded before it, so a script that would have
    // answered "0" now finds no page.
    EXPECT_EQ(evaluate("window.pushPacket();"), "4");
    EXPECT_TRUE(capture.contains(log::Level::Error, "no page at"));
}

TEST_F(ConnectorPageTest, ResultCodesOfBadCalls)
{
    // Code "4" means that no page is loaded, which is why this is asked before load().
    EXPECT_EQ(evaluate("window.pushPacket();"), "4");
    load();
    struct Case {
        std::string script;
        // The codes seen here: "0" accepted, "1" a script that cannot be read, "2" an unknown
        // function, "3" arguments refused, "5" not connected. Arguments are checked before the
        // connection: a packet that is not a JSON object gives "3", while an object or null gets
        // as far as "5". The rows share one page and run in order.
        std::string code;
    } cases[] = {
        {"window.pushPacket();", "0"},
        {"window.cleanSplitStringsForWebView();", "0"},
        {"window.noSuchFunction('x');", "2"},
        {"window.kSendCorePacket('Ping', '{}'", "1"},
        {"window.startGame('mc', 'token', 'env', 'mobile:android');", "3"},
        {"window.kSendCorePacket('Ping', 'not json');", "3"},
        {"window.kSendCorePacket('Ping', '[1,2]');", "3"},
        {"window.kSendCorePacket('', '{}');", "3"},
        {"window.kSendCorePacketWithChannel('3', 'Ping', '{}');", "3"},
        {"window.kSendCorePacketWithChannel(1.5, 'Ping', '{}');", "3"},
        {"window.kSendCorePacket('Ping', '{}');", "5"},
        {"window.kSendCorePacket('Ping', null);", "5"},
        {"window.setGsUrl('ws://gs.example.com/socket');", "3"},
        {"window.setGsUrl('https://gs.example.com/socket');", "3"},
        {"window.setGsUrl('wss://gs.example.com/socket');", "0"},
        {"window.getHashingAuth('only-one');", "3"},
        // A call read once is read again when it comes again; nothing else is taken for it.
        {"", "1"},
        {"window.pushPacket();", "0"},
        {"window.pushPacket() ;", "0"},
        {"window.pushPacket(1);", "0"},
    };
    log::LogCapture capture;
    for (const Case& c : cases) {
        EXPECT_EQ(evaluate(c.script), c.code) << c.script;
    }
    // The two addresses with other schemes were refused before the accepted one was set, and no
    // later row changes it.
    EXPECT_EQ(pageState->serverUrl(), "wss://gs.example.com/socket");
    EXPECT_TRUE(capture.contains("no page function noSuchFunction"));
    EXPECT_TRUE(capture.contains("dropped Ping: not connected"));
    // The refused startGame must not report a closed socket either; the code is its whole answer.
    EXPECT_TRUE(messages.empty());
}

TEST_F(ConnectorPageTest, HashingAuthAnswersTheCredentialAndNeverLogsThePassword)
{
    load();
    log::LogCapture capture;
    // Holds a quote and a backslash, so the script can be read only if ScriptLiteral escapes both.
    std::string password = "pa'ss\\word";
    EXPECT_EQ(evaluate("window.getHashingAuth(" + ScriptLiteral::quote("alice") + ", " + ScriptLiteral::quote(password) + ");"), "0");
    // The code "0" says only that the call was accepted. The credential itself comes back as a
    // message.
    ASSERT_EQ(paths(), std::vector<std::string>{"callback_getHashingAuth"});
    EXPECT_EQ(messages[0].arguments().at("auth"), LoginCredential::fromPassword("alice", password).encoded());
    // A broken call that carries the password is refused without echoing it.
    EXPECT_EQ(evaluate("window.getHashingAuth('alice', 'hunter2'"), "1");
    // "word" is the end of the first password, after its escaped characters, so it is found
    // however the rest was escaped. A log line that merely mentions the word "password" fails this
    // check as well.
    for (const auto& line : capture.lines()) {
        EXPECT_EQ(line.text.find("hunter2"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("word"), std::string::npos) << line.text;
    }
}

TEST_F(ConnectorPageTest, MessagesWaitForTheAcknowledgement)
{
    load();
    // Must come before the first script, or the handler would acknowledge the first message and
    // let the second through.
    autoAcknowledge = false;
    view.evaluateScript("window.isSocketConnected();");
    view.evaluateScript("window.getHashingAuth('a', 'b');");
    // Several frames pass, so the second message is held back by the missing acknowledgement and
    // not by lack of time.
    runner.frames(3);
    ASSERT_EQ(paths(), std::vector<std::string>{"callback_isSocketConnected"});
    EXPECT_EQ(messages[0].arguments().at("connected"), "false");
    // The one acknowledgement releases the one message waiting, in the same frame.
    evaluate("window.pushPacket();");
    EXPECT_EQ(paths(), (std::vector<std::string>{"callback_isSocketConnected", "callback_getHashingAuth"}));
}

TEST_F(ConnectorPageTest, FramesReachTheBridgeAsTheirHtmlEncodingWhicheverWayThePageReadsThem)
{
    ScriptedConnection* connection = nullptr;
    settings.defaultServerUrl = "ws://127.0.0.1:9/game";
    // Small enough that the last frame below, 147 bytes long, has to be split, while the plain one
    // with the channel, 73 bytes long, still goes whole.
    settings.maxPieceBytes = 100;
    // Must be set before startGame, which needs a connection. The page takes ownership of it, and
    // the test keeps a plain pointer through which it plays the server.
    settings.makeConnection = [&connection] {
        auto made = std::make_unique<ScriptedConnection>();
        // Queued as the answer to the login, so startGame alone brings the page to
        // callback_welcome.
        made->loginAnswer.push_back(R"({"header":{"type":"Welcome"},"payload":{"serverTime":0}})");
        connection = made.get();
        return made;
    };
    load();
    evaluate("window.startGame('mc', 'tok', 'local', 'mobile:android', 'False');");
    runner.frames(2);
    // Stops the test here if the page never asked for a connection, as the pointer is used from
    // now on.
    ASSERT_NE(connection, nullptr);
    ASSERT_EQ(paths(), (std::vector<std::string>{"callback_socketOpened", "callback_welcome"}));
    EXPECT_NE(connection->sent().at(0).find(R"("type":"Login")"), std::string::npos);
    // Forgets the opening messages, so that the index of a message matches the index of its frame
    // for the first four.
    messages.clear();

    // A plain frame, one with text that looks like a reference, one with a fraction, a custom one
    // and one in pieces.
    const std::vector<std::string> frames = {
        R"({"header":{"type":"Seat","channel":3},"payload":{"name":"Tom & 'Jerry'"}})",
        R"({"header":{"type":"Seat"},"payload":{"name":"Ann &lt;3"}})",
        R"({"header":{"type":"Pot"},"payload":{"share":0.5}})",
        R"({"header":{"type":"Note","custom":true},"payload":{}})",
        R"({"header":{"type":"TableState","channel":3},"payload":{"seats":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30]}})",
    };
    for (const std::string& frame : frames) {
        connection->deliver(frame);
    }
    // All five frames are waiting by now. One frame of the runner is enough for them, because the
    // handler acknowledges each message as it arrives.
    runner.frame();
    ASSERT_GE(messages.size(), 5U);
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(messages[index].path, "callback_socketMessage");
        // Compared with the encoding of the entire frame, so text that already looks like a
        // reference must be encoded once more and not passed through as it stands.
        EXPECT_EQ(messages[index].arguments().at("packet"), html::encode(frames[index]));
        // The index "-1" marks a packet that was not split.
        EXPECT_EQ(messages[index].arguments().at("index"), "-1");
        // The text and document handed over with the message are those the argument encodes.
        EXPECT_TRUE(messages[index].hasDecodedPacket);
        EXPECT_EQ(messages[index].decodedPacket, frames[index]);
        // Both sides are parsed and written out again, so the comparison is of the documents and
        // not of their spacing.
        EXPECT_EQ(messages[index].parsedPacket.dump(), Json::parse(frames[index]).dump());
    }
    EXPECT_EQ(messages[3].path, "callback_customMessage");
    EXPECT_EQ(messages[3].arguments().at("packet"), html::encode(frames[3]));
    // The custom flag in the header sends this frame by another path, and only the encoded
    // argument carries its text.
    EXPECT_FALSE(messages[3].hasDecodedPacket);
    std::string joined;
    // Everything from index 4 on is a piece of the last frame. Each piece is decoded on its own
    // before joining, which works only if no encoded character is cut in two.
    for (std::size_t index = 4; index < messages.size(); ++index) {
        joined += html::decode(messages[index].arguments().at("packet"));
        EXPECT_EQ(messages[index].decodedPacket, html::decode(messages[index].arguments().at("packet")));
        // A piece is not a whole JSON document, so it comes with its text but without a parsed
        // form.
        EXPECT_TRUE(messages[index].parsedPacket.isEmpty());
    }
    EXPECT_EQ(joined, frames[4]);
    EXPECT_EQ(messages.back().arguments().at("index"), "0");

    // A broken frame ends the connection.
    log::LogCapture capture;
    messages.clear();
    // Lacks its last closing brace, so it cannot be parsed. The page passes none of it on, and the
    // only message is the closed socket.
    connection->deliver(R"({"header":{"type":"Seat"})");
    runner.frame();
    EXPECT_EQ(paths(), std::vector<std::string>{"callback_socketClosed"});
    EXPECT_FALSE(connection->isOpen());
    EXPECT_TRUE(capture.contains("broken frame from the server"));
}

TEST_F(ConnectorPageTest, StartWithoutAServerAddressReportsAClosedSocketOnce)
{
    load();
    log::LogCapture capture;
    // Answers "0" although no connection follows: the arguments were in order, and the failure is
    // reported by message instead.
    EXPECT_EQ(evaluate("window.startGame('mc', 'tok', 'nowhere', 'mobile:android', 'False');"), "0");
    // Leaves five seconds for a second report, which must not come.
    runner.advance(5.0);
    EXPECT_EQ(paths(), std::vector<std::string>{"callback_socketClosed"});
    EXPECT_EQ(pageState->state(), ConnectorPage::State::Closed);
    EXPECT_TRUE(capture.contains(log::Level::Error, "no game-server address for environment nowhere"));
    // The page is already closed, so closing it again adds no message.
    evaluate("window.closeCoreServer()");
    EXPECT_EQ(paths(), std::vector<std::string>{"callback_socketClosed"});
}

TEST_F(ConnectorPageTest, MessagesNeedTheRegisteredScheme)
{
    // Loads the page without load(), which would register the scheme.
    view.loadPage("local_www/webview.html");
    runner.frame();
    log::LogCapture capture;
    evaluate("window.isSocketConnected();");
    // The message never got to the handler, so nothing acknowledged it automatically; the test has
    // to do that itself further down.
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(capture.contains("outside the message scheme"));
    // Registered later, the scheme lets the page's next message through (after the
    // acknowledgement that the dropped one still waits for).
    view.registerMessageScheme("mistvale");
    evaluate("window.pushPacket();");
    evaluate("window.isSocketConnected();");
    EXPECT_EQ(paths(), std::vector<std::string>{"callback_isSocketConnected"});
}

// A page that records the calls it gets and answers each with its position.
class CallRecordingPage : public NativePage {
public:
    explicit CallRecordingPage(std::vector<std::string>& calls)
        : m_calls(calls)
    {
    }
    // Writes the function name and then each argument after a space, so a call without arguments
    // is recorded as the bare name. The answer is the length of the list after adding, so the
    // first call gets "1" and clearing the list starts the count again.
    std::string call(const ScriptCall& call) override
    {
        std::string text = call.function;
        for (const ScriptValue& argument : call.arguments) {
            text += " " + argument.text;
        }
        m_calls.push_back(text);
        return std::to_string(m_calls.size());
    }
    std::string_view messageScheme() const override { return "mistvale"; }
    bool takeMessage(WebViewMessage&) override { return false; }

private:
    // Belongs to the test and must outlive the page, which may still be called while its view is
    // being destroyed.
    std::vector<std::string>& m_calls;
};

// Calls without arguments are read once and then known by their text; whichever way a script is
// read, the page gets the calls in the order of the scripts, each the script's own.
TEST_F(ConnectorPageTest, ScriptsReachThePageInTheirOrderWhetherReadOrKnown)
{
    std::vector<std::string> calls;
    view.registerPage("local_www/calls.html", [&calls] { return std::make_unique<CallRecordingPage>(calls); });
    view.loadPage("local_www/calls.html");
    runner.frame();
    // Mixes repeated calls, the same call spelled with an extra space, a call with an argument and
    // a script that cannot be read.
    const std::vector<std::string> scripts = {"window.pushPacket();", "window.closeCoreServer();",
        "window.pushPacket();", "window.pushPacket() ;", "window.setGsUrl('wss://a');", "broken(",
        "window.closeCoreServer();", "window.pushPacket() ;", "window.pushPacket();"};
    // In the second pass every script text has been seen before, and the results must not differ
    // from those of the first.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        calls.clear();
        std::vector<std::string> codes;
        for (const std::string& script : scripts) {
            view.evaluateScript(script, [&codes](const std::string& code) { codes.push_back(code); });
        }
        // One without a completion is run all the same.
        view.evaluateScript("window.closeCoreServer();");
        log::LogCapture capture;
        runner.frame();
        // Ten scripts are run, but the broken one never gets to the page, which leaves nine calls.
        EXPECT_EQ(calls, (std::vector<std::string>{"pushPacket", "closeCoreServer", "pushPacket", "pushPacket",
                             "setGsUrl wss://a", "closeCoreServer", "pushPacket", "pushPacket", "closeCoreServer"}));
        // The "1" in sixth place is the code for the broken script, not a position, so the count
        // goes on with "6" after it. The ninth call has no callback, and its answer appears
        // nowhere.
        EXPECT_EQ(codes, (std::vector<std::string>{"1", "2", "3", "4", "5", "1", "6", "7", "8"}));
        EXPECT_TRUE(capture.contains("malformed script"));
    }
    // Known or not, a call finds no page once the page has gone.
    view.loadPage("local_www/none.html");
    runner.frame();
    // This text was run many times above, while the script on the next line is new to the view;
    // both must find the page gone.
    EXPECT_EQ(evaluate("window.pushPacket();"), "4");
    EXPECT_EQ(evaluate("window.isSocketConnected();"), "4");
}

// A packet sent in the frame that ends the scene (an accepted invitation's acknowledgement just
// before the table opens) still reaches the page before the view and its page go.
TEST_F(ConnectorPageTest, ScriptsQueuedWhenTheViewGoesStillReachThePage)
{
    // Declared outside the block, because the page still writes to it while the view is destroyed.
    std::vector<std::string> calls;
    {
        NativeWebView leaving{engine};
        leaving.registerPage("local_www/calls.html", [&calls] { return std::make_unique<CallRecordingPage>(calls); });
        leaving.loadPage("local_www/calls.html");
        // Loads the page before the scripts are queued. No further frame is given, so they are
        // still waiting when the block ends.
        runner.frame();
        bool answered = false;
        leaving.evaluateScript("window.setGsUrl('wss://a');", [&answered](const std::string&) { answered = true; });
        leaving.evaluateScript("window.closeCoreServer();");
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(answered);
    }
    // Both calls were made by the destruction of the view, in the order in which they were queued.
    EXPECT_EQ(calls, (std::vector<std::string>{"setGsUrl wss://a", "closeCoreServer"}));
}

TEST(FakeWebViewTest, RecordsScriptsAndInjectsMessages)
{
    FakeWebView view;
    view.registerMessageScheme("mistvale");
    view.setResultCode("getHashingAuth", "1");
    std::vector<std::string> codes;
    view.evaluateScript("window.getHashingAuth('a','b');", [&](const std::string& code) { codes.push_back(code); });
    view.evaluateScript("window.pushPacket();", [&](const std::string& code) { codes.push_back(code); });
    view.evaluateScript("broken(", [&](const std::string& code) { codes.push_back(code); });
    // The fake answers inside evaluateScript, with no frame needed. The first "1" is the code set
    // above, "0" is what a function without a set code gets, and the last "1" is for the script
    // that cannot be read.
    EXPECT_EQ(codes, (std::vector<std::string>{"1", "0", "1"}));
    EXPECT_EQ(view.countScript("window.pushPacket();"), 1);
    EXPECT_EQ(view.callsOf("getHashingAuth").size(), 1u);

    std::vector<WebViewMessage> received;
    view.messageReceived.connect([&](const WebViewMessage& message) { received.push_back(message); });
    EXPECT_TRUE(view.injectUrl("mistvale://callback_welcome?diffServerTime=42"));
    EXPECT_FALSE(view.injectUrl("https://callback_welcome?diffServerTime=42"));
    view.injectMessage("callback_socketOpened");
    // Three injections, two messages: the URL of the other scheme was refused and did not reach
    // the handler.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].arguments().at("diffServerTime"), "42");
    EXPECT_EQ(received[1].path, "callback_socketOpened");
}

} // namespace
} // namespace engine
