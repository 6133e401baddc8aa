// The mystery-bounty view of one table view.
#include "table/seats/MysteryBountyView.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/UiBuilder.h"
#include "table/controls/padViewController.h"
#include "table/scene/CtrUIAniCombination.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/AnimationView.h"
#include "table/seats/MysteryBountyAniBountyPublishController.h"
#include "table/seats/MysteryBountyAniIntroCoinController.h"
#include "table/seats/MysteryBountyAwardCoinController.h"
#include "table/seats/MysteryBountyKoVillainController.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerArea.h"

#include <exception>
#include <string>

namespace {

// Both timers are named so that clearMysteryBountyAnimationObjs can cancel them by name, and so
// that stopTimersAndAnimations can ask whether the watchdog is still pending.
constexpr std::string_view kWatchdog = "mysteryBountyWatchdog";
constexpr std::string_view kSetEnd = "mysteryBountySetEnd";
constexpr engine::Vec2 kPublishSize{5, 3};
// What the table's prize-list popup answers.
constexpr std::string_view kShowPrizeList = "showBountyTableInfoPopup";
constexpr std::string_view kHidePrizeList = "hideBountyTableInfoPopup";
constexpr std::string_view kUpdatePrizeList = "updateBountyTableInfo";

// Looked up afresh on each call rather than kept, because the table can be gone by the time a
// timer or callback runs. Callers must cope with null, both when there is no Tessary and when
// viewAt finds nothing for this id.
GameView* tableOf(const MysteryBountyView& part)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(part.getId()) : nullptr;
}

padViewController* padOf(const MysteryBountyView& part)
{
    GameView* view = tableOf(part);
    return view != nullptr ? view->padView() : nullptr;
}

// Sends a message down the table view, where the prize-list popup answers it.
void tellPrizeList(const MysteryBountyView& part, std::string_view message, const engine::Json& prizes)
{
    GameView* view = tableOf(part);
    if (view != nullptr && view->node() != nullptr) {
        view->node()->broadcastMessage(message, prizes);
    }
}

} // namespace

// Builds what the accessors further down look up: both coin controllers on this node, and the
// publish controller on a child of its own. The publish child can therefore be switched off
// without touching the coins.
void MysteryBountyView::awake()
{
    TableSlot::listen(*this, channel);
    node()->addComponent<MysteryBountyAniIntroCoinController>();
    node()->addComponent<MysteryBountyAwardCoinController>();
    engine::Node* publish = engine::UiBuilder::node(node(), std::string(kPublishName), kPublishSize, kPublishPosition);
    auto* controller = publish->addComponent<MysteryBountyAniBountyPublishController>();
    if (engine::Node* layer = node()->parent()) {
        if (auto* animations = layer->getComponent<AnimationView>()) {
            // A weak reference, so the publish controller does not keep the parent layer's
            // AnimationView alive. It is left unset when this node has no parent or the parent has
            // no such component.
            controller->animationView = animations->weakRef(animations);
        }
    }
    publish->setActive(false);
}

int32_t MysteryBountyView::getId() const
{
    return TableSlot::of(*this, channel);
}

// The publish node is switched off at the end of awake, so a lookup that skipped inactive nodes
// would miss it and the prize list would be treated as having nowhere to play.
MysteryBountyAniBountyPublishController* MysteryBountyView::publishController() const
{
    engine::Node* publish = node()->find(kPublishName, engine::Lookup::IncludeInactive);
    return publish != nullptr ? publish->getComponent<MysteryBountyAniBountyPublishController>() : nullptr;
}

MysteryBountyAniIntroCoinController* MysteryBountyView::introCoinController() const
{
    return node()->getComponent<MysteryBountyAniIntroCoinController>();
}

MysteryBountyAwardCoinController* MysteryBountyView::awardCoinController() const
{
    return node()->getComponent<MysteryBountyAwardCoinController>();
}

// ---- The announcement ----

void MysteryBountyView::runMysteryBountyIntroCoinAnimation(int32_t slot, const std::string& displayBounty)
{
    // Must come before the flag and the watchdog are set: the clear resets m_isAnnouncing and
    // cancels kWatchdog, so in the other order a fresh announcement would run unmarked and without
    // its time limit.
    clearMysteryBountyAnimationObjs();
    m_isAnnouncing = true;
    armWatchdog(slot);
    if (MysteryBountyAniIntroCoinController* coin = introCoinController()) {
        coin->runIntroCoinAnimation();
    }
    if (padViewController* pad = padOf(*this)) {
        pad->setMysteryBountyBoxText(displayBounty);
    }
    GameView* view = tableOf(*this);
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    // The list is read here, when the intro starts, and handed to the routine. A change to
    // randomBountyDistribution during the 2.8 seconds of waiting does not reach this publish.
    // Without a tournament it is an empty array, which the publish step treats as nothing to show.
    const engine::Json prizes = tournament != nullptr ? tournament->randomBountyDistribution : engine::Json::array();
    mysteryBountyPublishAniObj.stop();
    mysteryBountyPublishAniObj = startRoutine(publishAfterIntro(slot, prizes));
}

// Takes the prizes by value because the routine outlives its caller: a reference would point at
// the caller's local, which is gone once the first wait suspends.
engine::Routine MysteryBountyView::publishAfterIntro(int32_t slot, engine::Json bountyPrizes)
{
    co_await engine::WaitSeconds(kPublishDelaySeconds);
    // The handle is let go before the next step runs. If that step leads back into
    // clearMysteryBountyAnimationObjs, the stop there finds an empty handle instead of the routine
    // that is still executing.
    mysteryBountyPublishAniObj = {};
    runMysteryBountyPublishAnimation(slot, bountyPrizes, false);
}

// Entered directly for the short form and through publishAfterIntro for the long one. Both paths
// end in onPublishFinished or endSetSoon, which carry the flag on to decide whether coins follow.
void MysteryBountyView::runMysteryBountyPublishAnimation(int32_t slot, const engine::Json& bountyPrizes, bool isShortAnimation)
{
    m_isAnnouncing = true;
    // The long form already has its watchdog, armed at the intro, so its 40 seconds include the
    // 2.8 seconds before this step. The short form begins here and needs its own.
    if (isShortAnimation) {
        armWatchdog(slot);
    }
    MysteryBountyAniBountyPublishController* publish = publishController();
    // Boxes left from an earlier publish are removed first, so that two prize lists are never
    // stacked on the same node.
    if (publish != nullptr && publish->GetChildCount() > 0) {
        publish->clearObjectsNotParentClearCall();
    }
    // Anything that is not an array counts as no prizes, just like an empty array.
    const bool hasPrizes = bountyPrizes.isArray() && bountyPrizes.size() > 0;
    if (publish == nullptr || !hasPrizes) {
        // Nothing to publish: the long form goes straight on to its coins, the short one ends.
        if (isShortAnimation) {
            endSetSoon(slot, "no prizes to publish");
        } else {
            onPublishFinished(slot, false);
        }
        return;
    }
    publish->runAnimation(bountyPrizes, false, [this, slot, isShortAnimation] { onPublishFinished(slot, isShortAnimation); });
}

// For the short form the set is over: finish, then clear. For the long form this is only the
// middle, as the intro coin moves on, the pad's box glows and the coins start if somebody is
// seated to receive them.
void MysteryBountyView::onPublishFinished(int32_t slot, bool isShortAnimation)
{
    if (isShortAnimation) {
        if (CtrUIAniCombination* combination = CtrUIAniCombination::ctrUIAniCombination) {
            combination->finishMysteryBountyAnimation(slot);
            combination->clearMysteryBountyAnimation(slot);
        }
        return;
    }
    if (MysteryBountyAniIntroCoinController* coin = introCoinController()) {
        coin->moveIntroCoinFrame();
    }
    if (padViewController* pad = padOf(*this)) {
        pad->runMysteryBoxGlowAni();
    }
    GameView* view = tableOf(*this);
    const PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    bool isAnySeated = false;
    // A missing table or seat view ends the loop at once, which leaves isAnySeated false and takes
    // the same way out as a table with nobody seated.
    for (int32_t seat = 0; seats != nullptr && seat < kSeats; ++seat) {
        const PlayerArea* area = seats->player(seat);
        isAnySeated = isAnySeated || (area != nullptr && area->model_isSeat);
    }
    if (!isAnySeated) {
        // No seat's fire would end the set.
        endSetSoon(slot, "no seated player for the coins");
        return;
    }
    runMysteryBountyAwardCoinAnimation();
}

void MysteryBountyView::runMysteryBountyAwardCoinAnimation()
{
    if (MysteryBountyAwardCoinController* coins = awardCoinController()) {
        coins->startCoinAnimation(getId());
    }
}

// Brings the view back to rest from any stage. The waiting publish and both timers are stopped
// before the objects go, so no pending step can add new ones to a cleared view. Each controller is
// optional, so calling this with nothing playing does no harm.
void MysteryBountyView::clearMysteryBountyAnimationObjs()
{
    mysteryBountyPublishAniObj.stop();
    mysteryBountyPublishAniObj = {};
    cancelInvoke(kWatchdog);
    cancelInvoke(kSetEnd);
    m_isAnnouncing = false;
    if (MysteryBountyAwardCoinController* coins = awardCoinController()) {
        coins->clearObjectsNotParentClearCall();
    }
    if (MysteryBountyAniIntroCoinController* coin = introCoinController()) {
        coin->clearObjectsNotParentClearCall();
    }
    if (MysteryBountyAniBountyPublishController* publish = publishController()) {
        publish->clearObjectsNotParentClearCall();
    }
    GameView* view = tableOf(*this);
    // The music flag lives in the table's model and not in this view, so it has to be reset
    // separately.
    if (gameModel* model = view != nullptr ? view->model() : nullptr) {
        model->isMysteryBountyMusicOn = false;
    }
}

void MysteryBountyView::armWatchdog(int32_t slot)
{
    // This runs only if nobody cancelled kWatchdog within 40 seconds. The warning tells a forced
    // end from a regular one in the log; the calls that follow are the same pair a regular end
    // makes.
    invoke(std::string(kWatchdog), kWatchdogSeconds, [this, slot] {
        engine::log::warn("mystery bounty: the announcement at table " + std::to_string(slot)
            + " did not end by itself; it is ended now");
        if (CtrUIAniCombination* combination = CtrUIAniCombination::ctrUIAniCombination) {
            combination->finishMysteryBountyAnimation(slot);
            combination->clearMysteryBountyAnimation(slot);
        }
    });
}

void MysteryBountyView::endSetSoon(int32_t slot, std::string_view why)
{
    engine::log::info("mystery bounty: the announcement at table " + std::to_string(slot) + " ends: " + std::string(why));
    // Delay zero still means after the current step has returned. Since the timer has a name, a
    // long announcement started in between cancels it through its opening clear and is not ended
    // on behalf of the previous one.
    invoke(std::string(kSetEnd), 0, [slot] {
        if (CtrUIAniCombination* combination = CtrUIAniCombination::ctrUIAniCombination) {
            combination->finishMysteryBountyAnimation(slot);
            combination->clearMysteryBountyAnimation(slot);
        }
    });
}

// ---- Box and prize list ----

void MysteryBountyView::setMysteryBountyBoxSnapshot(const std::string& displayBounty)
{
    if (padViewController* pad = padOf(*this)) {
        pad->showMysteryBountyBox(true);
        pad->setMysteryBountyBoxText(displayBounty);
    }
}

// Closing only sends the message and leaves a running publish alone. Opening first removes a
// publish that is still playing, unless that publish is itself a snapshot, so the animated list
// and the popup do not show together.
void MysteryBountyView::setMysteryBountyPublishSnapshot(const engine::Json& bountyPrizes, bool isVisible)
{
    if (!isVisible) {
        tellPrizeList(*this, kHidePrizeList, bountyPrizes);
        return;
    }
    MysteryBountyAniBountyPublishController* publish = publishController();
    if (publish != nullptr && publish->GetChildCount() > 0 && !publish->getIsSnapShot()) {
        // Opening the popup matters more than the cleanup: an exception is logged and the message
        // below is still sent.
        try {
            publish->clearObjectsNotParentClearCall();
        } catch (const std::exception& error) {
            engine::log::debug(std::string("mystery bounty: clearing the publish failed: ") + error.what());
        }
    }
    tellPrizeList(*this, kShowPrizeList, bountyPrizes);
}

// Sent without checking whether the popup is open; without a tournament nothing is sent.
void MysteryBountyView::updateBountyPublishSnapshot()
{
    GameView* view = tableOf(*this);
    if (const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr) {
        tellPrizeList(*this, kUpdatePrizeList, tournament->randomBountyDistribution);
    }
}

void MysteryBountyView::onMysteryBountyBoxPressed()
{
    const MysteryBountyAniIntroCoinController* coin = introCoinController();
    const MysteryBountyAwardCoinController* coins = awardCoinController();
    // The test looks at the intro coin and the award coins, not at m_isAnnouncing. A tap during a
    // short form's publish therefore goes through.
    if ((coin != nullptr && coin->introCoinObject() != nullptr) || (coins != nullptr && coins->isAnimationPlaying())) {
        return;
    }
    GameView* view = tableOf(*this);
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (tournament != nullptr) {
        setMysteryBountyPublishSnapshot(tournament->randomBountyDistribution, true);
    }
}

// ---- Knock-outs ----

void MysteryBountyView::runMysteryBountyKoVillainAnimation(const std::string& displayBounty, int32_t fromSeat)
{
    // The seat is used as an index into mysteryBountyKoVillains, so only 0 to 8 may pass.
    if (fromSeat < 0 || fromSeat >= kSeats) {
        engine::log::debug("mystery bounty: no knock-out slot for seat " + std::to_string(fromSeat));
        return;
    }
    engine::log::info("mystery bounty: the knock-out of " + displayBounty + " at seat " + std::to_string(fromSeat));
    clearMysteryBountyKoVillainsObj(fromSeat);
    MysteryBountyKoVillainController* knockOut
        = MysteryBountyKoVillainController::build(node(), std::string(kKoVillainPrefix) + "_" + std::to_string(fromSeat));
    // Recorded before the animation starts, so that isRunningBountyKoVillainAnimation and the
    // clear can already see the node while runAnimation executes. For seat 4 the node is named
    // BountyKoVillain_4.
    mysteryBountyKoVillains[static_cast<std::size_t>(fromSeat)] = knockOut->node();
    knockOut->runAnimation(getId(), displayBounty, fromSeat, getSeatPosition(fromSeat));
}

// The result is local to the seat container. It can be used for children of this node only because
// both share one origin. A seat that cannot be found gives the zero vector.
engine::Vec2 MysteryBountyView::getSeatPosition(int32_t fromSeat) const
{
    GameView* view = tableOf(*this);
    const PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    const PlayerArea* area = seats != nullptr ? seats->player(fromSeat) : nullptr;
    return area != nullptr ? area->node()->transform().localPosition : engine::Vec2{};
}

bool MysteryBountyView::isRunningBountyKoVillainAnimation() const
{
    for (const engine::Node* knockOut : mysteryBountyKoVillains) {
        if (knockOut != nullptr) {
            return true;
        }
    }
    return false;
}

void MysteryBountyView::clearMysteryBountyKoVillainsObj(int32_t fromSeat)
{
    if (fromSeat < 0 || fromSeat >= kSeats) {
        return;
    }
    // A reference to the array entry, so the assignment at the end empties the array itself. The
    // old node is renamed before it is destroyed, which frees its name for the replacement that
    // runMysteryBountyKoVillainAnimation builds in the same call.
    engine::Node*& slot = mysteryBountyKoVillains[static_cast<std::size_t>(fromSeat)];
    if (slot != nullptr) {
        if (auto* knockOut = slot->getComponent<MysteryBountyKoVillainController>()) {
            knockOut->stopAllAnimations();
            knockOut->destroyAllObjects();
        }
        // Renamed and hidden at once; the node itself goes at the end of the frame.
        slot->setName(std::string(kKoVillainPrefix) + "Removed");
        slot->setActive(false);
        slot->destroy();
    }
    slot = nullptr;
}

void MysteryBountyView::stopTimersAndAnimations()
{
    // Read before anything is stopped: clearMysteryBountyAnimationObjs resets the flag and cancels
    // the timer, and afterwards nobody could tell that a set was still holding the table.
    const bool wasAnnouncing = m_isAnnouncing || isInvoking(kWatchdog);
    if (MysteryBountyAwardCoinController* coins = awardCoinController()) {
        coins->stopAllAnimations();
    }
    if (MysteryBountyAniIntroCoinController* coin = introCoinController()) {
        coin->stopAllAnimations();
    }
    if (padViewController* pad = padOf(*this)) {
        pad->stopMysteryBoxGlowAni();
    }
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        clearMysteryBountyKoVillainsObj(seat);
    }
    const int32_t slot = getId();
    clearMysteryBountyAnimationObjs();
    GameView* view = tableOf(*this);
    if (PlayView* seats = view != nullptr ? view->playerView() : nullptr) {
        seats->clearMysteryBountyAnimation();
    }
    if (wasAnnouncing && CtrUIAniCombination::ctrUIAniCombination != nullptr) {
        // The table's hold goes with the stopped announcement.
        CtrUIAniCombination::ctrUIAniCombination->dropMysteryBountyAnimation(slot);
    }
}
