// A fixture for the session services: the scripted back-end, a global state set by hand, packaged
// files from a scratch folder, the lobby scene with its message box, and the client's table scene
// with one table and its own box.
#pragma once

#include "core/Global.h"
#include "platform/engine/Engine.h"
#include "platform/files/PackagedFiles.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/json/Json.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiPopup.h"
#include "server/RestCash.h"
#include "table/scene/GameScene.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/FakeBackEnd.h"
#include "tests/support/ScratchFolder.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace testserver {

inline constexpr const char* kApiHost = testsupport::FakeBackEnd::kApiHost;

class SessionServicesFixture : public testsupport::ClientFixture {
protected:
    SessionServicesFixture()
        : backEnd(engine)
        , http(backEnd.http())
    {
        engine.services().packagedFiles().setRoot(files.path());
        // The fixture's root carries the global state through every scene load.
        root->setSurvivesSceneLoad(true);
        state = root->createChild("Global")->addComponent<Global>();
        // The state's own start-up reads packaged files; the tests set what they need by hand.
        state->setEnabled(false);
        state->websiteConfig = engine::Json::parse(R"({"apiHost": "http://127.0.0.1:18080"})");
        state->skinInfo = engine::Json::parse(R"({"version": "2.3.9"})");
        engine.scenes().registerScene("IntroScene", [this](engine::Engine& owner) {
            lobby = owner.scenes().createRoot("Lobby");
            lobbyPopup = CommonUi::build(lobby)->getComponent<CommonUiPopup>();
            cash = lobby->addComponent<RestCash>();
            cash->lobbyController = lobby;
            if (buildLobby) {
                buildLobby(lobby);
            }
        });
        GameScene::registerIn(engine, GameScene::Options().withQuietBridge(), [this](const GameScene::Parts& parts) {
            tableView = parts.firstView;
            parts.tessary->gameChannel = 0;
        });
        engine.scenes().registerScene("LiveUpdateScene", [](engine::Engine&) {});
    }

    ~SessionServicesFixture() override { engine.scenes().destroyAll(); }

    // Loads a scene and runs the frame that builds it.
    void enter(const std::string& scene)
    {
        engine.scenes().loadScene(scene);
        runner.frame();
    }

    void logIn()
    {
        state->internalToken = "internal-demo";
        state->profile = engine::Json::parse(R"({"id": 1001, "nickname": "Demo"})");
    }

    // The packaged skin file the version check reads.
    void packageSkin(std::string_view version, std::string_view host = kApiHost)
    {
        files.write("local_www/skin-info/mobile-skin.json",
            "{'name': 'Mistvale', 'version': '" + std::string(version) + "', 'host': '" + std::string(host) + "'}");
    }

    // The requests whose address starts with the back-end's host followed by the path.
    std::vector<engine::HttpRequest> requestsTo(std::string_view path) const
    {
        const std::string prefix = testsupport::FakeBackEnd::url(path);
        std::vector<engine::HttpRequest> found;
        for (const engine::HttpRequest& request : http.requests()) {
            if (request.url.compare(0, prefix.size(), prefix) == 0) {
                found.push_back(request);
            }
        }
        return found;
    }

    // Advances by `seconds` in steps, noting the engine time whenever a new request to the path
    // went out (rounded up to the step). Requests made before are noted at the start when
    // `sentSoFar` says how many of them were already seen, else left out.
    std::vector<double> requestTimes(std::string_view path, double seconds, double step = 0.1, int sentSoFar = -1)
    {
        std::vector<double> times;
        std::size_t seen = requestsTo(path).size();
        if (sentSoFar >= 0) {
            for (std::size_t count = static_cast<std::size_t>(sentSoFar); count < seen; ++count) {
                times.push_back(engine.time().time());
            }
        }
        const double end = engine.time().time() + seconds;
        while (engine.time().time() < end - 1e-9) {
            runner.advance(step);
            const std::size_t now = requestsTo(path).size();
            for (; seen < now; ++seen) {
                times.push_back(engine.time().time());
            }
        }
        return times;
    }

    testsupport::ScratchFolder files;
    testsupport::FakeBackEnd backEnd;
    engine::FakeHttpClient& http;
    Global* state = nullptr;
    engine::Node* lobby = nullptr;
    CommonUiPopup* lobbyPopup = nullptr;
    GameView* tableView = nullptr;
    RestCash* cash = nullptr;
    // Adds the components under test to the lobby scene's root as it is built.
    std::function<void(engine::Node* lobbyRoot)> buildLobby;
};

} // namespace testserver
