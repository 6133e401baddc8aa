// The table scene's top bar: stakes text and the way back to the lobby.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

class TableInfoViewController : public engine::Component {
public:
    static TableInfoViewController* tableInfoViewController;

    // Stops the table's suspense and bounty sounds and loads the lobby page that fits the table.
    void goLobby();
    // The stakes text of the table of a slot.
    std::string GetStakesText(int32_t slot) const;

protected:
    void awake() override;
    void onDestroy() override;
};
