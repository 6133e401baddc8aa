// The lobby root's entries: their selections, their gates by exclusions and hidden game types,
// the restriction updates and the tournament list.
#include "tests/lobby/LobbyFixture.h"

#include "lobby/IntroViewController.h"
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

namespace testlobby {
namespace {

namespace layout = lobby_layout;
using engine::Json;
using Entry = void (LobbyController::*)();

class LobbyControllerEntriesTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        enterLobby();
        lobby->setActiveView(LobbyMenu::Intro);
    }

    // Takes only the value of "games" as JSON text and wraps it as {"restrictions": {"games":
    // ...}}, then hands it to the lobby's own handler. Calls in one test add up, because the
    // handler merges each update into the earlier ones.
    void restrict(const char* games)
    {
        Json update = Json::object();
        update.set("restrictions", Json::parse(std::string(R"({"games": )") + games + "}"));
        lobby->onPlayerRestrictions(update);
    }

    // Whether the entry switched the lobby away from the home view.
    bool opens(Entry entry)
    {
        // Every try starts from the home view, and the switch id is read only after this switch,
        // so going home is not taken for the entry's own effect. An entry that opens leaves the
        // lobby in its view.
        lobby->setActiveView(LobbyMenu::Intro);
        const uint64_t before = lobby->viewSwitchId();
        LobbyController* target = lobby;
        (target->*entry)();
        return lobby->viewSwitchId() != before;
    }
};

// The name is only for the failure message; the member pointer lets one loop try entries of the
// same signature.
struct GatedEntry {
    const char* name;
    Entry entry;
};

// Every entry that leads to play, the limit, game-type and category entries included.
const GatedEntry kPokerEntries[] = {
    {"OnClickNoLimit", &LobbyController::OnClickNoLimit},
    {"OnClickFixedLimit", &LobbyController::OnClickFixedLimit},
    {"OnClickPotLimit", &LobbyController::OnClickPotLimit},
    {"OnClickGameOmaha", &LobbyController::OnClickGameOmaha},
    {"OnClickGame7StudHL", &LobbyController::OnClickGame7StudHL},
    {"OnClickFleetorGames", &LobbyController::OnClickFleetorGames},
    {"OnClickCashGames", &LobbyController::OnClickCashGames},
    {"OnClickOmahaGames", &LobbyController::OnClickOmahaGames},
    {"OnClickTournamentGames", &LobbyController::OnClickTournamentGames},
    {"OnClickSngGames", &LobbyController::OnClickSngGames},
    {"OnClickBigLobby", &LobbyController::OnClickBigLobby},
    {"OnClickJackpots", &LobbyController::OnClickJackpots},
    {"OnClickAll", &LobbyController::OnClickAll},
    {"OnClickFreeroll", &LobbyController::OnClickFreeroll},
    {"OnClickEtc", &LobbyController::OnClickEtc},
};

// OnClickCasino has to stay last: the exclusion test reads the current view after its loop and
// expects Casino.
const GatedEntry kOpenEntries[] = {
    {"OnClickMessageCenter", &LobbyController::OnClickMessageCenter},
    {"OnClickMyTournaments", &LobbyController::OnClickMyTournaments},
    {"OnClickSignUp", &LobbyController::OnClickSignUp},
    {"onClickDeposit", &LobbyController::onClickDeposit},
    {"OnClickSports", &LobbyController::OnClickSports},
    {"OnClickCasino", &LobbyController::OnClickCasino},
};

TEST_F(LobbyControllerEntriesTest, APokerExclusionClosesEveryEntryToPlayAndNothingElse)
{
    // First without any exclusion: each entry must open here, or its refusal below would prove
    // nothing.
    for (const GatedEntry& entry : kPokerEntries) {
        EXPECT_TRUE(opens(entry.entry)) << entry.name;
    }
    restrict(R"({"temporary": {"Poker": true}, "permanent": {}})");
    for (const GatedEntry& entry : kPokerEntries) {
        EXPECT_FALSE(opens(entry.entry)) << entry.name;
    }
    for (const GatedEntry& entry : kOpenEntries) {
        EXPECT_TRUE(opens(entry.entry)) << entry.name;
    }
    // Views already open stay; the gate only refuses new entries.
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Casino);
}

TEST_F(LobbyControllerEntriesTest, ACasinoExclusionClosesTheCasinoEntriesButNotSports)
{
    restrict(R"({"temporary": {}, "permanent": {"Casino": true}})");
    // The one "Casino" exclusion governs three entries, as it does the three tiles of the home
    // view.
    EXPECT_FALSE(opens(&LobbyController::OnClickCasino));
    EXPECT_FALSE(opens(&LobbyController::OnClickVelocor));
    EXPECT_FALSE(opens(&LobbyController::OnClickCindrel));
    EXPECT_TRUE(opens(&LobbyController::OnClickSports));
    EXPECT_TRUE(opens(&LobbyController::OnClickCashGames));

    // An update whose "temporary" is null keeps the earlier member; "permanent" is replaced.
    restrict(R"({"temporary": {"Sports": true}, "permanent": {"Casino": true}})");
    // "temporary" still holds Sports from the update before, so sports stays closed. The empty
    // "permanent" replaces the one with Casino, so the casino opens again.
    restrict(R"({"temporary": null, "permanent": {}})");
    EXPECT_FALSE(opens(&LobbyController::OnClickSports));
    EXPECT_TRUE(opens(&LobbyController::OnClickCasino));
    // The home view receives every update too.
    auto* intro = lobby->introView->getComponent<IntroViewController>();
    // The home view keeps its own record and must merge by the same rule; otherwise its tiles and
    // the lobby's gates would disagree.
    EXPECT_TRUE(intro->playerRestrictions["games"]["temporary"]["Sports"].asBool());
}

TEST_F(LobbyControllerEntriesTest, HiddenGameTypesCloseTheirEntriesAndAMissingKeyClosesToo)
{
    // The gates are stricter than the home tiles. A tile still shows when its key is missing, but
    // an entry opens only when its key is there and false. There is no key for casino or the
    // Hold'em cash games here, so both entries are refused.
    state->preference = Json::parse(R"({"disableGames": {"fleetor": false, "tournaments": true, "sports": false}})");
    lobby->setDisableGames();
    EXPECT_TRUE(opens(&LobbyController::OnClickFleetorGames));
    EXPECT_FALSE(opens(&LobbyController::OnClickTournamentGames));
    EXPECT_FALSE(opens(&LobbyController::OnClickBigLobby));
    EXPECT_FALSE(opens(&LobbyController::OnClickCashGames));
    EXPECT_FALSE(opens(&LobbyController::OnClickCasino));
    EXPECT_TRUE(opens(&LobbyController::OnClickSports));

    // The record is the preference's own: an edit there is seen at once.
    state->preference["disableGames"].set("tournaments", false);
    // setDisableGames() is not called again, so this fails if the lobby ever keeps a copy of the
    // record.
    EXPECT_TRUE(opens(&LobbyController::OnClickTournamentGames));
}

TEST_F(LobbyControllerEntriesTest, EntriesStoreTheirSelectionAndLoadTheirList)
{
    // The limit entry stores its limit and goes straight to the cash list, without the intro group
    // between.
    lobby->OnClickFixedLimit();
    EXPECT_EQ(state->selecedLimitType, "Fixed Limit");
    EXPECT_EQ(state->currentIntroView, LobbyMenu::CashGames);
    EXPECT_TRUE(isShown(layout::kCashGamesView));

    lobby->OnClickGame5OmahaHL();
    EXPECT_EQ(state->seletedGameType, "5Card Omaha H/L");
    EXPECT_EQ(state->currentIntroView, LobbyMenu::OmahaGames);

    // Sit-and-go and tournaments share one intro group. This entry records which of the two is
    // meant in selectedPlayView, and the category entry pressed next opens the matching list.
    lobby->OnClickSngGames();
    EXPECT_EQ(state->selectedPlayView, LobbyMenu::SngGames);
    EXPECT_EQ(state->currentIntroView, LobbyMenu::TournamentGamesIntro);
    lobby->OnClickGuaranteed();
    EXPECT_EQ(state->selectedTournamentCategory, TournamentCategory::Guaranteed);
    EXPECT_EQ(state->currentIntroView, LobbyMenu::SngGames);

    lobby->OnClickTournamentGames();
    // The same intro group, but reached through tournaments, so the category leads to
    // TournamentGames and not to SngGames.
    lobby->OnClickEtc();
    EXPECT_EQ(state->selectedTournamentCategory, TournamentCategory::Etc);
    EXPECT_EQ(state->currentIntroView, LobbyMenu::TournamentGames);

    // From anywhere else the tournament list is the sit-and-go list with every category.
    state->selectedPlayView = LobbyMenu::Jackpots;
    // With no category and a play view that is neither list, GoTournamentList() has to fill in
    // both selections itself.
    state->selectedTournamentCategory = TournamentCategory::None;
    lobby->GoTournamentList();
    EXPECT_EQ(state->selectedPlayView, LobbyMenu::SngGames);
    EXPECT_EQ(state->selectedTournamentCategory, TournamentCategory::All);
    EXPECT_EQ(state->currentIntroView, LobbyMenu::SngGames);

    lobby->OnClickSettings();
    // The settings open without a view switch: the sit-and-go list remains the current view.
    EXPECT_TRUE(lobby->settingView->activeSelf());
    EXPECT_EQ(state->currentIntroView, LobbyMenu::SngGames);
}

TEST_F(LobbyControllerEntriesTest, TheHomeViewsButtonsReachTheEntries)
{
    auto* intro = lobby->introView->getComponent<IntroViewController>();
    // Presses go through the event system, so the wiring of the buttons is tested and not only the
    // entry methods. The Holdem tile opens the intro group, whose PotLimit button is pressed next;
    // the order matters, as that group is shown only after the first press.
    ASSERT_TRUE(engine.services().events().press(intro->mainIntroCategory1->find("Holdem")));
    EXPECT_EQ(state->currentIntroView, LobbyMenu::CashGamesIntro);
    ASSERT_TRUE(engine.services().events().press(intro->cashGamesIntroGroup->find("PotLimit")));
    EXPECT_EQ(state->currentIntroView, LobbyMenu::CashGames);
    EXPECT_EQ(state->selecedLimitType, "Pot Limit");
}

} // namespace
} // namespace testlobby
