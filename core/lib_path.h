// Closing the window of one table: drop it from the multi-table scene or go back to the lobby.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

class lib_path : public engine::Component {
public:
    static lib_path* path;

    // With other tables open and the connection up, only this table closes; the last table, or
    // any table while the connection is down, leaves the table scene for the lobby.
    static void closeWindow(int32_t channel);

protected:
    void awake() override;
};
