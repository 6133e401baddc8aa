// The spending and stake limits page of the settings window.
#pragma once

#include "platform/scene/Component.h"

// FIXME: the limits page is not built yet; it shows its frame and caption only.
class GameRestrictionsController : public engine::Component {
public:
    // Sets the page's caption; its rows are not built yet.
    void SetLocalizableString();
};
