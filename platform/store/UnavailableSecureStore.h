// The secure store used where no secret service runs: it keeps nothing.
#pragma once

#include "platform/store/SecureStore.h"

namespace engine {

class UnavailableSecureStore final : public SecureStore {
public:
    bool isAvailable() override { return false; }
    std::optional<std::string> get(std::string_view key) override;
    bool set(std::string_view key, std::string_view secret) override;
    bool remove(std::string_view key) override;
};

} // namespace engine
