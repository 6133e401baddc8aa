// The names of the messages broadcast to a scene's components (`Node::broadcastMessage`); each
// has a receiver in the scenes that send it.
#pragma once

#include <array>
#include <string_view>

struct Broadcasts {
    // The bridge reached the game server.
    static constexpr std::string_view kConnectedServer = "ConnectedServer";
    // The lobby scene's connector page is loaded: the lobby views load their data.
    static constexpr std::string_view kInitWsPageLoad = "initWsPageLoad";
    // The login is done: the bridge opens its web view and connector page.
    static constexpr std::string_view kOpenWebViewForSocketIO = "OpenWebViewForSocketIO";
    // A table's balance request succeeded; sent to the top bar with the slot.
    static constexpr std::string_view kOnUpdatedBalance = "OnUpdatedBalance";
    // A table view tells its components their slot.
    static constexpr std::string_view kOnChannel = "onChannel";

    static constexpr std::array<std::string_view, 5> kAll
        = {kConnectedServer, kInitWsPageLoad, kOpenWebViewForSocketIO, kOnUpdatedBalance, kOnChannel};
};
