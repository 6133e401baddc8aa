// A fixture for the back-end clients and their callers: a scripted HTTP client, an in-memory
// secure store, the packaged files, a global state with a website configuration set by hand, and
// the lobby node that carries the clients, the lobby root, the front-end login and a common UI
// root.
#pragma once

#include "core/Global.h"
#include "lobby/LobbyController.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Services.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/json/Json.h"
#include "platform/store/MemorySecureStore.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "server/RestConfiguration.h"
#include "server/RestMessageCenter.h"
#include "server/restAccount.h"
#include "session/Login.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/FakeBackEnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace testsupport {

// What a client's promise came to.
struct Outcome {
    bool settled = false;
    std::optional<engine::Json> value;
    std::string error;

    bool resolved() const { return value.has_value(); }
};

class RestClientsFixture : public ClientFixture {
protected:
    static constexpr const char* kApiHost = FakeBackEnd::kApiHost;

    RestClientsFixture()
        : backEnd(engine)
        , http(backEnd.http())
        , secureStore(engine.services())
        , secrets(secureStore.get())
    {
        state = root->createChild("Global")->addComponent<Global>();
        // The state's own start-up reads packaged files; the tests set what they need by hand.
        state->setEnabled(false);
        state->websiteConfig = engine::Json::parse(R"({"apiHost": "http://127.0.0.1:18080", "agentNumber": "7301",
            "agentKey": "mistvale-agent", "veskSiteKey": "mistvale-site",
            "siteUrl": {"desktopWebsite": {"veskPage": "http://127.0.0.1:18080/site/vesk-page"}}})");
        state->skinInfo = engine::Json::parse(R"({"version": "1.0.0"})");
        state->langCommonMessage = engine::Json::parse(R"({"WL-interrupted": "Interrupted"})");
        lobby = root->createChild("Lobby");
        lobbyRoot = lobby->addComponent<LobbyController>();
        account = lobby->addComponent<restAccount>();
        configuration = lobby->addComponent<RestConfiguration>();
        messages = lobby->addComponent<RestMessageCenter>();
        login = lobby->addComponent<Login>();
        CommonUi::build(lobby);
    }

    ~RestClientsFixture() override { engine.scenes().destroyAll(); }

    // Frames until the promise settles (a few frames at most with the fake).
    Outcome await(const engine::Promise<engine::Json>& promise)
    {
        runner.advanceUntil([&] { return !promise.isPending(); }, 2.0);
        Outcome outcome;
        outcome.settled = !promise.isPending();
        if (promise.isResolved()) {
            outcome.value = promise.value();
        } else if (promise.isRejected()) {
            outcome.error = promise.error().message;
        }
        return outcome;
    }

    const engine::HttpRequest& lastRequest() const
    {
        static const engine::HttpRequest kNone;
        return http.lastRequest() != nullptr ? *http.lastRequest() : kNone;
    }

    std::string header(std::string_view name) const
    {
        return engine::findHeader(lastRequest().headers, name).value_or("<absent>");
    }

    FakeBackEnd backEnd;
    engine::FakeHttpClient& http;
    engine::ScopedService<engine::SecureStore, engine::MemorySecureStore> secureStore;
    engine::MemorySecureStore* secrets = nullptr;
    Global* state = nullptr;
    engine::Node* lobby = nullptr;
    LobbyController* lobbyRoot = nullptr;
    restAccount* account = nullptr;
    RestConfiguration* configuration = nullptr;
    RestMessageCenter* messages = nullptr;
    Login* login = nullptr;
};

} // namespace testsupport
