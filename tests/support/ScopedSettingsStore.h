// Points the shared key-value store at a fresh file of its own for one test, and the shared
// secure store at an in-memory one, so tests running side by side never share settings.
#pragma once

#include "platform/store/KeyValueStore.h"
#include "platform/store/MemorySecureStore.h"
#include "platform/store/SecureStore.h"
#include "tests/platform/ScratchFolder.h"

#include <memory>

namespace testsupport {

class ScopedSettingsStore {
public:
    ScopedSettingsStore()
    {
        engine::KeyValueStore& store = engine::KeyValueStore::shared();
        store.close();
        store.open(m_folder / "settings.db");
        auto memory = std::make_unique<engine::MemorySecureStore>();
        m_secrets = memory.get();
        engine::SecureStore::setCurrent(std::move(memory));
    }
    ~ScopedSettingsStore()
    {
        engine::KeyValueStore::shared().close();
        engine::SecureStore::resetCurrent();
    }
    ScopedSettingsStore(const ScopedSettingsStore&) = delete;
    ScopedSettingsStore& operator=(const ScopedSettingsStore&) = delete;

    engine::KeyValueStore& settings() { return engine::KeyValueStore::shared(); }
    engine::MemorySecureStore& secrets() { return *m_secrets; }

private:
    testplatform::ScratchFolder m_folder;
    engine::MemorySecureStore* m_secrets = nullptr;
};

} // namespace testsupport
