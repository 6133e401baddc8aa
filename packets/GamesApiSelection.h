// The action requests, action results and pre-actions of one table.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "session/TableTurn.h"

#include <cstdint>
#include <string>
#include <vector>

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
    // The player's own result contradicts the action sent: a fold came back for a call, check,
    // bet or raise (-1216), or another action for a fold (-1219).
    static constexpr int32_t kFoldForAnotherAction = -1216;
    static constexpr int32_t kAnotherActionForFold = -1219;
    // A request handled later than this after its reception is reported (CtrLog's -1218).
    static constexpr int64_t kLateRequestMillis = 10000;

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
    // Shows the chosen cards (indexes into the player's hand) for the current request.
    void sendMessage_SelectionForShowCards(int32_t slot, const std::vector<int32_t>& cards);
    // The card a survivor-satellite player throws away (0, 1 or 2; any other index is dropped).
    void sendMessage_SelectionForSurvivorSats(int32_t slot, int32_t selectedDumpCard);
    // Folds out of turn at a fast-fold table: the book's sit-out choices, the timestamp when
    // asked for and the pre-action mark when the fold came from one.
    void sendMessage_GiveUpPlayNow(int32_t slot, bool isSendTimeStamp, bool byPreCheckReq);
    // The player's turn timer ran out: asks for the time bank, or ends the turn (a pending
    // automatic check is sent as the action instead).
    void sendMessage_SelectionTimeout(int32_t slot, bool useTimeBank);

protected:
    void awake() override;

private:
    // Whether an answer chosen while a time-bank time-out is outstanding waits for the
    // time-bank request; the handler's own automatic answers never wait.
    enum class WhileTimeBankAsked { Wait, Send };

    void sendSelection(int32_t slot, const std::string& actionFlag, int64_t chip, bool byPreCheckReq,
        WhileTimeBankAsked whileAsked);
    // The automatic answers of a request (run it twice, play it safe, no show); true when the
    // request was answered or handed to its panel and the pad is not armed.
    bool answerForThePlayer(TableTurn& turn, const engine::Json& payload, bool& isTakenByAOFL);
    void armPad(TableTurn& turn, const engine::Json& payload, bool isTakenByAOFL);
    void reportLateRequest(int32_t slot, const engine::Json& payload);
    // The player's own result against the action sent.
    void reportContradiction(int32_t slot, const std::string& resultFlag);
    void settleOwnResult(TableTurn& turn, const engine::Json& payload, const std::string& flag, int64_t chip);
    // A survivor-satellite discard: holds the turn until its animation ends, or lets it go.
    void playDiscard(TableTurn turn, int32_t seat, const engine::Json& action);
};
