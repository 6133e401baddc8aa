// The dealer's fast-fold pool: entries, their tables and the moves between them.
#include "localnet/dealer/FastFoldPool.h"

#include <algorithm>

namespace localnet::dealer {

using engine::Json;

FastFoldPool::FastFoldPool(FastFoldPoolRules rules, uint64_t seed)
    : m_rules(std::move(rules))
    , m_seed(seed)
    , m_random(seed)
    , m_nextTableNumber(std::max<int64_t>(1, m_rules.table.tableNumber))
{
    if (m_rules.players.empty()) {
        m_rules.players.push_back("Guest");
    }
}

FastFoldPool::~FastFoldPool() = default;

// ---- Time ----

std::optional<double> FastFoldPool::nextDue() const
{
    std::optional<double> due;
    const auto earliest = [&](std::optional<double> candidate) {
        if (candidate && (!due || *candidate < *due)) {
            due = candidate;
        }
    };
    for (const auto& entry : m_entries) {
        earliest(entry->moveAt);
        // A table the entry is about to leave runs no further step: only the move is due.
        if (entry->table && !entry->moveAt) {
            earliest(entry->table->nextDue());
        }
    }
    return due;
}

void FastFoldPool::runDue(double now)
{
    for (const auto& entry : m_entries) {
        if (entry->table && !entry->moveAt) {
            entry->table->runDue(now);
            watch(*entry, now);
        }
    }
    moveDue(now);
}

void FastFoldPool::watch(Entry& entry, double now)
{
    if (!entry.table || entry.moveAt) {
        return;
    }
    DealerTable& table = *entry.table;
    const int seat = table.seatOf(entry.id);
    if (seat < 0) {
        return;
    }
    const Hand* hand = table.hand();
    const bool handOver = entry.dealtHand >= 0 && (hand == nullptr || table.handNumber() != entry.dealtHand);
    if (handOver) {
        // The table deals no further hand: the player sees the result, then moves on.
        table.close();
        entry.moveAt = now + m_rules.table.handPause;
        return;
    }
    if (hand != nullptr && hand->isDealt(seat)) {
        entry.dealtHand = table.handNumber();
        if (!hand->isLive(seat)) {
            entry.moveAt = now;
        }
    }
}

void FastFoldPool::moveDue(double now)
{
    for (const auto& entry : m_entries) {
        if (entry->moveAt && *entry->moveAt <= now) {
            seatAtNewTable(*entry, std::max(now, *entry->moveAt));
        }
    }
}

// ---- Tables ----

std::unique_ptr<DealerTable> FastFoldPool::newTable(int64_t stack)
{
    TableRules rules = m_rules.table;
    rules.tableNumber = m_nextTableNumber++;
    // Players of different tables are different players.
    rules.opponentIdPrefix = "dealer-" + std::to_string(rules.gameNumber) + "-" + std::to_string(rules.tableNumber);
    // Hand numbers grow across the pool: each table's count from a thousand past the last's.
    rules.firstHandNumber = (rules.tableNumber - m_rules.table.tableNumber) * kHandsPerTable + 1;
    // The player sits where the new table has room; the seats around are the opponents'.
    rules.userSeat = static_cast<int>(m_random.below(static_cast<uint64_t>(rules.seats)));
    rules.buyIn = stack;
    const std::vector<OpponentRules> styles = m_rules.table.opponents;
    rules.opponents.clear();
    const int64_t unit = std::max<int64_t>(rules.unit(), rules.bigBlind);
    const int64_t lowest = std::max<int64_t>(unit, rules.minBuyIn);
    const int64_t range = std::max<int64_t>(0, rules.maxBuyIn - lowest) / unit;
    for (int index = 0; index + 1 < rules.seats; ++index) {
        OpponentRules opponent;
        opponent.name = m_rules.players[m_nextPlayer++ % m_rules.players.size()];
        opponent.style = styles.empty() ? (index % 2 == 0 ? OpponentStyle::Loose : OpponentStyle::Steady)
                                        : styles[static_cast<std::size_t>(index) % styles.size()].style;
        // Stacks between the pool's bounds, in big blinds.
        opponent.chip = lowest + unit * static_cast<int64_t>(m_random.below(static_cast<uint64_t>(range) + 1));
        rules.opponents.push_back(std::move(opponent));
    }
    auto table = std::make_unique<DealerTable>(std::move(rules), m_seed + static_cast<uint64_t>(m_nextTableNumber));
    table->setListener(this);
    return table;
}

void FastFoldPool::seatAtNewTable(Entry& entry, double now)
{
    std::shared_ptr<ClientLink> link = entry.link.lock();
    int64_t stack = entry.stack;
    if (entry.table) {
        const int seat = entry.table->seatOf(entry.id);
        const Hand* hand = entry.table->hand();
        if (seat >= 0) {
            stack = hand != nullptr && hand->isDealt(seat) ? hand->stack(seat) : entry.table->player(seat)->stack;
        }
        ++entry.moves;
    }
    entry.moveAt.reset();
    entry.dealtHand = -1;
    // The old table goes with the hand it still runs: nobody watches it any more.
    entry.table.reset();
    // A player who has lost every chip brings a new buy-in to the next table.
    entry.stack = stack > 0 ? stack : m_rules.table.buyIn;
    if (!link) {
        // Gone: the entry sits down again when its player enters once more.
        return;
    }
    entry.table = newTable(entry.stack);
    Entrant entrant;
    entrant.id = entry.id;
    entrant.name = entry.name;
    entrant.link = link;
    entrant.channel = entry.channel;
    entry.table->open(now);
    entry.table->enter(now, entrant);
}

// ---- Entries ----

FastFoldPool::Entry* FastFoldPool::find(const std::string& id, int64_t entryIndex)
{
    for (const auto& entry : m_entries) {
        if (entry->id == id && entry->entryIndex == entryIndex) {
            return entry.get();
        }
    }
    return nullptr;
}

const FastFoldPool::Entry* FastFoldPool::find(const std::string& id, int64_t entryIndex) const
{
    return const_cast<FastFoldPool*>(this)->find(id, entryIndex);
}

Json FastFoldPool::join(const std::string& id, int64_t entries, int64_t amount)
{
    const TableRules& table = m_rules.table;
    const int64_t stack = amount > 0 ? std::clamp(amount, table.minBuyIn, table.maxBuyIn) : table.buyIn;
    int64_t nextIndex = 1;
    int64_t held = 0;
    for (const auto& entry : m_entries) {
        if (entry->id == id) {
            nextIndex = std::max(nextIndex, entry->entryIndex + 1);
            ++held;
        }
    }
    Json answer = Json::object();
    answer.set("gameNumber", gameNumber());
    const int64_t wanted = std::clamp<int64_t>(entries, 1, kMostEntries);
    if (held + wanted > kMostEntries) {
        answer.set("failure", "630 the registration was refused");
        return answer;
    }
    Json indexes = Json::array();
    for (int64_t added = 0; added < wanted; ++added) {
        auto entry = std::make_unique<Entry>();
        entry->id = id;
        entry->entryIndex = nextIndex++;
        entry->stack = stack;
        indexes.push(entry->entryIndex);
        m_entries.push_back(std::move(entry));
    }
    Json result = Json::object();
    result.set("entryIndexes", indexes);
    answer.set("result", result);
    return answer;
}

void FastFoldPool::enter(double now, const Entrant& entrant, int64_t entryIndex)
{
    Entry* entry = entryIndex >= 0 ? find(entrant.id, entryIndex) : nullptr;
    if (entry == nullptr && entryIndex < 0) {
        for (const auto& candidate : m_entries) {
            if (candidate->id == entrant.id && !candidate->table) {
                entry = candidate.get();
                break;
            }
        }
    }
    if (entry == nullptr) {
        // Entering without joining first brings the pool's buy-in, while the player has room
        // for another entry.
        if (join(entrant.id, 1, 0).has("failure")) {
            Json refused = Json::object();
            refused.set("reason", "405");
            refused.set("context", "Enter");
            if (entrant.link) {
                entrant.link->send(packetFrame("Error", refused, entrant.channel));
            }
            return;
        }
        entry = m_entries.back().get();
        if (entryIndex >= 0 && find(entrant.id, entryIndex) == nullptr) {
            entry->entryIndex = entryIndex;
        }
    }
    entry->name = entrant.name;
    entry->link = entrant.link;
    entry->channel = entrant.channel;
    if (entry->table) {
        entry->table->enter(now, entrant);
        return;
    }
    seatAtNewTable(*entry, now);
}

bool FastFoldPool::receive(double now, const ClientLink& link, int64_t channel, std::string_view type, const Json& payload)
{
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const std::unique_ptr<Entry>& entry) {
        return entry->channel == channel && entry->link.lock().get() == &link;
    });
    if (found == m_entries.end()) {
        return false;
    }
    Entry& entry = **found;
    if (type == "Leave") {
        // The entry leaves the pool with its table.
        m_entries.erase(found);
        return true;
    }
    if (entry.table && !entry.moveAt) {
        entry.table->receive(now, link, channel, type, payload);
        watch(entry, now);
        moveDue(now);
    }
    return true;
}

DealerTable* FastFoldPool::tableOf(const std::string& id, int64_t entryIndex)
{
    Entry* entry = find(id, entryIndex);
    return entry != nullptr ? entry->table.get() : nullptr;
}

int FastFoldPool::movesOf(const std::string& id, int64_t entryIndex) const
{
    const Entry* entry = find(id, entryIndex);
    return entry != nullptr ? entry->moves : 0;
}

// ---- Lobby and table states ----

Json FastFoldPool::lobbyRow() const
{
    const TableRules& table = m_rules.table;
    Json row = Json::object();
    row.set("gameNumber", table.gameNumber);
    row.set("playType", "Cash");
    Json title = Json::object();
    title.set("text", table.title);
    row.set("title", title);
    Json group = Json::array();
    group.push("Zone");
    row.set("displayGroup", group);
    row.set("betLimitType", table.limit == Limit::PotLimit ? "Pot Limit" : "No Limit");
    row.set("gameType", table.game == Game::Omaha ? "Omaha" : "Holdem");
    row.set("smallBlind", table.smallBlind);
    row.set("bigBlind", table.bigBlind);
    row.set("minStakes", table.smallBlind);
    row.set("maxStakes", table.bigBlind);
    Json methods = Json::object();
    methods.set("type", "CashBuyInMethods");
    methods.set("min", table.minBuyIn);
    methods.set("max", table.maxBuyIn);
    methods.set("default", table.buyIn);
    row.set("buyInMethods", methods);
    row.set("buyInToPayout", "RealToReal");
    row.set("seats", table.seats);
    // The pool's crowd: everyone its tables seat, the entries among them.
    row.set("players", static_cast<int64_t>(m_rules.players.size() + m_entries.size()));
    return row;
}

Json FastFoldPool::registeredGame(const std::string& id) const
{
    Json indexes = Json::array();
    for (const auto& entry : m_entries) {
        if (!id.empty() && entry->id == id) {
            indexes.push(entry->entryIndex);
        }
    }
    if (indexes.size() == 0) {
        return {};
    }
    // A cash game without a table number, with entries: a fast-fold registration.
    Json registered = Json::object();
    registered.set("gameNumber", gameNumber());
    registered.set("playType", "Cash");
    registered.set("entryIndexes", indexes);
    Json group = Json::array();
    group.push("Zone");
    registered.set("displayGroup", group);
    return registered;
}

void FastFoldPool::onHandEnded(DealerTable& /*table*/, const std::vector<int>& /*busted*/)
{
    // A cash table does not report its hands' ends; the pool watches its tables instead.
}

void FastFoldPool::addToTableState(Json& payload) const
{
    // The dealer button shows at a pool's table only with this top-level mark.
    payload.set("dealerSeat", 0);
    Json features = payload["features"].isObject() ? payload["features"] : Json::object();
    features.set("lessThanFullStarted", false);
    payload.set("features", features);
}

} // namespace localnet::dealer
