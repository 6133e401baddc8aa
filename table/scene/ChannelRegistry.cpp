// The table registry of the table scene.
#include "table/scene/ChannelRegistry.h"

#include <algorithm>
#include <array>

namespace {

// Keeps the open tables as a vector in the order they were added and finds them by walking it from
// the front. A table first gets a local slot in add(), and later bindFirstUnbound() gives it the
// server channel under which byServerChannel() then finds it. The pointers handed out point into
// the vector, so a later add(), remove() or clear() can leave them dangling. The toJson() methods
// turn the records into JSON objects, with an optional number that is unset written as empty text.
engine::Json numberOrEmpty(const std::optional<int32_t>& number)
{
    return number ? engine::Json(*number) : engine::Json("");
}

} // namespace

engine::Json ChannelEntry::toJson() const
{
    engine::Json entry = engine::Json::object();
    entry.set("channel", channel);
    entry.set("gameNumber", gameNumber);
    entry.set("tableNumber", tableNumber);
    entry.set("entranceFrom", entranceFrom);
    entry.set("connectChannel", connectChannel);
    entry.set("entryIndex", entryIndex);
    entry.set("specificPlayType", specificPlayType);
    entry.set("entered", entered);
    entry.set("isConnected", isConnected);
    return entry;
}

engine::Json PendingRegisteredGame::toJson() const
{
    engine::Json entry = engine::Json::object();
    entry.set("gameNumber", gameNumber);
    entry.set("tableNumber", numberOrEmpty(tableNumber));
    entry.set("entranceFrom", numberOrEmpty(entranceFrom));
    entry.set("entryIndex", numberOrEmpty(entryIndex));
    entry.set("specificPlayType", specificPlayType);
    return entry;
}

engine::Json PendingJackpotJoin::toJson() const
{
    engine::Json entry = engine::Json::object();
    entry.set("gameNumber", gameNumber);
    entry.set("channel", channel);
    return entry;
}

int32_t ChannelRegistry::lowestFreeSlot() const
{
    std::array<bool, kSlotCount> used {};
    for (const ChannelEntry& entry : m_entries) {
        // The range check keeps a channel such as the default -1 from indexing outside the array;
        // such an entry holds no slot. With slots 0 and 2 held, the search below returns 1.
        if (entry.channel >= 0 && entry.channel < kSlotCount) {
            used[static_cast<std::size_t>(entry.channel)] = true;
        }
    }
    const auto free = std::find(used.begin(), used.end(), false);
    return free == used.end() ? -1 : static_cast<int32_t>(free - used.begin());
}

ChannelEntry* ChannelRegistry::add(ChannelEntry entry)
{
    // The count is tested apart from the slots, so four entries block a fifth even if one of them
    // holds no valid slot.
    const int32_t slot = isFull() ? -1 : lowestFreeSlot();
    if (slot < 0) {
        return nullptr;
    }
    entry.channel = slot;
    m_entries.push_back(std::move(entry));
    return &m_entries.back();
}

ChannelEntry* ChannelRegistry::bySlot(int32_t slot)
{
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [slot](const ChannelEntry& entry) { return entry.channel == slot; });
    return found == m_entries.end() ? nullptr : &*found;
}

const ChannelEntry* ChannelRegistry::bySlot(int32_t slot) const
{
    // The non-const overload only searches, so casting const away changes nothing and both share
    // one lookup.
    return const_cast<ChannelRegistry*>(this)->bySlot(slot);
}

ChannelEntry* ChannelRegistry::byServerChannel(int32_t serverChannel)
{
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
        [serverChannel](const ChannelEntry& entry) { return entry.connectChannel == serverChannel; });
    return found == m_entries.end() ? nullptr : &*found;
}

int32_t ChannelRegistry::lastSlotOfGame(int32_t gameNumber) const
{
    int32_t found = -1;
    for (const ChannelEntry& entry : m_entries) {
        if (entry.gameNumber == gameNumber) {
            // Entries stand in the order they were added, not by slot: matches in slots 0, 2 and 1
            // give 1, not 2.
            found = entry.channel;
        }
    }
    return found;
}

int32_t ChannelRegistry::lastSlotOfTable(int32_t gameNumber, int32_t tableNumber) const
{
    int32_t found = -1;
    for (const ChannelEntry& entry : m_entries) {
        if (entry.gameNumber == gameNumber && entry.tableNumber == tableNumber) {
            found = entry.channel;
        }
    }
    return found;
}

ChannelEntry* ChannelRegistry::bindFirstUnbound(int32_t gameNumber, std::optional<int32_t> tableNumber, int32_t serverChannel)
{
    for (ChannelEntry& entry : m_entries) {
        if (entry.gameNumber != gameNumber || entry.isBound()) {
            continue;
        }
        // Only two known, different numbers rule an entry out. An entry for table 5 skips a
        // snapshot of table 7, while an entry with -1 takes either.
        if (entry.tableNumber >= 0 && tableNumber && entry.tableNumber != *tableNumber) {
            continue;
        }
        entry.connectChannel = serverChannel;
        return &entry;
    }
    return nullptr;
}

bool ChannelRegistry::remove(int32_t slot)
{
    // The remaining entries keep their slots and order, so a removed slot leaves a gap that
    // lowestFreeSlot() can hand out again.
    return std::erase_if(m_entries, [slot](const ChannelEntry& entry) { return entry.channel == slot; }) > 0;
}
