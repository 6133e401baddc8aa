// Creates audio sources and moves every live one on with the frame clock.
#pragma once

#include "platform/audio/AudioSource.h"

#include <memory>
#include <vector>

namespace engine {

class AudioMixer {
public:
    // A new source; it is advanced for as long as its owner keeps it.
    std::shared_ptr<AudioSource> createSource();
    // Called by the frame loop with the frame's elapsed seconds.
    void advance(double seconds);
    std::size_t liveSourceCount() const;

private:
    std::vector<std::weak_ptr<AudioSource>> m_sources;
};

} // namespace engine
