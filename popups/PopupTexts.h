// The language texts the popups read, each of which may be missing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Lookups in the language tables of the global state; nullopt when the global state, the group
// or the key is missing, so a caller can keep what a label showed before.
class PopupTexts {
public:
    static std::optional<std::string> gameView(std::string_view group, std::string_view key);
    static std::optional<std::string> websiteView1(std::string_view group, std::string_view key);
    static std::optional<std::string> websiteView2(std::string_view group, std::string_view key);
    // The flat common-message table.
    static std::optional<std::string> commonMessage(std::string_view key);
    // ASCII letters upper-cased; other characters (any script without case) unchanged.
    static std::string upperCase(std::string text);
    // Every occurrence of `from` replaced, left to right; an empty `from` changes nothing.
    static std::string replaceAll(std::string text, std::string_view from, std::string_view to);
    // The remaining seconds of a popup's countdown: game-view buy/count with "%1" replaced.
    static std::string countdown(int32_t seconds);
};
