// The lobby's back table.
#include "lobby/LobbyBackNavigation.h"

namespace {

using Step = LobbyBackNavigation::Step;
using Action = LobbyBackNavigation::Action;

// Chooses where the back button leads from the view on screen and returns that choice as a Step,
// carrying nothing out itself. It reads only its two arguments, so equal input gives an equal
// Step. Game lists lead to their intro group, the intro groups lead to Intro, and Jackpots,
// BigLobby and SpinToGeInInfo also look at the selections.
Step switchTo(LobbyMenu view)
{
    return {Action::SwitchView, view, false};
}

// Of the steps made here, only the one to Intro asks for the footer mark.
Step home()
{
    return {Action::SwitchView, LobbyMenu::Intro, true};
}

} // namespace

LobbyBackNavigation::Step LobbyBackNavigation::stepFrom(LobbyMenu current, const Selections& selections)
{
    switch (current) {
    case LobbyMenu::CreateAccount:
    case LobbyMenu::ForgotPassword:
        return switchTo(LobbyMenu::Login);
    case LobbyMenu::CashGamesIntro:
    case LobbyMenu::OmahaGamesIntro:
    case LobbyMenu::FleetorGames:
    case LobbyMenu::TournamentGamesIntro:
        return home();
    case LobbyMenu::CashGames:
        return switchTo(LobbyMenu::CashGamesIntro);
    case LobbyMenu::OmahaGames:
        return switchTo(LobbyMenu::OmahaGamesIntro);
    case LobbyMenu::TournamentGames:
    case LobbyMenu::SngGames:
        return switchTo(LobbyMenu::TournamentGamesIntro);
    case LobbyMenu::Jackpots:
        if (selections.selectedPlayView == LobbyMenu::MyTournaments) {
            return {Action::OpenMyTournaments};
        }
        return home();
    case LobbyMenu::MessageCenter:
    case LobbyMenu::MyTournaments:
    case LobbyMenu::Casino:
    case LobbyMenu::Sports:
    case LobbyMenu::Velocor:
    case LobbyMenu::Cindrel:
    case LobbyMenu::Deposit:
    case LobbyMenu::Profile:
    case LobbyMenu::Cashier:
    case LobbyMenu::Refer:
    case LobbyMenu::Rewards:
    case LobbyMenu::Promotions:
    case LobbyMenu::Help:
        return home();
    case LobbyMenu::BigLobby:
        // The order of the tests is the priority: with MyTournaments selected and
        // isSystemWideInCashGame true, the step is OpenMyTournaments, not LoadTableScene.
        if (selections.selectedPlayView == LobbyMenu::MyTournaments) {
            return {Action::OpenMyTournaments};
        }
        if (selections.selectedPlayView == LobbyMenu::MessageCenter) {
            return {Action::OpenMessageCenter};
        }
        if (selections.isSystemWideInCashGame) {
            return {Action::LoadTableScene};
        }
        return {Action::GoTournamentList};
    case LobbyMenu::SpinToGeInInfo:
        // Both selections must be set: an empty type, or the default game number 0, gives
        // Action::Nothing.
        if (!selections.selectedBigLobbyTournamentType.empty() && selections.selectedBigLobbyGameNumber >= 1) {
            return {Action::OpenBigLobby};
        }
        return {};
    default:
        // None, Login, Intro and any number outside the enumeration.
        return {};
    }
}
