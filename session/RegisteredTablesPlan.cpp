// Which of the player's registered games a table scene opens next.
#include "session/RegisteredTablesPlan.h"

#include "core/PacketFields.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using engine::Json;

// The match is on the whole string and is case-sensitive, so "Zone" does not match a longer word
// that contains it. Items that are not strings are passed over, and an empty group holds no word.
bool holdsWord(const Json& displayGroup, std::string_view word)
{
    for (const Json& item : displayGroup.items()) {
        if (item.isString() && item.asString() == word) {
            return true;
        }
    }
    return false;
}

// One entry per entry index of a pool, skipping the one being opened and those already pending.
void appendPooledEntries(const Json& element, const std::string& playType, const RegisteredTablesPlan::Opening& opening,
    std::vector<PendingRegisteredGame>& pending)
{
    const int32_t gameNumber = PacketFields::intOr(element["gameNumber"], -1);
    for (const Json& index : element["entryIndexes"].items()) {
        const int32_t entryIndex = PacketFields::intOr(index, -1);
        // Both numbers must match before an entry is skipped, so the other entries of the pool
        // being opened are still added. When entry 1 of game 7 is being opened and the answer
        // lists entries 1 and 2, only entry 2 becomes pending.
        if (gameNumber == opening.gameNumber && entryIndex == opening.entryIndex) {
            continue;
        }
        // The search also covers what this loop has just pushed, so an index listed twice in one
        // answer is added once. A pending entry without an entry index compares as -1, and the
        // play type is not compared.
        const bool isPending = std::any_of(pending.begin(), pending.end(), [&](const PendingRegisteredGame& entry) {
            return entry.gameNumber == gameNumber && entry.entryIndex.value_or(-1) == entryIndex;
        });
        if (!isPending) {
            pending.push_back(PendingRegisteredGame{gameNumber, std::nullopt, std::nullopt, entryIndex, playType});
        }
    }
}

// A number of the answer, or none when it is missing or empty.
std::optional<int32_t> optionalNumber(const Json& value)
{
    return PacketFields::isGiven(value) ? std::optional<int32_t>(PacketFields::intOr(value, -1)) : std::nullopt;
}

} // namespace

// The first matching branch decides an element, so the order of the branches is part of the rule.
// Entries are appended after whatever `pending` already holds.
void RegisteredTablesPlan::collect(const Json& elements, const Opening& opening, std::vector<PendingRegisteredGame>& pending)
{
    for (const Json& element : elements.items()) {
        const std::string playType = element["playType"].asString();
        const std::string gameState = element["gameState"].asString();
        const Json displayGroup = element["displayGroup"];
        const int32_t gameNumber = PacketFields::intOr(element["gameNumber"], -1);
        const bool hasTable = element.has("tableNumber");
        const bool hasEntries = element["entryIndexes"].size() > 0;
        const bool isOtherGame = gameNumber != opening.gameNumber;
        // A seat at another table of the same cash game still counts: when table 2 of game 7 is
        // being opened, table 3 of game 7 is added. The table being opened matches no later branch
        // either, because those need another game, no table or a play type other than cash.
        if (playType == "Cash" && hasTable && !element.has("waitingRank")
            && !(gameNumber == opening.gameNumber
                && PacketFields::intOr(element["tableNumber"], -1) == opening.tableNumber)) {
            pending.push_back(PendingRegisteredGame{
                gameNumber, optionalNumber(element["tableNumber"]), std::nullopt, std::nullopt, "Cash"});
        } else if (isOtherGame && gameState == "Running"
            && (holdsWord(displayGroup, "Lottery") || holdsWord(displayGroup, "Jackpot")) && hasEntries) {
            pending.push_back(PendingRegisteredGame{
                gameNumber, std::nullopt, optionalNumber(element["entranceFrom"]), std::nullopt, "Jackpot"});
        } else if (playType == "Cash" && hasEntries && !hasTable) {
            appendPooledEntries(element, "Fleetor", opening, pending);
        } else if (playType == "SitGo" && holdsWord(displayGroup, "Zone") && hasEntries) {
            // The account is tested inside the branch, not in its condition. Otherwise a running
            // satellite pool of any other account would fall through to the tournament branch and
            // be opened as a plain "SitGo" game.
            if (opening.isNextPhaseAccount) {
                appendPooledEntries(element, "Wendral", opening, pending);
            }
        } else if ((playType == "SitGo" || playType == "Scheduled") && gameState == "Running" && isOtherGame) {
            pending.push_back(PendingRegisteredGame{gameNumber, std::nullopt, std::nullopt, std::nullopt, playType});
        }
    }
}
