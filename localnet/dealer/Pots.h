// The pots of a hand: the main pot and the side pots made by all-in players, the bet nobody
// called, and the split of a pot between equal hands with its odd chips.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace localnet::dealer {

struct Pot {
    int64_t amount = 0;
    // The seats that may win it, in seat order.
    std::vector<int> eligible;
};

// The pots from what every seat put in over the hand (indexed by seat); live marks the seats
// still in the hand. Each all-in amount of a live seat closes a pot; a folded seat's chips stay
// in the pots they reached. Pots with the same players are one pot.
std::vector<Pot> buildPots(const std::vector<int64_t>& contributed, const std::vector<bool>& live);

struct UncalledBet {
    int seat = -1;
    int64_t amount = 0;
};

// The part of the largest bet of a round that no other seat matched (indexed by seat).
std::optional<UncalledBet> uncalledBet(const std::vector<int64_t>& bets);

struct PotShare {
    int seat = -1;
    int64_t amount = 0;
};

// A pot split evenly between the winners in units of `unit` chips; the odd units go one each to
// the winners in the order given (the first seat after the button first).
std::vector<PotShare> splitPot(int64_t amount, const std::vector<int>& winnersInOrder, int64_t unit);

} // namespace localnet::dealer
