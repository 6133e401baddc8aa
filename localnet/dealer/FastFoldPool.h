// A fast-fold pool of the dealer: every entry of a player sits at a table of its own, and as soon
// as the player folds, or the hand the player was dealt into is over, the entry is moved to a new
// table of the pool (a new table number, other opponents, a seat of its own) on the same server
// channel, with the new table's state. The old table is dropped with the hand it still runs.
#pragma once

#include "localnet/dealer/ClientLink.h"
#include "localnet/dealer/DealerRules.h"
#include "localnet/dealer/DealerTable.h"

#include "platform/json/Json.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localnet::dealer {

class FastFoldPool : private TableListener {
public:
    // The entries one player may hold in the pool, as the lobby allows.
    static constexpr int64_t kMostEntries = 4;
    // The hand numbers one table of the pool may use.
    static constexpr int64_t kHandsPerTable = 1000;

    FastFoldPool(FastFoldPoolRules rules, uint64_t seed);
    ~FastFoldPool() override;

    const FastFoldPoolRules& rules() const { return m_rules; }
    int64_t gameNumber() const { return m_rules.table.gameNumber; }

    std::optional<double> nextDue() const;
    void runDue(double now);

    // The pool's row in the lobby's fast-fold list.
    engine::Json lobbyRow() const;
    // The player's entries as an element of "RegisteredGames"; empty when the player has none.
    engine::Json registeredGame(const std::string& id) const;

    // A "TryJoin" from the lobby: `entries` new entries of the player, each bringing `amount`
    // cents (the pool's buy-in when 0 or less); the "JoinResult" payload with their indexes, or
    // with a failure when the player would hold more than kMostEntries.
    engine::Json join(const std::string& id, int64_t entries, int64_t amount);

    // An entry enters on its server channel (index -1: the player's first entry not at a table,
    // or a new one) and gets the state of its table; an entry that is at a table already gets
    // that table's state again on the new channel. An entry the player has no room for gets an
    // "Error" {"reason": "405", "context": "Enter"}.
    void enter(double now, const Entrant& entrant, int64_t entryIndex);

    // A packet on a channel one of the pool's entries sits on; false when none does.
    bool receive(double now, const ClientLink& link, int64_t channel, std::string_view type, const engine::Json& payload);

    // The table an entry of the player plays at now, and how often the entry has been moved.
    DealerTable* tableOf(const std::string& id, int64_t entryIndex = 1);
    int movesOf(const std::string& id, int64_t entryIndex = 1) const;

private:
    struct Entry {
        std::string id;
        std::string name;
        int64_t entryIndex = 1;
        int64_t stack = 0;
        std::weak_ptr<ClientLink> link;
        int64_t channel = -1;
        std::unique_ptr<DealerTable> table;
        // The hand number the player was dealt into at this table; -1 before the first.
        int64_t dealtHand = -1;
        // When the entry moves to its next table.
        std::optional<double> moveAt;
        int moves = 0;
    };

    // Looks at the entry's table after it has run: a fold moves the entry at once, the end of
    // its hand after the hand pause, so the result shows first.
    void watch(Entry& entry, double now);
    void moveDue(double now);
    // Seats the entry at a new table with what it has left and sends that table's state.
    void seatAtNewTable(Entry& entry, double now);
    std::unique_ptr<DealerTable> newTable(int64_t stack);
    Entry* find(const std::string& id, int64_t entryIndex);
    const Entry* find(const std::string& id, int64_t entryIndex) const;

    // What a fast-fold table state carries beyond a cash table's.
    void onHandEnded(DealerTable& table, const std::vector<int>& busted) override;
    void addToTableState(engine::Json& payload) const override;

    FastFoldPoolRules m_rules;
    uint64_t m_seed;
    SeededRandom m_random;
    int64_t m_nextTableNumber;
    std::size_t m_nextPlayer = 0;
    std::vector<std::unique_ptr<Entry>> m_entries;
};

} // namespace localnet::dealer
