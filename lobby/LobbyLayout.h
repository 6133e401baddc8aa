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
inline constexpr std::string_view kSettingView = "SettingView";

// Every view's caption.
inline constexpr std::string_view kViewTitle = "Title";

// The home view.
inline constexpr std::string_view kIntroContents = "IntroView/Contents";
inline constexpr std::string_view kMainIntroCategory1 = "IntroView/Contents/MainIntroCategory1";
inline constexpr std::string_view kMainIntroCategory2 = "IntroView/Contents/MainIntroCategory2";
inline constexpr std::string_view kMainIntroCategory3 = "IntroView/Contents/MainIntroCategory3";
inline constexpr std::string_view kCashGamesIntroGroup = "IntroView/Contents/CashGamesIntroGroup";
inline constexpr std::string_view kOmahaGamesIntroGroup = "IntroView/Contents/OmahaGamesIntroGroup";
inline constexpr std::string_view kTournamentGamesIntroGroup = "IntroView/Contents/TournamentGamesIntroGroup";

// The tournament list's play-now caption.
inline constexpr std::string_view kPlayNowText = "TournamentGamesView/PlayNowText";

// The header.
inline constexpr std::string_view kHeaderLogo = "Header/Logo";
inline constexpr std::string_view kHeaderTitle = "Header/Title";
inline constexpr std::string_view kBackButton = "Header/BackButton";
inline constexpr std::string_view kSideNaviButton = "Header/SideNaviButton";
inline constexpr std::string_view kMultitableButton = "Header/MultitableButton";
inline constexpr std::string_view kHeaderBalance = "Header/Balance";
// The tournament page's dim, under the tournament page.
inline constexpr std::string_view kBigLobbyDim = "BigLobbyView/BigLobbyDim";

// The login view.
inline constexpr std::string_view kLoginBackground = "LoginView/Background";
inline constexpr std::string_view kLabelWelcome = "LoginView/LabelWelcome";
inline constexpr std::string_view kLabelGetInTheAction = "LoginView/LabelGetInTheAction";
inline constexpr std::string_view kMiddleLoginInput = "LoginView/MiddleLoginInput";
inline constexpr std::string_view kInputId = "LoginView/MiddleLoginInput/InputId";
inline constexpr std::string_view kInputIdPlaceholder = "LoginView/MiddleLoginInput/InputId/Placeholder";
inline constexpr std::string_view kInputPassword = "LoginView/MiddleLoginInput/InputPassword";
inline constexpr std::string_view kInputPasswordPlaceholder = "LoginView/MiddleLoginInput/InputPassword/Placeholder";
inline constexpr std::string_view kShowPassword = "LoginView/MiddleLoginInput/ShowPassword";
inline constexpr std::string_view kShowPasswordImage = "LoginView/MiddleLoginInput/ShowPassword/ShowPasswordImage";
inline constexpr std::string_view kHidePasswordImage = "LoginView/MiddleLoginInput/ShowPassword/HidePasswordImage";
inline constexpr std::string_view kRememberToggle = "LoginView/RememberMe";
inline constexpr std::string_view kLabelRememberMe = "LoginView/LabelRememberMe";
inline constexpr std::string_view kLoginButton = "LoginView/LoginButton";
inline constexpr std::string_view kLabelLogin = "LoginView/LoginButton/Text";
inline constexpr std::string_view kForgotPassword = "LoginView/ForgotPassword";
inline constexpr std::string_view kLabelForgotPassword = "LoginView/ForgotPassword/Text";
inline constexpr std::string_view kLabelDontHaveAnAccount = "LoginView/LabelDontHaveAnAccount";
inline constexpr std::string_view kSignUp = "LoginView/SignUp";
inline constexpr std::string_view kLabelSignMeUp = "LoginView/SignUp/Text";
inline constexpr std::string_view kEndOfLifeNoticeBox = "LoginView/EndOfLifeNoticeBox";
inline constexpr std::string_view kEndOfLifeAppContainer = "LoginView/EndOfLifeNoticeBox/AppContainer";
inline constexpr std::string_view kEndOfLifePWAContainer = "LoginView/EndOfLifeNoticeBox/PWAContainer";

} // namespace lobby_layout
