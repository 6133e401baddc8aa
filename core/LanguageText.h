// Display texts read from the language tables of the global state.
#pragma once

#include "platform/json/Json.h"

#include <string>
#include <string_view>

// A text that is missing (no global state yet, no such section or key) reads as the empty text,
// so a label never shows as "null".
class LanguageText {
public:
    static std::string text(const engine::Json& table, std::string_view section, std::string_view key);
    // A text of the flat common-message table.
    static std::string commonMessage(std::string_view key);
    // Section "common" of the game-view table.
    static std::string gameViewCommon(std::string_view key);
    // A section of the second desktop-website table.
    static std::string websiteView2(std::string_view section, std::string_view key);
};
