// The mystery-bounty view of one table view: what the table controllers and the board ask of it.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

// FIXME: the intro coin, the prize publish and the knock-out animations are not built yet; the
// knock-out of a loser is logged, and the view answers whether a knock-out animation object
// stands below it.
class MysteryBountyView : public engine::Component {
public:
    // Knock-out animation objects are children whose names start with this.
    static constexpr std::string_view kKoVillainPrefix = "BountyKoVillain";

    // True while a knock-out villain animation object exists.
    bool isRunningBountyKoVillainAnimation() const;
    // Plays the knock-out of a loser's bounty (as money text) at a seat.
    void runMysteryBountyKoVillainAnimation(const std::string& bountyText, int32_t seat);
};
