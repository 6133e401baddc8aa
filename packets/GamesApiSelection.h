// The action requests, action results and pre-actions of one table.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "session/TableTurn.h"

#include <cstdint>
#include <string>

class TableRoutes;

// The handlers are virtual so that a table can be driven by test doubles. A handler of a queued
// packet owns the packet's turn through its context (TableTurn).
class GamesApiSelection : public engine::Component {
public:
    static GamesApiSelection* gamesApiSelection;
    // The packet types handled here, one row each.
    static const TableRoutes& routes();
    // An action of a request whose button could not be set up is reported with this code.
    static constexpr int32_t kSetGButtonsFailure = -1217;

    // Handled in turn from the table's delayed packet queue.
    virtual void receiveMessage_RequestSelection(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_SelectionResult(TableTurn turn, const engine::Json& payload);
    virtual void receiveMessage_PreActions(TableTurn turn, const engine::Json& payload);

    // Sends the player's action for the current request: the flag and, above 0, the chips
    // (whole 100s at tournament tables without decimal chips). While a time-bank time-out is
    // outstanding the action waits for the time-bank request; a request already answered sends
    // nothing. The effect names the pressed button's effect and does not reach the packet.
    void sendMessage_Selection(
        int32_t slot, const std::string& actionFlag, int64_t chip, const std::string& playEffectType, bool byPreCheckReq);
    // Folds out of turn at a fast-fold table: the book's sit-out choices, the timestamp when
    // asked for and the pre-action mark when the fold came from one.
    void sendMessage_GiveUpPlayNow(int32_t slot, bool isSendTimeStamp, bool byPreCheckReq);
    // The player's turn timer ran out: asks for the time bank, or ends the turn (a pending
    // automatic check is sent as the action instead).
    void sendMessage_SelectionTimeout(int32_t slot, bool useTimeBank);

protected:
    void awake() override;
};
