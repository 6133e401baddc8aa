// The names of the lobby's views.
#include "core/LobbyMenu.h"

#include <array>

namespace {

// Names a lobby view by using its number as an index into this table, so the order here must match
// the enumeration: index 23 holds "Cashier".
constexpr std::array<std::string_view, 29> kNames = {"None", "Login", "CreateAccount", "ForgotPassword", "Intro",
    "CashGamesIntro", "OmahaGamesIntro", "CashGames", "OmahaGames", "FleetorGames", "TournamentGamesIntro",
    "TournamentGames", "SngGames", "Jackpots", "MessageCenter", "MyTournaments", "BigLobby", "Casino", "Sports",
    "Velocor", "Cindrel", "Deposit", "Profile", "Cashier", "Refer", "Rewards", "Promotions", "Help",
    "SpinToGeInInfo"};

} // namespace

std::string_view lobbyMenuName(LobbyMenu view)
{
    const auto index = static_cast<int32_t>(view);
    // An enumeration variable can hold a number that has no enumerator, so both ends are checked
    // before indexing.
    if (index < 0 || index >= static_cast<int32_t>(kNames.size())) {
        return {};
    }
    return kNames[static_cast<std::size_t>(index)];
}
