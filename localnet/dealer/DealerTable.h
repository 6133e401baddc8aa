// One table the dealer runs: seats and players, hands one after the other on the server's
// clock, the opponents' turns, the entered clients' answers, and every packet of play for the
// clients watching. Time passes only through runDue, so tests drive it with a clock of their own.
#pragma once

#include "localnet/dealer/ClientLink.h"
#include "localnet/dealer/DealerRules.h"
#include "localnet/dealer/Hand.h"

#include "platform/json/Json.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localnet::dealer {

class DealerTable;

// What a sit-and-go adds to a table: it hears of every hand's end and adds its level to the
// table state a client gets.
class TableListener {
public:
    virtual ~TableListener() = default;
    // The seats that have no chips left after the hand, the one that started with more first.
    virtual void onHandEnded(DealerTable& table, const std::vector<int>& busted) = 0;
    virtual void addToTableState(engine::Json& payload) const = 0;
    // The hand's stacks are settled and its result is about to go out.
    virtual void beforeHandResult(DealerTable& /*table*/) {}
};

struct Entrant {
    // The player's external id, which the client recognises as its own in seat packets.
    std::string id;
    std::string name;
    std::shared_ptr<ClientLink> link;
    // The server channel the client was given for this table.
    int64_t channel = 0;
};

class DealerTable {
public:
    struct Player {
        std::string id;
        std::string name;
        // A client plays this seat; otherwise the dealer's rule does.
        bool isClient = false;
        OpponentStyle style = OpponentStyle::Steady;
        int64_t stack = 0;
        bool sitIn = true;
        bool sitOutNextHand = false;
        // Leaves the seat once the hand is over.
        bool leaving = false;
        // Left a tournament table: sits in again when the client comes back.
        bool leftTable = false;
        int timeoutsInARow = 0;
        double timeBankLeft = 0;
        // The stack at the start of the last hand: who busts with more ranks higher.
        int64_t stackAtHandStart = 0;
        // The open buy-in request of a busted client, and when it runs out.
        std::string buyInTimestamp;
        double buyInDeadline = 0;
    };

    // The client's request to act is answered after its time-out plus this much: the client's
    // own time-out, which starts when its packet queue reaches the request, comes first.
    static constexpr double kTurnGraceSeconds = 3;
    static constexpr double kBuyInSeconds = 60;

    DealerTable(TableRules rules, uint64_t seed);

    const TableRules& rules() const { return m_rules; }
    void setListener(TableListener* listener) { m_listener = listener; }

    std::optional<double> nextDue() const { return m_dueAt; }
    // Runs every step that is due by `now`, in order.
    void runDue(double now);

    // Deals once two players can play (the first hand after the deal pause).
    // The first hand follows the deal pause, or `firstHandPause` seconds when that is longer.
    void open(double now, double firstHandPause = 0);
    // Deals no further hand; the one running ends.
    void close() { m_closed = true; }
    bool isOpen() const { return m_opened && !m_closed; }

    // A client enters on its server channel: gets the table state, takes its seat again or sits
    // down in a free one (it watches when none is free or `seat` is false).
    void enter(double now, const Entrant& entrant, bool seat = true);
    bool isWatchedBy(const ClientLink& link, int64_t channel) const;
    // Seats a client's player in a free seat (the user's seat first) before it enters, as a
    // sit-and-go registration does; -1 when it already sits, no seat is free or the
    // tournament has started.
    int seatClient(const std::string& id, const std::string& name);
    // A packet of a client that watches on that channel: "Selection", "SelectionTimeout",
    // "ReadyForNextHand", "TrySitOut", "Rejoin", "BuyChip", "Leave".
    void receive(double now, const ClientLink& link, int64_t channel, std::string_view type, const engine::Json& payload);

    // For the sit-and-go: the blinds of the next hand, taking a busted player out, and packets
    // to every client watching.
    void setLevel(const BlindLevel& level);
    void removePlayer(int seat);
    void broadcast(std::string_view type, const engine::Json& payload);

    int seatCount() const { return m_rules.seats; }
    const std::optional<Player>& player(int seat) const { return m_players[static_cast<std::size_t>(seat)]; }
    int seatOf(std::string_view id) const;
    int playersWithChips() const;
    bool isHandRunning() const { return m_hand.has_value(); }
    const Hand* hand() const { return m_hand ? &*m_hand : nullptr; }
    int64_t handNumber() const { return m_handNumber; }
    int handsPlayed() const { return m_handsPlayed; }
    int showdowns() const { return m_showdowns; }
    int button() const { return m_button; }
    // Every chip that sat down at the table, and every chip that left it with a player.
    int64_t chipsBroughtIn() const { return m_chipsIn; }
    int64_t chipsTakenOut() const { return m_chipsOut; }
    // The stacks of the seated players and the chips of the hand running.
    int64_t chipsOnTable() const;

    // "1767225600000" onwards: unique and growing, so every request is answered once.
    std::string timestamp();
    // The next hand deals these hole cards (by seat) and this board (arrangedDeck): tests deal
    // known hands with it.
    void arrangeNextHand(std::vector<std::vector<Card>> holeBySeat, std::vector<Card> board)
    {
        m_arranged = Arranged{std::move(holeBySeat), std::move(board)};
    }

private:
    struct Watcher {
        std::weak_ptr<ClientLink> link;
        int64_t channel = 0;
        std::string id;
        std::string name;
    };
    struct PendingTurn {
        int seat = -1;
        std::string timestamp;
        bool onTimeBank = false;
        double startedAt = 0;
    };

    void after(double seconds, std::function<void()> step);
    void seatOpponents();
    // "dealer-<game>-<n>" (or the rules' prefix with "-<n>"): unique among the table's opponents.
    std::string newOpponentId();
    void sitDown(int seat, Player player);
    int freeSeat(int preferred) const;

    // The hand's course, step by step.
    void scheduleNextHand(double pause);
    void startHand();
    void nextTurn();
    void opponentActs(int seat);
    void clientTimesOut(int seat);
    void perform(int seat, Action action);
    void endStreet();
    void dealStreet();
    void finishHand();
    void afterHand();
    void askForBuyIn(int seat);

    // A client's packets.
    void onSelection(const Watcher& from, const engine::Json& payload);
    void onSelectionTimeout(const Watcher& from, const engine::Json& payload);
    void onBuyChip(const Watcher& from, const engine::Json& payload);
    // A watching player asks for a free seat: it is reserved for the player until the buy-in.
    void onTryJoin(const Watcher& from, const engine::Json& payload);
    void onLeave(const ClientLink& link, int64_t channel);
    void sitOut(int seat);
    void sitIn(int seat);
    void sendError(const Watcher& to, std::string_view code, std::string_view context);

    // Packets: the same to every watcher, or made for each watcher's own seat (-1: none).
    void sendTo(const Watcher& watcher, std::string_view type, const engine::Json& payload);
    void sendEach(std::string_view type, const std::function<engine::Json(int seat)>& payloadFor);
    void sendToSeat(int seat, std::string_view type, const engine::Json& payload);
    void sendRequest(int seat);
    // Offers every other player of the table still in the hand the choices they may tick while
    // the acting seat decides.
    void sendPreActions(int actingSeat);
    engine::Json tableState(int seat) const;
    // A seat as the table state lists it and a "Seat" packet carries it.
    engine::Json sitter(int seat) const;
    engine::Json holeCardsFor(int viewer) const;
    Offer offerNow() const;

    TableRules m_rules;
    SeededRandom m_random;
    TableListener* m_listener = nullptr;
    std::vector<std::optional<Player>> m_players;
    std::vector<Watcher> m_watchers;
    std::optional<Hand> m_hand;
    std::optional<PendingTurn> m_turn;
    std::vector<int> m_refillSeats;
    struct Arranged {
        std::vector<std::vector<Card>> hole;
        std::vector<Card> board;
    };
    std::optional<Arranged> m_arranged;
    int m_button = -1;
    int64_t m_handNumber = 0;
    int m_handsPlayed = 0;
    int m_showdowns = 0;
    int m_raisesThisStreet = 0;
    bool m_cardsShown = false;
    bool m_opened = false;
    bool m_closed = false;
    int m_opponentsMade = 0;
    int64_t m_chipsIn = 0;
    int64_t m_chipsOut = 0;
    int64_t m_lastStamp = 0;
    double m_now = 0;
    std::optional<double> m_dueAt;
    std::function<void()> m_step;
};

} // namespace localnet::dealer
