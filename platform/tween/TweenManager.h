// The tweens of one engine, stepped together in the animation stage of every frame.
#pragma once

#include "platform/tween/TweenCore.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Engine;
class Node;

// The manager of an engine (`engine.services().tweens()`) is made on first use and goes away with
// its engine. A tween created during a frame is first stepped in the next one,
// so a tween started at engine time t with duration d ends at exactly t + d.
class TweenManager {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void add(const std::shared_ptr<TweenCore>& tween);
    void step(int64_t deltaMicros);

    // Kills the top-level tweens that target or are linked to the node; returns how many.
    int killTweensOf(const Node* node, KillMode mode = KillMode::Quiet);
    void killAll(KillMode mode = KillMode::Quiet);
    bool isTweening(const Node* node) const;
    std::size_t activeCount() const;

    Engine& engine() const { return m_engine; }

private:
    std::vector<std::shared_ptr<TweenCore>> liveTweens() const;

    Engine& m_engine;
    uint64_t m_hookId = 0;
    std::vector<std::shared_ptr<TweenCore>> m_tweens;
};

} // namespace engine
