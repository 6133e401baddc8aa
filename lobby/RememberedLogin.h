// The remembered login of the login screen: the remember-me choice and identifier in the
// key-value store, the password in the secure store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class KeyValueStore;
class SecureStore;
} // namespace engine

class RememberedLogin {
public:
    static constexpr std::string_view kRememberKey = "isRememberPassword";
    static constexpr std::string_view kIdKey = "keyScriptId";
    static constexpr std::string_view kPasswordKey = "keyScriptPw";

    struct Stored {
        // Whether "isRememberPassword" was there at all, and whether it reads "True".
        bool hasChoice = false;
        bool remember = false;
        // Only while remember-me is on.
        std::optional<std::string> id;
        std::optional<std::string> password;
    };

    RememberedLogin(engine::KeyValueStore& settings, engine::SecureStore& secrets);

    // Reads what is remembered. A password that an earlier version kept under "keyScriptPw" in
    // the plain store is deleted from it on this first read, so it is never left in the clear;
    // when it belongs to a remembered identifier it moves into the secure store (without one it
    // is used for this read only and then forgotten).
    Stored read();
    // Writes the choice alone ("True" or "False"), leaving identifier and password as they are.
    void storeChoice(bool remember);
    // After a login attempt: the choice, and with it either the identifier and password or the
    // deletion of both.
    void storeLogin(bool remember, std::string_view id, std::string_view password);

private:
    std::optional<std::string> migratePlainPassword(bool keep);

    engine::KeyValueStore& m_settings;
    engine::SecureStore& m_secrets;
};
