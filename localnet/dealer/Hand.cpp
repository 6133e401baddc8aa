// One hand's course.
#include "localnet/dealer/Hand.h"

#include <algorithm>

namespace localnet::dealer {

// Plays one hand's chips and cards from the first ante to the paid pots; arrangedDeck builds a
// deck that yields chosen cards in the same order as the dealing steps. Antes come first, then
// blinds, then turns through act, with closeStreet and dealNextStreet alternating until isOver,
// and settle last. While a street is being bet, m_round holds the current stacks and bets and
// m_seats keeps older copies, which closeStreet brings up to date. Pots are built from the chips
// of closed streets and the antes.
Deck arrangedDeck(const HandSetup& setup, const std::vector<std::vector<Card>>& holeBySeat, const std::vector<Card>& board)
{
    const int seats = static_cast<int>(setup.stacks.size());
    // Starts left of the button and ends with the button, as dealHoleCards does: with three dealt
    // seats and the button on 2, the order is 0, 1, 2.
    std::vector<int> order;
    for (int step = 1; step <= seats; ++step) {
        const int seat = (setup.button + step) % seats;
        if (setup.stacks[static_cast<std::size_t>(seat)]) {
            order.push_back(seat);
        }
    }
    // Arranged cards are kept out of the spares, so that filling a gap or burning a card can't
    // deal one of them twice.
    std::vector<Card> used(board);
    for (const std::vector<Card>& cards : holeBySeat) {
        used.insert(used.end(), cards.begin(), cards.end());
    }
    std::vector<Card> spare;
    const Deck fresh;
    for (Card card : fresh.cards()) {
        if (std::find(used.begin(), used.end(), card) == used.end()) {
            spare.push_back(card);
        }
    }
    std::vector<Card> top;
    const std::size_t holeCount = setup.game == Game::Omaha ? 4 : 2;
    for (std::size_t round = 0; round < holeCount; ++round) {
        for (int seat : order) {
            const std::size_t index = static_cast<std::size_t>(seat);
            const bool given = index < holeBySeat.size() && round < holeBySeat[index].size();
            top.push_back(given ? holeBySeat[index][round] : spare.back());
            if (!given) {
                spare.pop_back();
            }
        }
    }
    std::size_t next = 0;
    // Each street gets a spare card in front, because dealNextStreet throws one away before
    // dealing. A full board thus becomes spare, three cards, spare, one, spare, one; a shorter
    // board stops where its cards end.
    for (std::size_t street = 0; street < 3 && next < board.size(); ++street) {
        top.push_back(spare.back());
        spare.pop_back();
        for (std::size_t count = street == 0 ? 3 : 1; count > 0 && next < board.size(); --count) {
            top.push_back(board[next++]);
        }
    }
    Deck deck;
    deck.stack(top);
    return deck;
}

Hand::Hand(HandSetup setup, const Deck& deck)
    : m_setup(std::move(setup))
    , m_deck(deck)
{
    // The unit goes to every betting round and to splitPot, so zero or a negative value is raised
    // to 1.
    m_setup.unit = std::max<int64_t>(1, m_setup.unit);
    m_seats.resize(m_setup.stacks.size());
    for (std::size_t seat = 0; seat < m_seats.size(); ++seat) {
        // An empty optional is a seat without a player. A stack of 0 is still dealt in, and a
        // negative one counts as 0.
        if (m_setup.stacks[seat]) {
            m_seats[seat].dealt = true;
            m_seats[seat].stack = std::max<int64_t>(0, *m_setup.stacks[seat]);
        }
    }
}

bool Hand::isDealt(int seat) const
{
    return seat >= 0 && seat < seatCount() && m_seats[static_cast<std::size_t>(seat)].dealt;
}

bool Hand::isLive(int seat) const
{
    return isDealt(seat) && !m_seats[static_cast<std::size_t>(seat)].folded;
}

int Hand::liveCount() const
{
    int count = 0;
    for (int seat = 0; seat < seatCount(); ++seat) {
        count += isLive(seat) ? 1 : 0;
    }
    return count;
}

int64_t Hand::stack(int seat) const
{
    if (!isDealt(seat)) {
        return 0;
    }
    // During a street the round's stack is the current one; the copy in m_seats doesn't yet show
    // the bets.
    return m_round ? m_round->seat(seat).stack : m_seats[static_cast<std::size_t>(seat)].stack;
}

int64_t Hand::bet(int seat) const
{
    return m_round && isDealt(seat) ? m_round->seat(seat).bet : 0;
}

// Leaves out the bets of the street still open, which bet() reports until closeStreet moves them
// here.
int64_t Hand::contributed(int seat) const
{
    return isDealt(seat) ? m_seats[static_cast<std::size_t>(seat)].contributed : 0;
}

const std::vector<Card>& Hand::holeCards(int seat) const
{
    static const std::vector<Card> none;
    return isDealt(seat) ? m_seats[static_cast<std::size_t>(seat)].hole : none;
}

std::vector<int> Hand::participants() const
{
    std::vector<int> seats;
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (isDealt(seat)) {
            seats.push_back(seat);
        }
    }
    return seats;
}

// Wraps around the table: with 0, 2 and 5 dealt at six seats, 5 is followed by 0. A lone dealt
// seat finds itself, and with nobody dealt the argument comes back.
int Hand::nextDealt(int seat) const
{
    for (int step = 1; step <= seatCount(); ++step) {
        const int candidate = (seat + step) % seatCount();
        if (isDealt(candidate)) {
            return candidate;
        }
    }
    return seat;
}

// Must run before postBlinds: openRound copies the stacks, and closeStreet would later overwrite
// an ante taken from m_seats in between, leaving those chips counted twice.
std::vector<Posting> Hand::postAntes()
{
    std::vector<Posting> postings;
    if (m_setup.ante <= 0) {
        return postings;
    }
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (!isDealt(seat)) {
            continue;
        }
        SeatState& state = m_seats[static_cast<std::size_t>(seat)];
        // A short stack pays what it has, so an ante of 25 takes 10 from a stack of 10. The chips
        // go straight to contributed and don't count towards the bet to match.
        const int64_t paid = std::min(m_setup.ante, state.stack);
        state.stack -= paid;
        state.contributed += paid;
        postings.push_back(Posting{seat, paid, state.stack});
    }
    return postings;
}

void Hand::openRound(int64_t toMatch)
{
    std::vector<BettingRound::Seat> seats(m_seats.size());
    int64_t pot = 0;
    for (std::size_t seat = 0; seat < m_seats.size(); ++seat) {
        seats[seat].live = m_seats[seat].dealt && !m_seats[seat].folded;
        seats[seat].stack = m_seats[seat].stack;
        pot += m_seats[seat].contributed;
    }
    m_round.emplace(m_setup.limit, m_setup.bigBlind, m_setup.unit, pot, std::move(seats));
    m_round->setBetToMatch(toMatch);
}

std::vector<Posting> Hand::postBlinds()
{
    std::vector<Posting> postings;
    const std::vector<int> dealt = participants();
    openRound(0);
    // With fewer than two players the round is open but nobody is to act, and no blind is posted.
    if (dealt.size() < 2) {
        m_toAct.reset();
        return postings;
    }
    // Heads-up the button is the small blind and acts first before the flop.
    m_smallBlindSeat = dealt.size() == 2 ? (isDealt(m_setup.button) ? m_setup.button : dealt[0]) : nextDealt(m_setup.button);
    m_bigBlindSeat = nextDealt(m_smallBlindSeat);
    for (const auto& [seat, amount] : {std::pair{m_smallBlindSeat, m_setup.smallBlind}, std::pair{m_bigBlindSeat, m_setup.bigBlind}}) {
        const int64_t paid = m_round->force(seat, amount);
        postings.push_back(Posting{seat, paid, m_round->seat(seat).stack});
    }
    // A short big blind still asks the others for the whole blind.
    m_round->setBetToMatch(std::max(m_setup.bigBlind, m_round->betToMatch()));
    m_toAct = m_round->nextToAct(m_bigBlindSeat);
    return postings;
}

void Hand::dealHoleCards()
{
    const std::size_t count = m_setup.game == Game::Omaha ? 4 : 2;
    const std::vector<int> dealt = participants();
    if (dealt.empty()) {
        return;
    }
    const int first = nextDealt(m_setup.button);
    for (std::size_t round = 0; round < count; ++round) {
        int seat = first;
        for (std::size_t index = 0; index < dealt.size(); ++index) {
            m_seats[static_cast<std::size_t>(seat)].hole.push_back(m_deck.deal());
            seat = nextDealt(seat);
        }
    }
}

Offer Hand::offer() const
{
    return m_round && m_toAct ? m_round->offer(*m_toAct) : Offer{};
}

std::variant<ActResult, RuleError> Hand::act(int seat, Action action)
{
    // A refused action, here or by the round's own rules, returns before m_toAct changes, so the
    // same seat is still to act.
    if (!m_round || !m_toAct || *m_toAct != seat) {
        return RuleError::NotYourTurn;
    }
    if (std::optional<RuleError> error = m_round->apply(seat, action)) {
        return *error;
    }
    // The fold is also kept in m_seats, because the round is dropped at the end of the street and
    // openRound reads the flag for the next one.
    if (action.kind == ActionKind::Fold) {
        m_seats[static_cast<std::size_t>(seat)].folded = true;
    }
    m_toAct = m_round->nextToAct(seat);
    const BettingRound::Seat& after = m_round->seat(seat);
    return ActResult{seat, action.kind, after.bet, after.stack};
}

StreetClose Hand::closeStreet()
{
    StreetClose close;
    // Without an open round nothing is moved, so a second call can't add the same bets again.
    if (!m_round) {
        close.pots = pots();
        return close;
    }
    std::vector<int64_t> bets(m_seats.size(), 0);
    for (int seat = 0; seat < seatCount(); ++seat) {
        bets[static_cast<std::size_t>(seat)] = m_round->seat(seat).bet;
        m_seats[static_cast<std::size_t>(seat)].stack = m_round->seat(seat).stack;
    }
    // The unmatched part goes back before the bets reach the pot. If 180 of a bet of 300 is
    // uncalled, 180 returns to the stack and 120 is contributed.
    close.uncalled = uncalledBet(bets);
    if (close.uncalled) {
        SeatState& owner = m_seats[static_cast<std::size_t>(close.uncalled->seat)];
        bets[static_cast<std::size_t>(close.uncalled->seat)] -= close.uncalled->amount;
        owner.stack += close.uncalled->amount;
        close.uncalledStack = owner.stack;
    }
    for (std::size_t seat = 0; seat < m_seats.size(); ++seat) {
        m_seats[seat].contributed += bets[seat];
    }
    m_round.reset();
    m_toAct.reset();
    m_closed = m_street == Street::River;
    close.pots = pots();
    return close;
}

bool Hand::isOver() const
{
    // One live player ends the hand even with a round still open; settle then closes that round.
    return liveCount() <= 1 || (m_closed && !m_round);
}

bool Hand::hasBetting() const
{
    int withChips = 0;
    for (int seat = 0; seat < seatCount(); ++seat) {
        withChips += isLive(seat) && stack(seat) > 0 ? 1 : 0;
    }
    // A single player with chips facing all-in opponents has nobody left to bet against, so that
    // gives false.
    return withChips >= 2;
}

std::vector<Card> Hand::dealNextStreet()
{
    std::vector<Card> dealt;
    // The open street must be closed first, otherwise openRound would replace the round and its
    // bets would be lost.
    if (m_round || m_street == Street::River) {
        return dealt;
    }
    const std::size_t count = m_street == Street::PreFlop ? 3 : 1;
    // Relies on the Street values following one another in playing order.
    m_street = static_cast<Street>(static_cast<int>(m_street) + 1);
    m_deck.deal();
    for (std::size_t index = 0; index < count; ++index) {
        dealt.push_back(m_deck.deal());
        m_board.push_back(dealt.back());
    }
    openRound(0);
    // The search starts from the button, not from the big blind as before the flop.
    m_toAct = m_round->nextToAct(m_setup.button);
    return dealt;
}

std::vector<bool> Hand::liveSeats() const
{
    std::vector<bool> live(m_seats.size(), false);
    for (int seat = 0; seat < seatCount(); ++seat) {
        live[static_cast<std::size_t>(seat)] = isLive(seat);
    }
    return live;
}

std::vector<Pot> Hand::pots() const
{
    std::vector<int64_t> contributions;
    // Folded seats are included: their chips stay in the pots, while liveSeats tells buildPots who
    // can still win them.
    for (const SeatState& seat : m_seats) {
        contributions.push_back(seat.contributed);
    }
    return buildPots(contributions, liveSeats());
}

std::vector<int> Hand::fromButton(const std::vector<int>& seats) const
{
    std::vector<int> ordered(seats);
    const int count = seatCount();
    const int button = m_setup.button;
    std::sort(ordered.begin(), ordered.end(), [&](int a, int b) {
        // Ranks a seat by its distance from the one left of the button. With six seats and the
        // button on 4, seat 5 gives 0, seat 0 gives 1 and seat 4 gives 5. Adding twice the count
        // keeps the remainder from going negative.
        return (a - button - 1 + 2 * count) % count < (b - button - 1 + 2 * count) % count;
    });
    return ordered;
}

HandValue Hand::valueOf(int seat) const
{
    const std::vector<Card>& hole = holeCards(seat);
    // Omaha keeps hole cards and board apart, since a hand there uses exactly two hole cards and
    // three from the board; Hold'em takes the best from all of them together.
    if (m_setup.game == Game::Omaha) {
        return bestOmaha(hole, m_board);
    }
    std::vector<Card> cards(hole);
    cards.insert(cards.end(), m_board.begin(), m_board.end());
    return bestOfCards(cards);
}

HandOutcome Hand::settle()
{
    if (m_round) {
        closeStreet();
    }
    HandOutcome outcome;
    outcome.showdown = liveCount() > 1;
    while (outcome.showdown && m_board.size() < 5) {
        // A hand settled early (never by the table) is shown down on a whole board.
        m_board.push_back(m_deck.deal());
    }
    std::vector<int> live;
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (isLive(seat)) {
            live.push_back(seat);
        }
    }
    if (outcome.showdown) {
        outcome.shown = fromButton(live);
    }
    for (const Pot& pot : pots()) {
        std::vector<int> winners;
        // No cards are compared here, so a hand won by folds needs no full board. A pot without an
        // eligible seat falls to the live players.
        if (pot.eligible.size() == 1 || !outcome.showdown) {
            winners = pot.eligible.empty() ? live : pot.eligible;
        } else {
            uint32_t best = 0;
            for (int seat : pot.eligible) {
                best = std::max(best, valueOf(seat).score);
            }
            for (int seat : pot.eligible) {
                if (valueOf(seat).score == best) {
                    winners.push_back(seat);
                }
            }
        }
        PotResult result;
        result.amount = pot.amount;
        result.shares = splitPot(pot.amount, fromButton(winners), m_setup.unit);
        for (const PotShare& share : result.shares) {
            m_seats[static_cast<std::size_t>(share.seat)].stack += share.amount;
        }
        outcome.pots.push_back(std::move(result));
    }
    // The pots are now in the stacks, so keeping the contributions would make chipsInPlay count
    // them twice.
    for (SeatState& seat : m_seats) {
        seat.contributed = 0;
    }
    return outcome;
}

// Stays the same as chips move through the hand: a stack of 1000 after an ante of 10 and a bet of
// 50 counts as 940 + 10 + 50.
int64_t Hand::chipsInPlay() const
{
    int64_t total = 0;
    for (int seat = 0; seat < seatCount(); ++seat) {
        total += stack(seat) + contributed(seat) + bet(seat);
    }
    return total;
}

} // namespace localnet::dealer
