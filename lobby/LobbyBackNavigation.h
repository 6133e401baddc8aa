// Where the header's back button leads from each lobby view.
#pragma once

#include "core/LobbyMenu.h"

#include <cstdint>
#include <string>

class LobbyBackNavigation {
public:
    enum class Action {
        Nothing,
        // Switch to `view`; `markHomeTab` then marks the footer's "Home" tab.
        SwitchView,
        OpenMyTournaments,
        OpenMessageCenter,
        // Back to the table scene the tournament page was opened from; the flag is cleared.
        LoadTableScene,
        GoTournamentList,
        OpenBigLobby,
    };

    struct Step {
        Action action = Action::Nothing;
        LobbyMenu view = LobbyMenu::None;
        bool markHomeTab = false;

        bool operator==(const Step&) const = default;
    };

    // The selections of the global state that the choice reads.
    struct Selections {
        LobbyMenu selectedPlayView = LobbyMenu::None;
        bool isSystemWideInCashGame = false;
        std::string selectedBigLobbyTournamentType;
        int32_t selectedBigLobbyGameNumber = 0;
    };

    static Step stepFrom(LobbyMenu current, const Selections& selections);
};
