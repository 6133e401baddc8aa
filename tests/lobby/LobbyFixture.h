// A fixture for the lobby: the client's own lobby scene over the repository's packaged files, with
// a fake connector page, a scripted back-end, a recording browser, its own settings store and
// the device, keyboard and display settings restored afterwards.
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
#include "platform/files/PackagedFiles.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/webview/FakeWebView.h"
#include "server/SocketController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScopedSettingsStore.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testlobby {

inline std::filesystem::path sourceDir()
{
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
}

struct SentPacket {
    int32_t channel = -1;
    std::string type;
    engine::Json payload;
};

class LobbyFixture : public testsupport::EngineFixture {
protected:
    static constexpr const char* kApiHost = "http://127.0.0.1:18080";

    LobbyFixture()
        : http(&engine)
    {
        engine::HttpClient::setCurrent(&http);
        engine::PackagedFiles::setRoot(sourceDir());
        engine::DeviceInfo::current().reset();
        engine::Keyboard::current().reset();
        engine::DisplaySettings::current().reset();
        auto opener = std::make_unique<engine::RecordingBrowserOpener>();
        browser = opener.get();
        engine::BrowserOpener::setCurrent(std::move(opener));
        http.answer("GET", std::string(kApiHost) + "/frontend/attributes/7301", engine::FakeHttpClient::Answer::ok("{}"));
        http.answer("POST", std::string(kApiHost) + "/frontend/logout", engine::FakeHttpClient::Answer::ok("{}"));
        engine::WebView::setFactory([this]() {
            auto view = std::make_unique<engine::FakeWebView>();
            pages.push_back(view.get());
            return view;
        });
        engine.scenes().registerScene("IntroScene", [this](engine::Engine& owner) {
            lobby = LobbyBuilder::buildScene(owner);
            if (beforeStart) {
                beforeStart();
            }
        });
    }

    ~LobbyFixture() override
    {
        engine.scenes().destroyAll();
        engine::WebView::resetFactory();
        engine::HttpClient::setCurrent(nullptr);
        engine::PackagedFiles::resetRoot();
        engine::BrowserOpener::resetCurrent();
        engine::DeviceInfo::current().reset();
        engine::Keyboard::current().reset();
        engine::DisplaySettings::current().reset();
    }

    // Loads the lobby scene and runs the frames that build it and run the start-ups.
    void enterLobby()
    {
        engine.scenes().loadScene("IntroScene");
        runner.frames(2);
        state = Global::global;
        bridge = SocketController::socketManager;
        bridge->onPacketSent.connect([this](int32_t channel, const std::string& type, const engine::Json& payload) {
            sent.push_back(SentPacket{channel, type, payload});
        });
    }

    engine::FakeWebView* connectorPage() const { return pages.empty() ? nullptr : pages.front(); }

    std::vector<std::string> sentTypes() const
    {
        std::vector<std::string> types;
        for (const SentPacket& packet : sent) {
            types.push_back(packet.type);
        }
        return types;
    }

    int requestsTo(const std::string& method, const std::string& path) const
    {
        int count = 0;
        for (const auto& request : http.requests()) {
            count += request.method == method && request.url.rfind(std::string(kApiHost) + path, 0) == 0 ? 1 : 0;
        }
        return count;
    }

    engine::Node* part(std::string_view path) const
    {
        return lobby->node()->find(path, engine::Lookup::IncludeInactive);
    }
    bool isShown(std::string_view path) const
    {
        engine::Node* found = part(path);
        return found != nullptr && found->activeSelf();
    }
    HeaderController* header() const { return lobby->headerView->getComponent<HeaderController>(); }
    FooterController* footer() const { return lobby->footerView->getComponent<FooterController>(); }
    LoginButton* form() const { return lobby->node()->getComponent<LoginButton>(); }

    testsupport::ScopedSettingsStore stores;
    engine::FakeHttpClient http;
    engine::RecordingBrowserOpener* browser = nullptr;
    std::vector<engine::FakeWebView*> pages;
    // Runs inside the scene's builder, after the lobby canvas is made and before any start-up.
    std::function<void()> beforeStart;
    LobbyController* lobby = nullptr;
    Global* state = nullptr;
    SocketController* bridge = nullptr;
    std::vector<SentPacket> sent;
};

} // namespace testlobby
