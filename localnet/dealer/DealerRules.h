// The dealer's part of a scenario: the cash tables and sit-and-gos it deals, read from the
// "dealer" object of the game server (the format is in localnet/scenarios/README.md).
#pragma once

#include "localnet/dealer/Hand.h"
#include "localnet/dealer/Opponent.h"

#include "platform/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace localnet::dealer {

enum class TableKind { Cash, SitAndGo };

struct OpponentRules {
    std::string name;
    // -1: the next free seat.
    int seat = -1;
    // 0: the table's buy-in.
    int64_t chip = 0;
    OpponentStyle style = OpponentStyle::Steady;
};

struct BlindLevel {
    int64_t smallBlind = 0;
    int64_t bigBlind = 0;
    int64_t ante = 0;
};

struct TableRules {
    TableKind kind = TableKind::Cash;
    int64_t gameNumber = 0;
    int64_t tableNumber = 1;
    std::string title;
    Game game = Game::Holdem;
    Limit limit = Limit::NoLimit;
    int seats = 6;
    int64_t smallBlind = 50;
    int64_t bigBlind = 100;
    int64_t ante = 0;
    // Every amount a whole chip (a multiple of 100 cents), as at tournament tables.
    bool wholeChips = false;
    // The stack a player sits down with; a busted player may buy in again between the two
    // bounds.
    int64_t buyIn = 10000;
    int64_t minBuyIn = 0;
    int64_t maxBuyIn = 0;
    // The seat a player who enters takes, when free; -1: the first free seat.
    int userSeat = -1;
    // An entering player takes a seat at once; otherwise the player watches and takes a free
    // seat with "TryJoin" and a buy-in.
    bool seatOnEnter = true;
    // Seconds: the player's time to act, the time bank, and the pauses of the dealing.
    double timeout = 15;
    double timeBank = 0;
    double dealPause = 1.5;
    double actionPause = 1;
    double streetPause = 1;
    double handPause = 4;
    // Time-outs in a row after which a player is sat out; 0: never.
    int sitOutAfterTimeouts = 0;
    std::vector<OpponentRules> opponents;
    // A busted opponent at a cash table leaves and a new one sits down in the seat.
    bool refillOpponents = true;
    // The opponents' ids start with this; "dealer-<gameNumber>" when empty.
    std::string opponentIdPrefix;
    // The number of the table's first hand; the later ones count up from it.
    int64_t firstHandNumber = 1;

    int64_t unit() const { return wholeChips ? 100 : 1; }
};

// A mystery-bounty sit-and-go: its pool and hidden bounties ({"bounty": cents, "entries": n}),
// announced `announceSeconds` before its first hand; every player carries `seatBounty`, and a
// player who busts another wins the next hidden bounty in turn.
struct MysteryBountyRules {
    int64_t bountyPool = 0;
    engine::Json distribution;
    int64_t announceSeconds = 15;
    int64_t seatBounty = 0;
};

struct SitAndGoRules {
    TableRules table;
    std::optional<MysteryBountyRules> mysteryBounty;
    std::vector<BlindLevel> levels;
    double levelSeconds = 180;
    // One prize item per place from the first ({"type": "Cash", "value": cents}).
    std::vector<engine::Json> prizes;
    int64_t buyIn = 0;
    int64_t buyInFee = 0;
};

// A fast-fold pool: every table a player is moved to is a new one of these rules (its table
// numbers counting up from `table.tableNumber`), seated with opponents drawn from `players`.
struct FastFoldPoolRules {
    TableRules table;
    std::vector<std::string> players;
};

struct DealerRules {
    uint64_t seed = 1;
    std::vector<TableRules> tables;
    std::vector<SitAndGoRules> sitAndGos;
    std::vector<FastFoldPoolRules> fastFoldPools;
};

// The rules of a "dealer" object; nullopt with the reason when they are not valid. An empty
// handle gives no tables.
std::optional<DealerRules> readDealerRules(const engine::Json& dealer, std::string* error = nullptr);

// The round names of the game server: "FirstBet" before the flop to "FourthBet" on the river.
std::string_view roundName(Street street);

} // namespace localnet::dealer
