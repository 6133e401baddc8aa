// Animation clips.
#include "platform/animation/AnimationClip.h"

namespace engine {

std::any AnimationEvent::argumentAsAny() const
{
    // Text is tried first, then the number; an event without an argument gives an empty any.
    if (const auto* text = std::get_if<std::string>(&argument)) {
        return *text;
    }
    if (const auto* number = std::get_if<int>(&argument)) {
        return *number;
    }
    return {};
}

AnimationClip& AnimationClip::addSprite(double time, std::string sprite)
{
    // Keys may be added in any order, since Animator::addClip sorts them by time.
    sprites.push_back({time, std::move(sprite)});
    return *this;
}

AnimationClip& AnimationClip::addEvent(double time, std::string eventName, AnimationArgument argument)
{
    events.push_back({time, std::move(eventName), std::move(argument)});
    return *this;
}

} // namespace engine
