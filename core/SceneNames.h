// The names of the client's scenes.
#pragma once

#include <string_view>

struct SceneNames {
    // The launch scene with the update check.
    static constexpr std::string_view kUpdateScene = "LiveUpdateScene";
    // The lobby.
    static constexpr std::string_view kLobbyScene = "IntroScene";
    // The table scene with up to four tables.
    static constexpr std::string_view kTableScene = "GameScene";
};
