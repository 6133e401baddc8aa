// The lobby's message centre: the part the front-end login uses.
#pragma once

#include "platform/scene/Component.h"

#include <string>

// FIXME: the inbox list, its stored copy, the read marks and the rows are not built yet.
class MessageCenterController : public engine::Component {
public:
    // Fetches the player's new messages; the argument names the caller and is not used.
    void fetchClientMessage(const std::string& whereIs);
};
