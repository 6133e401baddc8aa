// A fixture for the popups: a lobby root, a table scene of two tables, language tables, a
// recording browser opener and observers of packets, scene loads, sounds and quitting.
#pragma once

#include "core/Global.h"
#include "core/lib_sound.h"
#include "platform/audio/AudioClips.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/RecordingBrowserOpener.h"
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
#include "tests/support/TableSceneFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace testpopups {

using testsupport::SentPacket;

// The two table slots of the table scene; slot 0 has the focus and is created first, so slot 1's
// popups are the static instances there.
inline constexpr int32_t kFocusedSlot = 0;
inline constexpr int32_t kOtherSlot = 1;
// The server channel of a slot.
inline int32_t serverChannelOf(int32_t slot)
{
    return 100 + slot;
}

class PopupFixture : public testsupport::TableSceneFixture {
protected:
    PopupFixture()
    {
        root->setSurvivesSceneLoad(true);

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
        engine.services().audioClips().setClip("Audio/Default/silent", 1.0);
        // The table scene opens the lobby's chosen table in slot 0.
        state->gameNumber = 7000 + kFocusedSlot;
        state->tableNumber = 1;

        sound = root->addComponent<lib_sound>();
        // The lobby's bridge is only observed: its start would open the connector page.
        socket = root->addComponent<SocketController>();
        socket->setEnabled(false);
        bridge.attach(socket);

        engine.scenes().registerScene("IntroScene", [](engine::Engine&) {});
        engine.scenes().sceneLoaded.connect([this](const std::string& name) { loadedScenes.push_back(name); });

        lobbyRoot = CommonUi::build(root->createChild("Lobby"));
        lobbyPopup = lobbyRoot->getComponent<CommonUiPopup>();
        lobbyLoading = lobbyRoot->getComponent<CommonUiLoading>();
    }

    // Loads the client's table scene with the lobby's table in slot 0 (focused) and a second cash
    // table in slot 1, each bound to its server channel, and forgets what that sent.
    void enterTableScene()
    {
        testsupport::TableSceneFixture::enterTableScene();
        tessary = scene.tessary;
        pokerModel = scene.pokerModel;
        sound = lib_sound::sound;
        openTable(7000 + kOtherSlot, 1);
        for (int32_t slot : {kFocusedSlot, kOtherSlot}) {
            modelOf(slot)->category = "cash";
            tessary->channelList.bySlot(slot)->connectChannel = serverChannelOf(slot);
        }
        tessary->gameChannel = kFocusedSlot;
        bridge.clear();
        loadedScenes.clear();
    }

    gameModel* modelOf(int32_t slot) const { return tessary->viewAt(slot)->model(); }

    static engine::Node* part(engine::Node* commonUiRoot, std::string_view path)
    {
        return commonUiRoot->find(path, engine::Lookup::IncludeInactive);
    }

    // Taps a button of the root the box sits on.
    bool press(CommonUiPopup* box, std::string_view path)
    {
        return engine.services().events().press(part(box->node(), path));
    }

    static std::string textOf(engine::Text* label) { return label != nullptr ? label->text() : "<none>"; }

    std::vector<std::string> packetTypes() const { return bridge.types(); }
    const std::vector<SentPacket>& packets() const { return bridge.sent; }

    Global* state = nullptr;
    lib_sound* sound = nullptr;
    SocketController* socket = nullptr;
    engine::ScopedService<engine::BrowserOpener, engine::RecordingBrowserOpener> browserService{engine.services()};
    engine::RecordingBrowserOpener* browser = browserService.get();
    engine::Node* lobbyRoot = nullptr;
    CommonUiPopup* lobbyPopup = nullptr;
    CommonUiLoading* lobbyLoading = nullptr;
    Tessary* tessary = nullptr;
    PokerModel* pokerModel = nullptr;
    std::vector<std::string> loadedScenes;
};

} // namespace testpopups
