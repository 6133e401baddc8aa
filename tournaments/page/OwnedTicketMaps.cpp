// The player's owned tickets by serial and by game.
#include "tournaments/page/OwnedTicketMaps.h"

#include "core/ClampedMath.h"
#include "core/Common.h"
#include "core/Format.h"
#include "core/PacketFields.h"
#include "tournaments/lists/TicketMaps.h"

#include <cmath>
#include <cstdlib>

namespace OwnedTicketMaps {

using engine::Json;

namespace {

// Callers pass a map entry that the square brackets may have created a moment ago. Such an entry
// is empty and becomes an array first; a serial already in the list is not added again.
void addSerial(Json& list, const std::string& serial)
{
    if (list.isEmpty()) {
        list = Json::array();
    }
    if (Format::indexOf(list, serial) < 0) {
        list.push(serial);
    }
}

Json stakingRecord(const Json& ticket, bool shortShare)
{
    const std::string percent = Common::getRationalToPercentage(PacketFields::textOf(ticket.member("offered")), shortShare);
    // The amount is worked out from the percentage text the player sees, so the two agree. For a
    // share text of "12.50", a buy-in of 1000 and a fee of 100, the result is 137.5, which is
    // floored to 137.
    const double share = std::strtod(percent.c_str(), nullptr);
    const int64_t price
        = ClampedMath::plus(PacketFields::longOr(ticket.member("buyIn"), 0), PacketFields::longOr(ticket.member("buyInFee"), 0));
    // An absurd share or price that no amount holds counts as the whole price.
    const double amount = std::floor(share * static_cast<double>(price) / 100);
    // The bound lies just below the largest 64-bit value. Converting a larger double, or one that
    // is not a number, to an integer is undefined in C++, so the test must come before the cast.
    const int64_t ticketBuyInAmount
        = std::isfinite(amount) && std::fabs(amount) < 9.0e18 ? static_cast<int64_t>(amount) : price;
    Json record = Json::object();
    record.set("serial", ticket.member("serial").clone());
    record.set("owner", ticket.member("owner").clone());
    record.set("stakerExternalName", ticket.member("stakerExternalName").clone());
    record.set("offered", ticket.member("offered").clone());
    record.set("ticketBuyInAmount", static_cast<long long>(ticketBuyInAmount));
    record.set("displayRatio", percent + "%");
    record.set("stakingNumber", ticket.member("serial").clone());
    record.set("constraint", ticket.member("constraint").clone());
    return record;
}

} // namespace

void mapUsableGames(const Json& ticketGames, const TicketMap& details, TicketMap& gameToTickets,
    TicketMap& gameToStructureTickets, TicketMap& gameToStakingTickets, bool shortShare)
{
    // The answer lists games by serial, and the result lists serials by game. Serial 7 for games
    // 101 and 102 and serial 9 for game 101 give 101 both serials and 102 only serial 7.
    gameToTickets = TicketMaps::gamesToTickets(ticketGames);
    gameToStructureTickets.clear();
    gameToStakingTickets.clear();
    for (const auto& [serial, games] : ticketGames.members()) {
        auto detail = details.find(serial);
        // A serial without details becomes an empty ticket. It is not active, so it appears in
        // gameToTickets but in neither of the two special maps.
        const Json ticket = detail != details.end() ? detail->second : Json();
        const bool isActive = ticket.member("state").stringView() == "Active";
        for (const Json& game : games.items()) {
            const std::string gameNumber = PacketFields::textOf(game);
            // The two tests are independent, so one ticket can enter both maps. A map entry is
            // created just when a ticket qualifies; games without such tickets have no entry.
            if (isActive && ticket.member("constraint").stringView() == "Bounded" && ticket.has("boundedSatellite")) {
                addSerial(gameToStructureTickets[gameNumber], serial);
            }
            if (isActive && ticket.has("stakingNumber")) {
                Json& records = gameToStakingTickets[gameNumber];
                if (records.isEmpty()) {
                    records = Json::object();
                }
                // Records are keyed by serial within the game, which is how the unjoin result
                // finds them again. A repeated game number overwrites the record with an equal
                // one.
                records.set(serial, stakingRecord(ticket, shortShare));
            }
        }
    }
}

} // namespace OwnedTicketMaps
