// The balance call of the web back-end.
#include "server/RestCash.h"

#include "core/Format.h"
#include "core/Global.h"
#include "lobby/LobbyController.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "server/RestRequest.h"

#include <exception>

RestCash* RestCash::restCash = nullptr;

namespace {

constexpr std::string_view kLobbyScene = "IntroScene";

} // namespace

void RestCash::awake()
{
    restCash = this;
}

void RestCash::onDestroy()
{
    if (restCash == this) {
        restCash = nullptr;
    }
}

engine::Promise<engine::Json> RestCash::getCashBalance()
{
    engine::Promise<engine::Json> promise;
    Global* state = Global::global;
    if (state == nullptr || state->internalToken.empty()) {
        promise.reject(engine::Error("rest", "invalid internalToken"));
        return promise;
    }
    engine::HttpRequest request = RestRequest::build("GET", "/frontend/balance", RestRequest::Authorization::Internal);
    request.header("Cache-Control", "no-cache");
    request.header("Pragma", "no-cache");
    request.header("Expires", "0");
    auto self = weakRef(this);
    RestRequest::send(std::move(request), "balance", [promise, self](const engine::QelmWebResponse* response) {
        if (response == nullptr || !response->IsSuccess || response->StatusCode != 200) {
            RestRequest::settleStandard(promise, response);
            return;
        }
        const engine::Json answer = engine::Json::parse(response->DataAsText);
        try {
            Global* global = Global::global;
            // A missing entry leaves the stored balance as it was.
            auto store = [&answer](const char* key, int64_t& field) {
                const engine::Json value = answer[key]["value"];
                if (answer.has(key) && !value.isEmpty() && !value.isNull()) {
                    field = Format::ToLong(value);
                }
            };
            if (global != nullptr) {
                store("real", global->cashAmount);
                store("tournamentDollars", global->tournamentDollars);
                store("play", global->playMoney);
            }
            // Only the lobby shows the header; a scene load may have taken this component away.
            RestCash* cash = self.get();
            if (cash != nullptr && cash->lobbyController != nullptr
                && cash->engine().scenes().activeSceneName() == kLobbyScene) {
                if (LobbyController* lobby = LobbyController::find(cash->lobbyController)) {
                    lobby->updateBalanceText();
                }
            }
        } catch (const std::exception& error) {
            engine::log::warn(std::string("rest: balance answer not stored: ") + error.what());
        }
        promise.resolve(answer);
    });
    return promise;
}
