// The lobby's back table.
#include "lobby/LobbyBackNavigation.h"

#include <gtest/gtest.h>

namespace {

using Action = LobbyBackNavigation::Action;
using Step = LobbyBackNavigation::Step;

// Builds the expected step for a plain view change. The home flag is false unless asked for, so a
// row that leads home has to say so.
Step switchTo(LobbyMenu view, bool home = false)
{
    return {Action::SwitchView, view, home};
}

// Going home is a switch to Intro with the home flag set, which tells it apart from
// switchTo(LobbyMenu::Intro).
const Step kHome = switchTo(LobbyMenu::Intro, true);

TEST(LobbyBackNavigationTest, EveryViewGoesBackWhereTheTableSays)
{
    // Default selections: the rows show where a view leads when the player has no remembered
    // origin.
    const LobbyBackNavigation::Selections plain;
    struct Case {
        // Kept as a number and cast at the call, so the table can also try values such as -1.
        int32_t current;
        Step expected;
    };
    // An empty {} is a default Step, the expected result for views without a way back.
    // {Action::GoTournamentList} leaves the view and the home flag at their defaults.
    const Case cases[] = {
        {0, {}},
        {1, {}},
        {2, switchTo(LobbyMenu::Login)},
        {3, switchTo(LobbyMenu::Login)},
        {4, {}},
        {5, kHome},
        {6, kHome},
        // Back from a cash list goes to its intro group; from the fast-fold pools home.
        {7, switchTo(LobbyMenu::CashGamesIntro)},
        {8, switchTo(LobbyMenu::OmahaGamesIntro)},
        {9, kHome},
        {10, kHome},
        {11, switchTo(LobbyMenu::TournamentGamesIntro)},
        {12, switchTo(LobbyMenu::TournamentGamesIntro)},
        {13, kHome},
        {14, kHome},
        {15, kHome},
        {16, {Action::GoTournamentList}},
        {17, kHome},
        {22, kHome},
        {25, kHome},
        {27, kHome},
        {28, {}},
        {29, {}},
        {-1, {}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.current);
        EXPECT_EQ(LobbyBackNavigation::stepFrom(static_cast<LobbyMenu>(entry.current), plain), entry.expected);
    }
}

TEST(LobbyBackNavigationTest, TheJackpotsTournamentPageAndSpinPageGoBackWhereThePlayerCameFrom)
{
    // One object is changed step by step, so each check also depends on the assignments before it.
    LobbyBackNavigation::Selections selections;
    selections.selectedPlayView = LobbyMenu::MyTournaments;
    EXPECT_EQ(LobbyBackNavigation::stepFrom(LobbyMenu::Jackpots, selections).action, Action::OpenMyTournaments);
    EXPECT_EQ(LobbyBackNavigation::stepFrom(LobbyMenu::BigLobby, selections).action, Action::OpenMyTournaments);
    selections.selectedPlayView = LobbyMenu::MessageCenter;
    // The same selection gives two results: the jackpots page does not go back to the message
    // center, while the tournament page does.
    EXPECT_EQ(LobbyBackNavigation::stepFrom(LobbyMenu::Jackpots, selections), kHome);
    EXPECT_EQ(LobbyBackNavigation::stepFrom(LobbyMenu::BigLobby, selections).action, Action::OpenMessageCenter);
    selections.selectedPlayView = LobbyMenu::None;
    selections.isSystemWideInCashGame = true;
    EXPECT_EQ(LobbyBackNavigation::stepFrom(LobbyMenu::BigLobby, selections).action, Action::LoadTableScene);

    // The spin-to-get-in page goes back to a remembered tournament page only.
    selections.selectedBigLobbyTournamentType = "Scheduled";
    // Both the type and a number other than 0 are needed: "Scheduled" with 0 gives Nothing, with 1
    // it gives OpenBigLobby, and an empty type with 1 gives Nothing again. The cash game flag is
    // still set from above and does not change these results.
    selections.selectedBigLobbyGameNumber = 0;
    EXPECT_EQ(LobbyBackNavigation::stepFrom(LobbyMenu::SpinToGeInInfo, selections).action, Action::Nothing);
    selections.selectedBigLobbyGameNumber = 1;
    EXPECT_EQ(LobbyBackNavigation::stepFrom(LobbyMenu::SpinToGeInInfo, selections).action, Action::OpenBigLobby);
    selections.selectedBigLobbyTournamentType.clear();
    EXPECT_EQ(LobbyBackNavigation::stepFrom(LobbyMenu::SpinToGeInInfo, selections).action, Action::Nothing);
}

} // namespace
