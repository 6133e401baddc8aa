// The lobby after a login through its form against the local network: the header with the
// balance, the footer with the unread count, the home view with the live player counts in both
// forms of the answer, the message centre's rows and the side navigation's log-out.
#include "core/Global.h"
#include "lobby/FooterButtonController.h"
#include "lobby/HeaderController.h"
#include "lobby/IntroViewController.h"
#include "lobby/LobbyBuilder.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLayout.h"
#include "lobby/LoginButton.h"
#include "lobby/MessageCenterController.h"
#include "lobby/SideNaviController.h"
#include "lobby/SideNaviMenuRows.h"
#include "platform/engine/Services.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "server/SocketController.h"

#include "tests/integration/NetworkFixture.h"
#include "tests/support/ScopedSettingsStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace testintegration {
namespace {

using engine::Json;
using testsupport::sourceDir;

// Tests call logIn first; it starts the network with the given scenario and sets intro, on which
// their checks rely. lobby is set earlier, when the scene is built.
class LobbyShellNetworkTest : public NetworkFixture {
protected:
    LobbyShellNetworkTest()
    {
        engine.scenes().registerScene("IntroScene", [this](engine::Engine& owner) { lobby = LobbyBuilder::buildScene(owner); });
    }

    // Destroys the scenes before the members, so no lobby component outlives the HTTP client or
    // the stores.
    ~LobbyShellNetworkTest() override { engine.scenes().destroyAll(); }

    // Reads the scenario into a value instead of starting the network from the file, so a test can
    // alter it before logIn. A new value is parsed for each call, and changes do not carry over to
    // another test.
    static Json defaultScenario()
    {
        std::ifstream in(sourceDir() / "localnet/scenarios/default.json");
        std::ostringstream text;
        text << in.rdbuf();
        return Json::parse(text.str());
    }

    // Logs the demonstration account in through the form and waits for the home view.
    void logIn(const Json& scenario)
    {
        ASSERT_TRUE(network.start(scenario));
        network.attach(engine);
        packageForNetwork();
        engine.scenes().loadScene("IntroScene");
        ASSERT_TRUE(frameUntil([&] {
            // The press on the login button needs the connector page, which hashes the typed pair,
            // so the form is not touched before the page has loaded.
            return SocketController::socketManager != nullptr && SocketController::socketManager->webViewLoaded;
        }));
        LoginButton* form = lobby->node()->getComponent<LoginButton>();
        engine::EventSystem& events = engine.services().events();
        // The press puts the focus on the field and typeText then writes to whatever has the
        // focus, so the two must stay in this order for both fields.
        ASSERT_TRUE(events.press(form->inputId->node()));
        ASSERT_TRUE(events.typeText("demo"));
        ASSERT_TRUE(events.press(form->inputPassword->node()));
        ASSERT_TRUE(events.typeText("demo1234"));
        ASSERT_TRUE(events.press(form->loginButton->node()));
        // The home view appears at the end of the login chain, so this one wait covers the
        // hashing, the account login, the front-end login and the game-server connection.
        ASSERT_TRUE(frameUntil([&] { return Global::global->currentIntroView == LobbyMenu::Intro; }));
        intro = lobby->introView->getComponent<IntroViewController>();
    }

    HeaderController* header() const { return lobby->headerView->getComponent<HeaderController>(); }
    FooterButtonController* inbox() const
    {
        // The lookup includes inactive nodes, so the button is found whether or not the footer is
        // showing at that moment.
        return lobby->footerView->find("Inbox", engine::Lookup::IncludeInactive)->getComponent<FooterButtonController>();
    }

    engine::ScopedService<engine::HttpClient, engine::CurlHttpClient> http{engine.services(), engine};
    testsupport::ScopedSettingsStore stores{engine.services()};
    LobbyController* lobby = nullptr;
    IntroViewController* intro = nullptr;
};

TEST_F(LobbyShellNetworkTest, TheHomeViewShowsTheBalanceTheUnreadCountAndTheLiveCounts)
{
    logIn(defaultScenario());
    // The texts are empty until the counts arrive. One of them is waited for and the others are
    // read straight after, which relies on the same answer filling them all.
    ASSERT_TRUE(frameUntil([&] { return !intro->toruneyPlayers->text().empty(); }));
    EXPECT_EQ(intro->holdemPlayers->text(), "412");
    EXPECT_EQ(intro->omahaStudPlayers->text(), "124");
    EXPECT_EQ(intro->fleetorPlayers->text(), "180");
    EXPECT_EQ(intro->toruneyPlayers->text(), "1,234");
    EXPECT_EQ(intro->sngPlayers->text(), "96");
    ASSERT_TRUE(frameUntil([&] { return !header()->avatarBalanceText->text().empty(); }));
    // The same balance appears in two forms: shortened in the header, where 2,500 becomes $2.5K,
    // and in full on the home view.
    EXPECT_EQ(header()->avatarBalanceText->text(), "$2.5K");
    EXPECT_EQ(intro->balanceAvailableAmountText->text(), "2,500");
    ASSERT_TRUE(frameUntil([&] { return inbox()->newMessage->activeSelf(); }));
    // This counts unread messages, not all of them: the inbox further down lists four.
    EXPECT_EQ(inbox()->newMessageCntText->text(), "3");

    // The hold'em group's counts come with its switch.
    lobby->OnClickCashGames();
    // These texts are filled after the switch to the group, so the wait is for the value itself
    // and not for a text that is no longer empty.
    ASSERT_TRUE(frameUntil([&] {
        return intro->noLimitPlayers->getComponentInChildren<engine::Text>()->text() == "318";
    }));
    EXPECT_EQ(header()->headerTitle->text(), "Hold'em");

    // The inbox lists the four messages, newest first.
    ASSERT_TRUE(engine.services().events().press(inbox()->node()));
    auto* messages = lobby->messageCenterView->getComponent<MessageCenterController>();
    // No frame is run between the press and this check, so the list must be complete as soon as
    // the view opens.
    ASSERT_EQ(messages->messageList.size(), 4U);
    EXPECT_EQ(messages->messageCenterOriginData[0]["messageNumber"].asInt(), 4);
    EXPECT_EQ(header()->headerTitle->text(), "Message Center");
}

TEST_F(LobbyShellNetworkTest, TheCountsOfTheSeparateFormAddTheOmahaTypes)
{
    Json scenario = defaultScenario();
    Json ring = scenario["gameServer"]["rules"][0]["actions"][0]["packet"]["payload"]["datum"]["details"][0]["details"][0];
    // Turns the answer into its separate form: one node is taken out and six single counts are
    // appended in its place. The hold'em figure checked at the end stays 412, so the removed node
    // was not the one behind it.
    ring["details"].removeAt(1);
    // The order matters, as the nodes carry a count but no name. The first four add up to the
    // expected omaha figure, 300 + 200 + 100 + 50 = 650, and the last, 3, is the one shown by
    // sevenStudHLPlayers. The 7 must not be added to the 650.
    for (int players : {300, 200, 100, 50, 7, 3}) {
        Json node = Json::object();
        node.set("livePlayers", players);
        ring["details"].push(node);
    }
    logIn(scenario);
    ASSERT_TRUE(frameUntil([&] { return !intro->omahaStudPlayers->text().empty(); }));
    EXPECT_EQ(intro->omahaStudPlayers->text(), "650");
    EXPECT_EQ(intro->sevenStudHLPlayers->text(), "3");
    EXPECT_EQ(intro->holdemPlayers->text(), "412");
}

TEST_F(LobbyShellNetworkTest, TheSideNavigationLogsThePlayerOutOnce)
{
    logIn(defaultScenario());
    auto* navigation = lobby->sideNaviVew->getComponent<SideNaviController>();
    ASSERT_TRUE(engine.services().events().press(header()->sideNaviButton));
    // Two things must be ready before the next press: the panel has stopped sliding, so the row is
    // at its final position, and the log-out row exists.
    ASSERT_TRUE(frameUntil([&] { return !navigation->isMoving && navigation->LogOut != nullptr; }));
    ASSERT_TRUE(engine.services().events().press(navigation->LogOut->logOutPanel->node()));
    ASSERT_TRUE(frameUntil([&] { return Global::global->currentIntroView == LobbyMenu::Login; }));
    EXPECT_TRUE(Global::global->internalToken.empty());
    // Counts the requests that reached the network. The cleared token above would look the same
    // after two log-outs, so this is what proves there was one.
    int logouts = 0;
    for (const auto& request : network.requests()) {
        logouts += request.path == "/frontend/logout" ? 1 : 0;
    }
    EXPECT_EQ(logouts, 1);
    // The unread mark belongs to the account, so it must be gone once the login view is back.
    EXPECT_FALSE(inbox()->newMessage->activeSelf());
}

} // namespace
} // namespace testintegration
