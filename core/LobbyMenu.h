// The lobby's views, as stored in the lobby selections of the global state.
#pragma once

#include <cstdint>
#include <string_view>

// The numbers are part of the lobby's saved navigation state, so they are fixed.
enum class LobbyMenu : int32_t {
    None = 0,
    Login = 1,
    CreateAccount = 2,
    ForgotPassword = 3,
    Intro = 4,
    CashGamesIntro = 5,
    OmahaGamesIntro = 6,
    CashGames = 7,
    OmahaGames = 8,
    FleetorGames = 9,
    TournamentGamesIntro = 10,
    TournamentGames = 11,
    SngGames = 12,
    Jackpots = 13,
    MessageCenter = 14,
    MyTournaments = 15,
    BigLobby = 16,
    Casino = 17,
    Sports = 18,
    Velocor = 19,
    Cindrel = 20,
    Deposit = 21,
    Profile = 22,
    Cashier = 23,
    Refer = 24,
    Rewards = 25,
    Promotions = 26,
    Help = 27,
    SpinToGeInInfo = 28,
};

// The value's name as written above ("Cashier" for 23); the server's texts are compared with
// these names, so they are part of the interface. Empty for a number outside the enumeration.
std::string_view lobbyMenuName(LobbyMenu view);
