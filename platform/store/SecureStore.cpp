// The default secure store and the shared instance.
#include "platform/store/SecureStore.h"

#include "platform/log/Log.h"
#include "platform/store/UnavailableSecureStore.h"

#ifdef CLIENT_HAVE_LIBSECRET
#include "platform/store/SecretServiceStore.h"
#endif

namespace engine {

namespace {

std::unique_ptr<SecureStore>& sharedStore()
{
    static std::unique_ptr<SecureStore> store;
    return store;
}

} // namespace

std::unique_ptr<SecureStore> SecureStore::createDefault()
{
#ifdef CLIENT_HAVE_LIBSECRET
    auto service = std::make_unique<SecretServiceStore>();
    if (service->isAvailable())
        return service;
#endif
    log::warn("no secret service available: secrets will not be remembered");
    return std::make_unique<UnavailableSecureStore>();
}

SecureStore& SecureStore::current()
{
    if (!sharedStore())
        sharedStore() = createDefault();
    return *sharedStore();
}

void SecureStore::setCurrent(std::unique_ptr<SecureStore> store) { sharedStore() = std::move(store); }

void SecureStore::resetCurrent() { sharedStore().reset(); }

} // namespace engine
