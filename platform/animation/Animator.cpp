// The animator: clip playback, triggers and transitions, sprite frames and event dispatch.
#include "platform/animation/Animator.h"

#include "platform/animation/SpriteTarget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/WakePlan.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Animator::awake()
{
    // The hook and the wake source hold weak references, so a call that comes after the animator
    // is gone does nothing.
    auto self = weakRef(this);
    m_hookId = engine().addStageHook(FrameStage::Animation, [self](double) {
        if (Animator* animator = self.get()) {
            animator->step(animator->engine().time().deltaMicros());
        }
    });
    m_wakeId = engine().addWakeSource([self](WakePlan& plan) {
        if (const Animator* animator = self.get()) {
            animator->planWake(plan);
        }
    });
}

void Animator::onDestroy()
{
    // An id of 0 means not registered; resetting it makes a second call harmless.
    if (m_hookId != 0) {
        engine().removeStageHook(m_hookId);
        m_hookId = 0;
    }
    if (m_wakeId != 0) {
        engine().removeWakeSource(m_wakeId);
        m_wakeId = 0;
    }
}

void Animator::addClip(AnimationClip clip)
{
    // Written as a negated comparison so that NaN is caught along with negative lengths.
    if (!(clip.length >= 0)) {
        log::warn("animator: clip \"" + clip.name + "\" has no valid length; it lasts 0 s");
        clip.length = 0;
    }
    Clip entry;
    entry.lengthMicros = Time::toMicros(clip.length);
    // A looping clip of zero length would keep advance in its loop for good, because each pass
    // would end at once without using up time.
    if (clip.loop && entry.lengthMicros == 0) {
        log::warn("animator: clip \"" + clip.name + "\" of no length cannot loop");
        clip.loop = false;
    }
    auto byTime = [](const auto& left, const auto& right) { return left.time < right.time; };
    // The stable sort keeps keys of equal time in the order they were added: such events fire in
    // that order, and of such sprites the last one shows.
    std::stable_sort(clip.sprites.begin(), clip.sprites.end(), byTime);
    std::stable_sort(clip.events.begin(), clip.events.end(), byTime);
    for (const auto& key : clip.sprites) {
        entry.spriteTimes.push_back(Time::toMicros(key.time));
    }
    for (const auto& event : clip.events) {
        int64_t time = Time::toMicros(event.time);
        // Playback does not go past the length, so a later event could not be reached. In a clip
        // of 1 s, an event at 1.5 s is moved to 1 s.
        if (time > entry.lengthMicros) {
            log::warn("animator: event \"" + event.name + "\" lies past the end of \"" + clip.name + "\"; it fires at the end");
            time = entry.lengthMicros;
        }
        entry.eventTimes.push_back(time);
    }
    std::string name = clip.name;
    entry.clip = std::move(clip);
    m_clips.insert_or_assign(name, std::move(entry));
    // Replacing the clip that is playing restarts it. The new generation also tells a running
    // advance to stop using the old contents.
    if (name == m_current) {
        enter(name);
    }
}

bool Animator::hasClip(std::string_view name) const
{
    return findClip(name) != nullptr;
}

void Animator::setDefaultClip(std::string name)
{
    m_default = std::move(name);
    // Starts only when nothing has been entered yet, and play fails for an unknown clip, so the
    // clip has to be added before it is made the default.
    if (m_current.empty()) {
        play(m_default);
    }
}

void Animator::addTransition(std::string from, std::string trigger, std::string to)
{
    // The order of adding is the priority: takeTransition uses the first one that fits.
    m_transitions.push_back({std::move(from), std::move(trigger), std::move(to)});
}

void Animator::addEndTransition(std::string from, std::string to)
{
    m_endTransitions.insert_or_assign(std::move(from), std::move(to));
}

bool Animator::play(std::string_view clipName)
{
    if (findClip(clipName) == nullptr) {
        log::warn("animator: no clip \"" + std::string(clipName) + "\"");
        return false;
    }
    enter(std::string(clipName));
    // Remembers the frame so that step adds no time in it; the clip starts at 0 instead of
    // skipping the time that passed before the call.
    m_playedFrame = node() != nullptr ? engine().time().frameCount() : 0;
    return true;
}

void Animator::setTrigger(std::string name)
{
    // Setting a trigger twice before it is used counts once. It stays set until a transition takes
    // it or resetTrigger removes it.
    m_triggers.insert(std::move(name));
}

void Animator::resetTrigger(std::string_view name)
{
    auto found = m_triggers.find(name);
    if (found != m_triggers.end()) {
        m_triggers.erase(found);
    }
}

bool Animator::isTriggerSet(std::string_view name) const
{
    return m_triggers.find(name) != m_triggers.end();
}

void Animator::setSpeed(double speed)
{
    // Negative values and NaN become 0, which holds the clip still; triggers can still change
    // clips.
    m_speed = speed > 0 ? speed : 0;
}

double Animator::normalizedTime() const
{
    const Clip* clip = findClip(m_current);
    if (clip == nullptr) {
        return 0;
    }
    if (m_ended) {
        return 1;
    }
    if (clip->lengthMicros == 0) {
        return 0;
    }
    // Whole passes plus the part of the present one: 250,000 of 1,000,000 microseconds into the
    // third pass gives 2.25.
    return static_cast<double>(m_passIndex) + static_cast<double>(m_passTime) / static_cast<double>(clip->lengthMicros);
}

void Animator::step(int64_t deltaMicros)
{
    if (!isActiveAndEnabled() || node()->isDestroyPending()) {
        return;
    }
    int64_t micros = 0;
    if (engine().time().frameCount() != m_playedFrame) {
        // Scaled and rounded to whole microseconds: 16,667 at half speed is 8,333.5 and becomes
        // 8,334.
        micros = static_cast<int64_t>(std::llround(static_cast<double>(deltaMicros) * m_speed));
    }
    if (!m_current.empty()) {
        advance(micros);
    }
    // Checked after advancing, so a trigger set by an event of this step already counts. The
    // advance by 0 fires the new clip's events at time 0 in the same frame.
    if (takeTransition()) {
        advance(0);
    }
}

bool Animator::hasTransitionReady() const
{
    if (m_triggers.empty()) {
        return false;
    }
    // Uses the same conditions as takeTransition, including that the target clip exists; otherwise
    // a trigger that cannot be taken would ask for a new frame again and again.
    return std::any_of(m_transitions.begin(), m_transitions.end(), [this](const Transition& transition) {
        return (transition.from == m_current || transition.from == kAnyState) && isTriggerSet(transition.trigger)
            && findClip(transition.to) != nullptr;
    });
}

void Animator::planWake(WakePlan& plan) const
{
    if (!isActiveAndEnabled() || node()->isDestroyPending()) {
        return;
    }
    if (hasTransitionReady()) {
        plan.nextFrame();
        return;
    }
    const Clip* clip = m_ended ? nullptr : findClip(m_current);
    // An ended or halted clip changes nothing by itself, so no wake is planned.
    if (clip == nullptr || m_speed <= 0) {
        return;
    }
    // Key times are sorted; the clip's end counts as a key (an end transition, a loop's events).
    int64_t next = clip->lengthMicros;
    const auto sprite = std::upper_bound(clip->spriteTimes.begin(), clip->spriteTimes.end(), m_passTime);
    if (sprite != clip->spriteTimes.end()) {
        next = std::min(next, *sprite);
    }
    // Events are searched from m_cursor, not m_passTime: before the first advance it lies before
    // the start, so an event at 0 is still found.
    const auto event = std::upper_bound(clip->eventTimes.begin(), clip->eventTimes.end(), m_cursor);
    if (event != clip->eventTimes.end()) {
        next = std::min(next, *event);
    }
    // Clip time is turned into real time: a key 300,000 microseconds ahead at speed 2 is 150,000
    // away. Rounding up avoids waking just before the key.
    const auto left = static_cast<int64_t>(std::ceil(static_cast<double>(next - m_passTime) / m_speed));
    if (left < Time::kMicrosPerSecond / 60) {
        plan.nextFrame();
    } else {
        plan.at(engine().time().timeMicros() + left);
    }
}

void Animator::advance(int64_t micros)
{
    // A receiver may enter another clip during a dispatch. The changed generation shows it, and
    // the rest of this advance is dropped.
    uint64_t generation = m_generation;
    int64_t remaining = micros;
    while (!m_ended) {
        const Clip* clip = findClip(m_current);
        if (clip == nullptr) {
            return;
        }
        const int64_t length = clip->lengthMicros;
        // At 900,000 of 1,000,000 with 300,000 to go, the target is 1,200,000: the pass stops at
        // the end, and the remaining 200,000 go to the next pass or the following clip.
        const int64_t target = m_passTime + remaining;
        const bool reachesEnd = target >= length;
        const int64_t stop = reachesEnd ? length : target;
        for (std::size_t index = 0; index < clip->eventTimes.size(); ++index) {
            int64_t time = clip->eventTimes[index];
            // The cursor is excluded and the stop included, so an event fires once per pass even
            // if a step ends exactly on it.
            if (time > m_cursor && time <= stop) {
                // A copy: the receiver may replace the clip that holds the event.
                AnimationEvent event = clip->clip.events[index];
                dispatchEvent(event);
                if (m_generation != generation) {
                    return;
                }
            }
        }
        m_cursor = stop;
        m_passTime = stop;
        applySprite(*clip);
        if (!reachesEnd) {
            return;
        }
        remaining = target - length;
        // Name and loop flag are copied because a receiver of the end message may replace the
        // clip. The message is sent after each pass of a loop too.
        std::string name = clip->clip.name;
        bool loops = clip->clip.loop;
        dispatchClipEnd(name);
        if (m_generation != generation) {
            return;
        }
        if (loops) {
            ++m_passIndex;
            m_passTime = 0;
            // Back before the start, so events at time 0 fire again in the new pass.
            m_cursor = kBeforeStart;
            continue;
        }
        // Entering a following clip clears the flag again and the loop goes on with the time left;
        // without one the loop ends here and the last sprite stays.
        m_ended = true;
        auto next = m_endTransitions.find(name);
        if (next != m_endTransitions.end()) {
            if (findClip(next->second) != nullptr) {
                enter(next->second);
                // This change of clip is our own, so the new generation is taken over and not
                // mistaken for a receiver's.
                generation = m_generation;
            } else {
                log::warn("animator: no clip \"" + next->second + "\" to follow \"" + name + "\"");
            }
        }
    }
}

bool Animator::takeTransition()
{
    for (const auto& transition : m_transitions) {
        if (transition.from != m_current && transition.from != kAnyState) {
            continue;
        }
        auto trigger = m_triggers.find(transition.trigger);
        if (trigger == m_triggers.end()) {
            continue;
        }
        // The trigger is left set and the search goes on, so a later transition with the same
        // trigger can still take it.
        if (findClip(transition.to) == nullptr) {
            log::warn("animator: no clip \"" + transition.to + "\" for trigger \"" + transition.trigger + "\"");
            continue;
        }
        m_triggers.erase(trigger);
        // A copy: entering a clip does not change the transitions, but the name must outlive it.
        std::string to = transition.to;
        enter(to);
        return true;
    }
    return false;
}

void Animator::enter(const std::string& clipName)
{
    m_current = clipName;
    m_passTime = 0;
    m_passIndex = 0;
    m_cursor = kBeforeStart;
    m_ended = false;
    ++m_generation;
    // Forgets the last sprite, so the first one of the new clip is shown even if it is the same.
    m_shownSprite.reset();
    if (const Clip* clip = findClip(clipName)) {
        applySprite(*clip);
    }
}

void Animator::dispatchEvent(const AnimationEvent& event)
{
    // The node's message goes first, then the listeners; advance checks for a change of clip after
    // both.
    if (node() != nullptr) {
        node()->sendMessage(event.name, event.argumentAsAny());
    }
    onEvent.emit(event);
}

void Animator::dispatchClipEnd(const std::string& clipName)
{
    if (node() != nullptr) {
        node()->sendMessage(kClipEndMessage, std::any(clipName));
    }
    onClipEnd.emit(clipName);
}

void Animator::applySprite(const Clip& clip)
{
    if (clip.spriteTimes.empty()) {
        return;
    }
    // Starting from the first key lets its sprite show even before its own time.
    std::size_t shown = 0;
    for (std::size_t index = 1; index < clip.spriteTimes.size(); ++index) {
        if (clip.spriteTimes[index] <= m_passTime) {
            shown = index;
        }
    }
    const std::string& sprite = clip.clip.sprites[shown].sprite;
    if (m_shownSprite != sprite) {
        m_shownSprite = sprite;
        showSprite(sprite);
    }
}

void Animator::showSprite(const std::string& sprite)
{
    if (m_spriteSetter) {
        // Calls a copy, so the setter can be replaced while it runs.
        auto setter = m_spriteSetter;
        setter(sprite);
        return;
    }
    if (node() == nullptr) {
        return;
    }
    for (const auto& component : node()->components()) {
        // The first sprite target that is not destroyed takes the sprite; further ones on the node
        // are left alone.
        if (auto* target = dynamic_cast<ISpriteTarget*>(component.get()); target != nullptr && !component->isDestroyed()) {
            target->setSprite(sprite);
            return;
        }
    }
}

const Animator::Clip* Animator::findClip(std::string_view name) const
{
    auto found = m_clips.find(name);
    return found != m_clips.end() ? &found->second : nullptr;
}

} // namespace engine
