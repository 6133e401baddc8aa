// The liveness token of tweened nodes.
#include "platform/tween/TweenTarget.h"

namespace engine {

WeakRef<TweenTarget> TweenTarget::on(Node* node)
{
    if (node == nullptr || node->isDestroyPending()) {
        return {};
    }
    auto* token = node->getComponent<TweenTarget>();
    if (token == nullptr || token->isDestroyed()) {
        token = node->addComponent<TweenTarget>();
    }
    return token->weakRef(token);
}

} // namespace engine
