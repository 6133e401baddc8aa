// The table controller.
#include "table/scene/CtrUI.h"

CtrUI* CtrUI::ctrUI = nullptr;

void CtrUI::awake()
{
    ctrUI = this;
}

void CtrUI::onDestroy()
{
    if (ctrUI == this) {
        ctrUI = nullptr;
    }
}
