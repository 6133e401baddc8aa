// A secure store that refuses to keep secrets, so none ends up in the clear.
#include "platform/store/UnavailableSecureStore.h"

#include "platform/log/Log.h"

namespace engine {

std::optional<std::string> UnavailableSecureStore::get(std::string_view) { return std::nullopt; }

bool UnavailableSecureStore::set(std::string_view key, std::string_view)
{
    log::warn("secure store unavailable: \"" + std::string(key) + "\" not stored");
    return false;
}

bool UnavailableSecureStore::remove(std::string_view) { return true; }

} // namespace engine
