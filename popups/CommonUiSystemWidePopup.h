// The system-wide notice of a table view: one line across the table, optionally counting down.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>

// FIXME: the notice's panel, text and countdown are not built yet; showing one is logged and
// clearing one does nothing.
class CommonUiSystemWidePopup : public engine::Component {
public:
    using CallbackTimerFinished = std::function<void()>;

    // Shows the text (for `time` seconds when above 0), or clears and hides the notice when
    // `isOn` is false or the text is empty.
    void SetAlertMsg(bool isOn, const std::string& msg, int32_t time, const std::string& mlKey,
        CallbackTimerFinished callback);
};
