// The sound manager: sound numbers, their clips and audio sources, and the user's sound settings.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One instance for the whole run, reached through `sound`: the first instance keeps its root node
// across scene loads, a later one removes itself. Every sound is a number of `inc_mode`; sounds
// that share a clip share one audio source, so playing one restarts the other. Table sounds are
// heard only for the table on screen, which the table scene tells through its core hook.
class lib_sound : public engine::Component {
public:
    // One clip's audio source, created on the manager and holding that clip.
    class AudioPlayer {
    public:
        std::shared_ptr<engine::AudioSource> audioSource;

        const std::optional<engine::AudioClip>& getClip() const;
        // Binding a clip (or none, which silences the sound) stops and rewinds the source.
        void setClip(std::optional<engine::AudioClip> clip);
    };

    static lib_sound* sound;

    // The clips of this folder are the default sound set; other sets are sibling folders.
    static constexpr std::string_view kAudioFolder = "Audio/";
    static constexpr std::string_view kDefaultSoundSet = "Default";

    // Clip name to its player, one per clip of the default set.
    std::map<std::string, AudioPlayer> clips;
    // Sound number to clip name.
    std::map<int32_t, std::string> clipNames;
    // Previews of the sound settings page play here once each, over one another.
    std::shared_ptr<engine::AudioSource> audioSourceForOneShot;
    // Preference sound key to sound number, in the order the preference is applied.
    std::vector<std::pair<std::string, int32_t>> clipNumberForPreference;

    lib_sound();

    // Plays a sound for a table slot: only the table on screen is heard (the mystery-bounty
    // background always is). The all-in suspense loops and resumes where it was paused; every
    // other sound starts from the beginning.
    void playSound(int32_t channel, int32_t mode);
    // Plays from the beginning without the table check (the lobby's slot machine).
    void playSoundForLobby(int32_t mode);
    // SOUND_ALL_IN_SUSPENSE_FOR_FORCED_STOP stops the all-in suspense.
    void stopSound(int32_t mode);
    void pauseSound(int32_t mode);
    void unpauseSound(int32_t mode);
    // A muted sound keeps playing unheard.
    void muteSound(int32_t mode);
    void unmuteSound(int32_t mode);
    void loopSound(int32_t mode);
    void unloopSound(int32_t mode);
    bool isSoundLooping(int32_t mode) const;
    bool isSoundPlaying(int32_t mode) const;
    // Volume 0 to 1; 0 for a sound without a clip.
    float getVolume(int32_t mode) const;
    void setVolume(int32_t mode, float volume);
    // Play position in seconds.
    double getSoundTime(int32_t mode) const;
    void setSoundTime(int32_t mode, double time);
    // Length in seconds of the clip now bound.
    double getSoundLength(int32_t mode) const;
    static float getVolumeByAudioSource(const engine::AudioSource& source);
    static void setVolumeByAudioSource(engine::AudioSource& source, float volume);
    // Plays the clip once on the one-shot source, over whatever plays there.
    void playSoundOneShot(const engine::AudioClip& clip, float volume = 1.0F);
    // The clip name bound to a preference sound key ("check" gives "Check").
    std::optional<std::string> getAudioClipNameByKey(std::string_view key) const;
    // Applies the "sounds" section of a saved preference document for next-phase accounts: each
    // sound's clip set and volume, then the master volume over every source.
    virtual void onPreferenceSet(const engine::Json& preference);

    // True for a sound-set name that names a packaged folder of clips under "Audio/".
    bool isPackagedSoundSet(std::string_view name) const;
    // The audio source of a sound number; null when the number has no clip or it was not loaded.
    engine::AudioSource* sourceOf(int32_t mode) const;

protected:
    void awake() override;

private:
    bool isOnScreen(int32_t channel) const;
    std::vector<engine::AudioSource*> allSources() const;

    bool m_isDuplicate = false;
};
