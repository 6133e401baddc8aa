// The spending and stake limits page.
#include "settings/GameRestrictionsController.h"

#include "platform/log/Log.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTexts.h"

void GameRestrictionsController::SetLocalizableString()
{
    SettingsTexts::set(node(), settings_layout::kHeaderTitle, SettingsTexts::options("game-restrictions"));
    engine::log::debug("settings: the limits page's rows are not built yet");
}
