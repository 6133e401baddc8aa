// The lobby's side navigation: its rows, their visibility by restrictions and hidden games, the
// folding, the slide, the row entries and the log-out.
#include "tests/lobby/LobbyFixture.h"

#include "platform/ui/EventSystem.h"

#include "lobby/SideNaviController.h"
#include "lobby/SideNaviMenuRows.h"
#include "platform/ui/Image.h"
#include "popups/CommonUiLoading.h"
#include "session/RegisteredGamesController.h"

#include <gtest/gtest.h>

namespace testlobby {
namespace {

using engine::FakeHttpClient;
using engine::Json;

// Works the side navigation through its public row fields and checks the rows, the slide, the
// views the rows open and the log-out. Visibility comes from three sources: whether a group is
// unfolded, the player's restrictions and the record of hidden games. Restrictions and hidden
// games take effect on a later frame, so those tests run one before they look. SetUp leaves the
// panel open and at rest with the intro view behind it. A test that clicks a row which closes the
// panel must open it again.
class SideNaviControllerTest : public LobbyFixture {
protected:
    // The views must exist before the navigation can be looked up. The 20 frames let the opening
    // slide finish, so tests start from a panel at rest.
    void SetUp() override
    {
        enterLobby();
        lobby->setActiveView(LobbyMenu::Intro);
        navigation = lobby->sideNaviVew->getComponent<SideNaviController>();
        navigation->openSideNavigation();
        runner.frames(20);
    }

    std::vector<std::string> rowTitles() const
    {
        std::vector<std::string> titles;
        // Walks the rows in display order. Two spaces mark a sub-row, so one list shows both the
        // order and the nesting. A node with neither row component, such as the log-out row, is
        // listed by its node name.
        for (engine::Node* row : navigation->contents->children()) {
            if (auto* main = row->getComponent<SideNaviMainMenuController>()) {
                titles.push_back(main->menuType);
            } else if (auto* sub = row->getComponent<SideNaviSubMenuController>()) {
                titles.push_back("  " + sub->menuType);
            } else {
                titles.push_back(row->name());
            }
        }
        return titles;
    }

    // The poker rows shown: Poker Games, then its six sub-rows.
    std::vector<bool> pokerRows() const
    {
        // Gives seven flags in a fixed order: the header at index 0, Holdem at 1, up to Jackpots
        // at 6. A flag tells the row's own active state, not whether the whole panel is visible.
        std::vector<bool> shown{navigation->mainMenu_PokerGames->node()->activeSelf()};
        for (SideNaviSubMenuController* row : {navigation->subMenu_Holdem, navigation->subMenu_Omaha,
                 navigation->subMenu_Fleetor, navigation->subMenu_Tourney, navigation->subMenu_SitNGo,
                 navigation->subMenu_Jackpots}) {
            shown.push_back(row->node()->activeSelf());
        }
        return shown;
    }

    SideNaviController* navigation = nullptr;
};

TEST_F(SideNaviControllerTest, TheRowsAreBuiltInTheirOrderWithTheLogOutRowLast)
{
    EXPECT_EQ(rowTitles(), (std::vector<std::string>{"Home", "Poker Games", "  Holdem", "  Omaha & Stud",
                               "  Fleetor Poker", "  Tourney", "  Sit & Go", "  Jackpots", "My Account", "  Cashier",
                               "  Rewards", "Game Info", "  My Tournaments", "Promotions", "Settings", "Help",
                               "LogOutContent"}));
    EXPECT_EQ(navigation->mainMenu_PokerGames->title->text(), "Poker Games");
    EXPECT_EQ(navigation->subMenu_SitNGo->title->text(), "Sit & Go");
    EXPECT_EQ(navigation->LogOut->title->text(), "Log out");
    EXPECT_TRUE(navigation->mainMenu_PokerGames->openButtonImg->activeSelf());
    // Home has no sub-rows, so it shows no arrow.
    EXPECT_FALSE(navigation->mainMenu_Home->openButtonImg->activeSelf());
    EXPECT_TRUE(navigation->mainMenu_Help->helpLinkButton->node()->activeSelf());
    EXPECT_FALSE(navigation->mainMenu_Home->helpLinkButton->node()->activeSelf());
    EXPECT_EQ(navigation->mainMenu_Settings->menuIconImg->sprite(), navigation->mainMenu_Settings->settingsImg);
    EXPECT_FLOAT_EQ(navigation->subMenu_Holdem->node()->transform().size.y, SideNaviSubMenuController::kHeight);
}

TEST_F(SideNaviControllerTest, AnExcludedPlayerLosesThePokerRowsWithinAFrameWhileNoListIsSelected)
{
    // Unfolds the group first. Folded sub-rows are hidden anyway, and their disappearance would
    // prove nothing.
    navigation->mainMenu_PokerGames->OnClickRow();
    ASSERT_EQ(pokerRows(), std::vector<bool>(7, true));

    state->selectedPlayView = LobbyMenu::CashGames;
    navigation->onPlayerRestrictions(Json::parse(R"({"restrictions": {"games": {"permanent": {"Poker": true}}}})"));
    runner.frames(1);
    // With a list selected the rows stay (their entries are gated by the lobby).
    EXPECT_EQ(pokerRows(), std::vector<bool>(7, true));
    // True means restricted: Poker is listed in the record, Casino isn't.
    EXPECT_TRUE(navigation->CheckRestrictions("Poker"));
    EXPECT_FALSE(navigation->CheckRestrictions("Casino"));

    // The restriction was received earlier; clearing the selected list is enough for the next
    // frame to hide the header and the six sub-rows.
    state->selectedPlayView = LobbyMenu::None;
    runner.frames(1);
    EXPECT_EQ(pokerRows(), std::vector<bool>(7, false));
}

TEST_F(SideNaviControllerTest, HiddenGameTypesDecideThePokerRows)
{
    state->selectedPlayView = LobbyMenu::None;
    // With these five keys set no poker row is left to show, so the header goes too.
    navigation->disableGames
        = Json::parse(R"({"holdemCashGames": true, "omahaAndStud": true, "fleetor": true, "tournaments": true, "jackpots": true})");
    runner.frames(1);
    EXPECT_FALSE(navigation->mainMenu_PokerGames->node()->activeSelf());

    // Only jackpots hidden: unfolding shows five sub-rows.
    navigation->disableGames = Json::parse(R"({"jackpots": true})");
    runner.frames(1);
    // The header is back after the frame, still folded. The click shows the sub-rows at once,
    // without another frame, and leaves out Jackpots, the last flag.
    navigation->mainMenu_PokerGames->OnClickRow();
    EXPECT_EQ(pokerRows(), (std::vector<bool>{true, true, true, true, true, true, false}));
    // A record without "fleetor" shows its row.
    EXPECT_FALSE(navigation->getDiableGamesWithType("fleetor"));
}

TEST_F(SideNaviControllerTest, ClosingFoldsThePokerGamesRow)
{
    SideNaviMainMenuController* poker = navigation->mainMenu_PokerGames;
    poker->OnClickRow();
    EXPECT_TRUE(poker->closeButtonImg->activeSelf());
    EXPECT_FALSE(poker->openButtonImg->activeSelf());
    // Unfolds a second group, to show that closing folds Poker Games alone.
    navigation->mainMenu_MyAccount->OnClickRow();
    navigation->closeSideNavigation();
    // Folding happens in the call itself, not at the end of the slide, so no frames are run before
    // the checks.
    EXPECT_FALSE(poker->isExpanded);
    EXPECT_TRUE(poker->openButtonImg->activeSelf());
    EXPECT_EQ(pokerRows(), (std::vector<bool>{true, false, false, false, false, false, false}));
    // Other groups keep their state.
    EXPECT_TRUE(navigation->mainMenu_MyAccount->isExpanded);
    EXPECT_TRUE(navigation->subMenu_Cashier->node()->activeSelf());
}

TEST_F(SideNaviControllerTest, TheSlideMovesAtMostAHundredUnitsAFrame)
{
    // Starts from a closed panel at rest, so closedX is the true resting place. The node is
    // inactive once the slide has ended.
    navigation->closeSideNavigation();
    runner.frames(20);
    ASSERT_FALSE(lobby->sideNaviVew->activeSelf());
    engine::Node* panel = lobby->sideNaviVew;
    const float closedX = panel->transform().localPosition.x;
    navigation->openSideNavigation();
    EXPECT_TRUE(navigation->dim->activeSelf());
    runner.frames(1);
    float previous = panel->transform().localPosition.x;
    // Follows the slide frame by frame until the controller reports that it has stopped. The extra
    // 0.01 in the limit allows for float rounding.
    while (navigation->isMoving) {
        runner.frames(1);
        const float now = panel->transform().localPosition.x;
        EXPECT_LE(now - previous, 100.01F);
        previous = now;
    }
    // The open place mirrors the closed one around zero: a closed x of -300 would open at 300.
    EXPECT_FLOAT_EQ(panel->transform().localPosition.x, -closedX);
    // A press on the dimmed area closes the panel. isOpened turns false right away, while the node
    // stays active until the slide is over.
    ASSERT_TRUE(engine.services().events().press(navigation->dim));
    EXPECT_FALSE(navigation->isOpened);
    runner.frames(20);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(panel->transform().localPosition.x, closedX);
}

TEST_F(SideNaviControllerTest, RowsOpenTheirViewsAndEntries)
{
    // Opening a view from a row closes the panel, hence the calls to openSideNavigation between
    // the steps.
    navigation->mainMenu_MyAccount->OnClickRow();
    navigation->subMenu_Rewards->OnClickRow();
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Rewards);
    EXPECT_EQ(footer()->activeMenu(), "Rewards");
    EXPECT_FALSE(navigation->isOpened);

    navigation->openSideNavigation();
    // My Account stays unfolded when the panel closes, so its header isn't clicked again; a second
    // click would fold it.
    navigation->subMenu_Cashier->OnClickRow();
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Cashier);
    EXPECT_EQ(footer()->activeMenu(), "Cashier");

    navigation->openSideNavigation();
    navigation->mainMenu_PokerGames->OnClickRow();
    navigation->subMenu_SitNGo->OnClickRow();
    // One click sets two things: the intro view shared by the tournament lists, and Sng as the
    // list selected in it.
    EXPECT_EQ(state->currentIntroView, LobbyMenu::TournamentGamesIntro);
    EXPECT_EQ(state->selectedPlayView, LobbyMenu::SngGames);

    navigation->openSideNavigation();
    navigation->mainMenu_Home->OnClickRow();
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Intro);
    navigation->openSideNavigation();
    navigation->mainMenu_Settings->OnClickRow();
    EXPECT_TRUE(lobby->settingView->activeSelf());
    EXPECT_FALSE(navigation->isOpened);

    navigation->openSideNavigation();
    // The link goes to the browser and the panel stays open. The last check below depends on that,
    // because the panel isn't opened again in between.
    navigation->mainMenu_Help->OnClickHelpLink();
    EXPECT_EQ(browser->openedUrls(), (std::vector<std::string>{"http://127.0.0.1:18080/site/faq"}));

    // A row of an unknown type does nothing and leaves the panel open.
    navigation->subMenu_Holdem->menuType = "Unknown";
    navigation->subMenu_Holdem->OnClickRow();
    EXPECT_TRUE(navigation->isOpened);
}

TEST_F(SideNaviControllerTest, ASuccessfulLogOutClearsTheSessionThenWithdrawsAndShowsTheLogin)
{
    RegisteredGamesController* tracker = RegisteredGamesController::rgames;
    ASSERT_NE(tracker, nullptr);
    // Two registrations of different kinds, a Sng game and a waiting-list place, should lead to
    // two withdrawals.
    tracker->registeredSngGames = {Json::parse(R"({"gameNumber": 31})")};
    tracker->registeredWaitCashGames = {Json::parse(R"({"gameNumber": 5, "tableNumber": 2})")};
    state->sessionToken = "session-demo";
    state->internalToken = "internal-demo";
    state->balanceSwitchForZulvane = true;
    // Both records are emptied here, so the counts at the end cover the log-out alone.
    http.clearRequests();
    sent.clear();
    engine::Node* button = navigation->LogOut->logOutPanel->node();
    ASSERT_TRUE(engine.services().events().press(button));
    // The spinner starts with the press and covers the time until the answer arrives.
    EXPECT_TRUE(CommonUiLoading::loading->isSpinning());
    // Nothing is withdrawn before the back-end has ended the session.
    EXPECT_TRUE(sent.sentOf("Unjoin").empty());
    runner.frames(3);
    const std::vector<testsupport::SentPacket> withdrawn = sent.sentOf("Unjoin");
    ASSERT_EQ(withdrawn.size(), 2U);
    // The Sng withdrawal comes first, with its game number at the top of the payload. The
    // waiting-list one follows, with its table number inside "request".
    EXPECT_EQ(withdrawn[0].payload["gameNumber"].asInt(), 31);
    EXPECT_EQ(withdrawn[1].payload["request"]["tableNumber"].asInt(), 2);
    // The tracker forgets the game along with the withdrawal, so it can't be withdrawn twice.
    EXPECT_TRUE(tracker->registeredSngGames.empty());
    EXPECT_TRUE(state->sessionToken.empty());
    EXPECT_TRUE(state->internalToken.empty());
    EXPECT_FALSE(state->balanceSwitchForZulvane);
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Login);
    EXPECT_FALSE(navigation->isOpened);
    EXPECT_FALSE(CommonUiLoading::loading->isSpinning());
    // One log-out request: the switch to the login view found no session left to end.
    EXPECT_EQ(requestsTo("POST", "/frontend/logout"), 1);
}

TEST_F(SideNaviControllerTest, AFailedLogOutLeavesThePlayerAsTheyWere)
{
    RegisteredGamesController* tracker = RegisteredGamesController::rgames;
    ASSERT_NE(tracker, nullptr);
    // One registration is enough to see that a failed log-out withdraws nothing and forgets
    // nothing.
    tracker->registeredSngGames = {Json::parse(R"({"gameNumber": 31})")};
    state->internalToken = "internal-demo";
    // Removes the answers set up before, so the 500 is the reply the log-out gets.
    http.clearAnswers();
    backEnd.answer("POST", "/frontend/logout", FakeHttpClient::Answer::withStatus(500));
    sent.clear();
    navigation->LogOut->OnClickLogOut();
    runner.frames(3);
    EXPECT_TRUE(sent.sentOf("Unjoin").empty());
    EXPECT_EQ(tracker->registeredSngGames.size(), 1U);
    // The session goes on as before: the token is kept, the view doesn't change and the panel
    // stays open, so the player can try again.
    EXPECT_EQ(state->internalToken, "internal-demo");
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Intro);
    EXPECT_TRUE(navigation->isOpened);
    // The spinner has to stop on failure too, or it would keep turning over a lobby still in use.
    EXPECT_FALSE(CommonUiLoading::loading->isSpinning());
}

} // namespace
} // namespace testlobby
