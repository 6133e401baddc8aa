// The bridge's page calls and message rules against the fake web view: acknowledgements,
// reassembly of pieces, drops, hand-overs and the escaping of script literals.
#include "tests/server/BridgeFixture.h"

#include "core/FormatError.h"
#include "platform/log/LogCapture.h"
#include "platform/net/HtmlEntities.h"

#include <gtest/gtest.h>

namespace {

using testserver::BridgeFixture;

// Builds the packet text the tests feed to the bridge. The type goes in between quotes without
// escaping, and the payload is pasted in as raw JSON, so callers must pass a payload that is
// already valid JSON text. packetText("GameList") gives
// {"header":{"type":"GameList"},"payload":{}}.
std::string packetText(const std::string& type, const std::string& payload = "{}")
{
    return R"({"header":{"type":")" + type + R"("},"payload":)" + payload + "}";
}

class SocketControllerMessagesTest : public BridgeFixture {
protected:
    // Sends one piece the way the page does: the text is HTML-encoded and the index travels as
    // text. The tests count down to "0" for the last piece and use "-1" for a packet that was not
    // cut. Each piece is encoded after the cut, so a cut cannot fall inside a character reference.
    void piece(const std::string& text, const std::string& index)
    {
        message("callback_socketMessage", {{"packet", engine::html::encode(text)}, {"index", index}});
    }
};

TEST_F(SocketControllerMessagesTest, CreatesOneHiddenWebViewWithTheConnectorPage)
{
    enterScene("IntroScene");
    // An assertion, not an expectation, because the lines below dereference the view.
    ASSERT_EQ(views.size(), 1U);
    engine::FakeWebView* page = view();
    EXPECT_EQ(page->loadedPages(), std::vector<std::string>{"local_www/webview.html"});
    EXPECT_EQ(page->schemes().count("mistvale"), 1U);
    // The view is 540 wide and starts at -3240, so its right edge lies at -2700: the whole frame
    // is left of the visible area.
    EXPECT_EQ(page->frame().x, -3 * 1080);
    EXPECT_EQ(page->frame().y, 0);
    EXPECT_EQ(page->frame().width, 540);
    EXPECT_EQ(page->frame().height, 960);
    EXPECT_FALSE(page->isBackButtonEnabled());
    EXPECT_FALSE(page->isContentDebuggingEnabled());
    // The callback must be set before the next line calls it, so an empty one ends the test here.
    ASSERT_TRUE(page->shouldClose);
    EXPECT_FALSE(page->shouldClose());
    // A second opening reuses the view.
    bridge->OpenWebViewForSocketIO();
    EXPECT_EQ(views.size(), 1U);
}

TEST_F(SocketControllerMessagesTest, PiecesAreJoinedInArrivalOrderAndDeliveredOnceAfterTheLast)
{
    enterLoaded("IntroScene");
    // The note carries an ampersand, angle brackets and both kinds of quote, so the text survives
    // only if encoding and decoding are exact inverses.
    const std::string whole = packetText("TableState", R"({"note":"a&b <c> \"q\" 'x'"})");
    piece(whole.substr(0, 10), "2");
    // Takes characters 10 to 29, which with the first ten makes the 30 characters expected in
    // combinedString below. The buffer therefore holds decoded text, and nothing is delivered
    // while the index is above 0.
    piece(whole.substr(10, 20), "1");
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(bridge->combinedString, whole.substr(0, 30));
    piece(whole.substr(30), "0");
    // Every piece is acknowledged, not just the one that completes the packet.
    EXPECT_EQ(acknowledgements(), 3);
    ASSERT_EQ(received.size(), 1U);
    // Both sides are parsed and printed again, so the comparison is about content and not about
    // spacing.
    EXPECT_EQ(received[0].dump(), engine::Json::parse(whole).dump());
    EXPECT_EQ(lobbyRoot->lastSocketMessage()["payload"]["note"].asString(), "a&b <c> \"q\" 'x'");
    EXPECT_TRUE(bridge->combinedString.empty());
}

TEST_F(SocketControllerMessagesTest, ALoneLastPieceIsDeliveredAlone)
{
    enterLoaded("IntroScene");
    // Index "0" means "last piece". With nothing collected before it, the joined text is this
    // piece alone, so a packet cut into one piece needs no special case.
    piece(packetText("GameList"), "0");
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0]["header"]["type"].asString(), "GameList");
    EXPECT_EQ(acknowledgements(), 1);
}

TEST_F(SocketControllerMessagesTest, AWholePacketBetweenPiecesLeavesThemUntouched)
{
    enterLoaded("IntroScene");
    const std::string split = packetText("Split", R"({"n":1})");
    piece(split.substr(0, 12), "1");
    // Index "-1" must bypass the buffer. If this text were appended to the 12 characters already
    // waiting, neither packet would parse. Arrival order also shows here: the uncut packet is
    // delivered first, although the split one began earlier.
    piece(packetText("Whole"), "-1");
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0]["header"]["type"].asString(), "Whole");
    piece(split.substr(12), "0");
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[1]["header"]["type"].asString(), "Split");
    EXPECT_EQ(received[1]["payload"]["n"].asInt(), 1);
    EXPECT_EQ(acknowledgements(), 3);
}

TEST_F(SocketControllerMessagesTest, APieceOrDocumentHandedOverActsExactlyAsTheArgumentsDo)
{
    // The page in this process hands over each piece as it was before encoding and a whole
    // packet as the document it read; a page that does not gives only the arguments. Text that
    // looks like a reference ("&amp;") must not be decoded twice, pieces are joined either way,
    // and a broken packet fails alike.
    const std::string noted = packetText("TableState", R"({"note":"a&amp;b <c> \"q\" 'x' &#39;"})");
    // The three rows below cut this text at 12 and 21 without gap or overlap: 0 to 11, 12 to 20,
    // then the rest.
    const std::string split = packetText("Split", R"({"n":1,"s":"&lt;&"})");
    // One message of the sequence. withDocument may be true only for a complete, well-formed
    // packet, because the loop below dereferences the parse result. Pieces and the broken text
    // must leave it false.
    struct Sent {
        std::string text;
        std::string index;
        bool withDocument;
    };
    // The order matters: the broken packet, which lacks its closing brace, comes after the split
    // one and before two good ones, so a failure that disturbed later messages would show. The
    // last row is a whole packet without a document, which covers handing over the text alone.
    const std::vector<Sent> sent = {
        {noted, "-1", true},
        {split.substr(0, 12), "2", false},
        {split.substr(12, 9), "1", false},
        {split.substr(21), "0", false},
        {R"({"header":{"type":"Broken"})", "-1", false},
        {packetText("HeartBeat"), "-1", true},
        {packetText("GameList", R"({"name":"O'Neil &gt;"})"), "-1", false},
    };
    // A copy of what one pass left behind, taken because the next pass enters the scene again and
    // works on the same fixture members.
    struct Outcome {
        std::vector<std::string> received;
        int acknowledgements = 0;
        bool failed = false;
        std::string joined;
    };
    std::vector<Outcome> outcomes;
    // The same messages run twice, first with arguments only and then with the hand-over, and both
    // passes are held to the same expected values.
    for (const bool handOver : {false, true}) {
        SCOPED_TRACE(handOver ? "handed over" : "arguments only");
        // Created inside the loop so that an error logged in the first pass cannot satisfy the
        // check of the second.
        engine::log::LogCapture log;
        enterLoaded("IntroScene");
        for (const Sent& piece : sent) {
            // The message is built here and emitted on the view's signal because the hand-over
            // fields have to be filled in beside the arguments.
            engine::WebViewMessage message;
            message.path = "callback_socketMessage";
            message.setArguments({{"packet", engine::html::encode(piece.text)}, {"index", piece.index}});
            if (handOver) {
                // The text before encoding. The arguments still hold the encoded form, so decoding
                // this one would turn the literal "&amp;" in the note into "&" and change the
                // packet.
                message.decodedPacket = piece.text;
                message.hasDecodedPacket = true;
                if (piece.withDocument) {
                    message.parsedPacket = *engine::Json::parseStrict(piece.text);
                }
            }
            view()->messageReceived.emit(message);
        }
        Outcome outcome;
        for (const engine::Json& packet : received) {
            outcome.received.push_back(packet.dump());
        }
        outcome.acknowledgements = acknowledgements();
        // Searches for the parser's complaint about the broken row; the flag has to be true in
        // both passes.
        outcome.failed = log.contains(engine::log::Level::Error, "not a JSON object");
        outcome.joined = bridge->combinedString;
        outcomes.push_back(outcome);
    }
    // Three of the seven messages become deliveries: the noted packet, the joined one and the last
    // row. HeartBeat is dropped and the broken text does not parse. The index 6 refers to the
    // position in the table above and must follow if rows are added or moved.
    const std::vector<std::string> expected
        = {engine::Json::parse(noted).dump(), engine::Json::parse(split).dump(), engine::Json::parse(sent[6].text).dump()};
    for (const Outcome& outcome : outcomes) {
        EXPECT_EQ(outcome.received, expected);
        // All seven messages are acknowledged, the dropped and the broken one included, so
        // acknowledgement does not depend on what becomes of the packet.
        EXPECT_EQ(outcome.acknowledgements, static_cast<int>(sent.size()));
        EXPECT_TRUE(outcome.failed);
        EXPECT_TRUE(outcome.joined.empty());
    }
}

TEST_F(SocketControllerMessagesTest, ConnectorPagePacketsAreAcknowledgedAndDropped)
{
    enterLoaded("IntroScene");
    // These types stop at the bridge: three acknowledgements go out, yet neither the recorded
    // packets nor the lobby root sees anything.
    for (const char* type : {"HeartBeat", "Welcome", "LoginResult"}) {
        piece(packetText(type), "-1");
    }
    EXPECT_EQ(acknowledgements(), 3);
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(lobbyRoot->lastSocketMessage().isEmpty());
}

TEST_F(SocketControllerMessagesTest, TablePacketsGoToTheDispatcherAndLobbyPacketsToTheLobbyRoot)
{
    enterLoaded("GameScene");
    piece(packetText("TableState"), "-1");
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0]["header"]["type"].asString(), "TableState");

    // Entering the lobby scene changes the receiver, so the second packet is looked for at the
    // lobby root.
    enterLoaded("IntroScene");
    piece(packetText("DataSetResult"), "-1");
    EXPECT_EQ(lobbyRoot->lastSocketMessage()["header"]["type"].asString(), "DataSetResult");
}

TEST_F(SocketControllerMessagesTest, CustomMessagesAreNeverAcknowledgedAndReachOnlyTheTableDispatcher)
{
    enterLoaded("IntroScene");
    // A custom message has no index: its packet is always whole. In the lobby scene it reaches
    // nobody, which the two checks on the receivers establish.
    message("callback_customMessage", {{"packet", engine::html::encode(packetText("Notice"))}});
    EXPECT_EQ(acknowledgements(), 0);
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(lobbyRoot->lastSocketMessage().isEmpty());

    enterLoaded("GameScene");
    message("callback_customMessage", {{"packet", engine::html::encode(packetText("Notice"))}});
    // The types dropped from socket messages are dropped on this path too: of the two messages
    // sent in the table scene only Notice arrives.
    message("callback_customMessage", {{"packet", engine::html::encode(packetText("HeartBeat"))}});
    EXPECT_EQ(acknowledgements(), 0);
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0]["header"]["type"].asString(), "Notice");
}

TEST_F(SocketControllerMessagesTest, UnknownPathsAreIgnoredWithoutAcknowledgement)
{
    enterLoaded("IntroScene");
    message("callback_somethingElse");
    // Differs from the real path "callback_socketOpened" only in its capitals, so paths are
    // matched with case. A match would have set isConnected.
    message("Callback_SocketOpened");
    EXPECT_EQ(acknowledgements(), 0);
    EXPECT_FALSE(bridge->isConnected);
}

TEST_F(SocketControllerMessagesTest, ABrokenMessageEndsOnlyItself)
{
    engine::log::LogCapture log;
    enterLoaded("IntroScene");
    // An index that is no number is logged with its text. The packet is neither delivered nor left
    // in combinedString, where it would spoil the next joined packet.
    piece(packetText("First"), "x1");
    // Whole by its index but not JSON. It is acknowledged all the same, and the packet after it is
    // still delivered.
    piece("{not json", "-1");
    piece(packetText("Third"), "-1");
    EXPECT_EQ(acknowledgements(), 3);
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0]["header"]["type"].asString(), "Third");
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "x1"));
    EXPECT_TRUE(bridge->combinedString.empty());
}

TEST_F(SocketControllerMessagesTest, OnlyTheLoadedConnectorPageIsListenedTo)
{
    state->internalToken = "internal-demo";
    enterScene("IntroScene");
    // Before the page has loaded.
    message("callback_socketOpened");
    EXPECT_EQ(acknowledgements(), 0);
    EXPECT_FALSE(bridge->isConnected);
    // After the view moved on to some other page.
    view()->finishLoading();
    // A finished load of another address must end the listening that finishLoading began. The same
    // message as before is then ignored again.
    view()->pageFinished.emit("https://elsewhere.example/page.html", true);
    message("callback_socketOpened");
    EXPECT_EQ(acknowledgements(), 0);
    EXPECT_FALSE(bridge->isConnected);
}

TEST_F(SocketControllerMessagesTest, ConnectionStateMessagesSetTheFlag)
{
    enterLoaded("IntroScene");
    // The four messages alternate between true and false, so each check sees the flag change and
    // cannot pass on a value left from the step before.
    message("callback_socketReopened");
    EXPECT_TRUE(bridge->isConnected);
    message("callback_socketClosed");
    EXPECT_FALSE(bridge->isConnected);
    // This packet is percent-encoded, unlike the HTML-encoded packets of socket and custom
    // messages.
    message("callback_joined", {{"packet", engine::url::percentEncode("{}")}});
    EXPECT_TRUE(bridge->isConnected);
    message("callback_unjoined");
    EXPECT_FALSE(bridge->isConnected);
    EXPECT_EQ(acknowledgements(), 4);
}

// Texts a player may type (notes, table passwords) and the characters that could end or break
// a script literal.
const std::vector<std::string> kHostileTexts = {
    "it's mine",
    "back\\slash \\' \\\\",
    "line\nfeed and\rreturn",
    "sep\xE2\x80\xA8line\xE2\x80\xA9para",
    std::string("nul\0bell\x07tab\tesc\x1b del\x7f", 23),
    "'); window.closeCoreServer(); ('",
    "\"double\" </script>",
};

// Each text passes through every place where a string enters a script: the payload, the packet
// type and both hashing arguments. The arguments are then read back as the page would see them.
// The text with a NUL is built with an explicit length, since a plain literal would end at that
// character.
TEST_F(SocketControllerMessagesTest, UserTextsReachThePageUnchanged)
{
    enterLoaded("IntroScene");
    for (const std::string& text : kHostileTexts) {
        SCOPED_TRACE(text);
        // Without this the count of three below would include the scripts of the previous text.
        view()->clearScripts();
        engine::Json payload = engine::Json::object();
        payload.set("note", text);
        bridge->sendCorePacket("AddPlayerNote", payload);
        bridge->sendCorePacketWithChannel(7, text, payload);
        // An empty receiver is accepted; only the script matters here.
        bridge->getHashingAuth(text, text, nullptr);
        ASSERT_EQ(view()->scripts().size(), 3U);
        // A raw line feed or carriage return ends a script literal early, and so does U+2028, the
        // bytes E2 80 A8, in older script engines. They have to appear in escaped form.
        for (const std::string& script : view()->scripts()) {
            EXPECT_EQ(script.find('\n'), std::string::npos);
            EXPECT_EQ(script.find('\r'), std::string::npos);
            EXPECT_EQ(script.find("\xE2\x80\xA8"), std::string::npos);
        }
        std::vector<engine::ScriptValue> plain = lastCall("kSendCorePacket");
        ASSERT_EQ(plain.size(), 2U);
        EXPECT_EQ(plain[0].text, "AddPlayerNote");
        // The payload is wrapped twice, as JSON and then as a script literal. lastCall undoes the
        // literal and the parse undoes the JSON, so equality proves both layers.
        EXPECT_EQ(engine::Json::parse(plain[1].text)["note"].asString(), text);
        std::vector<engine::ScriptValue> table = lastCall("kSendCorePacketWithChannel");
        ASSERT_EQ(table.size(), 3U);
        EXPECT_EQ(table[0].integer, 7);
        EXPECT_EQ(table[1].text, text);
        EXPECT_EQ(engine::Json::parse(table[2].text)["note"].asString(), text);
        std::vector<engine::ScriptValue> hashing = lastCall("getHashingAuth");
        ASSERT_EQ(hashing.size(), 2U);
        EXPECT_EQ(hashing[0].text, text);
        EXPECT_EQ(hashing[1].text, text);
    }
}

TEST_F(SocketControllerMessagesTest, PayloadsArePrintedCompactlyWithEmptyObjectForNone)
{
    enterLoaded("IntroScene");
    bridge->sendCorePacket("FetchStakingVerifiedAccount");
    EXPECT_EQ(view()->scripts().back(), "window.kSendCorePacket('FetchStakingVerifiedAccount', '{}');");
    // A null value given explicitly is printed as 'null'; only a left-out payload becomes '{}'.
    bridge->sendCorePacket("FetchRailTableTickets", engine::Json());
    EXPECT_EQ(view()->scripts().back(), "window.kSendCorePacket('FetchRailTableTickets', 'null');");
    // The space in the input is gone from the script, because the payload is printed from the
    // parsed value.
    bridge->sendCorePacketWithChannel(-3, "Leave", engine::Json::parse(R"({"a": [1, 2]})"));
    EXPECT_EQ(view()->scripts().back(), "window.kSendCorePacketWithChannel(-3, 'Leave', '{\"a\":[1,2]}');");
    bridge->fetchRegisteredGames();
    EXPECT_EQ(view()->scripts().back(), "window.kSendCorePacket('RegisteredGames', '{}');");
    bridge->getDataSetWithString(R"({"classes":["tables","cash"]})");
    EXPECT_EQ(view()->scripts().back(), "window.kSendCorePacket('DataSet', '{\"classes\":[\"tables\",\"cash\"]}');");
    const std::vector<testsupport::SentPacket>& sent = sentPackets();
    ASSERT_EQ(sent.size(), 5U);
    EXPECT_EQ(sent[0].payload.dump(), "{}");
    EXPECT_EQ(sent[2].channel, -3);
    // Only the table packet went out on a channel, even one the registry never gives.
    for (std::size_t index = 0; index < sent.size(); ++index) {
        EXPECT_EQ(sent[index].hasChannel(), index == 2) << sent[index].type;
    }
}

TEST_F(SocketControllerMessagesTest, PageCallsWithoutArgumentsHaveTheirExactTexts)
{
    enterLoaded("IntroScene");
    bridge->closeCoreServer();
    // Filled by hand so that the check for an empty buffer below proves that the cleaning call
    // empties the bridge's side as well as the page's.
    bridge->combinedString = "half";
    bridge->cleanSplitStringsForWebView();
    bridge->setGsUrl("ws://127.0.0.1:18091/gs");
    std::vector<std::string> expected = {"window.closeCoreServer()", "window.cleanSplitStringsForWebView();",
        "window.setGsUrl('ws://127.0.0.1:18091/gs');"};
    // Compares the complete list, so order and punctuation count too: the first call ends without
    // a semicolon, the other two with one.
    EXPECT_EQ(view()->scripts(), expected);
    EXPECT_TRUE(bridge->combinedString.empty());
    EXPECT_EQ(bridge->gsUrl(), "ws://127.0.0.1:18091/gs");
}

TEST_F(SocketControllerMessagesTest, SendsWithoutAWebViewAreDropped)
{
    // Loads the scene and runs a single frame instead of using enterScene, which stops at the
    // moment when the bridge exists but has not opened its view.
    engine.scenes().loadScene("IntroScene");
    runner.frame();
    // Built but not started: no web view yet.
    ASSERT_NE(bridge, nullptr);
    ASSERT_EQ(bridge->webView, nullptr);
    bridge->sendCorePacket("LiveConnectivity");
    bridge->sendCorePacketWithChannel(1, "Leave", engine::Json::object());
    std::string auth;
    // The receiver must be answered even though no call can be made, and before getHashingAuth
    // returns, since no frame runs between this line and the check.
    bridge->getHashingAuth("id", "pw", [&auth](const std::string& answer) { auth = answer; });
    EXPECT_EQ(auth, "failure");
    EXPECT_TRUE(views.empty());
}

TEST_F(SocketControllerMessagesTest, HashingAnswersReachTheLatestReceiver)
{
    enterLoaded("IntroScene");
    std::vector<std::string> first;
    std::vector<std::string> second;
    bridge->getHashingAuth("id", "pw", [&first](const std::string& auth) { first.push_back(auth); });
    // There is one receiver at a time: this call replaces the first, so the single answer goes to
    // the second alone.
    bridge->getHashingAuth("id", "pw", [&second](const std::string& auth) { second.push_back(auth); });
    message("callback_getHashingAuth", {{"auth", "abc=="}});
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<std::string>{"abc=="});
    // Makes the page call itself report an error code. The receiver then gets "failure" at once,
    // without any message from the page.
    view()->setResultCode("getHashingAuth", "3");
    bridge->getHashingAuth("id", "pw", [&second](const std::string& auth) { second.push_back(auth); });
    EXPECT_EQ(second.back(), "failure");
}

TEST_F(SocketControllerMessagesTest, ConnectedAnswersAreParsedAndAFailedCallAnswersFalse)
{
    enterLoaded("IntroScene");
    std::vector<bool> answers;
    bridge->isSocketConnected([&answers](bool connected) { answers.push_back(connected); });
    EXPECT_EQ(view()->scripts().back(), "window.isSocketConnected();");
    // One request receives both readable answers, so the receiver stays in place after the first.
    // Case is ignored, and "maybe" is acknowledged but passed on to nobody.
    message("callback_isSocketConnected", {{"connected", "TRUE"}});
    message("callback_isSocketConnected", {{"connected", "false"}});
    message("callback_isSocketConnected", {{"connected", "maybe"}});
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    view()->setResultCode("isSocketConnected", "4");
    bridge->isSocketConnected([&answers](bool connected) { answers.push_back(connected); });
    // Two parsed answers plus the false from the failed call. The acknowledgements stay at three
    // because that last answer did not come from a message.
    EXPECT_EQ(answers.size(), 3U);
    EXPECT_FALSE(answers.back());
    EXPECT_EQ(acknowledgements(), 3);
}

TEST_F(SocketControllerMessagesTest, PayloadParsersReadTheTextWithoutQuotes)
{
    // A number and a text holding a number give the same kind of result, since the parser works on
    // the value's text.
    EXPECT_EQ(SocketController::getPayloadParseInt(engine::Json::parse("42")), 42);
    EXPECT_EQ(SocketController::getPayloadParseInt(engine::Json("-7")), -7);
    // A text's own characters, its escapes decoded and its double quotes removed.
    EXPECT_EQ(SocketController::getPayloadParseString(engine::Json("a\"b\nc")), "ab\nc");
    // A value that is no text is printed compactly first and then loses its double quotes, so
    // ["x"] would become [x].
    EXPECT_EQ(SocketController::getPayloadParseString(engine::Json::parse("[1,\"x\"]")), "[1,x]");
    EXPECT_TRUE(SocketController::getPayloadParseBool(engine::Json("True")));
    EXPECT_FALSE(SocketController::getPayloadParseBool(engine::Json(false)));
    // The whole text has to be a number; leading digits are not enough. A null value and a word
    // other than true or false raise the same error.
    EXPECT_THROW(SocketController::getPayloadParseInt(engine::Json("4x")), FormatError);
    EXPECT_THROW(SocketController::getPayloadParseInt(engine::Json()), FormatError);
    EXPECT_THROW(SocketController::getPayloadParseBool(engine::Json("yes")), FormatError);
}

} // namespace
