// Shared lookups: pro-player avatars and sprites by name.
#include "core/lib_util.h"

#include <charconv>

// Holds the shared instance pointer and two static lookups that work without it. The avatar lookup
// parses text strictly through the local helper; the sprite lookup compares names.
lib_util* lib_util::util = nullptr;

namespace {

// The whole text as a decimal integer, or nothing.
std::optional<int64_t> parseDecimal(const std::string& text)
{
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    // Stopping early counts as failure: for "12a" `next` stays at the 'a', so the result is
    // nothing instead of 12.
    if (text.empty() || error != std::errc() || next != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void lib_util::awake()
{
    keepInstanceIn(util);
}

bool lib_util::IsContainAvatarInProPlayerList(int32_t avatarNum, const std::vector<engine::Json>& proPlayerList)
{
    for (const engine::Json& entry : proPlayerList) {
        if (!entry.has("avatar")) {
            if (avatarNum == -1) {
                return true;
            }
            continue;
        }
        const std::optional<int64_t> avatar = parseDecimal(entry["avatar"].asString());
        // Dividing by 10 drops the last digit: "1234" names avatar 123, and so does "1239".
        if (avatar && *avatar / 10 == avatarNum) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> lib_util::GetSpriteByName(
    const std::vector<std::string>& sprites, std::string_view spriteName)
{
    for (const std::string& sprite : sprites) {
        if (sprite == spriteName) {
            return sprite;
        }
    }
    return std::nullopt;
}
