/*
 * Reads two facts from the shared account state, and each one falls back to a neutral value when
 * that state is absent or its text does not convert.
 */
#include "core/AvatarPreference.h"

#include "core/Format.h"
#include "core/FormatError.h"
#include "core/Global.h"
#include "core/InvariantNumber.h"

#include <optional>

namespace avatar_preference {

int32_t accountPictureSet()
{
    const std::optional<int64_t> number
        = Global::global != nullptr ? InvariantNumber::parseInteger(Global::global->avatar) : std::nullopt;
    // Integer division drops the last digit: 1234 gives 123.
    return number ? static_cast<int32_t>(*number / 10) : 0;
}

bool isProPlayerAvatarModified()
{
    if (Global::global == nullptr || !Global::global->preference.has("modifiedProPlayerAvatar")) {
        return false;
    }
    try {
        return Format::ToBool(Global::global->preference["modifiedProPlayerAvatar"]);
    } catch (const FormatError&) {
        return false;
    }
}

} // namespace avatar_preference
