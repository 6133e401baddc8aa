// The message box shared by the lobby and each table view.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>

class CommonUiPopup : public engine::Component {
public:
    // The message box created last (the lobby's, outside the table scene).
    static CommonUiPopup* popup;

    // The message key of the popup that is showing.
    std::string mlKey;

    using callbackOpenPopUpWithTwoButtonLeft = std::function<void()>;
    using callbackOpenPopUpWithTwoButtonRight = std::function<void()>;

    // Shows the two-button box; the kind fixes the buttons and what they do, a time-out above 0
    // closes it after that many seconds.
    void openPopUpWithTwoButtons(const std::string& confirmMsg, int32_t type,
        callbackOpenPopUpWithTwoButtonLeft callbackLeft, callbackOpenPopUpWithTwoButtonRight callbackRight,
        int32_t timeout);
    // True when the message box is not showing.
    bool getHidden() const { return !m_isShowing; }
    // The message and kind the box was last opened with.
    const std::string& shownMessage() const { return m_shownMessage; }
    int32_t shownType() const { return m_shownType; }
    int32_t openCount() const { return m_openCount; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    bool m_isShowing = false;
    std::string m_shownMessage;
    int32_t m_shownType = -1;
    int32_t m_openCount = 0;
    callbackOpenPopUpWithTwoButtonLeft m_callbackLeft;
    callbackOpenPopUpWithTwoButtonRight m_callbackRight;
};
