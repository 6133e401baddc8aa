// One seat of one table view.
#include "table/seats/PlayerArea.h"

#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/lib_pokerrule.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "core/inc_mode.h"
#include "table/seats/inc_position.h"
#include "table/scene/AnteAmount.h"
#include "table/scene/Card.h"
#include "table/scene/ChipAmount.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/CtrUiPopup.h"
#include "table/scene/GameView.h"
#include "table/scene/GrivelPoints.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/TableSlot.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayerBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace {

constexpr engine::Color kTimerColour = engine::Color::fromBytes(0xFF, 0xFF, 0xFF);
constexpr engine::Color kTimeBankColour = engine::Color::fromBytes(0x3F, 0xD0, 0xF5);
constexpr std::string_view kGrivelHide = "grivelHide";

// Card rises and fan offsets are world units added to the seat node's position in getCardPosition.
// The first rise is for the user's own seat at row 0, the second for other seats, and the jackpot
// rise comes on top of the second only.
constexpr float kMySeatCardRise = 0.6F;
constexpr float kSeatCardRise = 0.17F;
constexpr float kJackpotSeatCardRise = 0.25F;
constexpr float kStudOpenCardRise = 0.05F;
// Fans exist for hands of 1 to 7 cards, fewer than kMaxCards. getCardPosition must check the hand
// size against this before it picks a fan.
constexpr std::size_t kFanTableSize = 7;

// Horizontal offsets from the seat's centre, left to right, one entry per card. Each fan must have
// exactly as many entries as the number in its name, because its size also limits the card index
// in getCardPosition.
constexpr float MY_SEAT_FAN_1[] = {0};
constexpr float MY_SEAT_FAN_2[] = {-0.35F, 0.35F};
constexpr float MY_SEAT_FAN_3[] = {-0.5F, 0, 0.5F};
constexpr float MY_SEAT_FAN_4[] = {-0.6F, -0.2F, 0.2F, 0.6F};
constexpr float MY_SEAT_FAN_5[] = {-0.6F, -0.3F, 0, 0.3F, 0.6F};
constexpr float MY_SEAT_FAN_6[] = {-0.6F, -0.36F, -0.12F, 0.12F, 0.36F, 0.6F};
constexpr float MY_SEAT_FAN_7[] = {-0.6F, -0.4F, -0.2F, 0, 0.2F, 0.4F, 0.6F};
constexpr float SEAT_FAN_1[] = {0};
constexpr float SEAT_FAN_2[] = {-0.18F, 0.18F};
constexpr float SEAT_FAN_3[] = {-0.3F, 0, 0.3F};
constexpr float SEAT_FAN_4[] = {-0.306F, -0.102F, 0.102F, 0.306F};
constexpr float SEAT_FAN_5[] = {-0.4F, -0.2F, 0, 0.2F, 0.4F};
constexpr float SEAT_FAN_6[] = {-0.48F, -0.285F, -0.095F, 0.095F, 0.285F, 0.48F};
constexpr float SEAT_FAN_7[] = {-0.48F, -0.32F, -0.16F, 0, 0.16F, 0.32F, 0.48F};

// Entry n - 1 is the fan for n cards, so both tables must stay sorted by hand size.
constexpr std::span<const float> kMySeatFans[kFanTableSize]
    = {MY_SEAT_FAN_1, MY_SEAT_FAN_2, MY_SEAT_FAN_3, MY_SEAT_FAN_4, MY_SEAT_FAN_5, MY_SEAT_FAN_6, MY_SEAT_FAN_7};
constexpr std::span<const float> kSeatFans[kFanTableSize]
    = {SEAT_FAN_1, SEAT_FAN_2, SEAT_FAN_3, SEAT_FAN_4, SEAT_FAN_5, SEAT_FAN_6, SEAT_FAN_7};

} // namespace

// Gives null for an index outside the slots, a slot never dealt and a card whose node has gone, so
// callers can loop up to cardCount and test only the pointer.
Card* PlayerArea::cardAt(int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= kMaxCards) {
        return nullptr;
    }
    return playercards[static_cast<std::size_t>(index)].get();
}

// Leaves cardCount at 0, which is also its value with one card held. Only cardAt(0) tells an empty
// seat from a seat with a single card.
void PlayerArea::initCard()
{
    // The slots hold weak references, so emptying one does not remove the card. Its node is
    // destroyed first, while the reference can still reach it.
    for (engine::WeakRef<Card>& held : playercards) {
        if (Card* card = held.get()) {
            card->stopTimerAndAnimations();
            card->node()->destroy();
        }
        held = engine::WeakRef<Card>();
    }
    cardCount = 0;
    reqMoveCard.clear();
    m_pendingFlips.clear();
    isCardOpen = false;
    // Deals still waiting belong to the cards just removed.
    ++m_dealGeneration;
    // The first card of a deal is placed without a timer, so the timer keys start at 1.
    for (std::size_t index = 1; index < kMaxCards; ++index) {
        cancelInvoke(std::string(kDealKey) + std::to_string(index));
    }
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(getId()) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // playerNum is -1 until the seat is bound. The test for a non-negative mySeat keeps such a
    // seat from matching a mySeat of -1 and clearing the bar's cards.
    if (model != nullptr && model->mySeat >= 0 && model->mySeat == playerNum && Tessary::tessary->multiTableBarView != nullptr) {
        Tessary::tessary->multiTableBarView->initCard(getId());
    }
}

// The place depends on the current cardCount, so it shifts as the hand grows. For a seat of
// another player with two cards and no jackpot skin, card 0 lies at x -0.18 and y 0.17 from the
// seat, and card 1 at x 0.18.
engine::Vec2 PlayerArea::getCardPosition(int32_t index) const
{
    const engine::Vec2 seatPosition = node()->worldPosition();
    const int32_t count = cardCount + 1;
    // A hand larger than the fans gives the seat's own position for every card, so those cards lie
    // on top of each other.
    if (cardCount < 0 || static_cast<std::size_t>(count) > kFanTableSize) {
        return seatPosition;
    }
    const int32_t slot = getId();
    const bool isMine = isMySeat6Seat();
    const bool isJackpotSkin = CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(slot);
    std::span<const float> fan = (isMine ? kMySeatFans : kSeatFans)[static_cast<std::size_t>(count - 1)];
    // Two cards under the jackpot skin use the wider spread of the user's seat, 0.35 to each side
    // instead of 0.18.
    if (!isMine && isJackpotSkin && count == 2) {
        fan = MY_SEAT_FAN_2;
    }
    // A negative index counts as the first card and one past the hand as the last, so the lookup
    // stays inside the fan.
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), fan.size() - 1);
    // The jackpot rise belongs to the second branch of the choice: another seat gets 0.17 + 0.25 =
    // 0.42 with that skin, while the user's seat stays at 0.6.
    float dy = isMine ? kMySeatCardRise : kSeatCardRise + (isJackpotSkin ? kJackpotSeatCardRise : 0);
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // In seven-card games the cards at index 2 to 5 stand 0.05 higher than the rest. Cards 0, 1
    // and 6 keep the base height.
    if (model != nullptr && lib_pokerrule::is7Card(model->gameType) && index >= 2 && index <= 5) {
        dy += kStudOpenCardRise;
    }
    return seatPosition + engine::Vec2{fan[at], dy};
}

void PlayerArea::setCardPosition()
{
    for (int32_t index = 0; index <= cardCount; ++index) {
        if (Card* card = cardAt(index)) {
            card->setCardPosition(getCardPosition(index));
        }
    }
}

// A card still in flight is left out, because setting its position here would pull it off its
// path.
void PlayerArea::setCardPositionWhenDoNotMoving()
{
    for (int32_t index = 0; index <= cardCount; ++index) {
        Card* card = cardAt(index);
        if (card != nullptr && !card->isMoved) {
            card->setCardPosition(getCardPosition(index));
        }
    }
}

// One card is added to the hand already held, while several cards form a new hand. The new hand
// counts slots from 0, so it expects cardCount at 0, as initCard leaves it.
void PlayerArea::GetCard(const std::vector<std::string>& cards, CallbackGetCard callback, bool isUnfinished)
{
    // The callback is replaced even for an empty list, which then returns without a report.
    getCardCallback = std::move(callback);
    if (cards.empty()) {
        return;
    }
    if (cards.size() < 2) {
        // cardCount is an index, so it moves on only when its slot is taken. The first card of an
        // empty seat goes into slot 0 and the next one into slot 1.
        if (cardAt(cardCount) != nullptr) {
            cardCount += 1;
        }
        reqMoveCard[cardCount] = "cardMoveAni";
        assignCard(cards[0], isUnfinished);
        return;
    }
    // The timers carry no card data. dealNext reads the texts and the flag from these members when
    // it runs, so they must hold until the last card is dealt.
    cards__GetCard = cards;
    isUnfinished__GetCard = isUnfinished;
    timeoutVar__GetCard = isUnfinished ? kRebuildDealGap : kDealGap;
    // All slots are marked as waiting before the first card leaves, so an early landing cannot
    // look like the last one.
    for (int32_t index = 0; index < static_cast<int32_t>(cards.size()); ++index) {
        reqMoveCard[index] = "cardMoveAni";
    }
    // Each timer remembers the generation it was set in. After initCard the numbers differ, and a
    // timer that still fires deals nothing into the new hand.
    const uint64_t generation = m_dealGeneration;
    assignCard(cards[static_cast<std::size_t>(std::min<int32_t>(cardCount, static_cast<int32_t>(cards.size()) - 1))],
        isUnfinished);
    // The delays count from now, not from the previous card: four cards leave at 0, 0.5, 1 and 1.5
    // seconds live, or at 0, 0.1, 0.2 and 0.3 seconds in a rebuilt hand.
    for (std::size_t index = 1; index < cards.size(); ++index) {
        engine::WeakRef<PlayerArea> self = weakRef(this);
        invoke(std::string(kDealKey) + std::to_string(index), static_cast<double>(index) * timeoutVar__GetCard,
            [self, generation]() {
                PlayerArea* seat = self.get();
                if (seat != nullptr && seat->m_dealGeneration == generation) {
                    seat->dealNext();
                }
            });
    }
}

void PlayerArea::dealNext()
{
    // The index moves on before the card is made, because assignCard takes both the slot and the
    // fan from cardCount.
    cardCount += 1;
    if (cardCount < 0 || static_cast<std::size_t>(cardCount) >= cards__GetCard.size()
        || static_cast<std::size_t>(cardCount) >= kMaxCards) {
        engine::log::warn("seats: a deal past the seat's cards was dropped");
        return;
    }
    assignCard(cards__GetCard[static_cast<std::size_t>(cardCount)], isUnfinished__GetCard);
}

// Makes the card for slot cardCount and sends it to its place. The caller sets cardCount first,
// and puts the slot into reqMoveCard if the landing is to count.
void PlayerArea::assignCard(const std::string& _mycard, bool isUnfinished)
{
    if (cardCount < 0 || static_cast<std::size_t>(cardCount) >= kMaxCards) {
        return;
    }
    // A slot holds one card, so a card left there is destroyed before its reference is
    // overwritten. After that nothing here could reach it.
    if (Card* old = cardAt(cardCount)) {
        old->node()->destroy();
    }
    Card* card = Card::makeCard(node(), "Card" + std::to_string(cardCount));
    card->node()->transform().scale = {kCardScale, kCardScale};
    playercards[static_cast<std::size_t>(cardCount)] = card->weakRef(card);
    engine::WeakRef<PlayerArea> self = weakRef(this);
    const uint64_t generation = m_dealGeneration;
    // The landing comes later, when the seat may be gone or its hand replaced. The weak reference
    // covers the first case and the generation the second.
    card->MoveCard(getCardPosition(cardCount), _mycard, cardCount, false, isUnfinished, [self, generation](int32_t landed) {
        PlayerArea* seat = self.get();
        if (seat != nullptr && seat->m_dealGeneration == generation) {
            seat->onCardLanded(landed);
        }
    });
}

void PlayerArea::onCardLanded(int32_t index)
{
    // Only the landing that empties the waiting list reports. With slots 0 and 1 waiting, the
    // landing of 0 leaves 1 and returns. An index that is not waiting, such as one reported twice,
    // is ignored.
    if (reqMoveCard.erase(index) == 0 || !reqMoveCard.empty() || !getCardCallback) {
        return;
    }
    // The callback stays stored, as a later single card of the same hand reports through it.
    getCardCallback(playerNum);
}

// Each text turns the card in the slot of the same index, and "-" stands for a card that stays
// unknown. Cards beyond the number of texts are not touched.
void PlayerArea::flipCard(const engine::Json& cards, callbackFlipCard callback, const engine::Json& dumpCards)
{
    const int32_t slot = getId();
    std::vector<std::string> texts;
    for (const engine::Json& text : cards.items()) {
        texts.push_back(text.asString());
    }
    if (lib_pokerrule::isSurvivorSates(slot)) {
        // A survivor hand is turned up once. A second request reports at once, so its caller does
        // not wait for turns that will not start.
        if (isCardOpen) {
            if (callback) {
                callback(playerNum);
            }
            return;
        }
        // A survivor hand needs two kept cards and at least one thrown card to be laid out.
        // Otherwise the message box takes the place of the flip, and the callback does not run.
        if (!dumpCards.isArray() || dumpCards.size() == 0 || texts.size() != 2) {
            if (CtrUiPopup::ctrUiPopup != nullptr) {
                CtrUiPopup::ctrUiPopup->showMessageBox(slot, LanguageText::commonMessage("WL-interrupted"), inc_mode::ONE_RELOAD);
            }
            return;
        }
        // The thrown card takes the slot the player chose; the kept ones fill the others.
        const std::size_t total = texts.size() + dumpCards.size();
        // No choice (-1) becomes slot 0. The total is at least 3 here, so the upper bound cannot
        // fall below the lower one.
        const std::size_t dumped = static_cast<std::size_t>(std::clamp<int32_t>(selectedDumpCard, 0, static_cast<int32_t>(total) - 1));
        std::vector<std::string> laid;
        std::size_t kept = 0;
        // With kept cards A and B, thrown card C and slot 1 chosen, the result is A, C, B. Only
        // the first thrown card is used; each further one adds a "-" at the end.
        for (std::size_t index = 0; index < total; ++index) {
            if (index == dumped) {
                laid.push_back(dumpCards.items()[0].asString());
            } else if (kept < texts.size()) {
                laid.push_back(texts[kept++]);
            } else {
                laid.emplace_back("-");
            }
        }
        texts = std::move(laid);
    }
    m_flipCallback = std::move(callback);
    m_pendingFlips.clear();
    isCardOpen = false;
    // The whole list of waiting turns is built before a card starts, since an empty slot reports
    // from inside the loop below. The hand counts as open once one text is not "-".
    for (std::size_t index = 0; index < texts.size(); ++index) {
        m_pendingFlips[static_cast<int32_t>(index)] = "flipCardAni";
        isCardOpen = isCardOpen || texts[index] != "-";
    }
    const uint64_t generation = m_dealGeneration;
    engine::WeakRef<PlayerArea> self = weakRef(this);
    auto report = [self, generation](int32_t index) {
        PlayerArea* seat = self.get();
        if (seat == nullptr || seat->m_dealGeneration != generation || seat->m_pendingFlips.erase(index) == 0
            || !seat->m_pendingFlips.empty() || !seat->m_flipCallback) {
            return;
        }
        // The callback is taken out of the member before it runs, so it can start another flip
        // without its new callback being wiped. A moved-from std::function has no specified
        // content, hence the explicit null.
        callbackFlipCard done = std::move(seat->m_flipCallback);
        seat->m_flipCallback = nullptr;
        done(seat->playerNum);
    };
    for (std::size_t index = 0; index < texts.size(); ++index) {
        Card* card = cardAt(static_cast<int32_t>(index));
        if (card == nullptr) {
            // No card in that slot: nothing turns there.
            report(static_cast<int32_t>(index));
            continue;
        }
        card->flipCardWithString(texts[index], static_cast<int32_t>(index), report);
    }
    // A flip of no cards ends at once.
    if (texts.empty() && m_flipCallback) {
        callbackFlipCard done = std::move(m_flipCallback);
        m_flipCallback = nullptr;
        done(playerNum);
    }
}

void PlayerArea::revertCard(callbackFlipCard callback)
{
    m_revertCallback = std::move(callback);
    m_pendingReverts.clear();
    // The loop that starts the turns runs over this separate list, because each report removes its
    // entry from m_pendingReverts.
    std::vector<int32_t> turning;
    for (int32_t index = 0; index <= cardCount; ++index) {
        if (cardAt(index) != nullptr) {
            m_pendingReverts[index] = "revertCardAni";
            turning.push_back(index);
        }
    }
    // The hand counts as closed from the start of the turn, not from its end.
    isCardOpen = false;
    if (turning.empty()) {
        if (m_revertCallback) {
            callbackFlipCard done = std::move(m_revertCallback);
            m_revertCallback = nullptr;
            done(playerNum);
        }
        return;
    }
    const uint64_t generation = m_dealGeneration;
    engine::WeakRef<PlayerArea> self = weakRef(this);
    const bool isMine = isMySeat();
    for (int32_t index : turning) {
        cardAt(index)->runRevertCard(index, isMine, [self, generation](int32_t turned) {
            PlayerArea* seat = self.get();
            if (seat == nullptr || seat->m_dealGeneration != generation || seat->m_pendingReverts.erase(turned) == 0
                || !seat->m_pendingReverts.empty() || !seat->m_revertCallback) {
                return;
            }
            callbackFlipCard done = std::move(seat->m_revertCallback);
            seat->m_revertCallback = nullptr;
            done(seat->playerNum);
        });
    }
}

// Without animation the cards are gone when this returns. With it, only the flight is prepared
// here, and stepReturnCards moves and finally removes the cards.
void PlayerArea::returnCard(bool isAnimation)
{
    model_isfold = true;
    // A missing preference counts as animations off.
    const bool isShown = isAnimation && isShownTable() && Global::global != nullptr
        && PacketFields::boolOr(Global::global->preference["general"]["game-options"]["show-animations"], false);
    if (!isShown) {
        initCard();
        isReturnCardAnimation = false;
        isMovedCard = false;
        setPlayerOn(false);
        return;
    }
    if (cardCount <= 0) {
        // A single card stays, dimmed.
        setPlayerOn(false);
        return;
    }
    const Card* first = cardAt(0);
    if (first == nullptr) {
        initCard();
        setPlayerOn(false);
        return;
    }
    isReturnCardAnimation = true;
    isMovedCard = true;
    // The target is fixed once for the whole flight, and every distance below is measured to it.
    targetCard = inc_position::getPositionWithGameView(getId(), Card::kDealerPoint.x, Card::kDealerPoint.y);
    const float firstDistance = (first->worldPosition() - targetCard).length();
    for (int32_t index = 0; index <= cardCount && static_cast<std::size_t>(index) < kMaxCards; ++index) {
        const Card* card = cardAt(index);
        const auto at = static_cast<std::size_t>(index);
        timePassedForCards[at] = 0;
        if (card == nullptr) {
            continue;
        }
        // The duration works out as 1.05 times the first card's distance divided by this card's.
        // Card 0 gets 1.05 seconds; with card 0 at distance 4, a card at distance 5 gets 0.84. A
        // card already at the target gets 0, which ends the flight at the first step.
        movePerDistanceCards[at] = (card->worldPosition() - targetCard).length() / kReturnDistanceDivisor;
        cardAniDurations[at] = movePerDistanceCards[at] > 0 ? firstDistance / movePerDistanceCards[at] : 0;
    }
    setPlayerOn(false);
}

void PlayerArea::stepReturnCards(float deltaTime)
{
    for (int32_t index = 0; index <= cardCount && static_cast<std::size_t>(index) < kMaxCards; ++index) {
        Card* card = cardAt(index);
        if (card == nullptr) {
            continue;
        }
        const auto at = static_cast<std::size_t>(index);
        // Card 0 with its 1.05 seconds is in the air for 0.35 seconds.
        const float flight = cardAniDurations[at] - kReturnCutSeconds;
        // The first card to use up its time ends the flight for the whole hand. initCard destroys
        // every card and resets cardCount, so the loop must not go on.
        if (timePassedForCards[at] >= flight) {
            isMovedCard = false;
            isReturnCardAnimation = false;
            initCard();
            return;
        }
        if (engine::Node* picture = card->node()->find(Card::kPictureName, engine::Lookup::IncludeInactive)) {
            if (auto* image = picture->getComponent<engine::Image>()) {
                // The elapsed time starts at 0 and is below the flight time here, so the divisor
                // is positive. After 0.07 of 0.35 seconds the alpha is 0.8.
                image->setAlpha(std::clamp((flight - timePassedForCards[at]) / flight, 0.0F, 1.0F));
            }
        }
        const float share = cardAniDurations[at] > 0 ? std::clamp(timePassedForCards[at] / cardAniDurations[at], 0.0F, 1.0F) : 1.0F;
        const engine::Vec2 from = card->worldPosition();
        // The share applies to the distance still left from the card's current place, not from its
        // start. It is 0 in the first step, so the cards begin to move in the second.
        card->setCardPosition(from + (targetCard - from) * share);
        timePassedForCards[at] += deltaTime;
    }
}

// ---- Fold and show ----

std::vector<int32_t> PlayerArea::foldAndShowCards() const
{
    const gameModel* model = tableModel();
    const bool isHoldem = model != nullptr && lib_pokerrule::isHoldem(model->gameType);
    std::vector<int32_t> moving;
    for (int32_t index = 0; index <= cardCount; ++index) {
        if (cardAt(index) == nullptr) {
            continue;
        }
        // The choice depends on the texts, so they must stay unchanged between the way forward and
        // the way back. Both ask for this list again and must get the same cards.
        const engine::Json& text = cardArrayForFoldAndShow[static_cast<std::size_t>(index)];
        // In Hold'em a card without a shown text stays in its place. In the other games the whole
        // hand moves.
        if (isHoldem && text.isString() && text.asString() == "-") {
            continue;
        }
        moving.push_back(index);
    }
    return moving;
}

void PlayerArea::beforeFoldAndShowCardsAnimation(const engine::Json& cardArray, callbackBeforeFoldAndShowCards cb)
{
    // Stored before the checks, because endFoldAndShow runs it on the early way out too.
    foldAndShowCardCallback = std::move(cb);
    cardArrayForFoldAndShow = cardArray.isArray() ? cardArray : engine::Json::array();
    bool isAnyShown = false;
    for (const engine::Json& text : cardArrayForFoldAndShow.items()) {
        isAnyShown = isAnyShown || (text.isString() && text.asString() != "-");
    }
    // Nothing to show (one card, cards already flying back, or only face-down texts) ends at once.
    if (cardCount <= 0 || isMovedCard || !isAnyShown || foldAndShowCards().empty()) {
        endFoldAndShow();
        return;
    }
    stopTimerAnimation();
    isRunningShowCardsAnimation = true;
    // A new number makes callbacks and timers of an earlier show drop out when they compare
    // theirs.
    ++m_showGeneration;
    for (const engine::WeakRef<Card>& held : playercards) {
        if (Card* card = held.get()) {
            // A card may be hidden or faded from the fold, so it is made fully visible before it
            // turns.
            card->node()->setActive(true);
            if (engine::Node* picture = card->node()->find(Card::kPictureName, engine::Lookup::IncludeInactive)) {
                if (auto* image = picture->getComponent<engine::Image>()) {
                    image->setAlpha(1);
                }
            }
        }
    }
    if (!isMySeat()) {
        playSound(inc_mode::SOUND_SHOWCARD);
    }
    const uint64_t generation = m_showGeneration;
    engine::WeakRef<PlayerArea> self = weakRef(this);
    flipCard(cardArrayForFoldAndShow, [self, generation](int32_t) {
        PlayerArea* seat = self.get();
        if (seat != nullptr && seat->m_showGeneration == generation && seat->isRunningShowCardsAnimation) {
            seat->foldAndShowCardsAnimationForForward();
        }
    }, engine::Json());
}

// Needs at least one moving card, which the start of the show has checked. The way back is set off
// by the last card's arrival, so an empty list would leave the show standing here.
void PlayerArea::foldAndShowCardsAnimationForForward()
{
    const std::vector<int32_t> moving = foldAndShowCards();
    const gameModel* model = tableModel();
    const bool isSeven = model != nullptr && lib_pokerrule::is7Card(model->gameType);
    const int32_t slot = getId();
    const int32_t maxSeat = model != nullptr ? model->maxSeat : 0;
    const engine::Vec2 offset = inc_position::getFoldAndShowCardPosition(maxSeat, positionNum, slot);
    m_pendingShowMoves.clear();
    for (int32_t index : moving) {
        m_pendingShowMoves[index] = "moveForward";
    }
    const uint64_t generation = m_showGeneration;
    engine::WeakRef<PlayerArea> self = weakRef(this);
    for (int32_t index : moving) {
        engine::Vec2 position = getCardPosition(index);
        if (isSeven) {
            // Takes the height of card 0, which drops the extra 0.05 of cards 2 to 5 and puts the
            // shown cards in one line.
            position.y = getCardPosition(0).y;
        }
        const engine::Json extra = inc_position::getCardTargetExtraPos(slot, index, 2);
        position = position + offset + engine::Vec2{static_cast<float>(extra["moveX"].asDouble()),
                                 static_cast<float>(extra["moveY"].asDouble())};
        Card* card = cardAt(index);
        card->isMySeatCard = isMySeat();
        card->moveForwardForFoldAndShowAnimation(position, static_cast<int32_t>(moving.size()), [self, generation](int32_t moved) {
            PlayerArea* seat = self.get();
            if (seat == nullptr || seat->m_showGeneration != generation || seat->m_pendingShowMoves.erase(moved) == 0
                || !seat->m_pendingShowMoves.empty()) {
                return;
            }
            // Only the last arrival starts the pause, so the cards are held forward together. The
            // timer has a key so that endFoldAndShow can cancel it.
            seat->invoke(std::string(kFoldAndShowBackKey), kFoldAndShowPause, [self, generation] {
                PlayerArea* held = self.get();
                if (held != nullptr && held->m_showGeneration == generation) {
                    held->foldAndShowCardsAnimationForBack();
                }
            });
        });
    }
}

void PlayerArea::foldAndShowCardsAnimationForBack()
{
    const std::vector<int32_t> moving = foldAndShowCards();
    m_pendingShowMoves.clear();
    for (int32_t index : moving) {
        m_pendingShowMoves[index] = "moveBack";
    }
    // With no card to move there would be no arrival to wait for, so the next stage starts
    // directly.
    if (moving.empty()) {
        afterFoldAndShowCardsAnimation();
        return;
    }
    const uint64_t generation = m_showGeneration;
    engine::WeakRef<PlayerArea> self = weakRef(this);
    for (int32_t index : moving) {
        cardAt(index)->moveBackForFoldAndShowAnimation(getCardPosition(index), [self, generation](int32_t moved) {
            PlayerArea* seat = self.get();
            if (seat == nullptr || seat->m_showGeneration != generation || seat->m_pendingShowMoves.erase(moved) == 0
                || !seat->m_pendingShowMoves.empty()) {
                return;
            }
            seat->afterFoldAndShowCardsAnimation();
        });
    }
}

void PlayerArea::afterFoldAndShowCardsAnimation()
{
    // The texts are dropped only now, because the way back still needed them to pick its cards.
    cardArrayForFoldAndShow = engine::Json::array();
    playSound(inc_mode::SOUND_SHOWCARD);
    const uint64_t generation = m_showGeneration;
    engine::WeakRef<PlayerArea> self = weakRef(this);
    revertCard([self, generation](int32_t) {
        PlayerArea* seat = self.get();
        if (seat == nullptr || seat->m_showGeneration != generation) {
            return;
        }
        // The show ends before the fold flight begins. returnCard only starts that flight, so the
        // show's callback runs while the cards may still be flying to the dealer.
        seat->isRunningShowCardsAnimation = false;
        seat->returnCard(true);
        seat->endFoldAndShow();
    });
}

// Common end of the early exit and the full show. The new generation and the cancelled timer stop
// whatever stage is left.
void PlayerArea::endFoldAndShow()
{
    isRunningShowCardsAnimation = false;
    ++m_showGeneration;
    cancelInvoke(kFoldAndShowBackKey);
    m_pendingShowMoves.clear();
    if (foldAndShowCardCallback) {
        // Emptying the member before the call makes the callback run once, even if this method is
        // reached again, and lets the callback begin another show.
        callbackBeforeFoldAndShowCards done = std::move(foldAndShowCardCallback);
        foldAndShowCardCallback = nullptr;
        done();
    }
}

// A seat without cards has cardCount 0 and gives a list with one empty text, not an empty list.
std::vector<std::string> PlayerArea::GetPlayerCard() const
{
    std::vector<std::string> texts;
    for (int32_t index = 0; index <= cardCount; ++index) {
        const Card* card = cardAt(index);
        texts.push_back(card != nullptr ? card->myCard : std::string());
    }
    return texts;
}

// ---- Win and knock-out animations ----

std::string PlayerArea::sideForKnockOut() const
{
    // Every side other than "RIGHT", including "NONE", plays to the left.
    return directionPosForKnockOut == kRight ? "Right" : "Left";
}

void PlayerArea::playSeatAnimation(std::string_view objectName, const std::string& trigger)
{
    // The trigger is recorded even when the seat has no such animation object.
    m_seatAnimations.push_back(trigger);
    engine::Node* glow = node()->find(objectName, engine::Lookup::IncludeInactive);
    if (glow == nullptr) {
        return;
    }
    glow->setActive(true);
    engine::WeakRef<PlayerArea> self = weakRef(this);
    // The timer outlives this call and a string_view does not own its text, so the name is copied.
    // It is also part of the key, which keeps the win-pot and knock-out timers apart.
    const std::string name(objectName);
    invoke(std::string(kSeatAnimationKey) + name, kSeatAnimationSeconds, [self, name]() {
        if (PlayerArea* seat = self.get()) {
            if (engine::Node* shown = seat->node()->find(name, engine::Lookup::IncludeInactive)) {
                shown->setActive(false);
            }
        }
    });
}

void PlayerArea::startWinPotAnimation()
{
    playSeatAnimation(kWinPotAnimation, "winPot");
}

void PlayerArea::startKnockOutWinnerAnimation()
{
    playSeatAnimation(kKnockOutAnimation, "knockOutWinner" + sideForKnockOut());
}

void PlayerArea::startKnockOutLoserAnimation()
{
    playSeatAnimation(kKnockOutAnimation, "knockOutLoser" + sideForKnockOut());
}

ChipAmount* PlayerArea::chipAmountGroup() const { return child<ChipAmount>(kChipAmountGroup); }
AnteAmount* PlayerArea::anteAmountGroup() const { return child<AnteAmount>(kAnteAmountGroup); }
ChipAmount* PlayerArea::equityAmountGroup() const { return child<ChipAmount>(kEquityAmountGroup); }
GrivelPoints* PlayerArea::grivelPointGroup() const { return child<GrivelPoints>(kGrivelPointGroup); }

// The colour is remembered even without a label, since returnChip uses it again. An amount of 0
// updates the label but does not hide it.
void PlayerArea::setChips(int64_t amount, std::string_view colorType)
{
    chipColorType = std::string(colorType);
    ChipAmount* chips = chipAmountGroup();
    if (chips == nullptr) {
        return;
    }
    chips->setChips(amount, colorType);
    if (amount > 0) {
        chips->node()->setActive(true);
    }
}

// A bet of 200 and a stack of 5000 with a win of 1500 become 1700 and 6500. The stack comes from
// this sum, not from the first parameter.
void PlayerArea::setWinChip(int64_t /*playerChip*/, int64_t winChip)
{
    model_betamount += winChip;
    model_maxamount += winChip;
    updatePlayerBalance();
    setChips(model_betamount, "Green");
}

// Both values replace the old ones instead of adding to them, and the bet keeps its last colour.
void PlayerArea::returnChip(int64_t betChip, int64_t playerBalance)
{
    model_maxamount = playerBalance;
    model_betamount = betChip;
    setChips(betChip, chipColorType);
    updatePlayerBalance();
}

void PlayerArea::setEquity(const std::string& percentage, std::string_view colorType)
{
    if (ChipAmount* equity = equityAmountGroup()) {
        equity->setEquity(percentage, colorType);
        equity->node()->setActive(true);
    }
}

void PlayerArea::unsetEquity()
{
    if (ChipAmount* equity = equityAmountGroup()) {
        equity->node()->setActive(false);
    }
}

void PlayerArea::setGrivelPoints(int32_t points)
{
    GrivelPoints* label = grivelPointGroup();
    const bool isShown = Global::global != nullptr
        && PacketFields::boolOr(Global::global->preference["general"]["other-options"]["show-grivel-points"], false);
    // Points of 0 or less leave a label that is already showing as it is.
    if (points <= 0 || label == nullptr || !isShown) {
        return;
    }
    label->setPoints(points);
    label->node()->setActive(true);
    invoke(std::string(kGrivelHide), kGrivelPointSeconds, [this] {
        if (GrivelPoints* shown = grivelPointGroup()) {
            shown->node()->setActive(false);
        }
    });
}

// Replaces the stack only; the bet in front of the seat is not changed.
void PlayerArea::updateAmount(int64_t amount)
{
    model_maxamount = amount;
    updatePlayerBalance();
}

