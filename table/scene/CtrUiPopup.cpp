// The table controller of popups shown at a table.
#include "table/scene/CtrUiPopup.h"

#include "popups/CommonUiPopup.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"

CtrUiPopup* CtrUiPopup::ctrUiPopup = nullptr;

void CtrUiPopup::awake()
{
    ctrUiPopup = this;
}

void CtrUiPopup::onDestroy()
{
    if (ctrUiPopup == this) {
        ctrUiPopup = nullptr;
    }
}

void CtrUiPopup::OnStopBeforePopUp(int32_t slot)
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    if (CommonUiPopup* box = view != nullptr ? view->messagePopup() : nullptr) {
        box->closePopUp();
    }
}
