// The buy-in and top-up sheet of a common UI root: the part the message box and spinner rely on.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <functional>

namespace engine {
class Node;
}

// FIXME: the sheet's form, amounts, key pads and result callback are not built yet; it only has
// its panel, so the spinner and the message box can tell whether it shows and close it.
class CommonUiBuyInPopup : public engine::Component {
public:
    // The sheet created last (the lobby's, outside the table scene).
    static CommonUiBuyInPopup* buyInPopup;

    // The fast-fold form's result: {"numberOfTables", "currencyPayload"}.
    using CallbackOpenBuyInPopupForFleetor = std::function<void(const engine::Json& buyInData)>;

    // Seconds of the sheet's countdown; 0 when it does not close by itself.
    float openTime = 0;

    // The sliding panel, or null when the root was built without it.
    engine::Node* buyInPopupPanel() const;
    // True when the panel is not showing.
    bool getHidden() const;
    bool getBuyInPopupOpened() const { return !getHidden(); }

    // The result callback of the fast-fold form; it stays stored after use.
    CallbackOpenBuyInPopupForFleetor buyInPopupForFleetorCallback;

    // Opens the fast-fold form of a pool with its open data ("runningCnt", "displayMin",
    // "displayMax", "defaultBuyin", "mode", "userAmount", "tableName").
    void OpenBuyInPopupForFleetor(const engine::Json& data, CallbackOpenBuyInPopupForFleetor callback);
    // Closes the sheet; run immediately it only moves the panel away.
    void CloseBuyInPopup(bool sendCancelPacket, bool runImmediately);
    // The sheet's close button.
    void OnClickedCloseBtn();
    void stopTimersAndAnimations();

protected:
    void awake() override;
    void onDestroy() override;
};
