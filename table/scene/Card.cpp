// The view of one playing card.
#include "table/scene/Card.h"

#include "core/Global.h"
#include "core/lib_pokerrule.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "session/PreferenceDocument.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/GameView.h"
#include "table/scene/TableSlot.h"
#include "table/scene/Tessary.h"
#include "table/scene/WorldPlacement.h"
#include "table/scene/gameModel.h"
#include "table/seats/AnimationReceiver.h"
#include "table/seats/PlayerArea.h"
#include "table/seats/RedCardBorderController.h"
#include "table/seats/inc_position.h"

#include <cmath>
#include <exception>
#include <numbers>

namespace {

// A character's position here is its rank offset in a deck, so J, K and Q are 10, 11 and 12, with
// the king before the queen. kRankNames must keep the same order, because deckPictures reads both
// with one rank number.
constexpr std::string_view kRanks = "A23456789TJKQ";
constexpr std::string_view kRankNames[] = {"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "k", "q"};
constexpr int32_t kRankCount = 13;

struct DeckSuit {
    std::string_view name;
    // The code's suit letter; none for the colour variants that are never chosen.
    char letter;
};
// The order of these rows fixes the picture order: six blocks of 13, starting at 0, 13, 26, 39, 52
// and 65. suitBase repeats the starts of the rows that have a letter, so the two must change
// together.
constexpr DeckSuit kDeckSuits[] = {{"clover", 'c'}, {"clover", 0}, {"diamond", 'd'}, {"diamond", 0},
    {"heart", 'h'}, {"spade", 's'}};
// Matched to kDeckSuits by position; a row with a suffix is a colour variant whose letter is 0.
constexpr std::string_view kVariantSuffix[] = {"", "_green", "", "_blue", "", ""};

constexpr std::string_view kNormalDeck = "cards/normal";
constexpr std::string_view kFullDeck = "cards/full";
constexpr std::string_view kBackPicture = "cards/card_back";
constexpr std::string_view kReShuffleBackPicture = "cards/card_back_reshuffle";
constexpr std::string_view kSurvivorLastFrame = "cards/survivor_discard_last";
constexpr std::string_view kSurvivorAnimationName = "SurvivorAnimation";
constexpr float kRedBorderDrop = 0.01F;
constexpr engine::Vec2 kRedBorderButtonPosition{-0.5F, 0.75F};

// Returns where the suit's block of 13 starts in the deck arrays, or -1 for any other character.
// Only lower-case letters match. The blocks at 13 and 39 are never returned.
int32_t suitBase(char suit)
{
    switch (suit) {
    case 'c':
        return 0;
    case 'd':
        return 26;
    case 'h':
        return 52;
    case 's':
        return 65;
    default:
        return -1;
    }
}

// The rank must lie in 0 to 12, as the index into kRanks is not checked here. Rank 9 with 'd'
// gives "Td".
std::string cardCode(int32_t rank, char suit)
{
    return std::string(1, kRanks[static_cast<std::size_t>(rank)]) + suit;
}

} // namespace

// Builds the node pair the rest of the class relies on: an outer node that is moved, scaled and
// rotated, and a child named kPictureName that carries the image and is squeezed to imitate a
// turn. The card starts with its back showing.
Card* Card::makeCard(engine::Node* parent, const std::string& name)
{
    engine::Node* cardNode = parent->createChild(name);
    cardNode->transform().size = kSize;
    engine::Node* pictureNode = cardNode->createChild(std::string(kPictureName));
    pictureNode->transform().size = kSize;
    auto* image = pictureNode->addComponent<engine::Image>();
    image->setRaycastTarget(false);
    image->setSprite(std::string(kBackPicture));
    return cardNode->addComponent<Card>();
}

// Turns a two-character code into an index of the deck arrays. "Td" is rank 9 plus base 26, so 35;
// "Kh" is 11 plus 52, so 63. A wrong length ("10h"), an unknown rank or an unknown suit gives -1,
// which the class treats as a card with no known face.
int32_t Card::convertCardIndex(std::string_view _card)
{
    if (_card.size() != 2) {
        return -1;
    }
    const std::size_t rank = kRanks.find(_card[0]);
    const int32_t base = suitBase(_card[1]);
    if (rank == std::string_view::npos || base < 0) {
        return -1;
    }
    return base + static_cast<int32_t>(rank);
}

// Fills the array suit by suit, so that a picture's position equals the index from
// convertCardIndex. In the "cards/normal" folder, index 27 is "cards/normal/diamond_2_2d", while
// index 13, a variant without a letter, is "cards/normal/clover_a_green".
std::array<std::string, Card::kDeckSize> Card::deckPictures(std::string_view deckFolder)
{
    std::array<std::string, kDeckSize> pictures{};
    std::size_t index = 0;
    for (std::size_t suit = 0; suit < std::size(kDeckSuits); ++suit) {
        for (int32_t rank = 0; rank < kRankCount; ++rank) {
            // The name ends in the card's code, which is what a drawn stand-in shows.
            std::string name = std::string(deckFolder) + "/" + std::string(kDeckSuits[suit].name) + "_"
                + std::string(kRankNames[rank]) + std::string(kVariantSuffix[suit]);
            if (kDeckSuits[suit].letter != 0) {
                name += "_" + cardCode(rank, kDeckSuits[suit].letter);
            }
            pictures[index++] = name;
        }
    }
    return pictures;
}

// Both decks are prepared up front, so that getCardSprite can choose between them each time a face
// is needed.
void Card::awake()
{
    cardSprites = deckPictures(kNormalDeck);
    cardSpritesFull = deckPictures(kFullDeck);
    backCardSprite = std::string(kBackPicture);
    backCardSpriteForReShuffle = std::string(kReShuffleBackPicture);
    TableSlot::listen(*this, channel);
    setWantsUpdate(true);
}

void Card::start()
{
    // A negative channel means that none has been set yet, so the slot is looked up once and kept.
    if (channel < 0) {
        channel = getId();
    }
    // Board cards have no seat, so the survivor picture and the seat scaling below do not concern
    // them.
    if (isBoardCard) {
        return;
    }
    if (engine::Node* discard = node()->find(kSurvivorAnimationName, engine::Lookup::IncludeInactive)) {
        placeSurvivorPicture(discard);
    }
    const PlayerArea* holder = seat();
    const bool isJackpotSkin = CtrUiCondition::ctrUiCondition != nullptr && CtrUiCondition::ctrUiCondition->isJackpotUi(getId());
    // Both cases need a seat: the card grows if the seat is the one isMySeat6Seat accepts, or if
    // the table uses the jackpot skin.
    if ((holder != nullptr && holder->isMySeat6Seat()) || (holder != nullptr && isJackpotSkin)) {
        setBiggerCard();
    }
}

int32_t Card::getId() const
{
    return TableSlot::of(*this, channel);
}

void Card::onChannel(int32_t _channel)
{
    channel = _channel;
}

// ---- Pictures and placement ----

engine::Image* Card::picture() const
{
    engine::Node* pictureNode = node()->find(kPictureName, engine::Lookup::IncludeInactive);
    return pictureNode != nullptr ? pictureNode->getComponent<engine::Image>() : nullptr;
}

// The sorting layer is recorded even when there is no image to change.
void Card::showPicture(const std::string& sprite, std::string_view layer)
{
    if (engine::Image* image = picture()) {
        image->setSprite(sprite);
    }
    m_sortingLayer = std::string(layer);
}

void Card::showFace(std::string_view layer)
{
    showPicture(getCardSprite(myCardIndex), layer);
}

void Card::showBack()
{
    showPicture(isReShuffle() ? backCardSpriteForReShuffle : backCardSprite, kSeatLayer);
}

std::string Card::shownPicture() const
{
    const engine::Image* image = picture();
    return image != nullptr ? image->sprite() : std::string();
}

// An index outside the deck, including the -1 of an unknown card, gives an empty string. The deck
// preference is read on each call, so a changed setting applies the next time a face is shown;
// without Global the normal deck is used.
std::string Card::getCardSprite(int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= kDeckSize) {
        return std::string();
    }
    const bool isFull = Global::global != nullptr
        && Global::global->preference["mobileThemes"]["cardDeckColor"].asString() == "full";
    return (isFull ? cardSpritesFull : cardSprites)[static_cast<std::size_t>(index)];
}

// Index 0 is the ace of clubs.
void Card::bindDefault()
{
    if (engine::Image* image = picture()) {
        image->setSprite(getCardSprite(0));
    }
}

// Keeps the code and its index in step. A code that convertCardIndex rejects is still stored as
// text, but leaves the index at -1, so the card counts as face down.
void Card::setDataModel(const std::string& _myCard)
{
    myCard = _myCard;
    myCardIndex = convertCardIndex(_myCard);
}

// Changes only the index: myCard keeps its earlier text and the picture is not redrawn.
void Card::setCard(int32_t _myCardIndex)
{
    myCardIndex = _myCardIndex;
}

void Card::setCardPosition(engine::Vec2 _position)
{
    WorldPlacement::setWorldPosition(node(), _position);
}

engine::Vec2 Card::worldPosition() const
{
    return node()->worldPosition();
}

engine::Vec2 Card::scale() const
{
    return node()->transform().scale;
}

// Only z reaches the node's own rotation. The y turn is imitated by syncPicture through the width
// of the picture, and x is merely remembered.
void Card::setRotation(Rotation rotation)
{
    m_rotation = rotation;
    node()->transform().rotation = rotation.z;
    syncPicture();
}

void Card::setOutline(float outline, float size)
{
    m_outline = outline;
    m_outlineSize = size;
}

// Copies the outer node's state to the picture. It takes z back from the node, because tweens
// rotate the node directly, and notes the turn and sign it used so that updateNeedsFrames can tell
// when they have gone stale.
void Card::syncPicture()
{
    m_rotation.z = node()->transform().rotation;
    m_syncedTurn = m_rotation.y;
    m_syncedSign = node()->transform().scale.x < 0 ? -1.0F : 1.0F;
    engine::Node* pictureNode = node()->find(kPictureName, engine::Lookup::IncludeInactive);
    if (pictureNode == nullptr) {
        return;
    }
    // The width follows the cosine of the turn: full at 0 and 180 degrees, half at 60, nothing at
    // 90, where the card is edge-on and its picture can be exchanged unseen.
    const double width = std::abs(std::cos(static_cast<double>(m_rotation.y) * std::numbers::pi / 180.0));
    const float sign = node()->transform().scale.x < 0 ? -1.0F : 1.0F;
    // Repeating the node's sign cancels its mirroring. With a node scale of -1 and a turn of 120
    // degrees the picture gets -0.5, and the product is +0.5, so the face is not drawn reversed.
    pictureNode->transform().scale.x = static_cast<float>(width) * sign;
}

// Taking the absolute value first makes repeated calls harmless: the scale stays negative instead
// of flipping back.
void Card::makeXScaleNegative()
{
    engine::Vec2& scale = node()->transform().scale;
    scale.x = -std::abs(scale.x);
}

// Advances the turn by one fixed step and keeps the angle below 360. The wrap is remembered
// because revertCard must tell an angle reached after passing 360 from the same angle before it.
void Card::turnStep()
{
    float angle = m_rotation.y + kTurnStep;
    if (angle >= 360) {
        angle -= 360;
        m_isTurnWrapped = true;
    }
    m_rotation.y = angle;
    syncPicture();
}

// ---- Facts of the card's table ----

bool Card::isShownTable() const
{
    return Tessary::tessary != nullptr && getId() == Tessary::tessary->gameChannel;
}

bool Card::isSplashPotBoard() const
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(getId()) : nullptr;
    const BoardCardLayer* board = view != nullptr ? view->boardCardLayer() : nullptr;
    return board != nullptr && board->isSplashPotEffectOn();
}

bool Card::isReShuffle() const
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(getId()) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    return model != nullptr && model->isReShuffle;
}

bool Card::isStudOpenCard() const
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(getId()) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // Only positions 2 to 5 of a seven-card game count. The test uses flipCardIndex, so that field
    // must be set before this is asked, as runRevertCard does.
    return model != nullptr && lib_pokerrule::is7Card(model->gameType) && flipCardIndex >= 2 && flipCardIndex <= 5;
}

// Looks at the direct parent only, and gives null when there is no parent or it carries no
// PlayerArea.
PlayerArea* Card::seat() const
{
    return node()->parent() != nullptr ? node()->parent()->getComponent<PlayerArea>() : nullptr;
}

// ---- Dealing ----

void Card::MoveCard(engine::Vec2 _target, const std::string& _myCard, int32_t _cardArrayIndex, bool _isBoardCard,
    bool isUnfinished, CallbackMoveCard _callback)
{
    isBoardCard = _isBoardCard;
    // An empty callback does not clear the stored one, so a callback still held from an earlier
    // deal stays in force.
    if (_callback) {
        moveCallback = std::move(_callback);
    }
    // The slot is taken before the start position is worked out, since the dealer point depends on
    // which table view the card belongs to.
    const int32_t slot = getId();
    if (!isBoardCard) {
        setCardPosition(inc_position::getPositionWithGameView(slot, kDealerPoint.x, kDealerPoint.y));
    }
    target = _target;
    isMoved = !isBoardCard;
    cardArrayIndex = _cardArrayIndex;
    setDataModel(_myCard);
    m_sortingOrder = cardArrayIndex + 2;
    // A table in the background shows its cards at once.
    isUnfinished = isUnfinished || !isShownTable();

    if (isBoardCard) {
        m_sortingLayer = std::string(kBoardLayer);
        setCardPosition(target);
        // A board card without a known face has nothing to turn, so it reports at once and keeps
        // its present picture.
        if (myCardIndex < 0) {
            if (moveCallback) {
                moveCallback(cardArrayIndex);
            }
            return;
        }
        startFaceUpTurn(isUnfinished);
        return;
    }

    if (myCardIndex < 0) {
        showBack();
    } else {
        showFace(kSeatLayer);
    }
    m_sortingLayer = std::string(kSeatLayer);
    if (PlayerArea* holder = seat()) {
        try {
            holder->setCardPositionWhenDoNotMoving();
        } catch (const std::exception& error) {
            // The fan re-forms at the landing; the deal goes on.
            engine::log::warn(std::string("card: re-placing the seat's cards failed: ") + error.what());
        }
    }

    if (!isUnfinished && PreferenceDocument::gameOption("show-animations")) {
        // The target is a world position, while the tween moves the node within its parent, hence
        // the conversion.
        engine::TweenHandle move
            = engine::Tween::moveTo(node(), WorldPlacement::toLocal(node()->parent(), target), kDealSeconds);
        move.setEase(engine::Ease::QuadInOut);
        engine::SequenceHandle deal = engine::Tween::sequence();
        deal.setLink(node());
        deal.append(move);
        const PlayerArea* holder = seat();
        if (holder != nullptr && holder->isMySeat6Seat()) {
            // Joined rather than appended, so the card grows during its flight and both end
            // together.
            engine::TweenHandle grow = engine::Tween::scaleTo(node(), kMySeatScale, kDealSeconds);
            grow.setEase(engine::Ease::QuadInOut);
            deal.join(grow);
        }
        // The callback holds a weak reference because the card may be gone by the time the flight
        // ends.
        engine::WeakRef<Card> self = weakRef(this);
        deal.appendCallback([self]() {
            Card* card = self.get();
            if (card == nullptr) {
                return;
            }
            // The card stops counting as moving before the seat is asked to place its cards again,
            // and the report comes last, when the card has settled.
            card->isMoved = false;
            if (PlayerArea* landed = card->seat()) {
                landed->setCardPositionWhenDoNotMoving();
            }
            if (card->moveCallback) {
                card->moveCallback(card->cardArrayIndex);
            }
        });
        return;
    }

    isMoved = false;
    setCardPosition(target);
    if (moveCallback) {
        // The callback is taken out of the field before it runs, so if it starts another deal on
        // this card, the newly stored callback is not wiped afterwards.
        CallbackMoveCard callback = std::move(moveCallback);
        moveCallback = nullptr;
        callback(cardArrayIndex);
    }
}

// ---- Turning face up ----

void Card::flipCardWithString(const std::string& _myCard, int32_t _flipCardIndex, callbackFlipCardWithString _callback)
{
    if (myCardIndex >= 0) {
        if (_callback) {
            _callback(_flipCardIndex);
        }
        return;
    }
    flipCardIndex = _flipCardIndex;
    flipCardCakkback = std::move(_callback);
    setDataModel(_myCard);
    if (myCardIndex < 0) {
        if (flipCardCakkback) {
            flipCardCakkback(flipCardIndex);
        }
        return;
    }
    startFaceUpTurn(false);
}

// Shared by board deals and seat flips. The first step is taken here, and the frame number is
// noted so that update does not take a second one in the same frame.
void Card::startFaceUpTurn(bool isUnfinished)
{
    isFlipping = true;
    isCardChagneForFlip = false;
    m_turnStartFrame = engine().time().frameCount();
    flipCard(isUnfinished);
}

// Called once per step, first by startFaceUpTurn and then by update, until the turn reaches 180
// degrees. Without animation it shows the face in a single call.
void Card::flipCard(bool isUnfinished)
{
    const std::string_view layer = isBoardCard ? kBoardLayer : kSeatLayer;
    if (isUnfinished || !PreferenceDocument::gameOption("show-animations")) {
        showFace(layer);
        isFlipping = false;
        isCardChagneForFlip = true;
        engine::WeakRef<Card> self = weakRef(this);
        if (isBoardCard) {
            // The reports are delayed even though the face already shows, so the caller has
            // returned before its callback runs. The key lets stopTimerAndAnimations cancel a
            // report still waiting.
            invoke(std::string(kDealReportKey), kUnanimatedDealReportSeconds, [self]() {
                Card* card = self.get();
                if (card != nullptr && card->moveCallback) {
                    card->moveCallback(card->cardArrayIndex);
                }
            });
        }
        invoke(std::string(kFlipReportKey), kUnanimatedFlipReportSeconds, [self]() {
            Card* card = self.get();
            if (card != nullptr && card->flipCardCakkback) {
                card->flipCardCakkback(card->flipCardIndex);
            }
        });
        return;
    }
    turnStep();
    const auto angle = static_cast<int32_t>(m_rotation.y);
    // The face replaces the back at the first step to reach 90 degrees, when the card is at its
    // narrowest. The flag keeps this to one exchange per turn.
    if (angle >= 90 && !isCardChagneForFlip) {
        showFace(layer);
        makeXScaleNegative();
        isCardChagneForFlip = true;
        syncPicture();
    }
    if (angle >= 180) {
        isFlipping = false;
        // A large step may overshoot, so the card is set to exactly 180 degrees, full width, with
        // z cleared too. With the splash pot effect on, it stays at the angle it reached.
        if (!isSplashPotBoard()) {
            setRotation({0, 180, 0});
        }
        if (flipCardCakkback) {
            flipCardCakkback(flipCardIndex);
        }
        if (isBoardCard && moveCallback) {
            moveCallback(cardArrayIndex);
        }
    }
}

// ---- Turning face down ----

void Card::runRevertCard(int32_t _flipCardIndex, bool _isMySeatCard, callbackFlipCardWithString _callback)
{
    isMySeatCard = _isMySeatCard;
    flipCardIndex = _flipCardIndex;
    if (myCardIndex == -1) {
        if (_callback) {
            _callback(_flipCardIndex);
        }
        return;
    }
    flipCardCakkback = std::move(_callback);
    myCardIndex = -1;
    isReverting = true;
    isCardChagneForFlip = false;
    m_isTurnWrapped = false;
    m_turnStartFrame = engine().time().frameCount();
    revertCard();
}

// Runs one step of the turn to the back. Own-seat cards and open stud cards exchange pictures from
// 90 degrees and finish at 180. Others exchange from 270 and finish after passing 360: a card
// resting at 180 goes through 270, where the back appears, and on to the wrap.
void Card::revertCard()
{
    turnStep();
    const auto angle = static_cast<int32_t>(m_rotation.y);
    const bool isHalfTurn = isMySeatCard || isStudOpenCard();
    const int32_t swapAt = isHalfTurn ? 90 : 270;
    if (angle >= swapAt && !isCardChagneForFlip) {
        showBack();
        makeXScaleNegative();
        isCardChagneForFlip = true;
        syncPicture();
    }
    bool isDone = false;
    if (isHalfTurn && angle >= 180) {
        setRotation({0, 180, 0});
        // Requiring both the exchange and the wrap keeps small angles at the start of a turn from
        // 0 from being taken for its end.
        isDone = true;
    } else if (!isHalfTurn && isCardChagneForFlip && m_isTurnWrapped && angle <= 89) {
        // 360 looks the same as 0, and the next turnStep brings it back below 360.
        setRotation({0, 360, 0});
        isDone = true;
    }
    if (isDone) {
        isReverting = false;
        if (flipCardCakkback) {
            flipCardCakkback(flipCardIndex);
        }
    }
}

// ---- Fold and show ----

void Card::moveForwardForFoldAndShowAnimation(engine::Vec2 _target, int32_t _reqAniCardCount, CallbackMoveForward _callback)
{
    reqAniCardCount = _reqAniCardCount;
    moveForwardCallback = std::move(_callback);
    const int32_t slot = getId();
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    const std::string gameType = view != nullptr && view->model() != nullptr ? view->model()->gameType : "";
    const bool isCommunityGame
        = lib_pokerrule::isHoldem(gameType) || lib_pokerrule::isOmaha(gameType) || lib_pokerrule::is5CardOmaha(gameType);
    float angle = 0;
    // Outside the Hold'em and Omaha games, positions 2 to 5 count as open, as do own cards. An
    // unknown table gives an empty game type and takes this path as well.
    if (!isCommunityGame) {
        const bool isOpened = isMySeatCard || (cardArrayIndex >= 2 && cardArrayIndex <= 5);
        angle = 0.4F * inc_position::getDegree(slot, cardArrayIndex, isOpened, reqAniCardCount);
    } else if (reqAniCardCount < 2) {
        angle = node()->transform().rotation;
    } else {
        angle = 0.4F * inc_position::getDegree(slot, cardArrayIndex, isMySeatCard, reqAniCardCount);
    }
    forwardSeq.kill();
    forwardSeq = engine::Tween::sequence();
    forwardSeq.setLink(node());
    forwardSeq.append(engine::Tween::moveTo(node(), WorldPlacement::toLocal(node()->parent(), _target), kFoldAndShowSeconds));
    forwardSeq.join(engine::Tween::rotateTo(node(), angle, kFoldAndShowSeconds));
    engine::WeakRef<Card> self = weakRef(this);
    forwardSeq.appendCallback([self]() {
        if (Card* card = self.get()) {
            card->finishFoldAndShow(card->forwardSeq, true);
        }
    });
}

// The counterpart of the forward move, with its own sequence and callback; it always straightens
// the card to 0 degrees.
void Card::moveBackForFoldAndShowAnimation(engine::Vec2 _target, CallbackMoveBack _callback)
{
    moveBackCallback = std::move(_callback);
    backwardSeq.kill();
    backwardSeq = engine::Tween::sequence();
    backwardSeq.setLink(node());
    backwardSeq.append(engine::Tween::moveTo(node(), WorldPlacement::toLocal(node()->parent(), _target), kFoldAndShowSeconds));
    backwardSeq.join(engine::Tween::rotateTo(node(), 0, kFoldAndShowSeconds));
    engine::WeakRef<Card> self = weakRef(this);
    backwardSeq.appendCallback([self]() {
        if (Card* card = self.get()) {
            card->finishFoldAndShow(card->backwardSeq, false);
        }
    });
}

// The sequence is passed by reference so that the card's own handle is cleared. The forward case
// keeps the tilt the tween left, while the backward case sets z to exactly 0 before reporting.
void Card::finishFoldAndShow(engine::SequenceHandle& sequence, bool isForward)
{
    // The sequence is forgotten before its report, which may start the next move.
    sequence = engine::SequenceHandle();
    syncPicture();
    if (isForward) {
        if (moveForwardCallback) {
            moveForwardCallback(cardArrayIndex);
        }
        return;
    }
    setRotation({m_rotation.x, m_rotation.y, 0});
    if (moveBackCallback) {
        moveBackCallback(cardArrayIndex);
    }
}

// ---- Scale ----

void Card::setBiggerCard()
{
    engine::Tween::scaleTo(node(), kBiggerScale, kDealSeconds);
}

// ---- Survivor satellites ----

void Card::startSurvivorAnimation(int32_t cardIndex, bool isUnfinished)
{
    engine::Node* animationNode = node()->find(kSurvivorAnimationName, engine::Lookup::IncludeInactive);
    if (animationNode == nullptr) {
        animationNode = node()->createChild(std::string(kSurvivorAnimationName));
        animationNode->transform().size = kSize;
        animationNode->addComponent<engine::Image>()->setRaycastTarget(false);
        auto* animator = animationNode->addComponent<engine::Animator>();
        animator->addClip(engine::AnimationClip("Idle", 0, false));
        engine::AnimationClip discard("SurvivorAni", 0.6, false);
        discard.addSprite(0, std::string(kSurvivorLastFrame));
        // The event sits at 0.6 seconds, the full length of the clip, so it marks the end of the
        // discard.
        discard.addEvent(0.6, "SurvivorAni");
        animator->addClip(std::move(discard));
        animator->setDefaultClip("Idle");
        animator->addTransition(std::string(engine::Animator::kAnyState), std::string(kSurvivorTrigger), "SurvivorAni");
        animationNode->addComponent<AnimationReceiver>();
        placeSurvivorPicture(animationNode);
    }
    auto* animator = animationNode->getComponent<engine::Animator>();
    auto* image = animationNode->getComponent<engine::Image>();
    if (isUnfinished) {
        // The animator is switched off while the last frame is set by hand; the animated path
        // switches it on again before triggering.
        animator->setEnabled(false);
        image->setSprite(std::string(kSurvivorLastFrame));
        placeSurvivorPicture(animationNode);
        if (PlayerArea* holder = seat()) {
            holder->startDiscardCardChangeAnimationForSurvivorSats(cardIndex, true);
        }
        return;
    }
    animator->setEnabled(true);
    if (auto* relay = animationNode->getComponent<AnimationReceiver>()) {
        // Renewed for each play, since the node outlives a single discard and the card's seat is
        // looked up afresh. Without a seat the relay gets an empty reference.
        relay->playerArea = seat() != nullptr ? seat()->weakRef(seat()) : engine::WeakRef<PlayerArea>();
    }
    animationNode->transform().localPosition = {0, -0.002F};
    animator->setTrigger(std::string(kSurvivorTrigger));
}

// Puts the animation directly after the card's picture among the siblings. The parent check
// matters because a sibling index only has meaning between children of the same node.
void Card::placeSurvivorPicture(engine::Node* animationNode)
{
    if (engine::Node* face = node()->find(kPictureName, engine::Lookup::IncludeInactive); face != nullptr && face->parent() == node()) {
        animationNode->setSiblingIndex(face->siblingIndex() + 1);
    }
    m_survivorPictureOrder = m_sortingOrder;
}

// Only the picture is emptied; the node and its animator stay for the next startSurvivorAnimation.
void Card::resetSurvivorAnimation()
{
    if (engine::Node* animationNode = node()->find(kSurvivorAnimationName, engine::Lookup::IncludeInactive)) {
        if (auto* image = animationNode->getComponent<engine::Image>()) {
            image->setSprite("");
        }
    }
}

void Card::loadBorderImageForSurvivorSats(const std::string& _redBorderSprite, const std::string& _redBorderBtnSprite)
{
    // Finding either part is enough to stop, so repeated calls neither duplicate the border nor
    // change its pictures.
    if (node()->find(kRedBorderName, engine::Lookup::IncludeInactive) != nullptr
        || node()->find(kRedBorderButtonName, engine::Lookup::IncludeInactive) != nullptr) {
        return;
    }
    engine::Node* border = node()->createChild(std::string(kRedBorderName));
    border->transform().size = kSize;
    border->transform().localPosition = {0, -kRedBorderDrop};
    auto* borderImage = border->addComponent<engine::Image>();
    borderImage->setSprite(_redBorderSprite);
    // Border and button both start invisible; setHiddenRedBorderWithCardIndex switches them
    // together.
    borderImage->setEnabled(false);
    // The controller receives a copy of the index, so cardArrayIndex must already be set by the
    // deal when the border is built.
    border->addComponent<RedCardBorderController>()->cardArrayIndex = cardArrayIndex;
    engine::Node* button = border->createChild(std::string(kRedBorderButtonName));
    button->transform().size = {kSize.x, 0.5F};
    button->transform().localPosition = kRedBorderButtonPosition;
    auto* buttonImage = button->addComponent<engine::Image>();
    buttonImage->setSprite(_redBorderBtnSprite);
    buttonImage->setEnabled(false);
}

// Despite the name, true shows the border and its button and false hides them. Nothing happens
// unless both exist.
void Card::setHiddenRedBorderWithCardIndex(bool isActive)
{
    engine::Node* border = node()->find(kRedBorderName, engine::Lookup::IncludeInactive);
    engine::Node* button = border != nullptr ? border->find(kRedBorderButtonName, engine::Lookup::IncludeInactive) : nullptr;
    if (border == nullptr || button == nullptr) {
        return;
    }
    border->getComponent<engine::Image>()->setEnabled(isActive);
    button->getComponent<engine::Image>()->setEnabled(isActive);
}

// ---- Frames and stop ----

void Card::checkRabbitTap()
{
    if (!isBoardCard || !isRabbitCam || Tessary::tessary == nullptr) {
        return;
    }
    GameView* view = Tessary::tessary->viewAt(getId());
    gameModel* model = view != nullptr ? view->model() : nullptr;
    const engine::EventSystem* events = engine().services().findEvents();
    const engine::Camera* camera = engine::Camera::main(engine());
    if (model == nullptr || !model->isPossibleClickRabbitCard || events == nullptr || camera == nullptr
        || !events->touchBeganThisFrame() || events->isTouchOverInterface()) {
        return;
    }
    const engine::Vec2 pointer = camera->screenToWorldPoint(events->touchStartPosition());
    const engine::Vec2 centre = worldPosition();
    // The tap area is a world-space box around the card, with separate reaches above and below the
    // centre.
    const bool isOver = pointer.x >= centre.x - kRabbitTapHalfWidth && pointer.x <= centre.x + kRabbitTapHalfWidth
        && pointer.y >= centre.y - kRabbitTapBelow && pointer.y <= centre.y + kRabbitTapAbove;
    if (!isOver) {
        return;
    }
    // Cleared before the animation starts, so the same permission cannot open the cards twice,
    // even if several board cards see the touch.
    model->isPossibleClickRabbitCard = false;
    if (BoardCardLayer* board = view->boardCardLayer()) {
        board->startOpenRabbitCardAnimation();
    }
}

// A turn advances one step per update, whatever time has passed. The picture is synced at the end
// on every update, so scale or rotation changed by tweens shows as well.
void Card::update(double /*deltaTime*/)
{
    checkRabbitTap();
    const bool isFirstFrame = engine().time().frameCount() == m_turnStartFrame;
    if (isFlipping && !isFirstFrame) {
        flipCard(false);
    } else if (isReverting && !isFirstFrame) {
        revertCard();
    }
    syncPicture();
}

// True while a turn runs, or when the turn or the sign of the scale differs from what syncPicture
// last applied.
bool Card::updateNeedsFrames() const
{
    const float sign = node()->transform().scale.x < 0 ? -1.0F : 1.0F;
    return isFlipping || isReverting || m_syncedTurn != m_rotation.y || m_syncedSign != sign;
}

// Brings the card to rest where it is: tweens are killed and waiting reports cancelled. It also
// drops the board role, which the next MoveCard sets again, but keeps the card's index, picture
// and stored callbacks.
void Card::stopTimerAndAnimations()
{
    isMoved = false;
    isFlipping = false;
    isReverting = false;
    isBoardCard = false;
    engine::Tween::killTweensOf(node());
    forwardSeq.kill();
    backwardSeq.kill();
    forwardSeq = engine::SequenceHandle();
    backwardSeq = engine::SequenceHandle();
    cancelInvoke(kFlipReportKey);
    cancelInvoke(kDealReportKey);
}
