// Read-only packaged files (the local_www tree and other assets) under one configurable root.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PackagedFiles {
public:
    // The root defaults to $CLIENT_PACKAGE_ROOT when set, else the current directory; the
    // application and the tests set it explicitly.
    static void setRoot(std::filesystem::path root);
    static void resetRoot();
    static std::filesystem::path root();

    // Packaged paths are relative to the root; a leading "/" (as in "/local_www/...") names the
    // root too. A path that would leave the root is refused.
    static std::optional<std::filesystem::path> resolve(std::string_view relativePath);

    // The whole file as bytes, or nullopt with a logged error when it is missing or refused.
    static std::optional<std::string> readText(std::string_view relativePath);
    static bool exists(std::string_view relativePath);

    // Names of the regular files directly inside a packaged folder, sorted; empty when missing.
    static std::vector<std::string> listFiles(std::string_view relativeFolder);
};

} // namespace engine
