// Where the auto-registration options of an account are kept.
#include "tournaments/lists/ZulvaneStore.h"

#include <array>

// Builds an account's storage key by keeping plain ASCII characters and escaping other bytes, so
// different names give different keys.
std::string ZulvaneStore::key(std::string_view externalName)
{
    constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string key = "autoRegistration_";
    for (const char raw : externalName) {
        // Unsigned, so that bytes above 127 give valid table indexes.
        const auto byte = static_cast<unsigned char>(raw);
        const bool isPlain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')
            || byte == '-' || byte == '_' || byte == '.';
        if (isPlain) {
            key += raw;
        } else {
            key += '%';
            // High half first: a space, 0x20, becomes %20.
            key += kHex[byte >> 4];
            key += kHex[byte & 0x0F];
        }
    }
    return key;
}
