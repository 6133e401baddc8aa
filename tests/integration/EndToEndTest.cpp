// One trip through the real stack: account login and authorisation over HTTP, then the game
// server over WebSocket through the connector page, with a long answer in pieces.
#include "platform/http/CurlHttpClient.h"
#include "platform/net/UrlCoding.h"
#include "platform/webview/ConnectorPage.h"
#include "platform/webview/NativeWebView.h"
#include "platform/webview/ScriptLiteral.h"

#include "tests/integration/BridgeDouble.h"
#include "tests/integration/NetworkFixture.h"

#include <gtest/gtest.h>

namespace testintegration {
namespace {

using engine::Json;
using engine::ScriptLiteral;

// Builds the scenario in two steps: the fixed parts are parsed from text, while the 30 table rows
// and the rule that sends them are assembled as values. The rows make the answer far larger than
// the piece limit the test sets.
std::string scenario()
{
    Json rows = Json::object();
    for (int index = 0; index < 30; ++index) {
        Json row = Json::object();
        row.set("gameNumber", 1000 + index);
        // Quotes, angle brackets, an ampersand, apostrophes and a three-byte UTF-8 euro sign must
        // all survive JSON, the socket, the splitting into pieces and the script call. The test
        // compares the name of row 29 character by character.
        row.set("name", "Table \"" + std::to_string(index) + "\" <NL> & 'friends' \xE2\x82\xAC");
        // The rows are members of an object under the keys "0" to "29", not array items, which is
        // why the test looks one up with a string key.
        rows.set(std::to_string(index), row);
    }
    Json answer = Json::parse(R"({"header": {"type": "DataSetResult"}, "payload": {"classes": ["game-details"], "totalSize": 30}})");
    answer["payload"].set("elements", rows);
    Json document = Json::parse(R"({
        "accounts": [{"id": "alice", "password": "s3cret", "profile": {"id": "7"}, "balance": {"real": {"value": 4200}}}],
        "routes": [
            {"method": "POST", "path": "/agent/*/account/login", "handler": "accountLogin"},
            {"method": "GET", "path": "/agent/*/authorize", "handler": "authorize"},
            {"method": "GET", "path": "/frontend/login", "handler": "frontendLogin"},
            {"method": "GET", "path": "/frontend/balance", "handler": "balance"}
        ],
        "gameServer": {"serverTimeOffsetMillis": -250, "rules": []}})");
    // The rule answers a DataSet packet on channel 5, the same type and channel the test sends.
    // Change one side and the wait for the answer runs out.
    Json rule = Json::parse(R"({"on": "packet", "type": "DataSet", "channel": 5})");
    Json action = Json::object();
    action.set("packet", answer);
    // The answer's header above names no channel, so the 5 that the test reads from the received
    // header comes from this echo.
    action.set("echoChannel", true);
    Json actions = Json::array();
    actions.push(action);
    rule.set("actions", actions);
    document["gameServer"]["rules"].push(rule);
    return document.dump();
}

class EndToEndTest : public NetworkFixture {
protected:
    // Runs frames until the transfer is done and returns its response. If the wait runs out, the
    // expectation fails and a default response is returned instead, so the completion is not read
    // early. It uses EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    engine::QelmWebResponse fetch(engine::HttpRequest request)
    {
        auto transfer = http.start(std::move(request));
        EXPECT_TRUE(frameUntil([&] { return transfer->isDone(); }));
        return transfer->isDone() ? transfer->completion().value() : engine::QelmWebResponse{};
    }

    // Takes the path with its query and puts the network's base address in front. The
    // authorization text must include its scheme, "Basic " or "Bearer ", since it is sent as
    // given.
    engine::HttpRequest request(std::string method, std::string path, std::string authorization)
    {
        engine::HttpRequest built;
        built.method = std::move(method);
        built.url = network.baseUrl() + path;
        built.header("Content-Type", "application/json");
        built.header("Authorization", std::move(authorization));
        return built;
    }

    engine::CurlHttpClient http{engine};
    engine::NativeWebView view{engine};
    // Declared after view because it is constructed from it; members are built in order of
    // declaration.
    BridgeDouble bridge{view};
};

TEST_F(EndToEndTest, LoginThenAPacketWithChannelAndItsAnswerInPieces)
{
    std::string document = scenario();
    startNetwork(document.c_str());
    engine::ConnectorPageSettings settings;
    settings.serverUrls["dev"] = network.gameServerUrl();
    // A row takes more than 50 bytes, so 30 rows exceed 1,500 bytes; at 256 bytes a piece that is
    // at least six pieces, well above the three checked at the end.
    settings.maxPieceBytes = 256;
    // The factory captures a copy of settings, so the server address and the piece limit must be
    // set before this point. The page has to be registered before loadPage asks for it.
    view.registerPage(std::string(engine::ConnectorPage::kPagePath),
        [this, settings]() { return std::make_unique<engine::ConnectorPage>(engine, settings); });
    view.loadPage("local_www/webview.html");
    runner.frame();

    // The page turns the typed password into the login credential.
    bridge.call("window.getHashingAuth(" + ScriptLiteral::quote("alice") + ", " + ScriptLiteral::quote("s3cret") + ");");
    ASSERT_TRUE(frameUntil([&] { return !bridge.hashingAuths.empty(); }));

    // The credential from the page goes out as the Basic value unchanged, and hashed_secret=true
    // tells the back-end that it is not the plain password.
    engine::QelmWebResponse login = fetch(request("POST", "/agent/demo/account/login?hashed_secret=true&client_version=1.0.0", "Basic " + bridge.hashingAuths[0]));
    ASSERT_TRUE(login.IsSuccess);
    ASSERT_EQ(login.StatusCode, 200);
    std::string sessionToken = Json::parse(login.DataAsText)["sessionToken"].asString();

    std::string redirect = network.baseUrl() + "/frontend/login?agent_number=1&client_version=1.0.0";
    // The redirect address has a query of its own. Without form encoding, its "&client_version="
    // would end redirect_uri and count as another parameter of the authorize request.
    engine::QelmWebResponse frontEnd = fetch(request("GET",
        "/agent/demo/authorize?client_id=vorn&redirect_uri=" + engine::url::formEncode(redirect) + "&response_type=code&state=", "Bearer " + sessionToken));
    ASSERT_EQ(frontEnd.StatusCode, 200);
    std::string internalToken = Json::parse(frontEnd.DataAsText)["internalToken"].asString();
    EXPECT_EQ(internalToken, "internal-alice");
    // 4200 is alice's balance in the scenario, so the token obtained from the login is shown to
    // open the right account.
    EXPECT_EQ(Json::parse(fetch(request("GET", "/frontend/balance", "Bearer " + internalToken)).DataAsText)["real"]["value"].asInt(), 4200);

    // 'dev' selects the entry of the same name in settings.serverUrls, which holds the local game
    // server's address.
    bridge.call("window.startGame('mc', " + ScriptLiteral::quote(internalToken) + ", 'dev', 'mobile:android', 'False');");
    ASSERT_TRUE(frameUntil([&] { return bridge.count("callback_welcome") == 1; }));
    // Comparing the whole list checks the order as well as the content: hashing, socket opened,
    // welcome, with no other callback in between.
    EXPECT_EQ(bridge.paths, (std::vector<std::string>{"callback_getHashingAuth", "callback_socketOpened", "callback_welcome"}));
    // The welcome passes on the scenario's serverTimeOffsetMillis, sign included.
    EXPECT_EQ(bridge.welcomes[0], "-250");

    std::string code;
    bridge.call("window.kSendCorePacketWithChannel(5, 'DataSet', " + ScriptLiteral::quote(R"({"classes":["game-details"],"viewport":{"where":[1000],"size":30}})") + ");", &code);
    ASSERT_TRUE(frameUntil([&] { return !bridge.packets.empty(); }));
    EXPECT_EQ(code, "0");
    // Checked on the server's side, so the channel argument is known to have travelled in the
    // packet's header and not just to have been kept by the page.
    EXPECT_EQ(network.receivedPackets("DataSet")[0]["header"]["channel"].asInt(), 5);

    Json received = Json::parse(bridge.packets[0]);
    EXPECT_EQ(received["header"]["type"].asString(), "DataSetResult");
    EXPECT_EQ(received["header"]["channel"].asInt(), 5);
    EXPECT_EQ(received["payload"]["elements"].size(), 30u);
    EXPECT_EQ(received["payload"]["elements"]["29"]["name"].asString(), "Table \"29\" <NL> & 'friends' \xE2\x82\xAC");
    EXPECT_GT(bridge.pieces, 3);
    // One acknowledgement for every message, the pieces included.
    EXPECT_EQ(bridge.acknowledgements, static_cast<int>(bridge.paths.size()));
}

} // namespace
} // namespace testintegration
