// The hand packets of one table: hand start, cards, rounds, pots and results.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>

// The handlers are virtual so that a table can be driven by test doubles. Every handler of a
// queued packet hands the table's turn back exactly once.
class GamesApiPlay : public engine::Component {
public:
    static GamesApiPlay* gamesApiPlay;

    // Handled as soon as the packet arrives.
    virtual void receiveMessage_HandEquities(int32_t slot, const engine::Json& payload, bool isUnfinished);
    virtual void receiveMessage_CashStatistic(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_BombPotPromotionStart(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_ChangedAvatar(int32_t slot, const engine::Json& payload);
    virtual void beforeQueueMessage_HandResult(int32_t slot, const engine::Json& packet);

    // Handled in turn from the table's delayed packet queue.
    virtual void receiveMessage_HandStart(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_HoleCards(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_BoardCards(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_Round(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_PotGather(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_HandResult_RunCardHand(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_HandAbort(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_CardHand(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_BombPotHandStart(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_BombPotWaiting(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_LessThanFullStarted(int32_t slot, const engine::Json& payload);
    virtual void receiveMessage_LessThanFullEnd(int32_t slot, const engine::Json& payload);

protected:
    void awake() override;
    void onDestroy() override;
};
