// The dealer's table: seating, the course of each hand and the packets of play.
#include "localnet/dealer/DealerTable.h"

#include "localnet/dealer/Opponent.h"

#include <algorithm>
#include <initializer_list>
#include <cmath>

namespace localnet::dealer {

using engine::Json;

namespace {

// The first time stamp: 2026-01-01 00:00 UTC in milliseconds, plus the table's seconds.
constexpr int64_t kFirstStampMillis = 1767225600000;

// The words clients see for an action in "SelectionResult"; onSelection reads the same five from
// their packets.
std::string_view flagOf(ActionKind kind)
{
    switch (kind) {
    case ActionKind::Fold:
        return "Fold";
    case ActionKind::Check:
        return "Check";
    case ActionKind::Call:
        return "Call";
    case ActionKind::Bet:
        return "Bet";
    case ActionKind::RaiseTo:
        break;
    }
    return "RaiseTo";
}

Json cardTexts(const std::vector<Card>& cards)
{
    Json texts = Json::array();
    for (const Card& card : cards) {
        texts.push(cardText(card));
    }
    return texts;
}

// One "-" for each card, so a viewer learns how many cards a seat holds, two in hold'em and four
// in Omaha, but not which.
Json hiddenCards(std::size_t count)
{
    Json texts = Json::array();
    for (std::size_t index = 0; index < count; ++index) {
        texts.push("-");
    }
    return texts;
}

Json numbers(const std::vector<int64_t>& values)
{
    Json list = Json::array();
    for (int64_t value : values) {
        list.push(value);
    }
    return list;
}

// The common payload of "SelectionResult" for antes, blinds and players' actions. "chip" is left
// out when it is 0, as for a fold or a check; "playerChip" is the stack left after the action.
Json actionResult(int seat, std::string_view flag, int64_t chip, int64_t stack)
{
    Json action = Json::object();
    action.set("flag", flag);
    if (chip > 0) {
        action.set("chip", chip);
    }
    Json payload = Json::object();
    payload.set("seat", seat);
    payload.set("action", action);
    payload.set("playerChip", stack);
    return payload;
}

} // namespace

// startHand counts the hand number up before it uses it, so the count begins one below the first
// hand: firstHandNumber 1 starts it at 0. A value below 1 is treated as 1. The opponents sit down
// here, before anyone watches, so clients learn of them from "TableState".
DealerTable::DealerTable(TableRules rules, uint64_t seed)
    : m_rules(std::move(rules))
    , m_random(seed)
    , m_players(static_cast<std::size_t>(m_rules.seats))
    , m_handNumber(std::max<int64_t>(1, m_rules.firstHandNumber) - 1)
{
    seatOpponents();
}

// ---- Time ----

void DealerTable::after(double seconds, std::function<void()> step)
{
    // The table has a single pending step, and setting a new one replaces the old. perform relies
    // on this to drop a time-out that is no longer wanted. The delay counts from m_now, so entry
    // points bring m_now up to date first.
    m_dueAt = m_now + std::max(0.0, seconds);
    m_step = std::move(step);
}

void DealerTable::runDue(double now)
{
    // A hand whose pauses are all 0 still ends: it has a bounded number of steps.
    for (int guard = 0; guard < 10000 && m_dueAt && *m_dueAt <= now; ++guard) {
        // The clock is set to the moment the step was due, not to the time of the call, so late
        // calls do not stretch a hand. A step due at 10.0 but run at 10.4 that asks for a pause of
        // 1 makes the next one due at 11.0.
        m_now = *m_dueAt;
        // The step is taken out and the slot cleared before the call, because the step usually
        // sets its successor with after(). Clearing afterwards would wipe that out.
        std::function<void()> step = std::move(m_step);
        m_dueAt.reset();
        m_step = nullptr;
        step();
    }
    // The clock does not go back when `now` is earlier than what the table has already seen.
    m_now = std::max(m_now, now);
}

// Stamps strictly increase, even within one moment: with m_now at 2.5 two calls give 1767225602500
// and 1767225602501. Requests are matched to their answers by stamp, so two requests must not
// share one.
std::string DealerTable::timestamp()
{
    m_lastStamp = std::max(kFirstStampMillis + static_cast<int64_t>(std::llround(m_now * 1000)), m_lastStamp + 1);
    return std::to_string(m_lastStamp);
}

// ---- Seats ----

int DealerTable::freeSeat(int preferred) const
{
    // Tries the preferred seat, then the lowest free seat other than userSeat, then userSeat, and
    // gives -1 when the table is full. With userSeat 0 at an empty table, an opponent without a
    // seat of its own gets seat 1, which keeps seat 0 open for the client.
    if (preferred >= 0 && preferred < seatCount() && !m_players[static_cast<std::size_t>(preferred)]) {
        return preferred;
    }
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (!m_players[static_cast<std::size_t>(seat)] && seat != m_rules.userSeat) {
            return seat;
        }
    }
    if (m_rules.userSeat >= 0 && !m_players[static_cast<std::size_t>(m_rules.userSeat)]) {
        return m_rules.userSeat;
    }
    return -1;
}

// The counter goes up for each opponent made, including those who replace busted ones, so an id is
// not used twice at a table. For game 7 with no prefix set, the third opponent is "dealer-7-3".
std::string DealerTable::newOpponentId()
{
    const std::string prefix = m_rules.opponentIdPrefix.empty() ? "dealer-" + std::to_string(m_rules.gameNumber)
                                                               : m_rules.opponentIdPrefix;
    return prefix + "-" + std::to_string(++m_opponentsMade);
}

void DealerTable::seatOpponents()
{
    for (const OpponentRules& rules : m_rules.opponents) {
        const int seat = freeSeat(rules.seat);
        if (seat < 0) {
            return;
        }
        Player player;
        player.id = newOpponentId();
        player.name = rules.name;
        player.style = rules.style;
        player.stack = rules.chip > 0 ? rules.chip : m_rules.buyIn;
        sitDown(seat, std::move(player));
    }
}

// The stack is added to m_chipsIn, the counterpart of m_chipsOut in removePlayer. The player has
// to be in the seat before the broadcast, because sitter reads the seat.
void DealerTable::sitDown(int seat, Player player)
{
    m_chipsIn += player.stack;
    player.timeBankLeft = m_rules.timeBank;
    m_players[static_cast<std::size_t>(seat)] = std::move(player);
    broadcast("Seat", sitter(seat));
}

int DealerTable::seatClient(const std::string& id, const std::string& name)
{
    // A sit-and-go takes no new players once its first hand has begun. m_handsPlayed goes up when
    // a hand ends, so m_hand is tested as well to cover the first one.
    const bool started = m_rules.kind == TableKind::SitAndGo && (m_hand || m_handsPlayed > 0);
    if (id.empty() || started || seatOf(id) >= 0) {
        return -1;
    }
    const int seat = freeSeat(m_rules.userSeat);
    if (seat >= 0) {
        Player player;
        player.id = id;
        player.name = name.empty() ? id : name;
        player.isClient = true;
        player.stack = m_rules.buyIn;
        // The others see the seat taken; an entrant sees it in its table state.
        sitDown(seat, std::move(player));
    }
    return seat;
}

// An empty id matches no seat, so a watcher without an account is a mere spectator, and -1 stands
// for that throughout the table's packets.
int DealerTable::seatOf(std::string_view id) const
{
    for (int seat = 0; seat < seatCount(); ++seat) {
        const std::optional<Player>& player = m_players[static_cast<std::size_t>(seat)];
        if (player && !id.empty() && player->id == id) {
            return seat;
        }
    }
    return -1;
}

// Goes by the players' own stacks, which stay as they were at the start of a hand until finishHand
// copies the results back. During a hand a player who is all in therefore still counts.
int DealerTable::playersWithChips() const
{
    int count = 0;
    for (const std::optional<Player>& player : m_players) {
        count += player && player->stack > 0 ? 1 : 0;
    }
    return count;
}

// Chips of dealt seats are counted through the hand, which holds their stacks and bets; other
// seats are added from the player. Adding player->stack for a dealt seat too would count those
// chips twice.
int64_t DealerTable::chipsOnTable() const
{
    int64_t total = m_hand ? m_hand->chipsInPlay() : 0;
    for (int seat = 0; seat < seatCount(); ++seat) {
        const std::optional<Player>& player = m_players[static_cast<std::size_t>(seat)];
        if (player && !(m_hand && m_hand->isDealt(seat))) {
            total += player->stack;
        }
    }
    return total;
}

// Does nothing for a seat dealt into the current hand, because the hand still refers to it.
// onLeave marks such a player as leaving, and afterHand makes the removal once the hand is gone.
void DealerTable::removePlayer(int seat)
{
    std::optional<Player>& player = m_players[static_cast<std::size_t>(seat)];
    if (!player || (m_hand && m_hand->isDealt(seat))) {
        return;
    }
    m_chipsOut += player->stack;
    player.reset();
    Json payload = Json::object();
    payload.set("seat", seat);
    broadcast("EmptySeat", payload);
}

// A hand in progress keeps the blinds it was set up with, and startHand uses the new ones for the
// next. tableState shows the new ones at once.
void DealerTable::setLevel(const BlindLevel& level)
{
    m_rules.smallBlind = level.smallBlind;
    m_rules.bigBlind = level.bigBlind;
    m_rules.ante = level.ante;
}

// ---- Packets ----

void DealerTable::sendTo(const Watcher& watcher, std::string_view type, const Json& payload)
{
    // The table holds links weakly, so it does not keep a client connected. Locking gives a link
    // that lasts for the send, or nothing when the client has gone.
    if (std::shared_ptr<ClientLink> link = watcher.link.lock()) {
        link->send(packetFrame(type, payload, watcher.channel));
    }
}

// Builds the payload separately for each watcher, so that private content such as hole cards can
// differ by seat. payloadFor gets -1 for a watcher without a seat. It must not add or remove
// watchers, since the loop runs over m_watchers itself.
void DealerTable::sendEach(std::string_view type, const std::function<Json(int seat)>& payloadFor)
{
    std::erase_if(m_watchers, [](const Watcher& watcher) { return watcher.link.expired(); });
    for (const Watcher& watcher : m_watchers) {
        sendTo(watcher, type, payloadFor(seatOf(watcher.id)));
    }
}

void DealerTable::broadcast(std::string_view type, const Json& payload)
{
    sendEach(type, [&](int) { return payload; });
}

// Reaches each watcher with the player's id, so an account connected twice gets the packet on both
// connections. Opponents have no client and are skipped.
void DealerTable::sendToSeat(int seat, std::string_view type, const Json& payload)
{
    const std::optional<Player>& player = m_players[static_cast<std::size_t>(seat)];
    if (!player || !player->isClient) {
        return;
    }
    for (const Watcher& watcher : m_watchers) {
        if (watcher.id == player->id) {
            sendTo(watcher, type, payload);
        }
    }
}

void DealerTable::sendError(const Watcher& to, std::string_view code, std::string_view context)
{
    Json payload = Json::object();
    payload.set("reason", code);
    payload.set("context", context);
    sendTo(to, "Error", payload);
}

// The seat must be occupied. During a hand the chips of a dealt seat come from the hand, as
// player.stack does not yet show what has been bet.
Json DealerTable::sitter(int seat) const
{
    const Player& player = *m_players[static_cast<std::size_t>(seat)];
    Json entry = Json::object();
    entry.set("seat", seat);
    entry.set("id", player.id);
    entry.set("name", player.name);
    entry.set("avatar", "");
    entry.set("chip", m_hand && m_hand->isDealt(seat) ? m_hand->stack(seat) : player.stack);
    entry.set("sitIn", player.sitIn);
    entry.set("reserved", false);
    return entry;
}

Json DealerTable::holeCardsFor(int viewer) const
{
    Json entries = Json::array();
    if (!m_hand) {
        return entries;
    }
    // In the order of the deal, from the first seat after the button.
    for (int step = 1; step <= seatCount(); ++step) {
        // With the button on seat 2 of 6 the order is 3, 4, 5, 0, 1, 2. Seats that have folded are
        // left out.
        const int seat = (m_hand->button() + step) % seatCount();
        if (!m_hand->isLive(seat)) {
            continue;
        }
        const std::vector<Card>& cards = m_hand->holeCards(seat);
        Json entry = Json::object();
        entry.set("seat", seat);
        // Only the viewer's own cards are open. A viewer of -1 equals no seat and sees each hand
        // hidden.
        entry.set("cards", seat == viewer ? cardTexts(cards) : hiddenCards(cards.size()));
        entries.push(entry);
    }
    return entries;
}

// A full picture for one viewer, sent on entering, so that the client can join in the middle of a
// hand; the packets that follow are changes to it. `seat` is -1 for a spectator, and "play" is
// present only while a hand runs.
Json DealerTable::tableState(int seat) const
{
    Json payload = Json::object();
    payload.set("gameNumber", m_rules.gameNumber);
    payload.set("tableNumber", m_rules.tableNumber);
    payload.set("maxSeatCount", m_rules.seats);
    payload.set("mySeat", seat);
    payload.set("isParticipant", m_hand && m_hand->isDealt(seat));
    payload.set("handNumber", m_handNumber);
    payload.set("smallBlind", m_rules.smallBlind);
    payload.set("bigBlind", m_rules.bigBlind);
    Json sitters = Json::array();
    for (int other = 0; other < seatCount(); ++other) {
        if (m_players[static_cast<std::size_t>(other)]) {
            sitters.push(sitter(other));
        }
    }
    payload.set("sitters", sitters);
    if (m_hand) {
        Json play = Json::object();
        Json participants = Json::array();
        for (int dealt : m_hand->participants()) {
            participants.push(dealt);
        }
        play.set("participants", participants);
        play.set("dealerSeat", m_hand->button());
        play.set("round", roundName(m_hand->street()));
        // Between streets and while the board is dealt out nobody is to act, and "turnSeat" is
        // left out.
        if (std::optional<int> acting = m_hand->toAct()) {
            Json turn = Json::object();
            Json seats = Json::array();
            seats.push(*acting);
            turn.set("seats", seats);
            turn.set("timeout", static_cast<int64_t>(m_rules.timeout));
            play.set("turnSeat", turn);
            play.set("elapsedTimeOnTurn", 0);
        }
        play.set("holeCards", holeCardsFor(seat));
        std::vector<int64_t> pots;
        for (const Pot& pot : m_hand->pots()) {
            pots.push_back(pot.amount);
        }
        play.set("pots", numbers(pots));
        play.set("potRakes", numbers(std::vector<int64_t>(pots.size(), 0)));
        std::vector<int64_t> bets;
        // One entry per seat of the table, taken or not, so the position in the list is the seat
        // number.
        for (int other = 0; other < seatCount(); ++other) {
            bets.push_back(m_hand->bet(other));
        }
        play.set("betChips", numbers(bets));
        play.set("boardCards", cardTexts(m_hand->board()));
        payload.set("play", play);
    }
    if (m_listener != nullptr) {
        m_listener->addToTableState(payload);
    }
    // Repeats the latest stamp instead of drawing a new one, so that asking for the state does not
    // advance the sequence. Before any stamp was drawn it is the first one.
    payload.set("timestamp", std::to_string(std::max(m_lastStamp, kFirstStampMillis)));
    return payload;
}

// ---- Entering and the clients' packets ----

void DealerTable::enter(double now, const Entrant& entrant, bool seat)
{
    m_now = std::max(m_now, now);
    // Entering again on the same link and channel replaces the earlier watcher; with both kept,
    // the client would get each packet twice. Watchers whose link has gone are dropped on the way.
    std::erase_if(m_watchers, [&](const Watcher& watcher) {
        return watcher.link.expired() || (watcher.link.lock() == entrant.link && watcher.channel == entrant.channel);
    });
    // An account that already has a seat gets it back, whatever `seat` and seatOnEnter say. Those
    // two decide only about a new seat.
    int mySeat = seatOf(entrant.id);
    if (mySeat < 0 && seat && m_rules.seatOnEnter) {
        mySeat = seatClient(entrant.id, entrant.name);
    }
    if (mySeat >= 0) {
        // A player who left comes back to the seat: it stays, and is dealt in again.
        Player& player = *m_players[static_cast<std::size_t>(mySeat)];
        player.leaving = false;
        if (player.leftTable) {
            player.leftTable = false;
            sitIn(mySeat);
        }
    }
    const Watcher watcher{entrant.link, entrant.channel, entrant.id, entrant.name};
    m_watchers.push_back(watcher);
    // The state goes first, as the requests below refer to the table and seat it describes.
    sendTo(watcher, "TableState", tableState(mySeat));
    // A client that reconnects on its turn gets the open request again. It carries the stamp kept
    // in m_turn, so the answer is accepted, and the running time-out is not restarted.
    if (mySeat >= 0 && m_turn && m_turn->seat == mySeat) {
        sendRequest(mySeat);
    }
    if (mySeat >= 0 && !m_players[static_cast<std::size_t>(mySeat)]->buyInTimestamp.empty()) {
        askForBuyIn(mySeat);
    }
    // A table that ran short of players has no step pending, and a new arrival sets it going
    // again. The m_dueAt test matters: sitIn may already have scheduled the hand, and a second
    // call would push it back.
    if (isOpen() && !m_hand && !m_dueAt) {
        scheduleNextHand(m_rules.dealPause);
    }
}

bool DealerTable::isWatchedBy(const ClientLink& link, int64_t channel) const
{
    return std::any_of(m_watchers.begin(), m_watchers.end(), [&](const Watcher& watcher) {
        // Both must match, as one link can carry several tables on different channels.
        return watcher.channel == channel && watcher.link.lock().get() == &link;
    });
}

// Entry point for a client's packet at this table. One from a link and channel that do not watch
// the table is dropped without an answer.
void DealerTable::receive(double now, const ClientLink& link, int64_t channel, std::string_view type, const Json& payload)
{
    auto found = std::find_if(m_watchers.begin(), m_watchers.end(), [&](const Watcher& watcher) {
        return watcher.channel == channel && watcher.link.lock().get() == &link;
    });
    if (found == m_watchers.end()) {
        return;
    }
    m_now = std::max(m_now, now);
    // A copy, not a reference: onLeave erases the watcher and broadcasts drop expired ones, which
    // would leave a reference into m_watchers dangling while the handlers still use it.
    const Watcher from = *found;
    const int seat = seatOf(from.id);
    if (type == "Selection") {
        onSelection(from, payload);
    } else if (type == "SelectionTimeout") {
        onSelectionTimeout(from, payload);
    } else if (type == "Leave") {
        onLeave(link, channel);
    } else if (type == "BuyChip") {
        onBuyChip(from, payload);
    } else if (type == "TryJoin") {
        onTryJoin(from, payload);
    } else if (seat < 0) {
        // The types above deal with a sender without a seat themselves. The ones below index
        // m_players with the seat, so they must stay behind this check.
        return;
    } else if (type == "ReadyForNextHand") {
        m_players[static_cast<std::size_t>(seat)]->sitOutNextHand = payload["sitOutNextHand"].asBool(false);
    } else if (type == "TrySitOut") {
        // A player still in the hand plays it to the end; startHand then turns the mark into
        // sitting out. Anyone else sits out at once.
        if (m_hand && m_hand->isLive(seat)) {
            m_players[static_cast<std::size_t>(seat)]->sitOutNextHand = true;
        } else {
            sitOut(seat);
        }
    } else if (type == "Rejoin") {
        sitIn(seat);
    }
}

// Clears the pending mark in any case, but tells the watchers only when the state changes, so
// calling it twice sends one "Seat".
void DealerTable::sitOut(int seat)
{
    Player& player = *m_players[static_cast<std::size_t>(seat)];
    player.sitOutNextHand = false;
    if (player.sitIn) {
        player.sitIn = false;
        broadcast("Seat", sitter(seat));
    }
}

// The count of time-outs starts afresh, or a returning player could be sat out again by the very
// next one. If the table was idle for lack of players, a new hand is scheduled.
void DealerTable::sitIn(int seat)
{
    Player& player = *m_players[static_cast<std::size_t>(seat)];
    player.sitOutNextHand = false;
    player.timeoutsInARow = 0;
    if (!player.sitIn) {
        player.sitIn = true;
        broadcast("Seat", sitter(seat));
    }
    if (isOpen() && !m_hand && !m_dueAt) {
        scheduleNextHand(m_rules.dealPause);
    }
}

void DealerTable::onLeave(const ClientLink& link, int64_t channel)
{
    // The watcher's id is saved while it is erased, because the seat is found by id and the
    // watcher is gone afterwards.
    std::string id;
    std::erase_if(m_watchers, [&](const Watcher& watcher) {
        const bool leaves = watcher.channel == channel && watcher.link.lock().get() == &link;
        if (leaves) {
            id = watcher.id;
        }
        return leaves;
    });
    const int seat = seatOf(id);
    if (seat < 0) {
        return;
    }
    Player& player = *m_players[static_cast<std::size_t>(seat)];
    if (m_rules.kind == TableKind::SitAndGo) {
        // A tournament seat stays: its hands are folded for it until the player comes back.
        sitOut(seat);
        player.leftTable = true;
    } else if (m_hand && m_hand->isDealt(seat)) {
        // The seat has cards, so it cannot be emptied yet. The mark makes nextTurn check or fold
        // for it and afterHand free the seat.
        player.leaving = true;
    } else {
        removePlayer(seat);
        return;
    }
    // When the others are waiting for this player, the turn ends now and not after the remaining
    // time.
    if (m_turn && m_turn->seat == seat) {
        clientTimesOut(seat);
    }
}

Offer DealerTable::offerNow() const
{
    return m_hand ? m_hand->offer() : Offer{};
}

void DealerTable::onSelection(const Watcher& from, const Json& payload)
{
    const int seat = seatOf(from.id);
    // The stamp ties the answer to the open request. A late answer to an earlier turn, or to the
    // request before the time bank started, carries an old stamp and is refused with "405".
    if (!m_hand || !m_turn || m_turn->seat != seat || payload["timestamp"].asString() != m_turn->timestamp) {
        sendError(from, "405", "Selection");
        return;
    }
    const std::string flag = payload["action"]["flag"].asString();
    const Json chip = payload["action"]["chip"];
    const Offer offer = offerNow();
    std::optional<Action> action;
    if (flag == "Fold") {
        action = Action{ActionKind::Fold, 0};
    } else if (flag == "Check" && offer.canCheck) {
        // Check and call exclude each other: a call is refused when checking is free, and a check
        // when there is something to call.
        action = Action{ActionKind::Check, 0};
    } else if (flag == "Call" && !offer.canCheck
        && (chip.isEmpty() || (chip.isInt() && (chip.asInt() == offer.callAmount || chip.asInt() == offer.bet + offer.callAmount)))) {
        action = Action{ActionKind::Call, 0};
    } else if ((flag == "Bet" || flag == "RaiseTo") && chip.isInt()) {
        const Action wanted{flag == "Bet" ? ActionKind::Bet : ActionKind::RaiseTo, chip.asInt()};
        // "Bet" is taken when nothing has been bet and "RaiseTo" otherwise, as the offer says; the
        // wrong word for the situation is refused like a wrong amount.
        const bool kindOffered = offer.canRaise && offer.raiseIsBet == (wanted.kind == ActionKind::Bet);
        // Amounts are totals for the street and must be whole units, except for going all in: the
        // seat's bet plus its whole stack passes whatever the remainder.
        const bool whole = wanted.amount % m_rules.unit() == 0 || wanted.amount == offer.bet + m_hand->stack(seat);
        if (kindOffered && whole && wanted.amount >= offer.raiseMin && wanted.amount <= offer.raiseMax) {
            action = wanted;
        }
    }
    if (!action) {
        // The request stays open: the player may still answer it until the time-out.
        sendError(from, "432", "Selection");
        return;
    }
    Player& player = *m_players[static_cast<std::size_t>(seat)];
    player.timeoutsInARow = 0;
    // Only the time spent on the bank is charged: 12 seconds left and an answer after 4.5 leave
    // 7.5. This has to come before perform, which clears m_turn.
    if (m_turn->onTimeBank) {
        player.timeBankLeft = std::max(0.0, player.timeBankLeft - (m_now - m_turn->startedAt));
    }
    perform(seat, *action);
}

void DealerTable::onSelectionTimeout(const Watcher& from, const Json& payload)
{
    const int seat = seatOf(from.id);
    // An outdated time-out is dropped without an error, since it can cross on the way with an
    // action the table has already handled.
    if (!m_hand || !m_turn || m_turn->seat != seat || payload["timestamp"].asString() != m_turn->timestamp) {
        return;
    }
    Player& player = *m_players[static_cast<std::size_t>(seat)];
    // The bank can be started once per turn and needs at least one full second. Otherwise the turn
    // ends below, without waiting for the table's own timer.
    if (payload["useTimeBank"].asBool(false) && !m_turn->onTimeBank && player.timeBankLeft >= 1) {
        m_turn->onTimeBank = true;
        m_turn->startedAt = m_now;
        // The new stamp retires the first request, and sendRequest below sends a second one
        // carrying it.
        m_turn->timestamp = timestamp();
        // The bank runs in whole seconds, as the packets state them: 12.5 left is announced as 12,
        // and the player's balance is cut to 12 to match.
        const double bank = std::floor(player.timeBankLeft);
        Json turn = Json::object();
        Json seats = Json::array();
        seats.push(seat);
        turn.set("seats", seats);
        turn.set("timeout", static_cast<int64_t>(bank));
        turn.set("status", "TimeBank");
        broadcast("TurnSeat", turn);
        sendRequest(seat);
        player.timeBankLeft = bank;
        // Replaces the timer of the normal turn, which would otherwise still fire while the bank
        // runs.
        after(bank + kTurnGraceSeconds, [this, seat]() { clientTimesOut(seat); });
        return;
    }
    clientTimesOut(seat);
}

void DealerTable::onTryJoin(const Watcher& from, const Json& payload)
{
    const Json wanted = payload["request"]["tableSeat"];
    // Without a seat in the request the table picks one, by the same rule as for a client seated
    // on entering.
    const int seat = wanted.isInt() ? static_cast<int>(wanted.asInt(-1)) : freeSeat(m_rules.userSeat);
    const bool isFree = seat >= 0 && seat < seatCount() && !m_players[static_cast<std::size_t>(seat)];
    if (m_rules.kind != TableKind::Cash || from.id.empty() || seatOf(from.id) >= 0 || !isFree) {
        sendError(from, "405", "TryJoin");
        return;
    }
    // The seat is the player's, reserved until the buy-in is made; withdrawing it frees it.
    Player player;
    player.id = from.id;
    player.name = from.name.empty() ? from.id : from.name;
    player.isClient = true;
    // Not sitting in yet, so startHand passes the seat over until onBuyChip sets this. The packet
    // below says "sitIn" all the same, together with "reserved".
    player.sitIn = false;
    m_players[static_cast<std::size_t>(seat)] = std::move(player);
    Json reserved = sitter(seat);
    reserved.set("reserved", true);
    reserved.set("sitIn", true);
    broadcast("Seat", reserved);
    askForBuyIn(seat);
}

void DealerTable::askForBuyIn(int seat)
{
    Player& player = *m_players[static_cast<std::size_t>(seat)];
    // A non-empty stamp marks an open buy-in. The first call starts it; a repeat, as when the
    // client enters again, keeps the stamp and deadline and tells the time that is left, rounded
    // up, so 12.3 seconds show as 13.
    if (player.buyInTimestamp.empty()) {
        player.buyInTimestamp = timestamp();
        player.buyInDeadline = m_now + kBuyInSeconds;
    }
    Json methods = Json::object();
    methods.set("type", "CashBuyInMethods");
    methods.set("min", m_rules.minBuyIn);
    methods.set("max", m_rules.maxBuyIn);
    // The suggested amount is kept within the bounds: a buy-in of 10000 with a maximum of 5000
    // suggests 5000. std::clamp needs the minimum not above the maximum, which amountsValid
    // checks.
    methods.set("default", std::clamp(m_rules.buyIn, m_rules.minBuyIn, m_rules.maxBuyIn));
    Json payload = Json::object();
    payload.set("buyInMethods", methods);
    payload.set("timeout", static_cast<int64_t>(std::ceil(player.buyInDeadline - m_now)));
    payload.set("timestamp", player.buyInTimestamp);
    sendToSeat(seat, "RequestBuyChip", payload);
}

void DealerTable::onBuyChip(const Watcher& from, const Json& payload)
{
    const int seat = seatOf(from.id);
    Json answer = Json::object();
    // Buying chips is possible only while the table is asking for it, that is after "TryJoin" or
    // after going broke.
    if (seat < 0 || m_players[static_cast<std::size_t>(seat)]->buyInTimestamp.empty()) {
        answer.set("failure", "405");
        sendTo(from, "BuyChipResult", answer);
        return;
    }
    Player& player = *m_players[static_cast<std::size_t>(seat)];
    const Json currency = payload["currency"];
    if (!currency.isObject()) {
        // Withdrawn: the player gives the seat up.
        player.buyInTimestamp.clear();
        // The optional holding the player is emptied here, so `player` must not be used after this
        // call.
        removePlayer(seat);
        return;
    }
    const Json value = currency["value"];
    const int64_t amount = value.asInt(-1);
    // A refused amount leaves the buy-in open, so the client can try another until the deadline.
    if (!value.isInt() || amount < m_rules.minBuyIn || amount > m_rules.maxBuyIn || amount % m_rules.unit() != 0) {
        answer.set("failure", "401");
        sendTo(from, "BuyChipResult", answer);
        return;
    }
    player.buyInTimestamp.clear();
    // The stack and m_chipsIn grow together, so that chips on the table still match those brought
    // in less those taken out.
    player.stack += amount;
    m_chipsIn += amount;
    player.sitIn = true;
    answer.set("amount", amount);
    answer.set("entryNumber", 1);
    sendTo(from, "BuyChipResult", answer);
    broadcast("Seat", sitter(seat));
    if (isOpen() && !m_hand && !m_dueAt) {
        scheduleNextHand(m_rules.dealPause);
    }
}

// ---- The course of a hand ----

void DealerTable::open(double now, double firstHandPause)
{
    m_now = std::max(m_now, now);
    m_opened = true;
    // Opening twice does no harm: a running hand or a pending step is left alone. The first pause
    // is the longer of the two given.
    if (!m_hand && !m_dueAt) {
        scheduleNextHand(std::max(m_rules.dealPause, firstHandPause));
    }
}

void DealerTable::scheduleNextHand(double pause)
{
    // Takes the place of any pending step. The conditions for a hand are tested when startHand
    // runs, as players may come and go during the pause.
    after(pause, [this]() { startHand(); });
}

// Settles what was put off during the last hand, picks who is dealt in and moves the button, then
// sends the opening packets in the order of play: "HandStart", antes, blinds, hole cards and the
// first round.
void DealerTable::startHand()
{
    if (!isOpen() || m_hand) {
        return;
    }
    bool waitingForBuyIn = false;
    for (int seat = 0; seat < seatCount(); ++seat) {
        std::optional<Player>& player = m_players[static_cast<std::size_t>(seat)];
        // Buy-in deadlines have no timer of their own and are looked at here, so a seat is given
        // up at the first start after its deadline.
        if (player && !player->buyInTimestamp.empty() && player->buyInDeadline <= m_now) {
            player->buyInTimestamp.clear();
            removePlayer(seat);
        } else if (player && !player->buyInTimestamp.empty()) {
            waitingForBuyIn = true;
        }
        // `player` is tested again because the removal above may just have emptied the seat.
        if (player && player->sitOutNextHand) {
            sitOut(seat);
        }
    }
    for (int seat : m_refillSeats) {
        // A client may have taken the seat during the pause, in which case no new opponent comes.
        if (!m_players[static_cast<std::size_t>(seat)]) {
            Player player;
            player.id = newOpponentId();
            // The counter has just been raised by newOpponentId. With opponents Ava, Bram and
            // Cato, the fourth one made takes 4 % 3 = 1 and becomes "Bram 4". The max keeps the
            // division from being by 0 when the rules list no opponents.
            const std::size_t rulesIndex = static_cast<std::size_t>(m_opponentsMade) % std::max<std::size_t>(1, m_rules.opponents.size());
            player.name = m_rules.opponents.empty() ? "Guest" : m_rules.opponents[rulesIndex].name;
            player.name += " " + std::to_string(m_opponentsMade);
            player.style = m_rules.opponents.empty() ? OpponentStyle::Loose : m_rules.opponents[rulesIndex].style;
            player.stack = m_rules.buyIn;
            sitDown(seat, std::move(player));
        }
    }
    m_refillSeats.clear();

    const bool tournament = m_rules.kind == TableKind::SitAndGo;
    HandSetup setup;
    setup.game = m_rules.game;
    setup.limit = m_rules.limit;
    setup.smallBlind = m_rules.smallBlind;
    setup.bigBlind = m_rules.bigBlind;
    setup.ante = m_rules.ante;
    setup.unit = m_rules.unit();
    setup.stacks.resize(static_cast<std::size_t>(seatCount()));
    int dealt = 0;
    for (int seat = 0; seat < seatCount(); ++seat) {
        const std::optional<Player>& player = m_players[static_cast<std::size_t>(seat)];
        // A tournament player who sits out is still dealt in and pays blinds and antes; nextTurn
        // then checks or folds the hand. At a cash table such a player is passed over.
        if (player && player->stack > 0 && (player->sitIn || tournament) && !player->leaving) {
            setup.stacks[static_cast<std::size_t>(seat)] = player->stack;
            ++dealt;
        }
    }
    // Returning without a step leaves the table idle. enter, sitIn and onBuyChip each schedule a
    // hand when they find it so, and anything else that adds a player must do the same.
    if (dealt < 2) {
        // Nobody to play with: the table waits for a player, or looks again while a busted
        // player may still buy in.
        if (waitingForBuyIn) {
            after(1, [this]() { startHand(); });
        }
        return;
    }
    // The first button is drawn at random, and the loop below then moves it on like any other.
    if (m_button < 0) {
        m_button = static_cast<int>(m_random.below(static_cast<uint64_t>(seatCount())));
    }
    // Moves to the next seat that is dealt in. With seats 0, 2 and 5 in play and the button on 2,
    // it goes to 5, then 0, then 2.
    for (int step = 1; step <= seatCount(); ++step) {
        const int candidate = (m_button + step) % seatCount();
        if (setup.stacks[static_cast<std::size_t>(candidate)]) {
            m_button = candidate;
            break;
        }
    }
    setup.button = m_button;
    Deck deck;
    // The shuffle runs even when an arranged deck takes its place, so m_random is at the same
    // point for the hands that follow. An arranged deck serves one hand.
    deck.shuffle(m_random);
    if (m_arranged) {
        deck = arrangedDeck(setup, m_arranged->hole, m_arranged->board);
        m_arranged.reset();
    }
    m_hand.emplace(setup, deck);
    ++m_handNumber;
    m_raisesThisStreet = 0;
    m_cardsShown = false;
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (std::optional<Player>& player = m_players[static_cast<std::size_t>(seat)]) {
            // Kept for afterHand, which uses it to order players who go broke in the same hand.
            player->stackAtHandStart = player->stack;
        }
    }

    // Drawn once, outside the callback: timestamp() gives a new value on each call, and the
    // watchers would otherwise get different stamps for one packet.
    const std::string stamp = timestamp();
    const std::vector<int> participants = m_hand->participants();
    sendEach("HandStart", [&](int viewer) {
        Json payload = Json::object();
        payload.set("handNumber", m_handNumber);
        payload.set("dealerSeat", m_button);
        payload.set("isParticipant", m_hand->isDealt(viewer));
        Json list = Json::array();
        for (int seat : participants) {
            list.push(seat);
        }
        payload.set("participants", list);
        payload.set("timestamp", stamp);
        return payload;
    });
    // Antes go to the pot before the blinds are posted, so they do not count as bets of the first
    // round. Six antes of 100 gather as one pot of 600.
    const std::vector<Posting> antes = m_hand->postAntes();
    if (!antes.empty()) {
        int64_t total = 0;
        for (const Posting& ante : antes) {
            broadcast("SelectionResult", actionResult(ante.seat, "PostAnte", ante.amount, ante.stack));
            total += ante.amount;
        }
        Json gather = Json::object();
        gather.set("potChips", numbers({total}));
        gather.set("potRakes", numbers({0}));
        broadcast("PotGather", gather);
    }
    const std::vector<Posting> blinds = m_hand->postBlinds();
    for (std::size_t index = 0; index < blinds.size(); ++index) {
        const Posting& blind = blinds[index];
        broadcast("SelectionResult", actionResult(blind.seat, index == 0 ? "SmallBlind" : "BigBlind", blind.amount, blind.stack));
    }
    m_hand->dealHoleCards();
    sendEach("HoleCards", [&](int viewer) {
        Json payload = Json::object();
        payload.set("holeCards", holeCardsFor(viewer));
        return payload;
    });
    Json round = Json::object();
    round.set("currentRound", roundName(Street::PreFlop));
    broadcast("Round", round);
    after(m_rules.dealPause, [this]() { nextTurn(); });
}

// The hub of a hand: perform and dealStreet both lead back here. It asks the next seat to act, or
// closes the street when there is none.
void DealerTable::nextTurn()
{
    if (!m_hand) {
        return;
    }
    const std::optional<int> acting = m_hand->toAct();
    if (!acting) {
        endStreet();
        return;
    }
    const int seat = *acting;
    Json turn = Json::object();
    Json seats = Json::array();
    seats.push(seat);
    turn.set("seats", seats);
    turn.set("timeout", static_cast<int64_t>(m_rules.timeout));
    broadcast("TurnSeat", turn);
    sendPreActions(seat);
    const Player& player = *m_players[static_cast<std::size_t>(seat)];
    if (!player.isClient) {
        after(m_rules.actionPause, [this, seat]() { opponentActs(seat); });
    } else if (!player.sitIn || player.leaving) {
        // A tournament player away from the table is folded at once (checked when free).
        after(m_rules.actionPause, [this, seat]() {
            perform(seat, offerNow().canCheck ? Action{ActionKind::Check, 0} : Action{ActionKind::Fold, 0});
        });
    } else {
        // m_turn exists only while a present client is being asked, so a selection at any other
        // time is refused. It must be set before sendRequest, which takes the stamp from it.
        m_turn = PendingTurn{seat, timestamp(), false, m_now};
        sendRequest(seat);
        // The table waits a little longer than the time it announced, leaving room for an answer
        // or "SelectionTimeout" sent at the last moment.
        after(m_rules.timeout + kTurnGraceSeconds, [this, seat]() { clientTimesOut(seat); });
    }
}

// Builds the request from the current offer, so it can be sent again at any point of the turn.
// Amounts under "Bet" and "RaiseTo" are totals for the street, while "Call" gives what has to be
// added.
void DealerTable::sendRequest(int seat)
{
    const Offer offer = offerNow();
    const Player& player = *m_players[static_cast<std::size_t>(seat)];
    Json actions = Json::array();
    const auto add = [&](std::string_view flag) {
        Json action = Json::object();
        action.set("flag", flag);
        actions.push(action);
        return action;
    };
    add("Fold");
    if (offer.canCheck) {
        add("Check");
    } else {
        add("Call").set("chip", offer.callAmount);
    }
    Json attributes = Json::object();
    if (offer.canRaise) {
        Json raise = add(offer.raiseIsBet ? "Bet" : "RaiseTo");
        raise.set("min", offer.raiseMin);
        raise.set("max", offer.raiseMax);
        // The pot fractions as raises: the amount above the seat's bet ("BetChips").
        const int64_t toMatch = offer.bet + offer.callAmount;
        const int64_t potAfterCall = offer.pot + offer.callAmount;
        // With 50 bet, 50 to call and a pot of 150, the pot after calling is 200. Half of it
        // raises to 100 + 100 = 200, which is 150 above the seat's bet, if the offer allows 200.
        // Rounding down to the unit comes before the clamp, so the result cannot fall below the
        // minimum raise.
        const auto fraction = [&](double share) {
            int64_t total = toMatch + static_cast<int64_t>(std::floor(static_cast<double>(potAfterCall) * share));
            total -= total % m_rules.unit();
            return std::clamp(total, offer.raiseMin, offer.raiseMax) - offer.bet;
        };
        attributes.set("PotBet", fraction(1.0));
        attributes.set("ThreeQuartersPotBet", fraction(0.75));
        attributes.set("HalfPotBet", fraction(0.5));
        attributes.set("OneQuartersPotBet", fraction(0.25));
        attributes.set("BetChips", offer.bet);
    }
    Json payload = Json::object();
    payload.set("actions", actions);
    payload.set("attributes", attributes);
    payload.set("raiseCount", m_raisesThisStreet);
    const bool onTimeBank = m_turn && m_turn->onTimeBank;
    payload.set("timeout", static_cast<int64_t>(onTimeBank ? player.timeBankLeft : m_rules.timeout));
    payload.set("timeBank", static_cast<int64_t>(player.timeBankLeft));
    payload.set("useTimeBank", onTimeBank);
    payload.set("timestamp", m_turn ? m_turn->timestamp : timestamp());
    sendToSeat(seat, "RequestSelection", payload);
}

// Tells clients waiting for their turn what they could choose in advance, based on what the acting
// seat now faces. Seats that have folded or are all in have nothing to choose and are skipped.
void DealerTable::sendPreActions(int actingSeat)
{
    const Offer acting = offerNow();
    const int64_t toMatch = acting.bet + acting.callAmount;
    for (std::size_t index = 0; index < m_players.size(); ++index) {
        const int seat = static_cast<int>(index);
        const std::optional<Player>& player = m_players[index];
        if (seat == actingSeat || !player || !player->isClient || !m_hand->isLive(seat) || m_hand->stack(seat) <= 0) {
            continue;
        }
        const int64_t bet = m_hand->bet(seat);
        const int64_t stack = m_hand->stack(seat);
        Json entries = Json::array();
        const auto entry = [&entries](std::initializer_list<std::pair<std::string_view, int64_t>> actions) {
            Json list = Json::array();
            for (const auto& [flag, chip] : actions) {
                Json action = Json::object();
                action.set("flag", flag);
                // A chip of -1 in the lists below means that the action is sent without an amount.
                if (chip >= 0) {
                    action.set("chip", chip);
                }
                list.push(action);
            }
            entries.push(list);
        };
        // This seat has already matched the highest bet, so it could check. A bet is offered only
        // when nobody has bet: one big blind, or the whole stack if that is less.
        if (bet >= toMatch) {
            entry({{"Fold", -1}, {"Check", -1}});
            entry({{"Check", -1}});
            if (toMatch == 0) {
                entry({{"Bet", std::min(m_rules.bigBlind, stack)}});
            }
        } else {
            // With 300 to match, 100 bet and 1000 behind, the call is min(200, 1000) = 200 and the
            // raise goes to min(600, 1100) = 600. Both are capped at what the seat has.
            entry({{"Fold", -1}});
            entry({{"Call", std::min(toMatch - bet, stack)}});
            entry({{"Call", -1}});
            entry({{"RaiseTo", std::min(2 * toMatch, stack + bet)}});
        }
        Json payload = Json::object();
        payload.set("preActions", entries);
        sendToSeat(seat, "PreActions", payload);
    }
}

void DealerTable::opponentActs(int seat)
{
    // Also covers a hand with nobody to act, since an empty optional differs from any seat.
    if (!m_hand || m_hand->toAct() != seat) {
        return;
    }
    // The view holds the seat's own cards and the board but no other player's cards. The random
    // draw comes from the table's generator, so a seed repeats the same play.
    OpponentView view;
    view.game = m_rules.game;
    view.hole = m_hand->holeCards(seat);
    view.board = m_hand->board();
    view.offer = offerNow();
    view.bigBlind = m_rules.bigBlind;
    view.unit = m_rules.unit();
    view.stack = m_hand->stack(seat);
    view.opponentsLive = m_hand->liveCount() - 1;
    perform(seat, decideAction(view, m_players[static_cast<std::size_t>(seat)]->style, m_random.unit()));
}

void DealerTable::clientTimesOut(int seat)
{
    // Reached from the timer, from the client's own "SelectionTimeout" and from onLeave, so it
    // first makes sure that the turn is still this seat's.
    if (!m_hand || !m_turn || m_turn->seat != seat) {
        return;
    }
    Player& player = *m_players[static_cast<std::size_t>(seat)];
    ++player.timeoutsInARow;
    // With a limit of 2, the second time-out in a row sets the mark. It takes effect in startHand;
    // the current hand goes on.
    if (m_rules.sitOutAfterTimeouts > 0 && player.timeoutsInARow >= m_rules.sitOutAfterTimeouts) {
        player.sitOutNextHand = true;
    }
    if (m_turn->onTimeBank) {
        player.timeBankLeft = 0;
    }
    perform(seat, offerNow().canCheck ? Action{ActionKind::Check, 0} : Action{ActionKind::Fold, 0});
}

// Carries out the action of opponents and clients alike and tells the watchers. The packets use
// what the hand reports back in ActResult, not what was asked for.
void DealerTable::perform(int seat, Action action)
{
    std::variant<ActResult, RuleError> result = m_hand->act(seat, action);
    if (std::holds_alternative<RuleError>(result)) {
        // The opponents' rule stays within the offer; should it not, the seat checks or folds.
        action = offerNow().canCheck ? Action{ActionKind::Check, 0} : Action{ActionKind::Fold, 0};
        result = m_hand->act(seat, action);
        if (std::holds_alternative<RuleError>(result)) {
            return;
        }
    }
    if (m_turn && m_turn->seat == seat) {
        m_turn.reset();
    }
    const ActResult& done = std::get<ActResult>(result);
    if (done.kind == ActionKind::Bet || done.kind == ActionKind::RaiseTo) {
        ++m_raisesThisStreet;
    }
    const bool putChips = done.kind == ActionKind::Call || done.kind == ActionKind::Bet || done.kind == ActionKind::RaiseTo;
    broadcast("SelectionResult", actionResult(seat, flagOf(done.kind), putChips ? done.bet : 0, done.stack));
    // Replaces the seat's pending time-out, which would otherwise fire later in the hand. Going
    // through after(0) also lets runDue take the next step, so a hand does not nest calls ever
    // deeper.
    after(0, [this]() { nextTurn(); });
}

// Gathers the bets into the pots and picks the way on: to the result when the hand is decided,
// else to the next street. The end is tested first, so a hand won because the others folded shows
// no cards here.
void DealerTable::endStreet()
{
    const StreetClose close = m_hand->closeStreet();
    Json gather = Json::object();
    std::vector<int64_t> pots;
    for (const Pot& pot : close.pots) {
        pots.push_back(pot.amount);
    }
    gather.set("potChips", numbers(pots));
    gather.set("potRakes", numbers(std::vector<int64_t>(pots.size(), 0)));
    // The part of a bet that nobody matched goes back to its owner, such as 600 of a bet of 1000
    // against an all-in of 400.
    if (close.uncalled) {
        Json uncalled = Json::object();
        uncalled.set("seat", close.uncalled->seat);
        uncalled.set("betChip", close.uncalled->amount);
        uncalled.set("playerChip", close.uncalledStack);
        gather.set("uncalledChip", uncalled);
    }
    broadcast("PotGather", gather);
    if (m_hand->isOver()) {
        after(m_rules.streetPause, [this]() { finishHand(); });
        return;
    }
    // m_cardsShown keeps the hands from being shown again on each later street; startHand resets
    // it.
    if (!m_hand->hasBetting() && !m_cardsShown) {
        // Nobody can bet any more: the hands still in are shown before the board is dealt out.
        m_cardsShown = true;
        for (int seat : m_hand->participants()) {
            if (m_hand->isLive(seat)) {
                Json shown = Json::object();
                shown.set("seat", seat);
                shown.set("holeCards", cardTexts(m_hand->holeCards(seat)));
                broadcast("CardHand", shown);
            }
        }
    }
    after(m_rules.streetPause, [this]() { dealStreet(); });
}

void DealerTable::dealStreet()
{
    const std::vector<Card> cards = m_hand->dealNextStreet();
    // Raises are counted per street, and the count goes out as "raiseCount" in the next request.
    m_raisesThisStreet = 0;
    Json round = Json::object();
    round.set("currentRound", roundName(m_hand->street()));
    broadcast("Round", round);
    sendEach("BoardCards", [&](int viewer) {
        Json payload = Json::object();
        payload.set("cards", cardTexts(cards));
        // Each player still in learns the strength of their own hand only. Spectators and players
        // who folded get just the cards.
        if (m_hand->isLive(viewer)) {
            const HandValue value = m_hand->valueOf(viewer);
            Json strength = Json::array();
            strength.push(value.name());
            for (const Card& card : value.cards) {
                strength.push(cardText(card));
            }
            payload.set("highHandStrength", strength);
        }
        return payload;
    });
    // When nobody can bet any more, nextTurn finds no seat to act and closes the street at once,
    // so the board is dealt out street by street with the usual pauses.
    after(m_rules.streetPause, [this]() { nextTurn(); });
}

void DealerTable::finishHand()
{
    const HandOutcome outcome = m_hand->settle();
    ++m_handsPlayed;
    m_showdowns += outcome.showdown ? 1 : 0;
    // From here on the players' stacks are the true ones again. This must come before "lastChips"
    // and before the hand is reset, as the results exist only in the hand until now.
    for (int seat : m_hand->participants()) {
        m_players[static_cast<std::size_t>(seat)]->stack = m_hand->stack(seat);
    }
    if (outcome.showdown) {
        Json round = Json::object();
        round.set("currentRound", "Showdown");
        broadcast("Round", round);
    }
    Json potResults = Json::array();
    // Marks the seats that won any part of any pot, so a hand that took just a side pot is listed
    // among the winners.
    std::vector<bool> won(static_cast<std::size_t>(seatCount()), false);
    for (const PotResult& pot : outcome.pots) {
        Json winners = Json::array();
        for (const PotShare& share : pot.shares) {
            Json winner = Json::object();
            winner.set("seat", share.seat);
            winner.set("playerChip", m_hand->stack(share.seat));
            winner.set("winChip", share.amount);
            winner.set("highWinChip", share.amount);
            winners.push(winner);
            won[static_cast<std::size_t>(share.seat)] = true;
        }
        Json result = Json::object();
        result.set("winners", winners);
        potResults.push(result);
    }
    Json winnerHands = Json::array();
    Json loserHands = Json::array();
    for (int seat : outcome.shown) {
        Json hand = Json::object();
        hand.set("seat", seat);
        hand.set("holeCards", cardTexts(m_hand->holeCards(seat)));
        (won[static_cast<std::size_t>(seat)] ? winnerHands : loserHands).push(hand);
    }
    Json lastChips = Json::object();
    // Covers each occupied seat, including players who were not dealt in, with the seat number as
    // a text key.
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (const std::optional<Player>& player = m_players[static_cast<std::size_t>(seat)]) {
            lastChips.set(std::to_string(seat), player->stack);
        }
    }
    Json payload = Json::object();
    payload.set("potResults", potResults);
    if (outcome.showdown) {
        payload.set("winnerHands", winnerHands);
        payload.set("loserHands", loserHands);
    }
    payload.set("lastChips", lastChips);
    payload.set("timestamp", timestamp());
    if (m_listener != nullptr) {
        // Called with the stacks settled but the hand still in place, so what the listener sends
        // here reaches clients ahead of "HandResult".
        m_listener->beforeHandResult(*this);
    }
    broadcast("HandResult", payload);
    // The hand must be gone before afterHand: removePlayer leaves dealt seats alone, so leaving
    // and busted players would otherwise keep theirs.
    m_hand.reset();
    m_turn.reset();
    afterHand();
}

void DealerTable::afterHand()
{
    std::vector<int> busted;
    for (int seat = 0; seat < seatCount(); ++seat) {
        const std::optional<Player>& player = m_players[static_cast<std::size_t>(seat)];
        // A seat with an open buy-in has no chips either, but it did not go broke in this hand and
        // has already been asked.
        if (player && player->stack == 0 && player->buyInTimestamp.empty()) {
            busted.push_back(seat);
        }
    }
    // Of players who go broke together, the one who began the hand with more comes first: 5000
    // before 3000. Equal stacks stay in seat order. The listener gets the list in this order.
    std::stable_sort(busted.begin(), busted.end(), [&](int a, int b) {
        return m_players[static_cast<std::size_t>(a)]->stackAtHandStart > m_players[static_cast<std::size_t>(b)]->stackAtHandStart;
    });
    for (int seat = 0; seat < seatCount(); ++seat) {
        const std::optional<Player>& player = m_players[static_cast<std::size_t>(seat)];
        // Leavers go before the busted are handled, so a player who is both is not asked for a new
        // buy-in; the loop below skips the emptied seat.
        if (player && player->leaving) {
            removePlayer(seat);
        }
    }
    // At a tournament table the listener decides what becomes of the busted players. Cash tables
    // settle it here: a client is asked to buy in again, an opponent leaves.
    if (m_rules.kind == TableKind::SitAndGo) {
        if (m_listener != nullptr) {
            m_listener->onHandEnded(*this, busted);
        }
    } else {
        for (int seat : busted) {
            const std::optional<Player>& player = m_players[static_cast<std::size_t>(seat)];
            if (!player) {
                continue;
            }
            if (player->isClient) {
                askForBuyIn(seat);
            } else {
                removePlayer(seat);
                if (m_rules.refillOpponents) {
                    // The seat stays empty during the pause, and startHand seats the new opponent.
                    m_refillSeats.push_back(seat);
                }
            }
        }
    }
    // Scheduled whoever is left, as startHand itself finds out whether enough players remain.
    scheduleNextHand(m_rules.handPause);
}

} // namespace localnet::dealer
