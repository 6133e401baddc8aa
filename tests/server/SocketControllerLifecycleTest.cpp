// The connection lifecycle on the controlled clock: starting, the first-connection wait, the
// welcome, the table scene's reloads, closes by the server, joined and unjoined, the network
// popup and the resume check.
#include "tests/server/BridgeFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using engine::FakeHttpClient;
using testserver::BridgeFixture;

// What a lost connection does depends on the active scene: in IntroScene, the lobby, it only
// clears a flag, while in GameScene, a table, it reloads the whole scene. The reload count lives
// in the global state and so outlasts the reloads it counts.
class SocketControllerLifecycleTest : public BridgeFixture {
protected:
    std::string commonText(const char* key) const { return state->langCommonMessage[key].asString(); }

    void loseConnection()
    {
        message("callback_socketClosed");
    }

    // The table scene loses its connection and reloads itself; true when it did.
    bool loseAndReload()
    {
        // Each build of the scene adds a web view, so a grown list shows the reload.
        const std::size_t before = views.size();
        loseConnection();
        // The reload starts between 0.25 and 0.35 seconds after the loss; the two frames then let
        // the new scene build.
        runner.advance(0.35);
        runner.frames(2);
        if (views.size() == before) {
            return false;
        }
        // The new page has to finish loading, or the next loss would hit a scene that is still
        // starting. No connection is opened, so the reload count keeps growing from call to call.
        view()->finishLoading();
        return true;
    }

    std::string statusUrl() const { return std::string(kApiHost) + "/status-config/status-config.json"; }
    std::string balanceUrl() const { return std::string(kApiHost) + "/frontend/balance"; }
};

// A loaded page alone does not start the game connection: without a token startGame is not called
// and the spinner stays off. The broadcast makes the bridge check again.
TEST_F(SocketControllerLifecycleTest, ThePageWaitsForTheLoginToken)
{
    enterScene("IntroScene");
    view()->finishLoading();
    EXPECT_TRUE(bridge->webViewLoaded);
    EXPECT_TRUE(view()->callsOf("startGame").empty());
    EXPECT_FALSE(loading->isSpinning());

    // The front-end login stores the token and asks the bridge again.
    state->internalToken = "internal-demo";
    bridge->node()->broadcastMessage("OpenWebViewForSocketIO");
    std::vector<engine::ScriptValue> start = lastCall("startGame");
    // The first argument is mc in the lobby and appgc at a table; the fourth follows the device's
    // platform.
    ASSERT_EQ(start.size(), 5U);
    EXPECT_EQ(start[0].text, "mc");
    EXPECT_EQ(start[1].text, "internal-demo");
    EXPECT_EQ(start[2].text, "local");
    EXPECT_EQ(start[3].text, "mobile:android");
    EXPECT_EQ(start[4].text, "False");
    EXPECT_TRUE(loading->isSpinning());
}

TEST_F(SocketControllerLifecycleTest, TheTableSceneStartsAsTableClientAndFallbackAddressesGoFirst)
{
    engine.services().device().setPlatformKind(engine::PlatformKind::IOS);
    state->internalToken = "internal-demo";
    enterScene("GameScene");
    // Set after the scene is entered but before the page finishes loading, because finishLoading
    // is what triggers both scripts.
    state->isTriedToFallbackUrl = true;
    state->skinInfo.set("gsUrl", "ws://127.0.0.1:18091/gs");
    // Left-over text that the start of a connection has to clear.
    bridge->combinedString = "stale piece";
    view()->finishLoading();
    ASSERT_EQ(view()->scripts().size(), 2U);
    // The page has to know the address before startGame runs, so the order of the two scripts
    // matters.
    EXPECT_EQ(view()->scripts()[0], "window.setGsUrl('ws://127.0.0.1:18091/gs');");
    std::vector<engine::ScriptValue> start = lastCall("startGame");
    ASSERT_EQ(start.size(), 5U);
    EXPECT_EQ(start[0].text, "appgc");
    EXPECT_EQ(start[3].text, "mobile:ios");
    EXPECT_TRUE(bridge->combinedString.empty());
    EXPECT_TRUE(loading->isSpinning());
}

TEST_F(SocketControllerLifecycleTest, TheTableSceneShowsTheNetworkErrorAfterThirtySecondsWithoutConnection)
{
    enterLoaded("GameScene");
    // The two advances stop just before and just after 30 seconds, at 29.9 and 30.1.
    runner.advance(29.9);
    EXPECT_TRUE(popup->getHidden());
    EXPECT_TRUE(loading->isSpinning());
    runner.advance(0.2);
    EXPECT_FALSE(popup->getHidden());
    EXPECT_EQ(popup->shownMessage(), commonText("GC-error-network"));
    EXPECT_EQ(popup->shownType(), 9);
    EXPECT_FALSE(loading->isSpinning());
}

TEST_F(SocketControllerLifecycleTest, OpeningCancelsTheWaitSendsLiveConnectivityAndResetsTheReloadCount)
{
    state->reloadGCcnt = 3;
    enterLoaded("GameScene");
    runner.advance(10);
    message("callback_socketOpened");
    EXPECT_TRUE(bridge->isConnected);
    EXPECT_EQ(state->reloadGCcnt, 0);
    ASSERT_EQ(sentOfType("LiveConnectivity").size(), 1U);
    EXPECT_EQ(sentOfType("LiveConnectivity")[0].payload.dump(), "{}");
    EXPECT_EQ(sentOfType("LiveConnectivity")[0].channel, -1);
    // A later loss alone does not bring the wait back.
    bridge->isConnected = false;
    // 10 and 25 seconds together pass the 30-second limit. The flag was cleared by hand first, so
    // a hidden popup shows that opening cancelled the wait, not that the wait ran out and found a
    // connection.
    runner.advance(25);
    EXPECT_TRUE(popup->getHidden());
}

TEST_F(SocketControllerLifecycleTest, TheLobbyWelcomeStoresTheOffsetAndTellsTheLobbyViews)
{
    enterLoaded("IntroScene");
    state->targetIntroView = LobbyMenu::Login;
    // The offset arrives as text. A welcome sets the connected flag by itself, without
    // callback_socketOpened before it.
    message("callback_welcome", {{"diffServerTime", "-1500"}});
    EXPECT_EQ(state->diffServerTime, -1500);
    EXPECT_TRUE(bridge->isConnected);
    EXPECT_EQ(probe->connectedServer, 1);
    EXPECT_EQ(probe->initWsPageLoad, 1);
    EXPECT_FALSE(loading->isSpinning());
    // The lobby root's connection hook leaves the login view for the home view.
    EXPECT_EQ(state->targetIntroView, LobbyMenu::Intro);
    EXPECT_TRUE(sentOfType("DataSet").empty());
}

TEST_F(SocketControllerLifecycleTest, AWelcomeWithABrokenOffsetChangesNothing)
{
    enterLoaded("IntroScene");
    state->diffServerTime = 12;
    // The first value is a number but does not fit into 32 bits, the second is no number at all.
    // Neither message changes the offset or the connected flag, yet each is still acknowledged.
    message("callback_welcome", {{"diffServerTime", "99999999999"}});
    message("callback_welcome", {{"diffServerTime", "soon"}});
    EXPECT_EQ(state->diffServerTime, 12);
    EXPECT_FALSE(bridge->isConnected);
    EXPECT_EQ(probe->connectedServer, 0);
    EXPECT_EQ(acknowledgements(), 2);
}

// The first entry of entryIndexes wins unless it is -1 or missing; then entryIndex is used. So [2]
// with 5 asks for 2, [-1] with 5 asks for 5, and [-3, 4] with -1 asks for -3, which is not treated
// as missing.
struct EntryCase {
    const char* entryIndexes;
    int32_t entryIndex;
    int32_t asked;
};

// GoogleTest finds this overload through the type's namespace and uses it in its messages in place
// of the raw bytes.
void PrintTo(const EntryCase& entry, std::ostream* out)
{
    *out << "entryIndexes " << entry.entryIndexes << ", entryIndex " << entry.entryIndex;
}

// The fixture already derives from the GoogleTest base class, so the parameter comes in through
// the interface alone.
class SocketControllerWelcomeEntryTest : public SocketControllerLifecycleTest,
                                         public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SocketControllerWelcomeEntryTest, TheTableWelcomeAsksTheEnteredTableWithTheChosenEntryIndex)
{
    const EntryCase& entry = GetParam();
    // The welcome at a table asks for the entered table from these fields, so they are set before
    // it arrives.
    state->gameNumber = 12;
    state->tableNumber = 3;
    state->playType = "Cash";
    state->entryIndexes = engine::Json::parse(entry.entryIndexes);
    state->entryIndex = entry.entryIndex;
    enterLoaded("GameScene");
    message("callback_welcome", {{"diffServerTime", "250"}});
    EXPECT_EQ(state->diffServerTime, 250);
    EXPECT_EQ(probe->connectedServer, 1);
    // The page-load notice belongs to the lobby's welcome; at a table the views get the connection
    // notice without it.
    EXPECT_EQ(probe->initWsPageLoad, 0);
    ASSERT_EQ(dataSet->gameRequests.size(), 1U);
    EXPECT_EQ(dataSet->gameRequests[0].gameNumber, 12);
    EXPECT_EQ(dataSet->gameRequests[0].tableNumber, 3);
    EXPECT_EQ(dataSet->gameRequests[0].entryIndex, entry.asked);
    EXPECT_EQ(dataSet->gameRequests[0].playType, "Cash");
}

// Test names may hold only letters, digits and underscores, so a case is named by its index rather
// than by text such as [-3, 4].
INSTANTIATE_TEST_SUITE_P(EntryIndexes, SocketControllerWelcomeEntryTest,
    ::testing::Values(EntryCase{"[2]", 5, 2}, EntryCase{"[]", -1, -1}, EntryCase{"[-1]", 5, 5},
        EntryCase{"[-3, 4]", -1, -3}, EntryCase{"[]", 7, 7}, EntryCase{"null", -1, -1}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(SocketControllerLifecycleTest, ALostLobbyConnectionOnlyClearsTheFlag)
{
    enterLoaded("IntroScene");
    message("callback_socketOpened");
    loseConnection();
    EXPECT_FALSE(bridge->isConnected);
    // Well past the 0.35 seconds in which a table would have reloaded.
    runner.advance(1);
    EXPECT_EQ(views.size(), 1U);
    EXPECT_EQ(engine.scenes().activeSceneName(), "IntroScene");
}

TEST_F(SocketControllerLifecycleTest, ALostTableConnectionReloadsTheSceneAfterShortWaits)
{
    enterLoaded("GameScene");
    message("callback_socketOpened");
    loseConnection();
    EXPECT_FALSE(bridge->isConnected);
    EXPECT_TRUE(loading->isSpinning());
    // No reload yet at 0.25 seconds; by 0.35 it is under way and one more frame builds the scene.
    runner.advance(0.25);
    EXPECT_EQ(views.size(), 1U);
    runner.advance(0.1);
    runner.frame();
    EXPECT_EQ(views.size(), 2U);
    EXPECT_EQ(state->reloadGCcnt, 1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "GameScene");
}

TEST_F(SocketControllerLifecycleTest, TheSixthLossInARowGivesUpAndAnOpenedConnectionStartsTheCountAgain)
{
    enterLoaded("GameScene");
    // Five losses in a row each reload the scene, because no connection opens in between to clear
    // the count.
    for (int reload = 1; reload <= 5; ++reload) {
        ASSERT_TRUE(loseAndReload()) << reload;
        EXPECT_EQ(state->reloadGCcnt, reload);
    }
    // Set after the last reload, so that giving up is what clears it.
    PokerModel::tessaryModel->isGetStartFirstTableState = true;
    loseConnection();
    EXPECT_FALSE(popup->getHidden());
    EXPECT_EQ(state->reloadGCcnt, 0);
    EXPECT_FALSE(loading->isSpinning());
    EXPECT_FALSE(PokerModel::tessaryModel->isGetStartFirstTableState);
    const std::size_t before = views.size();
    // Two seconds exceed the wait before a reload, so an unchanged view count shows that none is
    // pending.
    runner.advance(2);
    EXPECT_EQ(views.size(), before);

    // The give-up button takes the player to the lobby's login view.
    popup->OnClickOneButton();
    runner.frames(2);
    EXPECT_EQ(engine.scenes().activeSceneName(), "IntroScene");
    EXPECT_EQ(state->targetIntroView, LobbyMenu::Login);
}

TEST_F(SocketControllerLifecycleTest, AnOpenedConnectionBetweenLossesResetsTheReloadCount)
{
    enterLoaded("GameScene");
    for (int reload = 1; reload <= 4; ++reload) {
        ASSERT_TRUE(loseAndReload());
    }
    message("callback_socketOpened");
    EXPECT_EQ(state->reloadGCcnt, 0);
    // With the earlier four these make nine reloads. Had the count not gone back to 0, the second
    // loss here would be the sixth in a row and would give up.
    for (int reload = 1; reload <= 5; ++reload) {
        ASSERT_TRUE(loseAndReload()) << reload;
    }
    EXPECT_TRUE(popup->getHidden());
}

// Without network the bridge tries every 0.2 seconds instead of reloading, so a hundred tries take
// 20 seconds: 99 are done at 19.9 and the hundredth by 20.05. The later five seconds show that the
// tries have stopped.
TEST_F(SocketControllerLifecycleTest, WithoutNetworkTheTableGivesUpAfterAHundredTries)
{
    enterLoaded("GameScene");
    engine.services().device().setNetworkReachability(engine::NetworkReachability::NotReachable);
    loseConnection();
    runner.advance(19.9);
    EXPECT_EQ(bridge->reloadTries(), 99);
    EXPECT_TRUE(popup->getHidden());
    EXPECT_TRUE(loading->isSpinning());
    runner.advance(0.15);
    EXPECT_EQ(bridge->reloadTries(), 100);
    EXPECT_FALSE(popup->getHidden());
    EXPECT_FALSE(loading->isSpinning());
    runner.advance(5);
    EXPECT_EQ(bridge->reloadTries(), 100);
    EXPECT_EQ(views.size(), 1U);
}

// If the first-connection wait outlived the give-up, it would open its own box over the one that
// leads to the lobby.
TEST_F(SocketControllerLifecycleTest, GivingUpCancelsTheFirstConnectionWaitSoNoLaterBoxReplacesIt)
{
    for (const bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "a hundred tries without network" : "the sixth loss in a row");
        // The page has loaded and no connection ever opened: the first-connection wait runs.
        enterLoaded("GameScene");
        if (offline) {
            engine.services().device().setNetworkReachability(engine::NetworkReachability::NotReachable);
        } else {
            // Already past the limit, so a single loss gives up at once.
            state->reloadGCcnt = SocketController::kMaxSceneReloads + 1;
        }
        loseConnection();
        // Both ways give up before the 30-second wait would end: the hundred tries need 20
        // seconds, the exceeded count almost none.
        runner.advance(offline ? 20.1 : 0.1);
        ASSERT_FALSE(popup->getHidden());
        const std::string giveUp = popup->shownMessage();
        const int openings = popup->openCount();
        runner.advance(SocketController::kFirstConnectionWaitSeconds);
        EXPECT_EQ(popup->openCount(), openings);
        EXPECT_EQ(popup->shownMessage(), giveUp);
        // Its button still leads back to the lobby's login view.
        popup->OnClickOneButton();
        runner.frames(2);
        EXPECT_EQ(engine.scenes().activeSceneName(), "IntroScene");
        // The device setting is not part of the scene and would carry over into the next round.
        engine.services().device().setNetworkReachability(engine::NetworkReachability::ViaLocalArea);
    }
}

TEST_F(SocketControllerLifecycleTest, TheNetworkComingBackDuringTheTriesReloads)
{
    enterLoaded("GameScene");
    engine.services().device().setNetworkReachability(engine::NetworkReachability::NotReachable);
    loseConnection();
    // At one try every 0.2 seconds, 3.05 seconds hold 15. The next try finds a network and
    // reloads, and the reload count goes up by one whatever the number of tries.
    runner.advance(3.05);
    EXPECT_EQ(bridge->reloadTries(), 15);
    engine.services().device().setNetworkReachability(engine::NetworkReachability::ViaCarrier);
    runner.advance(0.2);
    runner.frame();
    EXPECT_EQ(views.size(), 2U);
    EXPECT_EQ(state->reloadGCcnt, 1);
}

// The text shown depends on the status answer. It is downTime when the answer says true or lacks
// the flag, and 503 when the flag says false or the request fails, so a failed request is not
// taken for down time.
struct ForceCloseCase {
    const char* name;
    FakeHttpClient::Answer status;
    const char* shown;
};

void PrintTo(const ForceCloseCase& entry, std::ostream* out)
{
    *out << entry.name;
}

class SocketControllerForceCloseTest : public SocketControllerLifecycleTest,
                                       public ::testing::WithParamInterface<ForceCloseCase> {};

TEST_P(SocketControllerForceCloseTest, AForceCloseInTheLobbyEndsTheConnectionAndAlwaysTellsThePlayer)
{
    enterLoaded("IntroScene");
    http.answer("GET", statusUrl(), GetParam().status);
    message("callback_socketOpened");
    message("callback_socketForceClosed");
    EXPECT_FALSE(bridge->isConnected);
    runner.frames(3);
    EXPECT_FALSE(popup->getHidden());
    EXPECT_EQ(popup->shownMessage(), GetParam().shown);
    EXPECT_FALSE(loading->isSpinning());
    // Moved off the login view first, so that the button's effect can be seen.
    state->targetIntroView = LobbyMenu::Intro;
    popup->OnClickOneButton();
    EXPECT_EQ(state->targetIntroView, LobbyMenu::Login);
}

INSTANTIATE_TEST_SUITE_P(StatusAnswers, SocketControllerForceCloseTest,
    ::testing::Values(ForceCloseCase{"Up", FakeHttpClient::Answer::ok(R"({"isDownTime":"false"})"), "503"},
        ForceCloseCase{"Down", FakeHttpClient::Answer::ok(R"({"isDownTime":"true"})"), "downTime"},
        ForceCloseCase{"NoFlag", FakeHttpClient::Answer::ok(R"({})"), "downTime"},
        ForceCloseCase{"ServerError", FakeHttpClient::Answer::withStatus(500), "503"},
        ForceCloseCase{"Unreachable", FakeHttpClient::Answer::unreachable(), "503"}),
    [](const ::testing::TestParamInfo<ForceCloseCase>& info) { return std::string(info.param.name); });

TEST_F(SocketControllerLifecycleTest, AForceCloseInTheTableSceneChangesNothing)
{
    enterLoaded("GameScene");
    message("callback_socketOpened");
    message("callback_socketForceClosed");
    runner.frames(3);
    EXPECT_TRUE(bridge->isConnected);
    EXPECT_TRUE(popup->getHidden());
    // Both messages are acknowledged, also the one the table scene ignores.
    EXPECT_EQ(acknowledgements(), 2);
}

TEST_F(SocketControllerLifecycleTest, UnjoinedAtATableInterruptsWithOneButton)
{
    enterLoaded("GameScene");
    message("callback_socketOpened");
    PokerModel::tessaryModel->isGetStartFirstTableState = true;
    message("callback_unjoined");
    EXPECT_FALSE(bridge->isConnected);
    EXPECT_FALSE(PokerModel::tessaryModel->isGetStartFirstTableState);
    EXPECT_EQ(popup->shownMessage(), commonText("WL-interrupted"));
    EXPECT_EQ(popup->shownType(), 9);
}

// The packet only names the restricted game. Its duration comes from the play-restriction request,
// and Inf files it under permanent in the global state, the lobby root and the side navigation.
TEST_F(SocketControllerLifecycleTest, JoinedRestrictionsAreCheckedMergedAndHandedToTheLobby)
{
    http.answer("GET", std::string(kApiHost) + "/frontend/play-restriction",
        FakeHttpClient::Answer::ok(R"({"games":{"Poker":{"duration":"Inf"}}})"));
    enterLoaded("IntroScene");
    const std::string joined = R"({"restrictions":["Poker"]})";
    message("callback_joined", {{"packet", engine::url::percentEncode(joined)}});
    EXPECT_TRUE(bridge->isConnected);
    runner.frames(3);
    EXPECT_EQ(state->playerRestrictions["games"]["permanent"]["Poker"].asBool(), true);
    EXPECT_EQ(lobbyRoot->playerRestrictions["games"]["permanent"]["Poker"].asBool(), true);
    EXPECT_EQ(sideNavigation->restrictions()["games"]["permanent"]["Poker"].asBool(), true);
    const engine::HttpRequest* request = http.lastRequest();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(engine::findHeader(request->headers, "Authorization").value_or(""), "Bearer internal-demo");
}

TEST_F(SocketControllerLifecycleTest, JoinedTermsAskForAcceptanceAndDecliningLogsOut)
{
    http.answer("POST", std::string(kApiHost) + "/frontend/logout", FakeHttpClient::Answer::ok("{}"));
    http.answer("POST", std::string(kApiHost) + "/frontend/terms-and-conditions/t%2F1/confirm", FakeHttpClient::Answer::ok("{}"));
    enterLoaded("IntroScene");
    // A translation may name the markers more than once; none is left raw.
    state->langDesktopWebsiteView2["errorpopup"].set("terms-and-conditions-app", "Read %1the terms%2now. %1Why%2");
    state->sessionToken = "session-demo";
    const std::string joined = R"({"termsAndConditions":{"message":"data-link='terms'","token":"t/1"}})";
    message("callback_joined", {{"packet", engine::url::percentEncode(joined)}});
    EXPECT_EQ(popup->shownType(), 28);
    // Each %1 became an opening span with the packet's message as its attribute, and each %2 the
    // closing span and a line break.
    EXPECT_EQ(popup->shownMessage(),
        "Read <span data-link='terms'>the terms</span>\nnow. <span data-link='terms'>Why</span>\n");

    popup->OnClickTwoButtonRight();
    runner.frames(2);
    ASSERT_NE(http.lastRequest(), nullptr);
    EXPECT_EQ(http.lastRequest()->method, "POST");
    // The slash in the token t/1 is encoded as %2F, so it stays within one path segment.
    EXPECT_EQ(http.lastRequest()->url, std::string(kApiHost) + "/frontend/terms-and-conditions/t%2F1/confirm");

    // The same packet opens the box again, now to try the left button, which declines.
    message("callback_joined", {{"packet", engine::url::percentEncode(joined)}});
    popup->OnClickTwoButtonLeft();
    // Checked before any frame runs, while the logout request is still waiting for its answer.
    EXPECT_TRUE(loading->isSpinning());
    runner.frames(3);
    EXPECT_EQ(http.lastRequest()->url, std::string(kApiHost) + "/frontend/logout");
    EXPECT_TRUE(state->internalToken.empty());
    EXPECT_TRUE(state->sessionToken.empty());
    EXPECT_EQ(state->targetIntroView, LobbyMenu::Login);
    EXPECT_FALSE(loading->isSpinning());
}

TEST_F(SocketControllerLifecycleTest, JoinedInTheTableSceneOnlySetsTheFlag)
{
    enterLoaded("GameScene");
    // In the lobby either of these fields would lead to a box or a request, so this packet shows
    // that the table acts on neither.
    const std::string joined = R"({"termsAndConditions":{"message":"m","token":"t"},"restrictions":["Poker"]})";
    message("callback_joined", {{"packet", engine::url::percentEncode(joined)}});
    runner.frames(3);
    EXPECT_TRUE(bridge->isConnected);
    EXPECT_TRUE(popup->getHidden());
    // The table scene sends requests of its own, so the list need not be empty. The empty check
    // comes first because without requests there is no last one to read.
    EXPECT_TRUE(http.requests().empty() || http.lastRequest()->url.find("play-restriction") == std::string::npos);
}

TEST_F(SocketControllerLifecycleTest, TheNetworkPopupLeadsToTheLoginViewOrTheLobbyScene)
{
    enterLoaded("IntroScene");
    state->targetIntroView = LobbyMenu::CashGames;
    bridge->raiseNetworkConnectionPopup();
    EXPECT_EQ(popup->shownMessage(), "503");
    popup->OnClickOneButton();
    EXPECT_EQ(state->targetIntroView, LobbyMenu::Login);

    enterLoaded("GameScene");
    bridge->raiseNetworkConnectionPopup();
    EXPECT_EQ(popup->shownMessage(), "503");
    // In the lobby the button only switches the view; from a table it has to load the lobby scene
    // as well.
    popup->OnClickOneButton();
    runner.frames(2);
    EXPECT_EQ(engine.scenes().activeSceneName(), "IntroScene");
    EXPECT_EQ(state->targetIntroView, LobbyMenu::Login);
}

// The argument false reports a resume and true a pause. Neither a resume on the login view nor a
// pause elsewhere may ask the page anything.
TEST_F(SocketControllerLifecycleTest, ResumingOnTheLoginViewDoesNothing)
{
    enterLoaded("IntroScene");
    state->currentIntroView = LobbyMenu::Login;
    bridge->OnApplicationPause(false);
    EXPECT_TRUE(view()->scripts().empty());
    state->currentIntroView = LobbyMenu::CashGames;
    bridge->OnApplicationPause(true);
    EXPECT_TRUE(view()->scripts().empty());
}

TEST_F(SocketControllerLifecycleTest, ResumingWithADeadConnectionReconnectsTheLobby)
{
    http.answer("GET", balanceUrl(), FakeHttpClient::Answer::ok(R"({"real":{"value":1234}})"));
    enterLoaded("IntroScene");
    state->currentIntroView = LobbyMenu::CashGames;
    bridge->OnApplicationPause(false);
    // The list holds just this question, so the startGame counted below is the reconnect's and not
    // one from the first load.
    ASSERT_EQ(view()->scripts(), std::vector<std::string>{"window.isSocketConnected();"});
    message("callback_isSocketConnected", {{"connected", "false"}});
    runner.frames(3);
    EXPECT_EQ(state->cashAmount, 1234);
    EXPECT_EQ(view()->countScript("window.closeCoreServer()"), 1);
    EXPECT_EQ(view()->callsOf("startGame").size(), 1U);
    EXPECT_TRUE(loading->isSpinning());
}

TEST_F(SocketControllerLifecycleTest, ResumingWithALiveConnectionOnlyChecksTheBalance)
{
    http.answer("GET", balanceUrl(), FakeHttpClient::Answer::ok("{}"));
    enterLoaded("GameScene");
    // The table scene's profile and preference re-read ends first.
    runner.frames(3);
    // Cleared after the scene's own requests, so that the single request counted below is the
    // balance check.
    http.clearRequests();
    bridge->OnApplicationPause(false);
    message("callback_isSocketConnected", {{"connected", "true"}});
    runner.frames(3);
    ASSERT_EQ(http.requests().size(), 1U);
    EXPECT_EQ(http.lastRequest()->url, balanceUrl());
    EXPECT_EQ(views.size(), 1U);
    EXPECT_TRUE(popup->getHidden());
}

TEST_F(SocketControllerLifecycleTest, ResumingADeadTableReloadsItAndAnUnreachableBackEndShowsTheNetworkPopup)
{
    http.answer("GET", balanceUrl(), FakeHttpClient::Answer::ok("{}"));
    enterLoaded("GameScene");
    bridge->OnApplicationPause(false);
    // The balance request succeeds, so the reload follows from the dead connection alone.
    message("callback_isSocketConnected", {{"connected", "false"}});
    runner.frames(3);
    EXPECT_EQ(views.size(), 2U);
    EXPECT_EQ(engine.scenes().activeSceneName(), "GameScene");

    http.clearAnswers();
    http.answer("GET", balanceUrl(), FakeHttpClient::Answer::unreachable());
    view()->finishLoading();
    bridge->OnApplicationPause(false);
    // The page says the connection is alive, yet the unreachable balance request still brings up
    // the network popup.
    message("callback_isSocketConnected", {{"connected", "true"}});
    runner.frames(3);
    EXPECT_EQ(popup->shownMessage(), "503");
}

} // namespace
