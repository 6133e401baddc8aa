// One tab of the lobby footer: its click, and on the Inbox tab the new-message mark.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

class FooterController;
class LobbyController;

// Sits on the tab's button; the footer is its parent and the lobby root the footer's parent.
class FooterButtonController : public engine::Component {
public:
    engine::Image* btnFrame = nullptr;
    engine::Text* menuTxt = nullptr;
    engine::Node* iconOff = nullptr;
    engine::Node* iconOn = nullptr;
    // The new-message mark and its count; only the Inbox tab has them.
    engine::Node* newMessage = nullptr;
    engine::Text* newMessageCntText = nullptr;
    // "Home", "Profile", "Cashier", "Inbox" or "Refer".
    std::string menu;

    // Each marks its own tab first.
    void OnClickMenu();
    void onClickHome();
    void onClickProfile();
    void OnClickCashier();
    void OnClickInbox();
    void OnClickRefer();
    // Shows the mark with the count when it is above 0, else hides it.
    void setNewMsgIcon(int32_t newMsgCnt);

private:
    void markOwnTab();
    LobbyController* lobbyRoot() const;
};
