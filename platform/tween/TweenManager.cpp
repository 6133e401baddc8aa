// Stepping, killing and per-engine lookup of tweens.
#include "platform/tween/TweenManager.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <utility>

namespace engine {

// Registers a hook in the animation stage that steps the engine's top-level tweens with the
// frame's delta. Added tweens are stamped with the current frame, stepped from a later one, and
// dropped from the list at the end of the step in which they are found finished or nested.
TweenManager::TweenManager(Engine& engine)
    : m_engine(engine)
{
    m_hookId = engine.addStageHook(FrameStage::Animation, [this](double) { step(m_engine.time().deltaMicros()); });
}

TweenManager::~TweenManager()
{
    // The hook captures this manager, so it must not outlive it.
    m_engine.removeStageHook(m_hookId);
}

void TweenManager::add(const std::shared_ptr<TweenCore>& tween)
{
    if (!tween) {
        return;
    }
    tween->setCreatedFrame(m_engine.time().frameCount());
    m_tweens.push_back(tween);
}

void TweenManager::step(int64_t deltaMicros)
{
    const uint64_t frame = m_engine.time().frameCount();
    // Callbacks may add tweens (they wait for the next frame) or kill any tween; walk by index.
    for (std::size_t index = 0; index < m_tweens.size(); ++index) {
        // An owning copy, since a callback that adds a tween can reallocate the vector.
        std::shared_ptr<TweenCore> tween = m_tweens[index];
        if (tween->isNested() || tween->isFinished() || tween->createdFrame() == frame) {
            continue;
        }
        // Checked before the pause flag, so a paused tween also ends when its node goes away.
        if (!tween->isLinkAlive()) {
            tween->finishQuietly();
            continue;
        }
        if (!tween->isPaused()) {
            tween->advance(deltaMicros);
        }
    }
    // Erasing waits until the walk is over, so the indices stay valid during callbacks.
    std::erase_if(m_tweens, [](const auto& tween) { return tween->isNested() || tween->isFinished(); });
}

std::vector<std::shared_ptr<TweenCore>> TweenManager::liveTweens() const
{
    std::vector<std::shared_ptr<TweenCore>> live;
    for (const auto& tween : m_tweens) {
        if (!tween->isNested() && !tween->isFinished()) {
            live.push_back(tween);
        }
    }
    return live;
}

int TweenManager::killTweensOf(const Node* node, KillMode mode)
{
    int killed = 0;
    // Walks a snapshot, because completion callbacks may add tweens to the list.
    for (const auto& tween : liveTweens()) {
        // The callback of an earlier kill may have finished this one, which then is not counted.
        if (tween->targets(node) && !tween->isFinished()) {
            tween->kill(mode);
            ++killed;
        }
    }
    return killed;
}

void TweenManager::killAll(KillMode mode)
{
    for (const auto& tween : liveTweens()) {
        tween->kill(mode);
    }
}

bool TweenManager::isTweening(const Node* node) const
{
    return std::any_of(m_tweens.begin(), m_tweens.end(), [&](const auto& tween) {
        // A tween whose node has died stays listed until the next step, so liveness is asked here
        // too.
        return !tween->isNested() && !tween->isFinished() && tween->targets(node) && tween->isLinkAlive();
    });
}

std::size_t TweenManager::activeCount() const
{
    return liveTweens().size();
}

} // namespace engine
