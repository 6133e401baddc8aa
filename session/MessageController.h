// The table scene's packet dispatcher and the turn-taking of each table's delayed packet queue.
#pragma once

#include "core/SceneNames.h"
#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class GameView;

// Every packet of the table scene enters through `callbackMessage`. Packets about the
// connection, the account, lobby answers, balances, tickets and errors are handled at once; the
// packets of play are appended to their table's delayed queue and handled one at a time: the
// turn function takes one packet, routes it, and the handler hands the turn back when its
// animations have ended. The controller keeps no table state of its own; it reads and writes the
// models of the table views of `Tessary`.
class MessageController : public engine::Component {
public:
    static MessageController* messageManager;

    static constexpr std::string_view kTableScene = SceneNames::kTableScene;

    enum class Route { Immediate, Ignored, Queued };
    // How the dispatcher treats a packet type; every type it does not list is queued.
    static Route routeOf(std::string_view type);
    // True when the turn function has a handler for the type; the others pass the turn on.
    static bool hasTurnHandler(std::string_view type);

    // Dispatches one packet envelope ({"header": {"type", "channel"}, "payload"}).
    void callbackMessage(const engine::Json& packet);
    // The same for a packet's text, as the bridge receives it; broken text is logged and dropped.
    void callbackMessage(const std::string& packetText);
    // Opens or joins the table that an accepted invitation names.
    void inviteRun(const engine::Json& packet);
    // The bridge's broadcast when the game server is reached; nothing to do at the tables.
    void ConnectedServer();

    // Takes and routes the next packet of the table in the slot.
    void nextDelayPacketTurn(int32_t slot);
    // Takes the next turn after the seconds, replacing a delayed resume still pending there.
    void nextDelayPacketTurnWithWaiting(int32_t slot, float seconds);
    // The timed routine of the delayed resume.
    engine::Routine startNextDelayPacketTurnWithWaiting(int32_t slot, float seconds);
    // Cancels the slot's pending delayed resume.
    void removeCallAfter(int32_t slot);

    // The one door through which a table's turn comes back: ends the slot's running packet and
    // takes the next at once. Handlers never call it themselves: their turn context does (see
    // TableTurn), and so does the owner of the table's packet lock when it frees the table.
    static void handTurnBack(int32_t slot);
    // The context's door for a later hand-back: after the seconds (0: on the next frame) the turn
    // numbered `turn` is handed back while it is still its table's current one; a late one is
    // ignored and logged. It is the table's one delayed resume, which a newer one replaces and
    // `removeCallAfter` cancels.
    void handTurnBackAfter(int32_t slot, uint64_t turn, double seconds);
    // The way of a packet handled on arrival that resumes its table's queue: the next waiting
    // packet is taken only while no packet's turn is held, so the turn of a running animation
    // stays with it.
    static void resumeQueue(int32_t slot);
    // The bookkeeping of a table's packet lock (TablePacketLock): a take sets the lock and gives it
    // a number that no other take of any table gets (0: the slot has no tournament model); a
    // lock is freed only by the number of its last take; forgetting numbers the lock anew and
    // frees it, so no earlier take frees it later.
    static uint64_t takePacketLock(int32_t slot);
    static bool isPacketLockHeld(int32_t slot, uint64_t token);
    static bool freePacketLock(int32_t slot, uint64_t token);
    static void forgetPacketLocks(int32_t slot);
    // Takes the slot's next packet on the next frame while the table's turn is still where it is
    // now.
    void resumeOnNextFrame(int32_t slot);
    // True while the slot's turns are being taken, that is inside the call of a handler.
    bool isTakingTurn(int32_t slot) const;

protected:
    void awake() override;

private:
    void dispatch(const engine::Json& packet);
    void queuePacket(int32_t slot, std::string_view type, const engine::Json& packet);
    void runInvitation(const engine::Json& packet);
    // Asks the running count, then acknowledges and opens the invitation or shows the limit box.
    engine::Routine answerInvitation(engine::Json packet);
    GameView* viewOf(int32_t slot) const;
    engine::Routine runHandTurnBackAfter(int32_t slot, uint64_t turn, double seconds);

    // Per slot: a turn loop is running, and its handler handed the turn back during its call.
    // A hand-back inside a handler only marks the slot; the loop of the outermost call takes the
    // next packet once the handler has returned, so a long run of packets never deepens the stack.
    std::array<bool, 4> m_isTurnRunning {};
    std::array<bool, 4> m_isHandedBack {};
};
