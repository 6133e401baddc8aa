// A login through the lobby's own form against the local network: the typed pair hashed on the
// connector page, the account login from a new device, the one-time password typed into its
// box, the front-end login, the game-server connection and the home view.
#include "core/Global.h"
#include "lobby/LobbyBuilder.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLayout.h"
#include "lobby/LoginButton.h"
#include "platform/engine/Services.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "popups/CommonUiOTPPopup.h"
#include "server/SocketController.h"

#include "tests/integration/NetworkFixture.h"
#include "tests/support/ScopedSettingsStore.h"

#include <gtest/gtest.h>


namespace testintegration {
namespace {

using testsupport::sourceDir;

class LobbyLoginNetworkTest : public NetworkFixture {
protected:
    LobbyLoginNetworkTest()
    {
        engine.scenes().registerScene("IntroScene", [this](engine::Engine& owner) { lobby = LobbyBuilder::buildScene(owner); });
    }

    ~LobbyLoginNetworkTest() override { engine.scenes().destroyAll(); }

    bool isShown(std::string_view path) const
    {
        const engine::Node* view = lobby->node()->find(path, engine::Lookup::IncludeInactive);
        return view != nullptr && view->activeSelf();
    }

    engine::ScopedService<engine::HttpClient, engine::CurlHttpClient> http{engine.services(), engine};
    testsupport::ScopedSettingsStore stores{engine.services()};
    LobbyController* lobby = nullptr;
};

TEST_F(LobbyLoginNetworkTest, ALoginThroughTheFormWithTheOneTimePasswordReachesTheHomeView)
{
    ASSERT_TRUE(network.startFile(sourceDir() / "localnet/scenarios/default.json"));
    network.attach(engine);
    packageForNetwork();
    engine.scenes().loadScene("IntroScene");
    ASSERT_TRUE(frameUntil([&] {
        return SocketController::socketManager != nullptr && SocketController::socketManager->webViewLoaded
            && !Global::global->attributes.isEmpty();
    }));
    ASSERT_TRUE(isShown(lobby_layout::kLoginView));
    EXPECT_FALSE(lobby->headerView->activeSelf());

    // The player types the pair, asks to be remembered and logs in.
    LoginButton* form = lobby->node()->getComponent<LoginButton>();
    engine::EventSystem& events = engine.services().events();
    ASSERT_TRUE(events.press(form->inputId->node()));
    ASSERT_TRUE(events.typeText("traveller"));
    ASSERT_TRUE(events.press(form->inputPassword->node()));
    ASSERT_TRUE(events.typeText("demo1234"));
    ASSERT_TRUE(events.press(form->isRememberPassword->node()));
    ASSERT_TRUE(events.press(form->loginButton->node()));

    // A new device: the back-end asks for a one-time password.
    CommonUiOTPPopup* box = CommonUiOTPPopup::popup;
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(frameUntil([&] { return box->isShown(); }));
    EXPECT_EQ(box->id, "traveller");
    EXPECT_EQ(stores.settings().get("keyScriptId"), "traveller");
    EXPECT_EQ(stores.secrets().get("keyScriptPw").value_or(""), "demo1234");
    EXPECT_FALSE(stores.settings().has("keyScriptPw"));

    ASSERT_TRUE(events.typeText("246810"));
    ASSERT_TRUE(frameUntil([&] { return Global::global->currentIntroView == LobbyMenu::Intro; }));
    EXPECT_FALSE(box->isShown());
    EXPECT_TRUE(SocketController::socketManager->isConnected);
    EXPECT_EQ(Global::global->internalToken, "internal-traveller");
    EXPECT_TRUE(isShown(lobby_layout::kIntroView));
    EXPECT_FALSE(isShown(lobby_layout::kLoginView));
    EXPECT_TRUE(lobby->headerView->activeSelf());
    EXPECT_TRUE(lobby->footerView->activeSelf());
    EXPECT_EQ(network.gameClients(), 1U);
}

} // namespace
} // namespace testintegration
