// The local network's dealer against any scenario table, sit-and-go or fast-fold pool and any
// answers of a client: the first line is the scenario's "dealer" object (a six-seat table when it
// deals nothing), every other line a packet of the client, after which the dealer's clock moves
// on step by step until the client is asked something or a few dozen steps have run. A
// "timestamp" of "@" stands for the time stamp of the client's open request. Whatever comes,
// every table keeps its chips and every packet the client gets is a packet.
#include "fuzz/FuzzInput.h"
#include "localnet/dealer/Dealer.h"
#include "platform/json/Json.h"

#include <memory>
#include <string>

namespace {

using engine::Json;

class CheckedLink : public localnet::dealer::ClientLink {
public:
    void send(const std::string& text) override
    {
        const std::optional<Json> packet = Json::parseStrict(text);
        if (!packet || !(*packet)["header"]["type"].isString() || !(*packet)["payload"].isObject()) {
            fuzz::fail("the dealer sends packets with a type and a payload", text);
        }
        const std::string type = (*packet)["header"]["type"].asString();
        if (type == "RequestSelection" || type == "RequestBuyChip") {
            lastRequest = (*packet)["payload"]["timestamp"].asString();
        }
    }

    std::string lastRequest;
};

void checkChips(const localnet::dealer::DealerTable& table)
{
    if (table.chipsOnTable() + table.chipsTakenOut() != table.chipsBroughtIn()) {
        fuzz::fail("a table keeps its chips", std::to_string(table.rules().gameNumber));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    const std::vector<std::string_view> lines = fuzz::lines(fuzz::asText(data, size));
    std::optional<localnet::dealer::DealerRules> rules = localnet::dealer::readDealerRules(Json::parse(lines.empty() ? "" : lines[0]));
    if (!rules || (rules->tables.empty() && rules->sitAndGos.empty() && rules->fastFoldPools.empty())) {
        rules = localnet::dealer::readDealerRules(Json::parse(R"({"tables": [{"gameNumber": 100, "seats": 6, "userSeat": 0}]})"));
    }
    if (rules->tables.size() + rules->sitAndGos.size() + rules->fastFoldPools.size() > 4) {
        return 0;
    }
    localnet::dealer::Dealer dealer(*rules);
    auto link = std::make_shared<CheckedLink>();
    int64_t nextChannel = 0;
    const localnet::dealer::DealerClient client{link, "ext-fuzz", "Fuzz", &nextChannel};
    double now = 0;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        Json packet = Json::parse(lines[index]);
        if (packet["payload"]["timestamp"].asString() == "@") {
            packet["payload"].set("timestamp", link->lastRequest);
        }
        dealer.handle(now, packet, client);
        const std::string asked = link->lastRequest;
        for (int step = 0; step < 40 && link->lastRequest == asked; ++step) {
            const std::optional<double> due = dealer.nextDue();
            if (!due) {
                break;
            }
            now = std::max(now, *due);
            dealer.runDue(now);
        }
        for (const localnet::dealer::TableRules& table : rules->tables) {
            checkChips(*dealer.table(table.gameNumber));
        }
        for (const localnet::dealer::SitAndGoRules& sitAndGo : rules->sitAndGos) {
            checkChips(dealer.sitAndGo(sitAndGo.table.gameNumber)->table());
        }
        // A fast-fold entry's table: the one it plays at now (a move drops the old one).
        for (const localnet::dealer::FastFoldPoolRules& pool : rules->fastFoldPools) {
            for (int64_t entry = 1; entry <= 4; ++entry) {
                if (const localnet::dealer::DealerTable* table = dealer.pool(pool.table.gameNumber)->tableOf("ext-fuzz", entry)) {
                    checkChips(*table);
                }
            }
        }
    }
    return 0;
}
