// A token component on a tweened node whose lifetime tells tweens whether the node still exists.
#pragma once

#include "platform/scene/Component.h"

namespace engine {

// Tweens keep a weak reference to this component next to the raw node pointer and touch the node
// only while the reference holds, so a node freed at the end of a frame is never dereferenced.
class TweenTarget : public Component {
public:
    // Finds or adds the token on the node; empty for a null node or one that is being destroyed.
    static WeakRef<TweenTarget> on(Node* node);
};

} // namespace engine
