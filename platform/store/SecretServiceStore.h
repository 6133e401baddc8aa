// Secrets kept by the desktop's secret service over D-Bus (built only with libsecret).
#pragma once

#include "platform/store/SecureStore.h"

namespace engine {

class SecretServiceStore final : public SecureStore {
public:
    // Every call to the service is bounded by this time-out, so a service that does not answer
    // (or waits on an unlock prompt) costs at most this long and then counts as a failure.
    static constexpr unsigned kOperationTimeoutMs = 3000;
    static constexpr unsigned kProbeTimeoutMs = 1000;

    // The application name becomes an attribute of every item, keeping our secrets apart.
    explicit SecretServiceStore(std::string applicationName = "poker-client");

    // Checked once: a D-Bus session must be announced in DBUS_SESSION_BUS_ADDRESS, reachable,
    // and the secret service's name must have an owner. Nothing is activated or launched.
    bool isAvailable() override;
    std::optional<std::string> get(std::string_view key) override;
    bool set(std::string_view key, std::string_view secret) override;
    bool remove(std::string_view key) override;

private:
    bool probe();

    std::string m_applicationName;
    std::optional<bool> m_available;
};

} // namespace engine
