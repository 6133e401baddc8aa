// The betting rules: the minimum raise is the last full raise (at least the big blind); an
// all-in that raises by less is allowed but does not reopen the betting for seats that have
// acted, unless such raises together add up to a full one; pot limit caps a raise at the pot
// after the call.
#include "localnet/dealer/BettingRound.h"

#include <algorithm>

namespace localnet::dealer {

// Holds the seats' stacks and bets for one round and changes them as forced bets and actions come
// in. Blinds go in through force first, and setBetToMatch may then lift the amount to match. After
// that the caller repeats nextToAct, offer and apply until nextToAct returns nothing. apply tests
// the turn and builds the offer again itself, so an action is judged by the current state and not
// by an offer handed out earlier.
BettingRound::BettingRound(Limit limit, int64_t bigBlind, int64_t unit, int64_t pot, std::vector<Seat> seats)
    : m_limit(limit)
    , m_bigBlind(bigBlind)
    , m_unit(std::max<int64_t>(1, unit))
    , m_pot(pot)
    , m_seats(std::move(seats))
    , m_lastRaise(bigBlind)
{
}

// Returns what was really paid: a blind of 100 from a stack of 60 pays 60 and leaves the seat
// all-in. acted stays false, so a blind that nobody raises still gets its turn.
int64_t BettingRound::force(int seatNumber, int64_t amount)
{
    Seat& seat = at(seatNumber);
    const int64_t paid = std::min(amount, seat.stack);
    seat.stack -= paid;
    seat.bet += paid;
    m_toMatch = std::max(m_toMatch, seat.bet);
    return paid;
}

int BettingRound::liveCount() const
{
    return static_cast<int>(std::count_if(m_seats.begin(), m_seats.end(), [](const Seat& seat) { return seat.live; }));
}

int64_t BettingRound::betsTotal() const
{
    int64_t total = 0;
    for (const Seat& seat : m_seats) {
        total += seat.bet;
    }
    return total;
}

bool BettingRound::needsToAct(int seatNumber) const
{
    if (seatNumber < 0 || seatNumber >= seatCount()) {
        return false;
    }
    const Seat& seat = m_seats[static_cast<std::size_t>(seatNumber)];
    if (!seat.live || seat.stack == 0 || liveCount() < 2) {
        return false;
    }
    // Tested before acted, so a seat that has already acted must answer a later raise.
    if (seat.bet < m_toMatch) {
        return true;
    }
    if (seat.acted) {
        return false;
    }
    // A seat that has matched the bet acts only when somebody else could still answer it.
    for (int other = 0; other < seatCount(); ++other) {
        const Seat& them = m_seats[static_cast<std::size_t>(other)];
        if (other != seatNumber && them.live && them.stack > 0) {
            return true;
        }
    }
    return false;
}

std::optional<int> BettingRound::nextToAct(int after) const
{
    const int count = seatCount();
    for (int step = 1; step <= count; ++step) {
        // The second remainder keeps the seat number from going negative, so an after of -1 starts
        // the search at seat 0. The last step comes back to after itself.
        const int candidate = ((after + step) % count + count) % count;
        if (needsToAct(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

bool BettingRound::mayRaise(const Seat& seat) const
{
    if (seat.stack + seat.bet <= m_toMatch) {
        return false;
    }
    // Somebody must be left to answer the raise.
    bool answerable = false;
    for (const Seat& other : m_seats) {
        // Seats are told apart by address, so the caller must pass a reference into m_seats and
        // not a copy.
        answerable = answerable || (&other != &seat && other.live && other.stack > 0);
    }
    if (!answerable) {
        return false;
    }
    // Say the seat acted at 200 and the last full raise was 100. An all-in to 250 does not let it
    // raise again; a second all-in to 300 does, as the growth is then 100.
    return !seat.acted || m_toMatch - seat.matchedWhenActed >= m_lastRaise;
}

Offer BettingRound::offer(int seatNumber) const
{
    Offer offer;
    offer.seat = seatNumber;
    if (seatNumber < 0 || seatNumber >= seatCount()) {
        return offer;
    }
    const Seat& seat = m_seats[static_cast<std::size_t>(seatNumber)];
    offer.bet = seat.bet;
    offer.pot = m_pot + betsTotal();
    offer.canCheck = seat.bet >= m_toMatch;
    offer.callAmount = offer.canCheck ? 0 : std::min(m_toMatch - seat.bet, seat.stack);
    offer.canRaise = mayRaise(seat);
    if (offer.canRaise) {
        const int64_t allIn = seat.stack + seat.bet;
        offer.raiseIsBet = m_toMatch == 0;
        int64_t most = allIn;
        if (m_limit == Limit::PotLimit) {
            // The pot after the call, raised by that much.
            const int64_t call = m_toMatch - seat.bet;
            const int64_t potAfterCall = offer.pot + call;
            // With 100 gathered, a bet of 50 to match and nothing in from this seat, the pot after
            // the call is 200 and the largest raise is to 250. It is rounded down to the unit
            // unless it is the whole stack.
            most = std::min(allIn, m_toMatch + potAfterCall);
            if (most != allIn) {
                most -= most % m_unit;
            }
        }
        // Capped at the stack, so a short seat gets an all-in as its only raise.
        const int64_t least = std::min(m_toMatch + std::max(m_lastRaise, m_bigBlind), allIn);
        offer.raiseMin = least;
        // Keeps the range from being empty: with no pot and no bets, pot limit gives 0, and the
        // minimum becomes the maximum too.
        offer.raiseMax = std::max(least, most);
    }
    return offer;
}

void BettingRound::put(Seat& seat, int64_t total)
{
    const int64_t added = total - seat.bet;
    seat.stack -= added;
    seat.bet = total;
}

// Each error is returned before any chips move, so a refused action leaves the round unchanged and
// the seat still to act.
std::optional<RuleError> BettingRound::apply(int seatNumber, Action action)
{
    if (!needsToAct(seatNumber)) {
        return RuleError::NotYourTurn;
    }
    const Offer offer = this->offer(seatNumber);
    Seat& seat = at(seatNumber);
    switch (action.kind) {
    case ActionKind::Fold:
        seat.live = false;
        break;
    case ActionKind::Check:
        if (!offer.canCheck) {
            return RuleError::NotOffered;
        }
        break;
    case ActionKind::Call:
        if (offer.canCheck) {
            return RuleError::NotOffered;
        }
        put(seat, seat.bet + offer.callAmount);
        break;
    case ActionKind::Bet:
    case ActionKind::RaiseTo: {
        if (!offer.canRaise || (action.kind == ActionKind::Bet) != offer.raiseIsBet) {
            return RuleError::NotOffered;
        }
        const int64_t allIn = seat.stack + seat.bet;
        const bool inRange = action.amount >= offer.raiseMin && action.amount <= offer.raiseMax;
        const bool whole = action.amount % m_unit == 0 || action.amount == allIn;
        if (!inRange || !whole) {
            return RuleError::WrongAmount;
        }
        const int64_t raise = action.amount - m_toMatch;
        // A short all-in raises the amount to match but not the raise size: from 200 to 250 after
        // a raise of 100, the next minimum is 350. The size must be taken before m_toMatch
        // changes.
        if (raise >= m_lastRaise) {
            m_lastRaise = raise;
        }
        put(seat, action.amount);
        m_toMatch = action.amount;
        break;
    }
    }
    seat.acted = true;
    // Set after m_toMatch is updated, so a raiser's own raise does not count as growth that lets
    // it raise again.
    seat.matchedWhenActed = m_toMatch;
    return std::nullopt;
}

} // namespace localnet::dealer
