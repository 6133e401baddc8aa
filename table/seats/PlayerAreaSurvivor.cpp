// One seat's survivor-satellite discard: the user picks the card to throw away (it rises and
// shows a red border), and the announced discard plays its animation and swaps places with the
// first card.
#include "table/seats/PlayerArea.h"

#include "core/InvariantNumber.h"
#include "core/lib_pokerrule.h"
#include "platform/scene/Node.h"
#include "table/scene/Card.h"
#include "table/scene/gameModel.h"

#include <algorithm>
#include <utility>

bool PlayerArea::isSurvivorTable() const
{
    return lib_pokerrule::isSurvivorSates(getId());
}

void PlayerArea::loadBorderImageForSurvivorSats()
{
    // The cards are held by weak references, so each one is checked before use: a card that has
    // been destroyed is skipped.
    for (const engine::WeakRef<Card>& held : playercards) {
        if (Card* card = held.get()) {
            card->loadBorderImageForSurvivorSats(redBorderSprite, redBorderBtnSprite);
        }
    }
}

void PlayerArea::initDumpCardForSurvivalSats()
{
    // A choice already made is kept. Otherwise the second card (index 1) is preselected, and
    // clicks are unlocked first because selectCardForSurvivorSats does nothing while they are
    // ignored.
    if (selectedDumpCard >= 0) {
        return;
    }
    ignoreCardClick = false;
    selectCardForSurvivorSats(1);
}

void PlayerArea::selectCardForSurvivorSats(int32_t index)
{
    if (!isSurvivorTable() || ignoreCardClick) {
        return;
    }
    selectedDumpCard = index;
    // The resting height is taken once, from the first card, with the lowest float meaning "not
    // taken yet". Each selection is measured from it: after picking 1 and then 2, card 1 is back
    // at the base and card 2 stands at base plus kDumpCardRise. Reading the current height each
    // time would add up the rises.
    if (Card* first = cardAt(0); first != nullptr && originalYCardPosForDumpCardSelectionAni == std::numeric_limits<float>::lowest()) {
        originalYCardPosForDumpCardSelectionAni = first->node()->transform().localPosition.y;
    }
    if (originalYCardPosForDumpCardSelectionAni != std::numeric_limits<float>::lowest()) {
        for (const engine::WeakRef<Card>& held : playercards) {
            if (Card* card = held.get()) {
                const float rise = card->cardArrayIndex == index ? kDumpCardRise : 0;
                card->node()->transform().localPosition.y = originalYCardPosForDumpCardSelectionAni + rise;
            }
        }
    }
    setHiddenRedBorderWithCardIndex(index);
}

void PlayerArea::setHiddenRedBorderWithCardIndex(int32_t index)
{
    const gameModel* model = tableModel();
    // Borders are handled only for a user who is seated at a survivor table and when the first
    // card exists; otherwise even the click lock below is not set.
    if (!isSurvivorTable() || model == nullptr || model->mySeat < 0 || cardAt(0) == nullptr) {
        return;
    }
    // Hiding the borders also ends the selection: clicks are ignored until
    // initDumpCardForSurvivalSats unlocks them.
    if (index == kHideAllRedBorders) {
        ignoreCardClick = true;
    }
    for (int32_t slot = 0; slot < static_cast<int32_t>(kMaxCards); ++slot) {
        if (Card* card = cardAt(slot)) {
            card->setHiddenRedBorderWithCardIndex(slot == index);
        }
    }
}

void PlayerArea::startDiscardAnimationForSurvivorSats(const engine::Json& discardCards, bool isUnfinished,
    CallbackStartDiscardAnimation callback)
{
    if (!isSurvivorTable()) {
        return;
    }
    std::optional<int64_t> announced;
    if (discardCards.isObject() && !discardCards.members().empty()) {
        // The card is named by the key of the first member, not by its value: an object whose
        // first key is "2" means the card at index 2. Further members are ignored.
        announced = InvariantNumber::parseInteger(discardCards.members().front().first);
    }
    // The range is checked on the 64-bit number before it is narrowed, so a huge key cannot wrap
    // round to a valid index.
    Card* discarded = announced && *announced >= 0 && *announced < static_cast<int64_t>(kMaxCards)
        ? cardAt(static_cast<int32_t>(*announced))
        : nullptr;
    if (discarded == nullptr) {
        // No card of this seat is named: nothing plays, and the caller is not kept waiting.
        setHiddenRedBorderWithCardIndex(kHideAllRedBorders);
        if (callback) {
            callback();
        }
        return;
    }
    cardIndex = static_cast<int32_t>(*announced);
    // When the server discards another card than the one the user raised, the raised card goes
    // back to the row's height and keeps its x. This must happen before selectedDumpCard is
    // overwritten below.
    if (!isUnfinished && selectedDumpCard >= 0 && selectedDumpCard != cardIndex && isMySeat()) {
        if (Card* chosen = cardAt(selectedDumpCard)) {
            const engine::Vec2 at = chosen->worldPosition();
            chosen->setCardPosition({at.x, getCardPosition(0).y});
        }
    }
    survivorIsUnfinished = isUnfinished;
    selectedDumpCard = cardIndex;
    // A discard replayed for a rebuilt hand swaps at once; a callback stored by an earlier live
    // discard is not this one's and is forgotten first.
    startDiscardAnimationForSurvivorSatsCallback = nullptr;
    discarded->startSurvivorAnimation(cardIndex, isUnfinished);
    startDiscardAnimationForSurvivorSatsCallback = std::move(callback);
    setHiddenRedBorderWithCardIndex(kHideAllRedBorders);
}

void PlayerArea::AnimationCompleteHandler(const std::string& /*name*/)
{
    // Carries on with the index and the mode saved when the discard began, since the animation
    // reports nothing but its name.
    startDiscardCardChangeAnimationForSurvivorSats(cardIndex, survivorIsUnfinished);
}

void PlayerArea::startDiscardCardChangeAnimationForSurvivorSats(int32_t index, bool isUnfinished)
{
    Card* first = cardAt(0);
    Card* discarded = cardAt(index);
    if (first != nullptr && discarded != nullptr) {
        // Both places are read before either card moves; otherwise the second card would be sent
        // to a position that had already changed.
        const engine::Vec2 p0 = first->worldPosition();
        const engine::Vec2 pi = discarded->worldPosition();
        if (!isUnfinished) {
            if (index != 0) {
                // The first card takes the other's x but keeps its own height, because the
                // discarded card may still be raised. With p0 (0, 0) and pi (2, 0.3), the first
                // card goes to (2, 0) and the discarded one to (0, 0).
                MoveAnimation(first, {pi.x, p0.y}, discarded, p0);
                updateCardIndices(index);
            } else {
                MoveAnimation(first, {p0.x, getCardPosition(0).y});
            }
        } else if (index != 0) {
            first->setCardPosition(pi);
            discarded->setCardPosition(p0);
            updateCardIndices(index);
        }
    }
    // The callback is taken out before it runs, so it runs once and may itself start a discard
    // that stores a new one. It is called even if a card is missing, and for a live discard when
    // the moves start, not when they land.
    if (CallbackStartDiscardAnimation done = std::exchange(startDiscardAnimationForSurvivorSatsCallback, nullptr)) {
        done();
    }
}

void PlayerArea::updateCardIndices(int32_t index)
{
    Card* first = cardAt(0);
    Card* discarded = cardAt(index);
    if (first == nullptr || discarded == nullptr) {
        return;
    }
    // Swaps only the drawing order of the two cards; their places in playercards and their
    // cardArrayIndex stay the same.
    const int32_t order = first->sortingOrder();
    first->setSortingOrder(discarded->sortingOrder());
    discarded->setSortingOrder(order);
}

void PlayerArea::MoveAnimation(Card* target0, engine::Vec2 position)
{
    // Starts from where the card is now, so a new move replaces a running one without a jump. A
    // null card stops this track.
    movingTarget0 = target0 != nullptr ? target0->weakRef(target0) : engine::WeakRef<Card>();
    startPosition0 = target0 != nullptr ? target0->worldPosition() : engine::Vec2{};
    destination0 = position;
    elapsedTime0 = 0;
    isMovingCard0 = target0 != nullptr;
}

void PlayerArea::MoveAnimation(Card* target0, engine::Vec2 position0, Card* targetCardIndex, engine::Vec2 positionCardIndex)
{
    MoveAnimation(target0, position0);
    movingTargetCardIndex = targetCardIndex != nullptr ? targetCardIndex->weakRef(targetCardIndex) : engine::WeakRef<Card>();
    startPositionCardIndex = targetCardIndex != nullptr ? targetCardIndex->worldPosition() : engine::Vec2{};
    destinationCardIndex = positionCardIndex;
    elapsedTimeCardIndex = 0;
    isMovingCardIndex = targetCardIndex != nullptr;
}

namespace {

// One step of a card's move; false once it has landed (or its card is gone).
bool stepCardMove(Card* card, engine::Vec2 start, engine::Vec2 destination, float& elapsed, float duration, float deltaTime)
{
    if (card == nullptr) {
        return false;
    }
    elapsed += deltaTime;
    // A duration of zero lands the card in the first step and never reaches the division. The last
    // step sets the exact destination, so no rounding error remains.
    if (elapsed < duration) {
        const float fraction = std::clamp(elapsed / duration, 0.0F, 1.0F);
        card->setCardPosition(start + (destination - start) * fraction);
        return true;
    }
    card->setCardPosition(destination);
    return false;
}

} // namespace

void PlayerArea::stepSurvivorCards(float deltaTime)
{
    // The two tracks have their own timers but share one duration, so moves started together also
    // land together.
    if (isMovingCard0) {
        isMovingCard0 = stepCardMove(movingTarget0.get(), startPosition0, destination0, elapsedTime0, duration, deltaTime);
    }
    if (isMovingCardIndex) {
        isMovingCardIndex = stepCardMove(movingTargetCardIndex.get(), startPositionCardIndex, destinationCardIndex,
            elapsedTimeCardIndex, duration, deltaTime);
    }
}
