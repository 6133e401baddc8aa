// One table's delayed packet queue.
#include "session/DelayPacketQueue.h"

#include <utility>

namespace {

// Turn numbers are never reused, so a view that gets a new queue cannot meet an old number again.
uint64_t g_lastTurn = 0;

} // namespace

void DelayPacketQueue::pushQueue(const engine::Json& packet)
{
    pokerPayload.push_back(packet);
}

engine::Json DelayPacketQueue::popQueue()
{
    if (pokerPayload.empty()) {
        return engine::Json::object();
    }
    engine::Json packet = std::move(pokerPayload.front());
    pokerPayload.pop_front();
    switchOn = false;
    m_currentTurn = ++g_lastTurn;
    return packet;
}

void DelayPacketQueue::clearQueue()
{
    pokerPayload.clear();
}

engine::Json DelayPacketQueue::at(std::size_t index) const
{
    return index < pokerPayload.size() ? pokerPayload[index] : engine::Json();
}

bool DelayPacketQueue::hasWaiting(std::string_view type) const
{
    for (const engine::Json& packet : pokerPayload) {
        if (packet["header"]["type"].asString() == type) {
            return true;
        }
    }
    return false;
}
