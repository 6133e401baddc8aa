// The felt's part of the table-view template: the felt and its logos, the title and hand lines,
// the cap text, the bomb-pot logo, the level line, a fast-fold pool's waiting line and the jackpot
// frame with its payout block.
#pragma once

#include "platform/scene/Vec2.h"

namespace engine {
class Node;
}

class TableFeltBuilder {
public:
    // The felt's places, in world units from the felt's centre.
    struct Places {
        static constexpr engine::Vec2 kTitleLine1{0, 1.35F};
        static constexpr engine::Vec2 kTitleLine2{0, 0.93F};
        // The hand numbers and the cap stand left-aligned in the felt's lower left, clear of the
        // pots under the board and above the lower side seat.
        static constexpr float kHandLineLeft = -2.0F;
        static constexpr float kHandLineWidth = 1.45F;
        static constexpr engine::Vec2 kCurrentHand{kHandLineLeft + kHandLineWidth / 2, -0.6F};
        static constexpr engine::Vec2 kLastHand{kHandLineLeft + kHandLineWidth / 2, -0.85F};
        static constexpr engine::Vec2 kCapChip{kHandLineLeft + kHandLineWidth / 2, -1.1F};
        // The level line, between the lower side seats: lower on screens taller than the split
        // ratio.
        static constexpr engine::Vec2 kStatus{0, -1.65F};
        static constexpr engine::Vec2 kStatusTall{0, -1.75F};
        // The title keeps between the side seats' boxes, shrinking to fit.
        static constexpr float kTitleWidth = 2.4F;
        static constexpr engine::Vec2 kLogoPlate{0, -2.35F};
        static constexpr engine::Vec2 kLogoPlateTall{0, -2.45F};
        // The jackpot layout: the frame with the prize above the board, the lines above it.
        static constexpr engine::Vec2 kJackpotCurrentHand{0, 2.3F};
        static constexpr engine::Vec2 kJackpotTitleLine2{0, 2.6F};
        static constexpr engine::Vec2 kJackpotLogo{0, 2.0F};
        static constexpr engine::Vec2 kJackpotPrizePool{0, 1.45F};
        static constexpr engine::Vec2 kJackpotPrizePoolSize{2.1F, 0.6F};
        static constexpr engine::Vec2 kPayout{0, -1.5F};
        // A fast-fold pool's waiting line, where the board will be, below the title.
        static constexpr engine::Vec2 kWaitingForTable{0, 0.3F};
    };

    // Makes the felt below the view, with its `tableView`; the felt's node.
    static engine::Node* build(engine::Node* view, engine::Vec2 railSize, engine::Vec2 feltSize, engine::Vec2 centre);
};
