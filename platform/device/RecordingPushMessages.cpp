// The recording push-message service.
#include "platform/device/RecordingPushMessages.h"

namespace engine {

void RecordingPushMessages::initialize(ReadyCallback ready)
{
    ++m_initializeCalls;
    if (ready)
        m_pendingReady.push_back(std::move(ready));
}

void RecordingPushMessages::completeInitialization(bool available)
{
    // Taken out first so that a callback may initialise again.
    auto pending = std::move(m_pendingReady);
    m_pendingReady.clear();
    for (auto& ready : pending)
        ready(available);
}

} // namespace engine
