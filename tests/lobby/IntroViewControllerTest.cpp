// The lobby's home view: the tiles by restrictions and hidden games, the live counts and their
// 10 s wait, the refresh button, the chips, the balance and the texts.
#include "tests/lobby/LobbyFixture.h"

#include "platform/ui/EventSystem.h"

#include "lobby/CategoryButtonController.h"
#include "lobby/IntroViewController.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <map>

namespace testlobby {
namespace {

using engine::Json;

// The order matters: shownTiles() walks this list, and the expected lists are compared element by
// element, so a new tile must hold the same place in both. Each name must also be a key of
// categoryItemTransformDic, since at() throws for one that is not.
const std::vector<std::string> kTiles
    = {"Holdem", "OmahaStud", "Fleetor", "Tourney", "SitGo", "Jackpots", "Casino", "Sports", "Velocor", "Cindrel"};

class IntroViewControllerTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        enterLobby();
        lobby->setActiveView(LobbyMenu::Intro);
        runner.frames(1);
        intro = lobby->introView->getComponent<IntroViewController>();
        // Cleared last, so that messages sent while entering the lobby and showing the view do not
        // count in liveRequests().
        sent.clear();
    }

    // The tiles shown, by name.
    std::vector<std::string> shownTiles() const
    {
        std::vector<std::string> shown;
        for (const std::string& name : kTiles) {
            // activeSelf() reads the tile's own flag, so the result does not depend on whether a
            // parent group is shown.
            if (intro->categoryItemTransformDic.at(name)->activeSelf()) {
                shown.push_back(name);
            }
        }
        return shown;
    }

    // A tree in the separate form, without classification entries. The ring games sit at
    // details[0].details[0].details: first Hold'em (1500) with its three limits, then four Omaha
    // types, then two stud types. Their sibling with 77 is the fast-fold count, and the second top
    // branch (4000) the tournaments. There is no third top branch.
    static Json liveCounts()
    {
        return Json::parse(R"({"header": {"type": "LiveConnectivity"}, "payload": {"datum": {"details": [
            {"livePlayers": 0, "details": [{"livePlayers": 0, "details": [
                {"livePlayers": 1500, "details": [{"livePlayers": 999}, {"livePlayers": 300}, {"livePlayers": 1234}]},
                {"livePlayers": 300}, {"livePlayers": 200}, {"livePlayers": 100}, {"livePlayers": 50},
                {"livePlayers": 20}, {"livePlayers": 10}]}, {"livePlayers": 77}]},
            {"livePlayers": 0, "details": [{"livePlayers": 4000}]}]}}})");
    }

    // Counts since the last sent.clear(), so a test that checks a new phase clears first.
    size_t liveRequests() const { return sent.sentOf("LiveConnectivity").size(); }

    IntroViewController* intro = nullptr;
};

// One row of the tile table. Both JSON texts are parsed and assigned whole, so a row inherits
// nothing from the one before it. The shown names must stand in kTiles order.
struct TileCase {
    const char* name;
    const char* restrictions;
    const char* disableGames;
    std::vector<std::string> shown;
};

TEST_F(IntroViewControllerTest, TilesFollowTheExclusionsAndTheHiddenGameTypes)
{
    // A Poker exclusion takes the six tiles from Holdem to Jackpots; a Casino exclusion takes
    // Casino, Velocor and Cindrel. A tile goes when either "temporary" or "permanent" names its
    // group, and the string "true" counts like the boolean. In "game types hidden" six keys hide
    // nine tiles: "tournaments" covers Tourney and SitGo, "casino" covers three, and the other
    // four cover one each, which leaves Sports.
    const std::vector<TileCase> cases = {
        {"nothing excluded", R"({"games": {"temporary": {}, "permanent": {}}})", "{}", kTiles},
        {"poker excluded for now", R"({"games": {"temporary": {"Poker": true}, "permanent": {}}})", "{}",
            {"Casino", "Sports", "Velocor", "Cindrel"}},
        {"casino excluded for good", R"({"games": {"temporary": {}, "permanent": {"Casino": true}}})", "{}",
            {"Holdem", "OmahaStud", "Fleetor", "Tourney", "SitGo", "Jackpots", "Sports"}},
        {"sports hidden", R"({"games": {}})", R"({"sports": true})",
            {"Holdem", "OmahaStud", "Fleetor", "Tourney", "SitGo", "Jackpots", "Casino", "Velocor", "Cindrel"}},
        {"sports excluded", R"({"games": {"permanent": {"Sports": "true"}}})", "{}",
            {"Holdem", "OmahaStud", "Fleetor", "Tourney", "SitGo", "Jackpots", "Casino", "Velocor", "Cindrel"}},
        {"game types hidden", R"({"games": {}})",
            R"({"holdemCashGames": true, "omahaAndStud": true, "fleetor": true, "tournaments": true, "jackpots": true, "casino": true})",
            {"Sports"}},
        {"false and missing keys show", R"({"games": {"temporary": {"Poker": false}}})", R"({"tournaments": false})", kTiles},
    };
    // The per-frame tile update runs only while no list is selected; with another value here the
    // assignments below would not reach the tiles.
    state->selectedPlayView = LobbyMenu::None;
    for (const TileCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        intro->playerRestrictions = Json::parse(entry.restrictions);
        intro->disableGames = Json::parse(entry.disableGames);
        // The fields are written directly, without the update handler, so it takes a frame for the
        // tiles to follow.
        runner.frames(1);
        EXPECT_EQ(shownTiles(), entry.shown);
    }
}

TEST_F(IntroViewControllerTest, TilesAreUpdatedEveryFrameOnlyWithoutASelectedList)
{
    // With a list selected, two frames pass and the Fleetor tile stays although its game is
    // already hidden. Once the selection is None, a single frame is enough to remove it.
    state->selectedPlayView = LobbyMenu::CashGames;
    intro->disableGames = Json::parse(R"({"fleetor": true})");
    runner.frames(2);
    EXPECT_EQ(shownTiles(), kTiles);
    state->selectedPlayView = LobbyMenu::None;
    runner.frames(1);
    EXPECT_FALSE(intro->categoryItemTransformDic.at("Fleetor")->activeSelf());

    // A restriction update applies at once and keeps what the update does not name.
    intro->onPlayerRestrictions(Json::parse(R"({"restrictions": {"games": {"permanent": {"Poker": true}}}})"));
    // No frame runs between the update and this check, so onPlayerRestrictions() has to refresh
    // the tiles itself.
    EXPECT_FALSE(intro->categoryItemTransformDic.at("Holdem")->activeSelf());
    intro->onPlayerRestrictions(Json::parse(R"({"other": 1})"));
    EXPECT_TRUE(intro->playerRestrictions["games"]["permanent"]["Poker"].asBool());
}

TEST_F(IntroViewControllerTest, TheLiveCountsFillTheLabelsWithGrouping)
{
    state->currentIntroView = LobbyMenu::Intro;
    lobby->onSocketMessage(liveCounts());
    EXPECT_EQ(intro->holdemPlayers->text(), "1,500");
    // The tile shows the sum of the four Omaha types, 300 + 200 + 100 + 50 = 650. The stud counts
    // 20 and 10 are not part of it.
    EXPECT_EQ(intro->omahaStudPlayers->text(), "650");
    EXPECT_EQ(intro->sevenStudHLPlayers->text(), "10");
    // The limit labels belong to a group that the home view does not show, so the lookup has to
    // include inactive nodes.
    EXPECT_EQ(intro->noLimitPlayers->getComponentInChildren<engine::Text>(engine::Lookup::IncludeInactive)->text(), "999");
    EXPECT_EQ(intro->fixedLimitPlayers->getComponentInChildren<engine::Text>(engine::Lookup::IncludeInactive)->text(), "1,234");
    EXPECT_EQ(intro->fleetorPlayers->text(), "77");
    EXPECT_EQ(intro->toruneyPlayers->text(), "4,000");
    // The answer had no sit-and-go branch.
    EXPECT_EQ(intro->sngPlayers->text(), "");
}

TEST_F(IntroViewControllerTest, AnyPacketRestartsTheTenSecondWaitBeforeTheNextRequest)
{
    state->currentIntroView = LobbyMenu::Intro;
    lobby->onSocketMessage(liveCounts());
    // The packet above starts the wait. At 9.9 s nothing may be sent; the next 0.2 s passes the 10
    // s mark and brings exactly one request.
    runner.advance(9.9);
    EXPECT_EQ(liveRequests(), 0U);
    runner.advance(0.2);
    EXPECT_EQ(liveRequests(), 1U);
    // Only once: the answer starts the next wait.
    runner.advance(15);
    // No answer is delivered here, so 15 s more, longer than a full wait, add no second request.
    EXPECT_EQ(liveRequests(), 1U);

    // Another packet every 5 s postpones the request indefinitely.
    sent.clear();
    // Six beats of 5 s make 30 s, time for several requests if the packets did not restart the
    // wait. The packet type carries no live counts, which shows that the restart does not depend
    // on the content.
    for (int beat = 0; beat < 6; ++beat) {
        lobby->onSocketMessage(Json::parse(R"({"header": {"type": "RegisteredGames"}, "payload": {}})"));
        runner.advance(5);
    }
    EXPECT_EQ(liveRequests(), 0U);
    // Still polling although nothing was sent: the wait is postponed, not cancelled.
    EXPECT_TRUE(intro->isPolling());

    // Hiding the home view stops the wait.
    lobby->setActiveView(LobbyMenu::Jackpots);
    // Cleared after the switch, so only what the stopped wait might still send is counted. The 12
    // s that follow exceed the full wait.
    sent.clear();
    runner.advance(12);
    EXPECT_EQ(liveRequests(), 0U);
    EXPECT_FALSE(intro->isPolling());
}

TEST_F(IntroViewControllerTest, TheRefreshFillsForTwoSecondsAndEndsAtRest)
{
    engine::Button* button = intro->refreshButton;
    intro->OnRefreshButtonClicked();
    EXPECT_TRUE(intro->isRefreshing);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(intro->refreshButtonImage->sprite(), intro->refreshSprite);
    runner.advance(1);
    // One of two seconds is half the fill; the tolerance allows for the length of a frame.
    EXPECT_NEAR(intro->refreshFillOverlay->fillAmount(), 0.5F, 0.02F);
    // A second press while it runs does nothing.
    intro->OnRefreshButtonClicked();
    // Now 2.1 s after the first press but only 1.1 s after the second. Had the second press
    // restarted the fill, the button would still be busy here.
    runner.advance(1.1);
    EXPECT_FALSE(intro->isRefreshing);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(intro->refreshButtonImage->sprite(), intro->refreshFullSprite);
    // The overlay returns to 0 at the end and does not stay full.
    EXPECT_FLOAT_EQ(intro->refreshFillOverlay->fillAmount(), 0);
}

TEST_F(IntroViewControllerTest, HidingTheViewDuringARefreshLeavesTheButtonAtRest)
{
    intro->OnRefreshButtonClicked();
    runner.advance(1);
    lobby->setActiveView(LobbyMenu::Jackpots);
    lobby->setActiveView(LobbyMenu::Intro);
    // No time passes after the view is shown again, so the rest state has to come from hiding or
    // showing it, not from the fill running out. The flag and the running refresh are checked
    // separately, because one could be reset without the other.
    EXPECT_FALSE(intro->isRefreshing);
    EXPECT_FALSE(intro->isRefreshRunning());
    EXPECT_TRUE(intro->refreshButton->interactable());
    EXPECT_EQ(intro->refreshButtonImage->sprite(), intro->refreshFullSprite);
}

TEST_F(IntroViewControllerTest, ShowingTheViewAsksTheBalanceAndPlacesTheRefreshAfterItsCaption)
{
    state->internalToken = "internal-demo";
    // The answer has to be in place before the view is shown, since showing it sends the request.
    // SetUp() already showed the view, hence the switch away and back.
    backEnd.answer("GET", "/frontend/balance",
        engine::FakeHttpClient::Answer::ok(R"({"real": {"value": 123456789}, "tournamentDollars": {"value": 0}, "play": {"value": 0}})"));
    lobby->setActiveView(LobbyMenu::Jackpots);
    lobby->setActiveView(LobbyMenu::Intro);
    runner.frames(3);
    // The value is in hundredths: 123456789 becomes 1,234,567.89.
    EXPECT_EQ(intro->balanceAvailableAmountText->text(), "1,234,567.89");
    const engine::Node* caption = intro->balanceAvailableText->node();
    // The button follows the width of the caption's text, with a gap of 10, so a longer
    // translation moves it to the right.
    EXPECT_FLOAT_EQ(intro->refreshButton->node()->transform().localPosition.x,
        caption->transform().localPosition.x + intro->balanceAvailableText->preferredWidth() + 10);
    // The in-play caption shows only beside an amount.
    EXPECT_EQ(intro->balanceInPayText->text(), "In play:");
    EXPECT_FALSE(intro->balanceInPayText->node()->activeSelf());
    intro->balanceInPayAmountText->setText("$12");
    // The text alone does not settle whether the caption shows; SetLocalizableString() applies
    // that rule, so it is called after each change of the amount.
    intro->SetLocalizableString();
    EXPECT_TRUE(intro->balanceInPayText->node()->activeSelf());
    EXPECT_TRUE(intro->balanceInPayAmountText->node()->activeSelf());
    intro->balanceInPayAmountText->setText("");
    intro->SetLocalizableString();

    // A failed request leaves the amount.
    backEnd.answer("GET", "/frontend/balance", engine::FakeHttpClient::Answer::withStatus(500));
    intro->OnRefreshButtonClicked();
    runner.frames(3);
    EXPECT_EQ(intro->balanceAvailableAmountText->text(), "1,234,567.89");
}

TEST_F(IntroViewControllerTest, OneChipOfARowIsChecked)
{
    intro->setTournamentStateFilter("Registering");
    EXPECT_EQ(state->selectedTournamentStateFilterCategory, "Registering");
    EXPECT_TRUE(intro->registeringStateButton->checkedIcon->activeSelf());
    EXPECT_FALSE(intro->lateRegisteringStateButton->checkedIcon->activeSelf());
    // An unknown state falls to the "finished" chip, so the row never ends up with no chip
    // checked.
    intro->setTournamentStateFilter("Whatever");
    EXPECT_TRUE(intro->finishedStateButton->checkedIcon->activeSelf());
    EXPECT_FALSE(intro->registeringStateButton->checkedIcon->activeSelf());

    intro->setTournamentStakesFilter("micro");
    EXPECT_TRUE(intro->microStakesButton->checkedIcon->activeSelf());
    EXPECT_FALSE(intro->highStakesButton->checkedIcon->activeSelf());
    EXPECT_EQ(state->selectedTournamentStakesFilterCategory, "micro");

    // Pressing a chip of the home view checks it too.
    lobby->setActiveView(LobbyMenu::TournamentGamesIntro);
    runner.frames(1);
    // The stakes chips lie in the tournament group, which must be shown before the press. The
    // assertion stops the test if the press reaches no button.
    ASSERT_TRUE(engine.services().events().press(lobby->introView->find(
        "Scroll/Contents/TournamentGamesIntroGroup/StakesFilterGroup/Contents/low")));
    EXPECT_TRUE(intro->lowStakesButton->checkedIcon->activeSelf());
    EXPECT_FALSE(intro->microStakesButton->checkedIcon->activeSelf());
    EXPECT_EQ(state->selectedTournamentStakesFilterCategory, "low");
}

TEST_F(IntroViewControllerTest, TheViewStartsWithLateRegAndHighAndItsTexts)
{
    // These are the defaults after SetUp(), before any chip was pressed.
    EXPECT_EQ(state->selectedTournamentStateFilterCategory, "Late Reg");
    EXPECT_EQ(state->selectedTournamentStakesFilterCategory, "high");
    EXPECT_TRUE(intro->lateRegisteringStateButton->checkedIcon->activeSelf());
    // The chips take their captions when their group first shows.
    lobby->setActiveView(LobbyMenu::TournamentGamesIntro);
    runner.frames(1);
    EXPECT_EQ(intro->lateRegisteringStateButton->nameTxt->text(), "LATE REG");
    EXPECT_EQ(intro->highStakesButton->nameTxt->text(), "HIGH");
    // Includes inactive nodes, so the caption of a hidden tile can be read too. The tile must have
    // a "Text" child, as the result is used without a check.
    const auto caption = [this](const char* tile) {
        return intro->categoryItemTransformDic.at(tile)
            ->find("Text", engine::Lookup::IncludeInactive)
            ->getComponent<engine::Text>()
            ->text();
    };
    EXPECT_EQ(caption("OmahaStud"), "Omaha & Stud");
    EXPECT_EQ(caption("SitGo"), "Sit & Go");
    EXPECT_EQ(intro->balanceAvailableText->text(), "Balance available:");
    EXPECT_EQ(intro->depositBtn->node()->find("Text")->getComponent<engine::Text>()->text(), "DEPOSIT");
    EXPECT_EQ(intro->stepsText->text(), "Steps");

    // The first missing text leaves its label and every later one as they are.
    state->langDesktopWebsiteView2["lnb"].remove("casino");
    intro->categoryItemTransformDic.at("Jackpots")->find("Text", engine::Lookup::IncludeInactive)
        ->getComponent<engine::Text>()->setText("old");
    // "old" marks labels that the next SetLocalizableString() does not reach.
    intro->omaha->setText("old");
    intro->stepsText->setText("old");
    intro->SetLocalizableString();
    // The Jackpots text is set before the one for casino, so it is renewed; omaha and the steps
    // text come after the missing key and keep "old".
    EXPECT_EQ(caption("Jackpots"), "Jackpots");
    EXPECT_EQ(intro->omaha->text(), "old");
    EXPECT_EQ(intro->stepsText->text(), "old");
}

} // namespace
} // namespace testlobby
