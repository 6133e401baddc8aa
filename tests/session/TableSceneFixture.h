// A table scene on a controlled clock: the dispatcher, the registry, recording handler doubles,
// and a bridge whose sent packets are recorded.
#pragma once

#include "core/Global.h"
#include "packets/GamesApiCo.h"
#include "packets/GamesApiPlay.h"
#include "packets/GamesApiPlayerNote.h"
#include "packets/GamesApiSelection.h"
#include "packets/GamesApiSys.h"
#include "packets/GamesApiTournament.h"
#include "platform/json/Json.h"
#include "platform/log/LogCapture.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "server/SocketController.h"
#include "session/GamesApi.h"
#include "session/GamesApiBuy.h"
#include "session/GamesApiConnect.h"
#include "session/GamesApiDataSet.h"
#include "session/MessageController.h"
#include "session/RegisteredGamesController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/PokerModel.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "tests/support/ClientFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sessiontest {

using engine::Json;

// What a handler double does when its packet's turn comes.
enum class Behaviour {
    HandBack, // hands the turn back at once
    Hold, // keeps the turn, as a running animation does
    Throw, // fails before handing the turn back
    HandBackThenThrow, // hands the turn back, then fails
};

// The handlers' shared record: which packet reached which handler, in order.
struct Handled {
    std::string type;
    int32_t slot;
    Json payload;
};

class HandlerLog {
public:
    std::map<std::string, Behaviour> behaviour;
    std::vector<Handled> handled;

    void act(const std::string& type, int32_t slot, const Json& payload)
    {
        handled.push_back({type, slot, payload});
        const auto found = behaviour.find(type);
        const Behaviour what = found != behaviour.end() ? found->second : Behaviour::HandBack;
        switch (what) {
        case Behaviour::HandBack:
            MessageController::handTurnBack(slot);
            break;
        case Behaviour::Hold:
            break;
        case Behaviour::Throw:
            throw std::runtime_error("handler double failed");
        case Behaviour::HandBackThenThrow:
            MessageController::handTurnBack(slot);
            throw std::runtime_error("handler double failed after handing back");
        }
    }

    // The types handled so far, in order.
    std::vector<std::string> types() const
    {
        std::vector<std::string> result;
        for (const Handled& entry : handled) {
            result.push_back(entry.type);
        }
        return result;
    }
};

class RecordingPlay : public GamesApiPlay {
public:
    explicit RecordingPlay(HandlerLog* log)
        : m_log(log)
    {
    }
    void receiveMessage_HandStart(int32_t slot, const Json& payload) override
    {
        m_log->act("HandStart", slot, payload);
    }
    void receiveMessage_HoleCards(int32_t slot, const Json& payload) override
    {
        m_log->act("HoleCards", slot, payload);
    }
    void receiveMessage_BoardCards(int32_t slot, const Json& payload) override
    {
        m_log->act("BoardCards", slot, payload);
    }
    void receiveMessage_Round(int32_t slot, const Json& payload) override { m_log->act("Round", slot, payload); }
    void receiveMessage_PotGather(int32_t slot, const Json& payload) override
    {
        m_log->act("PotGather", slot, payload);
    }
    void receiveMessage_HandResult_RunCardHand(int32_t slot, const Json& payload) override
    {
        m_log->act("HandResult", slot, payload);
    }
    void beforeQueueMessage_HandResult(int32_t /*slot*/, const Json& /*packet*/) override { ++beforeHandResult; }

    int beforeHandResult = 0;

private:
    HandlerLog* m_log;
};

class RecordingCo : public GamesApiCo {
public:
    explicit RecordingCo(HandlerLog* log)
        : m_log(log)
    {
    }
    // The snapshot keeps the stub's registry step, then acts as told.
    void receiveMessage_TableState(int32_t slot, const Json& payload, int32_t serverChannel) override
    {
        serverChannels.push_back(serverChannel);
        if (GamesApiConnect::gamesApiConnect != nullptr) {
            GamesApiConnect::gamesApiConnect->enterRegisteredGames(serverChannel);
        }
        m_log->act("TableState", slot, payload);
    }
    void receiveMessage_Seat(int32_t slot, const Json& payload) override { m_log->act("Seat", slot, payload); }

    std::vector<int32_t> serverChannels;

private:
    HandlerLog* m_log;
};

class RecordingSelection : public GamesApiSelection {
public:
    explicit RecordingSelection(HandlerLog* log)
        : m_log(log)
    {
    }
    void receiveMessage_RequestSelection(int32_t slot, const Json& payload) override
    {
        m_log->act("RequestSelection", slot, payload);
    }

private:
    HandlerLog* m_log;
};

class RecordingTournament : public GamesApiTournament {
public:
    explicit RecordingTournament(HandlerLog* log)
        : m_log(log)
    {
    }
    void receiveMessage_Bounties(int32_t slot, const Json& payload) override { m_log->act("Bounties", slot, payload); }
    void receiveMessage_AnnouncingRandomBounty(int32_t slot, const Json& payload, bool /*isUnfinished*/) override
    {
        m_log->act("AnnouncingRandomBounty", slot, payload);
    }
    void receiveMessage_Rangkings(int32_t slot, const Json& payload) override { m_log->act("Rankings", slot, payload); }
    Json getCurrency(int32_t slot, bool isReplyType, bool isReEnter) override
    {
        if (currency) {
            return *currency;
        }
        return GamesApiTournament::getCurrency(slot, isReplyType, isReEnter);
    }

    // A fixed answer of the currency choice; the real choice when unset.
    std::optional<Json> currency;

private:
    HandlerLog* m_log;
};

class RecordingBuy : public GamesApiBuy {
public:
    explicit RecordingBuy(HandlerLog* log)
        : m_log(log)
    {
    }
    void receiveMessage_RequestBuyChip(int32_t slot, const Json& payload) override
    {
        m_log->act("RequestBuyChip", slot, payload);
    }
    void ReceiveMessage_OneTimeTopUpResult(int32_t slot, const Json& payload) override
    {
        // This handler never hands the turn back; the turn function passes it on.
        m_log->handled.push_back({"OneTimeTopUpResult", slot, payload});
    }

private:
    HandlerLog* m_log;
};

// Records the failures handed to the failure handler.
class RecordingFailures : public GamesApi {
public:
    void receiveMessage_callback_failure(const Json& payload, int32_t slot) override
    {
        failures.push_back({payload, slot});
    }
    struct Failure {
        Json payload;
        int32_t slot;
    };
    std::vector<Failure> failures;
};

// Records the data-set requests.
class RecordingDataSet : public GamesApiDataSet {
public:
    void sendMessage_DataSetForGames(
        int32_t gameNumber, int32_t tableNumber, int32_t entryIndex, const std::string& specificPlayType) override
    {
        requests.push_back("games " + std::to_string(gameNumber) + "/" + std::to_string(tableNumber) + "/"
            + std::to_string(entryIndex) + "/" + specificPlayType);
    }
    void sendMessage_DataSetForWaitlist(int32_t slot) override
    {
        requests.push_back("waitlist " + std::to_string(slot));
    }
    void setScheduleWaitList(int32_t slot, bool isOn) override
    {
        requests.push_back("watch " + std::to_string(slot) + (isOn ? " on" : " off"));
    }
    void sendMessage_DataSetForGamesForStatistics(int32_t slot) override
    {
        requests.push_back("statistics " + std::to_string(slot));
    }
    std::vector<std::string> requests;
};

struct SentPacket {
    int32_t channel;
    std::string type;
    Json payload;
};

class TableSceneFixture : public testsupport::ClientFixture {
protected:
    TableSceneFixture()
    {
        state = engine.scenes().createRoot("GlobalRoot")->addComponent<Global>();
        state->gameNumber = 100;
        state->tableNumber = 7;
        engine.scenes().registerScene("GameScene", [this](engine::Engine& owner) { buildTableScene(owner); });
        engine.scenes().loadScene("GameScene");
        // The load, then the first frame of the scene, in which the registry is built.
        runner.frame();
        runner.frame();
        state->langCommonMessage = Json::parse(R"({
            "GC-waitlist": "A seat is free at %1.",
            "GC-unregister-success": "Unregistered; %1 refunded.",
            "WL-game-restricted-error": "This game is restricted.",
            "GT-rematch": "Rematch.",
            "WL-connection-interrupted": "Connection interrupted.",
            "ML-mobile-limit-tables-alert-login": "Too many tables."
        })");
    }

    void buildTableScene(engine::Engine& owner)
    {
        engine::Node* sceneRoot = owner.scenes().createRoot("GameRoot");
        tessary = sceneRoot->addComponent<Tessary>();
        sceneRoot->addComponent<PokerModel>();
        messages = sceneRoot->addComponent<MessageController>();
        connect = sceneRoot->addComponent<GamesApiConnect>();
        sceneRoot->addComponent<CtrUI>();
        // The bridge's own lifecycle stays off: only its send path and its record are used.
        socket = sceneRoot->addComponent<SocketController>();
        socket->setEnabled(false);
        socket->onPacketSent.connect([this](int32_t channel, const std::string& type, const Json& payload) {
            sent.push_back({channel, type, payload});
        });
        failures = sceneRoot->addComponent<RecordingFailures>();
        dataSet = sceneRoot->addComponent<RecordingDataSet>();
        tracker = sceneRoot->addComponent<RegisteredGamesController>();
        play = sceneRoot->addComponent<RecordingPlay>(&log);
        co = sceneRoot->addComponent<RecordingCo>(&log);
        selection = sceneRoot->addComponent<RecordingSelection>(&log);
        tournament = sceneRoot->addComponent<RecordingTournament>(&log);
        buy = sceneRoot->addComponent<RecordingBuy>(&log);
        sceneRoot->addComponent<GamesApiSys>();
        sceneRoot->addComponent<GamesApiPlayerNote>();
        bar = sceneRoot->createChild("MultiTableBar")->addComponent<MultiTableBarView>();
        // The scene's own table view is slot 0.
        tessary->addGameView(0);
    }

    GameView* view(int32_t slot) const { return tessary->viewAt(slot); }
    gameModel* model(int32_t slot) const { return view(slot)->model(); }
    tournamentModel* tournamentOf(int32_t slot) const { return view(slot)->tournament(); }
    CommonUiPopup* popupOf(int32_t slot) const { return view(slot)->messagePopup(); }

    // A table packet on a server channel; no channel when the channel is below 0.
    static Json packet(const std::string& type, int32_t channel, const Json& payload = Json::object())
    {
        Json header = Json::object();
        header.set("type", type);
        if (channel >= 0) {
            header.set("channel", channel);
        }
        Json envelope = Json::object();
        envelope.set("header", header);
        envelope.set("payload", payload);
        return envelope;
    }

    // Binds slot 0's table to a server channel with its first table state.
    void bindSlot0(int32_t serverChannel)
    {
        Json payload = Json::object();
        payload.set("gameNumber", 100);
        payload.set("tableNumber", 7);
        messages->callbackMessage(packet("TableState", serverChannel, payload));
    }

    void deliver(const std::string& type, int32_t channel, const Json& payload = Json::object())
    {
        messages->callbackMessage(packet(type, channel, payload));
    }

    // The packets of that type that went out.
    std::vector<SentPacket> sentOf(const std::string& type) const
    {
        std::vector<SentPacket> result;
        for (const SentPacket& entry : sent) {
            if (entry.type == type) {
                result.push_back(entry);
            }
        }
        return result;
    }

    HandlerLog log;
    Global* state = nullptr;
    Tessary* tessary = nullptr;
    MessageController* messages = nullptr;
    GamesApiConnect* connect = nullptr;
    SocketController* socket = nullptr;
    RecordingFailures* failures = nullptr;
    RecordingDataSet* dataSet = nullptr;
    RegisteredGamesController* tracker = nullptr;
    RecordingPlay* play = nullptr;
    RecordingCo* co = nullptr;
    RecordingSelection* selection = nullptr;
    RecordingTournament* tournament = nullptr;
    RecordingBuy* buy = nullptr;
    MultiTableBarView* bar = nullptr;
    std::vector<SentPacket> sent;
};

} // namespace sessiontest
