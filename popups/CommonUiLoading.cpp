// The loading spinner.
#include "popups/CommonUiLoading.h"

CommonUiLoading* CommonUiLoading::loading = nullptr;

void CommonUiLoading::awake()
{
    loading = this;
}

void CommonUiLoading::onDestroy()
{
    if (loading == this) {
        loading = nullptr;
    }
}

void CommonUiLoading::spinOn()
{
    // FIXME: the spinner's node and the shared dim are not built yet; only the state is kept.
    m_isSpinning = true;
}

void CommonUiLoading::spinOff()
{
    m_isSpinning = false;
}
