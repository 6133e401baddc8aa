// The board of one table view: its five card places, and the operations the table view and the
// game-server session use of it.
#pragma once

#include "platform/scene/Component.h"

#include <string>

// FIXME: the board's cards, pots and win animations are not built yet; the card places are drawn
// and the other operations are logged.
class BoardCardLayer : public engine::Component {
public:
    static constexpr int kCardPlaceCount = 5;
    // The name of a card place's node below the board.
    static std::string cardPlaceName(int place) { return "CardPlace" + std::to_string(place); }

    // Resets the board for a new hand or a table being set up again.
    void initLayer();
    void stopTimersAndAnimations();
    // Ends the splash-pot effect on the board.
    void clearSplashPotHandAnimationObj();
    // Hides the five card-place backgrounds: a stud table has no board cards.
    void setHiddenBoardCardBgForStud();
};
