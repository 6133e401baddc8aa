// A whole login against the local network through the real HTTP client and the real connector
// page: the account login from a new device, a wrong and a right one-time password, the
// front-end login with its beacon and preference save, and the connector page connected.
#include "core/Global.h"
#include "lobby/LobbyController.h"
#include "platform/engine/Services.h"
#include "platform/files/PackagedFiles.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/store/MemorySecureStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/webview/ConnectorPage.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiOTPPopup.h"
#include "server/RestConfiguration.h"
#include "server/SocketController.h"
#include "server/restAccount.h"
#include "session/Login.h"
#include "session/PreferenceDocument.h"

#include "tests/integration/NetworkFixture.h"

#include <gtest/gtest.h>


namespace testintegration {
namespace {

using engine::Json;
using testsupport::sourceDir;

class LoginNetworkTest : public NetworkFixture {
protected:
    LoginNetworkTest()
        : http(engine.services(), engine)
        , secrets(engine.services())
    {
        engine.scenes().registerScene("IntroScene", [this](engine::Engine& owner) {
            owner.scenes().createRoot("Global")->addComponent<Global>();
            engine::Node* lobby = owner.scenes().createRoot("Lobby");
            lobby->addComponent<LobbyController>();
            lobby->addComponent<RestConfiguration>();
            account = lobby->addComponent<restAccount>();
            login = lobby->addComponent<Login>();
            bridge = lobby->addComponent<SocketController>();
            CommonUi::build(lobby);
        });
    }

    ~LoginNetworkTest() override { engine.scenes().destroyAll(); }

    const localnet::RecordedRequest* received(std::string_view method, std::string_view path) const
    {
        const localnet::RecordedRequest* found = nullptr;
        for (const localnet::RecordedRequest& request : network.requests()) {
            if (request.method == method && request.path == path) {
                found = &request;
            }
        }
        return found;
    }

    bool typeCode(std::string_view code) { return engine.services().events().typeText(code); }

    engine::ScopedService<engine::HttpClient, engine::CurlHttpClient> http;
    engine::ScopedService<engine::SecureStore, engine::MemorySecureStore> secrets;
    restAccount* account = nullptr;
    Login* login = nullptr;
    SocketController* bridge = nullptr;
};

TEST_F(LoginNetworkTest, ANewDeviceLogsInWithTheOneTimePasswordAndReachesTheGameServer)
{
    ASSERT_TRUE(network.startFile(sourceDir() / "localnet/scenarios/default.json"));
    network.attach(engine);
    packageForNetwork();
    engine.scenes().loadScene("IntroScene");
    ASSERT_TRUE(frameUntil([&] { return bridge != nullptr && bridge->webViewLoaded && !Global::global->attributes.isEmpty(); }));
    EXPECT_FALSE(bridge->isConnected);

    // The connector page hashes what the player typed.
    std::string auth;
    bridge->getHashingAuth("traveller", "demo1234", [&auth](const std::string& hashed) { auth = hashed; });
    ASSERT_TRUE(frameUntil([&] { return !auth.empty(); }));
    ASSERT_NE(auth, "failure");

    // This device is unknown: the back-end asks for a one-time password, and the login screen
    // opens the box with the answer's id and iv.
    const engine::Promise<Json> accountLogin = account->LoginForAgentServer(auth, "traveller");
    ASSERT_TRUE(frameUntil([&] { return !accountLogin.isPending(); }));
    ASSERT_TRUE(accountLogin.isResolved());
    const Json challenge = accountLogin.value();
    ASSERT_TRUE(challenge.has("id") && challenge.has("iv"));
    CommonUiOTPPopup* box = CommonUiOTPPopup::popup;
    ASSERT_NE(box, nullptr);
    CommonUiLoading::loading->spinOff();
    box->bindDataForPost(challenge["id"].asString(), challenge["iv"].asString(), auth, "traveller");
    box->showOTPPopup();
    EXPECT_EQ(box->title()->text(), "VERIFY THIS DEVICE");

    ASSERT_TRUE(typeCode("000000"));
    ASSERT_TRUE(frameUntil([&] { return box->wrongCode()->activeSelf(); }));
    EXPECT_TRUE(box->isShown());
    EXPECT_TRUE(Global::global->internalToken.empty());

    ASSERT_TRUE(typeCode("246810"));
    ASSERT_TRUE(frameUntil([&] { return bridge->isConnected; }));
    EXPECT_FALSE(box->isShown());
    EXPECT_EQ(Global::global->sessionToken, "session-traveller");
    EXPECT_EQ(Global::global->internalToken, "internal-traveller");
    EXPECT_EQ(Global::global->externalId, "ext-1002");
    EXPECT_EQ(Global::global->profile["language"].asString(), "eng");
    EXPECT_EQ(network.gameClients(), 1U);

    // The beacon named the profile's id, and the stored document went back completed.
    ASSERT_TRUE(frameUntil([&] { return received("PUT", "/frontend/preference") != nullptr; }));
    const localnet::RecordedRequest* beacon = received("GET", "/config/login-config.json");
    ASSERT_NE(beacon, nullptr);
    EXPECT_EQ(beacon->query.at("id"), "1002");
    EXPECT_EQ(beacon->query.at("platform"), "app:android");
    const Json saved = Json::parse(received("PUT", "/frontend/preference")->body);
    EXPECT_EQ(saved["runItTwiceV2"].dump(), R"({"cash":"never","tournament":"never"})");
    Json completedAgain = saved.clone();
    PreferenceDocument::complete(completedAgain);
    EXPECT_EQ(completedAgain.dump(), saved.dump());
    EXPECT_EQ(Global::global->preference.dump(), saved.dump());
    // The login from the new device went out without a device identifier, and the verification
    // went to the back-end once per code.
    const localnet::RecordedRequest* login = received("POST", "/agent/mistvale-agent/account/login");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->query.count("new_device"), 0U);
    EXPECT_EQ(login->query.at("platform"), "mobile,android");
    std::size_t checks = 0;
    for (const localnet::RecordedRequest& request : network.requests()) {
        checks += request.path == "/agent/mistvale-agent/account/verify-otp" ? 1 : 0;
    }
    EXPECT_EQ(checks, 2U);
}

} // namespace
} // namespace testintegration
