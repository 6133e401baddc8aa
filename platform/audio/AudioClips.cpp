// The audio clip manifest.
#include "platform/audio/AudioClips.h"

#include "platform/log/Log.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// Keeps a sorted map from resource path to length in seconds and builds AudioClip values from it
// on request. loadManifest parses its text line by line and stores each well-formed line through
// setClip, adding to what is already there. The lookups read the same map and take the clip's name
// from the part of the path after the last slash.
std::string nameOf(std::string_view resourcePath)
{
    const std::size_t slash = resourcePath.rfind('/');
    return std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

void AudioClips::setClip(std::string_view resourcePath, double lengthSeconds)
{
    // A negative, infinite or NaN length is stored as 0, and a path that is already known gets the
    // new length.
    m_clips.insert_or_assign(std::string(resourcePath), std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0.0);
}

void AudioClips::clear() { m_clips.clear(); }

int AudioClips::loadManifest(std::string_view text)
{
    int count = 0;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // The last line may lack a newline; emptying the text then ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        // Splitting at the last blank lets a path contain spaces: "Audio/My Clip 1.5" gives
        // "Audio/My Clip" and 1.5.
        const std::size_t split = line.find_last_of(" \t");
        double length = 0;
        if (split != std::string_view::npos) {
            const std::string_view number = line.substr(split + 1);
            const auto parsed = std::from_chars(number.data(), number.data() + number.size(), length);
            // The number must use up the whole last word, so "1.5s" is rejected although 1.5 could
            // be read from it.
            if (parsed.ec == std::errc() && parsed.ptr == number.data() + number.size() && std::isfinite(length) && length >= 0) {
                setClip(trimmed(line.substr(0, split)), length);
                // Counts lines, so a path listed twice adds 2 while the map keeps one entry.
                ++count;
                continue;
            }
        }
        log::warn("audio manifest line " + std::to_string(lineNumber) + " skipped: " + std::string(line));
    }
    return count;
}

std::optional<AudioClip> AudioClips::find(std::string_view resourcePath) const
{
    const auto found = m_clips.find(resourcePath);
    if (found == m_clips.end())
        return std::nullopt;
    return AudioClip{found->first, nameOf(found->first), found->second};
}

AudioClip AudioClips::clip(std::string_view resourcePath) const
{
    if (auto known = find(resourcePath))
        return *known;
    log::warn("audio clip unknown: " + std::string(resourcePath));
    return AudioClip{std::string(resourcePath), nameOf(resourcePath), 0};
}

std::vector<AudioClip> AudioClips::clipsIn(std::string_view folder) const
{
    std::string prefix(folder);
    // The closing slash keeps "Audio/Default2/Check" out of the folder "Audio/Default".
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    std::vector<AudioClip> clips;
    // Paths sharing a prefix are neighbours in the sorted map, so the walk can stop at the first
    // mismatch; a further slash after the prefix marks a subfolder's clip.
    for (auto it = m_clips.lower_bound(prefix); it != m_clips.end() && it->first.starts_with(prefix); ++it)
        if (it->first.find('/', prefix.size()) == std::string::npos)
            clips.push_back(AudioClip{it->first, nameOf(it->first), it->second});
    return clips;
}

} // namespace engine
