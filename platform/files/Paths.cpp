// Safe joins of outside names onto a folder.
#include "platform/files/Paths.h"

#include "platform/log/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Names come from outside, so a log line shows them bounded and without control characters.
std::string printable(std::string_view name)
{
    constexpr std::size_t kMaxShown = 120;
    std::string shown;
    for (char c : name.substr(0, kMaxShown)) {
        // Compared as unsigned: with a signed char, the bytes of a UTF-8 letter would be negative,
        // fall below 0x20 and be shown as "?".
        const auto byte = static_cast<unsigned char>(c);
        shown += (byte < 0x20 || byte == 0x7f) ? '?' : c;
    }
    if (name.size() > kMaxShown)
        shown += "...";
    return shown;
}

} // namespace

// Compares part by part and not as text, so "/data/application" is not inside "/data/app" although
// the strings start alike. After the base is used up, at least one real part must remain:
// "/data/app/a.txt" leaves "a.txt" and passes, "/data/app" itself leaves nothing and fails.
bool isStrictlyInside(const fs::path& folder, const fs::path& candidate)
{
    const fs::path base = folder.lexically_normal();
    const fs::path target = candidate.lexically_normal();
    auto baseIt = base.begin();
    auto targetIt = target.begin();
    for (; baseIt != base.end(); ++baseIt, ++targetIt) {
        // A trailing separator normalises to an empty last part, which matches anything.
        if (baseIt->empty())
            break;
        if (targetIt == target.end() || *baseIt != *targetIt)
            return false;
    }
    for (; targetIt != target.end(); ++targetIt)
        if (!targetIt->empty() && *targetIt != ".")
            return true;
    return false;
}

std::optional<std::string> unsafeNameReason(const fs::path& folder, std::string_view name)
{
    if (name.empty())
        return "empty name";
    if (name.find('\0') != std::string_view::npos)
        return "name holds a NUL byte";
    const fs::path relative{std::string(name)};
    if (relative.is_absolute() || relative.has_root_directory() || relative.has_root_name())
        return "absolute name";
    // Refused even where it would cancel out, as in "a/../b", so this check does not depend on
    // normalising.
    for (const fs::path& part : relative)
        if (part == "..")
            return "name holds a \"..\" part";
    // Catches names such as ".", which pass the checks above but mean the folder itself.
    if (!isStrictlyInside(folder, folder / relative))
        return "name does not stay inside its folder";
    return std::nullopt;
}

std::optional<fs::path> safeJoin(const fs::path& folder, std::string_view name)
{
    if (auto reason = unsafeNameReason(folder, name)) {
        log::warn("refused file name \"" + printable(name) + "\": " + *reason);
        return std::nullopt;
    }
    return (folder / fs::path{std::string(name)}).lexically_normal();
}

// Shares the check with safeJoin but throws the reason, where safeJoin logs it and returns
// nullopt.
fs::path safeJoinOrThrow(const fs::path& folder, std::string_view name)
{
    if (auto reason = unsafeNameReason(folder, name))
        throw UnsafePathError("refused file name \"" + printable(name) + "\": " + *reason);
    return (folder / fs::path{std::string(name)}).lexically_normal();
}

} // namespace engine
