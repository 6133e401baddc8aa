// One table view.
#include "table/scene/GameView.h"

#include "core/Broadcasts.h"
#include "core/DateFormat.h"
#include "core/inc_mode.h"
#include "core/lib_sound.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiBubblePopup.h"
#include "popups/CommonUiBuyInPopup.h"
#include "popups/CommonUiJackpotDealMakingPopup.h"
#include "popups/CommonUiKeyPad.h"
#include "popups/CommonUiKeyPadV2.h"
#include "popups/CommonUiLevelUpPopup.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiOpenSimilarPopup.h"
#include "popups/CommonUiPopup.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "table/controls/TableInfoViewController.h"
#include "table/controls/RailTableView.h"
#include "table/controls/BookView.h"
#include "table/controls/padViewController.h"
#include "table/controls/tableView.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/CtrUIAniCombination.h"
#include "table/scene/FrameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/AnimationView.h"
#include "table/seats/PlayView.h"

#include <cmath>

namespace {

// The suspense music is a loop of this many seconds.
constexpr double kSuspenseLoopSeconds = 6;
// How long the suspense music stays silent before it stops or moves.
constexpr double kSoundSettleSeconds = 0.02;
constexpr float kFullVolume = 1;

// Looks through the node's subtree for the first T, inactive nodes included. That matters here: a
// blurred table has its pad and popups switched off, and OnFocus could not find them again to show
// them without it. A null node gives null.
template <class T>
T* partOf(const engine::Node* node)
{
    return node != nullptr ? node->getComponentInChildren<T>(engine::Lookup::IncludeInactive) : nullptr;
}

// Stops the timers and animations of each of the view's parts and popups that it has.
template <class... Parts>
void stopEach(const engine::Node* node)
{
    // A generic lambda, so the parts need no common base class, just a method of this name. The
    // fold below calls it for the types in the order they are listed, and a part the view lacks is
    // skipped.
    const auto stop = [node](auto* part) {
        if (part != nullptr) {
            part->stopTimersAndAnimations();
        }
    };
    (stop(partOf<Parts>(node)), ...);
}

// True when the node is `ancestor` or lies below it.
bool isBelow(const engine::Node* node, const engine::Node* ancestor)
{
    // The walk starts at the node itself, so a node counts as lying below itself. A null node
    // never enters the loop and gives false.
    for (const engine::Node* up = node; up != nullptr; up = up->parent()) {
        if (up == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

template <class T>
T* GameView::sibling(engine::WeakRef<T>& known) const
{
    // The first component of its type on the node stays the first while it lives: components
    // are only ever appended, and one that is destroyed no longer answers through its weak
    // reference, so the node is asked again.
    if (T* found = known.get()) {
        return found;
    }
    T* found = node() != nullptr ? node()->getComponent<T>() : nullptr;
    // Only a hit is remembered. A miss leaves the reference as it was, so a component added later
    // is found by the next call.
    if (found != nullptr) {
        known = found->weakRef(found);
    }
    return found;
}

gameModel* GameView::model() const
{
    return sibling(m_model);
}

tournamentModel* GameView::tournament() const
{
    return sibling(m_tournament);
}

RailTableView* GameView::railTableView() const
{
    return partOf<RailTableView>(node());
}

PlayView* GameView::playerView() const
{
    return partOf<PlayView>(node());
}

BoardCardLayer* GameView::boardCardLayer() const
{
    return partOf<BoardCardLayer>(node());
}

padViewController* GameView::padView() const
{
    return partOf<padViewController>(node());
}

GameView* GameView::of(const engine::Node* node)
{
    return CommonUi::tableViewOf(node);
}

namespace {

// Gives both pads as their shared base, so that the methods below can open, close and query either
// one in the same way. Null when there is no view or it has no such pad.
KeyPadPopup* amountPadOf(const engine::Node* view, GameView::AmountPad pad)
{
    if (view == nullptr) {
        return nullptr;
    }
    if (pad == GameView::AmountPad::Restyled) {
        return view->getComponentInChildren<CommonUiKeyPadV2>(engine::Lookup::IncludeInactive);
    }
    return view->getComponentInChildren<CommonUiKeyPad>(engine::Lookup::IncludeInactive);
}

} // namespace

bool GameView::isAmountPadOpen(AmountPad pad) const
{
    const KeyPadPopup* keyPad = amountPadOf(node(), pad);
    // A missing pad reads as closed.
    return keyPad != nullptr && keyPad->isOpened;
}

void GameView::openAmountPad(
    AmountPad pad, const std::string& text, const engine::Json& options, std::function<void(const TypedAmount&)> callback)
{
    if (KeyPadPopup* keyPad = amountPadOf(node(), pad)) {
        // The callback moves into the pad. Without a pad nothing opens and the callback is dropped
        // uncalled.
        keyPad->OpenKeyPadPopup(text, options, std::move(callback));
    }
}

void GameView::closeAmountPad(AmountPad pad)
{
    // Closing is passed on only for an open pad, so calling this for a closed or missing one has
    // no effect.
    if (KeyPadPopup* keyPad = amountPadOf(node(), pad); keyPad != nullptr && keyPad->isOpened) {
        keyPad->CloseKeyPadPopup();
    }
}

void GameView::pressAmountPadKey(std::string_view key)
{
    // This and the two methods below act on the slider's pad alone and ignore input while it is
    // closed, so a late key press cannot alter a number already finished.
    if (KeyPadPopup* keyPad = amountPadOf(node(), AmountPad::Slider); keyPad != nullptr && keyPad->isOpened) {
        keyPad->OnKeyPadBtnClicked(key);
    }
}

void GameView::deleteAmountPadDigit()
{
    if (KeyPadPopup* keyPad = amountPadOf(node(), AmountPad::Slider); keyPad != nullptr && keyPad->isOpened) {
        keyPad->OnKeyPadDeleteBtnClicked();
    }
}

void GameView::confirmAmountPad()
{
    if (KeyPadPopup* keyPad = amountPadOf(node(), AmountPad::Slider); keyPad != nullptr && keyPad->isOpened) {
        keyPad->OnOKBtnClicked();
    }
}

void GameView::showMessage(const std::string& text, int32_t kind)
{
    if (CommonUiPopup* box = messagePopup()) {
        // The number is cast without a check, so callers must pass a value of PopupKind.
        box->openPopUpWithOneButton(text, static_cast<inc_mode::PopupKind>(kind));
    }
}

void GameView::askQuestion(const std::string& text, int32_t kind, std::function<void()> onOk)
{
    if (CommonUiPopup* box = messagePopup()) {
        // The second button gets a callback that does nothing: a caller hears about OK only and is
        // not told when the player declines.
        box->openPopUpWithTwoButtons(text, static_cast<inc_mode::PopupKind>(kind), std::move(onOk), [] {}, 0);
    }
}

std::vector<std::string> GameView::layOutGameButtons(const engine::Json& request, bool isTimeBankRequest)
{
    padViewController* pad = padView();
    // For a time-bank request the pad is asked whether its buttons are hidden; if they are not,
    // they stay as they are. An ordinary request is laid out regardless. The empty list returned
    // here looks the same as a layout without problems, so it does not prove that buttons were
    // set.
    if (pad == nullptr || (isTimeBankRequest && !pad->getHiddenGameButton())) {
        return {};
    }
    return pad->setGButtons(request["actions"], request["attributes"], request["customBetSizes"],
        static_cast<int32_t>(request["raiseCount"].asInt(0)));
}

bool GameView::isBookTicked(std::string_view box) const
{
    const padViewController* pad = padView();
    const BookView* book = pad != nullptr ? pad->bookView() : nullptr;
    // Without a pad or its book view, the box counts as not ticked.
    return book != nullptr && book->getButtonChecked(box);
}

::tableView* GameView::tableView() const
{
    // Inside the class the plain name tableView means this method, so the type needs the leading
    // colons.
    return partOf<::tableView>(node());
}

FrameView* GameView::frameView() const
{
    return partOf<FrameView>(node());
}

AnimationView* GameView::animationView() const
{
    return partOf<AnimationView>(node());
}

CommonUiPopup* GameView::messagePopup() const
{
    return partOf<CommonUiPopup>(node());
}

// Unlike the other parts, the spinner is remembered between calls. Checking it takes only a walk
// up its parents, which is less work than searching the whole view. The check is needed because a
// living spinner may have been moved out of this view.
CommonUiLoading* GameView::loadingSpinner() const
{
    // The spinner found last time, while it lives and still sits below this view.
    if (CommonUiLoading* known = m_spinner.get(); known != nullptr && isBelow(known->node(), node())) {
        return known;
    }
    CommonUiLoading* found = partOf<CommonUiLoading>(node());
    // A miss clears the reference, so a spinner that left this view is forgotten and the next call
    // searches again.
    m_spinner = found != nullptr ? found->weakRef(found) : engine::WeakRef<CommonUiLoading>();
    return found;
}

CommonUiBuyInPopup* GameView::buyInPopup() const
{
    return partOf<CommonUiBuyInPopup>(node());
}

engine::Node* GameView::commonUiRootPanel() const
{
    const CommonUi* root = partOf<CommonUi>(node());
    return root != nullptr ? root->node() : nullptr;
}

int GameView::sortingOrder() const
{
    const auto* canvas = node() != nullptr ? node()->getComponent<engine::Canvas>() : nullptr;
    // A view without a canvas reports 0, the same as a canvas whose order is 0.
    return canvas != nullptr ? canvas->sortingOrder() : 0;
}

void GameView::setSortingOrder(int order)
{
    if (auto* canvas = node() != nullptr ? node()->getComponent<engine::Canvas>() : nullptr) {
        canvas->setSortingOrder(order);
    }
}

void GameView::setPadAndPopupsShown(bool show)
{
    if (padViewController* pad = padView()) {
        pad->node()->setActive(show);
    }
    if (engine::Node* popups = commonUiRootPanel()) {
        popups->setActive(show);
    }
}

void GameView::OnFocus()
{
    setPadAndPopupsShown(true);
    const gameModel* table = model();
    lib_sound* sound = lib_sound::sound;
    // The bounty music was only muted on blur, so unmuting brings it back. The suspense music was
    // stopped and has to be started again at the right place. The flags sit in the table's model,
    // so they also cover music that became due while the table was hidden.
    if (table != nullptr && sound != nullptr && table->isMysteryBountyMusicOn) {
        sound->unmuteSound(inc_mode::SOUND_MYSTERY_BOUNTY_BACKGROUND);
    }
    if (table != nullptr && table->isAllInSuspenseMusicOn) {
        playAllInSuspense();
    }
    // The bar is held weakly because every table shares it and no view owns it; it may be gone by
    // now.
    if (TableInfoViewController* bar = tableInfoView.get()) {
        bar->toggleXButton();
    }
}

void GameView::OnBlur()
{
    // Drops a blur still in its wait, so at most one blur routine runs for a view.
    m_blur.stop();
    m_blur = startRoutine(runBlur());
}

engine::Routine GameView::runBlur()
{
    // Comes before the sound check so that the pad and popups are hidden even when there is no
    // sound manager.
    setPadAndPopupsShown(false);
    lib_sound* sound = lib_sound::sound;
    const gameModel* table = model();
    if (sound == nullptr) {
        co_return;
    }
    if (table != nullptr && table->isMysteryBountyMusicOn) {
        sound->muteSound(inc_mode::SOUND_MYSTERY_BOUNTY_BACKGROUND);
    }
    // With no suspense music playing there is nothing to silence, so the routine ends without the
    // wait and the stop.
    if (!sound->isSoundPlaying(inc_mode::SOUND_ALL_IN_SUSPENSE)) {
        co_return;
    }
    // Silence first, stop later: the sound is already at volume 0 when it is cut off 20 ms
    // afterwards.
    sound->setVolume(inc_mode::SOUND_ALL_IN_SUSPENSE, 0);
    co_await engine::WaitSeconds(kSoundSettleSeconds);
    // The manager may have gone with its scene meanwhile.
    if (lib_sound* still = lib_sound::sound) {
        still->stopSound(inc_mode::SOUND_ALL_IN_SUSPENSE_FOR_FORCED_STOP);
    }
}

double GameView::suspensePosition(std::optional<double> startedAtMillis, double nowMillis)
{
    // Milliseconds become seconds, then the whole loops are taken off and the rest is rounded to
    // hundredths. A start 14256 ms ago gives 14.256 s, 2.256 s into the third loop, and so 2.26.
    // The result runs from 0 to 6, as 5.997 s rounds up to 6.
    double elapsed = startedAtMillis ? (nowMillis - *startedAtMillis) / 1000.0 : 0.0;
    // A start stamped after the device's clock counts as just started.
    if (!(elapsed > 0)) {
        // The test above is written as a negation so that a NaN, for which every comparison is
        // false, ends up here as well.
        elapsed = 0;
    }
    return std::round(std::fmod(elapsed, kSuspenseLoopSeconds) * 100.0) / 100.0;
}

void GameView::playAllInSuspense()
{
    // A resume still waiting is replaced, so two of them cannot both seek and start the music.
    m_suspense.stop();
    m_suspense = startRoutine(runAllInSuspense());
}

engine::Routine GameView::runAllInSuspense()
{
    const gameModel* table = model();
    const double position
        = suspensePosition(table != nullptr ? table->allInSuspenseTimestamp : std::nullopt, DateFormat::newDateGetTime());
    // The music is silenced before the wait and the seek, so a sound already playing is not heard
    // jumping to its new position.
    if (lib_sound* sound = lib_sound::sound) {
        sound->setVolume(inc_mode::SOUND_ALL_IN_SUSPENSE, 0);
    }
    co_await engine::WaitSeconds(kSoundSettleSeconds);
    lib_sound* sound = lib_sound::sound;
    if (sound == nullptr) {
        co_return;
    }
    // Position and volume are set before the playing check. Music that is still running is then
    // just moved and made audible, and playSound is called only when it has stopped.
    sound->setSoundTime(inc_mode::SOUND_ALL_IN_SUSPENSE, position);
    sound->setVolume(inc_mode::SOUND_ALL_IN_SUSPENSE, kFullVolume);
    if (!sound->isSoundPlaying(inc_mode::SOUND_ALL_IN_SUSPENSE)) {
        // The slot comes from the scene root's view array because the view's own channel stays -1.
        // Without a scene root, -1 is passed on.
        const int32_t slot = Tessary::tessary != nullptr ? Tessary::tessary->slotOf(this) : -1;
        sound->playSound(slot, inc_mode::SOUND_ALL_IN_SUSPENSE);
    }
}

void GameView::showLevelUpNotice(const std::string& text, int32_t seconds) const
{
    if (auto* notice = partOf<CommonUiLevelUpPopup>(node())) {
        notice->SetLevel(true, text, seconds);
    }
}

void GameView::showBanner(const std::string& text, int32_t seconds, const std::string& key) const
{
    if (auto* banner = partOf<CommonUiSystemWidePopup>(node())) {
        banner->SetAlertMsg(true, text, seconds, key, {});
    }
}

bool GameView::showBanner(const std::string& text, int32_t seconds, const std::string& key, std::function<void()> onEnd) const
{
    auto* banner = partOf<CommonUiSystemWidePopup>(node());
    if (banner == nullptr) {
        // The callback will not run in this case, so a caller that waits for the banner's end has
        // to carry on by itself.
        return false;
    }
    banner->SetAlertMsg(true, text, seconds, key, std::move(onEnd));
    return true;
}

void GameView::initLayer()
{
    // Each layer is reset on its own, so a view that lacks one still resets the others.
    if (BoardCardLayer* board = boardCardLayer()) {
        board->initLayer();
    }
    if (PlayView* seats = playerView()) {
        seats->initLayer();
    }
    if (::tableView* felt = tableView()) {
        felt->initLayer();
    }
}

void GameView::broadcastOnChannel(int32_t slot)
{
    if (node() != nullptr) {
        node()->broadcastMessage(Broadcasts::kOnChannel, slot);
    }
}

void GameView::stopTimersAndAnimations()
{
    // A part is stopped only if its type is in this list, so a new part with timers has to be
    // added here. For each type, the first one found in the view is stopped.
    stopEach<BoardCardLayer, PlayView, ::tableView, padViewController, FrameView, AnimationView, CommonUiBubblePopup,
        CommonUiBuyInPopup, CommonUiJackpotDealMakingPopup, CommonUiLevelUpPopup, CommonUiPopup, CommonUiSystemWidePopup,
        CommonUiOpenSimilarPopup>(node());
    const int32_t slot = Tessary::tessary != nullptr ? Tessary::tessary->slotOf(this) : -1;
    // The splash-pot hand is cleared through the scene-wide controller, which goes by slot and not
    // by view. A view that is not in the scene root's array has slot -1 and is skipped.
    if (CtrUIAniCombination::ctrUIAniCombination != nullptr && slot >= 0) {
        CtrUIAniCombination::ctrUIAniCombination->clearSplashPotHandAnimation(slot);
    }
}

bool GameView::isSeatTouchBlocked() const
{
    const CommonUiBuyInPopup* buyIn = buyInPopup();
    const CommonUiPopup* box = messagePopup();
    const auto* deal = node() != nullptr
        ? node()->getComponentInChildren<CommonUiJackpotDealMakingPopup>(engine::Lookup::IncludeInactive)
        : nullptr;
    const auto* keyPad = node() != nullptr ? node()->getComponentInChildren<CommonUiKeyPad>(engine::Lookup::IncludeInactive)
                                           : nullptr;
    // The buy-in sheet counts only once it is fully up, so the seats still take touches while it
    // is opening. The other three block as soon as they are marked open, and a missing popup never
    // blocks.
    return (buyIn != nullptr && buyIn->isCompletelyOpened) || (box != nullptr && box->isOpened)
        || (deal != nullptr && deal->isOpened) || (keyPad != nullptr && keyPad->isOpened);
}

void GameView::spinOff() const
{
    if (CommonUiLoading* spinner = loadingSpinner()) {
        spinner->spinOff();
    }
}
