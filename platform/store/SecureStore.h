// Secrets by key (remembered password, device identifier), kept only where a secret service runs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SecureStore {
public:
    virtual ~SecureStore() = default;

    // False when no secret service answers; then set stores nothing and get finds nothing,
    // and the feature that needs a secret must do without it.
    virtual bool isAvailable() = 0;
    virtual std::optional<std::string> get(std::string_view key) = 0;
    virtual bool set(std::string_view key, std::string_view secret) = 0;
    // True when the key is gone afterwards (also when it never existed).
    virtual bool remove(std::string_view key) = 0;

    // The desktop's secret service when one answers, else a store that keeps nothing. Secrets
    // are never written anywhere in the clear as a fallback.
    // The engine's store (`engine.services().secureStore()`) is made with it on first use.
    static std::unique_ptr<SecureStore> createDefault();
};

} // namespace engine
