// Storing and reading the remembered login.
#include "lobby/RememberedLogin.h"

#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/SecureStore.h"

namespace {

// Keeps the remember-me choice and identifier in the settings store and the password in the secure
// store. Both read and storeLogin also remove a password found under kPasswordKey in the settings;
// read first tries to carry it over through migratePlainPassword.
constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";

} // namespace

RememberedLogin::RememberedLogin(engine::KeyValueStore& settings, engine::SecureStore& secrets)
    : m_settings(settings)
    , m_secrets(secrets)
{
}

// Returns the password for the current read, or nothing when the settings hold none or keep is
// false.
std::optional<std::string> RememberedLogin::migratePlainPassword(bool keep)
{
    if (!m_settings.has(kPasswordKey)) {
        return std::nullopt;
    }
    // Fetched before the removal, which happens whatever keep says; a failed removal is logged and
    // does not stop the login.
    std::optional<std::string> plain = m_settings.get(kPasswordKey);
    if (!m_settings.remove(kPasswordKey)) {
        engine::log::warn("login: the plain remembered password could not be deleted");
    }
    if (!keep) {
        return std::nullopt;
    }
    if (!m_secrets.isAvailable()) {
        engine::log::info("login: no secure store; the password an earlier version kept is used once and forgotten");
        return plain;
    }
    // A password already in the secure store was written later than the plain one.
    if (std::optional<std::string> secured = m_secrets.get(kPasswordKey)) {
        return secured;
    }
    if (!m_secrets.set(kPasswordKey, *plain)) {
        engine::log::warn("login: the password an earlier version kept could not be moved into the secure store");
    } else {
        engine::log::info("login: the remembered password moved into the secure store");
    }
    return plain;
}

RememberedLogin::Stored RememberedLogin::read()
{
    Stored stored;
    stored.hasChoice = m_settings.has(kRememberKey);
    // Only the exact text "True" counts; hasChoice lets the caller tell a missing choice from a
    // stored "False".
    stored.remember = stored.hasChoice && m_settings.get(kRememberKey) == kTrue;
    const bool hasId = stored.remember && m_settings.has(kIdKey);
    // Only a password that belongs to a remembered identifier is worth keeping.
    const std::optional<std::string> migrated = migratePlainPassword(hasId);
    if (!hasId) {
        return stored;
    }
    stored.id = m_settings.get(kIdKey);
    // The migrated value is used first because it may exist nowhere else, as when the secure store
    // is unavailable or refused it.
    if (migrated) {
        stored.password = migrated;
    } else if (m_secrets.isAvailable()) {
        stored.password = m_secrets.get(kPasswordKey);
    }
    return stored;
}

void RememberedLogin::storeChoice(bool remember)
{
    m_settings.set(kRememberKey, remember ? kTrue : kFalse);
}

void RememberedLogin::storeLogin(bool remember, std::string_view id, std::string_view password)
{
    storeChoice(remember);
    // A plain copy an earlier version left goes in every case.
    m_settings.remove(kPasswordKey);
    if (remember) {
        m_settings.set(kIdKey, id);
        // The identifier stays remembered even if the password cannot be stored.
        if (!m_secrets.isAvailable() || !m_secrets.set(kPasswordKey, password)) {
            engine::log::info("login: no secure store; the password is not remembered");
        }
        return;
    }
    m_settings.remove(kIdKey);
    if (m_secrets.isAvailable()) {
        m_secrets.remove(kPasswordKey);
    }
}
