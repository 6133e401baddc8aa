// One playing voice: a bound clip with play, pause, stop, mute, loop, volume and position.
#pragma once

#include "platform/audio/AudioClip.h"

#include <optional>

namespace engine {

class AudioSource {
public:
    virtual ~AudioSource() = default;

    // Binding a clip (or none) stops playback and rewinds.
    virtual void setClip(std::optional<AudioClip> clip) = 0;
    virtual const std::optional<AudioClip>& clip() const = 0;

    // Starts the bound clip from the beginning, restarting it when it already plays.
    virtual void play() = 0;
    // Stops and rewinds to 0.
    virtual void stop() = 0;
    // Pausing keeps the position; unpausing resumes from it.
    virtual void pause() = 0;
    virtual void unpause() = 0;
    // Plays a clip once over whatever the source plays, scaled by volumeScale.
    virtual void playOneShot(const AudioClip& clip, float volumeScale = 1.0f) = 0;

    // Playing is false while paused.
    virtual bool isPlaying() const = 0;
    virtual bool isPaused() const = 0;

    // A muted source keeps playing and its position keeps moving; it is only not heard.
    virtual void setMute(bool mute) = 0;
    virtual bool isMuted() const = 0;
    virtual void setLoop(bool loop) = 0;
    virtual bool isLooping() const = 0;
    // Clamped to 0..1.
    virtual void setVolume(float volume) = 0;
    virtual float volume() const = 0;
    // Position in seconds, clamped to the clip's length.
    virtual void setTime(double seconds) = 0;
    virtual double time() const = 0;
    // Length of the bound clip in seconds, 0 without one.
    virtual double length() const = 0;

    // Moves playback on by the frame's elapsed time: a looping clip wraps around, any other
    // stops (and rewinds) at its end.
    virtual void advance(double seconds) = 0;
};

} // namespace engine
