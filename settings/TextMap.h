// The text map of a JSON object: what the settings pages compare to decide whether an edit
// changed anything.
#pragma once

#include "platform/json/Json.h"

#include <map>
#include <string>

// Pairs of member name and text: a string gives its characters, a number its shortest decimal
// form (20 and 20.0 both give "20"), a boolean "True" or "False"; objects, arrays and null are
// left out. So a number typed into a field ("20") equals the stored number 20, and a change inside
// a nested object does not count at this level.
class TextMap {
public:
    TextMap() = delete;

    static std::map<std::string, std::string> of(const engine::Json& object);
    // The same number of pairs, and every pair of the working copy's map in the baseline's map
    // with the same text.
    static bool equal(const engine::Json& baseline, const engine::Json& working);
};
