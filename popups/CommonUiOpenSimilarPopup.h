// The offer of a similar table when a tournament table's game has ended.
#pragma once

#include "platform/scene/Component.h"

// FIXME: the offer's panel, texts and answers are not built yet; opening it is logged.
class CommonUiOpenSimilarPopup : public engine::Component {
public:
    // Opens the offer for the table whose view holds the popup.
    void openPopup();
};
