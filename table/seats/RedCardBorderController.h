// The red selection border of a survivor-satellite card: which card a tap on it chooses.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

// FIXME: choosing the card to discard is not built yet; the border only names its card.
class RedCardBorderController : public engine::Component {
public:
    int32_t cardArrayIndex = 0;
};
