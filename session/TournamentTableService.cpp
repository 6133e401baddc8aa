// Ticket choice for entries and re-entries, and the tournament kind tests.
#include "session/TournamentTableService.h"

#include "core/Format.h"
#include "core/PacketFields.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

// Chooses which of a player's tickets to spend and answers yes-or-no questions about a
// tournament's data. Entry tickets are ranked by walking a fixed table of classes on the outside
// and the player's list on the inside, so a better class beats an earlier place in the list.
// Re-entry with a staking ticket takes a separate path that matches staker and offer instead of
// class. The tests read the tournament item alone and keep no state.
TournamentTableService* TournamentTableService::tourneyTableService = nullptr;

namespace {

using engine::Json;

struct PriorityClass {
    // The ticket type written for a ticket of this class.
    std::string_view ticketType;
    // Classes may overlap: a bounded ticket with both `boundedGame` and `boundedOption` holds in
    // the first two, and the order of the table decides which one counts.
    std::function<bool(const Json& ticket)> holds;
};

bool isActive(const Json& ticket, std::string_view constraint)
{
    // A ticket carrying `stakingNumber` fails here whatever its state, which keeps staking tickets
    // out of all six classes.
    return !ticket.has("stakingNumber") && Format::ToString(ticket["constraint"]) == constraint
        && Format::ToString(ticket["state"]) == "Active";
}

bool isBoundedWith(const Json& ticket, std::string_view key)
{
    return isActive(ticket, "Bounded") && ticket.has(key);
}

// The classes in the order they are tried.
const std::array<PriorityClass, 6>& priorityClasses()
{
    static const std::array<PriorityClass, 6> classes = {{
        {"boundedGame", [](const Json& ticket) { return isBoundedWith(ticket, "boundedGame"); }},
        {"boundedOption", [](const Json& ticket) { return isBoundedWith(ticket, "boundedOption"); }},
        {"boundedSatellite", [](const Json& ticket) { return isBoundedWith(ticket, "boundedSatellite"); }},
        {"",
            [](const Json& ticket) {
                // Excluding the three keys keeps this class apart from the ones above it, so it
                // takes just the bounded tickets they leave over.
                return isActive(ticket, "Bounded") && !ticket.has("boundedGame") && !ticket.has("boundedOption")
                    && !ticket.has("boundedSatellite");
            }},
        {"boundedPromotion", [](const Json& ticket) { return isActive(ticket, "Promotion"); }},
        {"generic", [](const Json& ticket) { return isActive(ticket, "Generic"); }},
    }};
    return classes;
}

// Calls `visit` with each serial of the list that is in the class, in list order; stops when it
// answers false.
void forEachInClass(const Json& ticketList, const TournamentTableService::TicketDetails& details,
    const PriorityClass& priorityClass, const std::function<bool(const std::string& serial)>& visit)
{
    for (const Json& item : ticketList.items()) {
        const std::string serial = Format::ToString(item);
        const auto found = details.find(serial);
        // The order of the tests matters: the details are read after the serial is known to be
        // there, and `visit` runs for members of the class alone. A serial without details is
        // passed over and the walk goes on.
        if (found != details.end() && priorityClass.holds(found->second) && !visit(serial)) {
            return;
        }
    }
}

bool holdsDisplayGroup(const Json& item, std::string_view word)
{
    // A match at position 0 counts, hence `>= 0`. An item without the member answers false before
    // it is read.
    return item.has("displayGroup") && Format::indexOf(item["displayGroup"], word) >= 0;
}

} // namespace

void TournamentTableService::awake()
{
    keepInstanceIn(tourneyTableService);
}

// For the list 11, 12 where 11 is an active Generic ticket and 12 an active Bounded one with
// `boundedGame`, the result is serial 12 with type `boundedGame`: the first class is tried on the
// whole list before Generic gets its turn. Nothing is returned when no ticket fits a class.
std::optional<Json> TournamentTableService::getPriorityTicket(
    const Json& ticketList, const TicketDetails& ticketDetailList)
{
    for (const PriorityClass& priorityClass : priorityClasses()) {
        std::optional<Json> chosen;
        forEachInClass(ticketList, ticketDetailList, priorityClass, [&](const std::string& serial) {
            chosen = Json::object();
            chosen->set("serial", serial);
            chosen->set("ticketType", priorityClass.ticketType);
            // Ends the walk at the first match, so within a class the earliest ticket in the list
            // wins.
            return false;
        });
        if (chosen) {
            return chosen;
        }
    }
    return std::nullopt;
}

// Ranks the whole list instead of stopping at one ticket: 11 Generic, 12 Promotion and 13 with
// `boundedGame`, all active, come out as 13, 12, 11. Tickets that fit no class are left out.
std::vector<std::string> TournamentTableService::getPriorityTicketArray(
    const Json& ticketList, const TicketDetails& ticketDetailList)
{
    std::vector<std::string> serials;
    for (const PriorityClass& priorityClass : priorityClasses()) {
        forEachInClass(ticketList, ticketDetailList, priorityClass, [&](const std::string& serial) {
            // A ticket bound in more than one way keeps its first, best place: listed twice, its
            // serial would be sent twice while another ticket went unused.
            if (std::find(serials.begin(), serials.end(), serial) == serials.end()) {
                serials.push_back(serial);
            }
            return true;
        });
    }
    return serials;
}

// Finds the staking ticket that matches the staker and offer of the re-entry's first one, and
// answers -1 when the game has no tickets, the result names none or nothing matches.
int32_t TournamentTableService::getStakingTicketSerialNumberForReEnter(
    int32_t gameNumber, const Json& reEnterResult, const TicketDetails& useableGameToStakingTicketsObj)
{
    const auto entry = useableGameToStakingTicketsObj.find(std::to_string(gameNumber));
    if (entry == useableGameToStakingTicketsObj.end() || !reEnterResult.has("firstStakingTicket")) {
        return -1;
    }
    const Json offer = reEnterResult["firstStakingTicket"];
    const std::string staker = Format::ToString(offer["stakerExternalName"]);
    const std::string offered = Format::ToString(offer["offered"]);
    // The game's staking tickets come as an object of tickets or as a list of them.
    std::vector<Json> tickets = entry->second.items();
    for (const auto& [key, ticket] : entry->second.members()) {
        tickets.push_back(ticket);
    }
    int32_t serial = -1;
    for (const Json& ticket : tickets) {
        if (Format::ToString(ticket["stakerExternalName"]) != staker
            || Format::ToString(ticket["offered"]) != offered) {
            continue;
        }
        // A ticket without a readable serial cannot be spent.
        const int32_t readable = PacketFields::intOr(ticket["serial"], -1);
        if (readable < 0) {
            continue;
        }
        // A later match replaces an earlier one until a Bounded ticket ends the search. Matching
        // serials 5 and 7, neither Bounded, give 7; a Bounded 6 between them gives 6.
        serial = readable;
        if (Format::ToString(ticket["constraint"]) == "Bounded") {
            break;
        }
    }
    return serial;
}

bool TournamentTableService::isPko(const Json& item)
{
    return holdsDisplayGroup(item, "ProgressiveKnockout");
}

bool TournamentTableService::isRandomBounty(const Json& item)
{
    return holdsDisplayGroup(item, "RandomBounty");
}

bool TournamentTableService::isBountyTournament(const Json& item)
{
    if (!item.has("bountyEnable")) {
        return false;
    }
    // A value that cannot be read as a boolean counts as no bounty, so one malformed item does not
    // throw a `FormatError` at the caller.
    try {
        return Format::ToBool(item["bountyEnable"]);
    } catch (const FormatError&) {
        return false;
    }
}

bool TournamentTableService::isOndemandTournament(const Json& item)
{
    return holdsDisplayGroup(item, "OnDemand");
}
