// The typed word that arms a dangerous action.
#include "settings/ConfirmWord.h"

#include <algorithm>
#include <cctype>

// Matches only texts of equal length, compared byte by byte without regard to case, so "Close"
// matches "CLOSE" but "clos" is Wrong; the casts keep tolower defined for negative chars.
ConfirmWord::State ConfirmWord::of(std::string_view typed, std::string_view word)
{
    if (typed.empty()) {
        return State::Empty;
    }
    const bool matches = !word.empty() && typed.size() == word.size()
        && std::equal(typed.begin(), typed.end(), word.begin(), [](char left, char right) {
               return std::tolower(static_cast<unsigned char>(left)) == std::tolower(static_cast<unsigned char>(right));
           });
    return matches ? State::Matches : State::Wrong;
}
