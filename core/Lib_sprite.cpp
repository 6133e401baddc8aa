// The sprites the scene hands to code.
#include "core/Lib_sprite.h"

Lib_sprite* Lib_sprite::sprite = nullptr;

void Lib_sprite::awake()
{
    keepInstanceIn(sprite);
}
