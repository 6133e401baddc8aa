// The sound manager: the part of it that the popups and the table views use.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// FIXME: the clip table, the audio sources, the table-focus check and the sound preference are
// not built yet; the operations keep only the state they change, per sound number.
class lib_sound : public engine::Component {
public:
    static lib_sound* sound;

    // Plays a sound number for a table slot.
    void playSound(int32_t channel, int32_t mode);
    // SOUND_ALL_IN_SUSPENSE_FOR_FORCED_STOP stops the all-in suspense.
    void stopSound(int32_t mode);
    // A muted sound keeps playing unheard.
    void muteSound(int32_t mode);
    void unmuteSound(int32_t mode);
    bool isSoundPlaying(int32_t mode) const;
    bool isSoundMuted(int32_t mode) const;
    // Volume 0 to 1.
    float getVolume(int32_t mode) const;
    void setVolume(int32_t mode, float volume);
    // Play position in seconds.
    double getSoundTime(int32_t mode) const;
    void setSoundTime(int32_t mode, double time);

    // The (slot, sound number) requests so far, in order.
    const std::vector<std::pair<int32_t, int32_t>>& playedSounds() const { return m_played; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    struct State {
        bool playing = false;
        bool muted = false;
        float volume = 1;
        double time = 0;
    };
    static int32_t soundOf(int32_t mode);
    State stateOf(int32_t mode) const;

    std::vector<std::pair<int32_t, int32_t>> m_played;
    std::map<int32_t, State> m_states;
};
