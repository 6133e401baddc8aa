// The playback state machine of the silent audio source.
#include "platform/audio/SilentAudioSource.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Tracks playback by adding elapsed time to a position instead of producing sound. play needs a
// clip bound by setClip first; advance then moves the position and wraps or stops it at the clip's
// end. One-shots count down in a list of their own, so stopping, pausing or rebinding the source
// leaves them running.
void SilentAudioSource::setClip(std::optional<AudioClip> clip)
{
    stop();
    m_clip = std::move(clip);
}

void SilentAudioSource::play()
{
    if (!m_clip) {
        log::debug("audio: play without a clip");
        return;
    }
    m_time = 0;
    m_paused = false;
    // A clip without length ends the moment it starts.
    if (m_clip->length <= 0) {
        log::warn("audio: clip " + m_clip->resourcePath + " has no length; not played");
        m_playing = false;
        return;
    }
    m_playing = true;
}

void SilentAudioSource::stop()
{
    m_playing = false;
    m_paused = false;
    m_time = 0;
}

void SilentAudioSource::pause()
{
    // Pausing a stopped source does nothing, so a paused source is also one that has been started.
    if (m_playing)
        m_paused = true;
}

void SilentAudioSource::unpause() { m_paused = false; }

void SilentAudioSource::playOneShot(const AudioClip& clip, float volumeScale)
{
    OneShot shot{clip, std::clamp(volumeScale, 0.0f, 1.0f), clip.length};
    // Recorded before the length check, so one-shots without a length appear here too.
    m_startedOneShots.push_back(shot);
    if (clip.length <= 0) {
        log::warn("audio: one-shot clip " + clip.resourcePath + " has no length; not played");
        return;
    }
    m_activeOneShots.push_back(shot);
}

void SilentAudioSource::setVolume(float volume)
{
    m_volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : m_volume;
}

void SilentAudioSource::setTime(double seconds)
{
    if (!std::isfinite(seconds))
        return;
    // Without a clip the length is 0, so the position becomes 0.
    m_time = std::clamp(seconds, 0.0, length());
}

void SilentAudioSource::advance(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0)
        return;

    // One-shots count down before the isPlaying check because they must run out even while the
    // source is paused or stopped.
    for (OneShot& shot : m_activeOneShots)
        shot.remaining -= seconds;
    std::erase_if(m_activeOneShots, [](const OneShot& shot) { return shot.remaining <= 0; });

    if (!isPlaying())
        return;
    const double clipLength = length();
    if (clipLength <= 0) {
        stop();
        return;
    }
    m_time += seconds;
    if (m_time < clipLength)
        return;
    if (m_looping)
        m_time = std::fmod(m_time, clipLength);
    else
        stop();
}

} // namespace engine
