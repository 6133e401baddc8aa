// The sprites the scene hands to code: the default player picture.
#pragma once

#include "platform/scene/Component.h"

#include <string>

class Lib_sprite : public engine::Component {
public:
    static Lib_sprite* sprite;

    // The picture a seat shows when its player has no avatar of its own (a sprite name).
    std::string playerLogo;

protected:
    void awake() override;
};
