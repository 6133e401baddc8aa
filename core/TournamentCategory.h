// The tournament categories the lobby can select.
#pragma once

#include <cstdint>

enum class TournamentCategory : int32_t {
    None = 0,
    All = 1,
    Guaranteed = 2,
    Satellite = 3,
    Krellis = 4,
    Freeroll = 5,
    Steps = 6,
    Private = 7,
    Etc = 8,
};
