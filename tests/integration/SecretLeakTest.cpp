// No secret of a session reaches a log line, a plain file of the writable folder or a table's
// packet log: a run through the real stack against the local network, with a back-end that fails
// the terms confirmation and a private table that refuses the password.
#include "core/Global.h"
#include "lobby/LobbyController.h"
#include "packets/GamesApiCo.h"
#include "packets/GamesApiSys.h"
#include "platform/files/AppFolder.h"
#include "platform/files/PackagedFiles.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/log/LogCapture.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/MemorySecureStore.h"
#include "platform/store/SecureStore.h"
#include "platform/ui/InputField.h"
#include "platform/webview/ConnectorPage.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiPopup.h"
#include "server/RestCash.h"
#include "server/RestRequest.h"
#include "server/SocketController.h"
#include "server/restAccount.h"
#include "session/GamesApi.h"
#include "session/GamesApiConnect.h"
#include "session/GamesApiDataSet.h"
#include "session/MessageController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameScene.h"
#include "table/scene/GameView.h"
#include "table/scene/PokerModel.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

#include "tests/integration/NetworkFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace testintegration {
namespace {

using engine::Json;

// Each value is distinctive enough that finding it in a log or file can only mean a leak, not a
// chance match with ordinary text. A new secret must be added in three places: the scenario or the
// run, the checks that it travelled, and the final loop.
constexpr const char* kPassword = "Pa55-w0rd-kept";
constexpr const char* kSessionToken = "sess-T0KEN-kept";
constexpr const char* kInternalToken = "int-T0KEN-kept";
constexpr const char* kTermsToken = "terms-T0KEN-kept";
constexpr const char* kTablePassword = "table-pw-kept";

// Builds the script of the local network with the secrets put in from the constants, so the values
// sent and the values searched for cannot drift apart. The confirmation route answers 500 and
// TryJoin is answered with a failure, which drives the client through its error paths, where a
// careless message could quote a token or password.
std::string scenario()
{
    Json document = Json::parse(R"({
        "accounts": [{"id": "alice", "profile": {"id": "7", "externalId": "ext-7"}}],
        "routes": [
            {"method": "POST", "path": "/agent/*/account/login", "handler": "accountLogin"},
            {"method": "GET", "path": "/agent/*/authorize", "handler": "authorize"},
            {"method": "GET", "path": "/frontend/login", "handler": "frontendLogin"},
            {"method": "POST", "path": "/frontend/terms-and-conditions/*/confirm", "status": 500,
             "body": {"error": "database"}}
        ],
        "gameServer": {"joined": {"termsAndConditions": {"message": "data-link='terms'"}}, "rules": [
            {"on": "packet", "type": "Enter", "actions": [{"packet":
                {"header": {"type": "TableState", "channel": 5}, "payload": {"gameNumber": 100, "tableNumber": 7}}}]},
            {"on": "packet", "type": "TryJoin", "actions": [{"packet":
                {"header": {"type": "JoinResult", "channel": 5}, "payload": {"gameNumber": 100, "failure": "614"}}}]}
        ]}})");
    // The copy refers to the same data as the document, so values set through it appear in the
    // dump; the login could not return kSessionToken otherwise. A clone here would lose them.
    Json account = document["accounts"][0];
    account.set("password", kPassword);
    account.set("sessionToken", kSessionToken);
    account.set("internalToken", kInternalToken);
    document["gameServer"]["joined"]["termsAndConditions"].set("token", kTermsToken);
    return document.dump();
}

// Every file below a folder, read whole.
std::string filesBelow(const std::filesystem::path& folder)
{
    // The iterator is opened with an error code, so a folder that cannot be opened gives an empty
    // string instead of an exception. An empty result would pass every search for a secret, which
    // is why the test first looks for a key it stored itself.
    std::string all;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
    }
    return all;
}

class SecretLeakTest : public NetworkFixture {
protected:
    SecretLeakTest()
    {
        // mkdtemp writes the unique name over the six X characters in place, so it needs a
        // writable string and not a literal. Each run gets its own folder, and the files searched
        // later come from this run alone.
        std::string pattern = (std::filesystem::temp_directory_path() / "secret-leak-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_appFolder = pattern;
        }
        engine.services().appFolder().setRoot(m_appFolder);
        // The secure store is kept in memory, so what the client saves there neither touches the
        // machine's real store nor shows up among the files searched.
        engine.services().exchange<engine::SecureStore>(std::make_unique<engine::MemorySecureStore>());
        // The components are created when the scene loads, not here, so bridge stays null until
        // then.
        engine.scenes().registerScene("IntroScene", [this](engine::Engine& owner) {
            owner.scenes().createRoot("Global")->addComponent<Global>();
            engine::Node* lobby = owner.scenes().createRoot("Lobby");
            lobby->addComponent<LobbyController>();
            lobby->addComponent<restAccount>();
            bridge = lobby->addComponent<SocketController>();
            CommonUi::build(lobby);
        });
        // Loading the table scene points bridge at that scene's own controller, replacing the
        // lobby's. Code that runs across the scene change must read the member again and not keep
        // an old pointer.
        GameScene::registerIn(engine, GameScene::Options(), [this](const GameScene::Parts& parts) {
            tessary = parts.tessary;
            connect = parts.connect;
            bridge = parts.bridge;
        });
    }

    ~SecretLeakTest() override
    {
        // The order matters: the scenes go first while the services their components use still
        // exist, then the store is closed, and only then is its folder removed. The store is
        // looked up with find, which may give null, and the removal takes an error code so that a
        // failure does not throw from the destructor.
        engine.scenes().destroyAll();
        if (engine::KeyValueStore* store = engine.services().find<engine::KeyValueStore>()) {
            store->close();
        }
        std::error_code error;
        std::filesystem::remove_all(m_appFolder, error);
    }

    void startAll()
    {
        const std::string document = scenario();
        // The network must be running before its addresses are read, since it listens on a free
        // port, and the page settings must be in place before a scene loads.
        startNetwork(document.c_str());
        engine::ConnectorPageSettings& settings = engine.services().pageSettings();
        // The packaged skin names the environment "local".
        settings.serverUrls["local"] = network.gameServerUrl();
        settings.maxPieceBytes = 100;
    }

    // The account login of the back-end with the page's credential; the session token, or empty.
    std::string accountLogin(const std::string& password)
    {
        // The page hashes the password and answers through a callback some frames later, so the
        // credential is empty until the wait ends.
        std::string credential;
        bridge->getHashingAuth("alice", password, [&credential](const std::string& auth) { credential = auth; });
        EXPECT_TRUE(frameUntil([&] { return !credential.empty(); }));
        // The placeholder becomes demo, giving /agent/demo/account/login, which the scenario's
        // wildcard route matches. The builder is told to add no authorisation because the Basic
        // header is set by hand below.
        engine::HttpRequest login = RestRequest::build("POST",
            "/agent/{AGENTKEY}/account/login?hashed_secret=true&client_version=1.0.0", RestRequest::Authorization::None,
            {{"{AGENTKEY}", "demo"}});
        login.header("Authorization", "Basic " + credential);
        // A refused login carries no sessionToken, and the missing field reads as an empty string;
        // the test relies on this for the wrong password.
        const Json answer = Json::parse(fetch(std::move(login)).DataAsText);
        return answer["sessionToken"].asString();
    }

    // The authorisation with the session token, through the back-end's redirect; the internal token.
    std::string authorize(const std::string& sessionToken)
    {
        // The authorize route redirects to this address, and the HTTP client follows it, so one
        // call here makes two requests at the network. The internal token comes from the answer of
        // the second, the front-end login.
        const std::string redirect = network.baseUrl() + "/frontend/login?agent_number=1&client_version=1.0.0";
        engine::HttpRequest request = RestRequest::build("GET",
            "/agent/{AGENTKEY}/authorize?client_id=vorn&redirect_uri={REDIRECT}&response_type=code&state=",
            RestRequest::Authorization::None, {{"{AGENTKEY}", "demo"}, {"{REDIRECT}", redirect}});
        request.header("Authorization", "Bearer " + sessionToken);
        return Json::parse(fetch(std::move(request)).DataAsText)["internalToken"].asString();
    }

    engine::QelmWebResponse fetch(engine::HttpRequest request)
    {
        auto transfer = http.start(std::move(request));
        EXPECT_TRUE(frameUntil([&] { return transfer->isDone(); }));
        // A transfer that did not finish in time has no completion to read, so an empty response
        // is returned after the failure is recorded.
        return transfer->isDone() ? transfer->completion().value() : engine::QelmWebResponse{};
    }

    engine::ScopedService<engine::HttpClient, engine::CurlHttpClient> httpService{engine.services(), engine};
    // This reference is bound from httpService and must stay declared after it, since members are
    // initialised in the order of their declaration.
    engine::CurlHttpClient& http = *httpService;
    SocketController* bridge = nullptr;
    Tessary* tessary = nullptr;
    GamesApiConnect* connect = nullptr;

private:
    std::filesystem::path m_appFolder;
};

TEST_F(SecretLeakTest, NoSecretReachesTheLogTheWritableFolderOrThePacketLog)
{
    // Capturing starts before the network and the scenes, so the lines logged while they start are
    // searched too.
    engine::log::LogCapture capture;
    startAll();
    engine.scenes().loadScene("IntroScene");
    runner.frames(3);
    ASSERT_NE(Global::global, nullptr);
    Global* state = Global::global;
    // Global is created by the scene, so the host can be set only after loading, and it has to be
    // set before the first request.
    state->websiteConfig.set("apiHost", network.baseUrl());
    // This harmless entry is a control: finding it on disk later proves that the search read the
    // real store.
    engine.services().keyValueStore().set("last-user", "alice");

    // A wrong password first, then the login and the authorisation.
    EXPECT_TRUE(accountLogin("not-the-password").empty());
    const std::string sessionToken = accountLogin(kPassword);
    ASSERT_EQ(sessionToken, kSessionToken);
    const std::string internalToken = authorize(sessionToken);
    ASSERT_EQ(internalToken, kInternalToken);

    // The front-end login keeps the tokens and asks the bridge to connect; the server's joined
    // message asks for the terms, which the player accepts while the back-end fails.
    state->sessionToken = sessionToken;
    // Both tokens must be in Global before the broadcast, because the connection it starts logs in
    // to the game server with the internal token.
    state->internalToken = internalToken;
    state->profile.set("externalId", "ext-7");
    bridge->node()->broadcastMessage("OpenWebViewForSocketIO");
    ASSERT_TRUE(frameUntil([&] { return bridge->isConnected; }));
    CommonUiPopup* box = CommonUiPopup::popup;
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(frameUntil([&] { return box->shownType() == 28; }));
    box->OnClickTwoButtonRight();
    // The five requests are two account logins, the authorisation, the front-end login it
    // redirects to, and the terms confirmation. The confirmation is therefore at index 4, which a
    // later check uses; another request added before it would shift both numbers.
    ASSERT_TRUE(frameUntil([&] { return network.requests().size() == 5; }));
    runner.frames(3);
    // The warning has to be there, because the terms token is part of the failed request's path
    // and a message quoting that path would give it away.
    EXPECT_TRUE(capture.contains(engine::log::Level::Warn, "terms confirmation failed"));

    // The table chosen in the lobby opens; the player enters it and asks for a seat at its
    // password, which the server refuses.
    state->gameNumber = 100;
    state->tableNumber = 7;
    engine.scenes().loadScene("GameScene");
    // Checking the scene name as well as the connection makes sure that the table's bridge is
    // meant and not the lobby's, which was already connected.
    ASSERT_TRUE(frameUntil([&] { return bridge != nullptr && bridge->scene == "GameScene" && bridge->isConnected; }));
    connect->enterGame(0, -1);
    // Channel 5 comes from the header of the scenario's TableState answer, so reaching it shows
    // that the answer to Enter was processed.
    ASSERT_TRUE(frameUntil([&] { return connect->getConnectChannel(0) == 5; }));
    gameModel* model = tessary->viewAt(0)->model();
    // A touch on a free seat of a private table reserves it and asks for the password.
    model->isPrivate = true;
    // The scripted TableState does not describe a private table or a reservation, so the test sets
    // both itself. Seat 3 must match the seat sent in the join request below.
    model->reservedSeat = 3;
    CommonUiPopup* tableBox = tessary->viewAt(0)->messagePopup();
    ASSERT_NE(tableBox, nullptr);
    // The callback copies this local pointer and so does not depend on the fixture's member.
    GamesApiConnect* joiner = connect;
    tableBox->showPrivatePopup(inc_mode::TWO_CONTINUE_CANCEL_CALLBACK, [joiner](const std::string& password) {
        joiner->sendMessage_tryJoinForProtected(0, 3, password);
    }, [] {});
    tableBox->privatePassword()->setText(kTablePassword);
    tableBox->OnClickPrivateContinueBtn();
    // The refusal shows the box again, empty, with its wrong-password line.
    ASSERT_TRUE(frameUntil([&] { return tableBox->isPrivatePopupShown(); }));

    // Each secret really travelled, so its absence below means something.
    ASSERT_EQ(network.receivedPackets("Login")[0]["payload"]["token"].asString(), kInternalToken);
    ASSERT_EQ(network.receivedPackets("Enter")[0]["payload"]["internalToken"].asString(), kInternalToken);
    ASSERT_EQ(network.receivedPackets("TryJoin")[0]["payload"]["request"]["password"].asString(), kTablePassword);
    // The terms token travels in the path of the confirmation, not in a packet, so it is looked
    // for in the recorded request.
    ASSERT_NE(network.requests()[4].path.find(kTermsToken), std::string::npos);

    // The store is closed before the folder is read, so the search sees its files in their final
    // state.
    engine.services().keyValueStore().close();
    const std::string files = filesBelow(engine.services().appFolder().path());
    ASSERT_NE(files.find("last-user"), std::string::npos);
    const std::string packetLog = tessary->viewAt(0)->messageBuffer.text();
    // Another control: an empty packet log would pass the search below without proving anything.
    ASSERT_NE(packetLog.find("TableState"), std::string::npos);
    for (const char* secret : {kPassword, kSessionToken, kInternalToken, kTermsToken, kTablePassword}) {
        // The trace names the secret being checked, since the two searches after the inner loop
        // would otherwise report only a position in the text.
        SCOPED_TRACE(secret);
        for (const auto& line : capture.lines()) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
        EXPECT_EQ(files.find(secret), std::string::npos);
        EXPECT_EQ(packetLog.find(secret), std::string::npos);
    }
}

} // namespace
} // namespace testintegration
