// A component that plays frame animations: clips, triggers and transitions, sprites and events.
#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"
#include "platform/signal/Signal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WakePlan;

// The animator advances in the animation stage of the frame while it is active and enabled.
//
// Time: a clip started by play() during a frame is at 0 when that frame's animation stage runs, and
// advances by the frame deltas after that (times speed), so events fire at exact engine times.
// Every event fires once per pass through the clip, in time order, however long the step: a step
// over several loops fires each loop's events. An event at the clip's length fires at the end of
// the pass, before the clip end; an event at 0 fires when a pass begins (after the previous end).
//
// Dispatch of an event: node()->sendMessage(event name, argument) with the argument as a
// std::string, an int or an empty std::any, then onEvent. Dispatch of a clip end, at the end of
// every pass (each loop of a looping clip, once for a clip that does not loop):
// node()->sendMessage(kClipEndMessage, clip name as std::string), then onClipEnd. A receiver that
// plays another clip, or replaces the playing one, ends the step of the old clip there.
//
// Triggers stay set until a transition consumes them (or resetTrigger). After advancing the
// current clip, the first transition in the order added whose trigger is set and whose source is
// the current clip or kAnyState starts its clip; that clip's events at 0 fire in the same frame.
class Animator : public Component {
public:
    static constexpr std::string_view kAnyState = "*";
    static constexpr std::string_view kClipEndMessage = "onClipEnd";

    using SpriteSetter = std::function<void(const std::string&)>;

    // A clip of the same name replaces the old one; replacing the playing clip restarts it.
    void addClip(AnimationClip clip);
    bool hasClip(std::string_view name) const;
    // The entry clip; it starts at once when nothing plays yet.
    void setDefaultClip(std::string name);
    void addTransition(std::string from, std::string trigger, std::string to);
    // When `from` (a clip that does not loop) ends, `to` starts with the rest of the step.
    void addEndTransition(std::string from, std::string to);

    // Starts the clip from its beginning, also when it already plays; false for an unknown clip.
    bool play(std::string_view clipName);
    void setTrigger(std::string name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;

    // A multiplier of the frame time; below 0 counts as 0.
    void setSpeed(double speed);
    double speed() const { return m_speed; }

    const std::string& currentClip() const { return m_current; }
    // Passes done plus the part of the current one: 2.25 is a quarter into the third loop. A clip
    // that does not loop stays at 1 once it has ended.
    double normalizedTime() const;
    bool hasEnded() const { return m_ended; }

    // Where frames go; without one they go to the first ISpriteTarget component on the node.
    void setSpriteSetter(SpriteSetter setter) { m_spriteSetter = std::move(setter); }

    Signal<const AnimationEvent&> onEvent;
    Signal<const std::string&> onClipEnd;

protected:
    void awake() override;
    void onDestroy() override;

private:
    struct Clip {
        AnimationClip clip;
        int64_t lengthMicros = 0;
        std::vector<int64_t> spriteTimes;
        std::vector<int64_t> eventTimes;
    };
    struct Transition {
        std::string from;
        std::string trigger;
        std::string to;
    };

    static constexpr int64_t kBeforeStart = -1;

    void step(int64_t deltaMicros);
    // While a clip plays the loop wakes for its next sprite, event or end, and in the next frame
    // for a trigger that a transition takes.
    void planWake(WakePlan& plan) const;
    bool hasTransitionReady() const;
    void advance(int64_t micros);
    void enter(const std::string& clipName);
    bool takeTransition();
    void dispatchEvent(const AnimationEvent& event);
    void dispatchClipEnd(const std::string& clipName);
    void applySprite(const Clip& clip);
    void showSprite(const std::string& sprite);
    const Clip* findClip(std::string_view name) const;

    std::map<std::string, Clip, std::less<>> m_clips;
    std::vector<Transition> m_transitions;
    std::map<std::string, std::string, std::less<>> m_endTransitions;
    std::set<std::string, std::less<>> m_triggers;
    std::string m_default;
    std::string m_current;
    int64_t m_passTime = 0;
    int64_t m_passIndex = 0;
    int64_t m_cursor = kBeforeStart;
    bool m_ended = false;
    double m_speed = 1;
    uint64_t m_generation = 0;
    // The frame in which play() last ran: that frame's step does not advance the new clip.
    uint64_t m_playedFrame = 0;
    std::optional<std::string> m_shownSprite;
    SpriteSetter m_spriteSetter;
    uint64_t m_hookId = 0;
    uint64_t m_wakeId = 0;
};

} // namespace engine
