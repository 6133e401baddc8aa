// Read-only packaged files (the local_www tree and other assets) under one configurable root.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The engine's packaged files are `engine.services().packagedFiles()`.
class PackagedFiles {
public:
    // The root defaults to $CLIENT_PACKAGE_ROOT when set, else the current directory; the
    // application and the tests set it explicitly.
    PackagedFiles() = default;
    explicit PackagedFiles(std::filesystem::path root)
        : m_root(std::move(root))
    {
    }
    void setRoot(std::filesystem::path root) { m_root = std::move(root); }
    std::filesystem::path root() const;

    // Packaged paths are relative to the root; a leading "/" (as in "/local_www/...") names the
    // root too. A path that would leave the root is refused.
    std::optional<std::filesystem::path> resolve(std::string_view relativePath) const;

    // The whole file as bytes, or nullopt with a logged error when it is missing or refused.
    std::optional<std::string> readText(std::string_view relativePath) const;
    bool exists(std::string_view relativePath) const;

    // Names of the regular files directly inside a packaged folder, sorted; empty when missing.
    std::vector<std::string> listFiles(std::string_view relativeFolder) const;

    // From now on readText of that path gives `text` in place of the file's contents, for a run
    // that changes a packaged document without writing into the package (the addresses of a
    // local network that chose its own port). The path is checked as a read would be; false,
    // logged, when it is refused.
    bool replaceText(std::string_view relativePath, std::string text);

private:
    std::optional<std::string> replacementKey(std::string_view relativePath) const;

    std::optional<std::filesystem::path> m_root;
    std::map<std::string, std::string, std::less<>> m_replacements;
};

} // namespace engine
