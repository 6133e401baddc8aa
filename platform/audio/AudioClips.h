// The packaged audio clips known to the application and their lengths.
#pragma once

#include "platform/audio/AudioClip.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The manifest of clips: resource path to length in seconds. The engine's manifest is
// `engine.services().audioClips()`; the application loads it from a packaged text, tests set it
// directly.
class AudioClips {
public:
    void setClip(std::string_view resourcePath, double lengthSeconds);
    void clear();

    // Lines of "<resource path> <length in seconds>"; blank lines and lines starting with "#"
    // are skipped, a malformed line is logged and skipped. Returns the number of clips read.
    int loadManifest(std::string_view text);

    // The clip at the path, or nullopt when the manifest has no such clip.
    std::optional<AudioClip> find(std::string_view resourcePath) const;
    // The clip at the path; an unknown clip is logged and has length 0, so it never plays.
    AudioClip clip(std::string_view resourcePath) const;
    // The clips directly inside a folder ("Audio/Default"), ordered by path.
    std::vector<AudioClip> clipsIn(std::string_view folder) const;

private:
    std::map<std::string, double, std::less<>> m_clips;
};

} // namespace engine
