// The hooks by which core reaches the server access.
#include "server/ServerCoreHooks.h"

#include "core/CoreHooks.h"
#include "server/RestConfiguration.h"
#include "server/SocketController.h"

// Fills three of the engine's core hooks with lambdas that look up the REST configuration or the
// bridge anew at each call, so installing may come before either exists and still works after a
// scene change.
void ServerCoreHooks::install(engine::Engine& engine)
{
    CoreHooks& hooks = CoreHooks::of(engine);
    hooks.getAgentAttributes = [](const std::string& agentNumber) -> std::optional<engine::Promise<engine::Json>> {
        // An empty optional means that no request was started, unlike a promise that fails later.
        if (RestConfiguration::restConfiguration == nullptr) {
            return std::nullopt;
        }
        return RestConfiguration::restConfiguration->getAgentAttributes(agentNumber);
    };
    hooks.setGsUrl = [](const std::string& url) {
        if (SocketController::socketManager != nullptr) {
            SocketController::socketManager->setGsUrl(url);
        }
    };
    hooks.isGameServerConnected
        = [] { return SocketController::socketManager != nullptr && SocketController::socketManager->isConnected; };
}
