// One betting round of a no-limit or pot-limit game: who is to act, what the seat may do (check,
// call, bet or raise between a minimum and a maximum) and what an action does to the bets.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace localnet::dealer {

enum class Limit { NoLimit, PotLimit };

enum class ActionKind { Fold, Check, Call, Bet, RaiseTo };

struct Action {
    ActionKind kind = ActionKind::Fold;
    // For Bet and RaiseTo: the seat's whole bet of this round after the action.
    int64_t amount = 0;
};

// What the seat to act may do. A seat may always fold.
struct Offer {
    int seat = -1;
    bool canCheck = false;
    // What a call adds to the seat's bet (all that is left when the stack is short); 0 when the
    // seat may check.
    int64_t callAmount = 0;
    bool canRaise = false;
    // Nobody has bet this round: the raise is a "Bet".
    bool raiseIsBet = false;
    // The seat's whole bet after the smallest and the largest raise (or bet) allowed; the
    // smallest is the stack when the stack cannot make a full raise.
    int64_t raiseMin = 0;
    int64_t raiseMax = 0;
    // The seat's bet before acting, and the chips in the middle: gathered pots and every bet of
    // this round.
    int64_t bet = 0;
    int64_t pot = 0;
};

enum class RuleError { NotYourTurn, NotOffered, WrongAmount };

class BettingRound {
public:
    struct Seat {
        // Dealt into the hand and not folded.
        bool live = false;
        int64_t stack = 0;
        int64_t bet = 0;
        bool acted = false;
        // The bet to match when the seat last acted: the betting is open again for the seat only
        // when it has since grown by a full raise.
        int64_t matchedWhenActed = 0;
    };

    // unit: the smallest amount (1 cent, or 100 at whole-chip tables); pot: what the earlier
    // rounds gathered.
    BettingRound(Limit limit, int64_t bigBlind, int64_t unit, int64_t pot, std::vector<Seat> seats);

    // A blind or another forced bet: the seat puts up the amount, or all it has. It does not
    // count as the seat's action.
    int64_t force(int seat, int64_t amount);
    // The amount to match before anyone acts: the big blind before the flop, even when the big
    // blind was short.
    void setBetToMatch(int64_t amount) { m_toMatch = amount; }

    bool needsToAct(int seat) const;
    // The next seat after `after`, clockwise, that has to act; none when the round is over.
    std::optional<int> nextToAct(int after) const;
    Offer offer(int seat) const;
    // Applies the seat's action when the offer allows it; the error says why not otherwise.
    std::optional<RuleError> apply(int seat, Action action);

    const Seat& seat(int seat) const { return m_seats[static_cast<std::size_t>(seat)]; }
    int seatCount() const { return static_cast<int>(m_seats.size()); }
    int liveCount() const;
    int64_t betToMatch() const { return m_toMatch; }
    int64_t betsTotal() const;

private:
    bool mayRaise(const Seat& seat) const;
    Seat& at(int seat) { return m_seats[static_cast<std::size_t>(seat)]; }
    void put(Seat& seat, int64_t total);

    Limit m_limit;
    int64_t m_bigBlind;
    int64_t m_unit;
    int64_t m_pot;
    std::vector<Seat> m_seats;
    int64_t m_toMatch = 0;
    // The size of the last full raise (or opening bet), at least the big blind.
    int64_t m_lastRaise = 0;
};

} // namespace localnet::dealer
