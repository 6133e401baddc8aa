// The writable per-application folder and its atomic file writes.
#include "platform/files/AppFolder.h"

#include "platform/files/Paths.h"
#include "platform/log/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Finds the per-user data folder and reads, writes and removes files below it. The operations that
// take a name go through pathFor, so a name that safeJoin refuses never reaches the file system.
// The folder is worked out afresh on each call and created if needed, which means that even exists
// and readFile can create it. A write goes to a temporary file, then to disk, then by rename onto
// the target.
fs::path userDataDirectory()
{
    // XDG asks to ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share";
    return fs::temp_directory_path();
}

bool createOwnerOnlyFolders(const fs::path& folder)
{
    std::error_code error;
    if (fs::is_directory(folder, error))
        return true;
    const bool created = fs::create_directories(folder, error);
    if (error) {
        log::error("cannot create folder " + folder.string() + ": " + error.message());
        return false;
    }
    if (created)
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    return true;
}

bool writeAll(int descriptor, std::string_view bytes)
{
    // write may take fewer bytes than asked: with 10 to send and 4 taken, the loop goes on with
    // the last 6. EINTR means a signal came before anything was written, so the same bytes are
    // tried again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is only durable once the directory entry itself reaches the disk.
void syncFolder(const fs::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

fs::path AppFolder::path() const
{
    fs::path folder = m_root ? *m_root : userDataDirectory() / m_applicationName;
    createOwnerOnlyFolders(folder);
    return folder;
}

std::optional<fs::path> AppFolder::pathFor(std::string_view name) const { return safeJoin(path(), name); }

bool AppFolder::writeFileAtomic(std::string_view name, std::string_view bytes) const
{
    const std::optional<fs::path> target = pathFor(name);
    if (!target)
        return false;
    const fs::path folder = target->parent_path();
    if (!createOwnerOnlyFolders(folder))
        return false;

    // The temporary file sits in the target's own folder, since rename cannot cross file systems.
    // For "b.json" the pattern is ".b.json.tmp-XXXXXX", and mkstemp writes the chosen letters into
    // this string, which the later rename and unlink use.
    std::string temporary = (folder / ("." + target->filename().string() + ".tmp-XXXXXX")).string();
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        log::error("cannot create temporary file for " + target->string() + ": " + std::strerror(errno));
        return false;
    }
    // Flushed before the rename: otherwise a crash could leave the target name on contents that
    // never reached the disk.
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    // close may overwrite errno, so the cause of a failed write or flush is kept for the log.
    const int savedErrno = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        log::error("cannot write " + target->string() + ": " + std::strerror(written ? errno : savedErrno));
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target->c_str()) != 0) {
        log::error("cannot replace " + target->string() + ": " + std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

std::optional<std::string> AppFolder::readFile(std::string_view name) const
{
    const std::optional<fs::path> file = pathFor(name);
    if (!file)
        return std::nullopt;
    std::error_code error;
    if (!fs::is_regular_file(*file, error))
        return std::nullopt;
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) {
        log::error("cannot open " + file->string());
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << stream.rdbuf();
    // bad reports a read error. An empty file leaves it unset and gives an empty string, not
    // nullopt.
    if (stream.bad()) {
        log::error("cannot read " + file->string());
        return std::nullopt;
    }
    return std::move(contents).str();
}

bool AppFolder::exists(std::string_view name) const
{
    const std::optional<fs::path> file = pathFor(name);
    std::error_code error;
    return file && fs::exists(*file, error);
}

bool AppFolder::removeFile(std::string_view name) const
{
    const std::optional<fs::path> file = pathFor(name);
    if (!file)
        return false;
    std::error_code error;
    fs::remove(*file, error);
    // A file that does not exist sets no error, so the return value of remove is not needed.
    if (error) {
        log::error("cannot remove " + file->string() + ": " + error.message());
        return false;
    }
    return true;
}

} // namespace engine
