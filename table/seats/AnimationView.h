// The mystery-bounty animation set of one table view: the operations the table view uses of it.
#pragma once

#include "platform/scene/Component.h"

// FIXME: the mystery-bounty animations are not built yet; the stop is logged.
class AnimationView : public engine::Component {
public:
    void stopTimersAndAnimations();
};
