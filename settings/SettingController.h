// The settings view: the parts the lobby root uses.
#pragma once

#include "platform/scene/Component.h"

// FIXME: the settings pages and the preference edits are not built yet; the view only opens and
// closes.
class SettingController : public engine::Component {
public:
    // Sets the language choice from the profile.
    void SetLanguageCode();
    void SetLocalizableString();
    // Hides the settings window and all its pages.
    void CloseSettings();
};
