// The table controller of animations that span several views of one table.
#include "table/scene/CtrUIAniCombination.h"

#include "core/EffectManager.h"
#include "core/Format.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/FrameView.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/AnimationView.h"
#include "table/seats/MysteryBountyView.h"
#include "table/seats/PlayView.h"

#include <utility>

// Starts, stops and clears table animations that need more than one view, such as the frame
// together with the board, or the seats together with the bounty view. Calls name a slot, whose
// view is looked up afresh through Tessary, and a missing view or part is skipped without a
// message. The one state kept here is a packet lock per slot for the mystery bounty: both starts
// store it, and finishMysteryBountyAnimation or dropMysteryBountyAnimation takes it out again.
// Clearing the bounty's objects leaves that lock in place.
CtrUIAniCombination* CtrUIAniCombination::ctrUIAniCombination = nullptr;

void CtrUIAniCombination::awake()
{
    keepInstanceIn(ctrUIAniCombination);
}

void CtrUIAniCombination::clearSplashPotHandAnimation(int32_t slot)
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    if (view == nullptr) {
        return;
    }
    // Frame and board are handled independently, so a table that has just one of them still gets
    // that one cleared.
    if (FrameView* frames = view->frameView()) {
        frames->clearSplashPotHandAnimationObj();
    }
    if (BoardCardLayer* board = view->boardCardLayer()) {
        board->clearSplashPotHandAnimationObj();
    }
}

namespace {

BoardCardLayer* boardOf(int32_t slot)
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    return view != nullptr ? view->boardCardLayer() : nullptr;
}

// Shared by the small and big impact. Without a board there is no vibration either, while a
// missing effect manager costs the vibration alone and the animation still plays.
void impact(int32_t slot, int32_t boardCardIndex, inc_mode::AnimationType type, VibrationEvent felt)
{
    BoardCardLayer* board = boardOf(slot);
    if (board == nullptr) {
        return;
    }
    board->StartAllInAnimation(type, boardCardIndex);
    if (EffectManager::effectManager != nullptr) {
        EffectManager::effectManager->vibrateFor(felt);
    }
}

} // namespace

void CtrUIAniCombination::startSmallImpactAnimation(int32_t slot, int32_t boardCardIndex)
{
    impact(slot, boardCardIndex, inc_mode::AnimationType::SmallImpact, VibrationEvent::SmallImpact);
}

void CtrUIAniCombination::stopSmallImpactAnimation(int32_t slot)
{
    if (BoardCardLayer* board = boardOf(slot)) {
        // Has to name the same animation type that the start passed to the board.
        board->StopAllInAnimation(inc_mode::AnimationType::SmallImpact);
    }
}

void CtrUIAniCombination::startBigImpactAnimation(int32_t slot, int32_t boardCardIndex)
{
    impact(slot, boardCardIndex, inc_mode::AnimationType::BigImpact, VibrationEvent::BigImpact);
}

void CtrUIAniCombination::stopBigImpactAnimation(int32_t slot)
{
    if (BoardCardLayer* board = boardOf(slot)) {
        board->StopAllInAnimation(inc_mode::AnimationType::BigImpact);
    }
}

namespace {

const GameView* tableViewOf(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

// Takes a reference, so the caller must have ruled out a null view.
MysteryBountyView* mysteryBountyOf(const GameView& view)
{
    const AnimationView* animations = view.animationView();
    return animations != nullptr ? animations->mysteryBountyView() : nullptr;
}

// The view that plays the slot's mystery-bounty animation, with the slot's tournament model, or
// null.
MysteryBountyView* mysteryBountyToPlay(int32_t slot, tournamentModel*& tournament)
{
    const GameView* view = tableViewOf(slot);
    tournament = view != nullptr ? view->tournament() : nullptr;
    MysteryBountyView* mystery = view != nullptr ? mysteryBountyOf(*view) : nullptr;
    // A non-null result guarantees that the tournament model is set as well, which lets the
    // callers use it without a check of their own. The reverse does not hold: the model may be set
    // while the result is null.
    return tournament != nullptr ? mystery : nullptr;
}

} // namespace

void CtrUIAniCombination::startSplashPotHandAnimation(int32_t slot)
{
    const GameView* view = tableViewOf(slot);
    if (view == nullptr) {
        return;
    }
    if (FrameView* frames = view->frameView()) {
        frames->runSplashPotHandAnimation();
    }
    // The board starts its own animation first and then has its cards rotated.
    if (BoardCardLayer* board = view->boardCardLayer()) {
        board->runSplashPotHandAnimation();
        board->rotateBoardCardForSplashPotHandAnimation();
    }
}

void CtrUIAniCombination::startMysteryBountyAnimation(int32_t slot)
{
    tournamentModel* tournament = nullptr;
    if (MysteryBountyView* mystery = mysteryBountyToPlay(slot, tournament)) {
        // The lock is stored before the animation starts, so a finish that comes at once already
        // finds it. There is one lock per slot: a second start, long or short, puts a new lock in
        // the place of the earlier one.
        m_mysteryBountyLocks[slot] = TablePacketLock::take(slot);
        mystery->runMysteryBountyIntroCoinAnimation(slot, Format::CentLongFlexFormatWithCent(tournament->bountyPool, true));
    }
}

// Skips the coin intro and goes straight to publishing the bounty distribution, under the same
// lock entry as the long form, so the same finish or drop ends both.
void CtrUIAniCombination::startShortMysteryBountyAnimation(int32_t slot)
{
    tournamentModel* tournament = nullptr;
    if (MysteryBountyView* mystery = mysteryBountyToPlay(slot, tournament)) {
        m_mysteryBountyLocks[slot] = TablePacketLock::take(slot);
        mystery->runMysteryBountyPublishAnimation(slot, tournament->randomBountyDistribution, true);
    }
}

// Neither start consults this; they need just the bounty view and the tournament model.
bool CtrUIAniCombination::canPlayMysteryBountyAnimation(int32_t slot) const
{
    const GameView* view = tableViewOf(slot);
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    const PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    // The order matters: the model is tested before its fields, and the distribution is known to
    // be an array before its size is read. An empty array with six players seated gives false,
    // three entries with one player seated give true.
    return tournament != nullptr && tournament->isMysteryBounty && tournament->randomBountyDistribution.isArray()
        && tournament->randomBountyDistribution.size() > 0 && seats != nullptr && seats->getSeatPlayerCount() > 0;
}

void CtrUIAniCombination::setMysteryBountyBoxSnapshot(int32_t slot, const std::string& displayBounty)
{
    const GameView* view = tableViewOf(slot);
    if (MysteryBountyView* mystery = view != nullptr ? mysteryBountyOf(*view) : nullptr) {
        mystery->setMysteryBountyBoxSnapshot(displayBounty);
    }
}

void CtrUIAniCombination::showSeatBounty(int32_t slot, int32_t seat, int64_t bounty)
{
    const GameView* view = tableViewOf(slot);
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    const PlayerArea* area = seats != nullptr ? seats->player(seat) : nullptr;
    // Outside a PKO tournament the box still appears for a seat marked as a target bounty player.
    // The amount is handed on unchecked, so 0 shows the box as well.
    if (tournament != nullptr && area != nullptr && (tournament->isPKO || area->isTargetBountyPlayer)) {
        seats->showPkoBoxWithPlayer(seat, true, bounty);
    }
}

// Removes the visuals in the bounty view and at the seats, but does not end the packet lock, which
// needs the finish or the drop.
void CtrUIAniCombination::clearMysteryBountyAnimation(int32_t slot)
{
    const GameView* view = tableViewOf(slot);
    if (view == nullptr) {
        return;
    }
    if (MysteryBountyView* mystery = mysteryBountyOf(*view)) {
        mystery->clearMysteryBountyAnimationObjs();
    }
    if (PlayView* seats = view->playerView()) {
        seats->clearMysteryBountyAnimation();
    }
}

void CtrUIAniCombination::finishMysteryBountyAnimation(int32_t slot)
{
    const auto held = m_mysteryBountyLocks.find(slot);
    // A finish without a stored lock, such as a second one for the same animation, ends here, so a
    // lock is released once at most.
    if (held == m_mysteryBountyLocks.end()) {
        return;
    }
    // The lock is moved out and its entry erased before the release. Whatever the release sets
    // going may then start a new animation on this slot, and its fresh lock is not erased by this
    // call.
    TablePacketLock lock = std::move(held->second);
    m_mysteryBountyLocks.erase(held);
    lock.release();
}

void CtrUIAniCombination::dropMysteryBountyAnimation(int32_t slot)
{
    // Forgets the lock without calling release() on it, leaving the rest to its destructor. A
    // later finish for the slot finds nothing, and a slot without a lock is no error.
    m_mysteryBountyLocks.erase(slot);
}
