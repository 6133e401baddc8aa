// The sound manager.
#include "core/lib_sound.h"

#include "platform/log/Log.h"

#include <string>

lib_sound* lib_sound::sound = nullptr;

void lib_sound::awake()
{
    sound = this;
}

void lib_sound::onDestroy()
{
    if (sound == this) {
        sound = nullptr;
    }
}

void lib_sound::playSound(int32_t channel, int32_t mode)
{
    m_played.emplace_back(channel, mode);
    engine::log::debug("sound: playSound " + std::to_string(mode) + " for slot " + std::to_string(channel));
}

void lib_sound::onPreferenceSet(const engine::Json& /*preference*/)
{
    // FIXME: the sound preference is not built yet; a saved document changes no sound setting.
    engine::log::debug("sound: onPreferenceSet is not built yet");
}
