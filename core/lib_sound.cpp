// The sound manager.
#include "core/lib_sound.h"

#include "core/inc_mode.h"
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

int32_t lib_sound::soundOf(int32_t mode)
{
    return mode == inc_mode::SOUND_ALL_IN_SUSPENSE_FOR_FORCED_STOP ? inc_mode::SOUND_ALL_IN_SUSPENSE : mode;
}

lib_sound::State lib_sound::stateOf(int32_t mode) const
{
    const auto found = m_states.find(soundOf(mode));
    return found != m_states.end() ? found->second : State{};
}

void lib_sound::playSound(int32_t channel, int32_t mode)
{
    m_played.emplace_back(channel, mode);
    m_states[soundOf(mode)].playing = true;
    engine::log::debug("sound: playSound " + std::to_string(mode) + " for slot " + std::to_string(channel));
}

void lib_sound::stopSound(int32_t mode)
{
    State& state = m_states[soundOf(mode)];
    state.playing = false;
    state.time = 0;
}

void lib_sound::muteSound(int32_t mode)
{
    m_states[soundOf(mode)].muted = true;
}

void lib_sound::unmuteSound(int32_t mode)
{
    m_states[soundOf(mode)].muted = false;
}

bool lib_sound::isSoundPlaying(int32_t mode) const
{
    return stateOf(mode).playing;
}

bool lib_sound::isSoundMuted(int32_t mode) const
{
    return stateOf(mode).muted;
}

float lib_sound::getVolume(int32_t mode) const
{
    return stateOf(mode).volume;
}

void lib_sound::setVolume(int32_t mode, float volume)
{
    m_states[soundOf(mode)].volume = volume;
}

double lib_sound::getSoundTime(int32_t mode) const
{
    return stateOf(mode).time;
}

void lib_sound::setSoundTime(int32_t mode, double time)
{
    m_states[soundOf(mode)].time = time;
}
