// The on-screen keyboard instance.
#include "platform/device/Keyboard.h"

#include <cmath>

namespace engine {

Keyboard& Keyboard::current()
{
    static Keyboard instance;
    return instance;
}

void Keyboard::reset()
{
    m_visible = false;
    m_height = 0;
}

void Keyboard::setHeight(float pixels)
{
    if (std::isnan(pixels) || pixels < 0) {
        return;
    }
    m_height = pixels;
}

} // namespace engine
