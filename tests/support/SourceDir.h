// The checkout the tests run from, where the packaged local_www tree and the scenarios live.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace testsupport {

inline std::filesystem::path sourceDir()
{
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
}

} // namespace testsupport
