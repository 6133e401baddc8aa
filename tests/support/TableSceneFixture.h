// The client's table scene built by its own builder on a controlled clock, with the doubles a
// test puts in place of the scene's components, and a record of what its bridge sends.
#pragma once

#include "core/Global.h"
#include "platform/json/Json.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "server/SocketController.h"
#include "session/GamesApiConnect.h"
#include "session/MessageController.h"
#include "table/scene/GameScene.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/RecordingBridge.h"

#include <cstdint>
#include <functional>
#include <string>

namespace testsupport {

class TableSceneFixture : public ClientFixture {
protected:
    // The fixture's own root node stays when the table scene loads.
    TableSceneFixture() { root->setSurvivesSceneLoad(true); }

    // The options the scene is built with; a fixture sets its doubles here before the scene is
    // entered. The bridge stays quiet (no web view) unless a fixture lets it run.
    GameScene::Options sceneOptions = GameScene::Options().withQuietBridge();
    // Runs after every build of the scene, for a fixture's own additions (more views, focus).
    std::function<void()> afterBuild;

    // Registers "GameScene" with the client's builder and `sceneOptions` (once), loads it and runs
    // the frame of the load and the scene's first frame, in which the registry is built.
    void enterTableScene()
    {
        if (!engine.scenes().hasScene(std::string(GameScene::kName))) {
            GameScene::registerIn(engine, sceneOptions, [this](const GameScene::Parts& parts) {
                scene = parts;
                bridge.attach(parts.bridge);
                if (afterBuild) {
                    afterBuild();
                }
            });
        }
        engine.scenes().loadScene(std::string(GameScene::kName));
        runner.frames(2);
    }

    Tessary* tessary() const { return scene.tessary; }
    GameView* view(int32_t slot) const { return scene.tessary != nullptr ? scene.tessary->viewAt(slot) : nullptr; }
    gameModel* model(int32_t slot) const { return view(slot) != nullptr ? view(slot)->model() : nullptr; }
    tournamentModel* tournamentOf(int32_t slot) const { return view(slot) != nullptr ? view(slot)->tournament() : nullptr; }
    CommonUiPopup* popupOf(int32_t slot) const { return view(slot) != nullptr ? view(slot)->messagePopup() : nullptr; }
    CommonUiLoading* spinnerOf(int32_t slot) const
    {
        return view(slot) != nullptr ? view(slot)->loadingSpinner() : nullptr;
    }

    // Opens a table in the lowest free slot as the registry does and returns the slot.
    int32_t openTable(int32_t gameNumber, int32_t tableNumber = -1, const std::string& playType = "Cash")
    {
        return scene.connect->addNewChannel(gameNumber, tableNumber, -1, false, -1, playType);
    }

    // A table packet on a server channel; no channel when the channel is below 0.
    static engine::Json packet(const std::string& type, int32_t channel, const engine::Json& payload = engine::Json::object())
    {
        engine::Json header = engine::Json::object();
        header.set("type", type);
        if (channel >= 0) {
            header.set("channel", channel);
        }
        engine::Json envelope = engine::Json::object();
        envelope.set("header", header);
        envelope.set("payload", payload);
        return envelope;
    }

    // Hands a packet to the scene's dispatcher.
    void deliver(const std::string& type, int32_t channel, const engine::Json& payload = engine::Json::object())
    {
        scene.messages->callbackMessage(packet(type, channel, payload));
    }

    GameScene::Parts scene;
    RecordingBridge bridge;
};

} // namespace testsupport
