// A fixture for the popups: a lobby root, a table scene of two tables, language tables, a
// recording browser opener and observers of packets, scene loads, sounds and quitting.
#pragma once

#include "core/Global.h"
#include "core/lib_sound.h"
#include "platform/audio/AudioClips.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/RecordingBrowserOpener.h"
#include "platform/engine/Application.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/webview/WebView.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLayout.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "server/SocketController.h"
#include "session/GamesApiConnect.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/PokerModel.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace testpopups {

struct SentPacket {
    int32_t channel = -1;
    std::string type;
    engine::Json payload;
};

// The two table slots of the table scene; slot 0 has the focus and is created first, so slot 2's
// popups are the static instances there.
inline constexpr int32_t kFocusedSlot = 0;
inline constexpr int32_t kOtherSlot = 2;
// The server channel of a slot.
inline int32_t serverChannelOf(int32_t slot)
{
    return 100 + slot;
}

class PopupFixture : public testsupport::EngineFixture {
protected:
    PopupFixture()
    {
        root->setSurvivesSceneLoad(true);
        engine::DeviceInfo::current().reset();
        engine::Application::clearQuitRequest();
        auto opener = std::make_unique<engine::RecordingBrowserOpener>();
        browser = opener.get();
        engine::BrowserOpener::setCurrent(std::move(opener));

        // The global state's own start-up is not wanted here: its tables are set by hand.
        state = root->createChild("Global")->addComponent<Global>();
        state->setEnabled(false);
        state->langGameView = engine::Json::parse(R"({
            "common": {"ok-btn": "Okay", "cancel-btn": "Cancel", "yes-btn": "Yes", "no-btn": "No",
                "cashier-btn": "Cashier", "close-btn": "Close", "leave-table": "Leave table",
                "observe-table": "Observe", "close-table-btn": "Close table", "keep-watching-btn": "Keep watching",
                "continue-btn": "Continue", "popup-title": "Notice", "PrivateTable": "Private table",
                "this-is-private-table": "This table is private.", "enter-password": "Enter its password."},
            "doubleornothing": {"btn-close": "Close it", "btn-back": "Back"},
            "playerinfo": {"deal-me-in": "Deal me in"}})");
        state->langDesktopWebsiteView2 = engine::Json::parse(R"({"errorpopup": {"decline": "Decline", "accept": "Accept"}})");
        state->langCommonMessage = engine::Json::parse(R"json({"WL-interrupted": "Interrupted",
            "WL-specific-generic-login-error-msg": "Login failed (%1)", "WL-connection-interrupted": "Connection lost",
            "WL-login-incorrect": "Wrong name or password", "ML-incorrect-password": "Incorrect password"})json");

        // The message box's sound button plays the silent clip for its table.
        engine::AudioClips::setClip("Audio/Default/silent", 1.0);
        Tessary::registerSoundFocusHook();
        sound = root->addComponent<lib_sound>();
        // The bridge is only observed: its start would open the connector page.
        socket = root->addComponent<SocketController>();
        socket->setEnabled(false);
        socket->onPacketSent.connect([this](int32_t channel, const std::string& type, const engine::Json& payload) {
            packets.push_back({channel, type, payload});
        });

        engine.scenes().registerScene("IntroScene", [](engine::Engine&) {});
        engine.scenes().registerScene("GameScene", [this](engine::Engine& owner) { buildTableScene(owner); });
        engine.scenes().sceneLoaded.connect([this](const std::string& name) { loadedScenes.push_back(name); });

        lobbyRoot = CommonUi::build(root->createChild("Lobby"));
        lobbyPopup = lobbyRoot->getComponent<CommonUiPopup>();
        lobbyLoading = lobbyRoot->getComponent<CommonUiLoading>();
    }

    ~PopupFixture() override
    {
        lib_sound::setFocusedTableHook({});
        engine::AudioClips::clear();
        engine::BrowserOpener::resetCurrent();
        engine::Application::clearQuitRequest();
        engine::DeviceInfo::current().reset();
    }

    // Loads the table scene and runs the frame that builds it.
    void enterTableScene()
    {
        engine.scenes().loadScene("GameScene");
        runner.frame();
        packets.clear();
        loadedScenes.clear();
    }

    void buildTableScene(engine::Engine& owner)
    {
        engine::Node* sceneRoot = owner.scenes().createRoot("GameRoot");
        tessary = sceneRoot->addComponent<Tessary>();
        sceneRoot->addComponent<CtrUI>();
        pokerModel = sceneRoot->addComponent<PokerModel>();
        // The registry is set by hand below; the session's own set-up would replace it.
        sceneRoot->addComponent<GamesApiConnect>()->setEnabled(false);
        for (int32_t slot : {kFocusedSlot, kOtherSlot}) {
            engine::Node* viewNode = sceneRoot->createChild("GameView" + std::to_string(slot));
            GameView* view = viewNode->addComponent<GameView>();
            gameModel* model = viewNode->addComponent<gameModel>();
            model->channel = slot;
            model->gameNumber = 7000 + slot;
            model->tableNumber = 1;
            model->category = "cash";
            viewNode->addComponent<tournamentModel>();
            viewNode->createChild("PlayView")->addComponent<PlayView>();
            CommonUi::build(viewNode);
            tessary->gView[static_cast<size_t>(slot)] = view;
            engine::Json entry = engine::Json::object();
            entry.set("channel", slot);
            entry.set("connectChannel", serverChannelOf(slot));
            entry.set("gameNumber", model->gameNumber);
            entry.set("tableNumber", model->tableNumber);
            tessary->channelList.push_back(entry);
        }
        tessary->gameChannel = kFocusedSlot;
    }

    gameModel* modelOf(int32_t slot) const { return tessary->viewAt(slot)->model(); }

    static engine::Node* part(engine::Node* commonUiRoot, std::string_view path)
    {
        return commonUiRoot->find(path, engine::Lookup::IncludeInactive);
    }

    // Taps a button of the root the box sits on.
    bool press(CommonUiPopup* box, std::string_view path)
    {
        return engine::EventSystem::of(engine).press(part(box->node(), path));
    }

    static std::string textOf(engine::Text* label) { return label != nullptr ? label->text() : "<none>"; }

    std::vector<std::string> packetTypes() const
    {
        std::vector<std::string> types;
        for (const SentPacket& packet : packets) {
            types.push_back(packet.type);
        }
        return types;
    }

    Global* state = nullptr;
    lib_sound* sound = nullptr;
    SocketController* socket = nullptr;
    engine::RecordingBrowserOpener* browser = nullptr;
    engine::Node* lobbyRoot = nullptr;
    CommonUiPopup* lobbyPopup = nullptr;
    CommonUiLoading* lobbyLoading = nullptr;
    Tessary* tessary = nullptr;
    PokerModel* pokerModel = nullptr;
    std::vector<SentPacket> packets;
    std::vector<std::string> loadedScenes;
};

} // namespace testpopups
