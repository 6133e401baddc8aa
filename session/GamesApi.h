// The failure handler of table requests to the game server.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

// Every table request the game server refuses comes back with a three-digit code, alone or at
// the start of a text. The handler turns the code into the table's message box with a text of
// the common-message table and a button kind that fixes what happens next: 0 closes the box, 1
// closes the table, 3 reloads the table scene, 9 returns to the login screen. The handler is
// virtual so that tests can watch the failures handed to it.
class GamesApi : public engine::Component {
public:
    static GamesApi* gamesApi;

    // Turns a failure value (a code or a text) or {"reason", "context"} into the table's popup;
    // slot -1 means the focused table, and nothing happens when no table is focused.
    virtual void receiveMessage_callback_failure(const engine::Json& payload, int32_t slot);
    // Wraps a reason text as {"reason": reason, "context": "-1"}.
    void receiveMessage_callback_failure(const std::string& reason, int32_t slot);

    // The language key of the refused automatic top-up (code 752).
    static constexpr std::string_view kAutoTopUpRefusedKey = "GC-autotopup-refused";
    // The context of a code 100 that only tells the table to wait for the next hand.
    static constexpr std::string_view kReadyForNextHand = "ReadyForNextHand";

protected:
    void awake() override;

private:
    // Code 752: the automatic top-up is switched off, saved, and the game server told.
    void switchAutoTopUpOff(int32_t slot);
};
