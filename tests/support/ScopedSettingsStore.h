// Gives an engine a settings store in a fresh file of its own and an in-memory secure store, so
// tests running side by side never share settings or touch a real secret service.
#pragma once

#include "platform/engine/Services.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/MemorySecureStore.h"
#include "platform/store/SecureStore.h"
#include "tests/support/ScratchFolder.h"

#include <memory>

namespace testsupport {

class ScopedSettingsStore {
public:
    explicit ScopedSettingsStore(engine::Services& services)
        : m_services(services)
    {
        auto store = std::make_unique<engine::KeyValueStore>();
        store->open(m_folder / "settings.db");
        m_previousStore = m_services.exchange<engine::KeyValueStore>(std::move(store));
        auto memory = std::make_unique<engine::MemorySecureStore>();
        m_secrets = memory.get();
        m_previousSecrets = m_services.exchange<engine::SecureStore>(std::move(memory));
    }
    ~ScopedSettingsStore()
    {
        m_services.exchange<engine::KeyValueStore>(std::move(m_previousStore));
        m_services.exchange<engine::SecureStore>(std::move(m_previousSecrets));
    }
    ScopedSettingsStore(const ScopedSettingsStore&) = delete;
    ScopedSettingsStore& operator=(const ScopedSettingsStore&) = delete;

    engine::KeyValueStore& settings() { return m_services.keyValueStore(); }
    engine::MemorySecureStore& secrets() { return *m_secrets; }

private:
    engine::Services& m_services;
    ScratchFolder m_folder;
    engine::MemorySecureStore* m_secrets = nullptr;
    std::unique_ptr<engine::KeyValueStore> m_previousStore;
    std::unique_ptr<engine::SecureStore> m_previousSecrets;
};

} // namespace testsupport
