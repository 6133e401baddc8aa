// The client's table scene for the session tests: the handlers of table packets, the failure
// handler and the data sets replaced by recording doubles, the bridge quiet, and the table chosen
// in the lobby (game 100, table 7) in slot 0.
#pragma once

#include "core/Global.h"
#include "platform/json/Json.h"
#include "platform/log/LogCapture.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "server/SocketController.h"
#include "session/GamesApiConnect.h"
#include "session/MessageController.h"
#include "session/RegisteredGamesController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/PokerModel.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "tests/support/RecordingDataSet.h"
#include "tests/support/TableSceneDoubles.h"
#include "tests/support/TableSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sessiontest {

using engine::Json;
using testsupport::Behaviour;
using testsupport::Handled;
using testsupport::HandlerLog;
using testsupport::RecordingDataSet;
using testsupport::RecordingFailures;
using testsupport::RecordingPlay;
using testsupport::SentPacket;

// Sets up a whole table scene in its constructor, so a derived test starts with slot 0 in place
// and needs only a server channel. The constructor fills Global, registers the doubles in
// sceneOptions, stores the afterBuild hook and then enters the scene. The hook copies the built
// objects into the pointers below. Packets then go in through messages, and what the handler
// doubles record is read back from the shared log. A test calls bindSlot0 before it delivers
// packets on a channel of its own.
class TableSceneFixture : public testsupport::TableSceneFixture {
protected:
    TableSceneFixture()
    {
        // Global gets a root of its own and its table numbers before enterTableScene runs, because
        // the scene is entered for the table they name.
        state = engine.scenes().createRoot("GlobalRoot")->addComponent<Global>();
        state->gameNumber = 100;
        state->tableNumber = 7;
        // The replacements have to stand in sceneOptions before the scene is built. Five of the
        // doubles get the address of the same log, so packets taken by different handlers end up
        // in one sequence.
        sceneOptions.replace<GamesApi, RecordingFailures>()
            .replace<GamesApiDataSet, RecordingDataSet>()
            .replace<GamesApiPlay, testsupport::RecordingPlay>(&log)
            .replace<GamesApiCo, testsupport::RecordingCo>(&log)
            .replace<GamesApiSelection, testsupport::RecordingSelection>(&log)
            .replace<GamesApiTournament, testsupport::RecordingTournament>(&log)
            .replace<GamesApiBuy, testsupport::RecordingBuy>(&log);
        afterBuild = [this] {
            tessary = scene.tessary;
            messages = scene.messages;
            connect = scene.connect;
            socket = scene.bridge;
            bar = scene.multiTableBar;
            // The static instance pointers are cast down to the recording types. A cast gives null
            // if another type sits there, so these fields also depend on the replacements above.
            failures = dynamic_cast<RecordingFailures*>(GamesApi::gamesApi);
            dataSet = dynamic_cast<RecordingDataSet*>(GamesApiDataSet::gamesApiDataSet);
            tracker = RegisteredGamesController::rgames;
            play = dynamic_cast<testsupport::RecordingPlay*>(GamesApiPlay::gamesApiPlay);
            co = dynamic_cast<testsupport::RecordingCo*>(GamesApiCo::gamesApiCo);
            tournament = dynamic_cast<testsupport::RecordingTournament*>(GamesApiTournament::gamesApiTournament);
        };
        enterTableScene();
        state->langCommonMessage = Json::parse(R"({
            "GC-waitlist": "A seat is free at %1.",
            "GC-unregister-success": "Unregistered; %1 refunded.",
            "WL-game-restricted-error": "This game is restricted.",
            "GT-rematch": "Rematch.",
            "WL-connection-interrupted": "Connection interrupted.",
            "ML-mobile-limit-tables-alert-login": "Too many tables."
        })");
    }

    // Binds slot 0's table to a server channel with its first table state.
    void bindSlot0(int32_t serverChannel)
    {
        // The numbers repeat those put into Global by the constructor; they tie the packet to the
        // table in slot 0, whose entry then carries serverChannel as its connectChannel.
        Json payload = Json::object();
        payload.set("gameNumber", 100);
        payload.set("tableNumber", 7);
        messages->callbackMessage(packet("TableState", serverChannel, payload));
    }

    // The packets of that type that went out.
    std::vector<SentPacket> sentOf(const std::string& type) const { return bridge.sentOf(type); }

    HandlerLog log;
    // The pointers from here on are plain references to objects of the scene; the fixture does not
    // delete them.
    Global* state = nullptr;
    Tessary* tessary = nullptr;
    MessageController* messages = nullptr;
    GamesApiConnect* connect = nullptr;
    SocketController* socket = nullptr;
    RecordingFailures* failures = nullptr;
    RecordingDataSet* dataSet = nullptr;
    RegisteredGamesController* tracker = nullptr;
    testsupport::RecordingPlay* play = nullptr;
    testsupport::RecordingCo* co = nullptr;
    testsupport::RecordingTournament* tournament = nullptr;
    MultiTableBarView* bar = nullptr;
};

} // namespace sessiontest
