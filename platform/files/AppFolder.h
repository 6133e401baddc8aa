// The writable per-application folder under the user's data directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AppFolder {
public:
    static constexpr std::string_view kDefaultApplicationName = "poker-client";

    // The folder is $XDG_DATA_HOME (when absolute) or ~/.local/share, then the application name.
    // Tests point it somewhere else with setRoot, which names the folder itself.
    static void setApplicationName(std::string name);
    static std::string applicationName();
    static void setRoot(std::filesystem::path folder);
    static void resetRoot();

    // The folder, created (owner-only) on demand; a failure to create it is logged.
    static std::filesystem::path path();

    // The folder joined with an outside name, refused (nullopt) when the name would leave it.
    static std::optional<std::filesystem::path> pathFor(std::string_view name);

    // Writes a temporary file beside the target, flushes it to disk and renames it over the
    // target, so a crash leaves either the old or the new contents, never a torn file.
    static bool writeFileAtomic(std::string_view name, std::string_view bytes);
    static std::optional<std::string> readFile(std::string_view name);
    static bool exists(std::string_view name);
    // Removes the file; a file that is already gone counts as removed.
    static bool removeFile(std::string_view name);
};

} // namespace engine
