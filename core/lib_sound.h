// The sound manager: the part of it that the popups use.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <utility>
#include <vector>

// FIXME: the clip table, the audio sources, the table-focus check and the sound preference are
// not built yet; playSound only records what was asked.
class lib_sound : public engine::Component {
public:
    static lib_sound* sound;

    // Plays a sound number for a table slot.
    void playSound(int32_t channel, int32_t mode);

    // A preference document was saved: its "sounds" section becomes the sound settings.
    virtual void onPreferenceSet(const engine::Json& preference);

    // The (slot, sound number) requests so far, in order.
    const std::vector<std::pair<int32_t, int32_t>>& playedSounds() const { return m_played; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    std::vector<std::pair<int32_t, int32_t>> m_played;
};
