// Side pots by contribution levels, the uncalled bet and the split of a pot.
#include "localnet/dealer/Pots.h"

#include <algorithm>
#include <set>

namespace localnet::dealer {

std::vector<Pot> buildPots(const std::vector<int64_t>& contributed, const std::vector<bool>& live)
{
    // The levels are the amounts that live seats put in; the highest level takes everything
    // above the one before it, so no chip is left outside a pot.
    std::set<int64_t> levels;
    for (std::size_t seat = 0; seat < contributed.size(); ++seat) {
        if (seat < live.size() && live[seat] && contributed[seat] > 0) {
            levels.insert(contributed[seat]);
        }
    }
    std::vector<Pot> pots;
    if (levels.empty()) {
        int64_t total = 0;
        for (int64_t amount : contributed) {
            total += amount;
        }
        if (total > 0) {
            pots.push_back(Pot{total, {}});
        }
        return pots;
    }
    int64_t below = 0;
    const int64_t top = *levels.rbegin();
    for (int64_t level : levels) {
        Pot pot;
        for (std::size_t seat = 0; seat < contributed.size(); ++seat) {
            const int64_t upTo = level == top ? contributed[seat] : std::min(contributed[seat], level);
            pot.amount += std::max<int64_t>(0, upTo - below);
            if (seat < live.size() && live[seat] && contributed[seat] >= level) {
                pot.eligible.push_back(static_cast<int>(seat));
            }
        }
        below = level;
        if (!pots.empty() && pots.back().eligible == pot.eligible) {
            pots.back().amount += pot.amount;
        } else if (pot.amount > 0) {
            pots.push_back(std::move(pot));
        }
    }
    return pots;
}

std::optional<UncalledBet> uncalledBet(const std::vector<int64_t>& bets)
{
    int top = -1;
    int64_t second = 0;
    for (std::size_t seat = 0; seat < bets.size(); ++seat) {
        if (top < 0 || bets[seat] > bets[static_cast<std::size_t>(top)]) {
            if (top >= 0) {
                second = std::max(second, bets[static_cast<std::size_t>(top)]);
            }
            top = static_cast<int>(seat);
        } else {
            second = std::max(second, bets[seat]);
        }
    }
    if (top < 0 || bets[static_cast<std::size_t>(top)] <= second) {
        return std::nullopt;
    }
    return UncalledBet{top, bets[static_cast<std::size_t>(top)] - second};
}

std::vector<PotShare> splitPot(int64_t amount, const std::vector<int>& winnersInOrder, int64_t unit)
{
    std::vector<PotShare> shares;
    if (winnersInOrder.empty()) {
        return shares;
    }
    unit = std::max<int64_t>(1, unit);
    const auto count = static_cast<int64_t>(winnersInOrder.size());
    const int64_t units = amount / unit;
    const int64_t each = units / count * unit;
    int64_t oddUnits = units % count;
    // What is not a whole unit (only at a table whose amounts are not all whole units) goes
    // with the first odd chip.
    int64_t rest = amount - units * unit;
    for (int seat : winnersInOrder) {
        PotShare share{seat, each};
        if (oddUnits > 0) {
            share.amount += unit;
            --oddUnits;
        }
        share.amount += rest;
        rest = 0;
        shares.push_back(share);
    }
    return shares;
}

} // namespace localnet::dealer
