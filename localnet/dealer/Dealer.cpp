// Routing the clients' packets to the dealer's tables.
#include "localnet/dealer/Dealer.h"

#include "localnet/CashGameTables.h"

#include <algorithm>

namespace localnet::dealer {

using engine::Json;

namespace {

// Passes each client packet to the cash table, sit-and-go or fast-fold pool that should answer it.
// handle is the way in: it sorts packets into data sets, entries to a game, registrations from the
// lobby and packets for a table already entered. Entering gives the client a channel number, and
// later packets find their table by the client's link and that channel. Time runs separately:
// nextDue reports the earliest pending moment, and runDue hands the current time to every game.
void send(const DealerClient& client, std::string_view type, const Json& payload)
{
    if (client.link) {
        client.link->send(packetFrame(type, payload));
    }
}

// The packet types a client sends for a table it has entered.
bool isTablePacket(std::string_view type)
{
    // "TryJoin" is also sent from the lobby. handle sorts out those without a channel first, so
    // here it means a request at a table.
    for (std::string_view known : {"Selection", "SelectionTimeout", "ReadyForNextHand", "TrySitOut", "Rejoin", "BuyChip", "Leave", "TryJoin"}) {
        if (type == known) {
            return true;
        }
    }
    return false;
}

} // namespace

Dealer::Dealer(const DealerRules& rules)
{
    // The seeds count on through the three lists. With seed 7, two tables, one sit-and-go and one
    // pool get 7, 8, 9 and 10. Adding a table therefore changes the seed of each tournament and
    // pool after it, and with it their replayed deals.
    uint64_t seed = rules.seed;
    for (const TableRules& table : rules.tables) {
        m_tables.push_back(std::make_unique<DealerTable>(table, seed++));
    }
    for (const SitAndGoRules& sitAndGo : rules.sitAndGos) {
        m_sitAndGos.push_back(std::make_unique<SitAndGo>(sitAndGo, seed++));
    }
    for (const FastFoldPoolRules& pool : rules.fastFoldPools) {
        m_pools.push_back(std::make_unique<FastFoldPool>(pool, seed++));
    }
}

std::optional<double> Dealer::nextDue() const
{
    std::optional<double> due;
    // A game with nothing pending gives no candidate and is passed over. When none has anything
    // pending, the result is empty rather than 0.
    const auto earliest = [&](std::optional<double> candidate) {
        if (candidate && (!due || *candidate < *due)) {
            due = candidate;
        }
    };
    for (const auto& table : m_tables) {
        earliest(table->nextDue());
    }
    for (const auto& sitAndGo : m_sitAndGos) {
        earliest(sitAndGo->nextDue());
    }
    for (const auto& pool : m_pools) {
        earliest(pool->nextDue());
    }
    return due;
}

// Each game gets the call, not just the one whose time nextDue returned, as several may be due by
// now.
void Dealer::runDue(double now)
{
    for (const auto& table : m_tables) {
        table->runDue(now);
    }
    for (const auto& sitAndGo : m_sitAndGos) {
        sitAndGo->runDue(now);
    }
    for (const auto& pool : m_pools) {
        pool->runDue(now);
    }
}

// The dealer keeps ownership of what table, sitAndGo and pool return; null means no game of that
// kind has the number. If two share a number, the first one in the list is found.
DealerTable* Dealer::table(int64_t gameNumber)
{
    for (const auto& table : m_tables) {
        if (table->rules().gameNumber == gameNumber) {
            return table.get();
        }
    }
    return nullptr;
}

SitAndGo* Dealer::sitAndGo(int64_t gameNumber)
{
    for (const auto& sitAndGo : m_sitAndGos) {
        if (sitAndGo->rules().table.gameNumber == gameNumber) {
            return sitAndGo.get();
        }
    }
    return nullptr;
}

FastFoldPool* Dealer::pool(int64_t gameNumber)
{
    for (const auto& pool : m_pools) {
        if (pool->gameNumber() == gameNumber) {
            return pool.get();
        }
    }
    return nullptr;
}

Json Dealer::poolRows() const
{
    Json rows = Json::array();
    for (const auto& pool : m_pools) {
        rows.push(pool->lobbyRow());
    }
    return rows;
}

Json Dealer::cashRow(const DealerTable& table) const
{
    const TableRules& rules = table.rules();
    Json row = Json::object();
    row.set("gameNumber", rules.gameNumber);
    row.set("tableNumber", rules.tableNumber);
    row.set("playType", "Cash");
    Json title = Json::object();
    title.set("text", rules.title);
    row.set("title", title);
    row.set("betLimitType", rules.limit == Limit::PotLimit ? "Pot Limit" : "No Limit");
    row.set("gameType", rules.game == Game::Omaha ? "Omaha" : "Holdem");
    row.set("smallBlind", rules.smallBlind);
    row.set("bigBlind", rules.bigBlind);
    row.set("minStakes", rules.smallBlind);
    row.set("maxStakes", rules.bigBlind);
    // The row has no "ante" at all when the table plays without one.
    if (rules.ante > 0) {
        row.set("ante", rules.ante);
    }
    Json methods = Json::object();
    methods.set("type", "CashBuyInMethods");
    methods.set("buyIn", 0);
    methods.set("min", rules.minBuyIn);
    methods.set("max", rules.maxBuyIn);
    methods.set("default", rules.buyIn);
    row.set("buyInMethods", methods);
    row.set("buyInToPayout", "RealToReal");
    row.set("seats", rules.seats);
    int sitters = 0;
    // Counts the seats that have a player, so the number is taken from the table at the time of
    // each row.
    for (int seat = 0; seat < table.seatCount(); ++seat) {
        sitters += table.player(seat) ? 1 : 0;
    }
    row.set("sitters", sitters);
    return row;
}

Json Dealer::cashRows() const
{
    Json rows = Json::array();
    for (const auto& table : m_tables) {
        rows.push(cashRow(*table));
    }
    return rows;
}

// Returns false, with nothing sent, when the request names no game held here. Once a game and list
// match, exactly one "DataSetResult" goes out and the result is true.
bool Dealer::answerDataSet(const Json& payload, const DealerClient& client)
{
    const Json classes = payload["classes"];
    const std::string list = classes[0].asString();
    const std::string kind = classes[1].asString();
    // "tables", "cash", game, table; or list, "tournament", "sit-and-go", game.
    const int64_t game = (list == "tables" ? classes[2] : classes[3]).asInt(-1);
    Json rows = Json::array();
    if (list == "tables" && kind == "cash" && classes.size() >= 4) {
        DealerTable* found = table(game);
        // The table number has to match as well as the game number; a request for another table of
        // the same game is not answered.
        if (found == nullptr || classes[3].asInt(-1) != found->rules().tableNumber) {
            return false;
        }
        rows.push(cashRow(*found));
    } else if (kind == "tournament" && classes[2].asString() == "sit-and-go" && classes.size() >= 4) {
        SitAndGo* found = sitAndGo(game);
        if (found == nullptr) {
            return false;
        }
        if (list == "games" || list == "game-details") {
            rows.push(found->gameRow());
        } else if (list == "prizes") {
            rows = found->prizeRows();
        } else if (list == "ranks") {
            rows = found->rankRows();
        } else {
            return false;
        }
    } else {
        return false;
    }
    send(client, "DataSetResult", CashGameTables::dataSetResult(classes, rows));
    return true;
}

// Handles "TryJoin" and treats any other type as an unjoin, so the caller must have narrowed the
// type first. The client gets an answer either way, with a "result" or a "failure".
void Dealer::answerRegistration(double now, std::string_view type, SitAndGo& tournament, const DealerClient& client)
{
    Json answer = Json::object();
    answer.set("gameNumber", tournament.rules().table.gameNumber);
    if (type == "TryJoin") {
        Entrant entrant;
        entrant.id = client.id;
        entrant.name = client.name;
        entrant.link = client.link;
        // The entrant has no channel set here, because registering does not open a table; the
        // client gets one when it enters.
        if (tournament.registerPlayer(now, entrant)) {
            Json entries = Json::array();
            entries.push(1);
            Json result = Json::object();
            result.set("entryIndexes", entries);
            answer.set("result", result);
        } else {
            answer.set("failure", "630 the registration was refused");
        }
        // The invitation of a tournament this registration started follows the answer.
        send(client, "JoinResult", answer);
        return;
    }
    if (tournament.unregisterPlayer(client.id)) {
        answer.set("result", Json::object());
    } else {
        answer.set("failure", "630 the registration was refused");
    }
    send(client, "UnjoinResult", answer);
}

Json Dealer::sitAndGoElements() const
{
    Json elements = Json::object();
    for (const auto& sitAndGo : m_sitAndGos) {
        elements.set(std::to_string(sitAndGo->rules().table.gameNumber), sitAndGo->lobbyElement());
    }
    return elements;
}

// Covers sit-and-gos and pools only; cash tables are not listed. An empty value from a game means
// this player has nothing in it and is skipped.
Json Dealer::registeredGames(const std::string& id) const
{
    Json elements = Json::array();
    for (const auto& sitAndGo : m_sitAndGos) {
        Json entry = sitAndGo->registeredGame(id);
        if (!entry.isEmpty()) {
            elements.push(entry);
        }
    }
    for (const auto& pool : m_pools) {
        Json entry = pool->registeredGame(id);
        if (!entry.isEmpty()) {
            elements.push(entry);
        }
    }
    return elements;
}

// Returns true when a game took the packet, which includes a refused registration, and false when
// nobody here did, so the caller can try elsewhere. The order of the branches matters: a lobby
// "TryJoin" has to be caught before the table packets, which include that type too.
bool Dealer::handle(double now, const Json& packet, const DealerClient& client)
{
    const std::string type = packet["header"]["type"].asString();
    const Json payload = packet["payload"];
    // Everything below sends through the link or dereferences it, so a client without one is
    // turned away first.
    if (!client.link) {
        return false;
    }
    if (type == "DataSet") {
        return answerDataSet(payload, client);
    }
    if (type == "Enter") {
        const int64_t game = payload["gameNumber"].asInt(-1);
        DealerTable* cash = table(game);
        // Each kind is looked up only if the ones before it had no match, so at most one of the
        // three pointers is set. A number used twice goes to the cash table first, then the
        // sit-and-go.
        SitAndGo* tournament = cash == nullptr ? sitAndGo(game) : nullptr;
        FastFoldPool* fastFold = cash == nullptr && tournament == nullptr ? pool(game) : nullptr;
        if (cash == nullptr && tournament == nullptr && fastFold == nullptr) {
            return false;
        }
        Entrant entrant;
        // The packet's externalId takes the place of the client's own id. The test below is still
        // needed, as the field can be present but empty.
        entrant.id = payload["externalId"].asString(client.id);
        if (entrant.id.empty()) {
            entrant.id = client.id;
        }
        entrant.name = client.name;
        entrant.link = client.link;
        // The counter is reached through a pointer, so the increase outlasts this call and the
        // next entry gets another number: 4 is handed out and 5 is left. It comes after the
        // lookup, so an unknown game uses up no number.
        entrant.channel = client.nextChannel != nullptr ? (*client.nextChannel)++ : 0;
        if (cash != nullptr) {
            // The table is opened before the player enters it, with the same time for both.
            cash->open(now);
            cash->enter(now, entrant);
        } else if (fastFold != nullptr) {
            fastFold->enter(now, entrant, payload["entryIndex"].asInt(-1));
        } else {
            tournament->enter(now, entrant);
        }
        return true;
    }
    const Json channelOf = packet["header"]["channel"];
    // A missing, non-integer or negative channel marks a lobby registration. "TryJoin" is offered
    // to the pools first, while "Unjoin" goes straight to the sit-and-gos.
    if ((type == "TryJoin" || type == "Unjoin") && (!channelOf.isInt() || channelOf.asInt() < 0)) {
        // A registration from the lobby carries no table channel.
        if (FastFoldPool* fastFold = type == "TryJoin" ? pool(payload["gameNumber"].asInt(-1)) : nullptr) {
            const Json request = payload["request"];
            // The packet's fields are optional: the entry count falls back to 1 and the amount to
            // 0. The pool's return value is sent as the whole payload.
            send(client, "JoinResult",
                fastFold->join(client.id, request["entriesToBeJoin"].asInt(1), request["currency"]["value"].asInt(0)));
            return true;
        }
        SitAndGo* tournament = sitAndGo(payload["gameNumber"].asInt(-1));
        if (tournament == nullptr) {
            return false;
        }
        answerRegistration(now, type, *tournament, client);
        return true;
    }
    // An "Unjoin" that does carry a channel ends here, as it is not a table packet.
    if (!isTablePacket(type) || !channelOf.isInt()) {
        return false;
    }
    const int64_t channel = channelOf.asInt();
    for (const auto& table : m_tables) {
        // Link and channel must both match, so a client cannot act at a table through a channel it
        // is not watching on its own connection.
        if (table->isWatchedBy(*client.link, channel)) {
            table->receive(now, *client.link, channel, type, payload);
            return true;
        }
    }
    for (const auto& sitAndGo : m_sitAndGos) {
        if (sitAndGo->table().isWatchedBy(*client.link, channel)) {
            sitAndGo->table().receive(now, *client.link, channel, type, payload);
            return true;
        }
    }
    for (const auto& pool : m_pools) {
        // A pool is not asked first whether the client is watching; its receive says by its result
        // whether the packet was its own, and the search goes on if not.
        if (pool->receive(now, *client.link, channel, type, payload)) {
            return true;
        }
    }
    return false;
}

} // namespace localnet::dealer
