// The client version rule.
#include "server/ClientVersion.h"

#include <charconv>
#include <limits>

// Reads version texts into number lists and compares two of them from the left. Parsing takes one
// part per pass up to the next dot and refuses the whole text at the first bad part, so "1..2" and
// "1.2." fail on an empty part. The comparison parses both texts first and has no answer unless
// both succeed.
std::optional<std::vector<int32_t>> ClientVersion::parse(std::string_view text)
{
    std::vector<int32_t> parts;
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        if (part.empty() || part.size() > 10) {
            return std::nullopt;
        }
        int64_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size() || value < 0
            || value > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        parts.push_back(static_cast<int32_t>(value));
        if (dot == std::string_view::npos) {
            break;
        }
        text.remove_prefix(dot + 1);
    }
    if (parts.size() < 2 || parts.size() > 4) {
        return std::nullopt;
    }
    return parts;
}

std::optional<bool> ClientVersion::isOlder(std::string_view packaged, std::string_view published)
{
    const auto older = parse(packaged);
    const auto newer = parse(published);
    if (!older || !newer) {
        return std::nullopt;
    }
    // Parts compare as numbers and the first difference decides, so 1.10 is not older than 1.9.
    for (std::size_t index = 0; index < 4; ++index) {
        const bool hasOld = index < older->size();
        const bool hasNew = index < newer->size();
        if (!hasOld && !hasNew) {
            return false;
        }
        // All earlier parts were equal here: 1.2 against 1.2.0 ends at index 2 with true.
        if (hasOld != hasNew) {
            // The side without this part is the lower one.
            return !hasOld;
        }
        if ((*older)[index] != (*newer)[index]) {
            return (*older)[index] < (*newer)[index];
        }
    }
    return false;
}
