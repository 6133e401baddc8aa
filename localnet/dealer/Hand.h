// One hand of hold'em or Omaha from the antes to the pots paid: forced bets, hole cards, the
// betting rounds of the four streets, the bets nobody called, the side pots and the showdown.
// It knows no time and no packets; the table drives it.
#pragma once

#include "localnet/dealer/BettingRound.h"
#include "localnet/dealer/Cards.h"
#include "localnet/dealer/HandEvaluator.h"
#include "localnet/dealer/Pots.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace localnet::dealer {

enum class Game { Holdem, Omaha };
enum class Street { PreFlop, Flop, Turn, River };

struct HandSetup {
    Game game = Game::Holdem;
    Limit limit = Limit::NoLimit;
    int64_t smallBlind = 0;
    int64_t bigBlind = 0;
    int64_t ante = 0;
    // The smallest amount: 1 cent, or 100 at whole-chip tables.
    int64_t unit = 1;
    int button = 0;
    // One entry per seat: the stack of a seat dealt in, none for an empty or sitting-out seat.
    std::vector<std::optional<int64_t>> stacks;
};

// A forced bet: the chips the seat put up and its stack after it.
struct Posting {
    int seat = -1;
    int64_t amount = 0;
    int64_t stack = 0;
};

struct ActResult {
    int seat = -1;
    ActionKind kind = ActionKind::Fold;
    // The seat's bet of this round and its stack after the action.
    int64_t bet = 0;
    int64_t stack = 0;
};

struct StreetClose {
    // The bet nobody called, given back, and the seat's stack with it.
    std::optional<UncalledBet> uncalled;
    int64_t uncalledStack = 0;
    // The pots after the bets were gathered, main pot first.
    std::vector<Pot> pots;
};

struct PotResult {
    int64_t amount = 0;
    std::vector<PotShare> shares;
};

struct HandOutcome {
    std::vector<PotResult> pots;
    // More than one seat was left at the end: the live seats show their cards.
    bool showdown = false;
    std::vector<int> shown;
};

// A deck that deals these hole cards (by seat; empty for a seat not dealt) and then this board
// to a hand of the setup: the cards go round one at a time from the seat after the button, and
// the card burnt before each street is one that neither holds. For tests and scripted deals.
Deck arrangedDeck(const HandSetup& setup, const std::vector<std::vector<Card>>& holeBySeat, const std::vector<Card>& board);

class Hand {
public:
    Hand(HandSetup setup, const Deck& deck);

    int seatCount() const { return static_cast<int>(m_seats.size()); }
    int button() const { return m_setup.button; }
    int smallBlindSeat() const { return m_smallBlindSeat; }
    int bigBlindSeat() const { return m_bigBlindSeat; }
    const HandSetup& setup() const { return m_setup; }

    // Every dealt seat puts up the ante (or what it has); the antes go straight to the pot.
    std::vector<Posting> postAntes();
    // The small and the big blind (heads-up the button posts the small one) open the first
    // betting round; a seat without chips left after the ante posts nothing.
    std::vector<Posting> postBlinds();
    // Two cards (four in Omaha) to every dealt seat, one at a time from the small blind on.
    void dealHoleCards();

    // The seat whose action is awaited; none when the street's betting is over.
    std::optional<int> toAct() const { return m_toAct; }
    Offer offer() const;
    std::variant<ActResult, RuleError> act(int seat, Action action);

    // Ends the street's betting: gives back the bet nobody called and gathers the bets.
    StreetClose closeStreet();
    // Only one seat is left, or the river's betting is over.
    bool isOver() const;
    // At least two live seats still have chips, so there is betting on the next street.
    bool hasBetting() const;
    // The flop's three cards, or the turn's or the river's one, with the street's betting round.
    std::vector<Card> dealNextStreet();
    // Pays the pots: to the one seat left, or by the showdown of the live seats.
    HandOutcome settle();

    Street street() const { return m_street; }
    const std::vector<Card>& board() const { return m_board; }
    const std::vector<Card>& holeCards(int seat) const;
    bool isDealt(int seat) const;
    bool isLive(int seat) const;
    int liveCount() const;
    int64_t stack(int seat) const;
    // The seat's bet of the current round.
    int64_t bet(int seat) const;
    int64_t contributed(int seat) const;
    // The dealt seats in seat order.
    std::vector<int> participants() const;
    // The gathered pots as they stand, main pot first.
    std::vector<Pot> pots() const;
    // The seat's best hand with the board as it is (five cards at least).
    HandValue valueOf(int seat) const;
    // Stacks, gathered chips and the bets of the round: the same from the first ante to the
    // last pot paid.
    int64_t chipsInPlay() const;

private:
    struct SeatState {
        bool dealt = false;
        bool folded = false;
        int64_t stack = 0;
        int64_t contributed = 0;
        std::vector<Card> hole;
    };

    // The next dealt seat after `seat`, clockwise.
    int nextDealt(int seat) const;
    void openRound(int64_t toMatch);
    std::vector<bool> liveSeats() const;
    // The seats from the first one after the button on, for odd chips and the showdown order.
    std::vector<int> fromButton(const std::vector<int>& seats) const;

    HandSetup m_setup;
    Deck m_deck;
    std::vector<SeatState> m_seats;
    std::vector<Card> m_board;
    Street m_street = Street::PreFlop;
    std::optional<BettingRound> m_round;
    std::optional<int> m_toAct;
    int m_smallBlindSeat = -1;
    int m_bigBlindSeat = -1;
    bool m_closed = false;
};

} // namespace localnet::dealer
