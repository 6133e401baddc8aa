// The lobby's cash-game packets: fast-fold joins, leaving a waiting list, watching a table from
// the lobby and topic subscriptions.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>

// Each operation builds one packet and hands it to the bridge without a channel; the answers go
// to the lobby's handlers. A guard that fails sends nothing.
class ws_cash : public engine::Component {
public:
    static ws_cash* wcash;

    // "TryJoin" {"gameNumber", "request": {"currency", "entriesToBeJoin"}}.
    void tryJoinForRush(int32_t gameNumber, const engine::Json& currency, int32_t entryCnt);
    // "Unjoin" {"gameNumber", "request": {"tableNumber"}}: leaves a cash waiting list.
    void unJoin(int32_t gameNumber, int32_t tableNumber);
    // "Unwatch", then "Watch", both {"gameNumber", "tableNumber"}; both numbers above 0.
    void watchCashGame(int32_t gameNumber, int32_t tableNumber);
    // "Unwatch" {"gameNumber", "tableNumber"}; both numbers above 0.
    void unWatchCashGame(int32_t gameNumber, int32_t tableNumber);
    // "Watch" {"gameNumber", "tableNumber"} without a prior "Unwatch"; both numbers above 0.
    void tableNumber(int32_t gameNumber, int32_t tableNumber);
    // "SubscribeTopic" and "UnsubscribeTopic" {"gameNumber"}; the game number above 0.
    void subscribeTopic(int32_t gameNumber);
    void unSubscribeTopic(int32_t gameNumber);
    // "FetchRailTableTickets" with the empty value as payload (sent as null).
    void sendMessage_FetchRailTableTickets();

protected:
    void awake() override;
};
