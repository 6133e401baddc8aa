// The mystery-bounty animation set of one table view: the operations the table view uses of it.
#pragma once

#include "platform/scene/Component.h"

#include <string_view>

class MysteryBountyView;

// FIXME: the mystery-bounty animations are not built yet; the stop is logged.
class AnimationView : public engine::Component {
public:
    // The child that carries the mystery-bounty view.
    static constexpr std::string_view kMysteryBountyView = "MysteryBountyView";

    void stopTimersAndAnimations();
    // The table's mystery-bounty view; null when the template has none.
    MysteryBountyView* mysteryBountyView() const;
};
