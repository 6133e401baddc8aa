// The amount of an automatic buy-in.
#include "session/AutoBuyIn.h"

#include "core/ClampedMath.h"
#include "core/PacketFields.h"
#include "session/AccountApi.h"

#include <algorithm>
#include <string>

// Decides whether an automatic buy-in can be sent and for how much. The balance gate runs first,
// then the one preference branch that matches the table's limit type. A branch whose computed
// amount falls below the table's minimum or exceeds the balance falls back to the popup.
AutoBuyIn::Choice AutoBuyIn::choose(const Facts& facts)
{
    const Choice popup{Step::OpenPopup, 0};
    if (facts.balance < facts.displayMin || (!facts.isFixedLimit && facts.balance < facts.displayMax)) {
        return popup;
    }
    if (!facts.isFixedLimit && PacketFields::boolOr(facts.buyIn["isNLPL"], false)) {
        const std::string type = PacketFields::textOf(facts.buyIn["NLPLType"]);
        if (type == "Min") {
            return {Step::Send, facts.requestMin};
        }
        if (type == "Max") {
            return {Step::Send, facts.requestMax};
        }
        const int64_t blinds = PacketFields::longOr(facts.buyIn["NLPLBlinds"], AccountApi::kDefaultNlplBlinds);
        const int64_t wanted = ClampedMath::times(blinds, facts.bigBlind);
        if (wanted >= facts.displayMin && facts.balance >= wanted) {
            // The cap applies after the checks: 100 blinds at a big blind of 50 want 5000, and a
            // requestMax of 4000 sends 4000.
            return {Step::Send, std::min(wanted, facts.requestMax)};
        }
        return popup;
    }
    if (facts.isFixedLimit && PacketFields::boolOr(facts.buyIn["isFixedLimit"], false)) {
        const int64_t bets = PacketFields::longOr(facts.buyIn["FixedLimitBets"], AccountApi::kDefaultFixedLimitBets);
        const int64_t wanted = ClampedMath::times(bets, facts.maxStakes);
        if (wanted >= facts.displayMin && facts.balance >= wanted) {
            return {Step::Send, wanted};
        }
        return popup;
    }
    // Reached when the preference flag for this table's limit type is off or absent; the defaults
    // mean Nothing and 0.
    return {};
}
