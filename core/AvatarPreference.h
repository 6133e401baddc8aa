// What the avatar wheels read of the signed-in account: the picture set of its avatar number and
// whether a professional player has already chosen another picture than the one given.
#pragma once

#include <cstdint>

namespace avatar_preference {

// The picture set (the avatar number without its expression digit); 0 without an account.
int32_t accountPictureSet();

// The preference "modifiedProPlayerAvatar"; false when it is missing or not a truth value.
bool isProPlayerAvatarModified();

} // namespace avatar_preference
