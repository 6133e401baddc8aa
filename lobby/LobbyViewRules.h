// What the lobby's view switch does per view: what it hides, which header buttons it shows, which
// page it opens and with which page code.
#pragma once

#include "core/LobbyMenu.h"

#include <optional>
#include <string_view>
#include <vector>

class LobbyViewRules {
public:
    // The controller that takes lobby packets while a view is on screen.
    enum class PacketReceiver { None, IntroView, CashList, TournamentList, Jackpots, MyTournaments, TournamentPage };

    // Home views go to the home view, lists to their lists, the tournament page to itself; the
    // message centre, the login and the web pages take no packets.
    static PacketReceiver packetReceiverOf(LobbyMenu view);

    // The account pages and the spin-to-get-in page open over the view underneath, so a switch to
    // them hides no view and keeps the bridge's half-received pieces.
    static bool opensOverCurrentView(LobbyMenu view);
    // The header's multi-table button shows for the intro groups and the lists (5 to 12).
    static bool showsMultitableButton(LobbyMenu view);
    // The code the back-end's page-address request takes for views 17 to 25.
    static std::optional<std::string_view> pageCodeOf(LobbyMenu view);
    // Views whose address, once it arrives, opens in the system browser (17, 19, 20, 25).
    static bool opensInBrowser(LobbyMenu view);
    // Views whose page sits between header and footer (18, 21 to 24); the other pages (2, 3, 26
    // to 28) sit below the header only.
    static bool framesWithFooter(LobbyMenu view);
    // The website configuration path of the address of views 2, 3, 26, 27 and 28; empty for the
    // others.
    static std::vector<std::string_view> siteAddressKeyOf(LobbyMenu view);
};
