// The dealer of the local game server: the scenario's cash tables and sit-and-gos, the lobby
// rows they show, and the packets of the clients that play at them.
#pragma once

#include "localnet/dealer/DealerRules.h"
#include "localnet/dealer/DealerTable.h"
#include "localnet/dealer/FastFoldPool.h"
#include "localnet/dealer/SitAndGo.h"

#include "platform/json/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace localnet::dealer {

// The client a packet came from.
struct DealerClient {
    std::shared_ptr<ClientLink> link;
    // The account's external id, when an entry names none, and its nickname, shown on its seat.
    std::string id;
    std::string name;
    // The server channel the next table this client enters gets.
    int64_t* nextChannel = nullptr;
};

class Dealer {
public:
    explicit Dealer(const DealerRules& rules);

    std::optional<double> nextDue() const;
    void runDue(double now);

    // Handles the packet when it is the dealer's: a data set of its games ("tables"/"cash"
    // rows, a sit-and-go's row, prizes and ranks), entering one of its games, or a packet on a
    // channel one of its tables gave this client. The answers go to the client's link.
    bool handle(double now, const engine::Json& packet, const DealerClient& client);

    // The cash tables' rows for the lobby's cash list, and the fast-fold pools' for its pool list.
    engine::Json cashRows() const;
    engine::Json poolRows() const;
    bool hasSitAndGos() const { return !m_sitAndGos.empty(); }
    bool hasPools() const { return !m_pools.empty(); }
    // The sit-and-gos as elements of the tournament lobby's sit-and-go list, keyed by game number.
    engine::Json sitAndGoElements() const;
    // The player's entries in the sit-and-gos and fast-fold pools, as elements of "RegisteredGames".
    engine::Json registeredGames(const std::string& id) const;

    DealerTable* table(int64_t gameNumber);
    SitAndGo* sitAndGo(int64_t gameNumber);
    FastFoldPool* pool(int64_t gameNumber);

private:
    bool answerDataSet(const engine::Json& payload, const DealerClient& client);
    // A "TryJoin" or "Unjoin" of a sit-and-go from the lobby, answered with "JoinResult" or
    // "UnjoinResult".
    void answerRegistration(double now, std::string_view type, SitAndGo& sitAndGo, const DealerClient& client);
    engine::Json cashRow(const DealerTable& table) const;

    std::vector<std::unique_ptr<DealerTable>> m_tables;
    std::vector<std::unique_ptr<SitAndGo>> m_sitAndGos;
    std::vector<std::unique_ptr<FastFoldPool>> m_pools;
};

} // namespace localnet::dealer
