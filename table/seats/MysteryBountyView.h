// The mystery-bounty view of one table view: what the table controllers ask of it.
#pragma once

#include "platform/scene/Component.h"

#include <string_view>

// FIXME: the intro coin, the prize publish and the knock-out animations are not built yet; the
// view only answers whether a knock-out animation object stands below it.
class MysteryBountyView : public engine::Component {
public:
    // Knock-out animation objects are children whose names start with this.
    static constexpr std::string_view kKoVillainPrefix = "BountyKoVillain";

    // True while a knock-out villain animation object exists.
    bool isRunningBountyKoVillainAnimation() const;
};
