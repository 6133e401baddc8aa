// The table registry of the table scene: one typed record per open table, the tables still to
// open and the jackpot re-joins waiting for their answer.
#pragma once

#include "platform/json/Json.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One open table: its local slot 0 to 3 and the game server's channel bound to it.
struct ChannelEntry {
    int32_t channel = -1;
    int32_t gameNumber = -1;
    // -1 when the table has no number of its own (tournaments, pools).
    int32_t tableNumber = -1;
    // The pooled lobby game the table was entered from; -1 when none.
    int32_t entranceFrom = -1;
    // The server channel; -1 until the table's first "TableState" binds it.
    int32_t connectChannel = -1;
    // The entry within a fast-fold pool or a multi-entry game; -1 when none.
    int32_t entryIndex = -1;
    // "Cash", "Fleetor", "Wendral", "Jackpot", "SitGo", "Scheduled" or empty.
    std::string specificPlayType;
    // "Enter" or "Watch" was sent for the slot.
    bool entered = false;
    // The slot's first table state was processed.
    bool isConnected = false;

    // Bound once the server channel is 0 or more.
    bool isBound() const { return connectChannel >= 0; }
    // The entry as the registry's JSON object, members in the order above.
    engine::Json toJson() const;
};

// A table still to open, in the order the tables open. A number that does not apply is none and
// reads as -1 when the table opens.
struct PendingRegisteredGame {
    int32_t gameNumber = -1;
    std::optional<int32_t> tableNumber;
    std::optional<int32_t> entranceFrom;
    std::optional<int32_t> entryIndex;
    std::string specificPlayType;

    // {"gameNumber", "tableNumber", "entranceFrom", "entryIndex", "specificPlayType"}; a number
    // that does not apply is the empty text.
    engine::Json toJson() const;
};

// A jackpot re-join sent from a table: the join result of the jackpot lobby game goes to the slot.
struct PendingJackpotJoin {
    int32_t gameNumber = -1;
    int32_t channel = -1;

    engine::Json toJson() const;
};

// At most four open tables, in the order they were added; a slot is held by one entry at most.
class ChannelRegistry {
public:
    static constexpr int kSlotCount = 4;

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool isFull() const { return m_entries.size() >= static_cast<std::size_t>(kSlotCount); }
    const std::vector<ChannelEntry>& entries() const { return m_entries; }
    std::vector<ChannelEntry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<ChannelEntry>::const_iterator end() const { return m_entries.end(); }
    const ChannelEntry& operator[](std::size_t index) const { return m_entries[index]; }
    const ChannelEntry& back() const { return m_entries.back(); }

    // The lowest slot that no entry holds; -1 when all four are held.
    int32_t lowestFreeSlot() const;
    // Appends an entry in the lowest free slot (its channel is set here) and returns it; null,
    // changing nothing, when four tables are open.
    ChannelEntry* add(ChannelEntry entry);

    // The first entry of a slot, or of a bound server channel; null when none.
    ChannelEntry* bySlot(int32_t slot);
    const ChannelEntry* bySlot(int32_t slot) const;
    ChannelEntry* byServerChannel(int32_t serverChannel);

    // The slot of the last entry of the game (and of its table); -1 when none. The walk runs to
    // the end, so the last match wins.
    int32_t lastSlotOfGame(int32_t gameNumber) const;
    int32_t lastSlotOfTable(int32_t gameNumber, int32_t tableNumber) const;

    // Binds the server channel to the first unbound entry of the game; an entry that names its
    // table binds only a snapshot of that table (tableNumber given). Null when none matched.
    ChannelEntry* bindFirstUnbound(int32_t gameNumber, std::optional<int32_t> tableNumber, int32_t serverChannel);

    // Removes the entry of the slot; false when the slot holds none.
    bool remove(int32_t slot);
    void clear() { m_entries.clear(); }

private:
    std::vector<ChannelEntry> m_entries;
};
