// The interface of components that show a sprite by name, which an animator's frames drive.
#pragma once

#include <string>

namespace engine {

class ISpriteTarget {
public:
    virtual ~ISpriteTarget() = default;

    virtual void setSprite(std::string name) = 0;
};

} // namespace engine
