// The per-view rules of the lobby's view switch.
#include "lobby/LobbyViewRules.h"

namespace {

// Answers the view switch's questions about a view with functions that keep no state and need no
// order of calls. Some name their views one by one and have an answer for all others; the rest
// test a range of the numbers behind LobbyMenu. The ranges make the enum's order matter: a view
// inserted inside one takes on its behaviour.
int32_t number(LobbyMenu view)
{
    return static_cast<int32_t>(view);
}

} // namespace

LobbyViewRules::PacketReceiver LobbyViewRules::packetReceiverOf(LobbyMenu view)
{
    switch (view) {
    case LobbyMenu::Intro:
    case LobbyMenu::CashGamesIntro:
    case LobbyMenu::OmahaGamesIntro:
    case LobbyMenu::TournamentGamesIntro:
        return PacketReceiver::IntroView;
    case LobbyMenu::CashGames:
    case LobbyMenu::OmahaGames:
    case LobbyMenu::FleetorGames:
        return PacketReceiver::CashList;
    case LobbyMenu::TournamentGames:
    case LobbyMenu::SngGames:
        return PacketReceiver::TournamentList;
    case LobbyMenu::Jackpots:
        return PacketReceiver::Jackpots;
    case LobbyMenu::MyTournaments:
        return PacketReceiver::MyTournaments;
    case LobbyMenu::BigLobby:
        return PacketReceiver::TournamentPage;
    // A view added to the enum falls through to here and gets no packets until it is given a case.
    default:
        return PacketReceiver::None;
    }
}

bool LobbyViewRules::opensOverCurrentView(LobbyMenu view)
{
    const int32_t value = number(view);
    // Both ends count: Deposit is 21 and Rewards 25. The spin page lies outside that block and is
    // named separately.
    return (value >= number(LobbyMenu::Deposit) && value <= number(LobbyMenu::Rewards))
        || view == LobbyMenu::SpinToGeInInfo;
}

bool LobbyViewRules::showsMultitableButton(LobbyMenu view)
{
    const int32_t value = number(view);
    return value >= number(LobbyMenu::CashGamesIntro) && value <= number(LobbyMenu::SngGames);
}

std::optional<std::string_view> LobbyViewRules::pageCodeOf(LobbyMenu view)
{
    switch (view) {
    case LobbyMenu::Casino:
        return "WQZ";
    case LobbyMenu::Sports:
        return "SPT";
    case LobbyMenu::Velocor:
        return "QJX";
    case LobbyMenu::Cindrel:
        return "CRS";
    // Deposit and cashier ask the same page; they only fill different slots.
    case LobbyMenu::Deposit:
    case LobbyMenu::Cashier:
        return "MBDP";
    case LobbyMenu::Profile:
        return "MBMAP";
    case LobbyMenu::Refer:
        return "QRRAF";
    case LobbyMenu::Rewards:
        return "RW";
    default:
        return std::nullopt;
    }
}

bool LobbyViewRules::opensInBrowser(LobbyMenu view)
{
    return view == LobbyMenu::Casino || view == LobbyMenu::Velocor || view == LobbyMenu::Cindrel
        || view == LobbyMenu::Rewards;
}

bool LobbyViewRules::framesWithFooter(LobbyMenu view)
{
    const int32_t value = number(view);
    // Stops at Refer, 24, one short of the range in opensOverCurrentView: Rewards, 25, opens in
    // the browser and needs no frame.
    return view == LobbyMenu::Sports || (value >= number(LobbyMenu::Deposit) && value <= number(LobbyMenu::Refer));
}

std::vector<std::string_view> LobbyViewRules::siteAddressKeyOf(LobbyMenu view)
{
    // Keys run from the outer to the inner one, and paths differ in length, so a caller has to
    // walk the list. The views point at string literals and stay valid after the return.
    switch (view) {
    case LobbyMenu::CreateAccount:
        return {"signupRedirectUriV2"};
    case LobbyMenu::ForgotPassword:
        return {"siteUrl", "desktopWebsite", "forgotpasswordRevamp"};
    case LobbyMenu::Promotions:
        return {"siteUrl", "desktopWebsite", "promotions"};
    case LobbyMenu::Help:
        return {"siteUrl", "desktopWebsite", "faq-revamp"};
    case LobbyMenu::SpinToGeInInfo:
        return {"siteUrl", "desktopWebsite", "spintogetin"};
    default:
        return {};
    }
}
