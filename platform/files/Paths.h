// Safe joins of outside names (server, preference, user) onto a folder.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Thrown by safeJoinOrThrow when a name would leave its folder or is not a usable name.
class UnsafePathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why a name may not be joined onto the folder, or nullopt when it may. A name may hold
// subfolders ("a/b.json") but never an empty name, an absolute path, a ".." part, a NUL byte,
// or anything that after normalising names the folder itself or a place outside it.
std::optional<std::string> unsafeNameReason(const std::filesystem::path& folder, std::string_view name);

// The folder joined with the name, or nullopt (logged as a warning) when the name is refused.
std::optional<std::filesystem::path> safeJoin(const std::filesystem::path& folder, std::string_view name);

// The same join for callers that treat a refused name as a programming error.
std::filesystem::path safeJoinOrThrow(const std::filesystem::path& folder, std::string_view name);

// True when the candidate, lexically normalised, lies strictly below the folder.
bool isStrictlyInside(const std::filesystem::path& folder, const std::filesystem::path& candidate);

} // namespace engine
