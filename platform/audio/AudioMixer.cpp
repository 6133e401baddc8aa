// The audio mixer: the list of live sources and the per-frame advance.
#include "platform/audio/AudioMixer.h"

#include "platform/audio/SilentAudioSource.h"

namespace engine {

std::shared_ptr<AudioSource> AudioMixer::createSource()
{
    // The desktop has no audio output of its own; the silent source keeps the state.
    auto source = std::make_shared<SilentAudioSource>();
    m_sources.push_back(source);
    return source;
}

void AudioMixer::advance(double seconds)
{
    std::erase_if(m_sources, [](const std::weak_ptr<AudioSource>& source) { return source.expired(); });
    for (const auto& weak : m_sources)
        if (auto source = weak.lock())
            source->advance(seconds);
}

std::size_t AudioMixer::liveSourceCount() const
{
    std::size_t count = 0;
    for (const auto& source : m_sources)
        if (!source.expired())
            ++count;
    return count;
}

} // namespace engine
