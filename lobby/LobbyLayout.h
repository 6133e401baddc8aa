// Node names and paths of the lobby canvas, shared by its builder, its controllers and tests.
#pragma once

#include <string_view>

// Paths are relative to the lobby root's node (the lobby canvas).
namespace lobby_layout {

inline constexpr std::string_view kRoot = "Lobby";

// The views, the header and footer, and the panels over them, in drawing order.
inline constexpr std::string_view kIntroView = "IntroView";
inline constexpr std::string_view kCashGamesView = "CashGamesView";
inline constexpr std::string_view kJackpotsView = "JackpotsView";
inline constexpr std::string_view kCasinoView = "CasinoView";
inline constexpr std::string_view kMessageCenterView = "MessageCenterView";
inline constexpr std::string_view kMyTournamentsView = "MyTournamentsView";
inline constexpr std::string_view kTournamentGamesView = "TournamentGamesView";
inline constexpr std::string_view kBigLobbyView = "BigLobbyView";
inline constexpr std::string_view kSitePages = "SitePages";
inline constexpr std::string_view kHeader = "Header";
inline constexpr std::string_view kFooter = "Footer";
inline constexpr std::string_view kLoginView = "LoginView";
// The server bridge finds the side navigation by this name.
inline constexpr std::string_view kSideNavigation = "SideNavigation";
inline constexpr std::string_view kCashFilter = "CashFilter";
inline constexpr std::string_view kTournamentFilter = "TournamentFilter";
inline constexpr std::string_view kSngFilter = "SngFilter";

// Every view's caption.
inline constexpr std::string_view kViewTitle = "Title";

// The tournament list's filter button.
inline constexpr std::string_view kFilterButton = "FilterButton";
// The dims behind the side navigation and the tournament filter panels.
inline constexpr std::string_view kSideNavigationDim = "SideNavigationDim";
inline constexpr std::string_view kTournamentFilterDim = "TournamentFilterDim";
inline constexpr std::string_view kSngFilterDim = "SngFilterDim";
// The header's dim behind sliding panels.
inline constexpr std::string_view kHeaderDim = "HeaderDim";
// The tournament page's spin-to-get-in panel, a child of the tournament page.
inline constexpr std::string_view kSpinToGetInPanel = "SpinToGetInPanel";

// The tournament page's dim, a child of the tournament page.
inline constexpr std::string_view kBigLobbyDimName = "BigLobbyDim";

} // namespace lobby_layout
