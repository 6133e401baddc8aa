// The on-screen keyboard's report.
#include "platform/device/Keyboard.h"

#include <cmath>

namespace engine {

void Keyboard::setHeight(float pixels)
{
    if (std::isnan(pixels) || pixels < 0) {
        return;
    }
    m_height = pixels;
}

} // namespace engine
