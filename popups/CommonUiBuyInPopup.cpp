// The buy-in and top-up sheet.
#include "popups/CommonUiBuyInPopup.h"

#include "core/PacketFields.h"
#include "platform/log/Log.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLayout.h"
#include "popups/CommonUiLoading.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

CommonUiBuyInPopup* CommonUiBuyInPopup::buyInPopup = nullptr;

void CommonUiBuyInPopup::awake()
{
    buyInPopup = this;
}

void CommonUiBuyInPopup::onDestroy()
{
    if (buyInPopup == this) {
        buyInPopup = nullptr;
    }
}

engine::Node* CommonUiBuyInPopup::buyInPopupPanel() const
{
    return node() != nullptr ? node()->find(commonui_layout::kBuyInPopupPanel, engine::Lookup::IncludeInactive)
                             : nullptr;
}

bool CommonUiBuyInPopup::getHidden() const
{
    const engine::Node* panel = buyInPopupPanel();
    return panel == nullptr || !panel->activeSelf();
}

void CommonUiBuyInPopup::OpenBuyInPopup(const engine::Json& data, CallbackOpenBuyInPopup callback)
{
    _data = data;
    if (callback) {
        buyInPopupCallback = std::move(callback);
    }
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(true, kDimColor);
    }
    if (engine::Node* panel = buyInPopupPanel()) {
        panel->setActive(true);
    }
    if (!data.has("channel")) {
        return;
    }
    const int32_t slot = PacketFields::intOr(data["channel"], -1);
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    const gameModel* table = view != nullptr ? view->model() : nullptr;
    if (table != nullptr && table->sitState <= 0) {
        openTime = static_cast<float>(data.has("time") ? PacketFields::intOr(data["time"], table->timeout) : table->timeout);
    }
}

void CommonUiBuyInPopup::CloseBuyInPopup(bool sendCancelPacket, bool runImmediately)
{
    // FIXME: the slide-out and the cancelling buy-chip packet of an unseated player come with the
    // sheet itself; for now the panel goes away at once.
    (void)sendCancelPacket;
    (void)runImmediately;
    openTime = 0;
    if (engine::Node* panel = buyInPopupPanel()) {
        panel->setActive(false);
    }
    if (auto* loading = CommonUi::sibling<CommonUiLoading>(this)) {
        loading->showDim(false);
    }
}

void CommonUiBuyInPopup::OpenBuyInPopupForFleetor(const engine::Json& data, CallbackOpenBuyInPopupForFleetor callback)
{
    // FIXME: the fast-fold form with its amount and number of tables is not built yet; the callback
    // is kept for it.
    engine::log::info("buy-in sheet: the fast-fold form is not built yet (" + data["tableName"].asString() + ")");
    buyInPopupForFleetorCallback = std::move(callback);
}

void CommonUiBuyInPopup::OnClickedCloseBtn()
{
    CloseBuyInPopup(true, false);
}

void CommonUiBuyInPopup::stopTimersAndAnimations()
{
    openTime = 0;
}
