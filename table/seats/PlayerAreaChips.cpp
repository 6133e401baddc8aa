// One seat's chips and last action: the bet in front of it, the antes and bets flying to the pot,
// the action text with its sound, the cap and the all-in suspense.
#include "table/seats/PlayerArea.h"

#include "core/DateFormat.h"
#include "core/Global.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "core/lib_sound.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTarget.h"
#include "table/scene/AnteAmount.h"
#include "table/scene/Card.h"
#include "table/scene/ChipAmount.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/CtrUiPreference.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerBox.h"
#include "table/seats/inc_position.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

bool isOneOf(std::string_view flag, std::initializer_list<std::string_view> flags)
{
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// Bets that a stack of 0 turns into an all-in.
bool becomesAllIn(std::string_view flag)
{
    return isOneOf(flag, {"Bet", "Call", "RaiseTo", "PostDead", "SmallBlind", "PostBlind", "PostAnte", "BigBlind",
                             "DoubleBet", "DoubleRaiseTo"});
}

// False before Global exists, so callers then take the branches meant for the other phase instead
// of failing.
bool isNextPhase()
{
    return Global::global != nullptr && Global::global->isNextPahseAccount();
}

// Gives write access to the table's model through its view, where tableModel() is only read
// through a const pointer here. Returns null when there is no Tessary or no view for the slot, so
// each caller tests the result before writing.
gameModel* mutableModel(int32_t slot)
{
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    return view != nullptr ? view->model() : nullptr;
}

} // namespace

// A negative mySeat matches no seat, even if playerNum is negative too.
bool PlayerArea::isMySeat() const
{
    const gameModel* model = tableModel();
    return model != nullptr && model->mySeat >= 0 && model->mySeat == playerNum;
}

bool PlayerArea::isShownTable() const
{
    return Tessary::tessary != nullptr && Tessary::tessary->gameChannel == getId();
}

// The number is recorded in m_sounds even when there is no sound object to play it.
void PlayerArea::playSound(int32_t number)
{
    m_sounds.push_back(number);
    if (lib_sound::sound != nullptr) {
        lib_sound::sound->playSound(getId(), number);
    }
}

// Stores the stack, settles which action to show, clears the hand on a fold, then sets the box
// text and picks one sound. A negative playerAmount means the stack is not given: the balance
// stays as it was and no all-in is inferred.
void PlayerArea::setPlayerAction(const std::string& action, int64_t playerAmount, int64_t /*betChip*/)
{
    if (playerAmount >= 0) {
        model_maxamount = playerAmount;
        updatePlayerBalance();
    }
    // Sitting out is sticky: a later action leaves the text, cards and sound alone. The balance
    // was already updated above, so the new stack still counts.
    if (model_action == kSitOut && action != kSitOut) {
        return;
    }
    // For example, "Call" with a stack of 0 is stored as "AllIn", while "Call" with 500 or "Check"
    // with 0 is stored unchanged.
    model_action = playerAmount == 0 && becomesAllIn(action) ? std::string("AllIn") : action;
    const int32_t slot = getId();
    const gameModel* model = tableModel();
    const bool isMine = isMySeat();
    const bool isAllInExperience = CtrUiPreference::ctrUiPreference != nullptr && CtrUiPreference::ctrUiPreference->IsAllInExperience(slot);
    bool isAllInEffect = false;
    if (isNextPhase() && isAllInExperience) {
        const PlayView* container = node()->parent() != nullptr ? node()->parent()->getComponent<PlayView>() : nullptr;
        const bool isMineAllIn = container != nullptr && model != nullptr && container->IsAllInStatus(model->mySeat);
        // Applies only when the user's own seat is all-in. The user's seat passes every time;
        // another seat passes only until its isAllInSoundPlayed is set, so its further actions
        // fall back to the ordinary sounds.
        isAllInEffect = isMineAllIn && (isMine || !isAllInSoundPlayed);
        if (isAllInEffect) {
            isAllInSoundPlayed = true;
        }
    }
    if (action == kSitOut || action == "Fold") {
        setPlayerOn(false);
    }
    if (action == "Fold") {
        model_isfold = true;
        const bool isReShuffle = model != nullptr && model->isReShuffle;
        // The user's own folded cards are left in place unless the table's model has isReShuffle
        // set.
        if (!isMine || isReShuffle) {
            const PlayView* container = node()->parent() != nullptr ? node()->parent()->getComponent<PlayView>() : nullptr;
            if (container != nullptr && container->getHaveCardsPlayerCount(playerNum) == 2) {
                // Heads-up the last cards stay where they lie, only no longer drawn.
                for (const engine::WeakRef<Card>& held : playercards) {
                    if (Card* card = held.get()) {
                        card->node()->setActive(false);
                    }
                }
            } else {
                returnCard(true);
            }
        }
    }
    const std::string& shown = model_action;
    PlayerBox* box = playerBox();
    // A cap of 0 replaces the text of these actions with "Cap" and ends here, so no sound is
    // played. Blinds, antes, checks and folds are not in the list and go on as usual. The test
    // uses the stored action, so a blind turned into "AllIn" is caught as well.
    if (capChip == 0 && isOneOf(shown, {"Bet", "DoubleBet", "RaiseTo", "DoubleRaiseTo", "AllIn", "AllInRaise", "Call"})) {
        if (box != nullptr) {
            box->setPlayerAction("Cap");
        }
        return;
    }
    if (box != nullptr && !shown.empty()) {
        box->setPlayerAction(shown);
    }
    const bool isAllInOrFold = lib_pokerrule::isAllinOrFold(slot);
    // The all-in sound gives way to the ordinary one when lib_pokerrule reports an all-in-or-fold
    // table.
    const bool isEffect = isAllInEffect && !isAllInOrFold;
    if (shown == "Check") {
        playSound(inc_mode::SOUND_CHECK);
    } else if (isOneOf(shown, {"Bet", "DoubleBet", "PostAnte", "PostDead", "PostBlind"})) {
        playSound(inc_mode::SOUND_BET);
    } else if (isOneOf(shown, {"RaiseTo", "DoubleRaiseTo"})) {
        playSound(isEffect ? inc_mode::SOUND_ALL_IN_ANIMATION : inc_mode::SOUND_RAISE);
    } else if (shown == "Call") {
        playSound(isEffect ? inc_mode::SOUND_ALL_IN_ANIMATION : inc_mode::SOUND_CALL);
    } else if (shown == "BringIn") {
        playSound(inc_mode::SOUND_BRINGIN);
    } else if (shown == "BigBlind") {
        playSound(inc_mode::SOUND_BBLIND);
    } else if (shown == "SmallBlind") {
        playSound(inc_mode::SOUND_SBLIND);
    } else if (shown == "Fold") {
        playSound(inc_mode::SOUND_FOLIDINGCARD);
    } else if (isOneOf(shown, {"AllIn", "AllInRaise"})) {
        // Three cases. In the next phase with the all-in experience on, the user's seat gets the
        // animation sound plus the suspense music, or nothing at an all-in-or-fold table.
        // Otherwise in the next phase isEffect chooses between the animation and bet sounds.
        // Outside that phase, the user's seat gets the suspense music alone, and the rest get the
        // bet sound.
        if (isNextPhase() && isAllInExperience && isMine) {
            if (!isAllInOrFold) {
                playSound(inc_mode::SOUND_ALL_IN_ANIMATION);
                playAllInSuspense();
            }
        } else if (isNextPhase()) {
            playSound(isEffect ? inc_mode::SOUND_ALL_IN_ANIMATION : inc_mode::SOUND_BET);
        } else if (isMine && !isAllInOrFold) {
            playAllInSuspense();
        } else {
            playSound(inc_mode::SOUND_BET);
        }
    }
}

// Raises the volume before starting the sound, then notes in the model that the music is on and
// since when.
void PlayerArea::playAllInSuspense()
{
    if (lib_sound::sound != nullptr) {
        lib_sound::sound->setVolume(inc_mode::SOUND_ALL_IN_SUSPENSE, 1.0F);
    }
    playSound(inc_mode::SOUND_ALL_IN_SUSPENSE);
    if (gameModel* model = mutableModel(getId())) {
        model->isAllInSuspenseMusicOn = true;
        model->allInSuspenseTimestamp = DateFormat::newDateGetTime();
    }
}

// Applies an action without sound, and without touching model_action or the balance. The text is
// set only with the jackpot skin, but a fold is applied with any skin. The user's own cards are
// never returned here, whereas setPlayerAction does so on a reshuffle.
void PlayerArea::setLatestAction(const std::string& action)
{
    if (isJackpotSkin()) {
        if (PlayerBox* box = playerBox()) {
            box->setPlayerAction(action);
        }
    }
    if (action == "Fold") {
        model_isfold = true;
        setPlayerOn(false);
        if (!isMySeat()) {
            returnCard(false);
        }
        setAvatarPosition();
    }
}

void PlayerArea::setPlayerCapChip(int64_t cap)
{
    // Negative values keep the previous cap. Zero is a real value: it makes setPlayerAction show
    // "Cap".
    if (cap >= 0) {
        capChip = cap;
    }
}

void PlayerArea::setPlayItSafeAction(int64_t playItSafeAmount)
{
    isPlayItSafeDisplay = true;
    if (PlayerBox* box = playerBox()) {
        box->setPlayItSafeAction(playItSafeAmount);
    }
}

void PlayerArea::unsetPlayItSafeAction()
{
    isPlayItSafeDisplay = false;
    if (PlayerBox* box = playerBox()) {
        box->unsetPlayItSafeAction();
    }
}

void PlayerArea::updatePlayerBalance()
{
    PlayerBox* box = playerBox();
    // An empty seat shows no balance, but model_maxamount keeps the amount for a later call.
    if (box == nullptr || !model_isSeat) {
        return;
    }
    box->setPlayerBalance(model_maxamount);
}

// Only the box depends on the seat being taken; the chip and ante labels are refreshed either way.
void PlayerArea::setAllAmountWithShowChipsModel()
{
    if (PlayerBox* box = playerBox(); box != nullptr && model_isSeat) {
        box->setAllAmountWithShowChipsModel();
    }
    if (ChipAmount* chips = chipAmountGroup()) {
        chips->setChipsWithShowChipsModel();
    }
    if (AnteAmount* ante = anteAmountGroup()) {
        ante->setChipsWithShowChipsModel();
    }
}

// ---- Bets ----

void PlayerArea::betChip(const std::string& btnFlag, int64_t betAmount, bool /*isUnfinished*/)
{
    // These flags carry an amount to add, the others the new total. For example, "BigBlind" 20
    // then "Call" 30 gives 50, and "RaiseTo" 80 then sets it to 80, not 130.
    if (isOneOf(btnFlag, {"Call", "BigBlind", "SmallBlind", "PostAnte", "PostDead", "PostBlind"})) {
        model_betamount += betAmount;
    } else {
        model_betamount = betAmount;
    }
    const bool isYellow = isOneOf(btnFlag, {"AllIn", "RaiseTo", "Bet", "AllInRaise", "DoubleRaiseTo", "BigBlind", "SmallBlind", "PostBlind"});
    setChips(model_betamount, isYellow ? "Yellow" : "Green");
    if (btnFlag == "PostAnte") {
        if (gameModel* model = mutableModel(getId())) {
            model->isAnteBet = true;
        }
    }
}

// Writes the amount on the ante label only, so model_betamount is unaffected.
void PlayerArea::betChipForGatheringAni(int64_t betAmount)
{
    if (AnteAmount* ante = anteAmountGroup()) {
        ante->setChips(betAmount, chipColorType);
    }
}

// Must run between betting rounds, or the next "Call" or blind would be added to the old bet.
void PlayerArea::finishRound()
{
    model_betamount = 0;
    if (gameModel* model = mutableModel(getId())) {
        model->isAnteBet = false;
    }
}

// ---- Chips into the pot ----

bool PlayerArea::isAnimationShown(bool isAnimation) const
{
    // The null tests come first because the later operands dereference those pointers. A missing
    // "show-animations" preference counts as off.
    return isAnimation && Tessary::tessary != nullptr && Tessary::tessary->gameChannel == getId() && Global::global != nullptr
        && PacketFields::boolOr(Global::global->preference["general"]["game-options"]["show-animations"], false);
}

// Flies the bet to the pot, or hides it and calls done at once when there is nothing to show. The
// round is finished on both paths before any flight starts, so model_betamount is already 0 while
// the chips are still moving.
void PlayerArea::collectChip(bool isAnimation, engine::Completion done)
{
    ChipAmount* chips = chipAmountGroup();
    const bool isShown = chips != nullptr && chips->node()->activeSelf();
    finishRound();
    if (!isShown || !isAnimationShown(isAnimation)) {
        if (chips != nullptr) {
            engine::Tween::killTweensOf(chips->node());
            chips->node()->setActive(false);
        }
        std::move(done)();
        return;
    }
    startChipFlight(chips->node(), chips->node()->transform().localPosition, std::move(done));
}

void PlayerArea::collectAnte(bool isAnimation, int64_t ante, engine::Completion done)
{
    AnteAmount* label = anteAmountGroup();
    if (label == nullptr) {
        std::move(done)();
        return;
    }
    // The label is switched on first because it has to be visible for the flight; without
    // animation it is hidden again just below.
    label->node()->setActive(true);
    if (!isAnimationShown(isAnimation)) {
        engine::Tween::killTweensOf(label->node());
        label->node()->setActive(false);
        std::move(done)();
        return;
    }
    // The amount has to be on the label before it starts to move.
    betChipForGatheringAni(ante);
    startChipFlight(label->node(), label->node()->transform().localPosition, std::move(done));
}

// Moves the label to the pot and keeps home and done in m_flights until the flight ends, either
// through the tween's completion or through finishChipFlight.
void PlayerArea::startChipFlight(engine::Node* label, engine::Vec2 home, engine::Completion done)
{
    const int32_t slot = getId();
    const engine::Vec2 pot = inc_position::getPositionWithGameView(slot, kPotPoint.x, kPotPoint.y);
    // The seat's parts are not scaled: a world offset is a local one.
    const engine::Vec2 local = label->transform().localPosition + (pot - label->worldPosition());
    engine::Tween::killTweensOf(label);
    ChipFlight flight;
    flight.label = engine::TweenTarget::on(label);
    flight.home = home;
    flight.done = std::move(done);
    // The seat may be gone when the tween completes, so the callback holds it weakly and does
    // nothing in that case.
    engine::WeakRef<PlayerArea> self = weakRef(this);
    engine::Node* target = label;
    flight.tween = engine::Tween::moveTo(label, local, kCollectSeconds).setEase(engine::Ease::QuadInOut).onComplete([self, target] {
        PlayerArea* seat = self.get();
        if (seat == nullptr) {
            return;
        }
        for (auto it = seat->m_flights.begin(); it != seat->m_flights.end(); ++it) {
            // The raw target pointer is used only after a live label in the list is found to sit
            // on that node.
            if (it->label.get() != nullptr && it->label.get()->node() == target) {
                // The entry is taken out of the list before done runs, since done may start
                // another flight and change m_flights. The return after it keeps the loop from
                // using an erased iterator.
                ChipFlight ended = std::move(*it);
                seat->m_flights.erase(it);
                // Going back home while hiding leaves the label in its usual place for the next
                // bet.
                target->transform().localPosition = ended.home;
                target->setActive(false);
                if (ChipAmount* chips = target->getComponent<ChipAmount>()) {
                    chips->initLayer();
                } else if (AnteAmount* ante = target->getComponent<AnteAmount>()) {
                    ante->initLayer();
                }
                std::move(ended.done)();
                return;
            }
        }
    });
    m_flights.push_back(std::move(flight));
}

// Ends all running flights at once, putting each label back home and hiding it. With isDrop false
// each completion is called; with true it is not.
void PlayerArea::finishChipFlight(bool isDrop)
{
    // The list is moved to a local first, so a completion that starts a new flight adds to an
    // empty m_flights and does not disturb this loop.
    std::vector<ChipFlight> flights = std::move(m_flights);
    m_flights.clear();
    for (ChipFlight& flight : flights) {
        flight.tween.kill();
        if (engine::TweenTarget* label = flight.label.get()) {
            label->node()->transform().localPosition = flight.home;
            label->node()->setActive(false);
        }
        if (!isDrop) {
            std::move(flight.done)();
        }
        // A dropped completion reports its drop as it goes.
    }
}
