// The buy-in and top-up sheet of a common UI root: the part the message box and spinner rely on.
#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Node;
}

// FIXME: the sheet's form, amounts, key pads and result callback are not built yet; it only has
// its panel, so the spinner and the message box can tell whether it shows and close it.
class CommonUiBuyInPopup : public engine::Component {
public:
    // The sheet created last (the lobby's, outside the table scene).
    static CommonUiBuyInPopup* buyInPopup;

    // Seconds of the sheet's countdown; 0 when it does not close by itself.
    float openTime = 0;

    // The sliding panel, or null when the root was built without it.
    engine::Node* buyInPopupPanel() const;
    // True when the panel is not showing.
    bool getHidden() const;
    bool getBuyInPopupOpened() const { return !getHidden(); }

    // Closes the sheet; run immediately it only moves the panel away.
    void CloseBuyInPopup(bool sendCancelPacket, bool runImmediately);
    // The sheet's close button.
    void OnClickedCloseBtn();
    void stopTimersAndAnimations();

protected:
    void awake() override;
    void onDestroy() override;
};
