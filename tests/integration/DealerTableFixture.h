// The table scene on a phone-sized screen, entering table 7 of the local network's dealer game 100
// as the scenario's "demo" account (external id "ext-1001").
#pragma once

#include "core/Global.h"
#include "platform/device/DeviceInfo.h"
#include "platform/webview/ConnectorPageSettings.h"
#include "table/scene/GameScene.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"

#include "tests/integration/NetworkFixture.h"

namespace testintegration {

class DealerTableFixture : public NetworkFixture {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    DealerTableFixture()
    {
        // The size is set before a scene is built, so the table's layout is made for 540 by 960
        // from its first frame.
        engine.services().device().setScreenSize({kWidth, kHeight});
        engine.scenes().registerScene("IntroScene", [](engine::Engine&) {});
        // GameScene hands its parts over when the scene is built, so tessary stays null until
        // loadScene has taken effect.
        GameScene::registerIn(engine, GameScene::Options(), [this](const GameScene::Parts& parts) { tessary = parts.tessary; });
    }

    // The scenes go while this class's members and the base's engine still exist, because base
    // destructors run after this body.
    ~DealerTableFixture() override { engine.scenes().destroyAll(); }

    void openTheTable(const char* scenario)
    {
        startNetwork(scenario);
        // The network has to be started first, since the address written here is the running
        // server's.
        engine.services().pageSettings().serverUrls["local"] = network.gameServerUrl();
        Global* state = engine.scenes().createRoot("Global")->addComponent<Global>();
        runner.frame();
        state->internalToken = "internal-demo";
        state->externalId = "ext-1001";
        state->profile = engine::Json::parse(R"({"externalId": "ext-1001", "nickname": "Demo"})");
        state->gameNumber = 100;
        state->tableNumber = 7;
        state->playType = "Cash";
        engine.scenes().loadScene("GameScene");
    }

    // Returns null until the scene has delivered its parts, so a test can poll it from its first
    // frame.
    GameView* view() const { return tessary != nullptr ? tessary->viewAt(0) : nullptr; }

    Tessary* tessary = nullptr;
};

} // namespace testintegration
