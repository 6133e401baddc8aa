// The writable per-application folder under the user's data directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// The engine's folder is `engine.services().appFolder()`.
class AppFolder {
public:
    static constexpr std::string_view kDefaultApplicationName = "poker-client";

    // The folder is $XDG_DATA_HOME (when absolute) or ~/.local/share, then the application name.
    // Tests point it somewhere else with setRoot, which names the folder itself.
    AppFolder() = default;
    explicit AppFolder(std::filesystem::path root)
        : m_root(std::move(root))
    {
    }
    void setApplicationName(std::string name) { m_applicationName = std::move(name); }
    const std::string& applicationName() const { return m_applicationName; }
    void setRoot(std::filesystem::path folder) { m_root = std::move(folder); }

    // The folder, created (owner-only) on demand; a failure to create it is logged.
    std::filesystem::path path() const;

    // The folder joined with an outside name, refused (nullopt) when the name would leave it.
    std::optional<std::filesystem::path> pathFor(std::string_view name) const;

    // Writes a temporary file beside the target, flushes it to disk and renames it over the
    // target, so a crash leaves either the old or the new contents, never a torn file.
    bool writeFileAtomic(std::string_view name, std::string_view bytes) const;
    std::optional<std::string> readFile(std::string_view name) const;
    bool exists(std::string_view name) const;
    // Removes the file; a file that is already gone counts as removed.
    bool removeFile(std::string_view name) const;

private:
    std::string m_applicationName{kDefaultApplicationName};
    std::optional<std::filesystem::path> m_root;
};

} // namespace engine
