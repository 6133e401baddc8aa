// The table controller of a watched cash table's seats: which rail-table button and notice show,
// whether the player is dealt in, the one-time notice about posting a bet, and the way off the
// waiting list.
#pragma once

#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>

// Stateless: every operation takes the table slot and reaches the slot's view and models through
// Tessary.
class CtrUiSeat : public engine::Component {
public:
    static CtrUiSeat* ctrUiSeat;

    static constexpr double kRailTableTicketsDelay = 10;

    // Sets the rail-table button and notice of a watched cash table from its ticket state.
    void updateRailTableButton(int32_t slot);
    // A cash table (not fast-fold) where the player is not dealt in.
    bool isNotGetCardsCashGame(int32_t slot) const;
    // Marks the notice about posting a bet as shown, once per table scene, at a cash table with
    // other players where the player watches without cards.
    void checkForPostBetPopup(int32_t slot);
    // Leaves the waiting list of a table where the player has no seat but a place on the list.
    void checkAndLeaveWaitList(int32_t slot);
    // Takes a ticket list as if the server had answered it.
    void setRailTableTicketInfo(int32_t slot, const engine::Json& tickets);
    // After 10 s asks the server for the tickets, then copies them into the global state.
    engine::RoutineHandle callFetchRailTableTickets(int32_t slot);
    // A seat touch's requests: the join of a seat, of a seat at a password-protected table (the
    // password goes into the packet only; nothing logs it), and the bomb-pot information shown
    // before a join.
    void sendTryJoin(int32_t slot, int32_t seat);
    void sendTryJoinForProtected(int32_t slot, int32_t seat, const std::string& password);
    void requestBombPotInfo(int32_t slot, std::function<void()> onInfo);

protected:
    void awake() override;

private:
    engine::Routine runFetchRailTableTickets(int32_t slot);
};
