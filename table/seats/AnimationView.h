// The animation layer of one table view, whose content is the mystery-bounty view.
#pragma once

#include "platform/scene/Component.h"

#include <string_view>

class MysteryBountyView;

class AnimationView : public engine::Component {
public:
    // The child that carries the mystery-bounty view.
    static constexpr std::string_view kMysteryBountyView = "MysteryBountyView";

    // The table is reset or left: the mystery-bounty animations stop.
    void stopTimersAndAnimations();
    // "BountySafeTitleAni": the publish title has ended, its hold before the bounce starts.
    void AnimationCompleteHandler(std::string_view name);
    // The table's mystery-bounty view; null when the template has none.
    MysteryBountyView* mysteryBountyView() const;
};
