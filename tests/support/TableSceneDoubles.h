// Doubles of the table-packet handlers and the failure handler: each records what reached it and
// hands the turn back (or holds it, or fails) as the test tells it.
#pragma once

#include "packets/GamesApiCo.h"
#include "packets/GamesApiPlay.h"
#include "packets/GamesApiSelection.h"
#include "packets/GamesApiTournament.h"
#include "platform/json/Json.h"
#include "session/GamesApi.h"
#include "session/GamesApiBuy.h"
#include "session/GamesApiConnect.h"
#include "session/MessageController.h"

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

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

} // namespace testsupport
