// Doubles of the table-packet handlers and the failure handler: each records what reached it and
// hands the turn back (or keeps it, or fails) as the test tells it.
#pragma once

#include "packets/GamesApiCo.h"
#include "packets/GamesApiPlay.h"
#include "packets/GamesApiPlayerNote.h"
#include "packets/GamesApiSelection.h"
#include "packets/GamesApiTournament.h"
#include "platform/json/Json.h"
#include "session/GamesApi.h"
#include "session/GamesApiBuy.h"
#include "session/GamesApiConnect.h"
#include "session/MessageController.h"
#include "session/TableTurn.h"

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using engine::Json;

// What a handler double does when its packet's turn comes.
enum class Behaviour {
    HandBack, // returns at once, which hands the turn back
    Hold, // keeps the turn, as a running animation does
    Throw, // fails while it owns the turn
    HandBackThenThrow, // hands the turn back, then fails
};

// The handlers' shared record: which packet reached which handler, in order.
struct Handled {
    // The name the double logs, which for calls made through act() is also the key looked up in
    // `behaviour`. It need not match the method's name: receiveMessage_HandResult_RunCardHand logs
    // "HandResult".
    std::string type;
    int32_t slot;
    Json payload;
};

// The script and the record shared by the doubles below. A test fills `behaviour` before packets
// arrive, the doubles forward their calls to act(), and the test then reads `handled` and `held`.
// The doubles keep plain pointers to the log, so it has to outlive them, and sharing one log gives
// a single order across all handlers.
class HandlerLog {
public:
    // Keyed by the logged type, for all slots alike; a type without an entry hands its turn back.
    std::map<std::string, Behaviour> behaviour;
    std::vector<Handled> handled;
    // The turns the doubles keep, oldest first.
    std::vector<TableTurn> held;

    // Takes the turn by value, so this call owns it: unless the turn is moved into `held`, it is
    // destroyed when the call ends, whether by return or by exception.
    void act(const std::string& type, TableTurn turn, const Json& payload)
    {
        // Recorded before the behaviour is chosen, so a packet whose handler throws still shows up
        // in `handled`. The slot also has to be read before the Hold case moves the turn away.
        handled.push_back({type, turn.slot(), payload});
        const auto found = behaviour.find(type);
        // find() rather than operator[], so looking up an unscripted type adds no entry to the
        // test's map.
        const Behaviour what = found != behaviour.end() ? found->second : Behaviour::HandBack;
        switch (what) {
        case Behaviour::HandBack:
            break;
        case Behaviour::Hold:
            // Moving the turn into the log keeps it alive after the handler returns; it lasts
            // until the test takes it out or the log is destroyed.
            held.push_back(std::move(turn));
            break;
        case Behaviour::Throw:
            // The turn has not been handed back explicitly here, so the exception leaves while
            // this call still owns it.
            throw std::runtime_error("handler double failed");
        case Behaviour::HandBackThenThrow:
            // The explicit hand-back comes first, so the caller meets a failure from a handler
            // whose turn is already over.
            turn.handBack();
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

// Overrides the play handlers so that each one only logs its packet and follows the script; the
// base class's handling of these packets does not run.
class RecordingPlay : public GamesApiPlay {
public:
    explicit RecordingPlay(HandlerLog* log)
        : m_log(log)
    {
    }
    void receiveMessage_HandStart(TableTurn turn, const Json& payload) override
    {
        m_log->act("HandStart", std::move(turn), payload);
    }
    void receiveMessage_HoleCards(TableTurn turn, const Json& payload) override
    {
        m_log->act("HoleCards", std::move(turn), payload);
    }
    void receiveMessage_BoardCards(TableTurn turn, const Json& payload) override
    {
        m_log->act("BoardCards", std::move(turn), payload);
    }
    void receiveMessage_Round(TableTurn turn, const Json& payload) override { m_log->act("Round", std::move(turn), payload); }
    void receiveMessage_PotGather(TableTurn turn, const Json& payload) override
    {
        m_log->act("PotGather", std::move(turn), payload);
    }
    void receiveMessage_HandResult_RunCardHand(TableTurn turn, const Json& payload) override
    {
        m_log->act("HandResult", std::move(turn), payload);
    }
    // Counted apart from the log because this hook receives no turn: it adds nothing to `handled`
    // and cannot be scripted through `behaviour`.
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
    void receiveMessage_TableState(TableTurn turn, const Json& payload) override
    {
        // Read before the turn is moved into act() below, after which `turn` must not be used.
        serverChannels.push_back(turn.serverChannel());
        // Registration comes before act(), so the channel is entered even when the script holds
        // the turn or throws. With no registry instance the step is skipped and the packet is
        // still logged.
        if (GamesApiConnect::gamesApiConnect != nullptr) {
            GamesApiConnect::gamesApiConnect->enterRegisteredGames(turn.serverChannel());
        }
        m_log->act("TableState", std::move(turn), payload);
    }
    void receiveMessage_Seat(TableTurn turn, const Json& payload) override { m_log->act("Seat", std::move(turn), payload); }
    void receiveMessage_TurnSeat(TableTurn turn, const Json& payload) override { m_log->act("TurnSeat", std::move(turn), payload); }
    void receiveMessage_DealerSeat(TableTurn turn, const Json& payload) override
    {
        m_log->act("DealerSeat", std::move(turn), payload);
    }

    // The channel of every table snapshot in arrival order, repeats included: two snapshots on
    // channel 5 leave {5, 5}.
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
    void receiveMessage_RequestSelection(TableTurn turn, const Json& payload) override
    {
        m_log->act("RequestSelection", std::move(turn), payload);
    }
    void receiveMessage_SelectionResult(TableTurn turn, const Json& payload) override
    {
        m_log->act("SelectionResult", std::move(turn), payload);
    }

private:
    HandlerLog* m_log;
};

class RecordingPlayerNote : public GamesApiPlayerNote {
public:
    explicit RecordingPlayerNote(HandlerLog* log)
        : m_log(log)
    {
    }
    void receiveMessage_PlayerNotes(TableTurn turn, const Json& payload) override
    {
        m_log->act("PlayerNotes", std::move(turn), payload);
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
    void receiveMessage_Bounties(TableTurn turn, const Json& payload) override { m_log->act("Bounties", std::move(turn), payload); }
    void receiveMessage_AnnouncingRandomBounty(TableTurn turn, const Json& payload) override
    {
        m_log->act("AnnouncingRandomBounty", std::move(turn), payload);
    }
    void receiveMessage_Rangkings(TableTurn turn, const Json& payload) override
    {
        // The key is "Rankings", unlike the spelling in the method's name; a script entry under
        // the method's spelling would not be found and the turn would be handed back.
        m_log->act("Rankings", std::move(turn), payload);
    }
    Json getCurrency(int32_t slot, bool isReplyType, bool isReEnter) override
    {
        // A set value answers for every slot and both flags, ignoring the arguments.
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
    void receiveMessage_RequestBuyChip(TableTurn turn, const Json& payload) override
    {
        m_log->act("RequestBuyChip", std::move(turn), payload);
    }
    void ReceiveMessage_OneTimeTopUpResult(TableTurn turn, const Json& payload) override
    {
        // Written straight to the log without act(), so a `behaviour` entry for this type has no
        // effect: the turn is neither kept nor followed by a throw, and it ends with this call.
        m_log->handled.push_back({"OneTimeTopUpResult", turn.slot(), payload});
    }

private:
    HandlerLog* m_log;
};

// Records the failures handed to the failure handler.
class RecordingFailures : public GamesApi {
public:
    void receiveMessage_callback_failure(const Json& payload, int32_t slot) override
    {
        // Kept in this double's own list rather than in a HandlerLog, since a failure arrives with
        // a slot but no turn. The base class is not called.
        failures.push_back({payload, slot});
    }
    struct Failure {
        Json payload;
        int32_t slot;
    };
    std::vector<Failure> failures;
};

} // namespace testsupport
