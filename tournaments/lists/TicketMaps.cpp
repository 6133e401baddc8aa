// The player's tickets as the lists keep them.
#include "tournaments/lists/TicketMaps.h"

#include "core/Format.h"
#include "core/PacketFields.h"

using engine::Json;

Json TicketMaps::readActiveTickets(const Json& payload, BySerial& details)
{
    details.clear();
    Json serials = Json::array();
    for (const Json& ticket : payload.member("tickets").items()) {
        if (ticket.member("state").stringView() != "Active" || !ticket.has("serial")) {
            continue;
        }
        // The display name is set on a clone, so the payload's own ticket keeps its original
        // members.
        Json kept = ticket.clone();
        kept.set("displayName", PacketFields::textOf(ticket.member("name").member("text")));
        const std::string serial = PacketFields::textOf(ticket.member("serial"));
        // A serial that comes twice keeps only its last ticket in the details, while the returned
        // list holds it twice.
        details[serial] = kept;
        serials.push(serial);
    }
    return serials;
}

TicketMaps::BySerial TicketMaps::gamesToTickets(const Json& ticketGames)
{
    BySerial games;
    for (const auto& [serial, numbers] : ticketGames.members()) {
        for (const Json& game : numbers.items()) {
            Json& tickets = games[PacketFields::textOf(game)];
            // The lookup creates an empty entry for a game met for the first time, and it must
            // become an array before serials are pushed. For example, {"A":[7,8],"B":[7]} gives 7
            // the list A, B and 8 the list A.
            if (tickets.isEmpty()) {
                tickets = Json::array();
            }
            if (Format::indexOf(tickets, serial) < 0) {
                tickets.push(serial);
            }
        }
    }
    return games;
}
