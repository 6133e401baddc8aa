// The table controller of animations that span several views of one table.
#pragma once

#include "platform/scene/Component.h"
#include "session/TablePacketLock.h"

#include <cstdint>
#include <map>
#include <string>

// Every operation takes the table slot and reaches the slot's views through Tessary; the one state
// kept is the packet lock of each table whose mystery-bounty animation set is playing.
class CtrUIAniCombination : public engine::Component {
public:
    static CtrUIAniCombination* ctrUIAniCombination;

    // Removes the splash-pot hand objects from the slot's frame view and board.
    void clearSplashPotHandAnimation(int32_t slot);
    // The all-in impacts on a board card, each felt as a short vibration; slot -1 or a slot
    // without a view changes nothing.
    void startSmallImpactAnimation(int32_t slot, int32_t boardCardIndex);
    void stopSmallImpactAnimation(int32_t slot);
    void startBigImpactAnimation(int32_t slot, int32_t boardCardIndex);
    void stopBigImpactAnimation(int32_t slot);
    // The splash-pot hand on the frame, then on the board with the board cards' turn.
    void startSplashPotHandAnimation(int32_t slot);
    // The mystery-bounty intro (with the bounty pool) or the short publish of the bounty list:
    // each holds the table's queue until the animation set ends with finishMysteryBountyAnimation.
    void startMysteryBountyAnimation(int32_t slot);
    void startShortMysteryBountyAnimation(int32_t slot);
    // The table can play the announcement: a mystery-bounty tournament with a prize list and at
    // least one taken seat.
    bool canPlayMysteryBountyAnimation(int32_t slot) const;
    // The pad's mystery-bounty box with the pool text, without an animation.
    void setMysteryBountyBoxSnapshot(int32_t slot, const std::string& displayBounty);
    // A seat's new bounty after a knock-out, shown in its bounty box at progressive tournaments
    // and for bounty targets.
    void showSeatBounty(int32_t slot, int32_t seat, int64_t bounty);
    // Removes the mystery-bounty objects from the animation view and every seat.
    void clearMysteryBountyAnimation(int32_t slot);
    // Releases the table's packet lock taken by the start, once; without one it changes nothing.
    void finishMysteryBountyAnimation(int32_t slot);
    // The table is reset or left during the set: its lock lets go by being dropped, which frees
    // the table on the next frame only while it is still there.
    void dropMysteryBountyAnimation(int32_t slot);

protected:
    void awake() override;

private:
    // Dropped with the controller, a lock still held frees its table on the next frame.
    std::map<int32_t, TablePacketLock> m_mysteryBountyLocks;
};
