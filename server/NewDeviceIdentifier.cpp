// The per-user new-device identifier in the secure store.
#include "server/NewDeviceIdentifier.h"

#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/net/Sha256.h"
#include "platform/net/UrlCoding.h"
#include "platform/store/SecureStore.h"

// Keeps one identifier per user in the secure store, under a key that get and set both derive
// here, so a change to the derivation orphans the stored entries.
std::string NewDeviceIdentifier::keyFor(std::string_view userName)
{
    return engine::sha256Hex(engine::url::formEncode(userName)) + "_newDeviceId";
}

std::string NewDeviceIdentifier::get(std::string_view userName)
{
    engine::SecureStore& store = engine::Services::current().secureStore();
    if (!store.isAvailable()) {
        return {};
    }
    // A missing entry and an unavailable store both read as empty, so callers cannot tell them
    // apart.
    return store.get(keyFor(userName)).value_or("");
}

void NewDeviceIdentifier::set(std::string_view userName, std::string_view identifier)
{
    engine::SecureStore& store = engine::Services::current().secureStore();
    if (!store.isAvailable()) {
        engine::log::info("rest: no secret service; the new-device identifier is not remembered");
        return;
    }
    // A failure of either the removal or the write is only logged; the caller is not told.
    const bool stored = identifier.empty() ? store.remove(keyFor(userName)) : store.set(keyFor(userName), identifier);
    if (!stored) {
        engine::log::warn("rest: the new-device identifier could not be stored");
    }
}
