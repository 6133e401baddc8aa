// Shared lookups: pro-player avatars and sprites by name.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class lib_util : public engine::Component {
public:
    static lib_util* util;

    // True when an entry's "avatar" (a decimal number: the avatar times 10 plus a face category)
    // names avatarNum; an entry without "avatar" stands for avatar -1, one whose "avatar" is no
    // number for none.
    static bool IsContainAvatarInProPlayerList(int32_t avatarNum, const std::vector<engine::Json>& proPlayerList);

    // Sprites are the names the resource manifest resolves; the first one equal to spriteName
    // (case-sensitive), or nothing.
    static std::optional<std::string> GetSpriteByName(
        const std::vector<std::string>& sprites, std::string_view spriteName);

protected:
    void awake() override;
};
