// The default secure store.
#include "platform/store/SecureStore.h"

#include "platform/log/Log.h"
#include "platform/store/UnavailableSecureStore.h"

#ifdef CLIENT_HAVE_LIBSECRET
#include "platform/store/SecretServiceStore.h"
#endif

namespace engine {

// Asks the secret service first where that support is built in, and otherwise settles for a store
// that refuses writes. The caller gets a non-null store either way.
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

} // namespace engine
