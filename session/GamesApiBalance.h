// The balance requests of a table: the player's balance before a buy-in or a top-up, and what
// follows once it has arrived.
#pragma once

#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "table/scene/SlotTable.h"

#include <cstdint>
#include <functional>

// The balances come from the web back-end, which stores them in the global state; the balance of
// the table's money kind is copied into the table's model. Each request keeps its own callbacks
// and its table: two tables asking at once each get their own answer, and an answer that comes
// after its slot was closed or given to another table is dropped.
class GamesApiBalance : public engine::Component {
public:
    static GamesApiBalance* gamesApiBalance;

    using CallbackRequestBalance_success = std::function<void()>;
    using CallbackRequestBalance_failure = std::function<void()>;

    // Asks the balance; then copies it, runs RequestBalanceAll and tells the top bar
    // ("OnUpdatedBalance" with the slot). A failure in these steps, or a refused request, only
    // stops the slot's spinner.
    virtual void RequestBalance(int32_t channel);
    // Asks the balance; then copies it and calls the success callback. A failure there, or a
    // refused request, calls the failure callback. Either callback may be empty.
    virtual void RequestBalanceForCustomCallback(
        int32_t channel, CallbackRequestBalance_success success, CallbackRequestBalance_failure failure);
    // The same, asking once more after a first refusal.
    virtual void RequestBalanceForCustomCallbackRetry(
        int32_t channel, CallbackRequestBalance_success success, CallbackRequestBalance_failure failure);
    // The slot's `userAmount` becomes the cash balance at a real-money table, else the play money.
    void PatchDataOfRequestBalance(int32_t channel);
    // What follows a balance: a pending replay or re-entry, the end of a jackpot game, the
    // pending buy-chip request or the buy-in popup.
    void RequestBalanceAll(int32_t channel);

    // The balance request of the web back-end; refused when the scene has no balance client.
    static engine::Promise<engine::Json> getCashBalance();

    static constexpr int32_t kMostTablesForAnotherJackpot = 3;

protected:
    void awake() override;

private:
    engine::Routine runRequestBalance(SlotTable table);
    engine::Routine runRequestBalanceForCustomCallback(SlotTable table, CallbackRequestBalance_success success,
        CallbackRequestBalance_failure failure, int32_t tries);
    // The end of a jackpot game: true when the offer of another game was shown and the flow stops.
    bool offerAnotherJackpot(int32_t channel);
    static void stopSpinner(int32_t channel);
};
