// The message box.
#include "popups/CommonUiPopup.h"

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
