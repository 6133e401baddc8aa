// The tournament registration sheet of a common UI root: the part the message box and spinner
// rely on.
#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Node;
}

// FIXME: the sheet's contents, sliding and answers are not built yet; it only has its two
// panels, so the spinner and the message box can tell whether they show and close them.
class CommonUiZephraRegisterPopup : public engine::Component {
public:
    // The sheet created last (the lobby's).
    static CommonUiZephraRegisterPopup* zephraRegisterPopup;

    // The sheet (its backdrop is named "ZephraRegisterPopup") and the re-enter panel; null when
    // the root was built without them.
    engine::Node* zephraRegisterPopupPanel() const;
    engine::Node* reEnterPopupPanel() const;

    // True while the sheet panel shows.
    bool getZephraRegisterPopupOpened() const;
    // True while the re-enter panel shows.
    bool getRegisterPopupOpened() const;

    // Closes the sheet and hides the dim.
    void onCloseRegisterPopup();
    // True while the sheet offers a re-entry instead of a registration.
    bool isReEnterPossible() const { return m_isReEnterPossible; }
    // Closes the re-enter panel and hides the dim.
    void OnCloseReEnterPopup();

protected:
    void awake() override;
    void onDestroy() override;

private:
    bool m_isReEnterPossible = false;
};
