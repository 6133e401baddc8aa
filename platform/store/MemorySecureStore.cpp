// The in-memory secure store.
#include "platform/store/MemorySecureStore.h"

namespace engine {

// Keeps secrets in an ordered map behind one availability flag: while it is off, reads give
// nullopt, and writes and removals give false without touching the map.
std::optional<std::string> MemorySecureStore::get(std::string_view key)
{
    if (!m_available)
        return std::nullopt;
    auto found = m_secrets.find(key);
    if (found == m_secrets.end())
        return std::nullopt;
    return found->second;
}

bool MemorySecureStore::set(std::string_view key, std::string_view secret)
{
    if (!m_available)
        return false;
    m_secrets.insert_or_assign(std::string(key), std::string(secret));
    return true;
}

bool MemorySecureStore::remove(std::string_view key)
{
    if (!m_available)
        return false;
    // An absent key also ends in true, so removing twice succeeds.
    if (auto found = m_secrets.find(key); found != m_secrets.end())
        m_secrets.erase(found);
    return true;
}

} // namespace engine
