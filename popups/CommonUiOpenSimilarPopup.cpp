// The offer of a similar table.
#include "popups/CommonUiOpenSimilarPopup.h"

#include "platform/log/Log.h"

void CommonUiOpenSimilarPopup::openPopup()
{
    engine::log::info("popups: the similar-table offer is not built yet");
}
