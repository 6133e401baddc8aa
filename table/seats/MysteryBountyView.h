// The mystery-bounty view of one table view: what the table controllers and the board ask of it.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

// FIXME: the intro coin, the prize publish and the knock-out animations are not built yet; the
// knock-out of a loser and the snapshot are logged, an intro or a publish ends its set on the next
// frame (so the table's held queue goes on), and the view answers whether a knock-out animation
// object stands below it.
class MysteryBountyView : public engine::Component {
public:
    // Knock-out animation objects are children whose names start with this.
    static constexpr std::string_view kKoVillainPrefix = "BountyKoVillain";

    // True while a knock-out villain animation object exists.
    bool isRunningBountyKoVillainAnimation() const;
    // Plays the knock-out of a loser's bounty (as money text) at a seat.
    void runMysteryBountyKoVillainAnimation(const std::string& bountyText, int32_t seat);
    // The intro coin with the bounty pool (as money text), and the publish of the bounty list in
    // its long or short form; each set ends by clearing its objects and releasing the table's
    // queue (`clearMysteryBountyAnimation`, `finishMysteryBountyAnimation`).
    void runMysteryBountyIntroCoinAnimation(int32_t slot, const std::string& poolText);
    void runMysteryBountyPublishAnimation(int32_t slot, const engine::Json& distribution, bool isShort);
    void clearMysteryBountyAnimationObjs();
    // Refreshes the snapshot of the bounties shown on the table.
    void updateBountyPublishSnapshot();

private:
    void endAnimationSet(int32_t slot);
};
