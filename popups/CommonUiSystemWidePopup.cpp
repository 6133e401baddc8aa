// The system-wide notice of a table view.
#include "popups/CommonUiSystemWidePopup.h"

#include "platform/log/Log.h"

void CommonUiSystemWidePopup::SetAlertMsg(bool isOn, const std::string& msg, int32_t /*time*/,
    const std::string& mlKey, CallbackTimerFinished /*callback*/)
{
    if (!isOn || msg.empty()) {
        return;
    }
    engine::log::info("popups: the system-wide notice \"" + mlKey + "\" is not built yet");
}
