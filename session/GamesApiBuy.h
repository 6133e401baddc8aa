// The buy-in, top-up, cash-out and prize packets of a table.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>

// The handlers are virtual so that a table can be driven by test doubles. Every handler of a
// queued packet but the one-time top-up result hands the table's turn back exactly once; after
// that one the turn passes on by itself.
class GamesApiBuy : public engine::Component {
public:
    static GamesApiBuy* gamesApiBuy;

    // Handled as soon as the packet arrives.
    virtual void receiveMessage_UseRailTableTicketResult(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_AdvancedPayout(int32_t slot, const engine::Json& payload, bool isUnfinished);

    // Handled in turn from the table's delayed packet queue.
    virtual void receiveMessage_RequestBuyChip(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_BuyChipResult(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_CashOutResult(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_BuyPrizeResult(int32_t slot, const engine::Json& payload);
    virtual void ReceiveMessage_OneTimeTopUpResult(int32_t slot, const engine::Json& payload);

    // Sends "BuyChip" on the slot's server channel with the amount in cents, or with a null
    // currency for 0, which withdraws the pending buy-in; then clears the request's time stamp.
    virtual void sendMessage_BuyChip(int32_t slot, int64_t currency);

protected:
    void awake() override;
    void onDestroy() override;
};
