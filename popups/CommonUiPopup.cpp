// The message box.
#include "popups/CommonUiPopup.h"

#include <utility>

CommonUiPopup* CommonUiPopup::popup = nullptr;

void CommonUiPopup::awake()
{
    popup = this;
}

void CommonUiPopup::onDestroy()
{
    if (popup == this) {
        popup = nullptr;
    }
}

void CommonUiPopup::openPopUpWithTwoButtons(const std::string& confirmMsg, int32_t type,
    callbackOpenPopUpWithTwoButtonLeft callbackLeft, callbackOpenPopUpWithTwoButtonRight callbackRight,
    int32_t timeout)
{
    // FIXME: the box's buttons, labels and count-down are not built yet; it only keeps what it
    // was asked to show.
    (void)timeout;
    m_isShowing = true;
    m_shownMessage = confirmMsg;
    m_shownType = type;
    ++m_openCount;
    m_callbackLeft = std::move(callbackLeft);
    m_callbackRight = std::move(callbackRight);
}
