// The balance call of the web back-end.
#include "server/RestCash.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/SceneNames.h"
#include "core/inc_path.h"
#include "lobby/LobbyController.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "server/RestRequest.h"

#include <exception>

// Fetches the player's balances and copies them into the global state. A successful answer is
// stored first, then the lobby's balance text is refreshed if the lobby scene is active, and
// finally the same answer is passed on to the caller.
RestCash* RestCash::restCash = nullptr;

void RestCash::awake()
{
    keepInstanceIn(restCash);
}

engine::Promise<engine::Json> RestCash::getCashBalance()
{
    Global* state = Global::global;
    // Without the internal token the promise is rejected at once and no request is sent.
    if (state == nullptr || state->internalToken.empty()) {
        return engine::Promise<engine::Json>::rejected(
            engine::Error("rest", "invalid internalToken").withContext("balance"));
    }
    engine::HttpRequest request
        = RestRequest::build("GET", inc_path::cashService::cashBalance, RestRequest::Authorization::Internal);
    // These headers ask caches along the way not to answer with an older balance.
    request.header("Cache-Control", "no-cache");
    request.header("Pragma", "no-cache");
    request.header("Expires", "0");
    const engine::Promise<engine::Json> answered = RestRequest::standardCall("balance",
        [&request](RestRequest::Completion completion) {
            RestRequest::send(std::move(request), "balance", std::move(completion));
        });
    auto self = weakRef(this);
    return answered.then([self](const engine::Json& answer) {
        try {
            // Storing needs only the global state, so it happens even when this component has been
            // destroyed meanwhile.
            storeBalances(answer);
            // Only the lobby shows the header; a scene load may have taken this component away.
            RestCash* cash = self.get();
            if (cash != nullptr && cash->lobbyController != nullptr
                && cash->engine().scenes().activeSceneName() == SceneNames::kLobbyScene) {
                if (LobbyController* lobby = LobbyController::find(cash->lobbyController)) {
                    lobby->updateBalanceText();
                }
            }
        } catch (const std::exception& error) {
            engine::log::warn(std::string("rest: balance answer not stored: ") + error.what());
        }
        // The caller gets the answer even when storing it threw.
        return answer;
    });
}

void RestCash::storeBalances(const engine::Json& answer)
{
    Global* state = Global::global;
    if (state == nullptr) {
        return;
    }
    // A missing entry leaves the stored balance as it was; a broken one ends the storing.
    auto store = [&answer](const char* key, int64_t& field) {
        const engine::Json value = answer[key]["value"];
        if (answer.has(key) && !value.isEmpty() && !value.isNull()) {
            field = Format::ToLong(value);
        }
    };
    // An answer with "real" holding {"value": 125} sets cashAmount to 125. If "tournamentDollars"
    // then throws, that 125 stays and playMoney keeps its old value.
    store("real", state->cashAmount);
    store("tournamentDollars", state->tournamentDollars);
    store("play", state->playMoney);
}
