// The view of one playing card on a seat or on the board: its picture from the chosen deck, the
// deal flight, the turns face up and face down, the fold-and-show moves, the survivor-satellite
// discard and the tap on a rabbit card.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Node;
} // namespace engine

// A card lies in world units; its node carries the placement (position, scale and the turn in
// the plane of the table) and a child picture. A turn about the card's own vertical axis is kept
// as `rotation.y` and drawn by narrowing the picture, so the card shows edge-on at 90 degrees and
// never mirrored: after the face swap the card's x scale turns negative, as the turn leaves it.
class Card : public engine::Component {
public:
    using CallbackMoveCard = std::function<void(int32_t)>;
    using CallbackMoveForward = std::function<void(int32_t)>;
    using CallbackMoveBack = std::function<void(int32_t)>;
    using callbackFlipCardWithString = std::function<void(int32_t)>;

    // Degrees about the card's own axes: x and y out of the table's plane, z in it.
    struct Rotation {
        float x = 0;
        float y = 0;
        float z = 0;
        constexpr bool operator==(const Rotation&) const = default;
    };

    // The size of a card at scale 1, in world units.
    static constexpr engine::Vec2 kSize{0.95F, 1.33F};
    static constexpr std::size_t kDeckSize = 78;
    // Degrees of one turning step; the step does not depend on the frame time.
    static constexpr float kTurnStep = 7;
    static constexpr double kDealSeconds = 0.4;
    static constexpr double kFoldAndShowSeconds = 1.02 / 3;
    static constexpr double kUnanimatedDealReportSeconds = 0.01;
    static constexpr double kUnanimatedFlipReportSeconds = 1;
    static constexpr float kMySeatScale = 0.72F;
    static constexpr float kBiggerScale = 0.721F;
    // Where a seat card starts, from its table view.
    static constexpr engine::Vec2 kDealerPoint{0, 1.4F};
    // The area round a board card's centre that a tap on a rabbit card hits.
    static constexpr float kRabbitTapHalfWidth = 0.29F;
    static constexpr float kRabbitTapBelow = 0.47F;
    static constexpr float kRabbitTapAbove = 0.45F;
    static constexpr std::string_view kBoardLayer = "BoardView";
    static constexpr std::string_view kSeatLayer = "PlayView";
    static constexpr std::string_view kPictureName = "Picture";
    static constexpr std::string_view kRedBorderName = "RedBorder";
    static constexpr std::string_view kRedBorderButtonName = "RedBorderBtn";

    // The card template: a face-down card under `parent`, drawn after its siblings.
    static Card* makeCard(engine::Node* parent, const std::string& name);

    // Picture index of a code: suit base ("c" 0, "d" 26, "h" 52, "s" 65) plus rank position ("A"
    // 0, "2".."9" 1..8, "T" 9, "J" 10, "K" 11, "Q" 12); -1 for "-" and any other text.
    static int32_t convertCardIndex(std::string_view _card);
    // The two decks in deck order; the green clubs and blue diamonds are never chosen.
    static std::array<std::string, kDeckSize> deckPictures(std::string_view deckFolder);

    int32_t getId() const;
    void onChannel(int32_t _channel);

    // Deals the card: a board card is put on its target and turned face up there; a seat card
    // flies from the dealer point. `_callback` (when given) reports `_cardArrayIndex` at the end.
    void MoveCard(engine::Vec2 _target, const std::string& _myCard, int32_t _cardArrayIndex, bool isBoardCard,
        bool isUnfinished, CallbackMoveCard _callback);
    // Turns a face-down card face up; reports `_flipCardIndex` at once when it already is.
    void flipCardWithString(const std::string& _myCard, int32_t _flipCardIndex, callbackFlipCardWithString _callback);
    // One step of a face-up turn.
    void flipCard(bool isUnfinished);
    // Turns a face-up card face down, always animated.
    void runRevertCard(int32_t _flipCardIndex, bool isMySeatCard, callbackFlipCardWithString _callback);
    // One step of a face-down turn.
    void revertCard();
    void moveForwardForFoldAndShowAnimation(engine::Vec2 _target, int32_t reqAniCardCount, CallbackMoveForward _callback);
    void moveBackForFoldAndShowAnimation(engine::Vec2 _target, CallbackMoveBack _callback);

    void setDataModel(const std::string& _myCard);
    void setCard(int32_t _myCardIndex);
    // Puts the card at world (x, y).
    void setCardPosition(engine::Vec2 _position);
    // The picture of an index in the deck the preference chooses; empty for an index outside it.
    std::string getCardSprite(int32_t index) const;
    void bindDefault();
    void setBiggerCard();

    void startSurvivorAnimation(int32_t cardIndex, bool isUnfinished);
    // The drawing order the discard picture was given: its card's, when it was last placed.
    int32_t survivorPictureOrder() const { return m_survivorPictureOrder; }
    void resetSurvivorAnimation();
    void loadBorderImageForSurvivorSats(const std::string& _redBorderSprite, const std::string& _redBorderBtnSprite);
    void setHiddenRedBorderWithCardIndex(bool isActive);
    void stopTimerAndAnimations();

    bool IsRabbitCam() const { return isRabbitCam; }
    void IsRabbitCam(bool value) { isRabbitCam = value; }

    // The placement the turn has left: the card's own angles, its scale and its world position.
    Rotation rotation() const { return m_rotation; }
    void setRotation(Rotation rotation);
    engine::Vec2 scale() const;
    engine::Vec2 worldPosition() const;
    // The picture shown now, its drawing layer and order.
    std::string shownPicture() const;
    const std::string& sortingLayer() const { return m_sortingLayer; }
    int32_t sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int32_t order) { m_sortingOrder = order; }
    // The outline of the card's material; a size of 0 is none.
    void setOutline(float outline, float size);
    float outlineSize() const { return m_outlineSize; }

    bool isFlipping = false;
    bool isReverting = false;
    bool isCardChagneForFlip = false;
    bool isMoved = false;
    engine::Vec2 target;
    int32_t reqAniCardCount = 0;
    bool isRabbitCam = false;
    int32_t cardArrayIndex = 0;
    // -1: face down.
    int32_t myCardIndex = 0;
    std::string myCard;
    bool isBoardCard = false;
    bool isMySeatCard = false;
    std::array<std::string, kDeckSize> cardSprites{};
    std::array<std::string, kDeckSize> cardSpritesFull{};
    std::string backCardSprite;
    std::string backCardSpriteForReShuffle;
    engine::SequenceHandle forwardSeq;
    engine::SequenceHandle backwardSeq;
    int32_t channel = -1;
    CallbackMoveCard moveCallback;
    CallbackMoveForward moveForwardCallback;
    CallbackMoveBack moveBackCallback;
    callbackFlipCardWithString flipCardCakkback;
    int32_t flipCardIndex = -1;

protected:
    void awake() override;
    void start() override;
    void update(double deltaTime) override;
    // Frames while the card turns or its picture does not follow its turn yet; a tap on a
    // rabbit card comes with a frame that input wakes.
    bool updateNeedsFrames() const override;

private:
    static constexpr std::string_view kFlipReportKey = "flipCardCoroutine";
    static constexpr std::string_view kDealReportKey = "flipCardCallBackCoroutineStartCoroutine";
    static constexpr std::string_view kSurvivorTrigger = "survivorAni";

    // Marks a face-up turn begun and takes its first step.
    void startFaceUpTurn(bool isUnfinished);

    engine::Image* picture() const;
    void showPicture(const std::string& sprite, std::string_view layer);
    void showFace(std::string_view layer);
    void showBack();
    // Turns by one step about the vertical axis; the angle stays in [0, 360).
    void turnStep();
    // The picture's width follows the turn, and its sign undoes the card's negative x scale.
    void syncPicture();
    void makeXScaleNegative();
    bool isShownTable() const;
    bool isSplashPotBoard() const;
    bool isReShuffle() const;
    bool isStudOpenCard() const;
    void checkRabbitTap();
    void finishFoldAndShow(engine::SequenceHandle& sequence, bool isForward);
    // The discard picture takes its card's drawing order: it is drawn right over the card's face,
    // under the red border, in the card's place among the seat's cards.
    void placeSurvivorPicture(engine::Node* animationNode);
    class PlayerArea* seat() const;

    Rotation m_rotation;
    // The turn and the sign of the x scale the picture last followed.
    float m_syncedTurn = 0;
    float m_syncedSign = 1;
    std::string m_sortingLayer;
    int32_t m_sortingOrder = 0;
    int32_t m_survivorPictureOrder = 0;
    float m_outline = 0;
    float m_outlineSize = 0;
    // The frame in which the current turn took its first step; the per-frame steps follow from
    // the next frame.
    uint64_t m_turnStartFrame = 0;
    bool m_isTurnWrapped = false;
};
