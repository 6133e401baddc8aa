// The buy-in and top-up sheet of a common UI root: the part the message box and spinner rely on.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string_view>

namespace engine {
class Node;
}

// FIXME: the sheet's form, amounts and key pads are not built yet; it has its panel, keeps the
// data and the result callback it was opened with and its countdown, so the spinner and the
// message box can tell whether it shows and close it.
class CommonUiBuyInPopup : public engine::Component {
public:
    // The sheet created last (the lobby's, outside the table scene).
    static CommonUiBuyInPopup* buyInPopup;

    static constexpr std::string_view kDimColor = "#ffffff64";

    // Called with {"requestBuyChip": the chosen amount in cents} when the player confirms.
    using CallbackOpenBuyInPopup = std::function<void(const engine::Json&)>;

    // The fast-fold form's result: {"numberOfTables", "currencyPayload"}.
    using CallbackOpenBuyInPopupForFleetor = std::function<void(const engine::Json& buyInData)>;

    // Seconds of the sheet's countdown; 0 when it does not close by itself.
    float openTime = 0;
    // The data of the latest opening and the result callback; a later opening replaces the
    // callback only when it is given one.
    engine::Json _data;
    CallbackOpenBuyInPopup buyInPopupCallback;

    // Opens the buy-in or top-up form of the table the data's "channel" names; an unseated
    // player's countdown is the data's "time", else the table's time to decide.
    void OpenBuyInPopup(const engine::Json& data, CallbackOpenBuyInPopup callback);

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
