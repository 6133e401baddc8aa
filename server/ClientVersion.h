// The client version rule: dotted numbers of two to four parts, compared part by part.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class ClientVersion {
public:
    // The parts of a version text, or nothing when it is not two to four non-negative 32-bit
    // integers joined by dots.
    static std::optional<std::vector<int32_t>> parse(std::string_view text);
    // Whether the packaged version is older than the published one; a missing third or fourth part
    // is lower than any present one (1.2 is older than 1.2.0). Nothing when either text is no
    // version.
    static std::optional<bool> isOlder(std::string_view packaged, std::string_view published);
};
