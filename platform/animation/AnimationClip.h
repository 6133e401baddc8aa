// A frame animation defined in code: length, loop flag, sprite frames and named events at times.
#pragma once

#include <any>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The optional argument of an animation event.
using AnimationArgument = std::variant<std::monostate, std::string, int>;

// From `time` on the node shows `sprite`; before the first key the first sprite shows.
struct SpriteKey {
    double time = 0;
    std::string sprite;
};

struct AnimationEvent {
    double time = 0;
    std::string name;
    AnimationArgument argument;

    // The argument as a named message carries it: empty, a std::string or an int.
    std::any argumentAsAny() const;
};

struct AnimationClip {
    AnimationClip() = default;
    AnimationClip(std::string clipName, double seconds, bool loops)
        : name(std::move(clipName))
        , length(seconds)
        , loop(loops)
    {
    }

    std::string name;
    // Seconds.
    double length = 0;
    bool loop = false;
    std::vector<SpriteKey> sprites;
    std::vector<AnimationEvent> events;

    AnimationClip& addSprite(double time, std::string sprite);
    AnimationClip& addEvent(double time, std::string eventName, AnimationArgument argument = {});
};

} // namespace engine
