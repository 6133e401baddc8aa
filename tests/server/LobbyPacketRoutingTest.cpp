// The lobby's packet routing: errors, redirection, the failure table, kick-out, notices,
// restrictions and invitations, then the lobby root, the registered-games tracker and the
// promise-style requests, in that order.
#include "tests/lobby/LobbyFixture.h"

#include "core/LanguageText.h"
#include "core/TextReplace.h"
#include "lobby/SideNaviController.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "platform/ui/Text.h"
#include "server/LobbyPacketRouting.h"
#include "session/RegisteredGamesController.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;

// The fixture starts in the lobby with the intro view active and keeps raw pointers to the front
// popup and spinner, which the engine's UI owns. Both tokens are filled in advance, so that a test
// can tell a session that was ended from one that never began.
class LobbyPacketRoutingTest : public testlobby::LobbyFixture {
protected:
    void SetUp() override
    {
        // An accepted invitation loads GameScene, so a scene of that name has to be registered,
        // even though its builder does nothing.
        engine.scenes().registerScene("GameScene", [](engine::Engine&) {});
        enterLobby();
        lobby->setActiveView(LobbyMenu::Intro);
        box = CommonUi::frontPopup(engine);
        spinner = CommonUi::frontSpinner(engine);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(spinner, nullptr);
        state->internalToken = "internal-demo";
        state->sessionToken = "session-demo";
        // Packets sent while the lobby was being entered are dropped here, so every count a test
        // takes from the recorder starts at zero.
        sent.clear();
    }

    // The payload is spliced in as raw JSON, not as a quoted string, so it must be valid JSON by
    // itself. Type Error with {"reason":"9"} becomes
    // {"header":{"type":"Error"},"payload":{"reason":"9"}}. The type is not escaped either.
    void route(const std::string& type, const std::string& payload)
    {
        bridge->callback_socketMessage(R"({"header":{"type":")" + type + R"("},"payload":)" + payload + "}");
    }

    // What the box shows for a failure code, as the error popup words it.
    std::string errorText(const std::string& code)
    {
        // The popup is asked for its own wording, so the tests hold no copy of the texts. This
        // uses the same box the routing uses and leaves it closed: read whatever a packet has
        // shown first, and route the packet again before pressing the button.
        box->onErrorPopupRequest(code);
        const std::string text = box->shownMessage();
        box->closePopUp();
        return text;
    }

    bool boxShown() const { return !box->getHidden(); }
    // The root keeps the last packet it was given. A packet that was stopped on the way leaves the
    // earlier one in place, so comparing types shows whether this one got through.
    std::string lastToRoot() const { return lobby->lastSocketMessage()["header"]["type"].asString(); }

    CommonUiPopup* box = nullptr;
    CommonUiLoading* spinner = nullptr;
};

// ---- Errors and redirection ----

TEST_F(LobbyPacketRoutingTest, AnErrorPicksItsBoxByContextAndReason)
{
    const std::string lost = errorText("503");
    struct Case {
        const char* payload;
        std::string text;
        int32_t kind;
    };
    // Context is looked at before the reason: "200 limit" under ReadyForNextHand gives the
    // lost-connection text, while "200 too many" without that context gives the connection-limit
    // text. Some reasons are recognised by their wording, others by their leading code, and a code
    // without a rule of its own, such as 9, goes to the popup as it is.
    const Case cases[] = {
        {R"({"context":"ReadyForNextHand","reason":"200 limit"})", lost, 99},
        {R"({"reason":"The server lost the connection"})", lost, 99},
        {R"({"reason":"Closed By lease timer"})", lost, 99},
        {R"({"reason":"200 too many"})", LanguageText::commonMessage("ML-connection-limit"), 99},
        {R"({"reason":"202"})", lost, 99},
        {R"({"reason":"214 again"})", lost, 99},
        {R"({"reason":"9"})", errorText("9"), 99},
        {R"({})", LanguageText::commonMessage("ML-disconnected-reconnect"), 99},
    };
    for (const Case& row : cases) {
        // Both spellings of the type have to take the same path.
        for (const char* type : {"Error", "ERROR"}) {
            SCOPED_TRACE(std::string(type) + " " + row.payload);
            // The button pressed in the previous pass has moved the lobby to the login, so each
            // pass goes back to the intro view before it checks that move again.
            lobby->setActiveView(LobbyMenu::Intro);
            // The spinner is started by hand, so finding it stopped afterwards is the work of the
            // routed packet.
            spinner->spinOn();
            route(type, row.payload);
            EXPECT_FALSE(spinner->isSpinning());
            ASSERT_TRUE(boxShown());
            EXPECT_EQ(box->shownMessage(), row.text);
            EXPECT_EQ(box->shownType(), row.kind);
            box->OnClickOneButton();
            EXPECT_EQ(state->currentIntroView, LobbyMenu::Login);
            // An error ends in the routing and is not handed on to the lobby root.
            EXPECT_NE(lastToRoot(), type);
        }
    }
}

TEST_F(LobbyPacketRoutingTest, AnErrorWithAnotherCodeClosesTheSettingsOnItsWayToTheLogin)
{
    // The settings are open and a different view is targeted beforehand, so the last two checks
    // hold only if the button closes the settings and reaches the login in spite of that target.
    lobby->settingView->setActive(true);
    state->targetIntroView = LobbyMenu::BigLobby;
    route("Error", R"({"reason":"531 unknown"})");
    EXPECT_EQ(box->shownMessage(), errorText("531"));
    // errorText has reused and closed the box, so the packet is routed once more to bring back the
    // popup whose button leads to the login.
    route("Error", R"({"reason":"531 unknown"})");
    box->OnClickOneButton();
    EXPECT_FALSE(lobby->settingView->activeSelf());
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Login);
}

TEST_F(LobbyPacketRoutingTest, ErrorsAndRedirectionsNeedNoPayload)
{
    // A missing payload counts as an empty one, which is why the text equals that of the {} row in
    // the error table.
    bridge->callback_socketMessage(R"({"header":{"type":"Error"}})");
    EXPECT_EQ(box->shownMessage(), LanguageText::commonMessage("ML-disconnected-reconnect"));
    box->closePopUp();
    bridge->callback_socketMessage(R"({"header":{"type":"Redirection"}})");
    // The text is copied before errorText puts its own message into the same box. For the same
    // reason the redirection is routed again before its button is pressed.
    const std::string shown = box->shownMessage();
    EXPECT_EQ(shown, errorText("503"));
    bridge->callback_socketMessage(R"({"header":{"type":"Redirection"}})");
    box->OnClickOneButton();
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Login);
    // Any other packet without a payload is dropped.
    bridge->callback_socketMessage(R"({"header":{"type":"GameList"}})");
    EXPECT_NE(lastToRoot(), "GameList");
    // Language files without the disconnect notice's key still tell the player.
    state->langCommonMessage.remove("ML-disconnected-reconnect");
    bridge->callback_socketMessage(R"({"header":{"type":"Error"}})");
    EXPECT_EQ(box->shownMessage(), "You have become disconnected. Check your network connection and tap ok to reconnect.");
}

// ---- The failure table ----

TEST_F(LobbyPacketRoutingTest, FailuresShowTheirTableRowAndReachNoListener)
{
    // Each row pairs a packet type with a failure, because the same code can mean different
    // things: 777 shows its text for TrySpinToJoin and nothing for SpinToJoinResult.
    struct Case {
        const char* type;
        const char* payload;
        // The text shown and the box's kind; an empty text for no box.
        std::string text;
        int32_t kind;
    };
    // The code is the start of the failure string, so "809, later" is handled as 809. Some rows
    // show the whole string, such as "628 Only two seats", others a language text, and 999 falls
    // back to defaultError. Code 627 needs a result to open the box at all; the player names are
    // joined with a comma and replace %1, and without names %1 is replaced by nothing. The
    // errorText calls run while the array is built, before the first packet is routed.
    const Case cases[] = {
        {"GameList", R"({"failure":"610"})", errorText("610"), 99},
        {"TryJoin", R"({"failure":"809, later"})", errorText("809"), 99},
        {"GameList", R"({"failure":"617"})", "", 0},
        {"GameList", R"({"failure":"628 Only two seats"})", "628 Only two seats", 99},
        {"Unjoin", R"({"failure":"629"})", LanguageText::commonMessage("WL-restrict-unregistration"), 0},
        {"TryJoin", R"({"failure":"714"})", LanguageText::commonMessage("WL-714-error"), 0},
        {"JoinResult", R"({"failure":"751"})", errorText("751"), 99},
        {"JoinResult", R"({"failure":"753, x"})", LanguageText::commonMessage("WL-game-restricted-error"), 99},
        {"JoinResult", R"({"failure":"640"})", errorText("640"), 99},
        {"JoinResult", R"({"failure":"999"})", errorText("defaultError"), 99},
        {"TryJoin", R"({"failure":"815"})", LanguageText::commonMessage("WL-814-error"), 0},
        {"TrySpinToJoin", R"({"failure":"777 No spin"})", "777 No spin", 99},
        {"SpinToJoinResult", R"({"failure":"777"})", "", 0},
        {"SetAutoTopUpResult", R"({"failure":"701 Refused"})", "701 Refused", 99},
        {"SpinToStakesResult", R"({"failure":"702 Refused"})", "702 Refused", 99},
        {"StakeOfferingResult", R"({"failure":"639"})", errorText("639"), 99},
        {"StakeOfferingResult", R"({"failure":"600"})", "", 0},
        {"WatchFailure", R"({"failure":"600"})", "", 0},
        {"DataSetResult", R"({"failure":"500"})", "", 0},
        {"RegisteredGames", R"({"failure":"500"})", "", 0},
        {"LiveConnectivity", R"({"failure":"x AskTimeoutException"})", "", 0},
        {"LiveConnectivity", R"({"failure":"500"})", errorText("500"), 99},
        {"GameList", R"({"failure":"627"})", "", 0},
        {"GameList", R"({"failure":"627","result":{}})",
            TextReplace::replaceAll(LanguageText::commonMessage("WL-two-player-restrictions-error"), "%1", ""), 99},
        {"GameList", R"({"failure":"627","result":{"restrictionPlayers":["ann","bo"]}})",
            TextReplace::replaceAll(LanguageText::commonMessage("WL-two-player-restrictions-error"), "%1", "ann, bo"), 99},
        {"GameList", R"({"failure":"61"})", errorText("61"), 99},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.type) + " " + row.payload);
        box->closePopUp();
        // The number of openings is compared before and after the packet, because building the
        // table has already used the box.
        const int opened = box->openCount();
        spinner->spinOn();
        route(row.type, row.payload);
        // The spinner must stop for the silent rows too, or the player would be left waiting with
        // no message.
        EXPECT_FALSE(spinner->isSpinning());
        EXPECT_NE(lastToRoot(), row.type);
        // For a silent row the unchanged count is the proof, since a message text could stem from
        // an earlier use of the box.
        if (row.text.empty()) {
            EXPECT_EQ(box->openCount(), opened);
            continue;
        }
        // Exactly one opening is expected, so a failure that opened the box twice would fail here
        // although its final text was right.
        ASSERT_EQ(box->openCount(), opened + 1);
        EXPECT_EQ(box->shownMessage(), row.text);
        EXPECT_EQ(box->shownType(), row.kind);
    }
}

TEST_F(LobbyPacketRoutingTest, ARegistrationPauseLinksTheForum)
{
    // The link's address comes from the website configuration, so it has to be set before the
    // packet is routed.
    state->websiteConfig["siteUrl"]["desktopWebsite"].set("forum", "https://forum.example.org/news");
    route("TryJoin", R"({"failure":"625"})");
    EXPECT_EQ(box->shownType(), 99);
    ASSERT_NE(box->bodyText(), nullptr);
    // The text component is read directly, because the link tag is part of the marked-up body.
    const std::string shown = box->bodyText()->text();
    EXPECT_NE(shown.find(R"(<link="https://forum.example.org/news">)"), std::string::npos) << shown;
}

TEST_F(LobbyPacketRoutingTest, AClosedGameGoesToTheTournamentScreenOnShow)
{
    // What happens to 614 depends on the active view. Under the intro view it opens no box; with
    // BigLobby active the same packet travels on to the lobby root, unlike the failures in the
    // table, which stop before it.
    route("TryJoin", R"({"failure":"614"})");
    EXPECT_EQ(box->openCount(), 0);
    lobby->setActiveView(LobbyMenu::BigLobby);
    route("TryJoin", R"({"failure":"614"})");
    EXPECT_EQ(lastToRoot(), "TryJoin");
}

TEST_F(LobbyPacketRoutingTest, AFailedVerifiedAccountAnswerRejectsItsRequestAtOnce)
{
    engine::Promise<Json> verified = bridge->fetchStakingVerifiedAccountPromise();
    route("StakingVerifiedAccountResult", R"({"failure":"700"})");
    // No frame runs between the packet and this check, so the rejection has to happen inside the
    // routing call. Its error message is empty, as the popup already shows the text for 700.
    ASSERT_TRUE(verified.isRejected());
    EXPECT_EQ(verified.error().message, "");
    EXPECT_EQ(box->shownMessage(), errorText("700"));
}

TEST_F(LobbyPacketRoutingTest, AReEntranceStateWithAFailureStillReachesTheListeners)
{
    engine::Promise<Json> reentry = bridge->getReentranceStatWithPromise(12);
    // For this type a failure is part of the answer: no box opens, and the waiting request
    // resolves with the whole packet, failure field included, so the caller can read it.
    route("ReentranceStateResult", R"({"failure":"650","gameNumber":12})");
    EXPECT_EQ(box->openCount(), 0);
    EXPECT_EQ(lastToRoot(), "ReentranceStateResult");
    ASSERT_TRUE(reentry.isResolved());
    EXPECT_EQ(reentry.value()["payload"]["failure"].asString(), "650");
    // A joining failure stops it, as any packet.
    engine::Promise<Json> again = bridge->getReentranceStatWithPromise(12);
    route("ReentranceStateResult", R"({"result":{"joiningFailure":"x"}})");
    EXPECT_TRUE(again.isPending());
}

// ---- Kick-out, notices and rail-table tickets ----

TEST_F(LobbyPacketRoutingTest, AKickOutEndsTheSessionAndItsButtonClosesWhatIsOpen)
{
    state->playerRestrictions = Json::parse(R"({"games":{"temporary":{},"permanent":{}}})");
    // This reason is passed over: the token stays and no box opens. The next kick-out, with
    // another reason, is the one that ends the session.
    route("KickOut", R"({"reason":"InvalidreCaptcha"})");
    EXPECT_EQ(state->internalToken, "internal-demo");
    EXPECT_EQ(box->openCount(), 0);

    lobby->sideNaviVew->setActive(true);
    lobby->cashFilterView->setActive(true);
    lobby->sngFilterView->setActive(true);
    route("KickOut", R"({"reason":"Admin"})");
    // The tokens and the restrictions are gone as soon as the packet is routed, before the button
    // is pressed. Closing panels and moving to the login wait for the button.
    EXPECT_TRUE(state->internalToken.empty());
    EXPECT_TRUE(state->sessionToken.empty());
    EXPECT_TRUE(state->playerRestrictions.isEmpty());
    EXPECT_EQ(box->shownMessage(), LanguageText::commonMessage("GC-notice-adminout"));
    EXPECT_EQ(box->shownType(), 99);
    box->OnClickOneButton();
    // The side navigation slides out and is hidden once it is closed.
    runner.frames(30);
    EXPECT_FALSE(lobby->sideNaviVew->activeSelf());
    // Only the first open panel is closed; the cash filter slides out and then goes.
    runner.advance(0.5);
    EXPECT_FALSE(lobby->cashFilterView->activeSelf());
    EXPECT_TRUE(lobby->sngFilterView->activeSelf());
    EXPECT_EQ(state->targetIntroView, LobbyMenu::Login);
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Login);
}

TEST_F(LobbyPacketRoutingTest, RailTableTicketsAreKeptAsACopy)
{
    route("FetchRailTableTicketsResult", R"({"tickets":[{"serial":1}]})");
    // Just the tickets array is stored, without the payload around it, and the packet ends here
    // instead of reaching the root.
    EXPECT_EQ(state->railTableTickets.dump(), R"([{"serial":1}])");
    EXPECT_NE(lastToRoot(), "FetchRailTableTicketsResult");
}

TEST_F(LobbyPacketRoutingTest, ChangedRestrictionsReachTheGlobalStateTheRootAndTheSideNavigation)
{
    state->playerRestrictions
        = Json::parse(R"({"games":{"temporary":{"Poker":true},"permanent":{"Casino":true}}})");
    route("PlayerRestrictions", R"({"disabled":["Poker","Casino"]})");
    runner.frame();
    // Reading with true as the fallback makes a missing entry fail the check, so the restriction
    // must have been written as an explicit false.
    EXPECT_FALSE(state->playerRestrictions["games"]["temporary"]["Poker"].asBool(true));
    EXPECT_FALSE(state->playerRestrictions["games"]["permanent"]["Casino"].asBool(true));
    EXPECT_FALSE(lobby->playerRestrictions["games"]["temporary"]["Poker"].asBool(true));
    auto* navigation = lobby->sideNaviVew->getComponent<SideNaviController>();
    EXPECT_FALSE(navigation->restrictions()["games"]["permanent"]["Casino"].asBool(true));
    EXPECT_NE(lastToRoot(), "PlayerRestrictions");
}

// ---- Invitations ----

TEST_F(LobbyPacketRoutingTest, AnInvitationIsAcceptedWithFourRunningGames)
{
    route("Invite", R"({"gameNumber":200,"tableNumber":4,"playType":"Cash","timestamp":1767225600999,"timeout":25})");
    // An invitation is not answered at once. It first asks for the registered games, and the
    // number of running tables in the reply decides.
    ASSERT_EQ(sent.sentOf("RegisteredGames").size(), 1U);
    // Four cash tables make a count of four, the highest that still lets the player in; the next
    // test refuses with five.
    bridge->callback_socketMessage(R"({"header":{"type":"RegisteredGames"},"payload":{"elements":[
        {"playType":"Cash","tableNumber":1},{"playType":"Cash","tableNumber":2},
        {"playType":"Cash","tableNumber":3},{"playType":"Cash","tableNumber":5}]}})");
    runner.frame();
    const auto acks = sent.sentOf("InvitationAcknowledgement");
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_FALSE(acks[0].hasChannel());
    // The time stamp arrives as a number and goes back as a string with all its digits.
    EXPECT_EQ(acks[0].payload.dump(), R"({"timestamp":"1767225600999"})");
    EXPECT_EQ(state->gameNumber, 200);
    EXPECT_EQ(state->tableNumber, 4);
    EXPECT_TRUE(state->isInvite);
    EXPECT_EQ(state->inviteWaitTimeout, 25);
    EXPECT_FALSE(state->isBackPrevousSelectedView);
    EXPECT_EQ(engine.scenes().activeSceneName(), "GameScene");
}

TEST_F(LobbyPacketRoutingTest, AnInvitationIsRefusedWithFiveRunningGames)
{
    route("Invite", R"({"gameNumber":200,"tableNumber":4})");
    // The count is handed to the tracker directly, which stands for a RegisteredGames reply
    // listing five running tables.
    RegisteredGamesController::rgames->CallBackRunningCount(5);
    runner.frame();
    EXPECT_TRUE(sent.sentOf("InvitationAcknowledgement").empty());
    EXPECT_EQ(box->shownType(), 9);
    EXPECT_EQ(box->shownMessage(), LanguageText::commonMessage("ML-mobile-limit-tables-alert-login"));
    EXPECT_FALSE(engine.scenes().isLoadPending());
}

TEST_F(LobbyPacketRoutingTest, AnInvitationWithoutATimeStampIsAcknowledgedWithNull)
{
    // An invitation without a payload is not dropped either: it is processed to the end, and the
    // absent time stamp is sent back as null.
    bridge->callback_socketMessage(R"({"header":{"type":"Invite"}})");
    RegisteredGamesController::rgames->CallBackRunningCount(0);
    runner.frame();
    ASSERT_EQ(sent.sentOf("InvitationAcknowledgement").size(), 1U);
    EXPECT_EQ(sent.sentOf("InvitationAcknowledgement")[0].payload.dump(), R"({"timestamp":null})");
}

TEST_F(LobbyPacketRoutingTest, AnUnansweredCountOnlyHidesTheSpinner)
{
    route("Invite", R"({"gameNumber":200,"tableNumber":4})");
    // The spinner is started after the invitation, so it is the expired wait that hides it. The
    // extra tenth of a second takes the clock just past the limit.
    spinner->spinOn();
    runner.advance(RegisteredGamesController::kCountTimeoutSeconds + 0.1);
    EXPECT_FALSE(spinner->isSpinning());
    EXPECT_TRUE(sent.sentOf("InvitationAcknowledgement").empty());
    EXPECT_FALSE(engine.scenes().isLoadPending());
}

// ---- The listeners ----

TEST_F(LobbyPacketRoutingTest, OtherPacketsGoToTheRootTheTrackerAndThePendingRequests)
{
    // The request has to be pending before its answer is routed, and it resolves with the full
    // packet, header included.
    engine::Promise<Json> tickets = bridge->getOwnedTicketsWithPromise();
    route("RegisteredGames", R"({"elements":[{"playType":"Cash","tableNumber":3}]})");
    EXPECT_EQ(lastToRoot(), "RegisteredGames");
    EXPECT_EQ(RegisteredGamesController::rgames->registeredCashGames.size(), 1U);
    route("OwnedTicketsResult", R"({"tickets":[]})");
    EXPECT_EQ(lastToRoot(), "OwnedTicketsResult");
    ASSERT_TRUE(tickets.isResolved());
    EXPECT_EQ(tickets.value()["header"]["type"].asString(), "OwnedTicketsResult");
}

TEST(LobbyPacketRoutingCodeTest, TheCodeIsTheFirstThreeCharacters)
{
    // The code is cut off by length, not parsed, so a comma or a blank after it does no harm and a
    // shorter string comes back whole.
    EXPECT_EQ(LobbyPacketRouting::codeOf("753, late"), "753");
    EXPECT_EQ(LobbyPacketRouting::codeOf("75"), "75");
    EXPECT_EQ(LobbyPacketRouting::codeOf(""), "");
}

} // namespace
