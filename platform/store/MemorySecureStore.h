// An in-memory secure store for tests, which can also play an unavailable secret service.
#pragma once

#include "platform/store/SecureStore.h"

#include <map>

namespace engine {

class MemorySecureStore final : public SecureStore {
public:
    bool isAvailable() override { return m_available; }
    std::optional<std::string> get(std::string_view key) override;
    bool set(std::string_view key, std::string_view secret) override;
    bool remove(std::string_view key) override;

    // An unavailable store behaves like UnavailableSecureStore and keeps what it held hidden.
    void setAvailable(bool available) { m_available = available; }
    std::size_t size() const { return m_secrets.size(); }

private:
    bool m_available = true;
    std::map<std::string, std::string, std::less<>> m_secrets;
};

} // namespace engine
