// A fixture for the lobby: the client's own lobby scene over the repository's packaged files, with
// a fake connector page, a scripted back-end, a recording browser and a settings store of its own.
#pragma once

#include "core/Global.h"
#include "lobby/FooterController.h"
#include "lobby/HeaderController.h"
#include "lobby/LobbyBuilder.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLayout.h"
#include "lobby/LoginButton.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Keyboard.h"
#include "platform/device/RecordingBrowserOpener.h"
#include "platform/engine/DisplaySettings.h"
#include "platform/engine/Services.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/webview/FakeWebView.h"
#include "server/SocketController.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/FakeBackEnd.h"
#include "tests/support/RecordingBridge.h"
#include "tests/support/ScopedSettingsStore.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testlobby {

// Construction only scripts the answers and registers the scene; nothing is built until a load,
// and lobby, state and bridge are null before that. A test may enter more than once, and must then
// drop pointers into the earlier lobby.
class LobbyFixture : public testsupport::ClientFixture {
protected:
    static constexpr const char* kApiHost = testsupport::FakeBackEnd::kApiHost;

    LobbyFixture()
    {
        http.answer("GET", std::string(kApiHost) + "/frontend/attributes/7301", engine::FakeHttpClient::Answer::ok("{}"));
        http.answer("POST", std::string(kApiHost) + "/frontend/logout", engine::FakeHttpClient::Answer::ok("{}"));
        // The builder runs on every load, so lobby points to the newest scene even when a test
        // loads it without enterLobby.
        engine.scenes().registerScene("IntroScene", [this](engine::Engine& owner) {
            lobby = LobbyBuilder::buildScene(owner);
            if (beforeStart) {
                beforeStart();
            }
        });
    }

    // The body runs before any member is destroyed, so the scene's objects go while the stores,
    // the back-end and the scoped services they may use still exist.
    ~LobbyFixture() override { engine.scenes().destroyAll(); }

    // Loads the lobby scene and runs the frames that build it and run the start-ups.
    void enterLobby()
    {
        engine.scenes().loadScene("IntroScene");
        runner.frames(2);
        state = Global::global;
        bridge = SocketController::socketManager;
        // Attaching follows the start-up frames, so sent starts empty and leaves out what a new
        // bridge sends during them.
        sent.sent.clear();
        sent.attach(bridge);
    }

    // The bridge's page of the lobby scene loaded last.
    engine::FakeWebView* connectorPage() const { return pages.empty() ? nullptr : pages.back(); }

    int requestsTo(const std::string& method, const std::string& path) const
    {
        int count = 0;
        for (const auto& request : http.requests()) {
            // The address is compared as a prefix, so a query string does not matter:
            // "/frontend/logout?x=1" counts for "/frontend/logout", but so would
            // "/frontend/logoutAll".
            count += request.method == method && request.url.rfind(std::string(kApiHost) + path, 0) == 0 ? 1 : 0;
        }
        return count;
    }

    engine::Node* part(std::string_view path) const
    {
        // Inactive nodes are included so that a hidden view can still be found.
        return lobby->node()->find(path, engine::Lookup::IncludeInactive);
    }
    bool isShown(std::string_view path) const
    {
        engine::Node* found = part(path);
        // Only the node's own flag counts, not those of its parents, and a path that is not found
        // reads as hidden.
        return found != nullptr && found->activeSelf();
    }
    HeaderController* header() const { return lobby->headerView->getComponent<HeaderController>(); }
    FooterController* footer() const { return lobby->footerView->getComponent<FooterController>(); }
    LoginButton* form() const { return lobby->node()->getComponent<LoginButton>(); }
    engine::DeviceInfo& device() const { return engine.services().device(); }
    engine::Keyboard& keyboard() const { return engine.services().keyboard(); }

    testsupport::ScopedSettingsStore stores{engine.services()};
    testsupport::FakeBackEnd backEnd{engine};
    // A reference into backEnd, which therefore has to be declared first.
    engine::FakeHttpClient& http = backEnd.http();
    engine::ScopedService<engine::BrowserOpener, engine::RecordingBrowserOpener> browser{engine.services()};
    // The pointers do not own the views. The list is declared before pageFactory, whose callback
    // writes to it, and so outlives it.
    std::vector<engine::FakeWebView*> pages;
    engine::ScopedService<engine::WebViewFactory> pageFactory{engine.services(), [this]() {
        auto view = std::make_unique<engine::FakeWebView>();
        // The address is noted before ownership of the view passes to the caller.
        pages.push_back(view.get());
        return view;
    }};
    // Runs inside the scene's builder, after the lobby canvas is made and before any start-up.
    std::function<void()> beforeStart;
    LobbyController* lobby = nullptr;
    Global* state = nullptr;
    SocketController* bridge = nullptr;
    testsupport::RecordingBridge sent;
};

} // namespace testlobby
