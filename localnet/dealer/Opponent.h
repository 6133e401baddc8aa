// The dealer's opponents: a small fixed rule that weighs the strength of the opponent's own
// cards with the board against the price of calling. An opponent sees only what a player at
// the table sees: its own hole cards and the public state, never another seat's cards.
#pragma once

#include "localnet/dealer/BettingRound.h"
#include "localnet/dealer/Cards.h"
#include "localnet/dealer/Hand.h"

#include <string_view>
#include <vector>

namespace localnet::dealer {

enum class OpponentStyle {
    // Calls and raises with good cards only.
    Steady,
    // Calls wider and bluffs now and then, so more hands reach the river.
    Loose,
};

// Nullopt for a name that is no style.
std::optional<OpponentStyle> opponentStyleNamed(std::string_view name);

// What an opponent may know when it acts.
struct OpponentView {
    Game game = Game::Holdem;
    std::vector<Card> hole;
    std::vector<Card> board;
    Offer offer;
    int64_t bigBlind = 0;
    int64_t unit = 1;
    int64_t stack = 0;
    // Other seats still in the hand.
    int opponentsLive = 1;
};

// From 0 (hopeless) to 1 (the best hand): the own cards with the board, by a chart before the
// flop and by the made hand and its draws after it.
double handStrength(Game game, const std::vector<Card>& hole, const std::vector<Card>& board);

// The action for the offer; `mood`, drawn from the table's seeded random source in [0, 1),
// decides the occasional bluff, so a seed replays the same decisions.
Action decideAction(const OpponentView& view, OpponentStyle style, double mood);

} // namespace localnet::dealer
