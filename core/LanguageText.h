// Display texts read from the language tables of the global state.
#pragma once

#include "platform/json/Json.h"

#include <optional>
#include <string>
#include <string_view>

// A text is read with Format::ToString. The `text` readers give the empty text for one that is
// missing (no global state yet, no such section or key), so a label never shows as "null"; the
// `find` readers give none, for a caller that keeps what a label showed before.
class LanguageText {
public:
    static std::string text(const engine::Json& table, std::string_view section, std::string_view key);
    static std::optional<std::string> find(const engine::Json& table, std::string_view section, std::string_view key);

    // A text of the flat common-message table.
    static std::string commonMessage(std::string_view key);
    static std::optional<std::string> findCommonMessage(std::string_view key);
    // Section "common" of the game-view table.
    static std::string gameViewCommon(std::string_view key);
    // A section of the game-view table.
    static std::optional<std::string> findGameView(std::string_view section, std::string_view key);
    // A section of the first desktop-website table.
    static std::optional<std::string> findWebsiteView1(std::string_view section, std::string_view key);
    // A section of the second desktop-website table.
    static std::string websiteView2(std::string_view section, std::string_view key);
    static std::optional<std::string> findWebsiteView2(std::string_view section, std::string_view key);
};
