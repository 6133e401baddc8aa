// The balance call of the web back-end: fetches the three balances and stores them.
#pragma once

#include "platform/http/QelmWebResponse.h"
#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/scene/Component.h"

#include <functional>

class RestCash : public engine::Component {
public:
    // The component created last.
    static RestCash* restCash;

    using callbackGetCashBalance = std::function<void(const engine::QelmWebResponse*)>;

    // The lobby root's object; null where there is no lobby.
    engine::Node* lobbyController = nullptr;
    callbackGetCashBalance cashBalanceCallback;

    // Resolves with the balance answer once "real", "tournamentDollars" and "play" are stored in
    // the global state; rejects without an internal token ("invalid internalToken") or when the
    // request fails (the status code as text).
    engine::Promise<engine::Json> getCashBalance();

    // Stores "real", "tournamentDollars" and "play" of a balance answer in the global state.
    static void storeBalances(const engine::Json& answer);

protected:
    void awake() override;
};
