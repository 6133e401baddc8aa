// Reading packaged files by relative path under the package root.
#include "platform/files/PackagedFiles.h"

#include "platform/files/Paths.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Looks up packaged files below one root and reads them whole. Leading slashes are stripped first,
// because safeJoin would refuse "/local_www/a.json" as an absolute name; what is left is joined
// onto the root. readText asks the replacements before the disk, while exists and listFiles look
// at the disk alone. The root is worked out on each call, so a later setRoot applies to the next
// lookup.
std::string_view withoutLeadingSlashes(std::string_view path)
{
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    return path;
}

} // namespace

fs::path PackagedFiles::root() const
{
    if (m_root)
        return *m_root;
    if (const char* fromEnvironment = std::getenv("CLIENT_PACKAGE_ROOT"); fromEnvironment && *fromEnvironment)
        return fs::path(fromEnvironment);
    std::error_code error;
    fs::path current = fs::current_path(error);
    return error ? fs::path(".") : current;
}

std::optional<fs::path> PackagedFiles::resolve(std::string_view relativePath) const
{
    return safeJoin(root(), withoutLeadingSlashes(relativePath));
}

std::optional<std::string> PackagedFiles::replacementKey(std::string_view relativePath) const
{
    if (!resolve(relativePath)) {
        return std::nullopt;
    }
    // Normalising gives different spellings of one path the same key: "/a/./b.json" and "a/b.json"
    // both become "a/b.json".
    return fs::path(withoutLeadingSlashes(relativePath)).lexically_normal().generic_string();
}

bool PackagedFiles::replaceText(std::string_view relativePath, std::string text)
{
    const std::optional<std::string> key = replacementKey(relativePath);
    if (!key) {
        log::error("packaged file refused: " + std::string(relativePath));
        return false;
    }
    m_replacements.insert_or_assign(*key, std::move(text));
    return true;
}

std::optional<std::string> PackagedFiles::readText(std::string_view relativePath) const
{
    const std::optional<fs::path> file = resolve(relativePath);
    if (!file) {
        log::error("packaged file refused: " + std::string(relativePath));
        return std::nullopt;
    }
    if (!m_replacements.empty()) {
        // The path passed resolve just above, and replacementKey refuses on that same check, so
        // the key is there to dereference.
        if (const auto replaced = m_replacements.find(*replacementKey(relativePath)); replaced != m_replacements.end()) {
            return replaced->second;
        }
    }
    std::error_code error;
    std::ifstream stream;
    // Opening a directory as a stream can succeed, so the type is tested first. A stream left
    // closed then stands for both a missing file and a failed open.
    if (fs::is_regular_file(*file, error))
        stream.open(*file, std::ios::binary);
    if (!stream.is_open()) {
        log::error("packaged file missing: " + file->string());
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << stream.rdbuf();
    if (stream.bad()) {
        log::error("packaged file unreadable: " + file->string());
        return std::nullopt;
    }
    return std::move(contents).str();
}

bool PackagedFiles::exists(std::string_view relativePath) const
{
    const std::optional<fs::path> file = resolve(relativePath);
    std::error_code error;
    return file && fs::is_regular_file(*file, error);
}

std::vector<std::string> PackagedFiles::listFiles(std::string_view relativeFolder) const
{
    std::vector<std::string> names;
    const std::string_view trimmed = withoutLeadingSlashes(relativeFolder);
    // An empty name means the root itself. It skips resolve, since safeJoin refuses empty names.
    const std::optional<fs::path> folder = trimmed.empty() ? std::optional<fs::path>(root()) : resolve(trimmed);
    std::error_code error;
    if (!folder || !fs::is_directory(*folder, error))
        return names;
    for (fs::directory_iterator it(*folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            names.push_back(it->path().filename().string());
    // Directory iteration has no fixed order; sorting gives the same list on each run.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace engine
