// The new-device identifier the back-end hands out at login, kept per user as a secret.
#pragma once

#include <string>
#include <string_view>

// The identifier proves a known device, so it lives in the secure store only; where no secret
// service runs nothing is remembered and every login counts as one from a new device. The key
// is a digest of the user name as a form value, so the store's key list names no user.
class NewDeviceIdentifier {
public:
    NewDeviceIdentifier() = delete;

    static std::string keyFor(std::string_view userName);
    // The stored identifier of the user; empty when there is none.
    static std::string get(std::string_view userName);
    // Replaces the user's identifier; an empty one removes it.
    static void set(std::string_view userName, std::string_view identifier);
};
