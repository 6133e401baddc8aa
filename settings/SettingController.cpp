// The settings view.
#include "settings/SettingController.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"

void SettingController::SetLanguageCode()
{
    engine::log::debug("settings: the language choice is not built yet");
}

void SettingController::SetLocalizableString()
{
    engine::log::debug("settings: the texts are not built yet");
}

void SettingController::CloseSettings()
{
    node()->setActive(false);
}
