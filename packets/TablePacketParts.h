// The parts of a table that its packet handlers share: the views and models of a slot,
// the table's message box with its texts, and its system-wide banner.
#pragma once

#include "core/LanguageText.h"
#include "core/inc_mode.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiPopup.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tablepacket {

inline GameView* viewOf(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

inline tournamentModel* tournamentOf(int32_t slot)
{
    GameView* view = viewOf(slot);
    return view != nullptr ? view->tournament() : nullptr;
}

inline CommonUiPopup* messageBoxOf(int32_t slot)
{
    GameView* view = viewOf(slot);
    return view != nullptr ? view->messagePopup() : nullptr;
}

// A common-message text; the key itself where the language table has none.
inline std::string commonMessage(std::string_view key)
{
    return LanguageText::findCommonMessage(key).value_or(std::string(key));
}

// A text in the table's own message box.
inline void showTableMessage(int32_t slot, const std::string& text, inc_mode::PopupKind type)
{
    if (CommonUiPopup* box = messageBoxOf(slot)) {
        box->openPopUpWithOneButton(text, type);
    }
}

inline CommonUiSystemWidePopup* bannerOf(int32_t slot)
{
    return CommonUi::ofChannel<CommonUiSystemWidePopup>(slot);
}

// The banner shows a common message, counting down `seconds` when above 0.
inline void showBanner(int32_t slot, std::string_view key, int32_t seconds, std::string_view tag = {})
{
    if (CommonUiSystemWidePopup* banner = bannerOf(slot)) {
        banner->SetAlertMsg(true, commonMessage(key), seconds, std::string(tag), {});
    }
}

inline void hideBanner(int32_t slot)
{
    if (CommonUiSystemWidePopup* banner = bannerOf(slot)) {
        banner->SetAlertMsg(false, "", 0, "", {});
    }
}

} // namespace tablepacket
