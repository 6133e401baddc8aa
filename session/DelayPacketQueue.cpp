// One table's delayed packet queue.
#include "session/DelayPacketQueue.h"

#include "platform/json/JsonNodePool.h"

#include <algorithm>
#include <utility>

namespace {

// Turn numbers are never reused, so a view that gets a new queue cannot meet an old number again.
uint64_t g_lastTurn = 0;

} // namespace

void DelayPacketQueue::pushQueue(const engine::Json& packet)
{
    pokerPayload.push_back(packet);
    m_mostWaiting = std::max(m_mostWaiting, pokerPayload.size());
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
    letGoOfRoomAfterAFlood();
    return packet;
}

void DelayPacketQueue::clearQueue()
{
    pokerPayload.clear();
    letGoOfRoomAfterAFlood();
}

void DelayPacketQueue::letGoOfRoomAfterAFlood()
{
    if (!pokerPayload.empty() || m_mostWaiting <= kKeptRoom) {
        return;
    }
    // A deque gives back its blocks as it empties but keeps its index of them at its largest,
    // and the node pool keeps the flood's nodes for reuse until it is asked to let them go.
    std::deque<engine::Json>().swap(pokerPayload);
    m_mostWaiting = 0;
    engine::JsonNodePool::releaseFreeSlabs();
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
