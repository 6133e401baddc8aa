// Out-of-line reporting for promises.
#include "platform/promise/Promise.h"

#include "platform/log/Log.h"

namespace engine::detail {

// Both functions only log and return, so the promise code that calls them carries on with the
// outcome it has.
void reportSecondSettle()
{
    log::warn("promise: settled twice; the second outcome is ignored");
}

void reportUnhandledException(const char* what)
{
    log::error(std::string("promise: finally handler threw: ") + what);
}

} // namespace engine::detail
