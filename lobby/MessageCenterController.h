// The lobby's message centre: the parts the lobby root and the front-end login use.
#pragma once

#include "platform/scene/Component.h"

#include <string>

// FIXME: the inbox list, its stored copy, the read marks and the rows are not built yet.
class MessageCenterController : public engine::Component {
public:
    // Fetches the player's new messages; the argument names the caller and is not used.
    void fetchClientMessage(const std::string& whereIs);
    // Forgets the messages of the player who logged out.
    void clearMessageCenterData();
    void setScrollUp();
    // Redraws the list from the messages held.
    void updateData();
    // Refreshes the unread count.
    void UpdateMessageCnt();
    void SetLocalizableString();
};
