// An audio source that plays nothing aloud but keeps the whole playback state.
#pragma once

#include "platform/audio/AudioSource.h"

#include <string>
#include <vector>

namespace engine {

// Holds the playback state of one source as plain fields that the setters change and advance moves
// on with time. The bound clip uses the flags and the position, while one-shots live in separate
// lists with their own remaining time. Nothing moves between calls to advance.
class SilentAudioSource final : public AudioSource {
public:
    struct OneShot {
        AudioClip clip;
        float volumeScale = 1.0f;
        // Seconds left; starts at the clip's length, and the shot is dropped from the active list
        // at 0 or below.
        double remaining = 0;
    };

    void setClip(std::optional<AudioClip> clip) override;
    const std::optional<AudioClip>& clip() const override { return m_clip; }
    void play() override;
    void stop() override;
    void pause() override;
    void unpause() override;
    void playOneShot(const AudioClip& clip, float volumeScale = 1.0f) override;
    bool isPlaying() const override { return m_playing && !m_paused; }
    bool isPaused() const override { return m_paused; }
    void setMute(bool mute) override { m_muted = mute; }
    bool isMuted() const override { return m_muted; }
    void setLoop(bool loop) override { m_looping = loop; }
    bool isLooping() const override { return m_looping; }
    void setVolume(float volume) override;
    float volume() const override { return m_volume; }
    void setTime(double seconds) override;
    double time() const override { return m_time; }
    double length() const override { return m_clip ? m_clip->length : 0.0; }
    void advance(double seconds) override;

    // One-shots still sounding, and every one-shot ever started (for tests).
    const std::vector<OneShot>& activeOneShots() const { return m_activeOneShots; }
    const std::vector<OneShot>& startedOneShots() const { return m_startedOneShots; }

private:
    std::optional<AudioClip> m_clip;
    // Stays true during a pause, which is why unpause only has to clear m_paused to resume.
    bool m_playing = false;
    bool m_paused = false;
    bool m_muted = false;
    bool m_looping = false;
    float m_volume = 1.0f;
    // Seconds from the start of the bound clip; stop and play both put it back to 0.
    double m_time = 0;
    std::vector<OneShot> m_activeOneShots;
    // Holds copies that advance does not touch, so their remaining time stays at the full clip
    // length.
    std::vector<OneShot> m_startedOneShots;
};

} // namespace engine
