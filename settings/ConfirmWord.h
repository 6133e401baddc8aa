// The typed word that arms a dangerous action.
#pragma once

#include <string_view>

class ConfirmWord {
public:
    ConfirmWord() = delete;

    enum class State { Empty, Matches, Wrong };

    // Empty input, the word in any letter case, or anything else. An empty word never matches.
    static State of(std::string_view typed, std::string_view word);
};
