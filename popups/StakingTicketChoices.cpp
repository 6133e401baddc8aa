// The staking-ticket choices of the registration sheet.
#include "popups/StakingTicketChoices.h"

#include "core/LanguageText.h"

#include <algorithm>
#include <map>

namespace {

// The digits of a display ratio without leading zeros, compared as whole numbers of any length.
std::string ratioDigits(const std::string& ratio)
{
    // A digit is kept unless it is a zero arriving while the result is still empty, so "007" gives
    // "7" and "0" gives an empty string. isLargerNumber relies on this, since a leading zero would
    // make a smaller number look longer.
    std::string digits;
    for (char c : ratio) {
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) {
            digits += c;
        }
    }
    return digits;
}

// Without leading zeros the longer string is the larger number, so "100" beats "99" by length; at
// equal length, text order matches numeric order. No conversion takes place, so nothing can
// overflow.
bool isLargerNumber(const std::string& first, const std::string& second)
{
    return first.size() != second.size() ? first.size() > second.size() : first > second;
}

std::vector<engine::Json> valuesOf(const engine::Json& list)
{
    // Collects list elements and object values alike, dropping the keys, so the grouping loop
    // serves both shapes.
    std::vector<engine::Json> values = list.items();
    for (const auto& [key, value] : list.members()) {
        values.push_back(value);
    }
    return values;
}

} // namespace

bool StakingTicketChoices::isChosenBefore(const engine::Json& first, const engine::Json& second)
{
    const std::string firstName = first["stakerExternalName"].asString();
    const std::string secondName = second["stakerExternalName"].asString();
    if (firstName != secondName) {
        return firstName < secondName;
    }
    const std::string firstRatio = ratioDigits(first["displayRatio"].asString());
    const std::string secondRatio = ratioDigits(second["displayRatio"].asString());
    if (firstRatio != secondRatio) {
        return isLargerNumber(firstRatio, secondRatio);
    }
    const int64_t firstCount = first["ticketCnt"].asInt();
    const int64_t secondCount = second["ticketCnt"].asInt();
    if (firstCount != secondCount) {
        return firstCount > secondCount;
    }
    // Two groups with the same constraint give false both ways, as std::stable_sort needs from a
    // strict ordering.
    return first["constraint"].asString() == "Bounded" && second["constraint"].asString() != "Bounded";
}

std::vector<engine::Json> StakingTicketChoices::groups(const engine::Json& stakingTickets)
{
    std::vector<std::string> order;
    std::map<std::string, engine::Json> byKey;
    for (const engine::Json& ticket : valuesOf(stakingTickets)) {
        const std::string key = "U" + ticket["stakerExternalName"].asString() + "B"
            + ticket["ticketBuyInAmount"].asString() + "R" + ticket["displayRatio"].asString();
        auto found = byKey.find(key);
        if (found == byKey.end()) {
            // The counts are written to a clone, leaving the caller's ticket as it was.
            engine::Json kept = ticket.clone();
            kept.set("ticketCnt", 1);
            kept.set("displayTicketCnt", "");
            byKey.emplace(key, kept);
            order.push_back(key);
            continue;
        }
        engine::Json& kept = found->second;
        // The bounded ticket takes over the count so far before the step below adds itself.
        // Generic, Generic, Bounded runs 1, 2, then a replacement holding 2 that becomes 3 with "
        // (3) ".
        if (kept["constraint"].asString() == "Generic" && ticket["constraint"].asString() == "Bounded") {
            engine::Json replacement = ticket.clone();
            replacement.set("ticketCnt", kept["ticketCnt"]);
            replacement.set("displayTicketCnt", kept["displayTicketCnt"]);
            kept = replacement;
        }
        const int64_t count = kept["ticketCnt"].asInt() + 1;
        kept.set("ticketCnt", count);
        kept.set("displayTicketCnt", " (" + std::to_string(count) + ") ");
    }
    // The map iterates in key order, so the list is rebuilt in order of first appearance; the
    // stable sort then keeps that order for groups that compare equal.
    std::vector<engine::Json> sorted;
    for (const std::string& key : order) {
        sorted.push_back(byKey[key]);
    }
    std::stable_sort(sorted.begin(), sorted.end(), isChosenBefore);
    return sorted;
}

std::string StakingTicketChoices::choiceText(const engine::Json& group)
{
    // A missing label leaves the text starting with ": ". A single ticket has an empty count text,
    // giving "Ann (50)" after the label.
    return LanguageText::findWebsiteView1("stakinglobby", "staking-ticket").value_or("") + ": "
        + group["stakerExternalName"].asString() + " " + group["displayTicketCnt"].asString() + "("
        + group["displayRatio"].asString() + ")";
}
