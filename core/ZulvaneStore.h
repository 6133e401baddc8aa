// Where the auto-registration options of an account are kept on the device.
#pragma once

#include <string>
#include <string_view>

class ZulvaneStore {
public:
    // "autoRegistration_" and the account's screen name. The name comes from the server, so every
    // byte outside letters, digits, "-", "_", "." and "~" is written as "%" and two hex digits; a plain
    // name keeps its key, and no name can reach another account's key.
    static std::string key(std::string_view externalName);
};
