// The lobby's sit-and-go filter panel: the parts the lobby root uses.
#pragma once

#include "platform/scene/Component.h"

// FIXME: the panel's sections, choices and stored filter documents are not built yet.
class SngFilterController : public engine::Component {
public:
    // Starts closing the panel.
    void closeSngFilter();
    void SetLocalizableString();
};
