// One seat's turn: the ring that fills over the decision time, the seconds left, the avatar in
// front, the glow round the user's avatar and the opponent's border, the vibration of the user's
// turn, the time-out and the watch over a selection that was never answered; and the seat's
// per-frame step.
#include "table/seats/PlayerArea.h"

#include "core/EffectManager.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/scene/AnteAmount.h"
#include "table/scene/Card.h"
#include "table/scene/ChipAmount.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUiPopup.h"
#include "table/scene/GameScene.h"
#include "table/scene/GameView.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayerBox.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr engine::Color kTimerColour = engine::Color::fromBytes(0xFF, 0xFF, 0xFF);
// The keys name the seat's scheduled calls. The same key that starts a call is used to cancel it,
// so a new schedule needs its own key and a matching cancelInvoke in the stop methods.
constexpr std::string_view kTickKey = "RunScheduleWithSec";
constexpr std::string_view kRingStepKey = "ringStep";
// The avatar frame's place among the seat's parts: after the win and knock-out glows.
constexpr int kAvatarSiblingIndex = 2;
constexpr std::string_view kSelectionWatchKey = "selectionBufferWatch";
constexpr std::string_view kDisconnectedKey = "ML-disconnected-logout";
constexpr std::string_view kDisconnectedText
    = "You have become disconnected. Check your network connection and tap OK to log out and sign in again. "
      "(error code: -104)";

// Without a Global this yields an empty Json, which gameOptionOn turns into false, so the
// option-driven effects stay off until the preferences exist.
engine::Json gameOption(std::string_view key)
{
    return Global::global != nullptr ? Global::global->preference["general"]["game-options"][key] : engine::Json();
}

bool gameOptionOn(std::string_view key)
{
    return PacketFields::boolOr(gameOption(key), false);
}

// Searches inactive nodes too, because the ring is switched off between turns and has to be found
// again to be switched on. A missing node and a node without an Image both give null, so callers
// need a single check.
engine::Image* imageAt(const engine::Node* seat, std::string_view path)
{
    engine::Node* part = seat->find(path, engine::Lookup::IncludeInactive);
    return part != nullptr ? part->getComponent<engine::Image>() : nullptr;
}

bool isSevenCard(const gameModel* model)
{
    return model != nullptr && lib_pokerrule::is7Card(model->gameType);
}

} // namespace

// Picks the ring's colour from the turn's state. The order matters: kTimeBank is tested first, so
// a seat in that state keeps the time-bank colour even while isSitOutTimeBank is set. Without a
// playerArea section the plain action colour is used whatever the state.
engine::Color PlayerArea::ringColour() const
{
    const engine::Json section = Global::global != nullptr ? Global::global->colorConfig["playerArea"] : engine::Json();
    if (!section.isObject()) {
        return Format::ParseColor("#277af6");
    }
    // The fallback covers a key that is absent or not a string, so a partly filled section still
    // gives a colour for each state.
    auto pick = [&section](std::string_view key, std::string_view fallback) {
        const engine::Json value = section[key];
        return Format::ParseColor(value.isString() ? value.asString() : std::string(fallback));
    };
    if (turnSeatStatus == kTimeBank) {
        return pick("progressTimeBank", "#fbb03b");
    }
    if (turnSeatStatus == kLock || isSitOutTimeBank) {
        return pick("progressDisconnectTimeBank", "#e01e26");
    }
    return pick("progressAction", "#277af6");
}

void PlayerArea::ReformGlowLayer()
{
    if (engine::Image* ring = imageAt(node(), kProgressBar)) {
        ring->setColor(ringColour());
    }
}

// Starts one turn's countdown as two parallel clocks. The one-second tick counts `time` down for
// the label and the table bar, while stepTimerRing adds up frame time for the ring and raises the
// time-out. The ring's repeat has an empty callback because it is there just to wake frames;
// update does the moving.
void PlayerArea::runTimerAnimation(int32_t seconds, bool sitOutTimeBank, bool seatsOnRebuy)
{
    // Both flags are stored before the recolouring, since ringColour reads isSitOutTimeBank and
    // would otherwise paint the ring for the previous turn.
    isSitOutTimeBank = sitOutTimeBank;
    isSeatsOnRebuy = seatsOnRebuy;
    ReformGlowLayer();
    const gameModel* model = tableModel();
    const bool isUsersTurn = model != nullptr && model->mySeat >= 0 && model->currentSeat == model->mySeat;
    if ((isSitOutTimeBank || turnSeatStatus == kTimeBank || turnSeatStatus == kLock) && isUsersTurn) {
        playSound(inc_mode::SOUND_TIMEBANK);
    }
    if (engine::Image* ring = imageAt(node(), kProgressBar)) {
        ring->setFillAmount(0);
        ring->node()->setActive(true);
    }
    isProgressAni = true;
    progressCurrentValue = 0;
    currentTimeStamp = 0;
    arc1 = 0;
    // A negative decision time becomes 0. The first tick then ends the count at once and the ring
    // counts as full on its next step.
    turnSec = std::max(seconds, 0);
    totalTimeStamp = static_cast<float>(turnSec);
    frontToAvatar();
    time = turnSec;
    // The ring moves in steps a few times a second rather than at the frame rate.
    invokeRepeating(std::string(kRingStepKey), kRingStepSeconds, kRingStepSeconds, [] {});
    // Drops a tick left over from an earlier turn, then runs the first tick now instead of a
    // second later. With 15 seconds, `time` goes to 14 straight away and the label's value is 14 +
    // 1 = 15.
    cancelInvoke(kTickKey);
    RunScheduleWithSec();
    // The first tick may already have finished the count, as it does for 0 or 1 seconds, or
    // stopped the timer because the table is gone. It clears m_isTickOn in these cases, and no
    // repeat is started.
    if (isInvokeWanted()) {
        invokeRepeating(std::string(kTickKey), 1, 1, [this] { RunScheduleWithSec(); });
    }
}

bool PlayerArea::isInvokeWanted() const
{
    return m_isTickOn;
}

// Shows, updates or hides the label from the present state, so callers set `time` and
// isProgressAni first. A cleared isProgressAni hides it even when `time` is 0, which on its own
// would read as one second left.
void PlayerArea::showTimerText()
{
    engine::Node* label = node()->find(kTimerText, engine::Lookup::IncludeInactive);
    auto* text = label != nullptr ? label->getComponent<engine::Text>() : nullptr;
    if (text == nullptr) {
        return;
    }
    // The seconds still to go, once few are left.
    const int32_t left = time + 1;
    const bool isShown = isProgressAni && left > 0 && left <= TIME_OF_SHOWING_TIMER;
    if (isShown) {
        // White is for an ordinary turn. A sit-out time bank or a non-empty turnSeatStatus gives
        // the text the ring's colour, so the two match.
        text->setColor(isSitOutTimeBank || !turnSeatStatus.empty() ? ringColour() : kTimerColour);
        text->setText(std::to_string(left));
    }
    label->setActive(isShown);
}

// One second of the countdown, called directly for the first second and by the repeat after that.
// The tick is marked as running on entry and unmarked when the count reaches 0 or the table's view
// is gone, which is what runTimerAnimation reads through isInvokeWanted.
void PlayerArea::RunScheduleWithSec()
{
    m_isTickOn = true;
    const int32_t slot = getId();
    if (Tessary::tessary == nullptr || Tessary::tessary->viewAt(slot) == nullptr) {
        stopTimerAnimation();
        return;
    }
    time -= 1;
    showTimerText();
    const gameModel* model = tableModel();
    // The bar gets `time` after the decrement, one less than the label's value: when the label's
    // value is 8, the bar receives 7. A sit-out time bank is not reported to it.
    if (isMySeat() && !isSitOutTimeBank && time >= 0 && Tessary::tessary->multiTableBarView != nullptr) {
        Tessary::tessary->multiTableBarView->updateGameStatus(slot, "TurnOn", time);
    }
    if (time > 0) {
        return;
    }
    // The count reaches 0 one second before the decision time is over, because the first tick ran
    // at the start. If sendSelection is still set by then, an older watch is dropped and a new one
    // begins, provided the game server is connected.
    if (isMySeat() && model != nullptr && model->sendSelection) {
        cancelInvoke(kSelectionWatchKey);
        if (GameScene::isGameServerConnected()) {
            startSelectionBufferWatch();
        }
    }
    m_isTickOn = false;
    cancelInvoke(kTickKey);
}

// Gives the answer kSelectionBufferSeconds to arrive. Nothing has to cancel the watch when it
// does: the callback looks at sendSelection again and ends quietly if the flag has been cleared.
void PlayerArea::startSelectionBufferWatch()
{
    // The callback holds a weak reference because the seat may be destroyed before the delay is
    // over.
    engine::WeakRef<PlayerArea> self = weakRef(this);
    invoke(std::string(kSelectionWatchKey), kSelectionBufferSeconds, [self] {
        PlayerArea* seat = self.get();
        if (seat == nullptr) {
            return;
        }
        // Slot, view and model are looked up when the delay ends, not when it starts, since the
        // table may have been closed or replaced in between.
        const int32_t slot = seat->getId();
        GameView* view = slot >= 0 && Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
        const gameModel* model = view != nullptr ? view->model() : nullptr;
        if (model == nullptr || !model->sendSelection) {
            return;
        }
        // The box's only button logs out, so its text offers that.
        if (CtrUiPopup::ctrUiPopup != nullptr) {
            CtrUiPopup::ctrUiPopup->showMessageBox(slot,
                LanguageText::findCommonMessage(kDisconnectedKey).value_or(std::string(kDisconnectedText)), inc_mode::ONE_WINDOWCLOSE_LOGOUT);
        }
    });
}

// Enlarges the avatar frame and draws it last. Seven-card games are sent to backToAvatar instead.
// The two methods call each other but cannot loop: this one hands over just for seven-card games,
// and backToAvatar hands back just for other games.
void PlayerArea::frontToAvatar()
{
    if (isSevenCard(tableModel())) {
        backToAvatar();
        return;
    }
    isAvatarToFront = true;
    if (engine::Node* box = node()->find(kAvatarBox, engine::Lookup::IncludeInactive)) {
        box->transform().scale = {kAvatarScale, kAvatarScale};
        // Drawn over the seat's cards.
        box->setAsLastSibling();
    }
    setAvatarPosition();
    setBettingChipPosition();
}

void PlayerArea::backToAvatar()
{
    const bool isSeven = isSevenCard(tableModel());
    if (isMySeat6Seat() && !isSeven) {
        // The user's own avatar stays in front.
        if (!isAvatarToFront) {
            // Done when the avatar isn't in front yet; if it is, scale, order and positions are
            // left as they are.
            frontToAvatar();
        }
        return;
    }
    isAvatarToFront = false;
    if (engine::Node* box = node()->find(kAvatarBox, engine::Lookup::IncludeInactive)) {
        box->transform().scale = {kAvatarBackScale, kAvatarBackScale};
        // Back among the seat's own parts, under the cards dealt after them.
        box->setSiblingIndex(kAvatarSiblingIndex);
    }
    setAvatarPosition();
    setBettingChipPosition();
}

// Ends the turn's display without raising a time-out: with isProgressAni cleared, stepTimerRing
// returns before it reaches OnSelectionTimeOut. The selection watch is not cancelled here, so an
// unanswered selection can still be reported after the turn has moved on.
void PlayerArea::stopTimerAnimation()
{
    backToAvatar();
    isProgressAni = false;
    currentTimeStamp = 0;
    progressCurrentValue = 0;
    arc1 = 0;
    setHighlightGlowAvatar(false);
    stopPlayerGlowAni();
    isSitOutTimeBank = false;
    if (engine::Image* ring = imageAt(node(), kProgressBar)) {
        ring->setFillAmount(0);
        ring->node()->setActive(false);
    }
    // A gather in flight ends at its end state and still reports back.
    finishChipFlight(false);
    cancelInvoke(kRingStepKey);
    m_isTickOn = false;
    cancelInvoke(kTickKey);
    // The label is refreshed last because it is isProgressAni, cleared above, that hides it.
    time = 0;
    showTimerText();
}

// Marks the seat whose turn it is. An opponent gets the border and the user gets the pulsing glow,
// each behind its own preference. The sound depends on the model's current seat and not on this
// object, and doNotAnimationOnPlayer does not silence it.
void PlayerArea::setFocuse(bool isNoSound)
{
    if (!doNotAnimationOnPlayer) {
        ReformGlowLayer();
        const bool isNextPhase = Global::global != nullptr && Global::global->isNextPahseAccount();
        if (!isMySeat() && isNextPhase && gameOptionOn("show-opponents-avatar-highlight")) {
            setHighlightGlowAvatar(true);
        }
        if (isMySeat() && isNextPhase && gameOptionOn("highlight-avatar-on")) {
            runPlayerGlowAni();
        }
    }
    const gameModel* model = tableModel();
    const bool isUsersTurn = model != nullptr && model->mySeat >= 0 && model->currentSeat == model->mySeat;
    if (isUsersTurn && !isNoSound && (turnSeatStatus == kTimeBank || turnSeatStatus == kLock)) {
        playSound(inc_mode::SOUND_TIMEBANK);
    }
}

void PlayerArea::setHighlightGlowAvatar(bool isShow)
{
    if (engine::Node* border = node()->find(kPlayerBorder, engine::Lookup::IncludeInactive)) {
        border->setActive(isShow);
    }
}

// Clearing startPlayerGlow makes the next glow begin from fully transparent, as stepGlow treats
// its first frame apart. The image is hidden through alpha 0 while its node stays active.
void PlayerArea::stopPlayerGlowAni()
{
    isPlayerGlowAniOn = false;
    startPlayerGlow = false;
    if (engine::Image* glow = imageAt(node(), kPlayerGlow)) {
        glow->setColor(engine::Color{1, 1, 1, 0});
    }
}

void PlayerArea::resetUpPlayerGlowImg()
{
    if (isMySeat()) {
        setHighlightGlowAvatar(false);
    }
}

// Colours the border from the user's preference. An opponent's seat is coloured once and then
// skipped, while the user's own seat is coloured on each call. With the option off nothing is
// marked as done, so a later call with it on still applies the colour.
void PlayerArea::setUpGlowImgFilter(bool /*isReset*/)
{
    const bool isOn = gameOptionOn("show-opponents-avatar-highlight");
    if (!isOn || (!isMySeat() && isSetupGlowImgFilter)) {
        return;
    }
    const engine::Json custom = gameOption("custom-opponent-avatar-highlight-color");
    const engine::Color colour = Format::ParseColor(custom.isString() ? custom.asString() : std::string("#cbcbcb"));
    if (engine::Image* border = imageAt(node(), kPlayerBorder)) {
        border->setColor(colour);
    }
    if (!isMySeat()) {
        isSetupGlowImgFilter = true;
    }
}

// Sets how many seconds before the end the label appears. For Turbo the limit is 7, so the label
// comes up when `time` falls to 6. An unlisted speed keeps the limit it had.
void PlayerArea::updateTimeToShowTimerBySpeedType()
{
    const gameModel* model = tableModel();
    if (model == nullptr) {
        return;
    }
    if (model->betSpeedType == "Normal") {
        TIME_OF_SHOWING_TIMER = 12;
    } else if (model->betSpeedType == "Turbo") {
        TIME_OF_SHOWING_TIMER = 7;
    } else if (model->betSpeedType == "Super Turbo") {
        TIME_OF_SHOWING_TIMER = 9;
    }
}

// ---- The per-frame step ----

bool PlayerArea::updateNeedsFrames() const
{
    // Cards flying back and the glow move at the frame rate; the ring moves in the frames its
    // own steps wake.
    return isMovedCard || isMovedSeat || isMovingCard0 || isMovingCardIndex || (isPlayerGlowAniOn && isShownTable());
}

// Runs the seat's moving parts for one frame. The ring is stepped in each frame, running or not,
// because its idle branch is what resets the vibration clock for the next turn.
void PlayerArea::update(double deltaTime)
{
    const auto frame = static_cast<float>(deltaTime);
    stepSurvivorCards(frame);
    if (isMovedCard) {
        stepReturnCards(frame);
    }
    if (isMovedSeat) {
        stepSeatSlide(frame);
    }
    stepTimerRing(frame);
    if (isPlayerGlowAniOn) {
        stepGlow(frame);
    }
}

// Moves the ring and, once it is full, ends the user's turn. The step that fills the ring returns
// early, so the time-out goes out on the step after it, and clearing isProgressAni there keeps it
// from being sent twice.
void PlayerArea::stepTimerRing(float deltaTime)
{
    if (!isProgressAni) {
        lastVibrationTime = 0;
        return;
    }
    if (progressCurrentValue < 100 && totalTimeStamp > 0) {
        currentTimeStamp += deltaTime;
        // Elapsed time becomes a percentage, then degrees, then a fill. With 7.5 of 15 seconds
        // gone this gives 50, 180 and 0.5. The cap at 100 keeps a long frame from overfilling the
        // ring.
        progressCurrentValue = std::min(currentTimeStamp * 100 / totalTimeStamp, 100.0F);
        arc1 = progressCurrentValue * 360 / 100;
        if (engine::Image* ring = imageAt(node(), kProgressBar)) {
            ring->setFillAmount(arc1 / 360);
        }
        const bool isNextPhase = Global::global != nullptr && Global::global->isNextPahseAccount();
        // Comparing whole seconds gives one vibration per second at any step length. Going from
        // 2.9 to 3.1 crosses 3 and vibrates; 3.1 to 3.4 does not. A frame that skips several
        // seconds still vibrates once.
        if (isNextPhase && isShownTable() && isMySeat() && std::floor(currentTimeStamp) > std::floor(lastVibrationTime)) {
            if (EffectManager::effectManager != nullptr) {
                EffectManager::effectManager->vibrateFor(VibrationEvent::ActionTimerSecond);
            }
            lastVibrationTime = std::floor(currentTimeStamp);
        }
        return;
    }
    // A full ring (a decision time of 0 is full at once): the user's time is out, once.
    isProgressAni = false;
    cancelInvoke(kRingStepKey);
    lastVibrationTime = 0;
    const gameModel* model = tableModel();
    // An observer's table raises no time-out. The call comes last, after the timer's own fields
    // are settled, so nothing here overwrites what it may change.
    if (isMySeat() && model != nullptr && !model->isObserved && CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->OnSelectionTimeOut(getId());
    }
}

// Moves the glow's alpha up and down between 0 and 1, with isPlayerGlowing meaning that it is
// rising. The first frame just sets the starting point.
void PlayerArea::stepGlow(float deltaTime)
{
    engine::Image* glow = imageAt(node(), kPlayerGlow);
    if (glow == nullptr) {
        return;
    }
    if (!startPlayerGlow) {
        startPlayerGlow = true;
        isPlayerGlowing = true;
        glow->setAlpha(0);
        return;
    }
    // The current alpha is read back from the image, so the image itself holds the animation's
    // position. Passing either end clamps the value and turns the direction: 0.98 plus a step of
    // 0.05 becomes 1, and the next frame falls.
    float alpha = glow->alpha() + (isPlayerGlowing ? 1 : -1) * kGlowRate * deltaTime;
    if (alpha >= 1) {
        alpha = 1;
        isPlayerGlowing = false;
    } else if (alpha <= 0) {
        alpha = 0;
        isPlayerGlowing = true;
    }
    // The glow's set colour supplies the hue, and its own alpha is replaced by the animated one.
    engine::Color colour = playerGlowColor;
    colour.a = alpha;
    glow->setColor(colour);
}

// Brings the whole seat to rest, not just its turn. Unlike stopTimerAnimation it also drops the
// selection watch, the name box's pending calls, the deals and the card animations.
void PlayerArea::stopTimersAndAnimations()
{
    if (PlayerBox* box = playerBox()) {
        box->stopTimersAndAnimations();
    }
    cancelInvoke("grivelHide");
    cancelInvoke(kSelectionWatchKey);
    // A fast-fold slide that is stopped lands on its target and reports.
    if (isMovedSeat) {
        timePassedForSeat = seatAniDuration;
        stepSeatSlide(0);
    }
    isMovedCard = false;
    isProgressAni = false;
    m_isTickOn = false;
    cancelInvoke(kTickKey);
    cancelInvoke(kRingStepKey);
    if (engine::Image* ring = imageAt(node(), kProgressBar)) {
        ring->node()->setActive(false);
    }
    time = 0;
    showTimerText();
    finishChipFlight(true);
    stopPlayerGlowAni();
    ++m_dealGeneration;
    // The scheduled deals have one key per card, kDealKey followed by the index, counted from 1 to
    // kMaxCards - 1.
    for (std::size_t index = 1; index < kMaxCards; ++index) {
        cancelInvoke(std::string(kDealKey) + std::to_string(index));
    }
    // The seat holds its cards weakly, so one that is already destroyed is skipped.
    for (const engine::WeakRef<Card>& held : playercards) {
        if (Card* card = held.get()) {
            card->stopTimerAndAnimations();
        }
    }
    // The cards flying back or being shown are gone with their animation: the seat is folded
    // and clear, and a pending fold-and-show reports its end.
    if (isReturnCardAnimation || isRunningShowCardsAnimation) {
        isReturnCardAnimation = false;
        initCard();
        endFoldAndShow();
    }
}
