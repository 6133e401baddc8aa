// The packaged audio clips known to the application and their lengths.
#pragma once

#include "platform/audio/AudioClip.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The manifest of clips: resource path to length in seconds. The application loads it from a
// packaged text; tests set it directly.
class AudioClips {
public:
    static void setClip(std::string_view resourcePath, double lengthSeconds);
    static void clear();

    // Lines of "<resource path> <length in seconds>"; blank lines and lines starting with "#"
    // are skipped, a malformed line is logged and skipped. Returns the number of clips read.
    static int loadManifest(std::string_view text);

    // The clip at the path, or nullopt when the manifest has no such clip.
    static std::optional<AudioClip> find(std::string_view resourcePath);
    // The clip at the path; an unknown clip is logged and has length 0, so it never plays.
    static AudioClip clip(std::string_view resourcePath);
    // The clips directly inside a folder ("Audio/Default"), ordered by path.
    static std::vector<AudioClip> clipsIn(std::string_view folder);

private:
    static std::map<std::string, double, std::less<>>& manifest();
};

} // namespace engine
