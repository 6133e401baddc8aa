// One seat of one table view: the player on it, the stack, the last action, the turn timer, the
// hole cards, the bet, ante, equity and loyalty-point labels, and the win and knock-out
// animations.
#pragma once

#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"
#include "platform/signal/Completion.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Color.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TweenTarget;
} // namespace engine

class AnteAmount;
class Card;
class PlayerBox;
class gameModel;
class ChipAmount;
class GrivelPoints;

namespace engine {
class Node;
class Text;
} // namespace engine

// The seat's parts are children of its seat node: the avatar frame "AvatarBox" (with "Avatar"
// and "AvatarLight"), the name box "PlayerBox" (Part of its own, with the taken seat's box and
// the free seat's box), the bounty box "PkoBox", the turn timer "TimerText", the labels
// "ChipAmountGroup", "AnteAmountGroup", "EquityAmountGroup" and "GrivelPointGroup", the win-pot
// and knock-out animation objects, and the hole cards, which the seat makes from the card
// template as it deals them. Amounts are integer cents; positions are world units of the table
// view. The seat stands at a screen row (`positionNum`, row 0 the bottom centre) that every
// rotation of the table changes; `playerNum` is the server's seat number and never changes.
class PlayerArea : public engine::Component {
public:
    using CallbackGetCard = std::function<void(int32_t seat)>;
    using callbackFlipCard = std::function<void(int32_t seat)>;
    using callbackBeforeFoldAndShowCards = std::function<void()>;
    using CallbackMoveOutSeatsForRush = std::function<void(int32_t seat)>;
    using CallbackMoveInSeatsForRush = std::function<void(int32_t seat)>;
    using CallbackStartDiscardAnimation = std::function<void()>;

    static constexpr std::string_view kPlayerBox = "PlayerBox";
    static constexpr std::string_view kAvatarBox = "AvatarBox";
    static constexpr std::string_view kAvatar = "AvatarBox/Avatar";
    static constexpr std::string_view kAvatarLight = "AvatarBox/AvatarLight";
    static constexpr std::string_view kPkoBox = "PkoBox";
    static constexpr std::string_view kPkoLabel = "PkoBox/PkoLabel";
    static constexpr std::string_view kChipAmountGroup = "ChipAmountGroup";
    static constexpr std::string_view kAnteAmountGroup = "AnteAmountGroup";
    static constexpr std::string_view kEquityAmountGroup = "EquityAmountGroup";
    static constexpr std::string_view kGrivelPointGroup = "GrivelPointGroup";
    static constexpr std::string_view kTimerText = "TimerText";
    static constexpr std::string_view kTimeBank = "TimeBank";
    static constexpr std::string_view kLock = "Lock";
    // The turn ring, the glow round the user's avatar and the opponent's highlight border, all
    // inside the avatar frame.
    static constexpr std::string_view kProgressBar = "AvatarBox/ProgressBar";
    static constexpr std::string_view kPlayerGlow = "AvatarBox/PlayerGlow";
    static constexpr std::string_view kPlayerBorder = "AvatarBox/PlayerBorder";
    static constexpr std::string_view kWinPotAnimation = "WinPotAnimation";
    static constexpr std::string_view kKnockOutAnimation = "KnockOutAnimation";
    static constexpr std::string_view kRight = "RIGHT";
    static constexpr std::string_view kLeft = "LEFT";
    static constexpr std::string_view kNone = "NONE";
    static constexpr std::string_view kSitOut = "SitOut";
    static constexpr std::string_view kRemoveStyle = "Remove";
    // How long earned loyalty points stay shown.
    static constexpr double kGrivelPointSeconds = 3;
    static constexpr std::size_t kMaxCards = 15;
    static constexpr float kCardScale = 0.35F;
    static constexpr engine::Vec2 kAvatarSize{1.2F, 1.2F};
    static constexpr float kAvatarScale = 0.48F;
    static constexpr float kAvatarBackScale = 0.43F;
    // How often the turn ring moves on.
    static constexpr double kRingStepSeconds = 0.15;
    // How the glow's alpha changes each second.
    static constexpr float kGlowRate = 1.5F;
    // How long after the user's time ran out an unanswered selection counts as a lost connection.
    static constexpr double kSelectionBufferSeconds = 5;
    // The flight of folded cards back to the dealer: its speed divides the distance by this, and
    // it ends this long before its full time.
    static constexpr float kReturnDistanceDivisor = 1.05F;
    static constexpr float kReturnCutSeconds = 0.7F;
    // The pause of a fold-and-show with the cards held forward.
    static constexpr double kFoldAndShowPause = 2;
    // Where the pot lies from the table view's centre; the bets fly there.
    static constexpr engine::Vec2 kPotPoint{0, 2.6F};
    // The gap between the deals of a multi-card deal, live and when a hand is rebuilt.
    static constexpr double kDealGap = 0.5;
    static constexpr double kRebuildDealGap = 0.1;
    // How long a win or knock-out animation shows.
    static constexpr double kSeatAnimationSeconds = 1.5;

    int32_t channel = -1;
    int32_t playerNum = -1;
    // The screen row; row 0 is the bottom centre. Takes `playerNum` when first bound.
    int32_t positionNum = -1;
    int32_t positionNumForKnockOut = -1;
    // The side of the table the seat sits on: "LEFT", "RIGHT" or "NONE"; and the side its
    // knock-out animation plays to, the mirror of it.
    std::string directionPosition = std::string(kNone);
    std::string directionPosForKnockOut = std::string(kNone);
    int64_t model_maxamount = -1;
    int64_t model_betamount = 0;
    std::string model_action;
    bool model_isSeat = false;
    bool model_reserved = false;
    bool model_reservedForWaitPlayer = false;
    bool model_isfold = false;
    std::string externalId;
    std::string nickname;
    std::string avatar;
    int64_t capChip = -1;
    std::string chipColorType = "Green";
    // The player note: {"isNote", "text", "style"}.
    engine::Json noteInfo = engine::Json::object();
    bool isPlayItSafeDisplay = false;
    int64_t pkoValue = 0;
    bool isTargetBountyPlayer = false;
    bool isAllInSoundPlayed = false;
    int32_t TIME_OF_SHOWING_TIMER = 12;
    // "TimeBank", "Lock" or empty for the seat whose turn it is.
    std::string turnSeatStatus;
    // The seat's cards are being shown after a fold, or flying back to the dealer.
    bool isRunningShowCardsAnimation = false;
    bool isReturnCardAnimation = false;
    bool isMovedCard = false;
    engine::Vec2 targetCard;
    std::array<float, kMaxCards> movePerDistanceCards{};
    std::array<float, kMaxCards> timePassedForCards{};
    std::array<float, kMaxCards> cardAniDurations{};
    engine::Json cardArrayForFoldAndShow = engine::Json::array();
    callbackBeforeFoldAndShowCards foldAndShowCardCallback;
    // The fast-fold slide: the seat's local target, its speed and its time so far.
    static constexpr float kRushSlideDistance = 5;
    static constexpr float kRushSlideSeconds = 1.01F;
    bool isMovedSeat = false;
    engine::Vec2 targetSeat;
    float movePerDistanceSeat = 0;
    float timePassedForSeat = 0;
    float seatAniDuration = 0;
    CallbackMoveOutSeatsForRush moveSeatCallback;
    CallbackMoveInSeatsForRush moveSeatInCallback;

    // Survivor satellites: the card chosen to throw away (-1: none yet), whether card taps are
    // ignored, the cards' resting height before one rose (lowest float: not recorded yet).
    static constexpr float kDumpCardRise = 0.15F;
    static constexpr int32_t kHideAllRedBorders = std::numeric_limits<int32_t>::min();
    int32_t selectedDumpCard = -1;
    bool ignoreCardClick = true;
    float originalYCardPosForDumpCardSelectionAni = std::numeric_limits<float>::lowest();
    std::string redBorderSprite = "cards/survivor_red_border";
    std::string redBorderBtnSprite = "cards/survivor_red_border_button";
    // The discard the server announced, and the swap of the discarded card with card 0.
    int32_t cardIndex = 0;
    bool survivorIsUnfinished = false;
    CallbackStartDiscardAnimation startDiscardAnimationForSurvivorSatsCallback;
    bool isMovingCard0 = false;
    bool isMovingCardIndex = false;
    engine::WeakRef<Card> movingTarget0;
    engine::WeakRef<Card> movingTargetCardIndex;
    engine::Vec2 startPosition0;
    engine::Vec2 startPositionCardIndex;
    engine::Vec2 destination0;
    engine::Vec2 destinationCardIndex;
    float elapsedTime0 = 0;
    float elapsedTimeCardIndex = 0;
    float duration = 0.15F;

    // The turn ring: the percent of the decision time used and its filled angle ("_Arc1").
    bool isProgressAni = false;
    float progressCurrentValue = 0;
    float arc1 = 0;
    int32_t turnSec = 0;
    float totalTimeStamp = 0;
    float currentTimeStamp = 0;
    // Whole seconds left, counted down once a second.
    int32_t time = 0;
    bool isSitOutTimeBank = false;
    bool isSeatsOnRebuy = false;
    bool isAvatarToFront = false;
    float lastVibrationTime = 0;
    bool isPlayerGlowAniOn = false;
    bool startPlayerGlow = false;
    bool isPlayerGlowing = false;
    engine::Color playerGlowColor = engine::Color::kWhite;
    bool isSetupGlowImgFilter = false;
    bool doNotAnimationOnPlayer = false;
    int64_t bounty = -1;
    int64_t prevBounty = -1;
    // Where the bet label last rested, in world units; a winner's chip lands there.
    engine::Vec2 chipAmountGroupLastPos;
    // The bet and ante labels' home positions inside the seat.
    engine::Vec2 chipAmountHomePos;
    engine::Vec2 anteAmountHomePos;

    // Hole cards: slot i holds the i-th card dealt; `cardCount` is the index of the last one.
    std::array<engine::WeakRef<Card>, kMaxCards> playercards{};
    int32_t cardCount = 0;
    std::map<int32_t, std::string> reqMoveCard;
    CallbackGetCard getCardCallback;
    std::vector<std::string> cards__GetCard{std::string()};
    bool isUnfinished__GetCard = false;
    double timeoutVar__GetCard = 0;
    bool isCardOpen = false;

    // Builds the seat's parts under its seat node.
    static PlayerArea* build(engine::Node* seat);

    int32_t getId() const;
    void onChannel(int32_t slot);

    // Binds the seat to a server seat and resets its hand display.
    void initLayer(int32_t seat);
    // Places the seat's parts for a screen row: sides, name box, empty box, bounty box, avatar
    // and bet labels.
    void setPlayerPosition(int32_t posnode, bool isUnfinished = false);
    void setPlayerDirectionPosition(std::string_view side);
    void setPlayerDirectionPosForKnockOut(std::string_view side);
    void setAvatarPosition();
    void setBettingChipPosition();
    // Applies one seat object ("seat", "chip", "sitIn", "reserved", "id", "bounty",
    // "bountyTarget", "name", "avatar").
    void setPlayerSeatState(const engine::Json& sitter);
    void setReservation(bool isTrue);
    void setJoinRestriction(bool isRestrictedJoinTable);
    // "Reserved", "Join" or any other type (the plain empty look).
    void setEmptyBoxColor(std::string_view type);
    // Empties the seat; without `isForce` a taken or reserved seat stays as it is.
    void clearSeat(bool isForce);
    void setSitIn();
    // Lit (true) or dimmed seat.
    void setPlayerOn(bool isTrue);
    void initPlayerBox();
    bool getIsSeat() const { return model_isSeat; }
    // Taken, not folded and holding cards.
    bool getPlayIn() const;
    void updateViewGetCardCondition();
    void SetAvatar(const std::string& avatarName, bool isForced);
    void SetDefaultAvatar();
    void showPkoBox(bool isShow, int64_t value);
    void setPkoBoxInfo(int64_t value);
    void bindTargetBountyToPlayer(bool isBountyTarget) { isTargetBountyPlayer = isBountyTarget; }
    void setNoteInfo(const std::string& text, const std::string& style, bool isNote);
    void infoBoxDecoration(const std::string& style);
    // {"isNote", "externalId", "text", "style"}.
    engine::Json getNoteInfo() const;
    PlayerBox* playerBox() const;

    // The bet (or this ante) goes into the pot; `done` runs when it has arrived, at once when
    // nothing flies (no bet, animations off, the table not shown), and is dropped when the
    // flight is stopped.
    void collectChip(bool isAnimation, engine::Completion done);
    void collectAnte(bool isAnimation, int64_t ante, engine::Completion done);
    static constexpr double kCollectSeconds = 0.65;
    // Chips for an action: the blinds, antes, dead blinds and calls add to the bet, every other
    // flag replaces it; raises, bets, all-ins and blinds show yellow, the rest green.
    void betChip(const std::string& btnFlag, int64_t betAmount, bool isUnfinished);
    void betChipForGatheringAni(int64_t betAmount);
    void finishRound();
    // A cap of 0 or more; a negative one is ignored.
    void setPlayerCapChip(int64_t cap);
    void setLatestAction(const std::string& action);
    void setPlayItSafeAction(int64_t playItSafeAmount);
    void unsetPlayItSafeAction();
    void playAllInSuspense();
    // The sounds the seat asked for since it was made.
    const std::vector<int32_t>& soundsPlayed() const { return m_sounds; }

    void setChips(int64_t amount, std::string_view colorType);
    // A win: the won chips are added to the bet in front of the seat and to the stack.
    void setWinChip(int64_t playerChip, int64_t winChip);
    // An uncalled bet comes back: bet and stack take the given values.
    void returnChip(int64_t betChip, int64_t playerBalance);
    void setEquity(const std::string& percentage, std::string_view colorType);
    void unsetEquity();
    // Shows an action; a stack of 0 or more replaces the stack.
    void setPlayerAction(const std::string& action, int64_t playerAmount, int64_t betChip);
    // Shows the points for a while when they are positive.
    void setGrivelPoints(int32_t points);
    void updateAmount(int64_t amount);
    // The name box shows the stack in the table's display rule.
    void updatePlayerBalance();
    void setAllAmountWithShowChipsModel();
    int64_t getPlayerAmount() const { return model_maxamount; }
    int64_t getBetAmount() const { return model_betamount; }
    bool isRunningShowCardsAndReturnCardAnimation() const { return isRunningShowCardsAnimation || isReturnCardAnimation; }
    // The turn ring fills over `time` seconds (the seconds show below the seat once few are
    // left); each second of the user's turn goes to the multi-table bar, and a full ring at the
    // user's seat is the time-out. A new run replaces a running one.
    void runTimerAnimation(int32_t time, bool isSitOutTimeBank, bool isSeatsOnRebuy);
    void stopTimerAnimation();
    bool isRunningTimer() const { return isProgressAni; }
    bool isTimerRunning() const { return isRunningTimer(); }
    // The ring's colour by the turn status.
    void ReformGlowLayer();
    engine::Color ringColour() const;
    void frontToAvatar();
    void backToAvatar();
    void RunScheduleWithSec();
    void setFocuse(bool isNoSound);
    void runPlayerGlowAni() { isPlayerGlowAniOn = true; }
    void stopPlayerGlowAni();
    void setHighlightGlowAvatar(bool isShow);
    void resetUpPlayerGlowImg();
    void setUpGlowImgFilter(bool isReset);
    void updateTimeToShowTimerBySpeedType();

    ChipAmount* chipAmountGroup() const;
    AnteAmount* anteAmountGroup() const;
    ChipAmount* equityAmountGroup() const;
    GrivelPoints* grivelPointGroup() const;

    // The seat is the player's own and stands at row 0.
    bool isMySeat6Seat() const;

    // Removes every card of the seat.
    void initCard();
    // The world position of card `index` in the fan of the seat's current cards.
    engine::Vec2 getCardPosition(int32_t index) const;
    void setCardPosition();
    // The same for the cards that are not flying in.
    void setCardPositionWhenDoNotMoving();
    // Deals the cards one after another from the dealer point; `callback` reports the seat when
    // the last has landed.
    void GetCard(const std::vector<std::string>& cards, CallbackGetCard callback, bool isUnfinished);
    void assignCard(const std::string& _mycard, bool isUnfinished);
    // Turns the seat's cards face up with the texts; `callback` reports the seat when every turn
    // has ended.
    void flipCard(const engine::Json& cards, callbackFlipCard callback, const engine::Json& dumpCards);
    bool getOpenCard() const { return isCardOpen; }
    // Turns the seat's cards face down again.
    void revertCard(callbackFlipCard callback);
    // The fold: the seat is dimmed and its cards fly back to the dealer, or go at once.
    void returnCard(bool isAnimation);
    // A folded player shows cards: forward, a pause, back, face down and back to the dealer;
    // `cb` runs once at the end, at once when there is nothing to show.
    void beforeFoldAndShowCardsAnimation(const engine::Json& cardArray, callbackBeforeFoldAndShowCards cb);
    void foldAndShowCardsAnimationForForward();
    void foldAndShowCardsAnimationForBack();
    void afterFoldAndShowCardsAnimation();
    std::vector<std::string> GetMyCards() const { return GetPlayerCard(); }
    // The texts of the cards the seat holds, slot by slot.
    std::vector<std::string> GetPlayerCard() const;

    void startWinPotAnimation();
    void startKnockOutWinnerAnimation();
    void startKnockOutLoserAnimation();
    // The triggers of the win and knock-out animations started since the seat was made.
    const std::vector<std::string>& seatAnimations() const { return m_seatAnimations; }
    // Fast fold: the seat leaves to the left (the user's own seat stays) or comes in from the
    // right to its row; `callback` reports the seat once, at once when nothing slides (the
    // user's seat, animations off, a table not shown, a rebuilt table).
    void moveOutSeatForRush(CallbackMoveOutSeatsForRush callback);
    void moveInSeatForRush(int32_t newMySeat, CallbackMoveInSeatsForRush callback, bool isUnfinished);

    // Survivor satellites: the hand starts without a choice; once the user's cards are dealt
    // they get their red borders and card 1 is the default choice; a tap chooses a card, which
    // rises; the announced discard plays its animation and the discarded card swaps places with
    // card 0. Nothing happens at other tables.
    void initPlayerAreaVariables() { selectedDumpCard = -1; }
    void loadBorderImageForSurvivorSats();
    void initDumpCardForSurvivalSats();
    void selectCardForSurvivorSats(int32_t index);
    // The red border on card `index` only; kHideAllRedBorders hides all and blocks the taps.
    void setHiddenRedBorderWithCardIndex(int32_t index);
    // `discardCards`' first key is the discarded card's index. A rebuilt hand swaps at once and
    // passes no callback.
    void startDiscardAnimationForSurvivorSats(const engine::Json& discardCards, bool isUnfinished,
        CallbackStartDiscardAnimation callback);
    void startDiscardCardChangeAnimationForSurvivorSats(int32_t cardIndex, bool isUnfinished);
    void updateCardIndices(int32_t cardIndex);
    void MoveAnimation(Card* target0, engine::Vec2 position);
    void MoveAnimation(Card* target0, engine::Vec2 position0, Card* targetCardIndex, engine::Vec2 positionCardIndex);
    // The discard animation's end event.
    void AnimationCompleteHandler(const std::string& name);
    void stopTimersAndAnimations();

protected:
    void awake() override;
    void update(double deltaTime) override;
    bool updateNeedsFrames() const override;

private:
    void stepReturnCards(float deltaTime);
    void stepSeatSlide(float deltaTime);
    void stepSurvivorCards(float deltaTime);
    bool isRushSlideShown() const;
    bool isSurvivorTable() const;
    engine::Vec2 rushSeatPosition() const;
    void stepTimerRing(float deltaTime);
    void stepGlow(float deltaTime);
    void startSelectionBufferWatch();
    void showTimerText();
    bool isMySeat() const;
    bool isShownTable() const;
    void playSound(int32_t number);
    // Moves the label to the pot; `done` runs at its end, or with the end state when stopped.
    void startChipFlight(engine::Node* label, engine::Vec2 home, engine::Completion done);
    // Ends a running bet or ante flight at once at its end state; a stop drops its completion.
    void finishChipFlight(bool isDrop);
    std::vector<int32_t> foldAndShowCards() const;
    void endFoldAndShow();
    void showTaken(bool isTaken) const;
    bool isJackpotSkin() const;
    const gameModel* tableModel() const;

    struct ChipFlight {
        engine::WeakRef<engine::TweenTarget> label;
        engine::Vec2 home;
        engine::TweenHandle tween;
        engine::Completion done;
    };
    std::vector<ChipFlight> m_flights;
    std::vector<int32_t> m_sounds;
    std::map<int32_t, std::string> m_pendingReverts;
    std::map<int32_t, std::string> m_pendingShowMoves;
    callbackFlipCard m_revertCallback;
    uint64_t m_showGeneration = 0;
    bool m_isTickOn = false;
    bool isInvokeWanted() const;
    bool isAnimationShown(bool isAnimation) const;

    static constexpr std::string_view kDealKey = "GetCard";
    static constexpr std::string_view kFoldAndShowBackKey = "foldAndShowBack";
    static constexpr std::string_view kSeatAnimationKey = "seatAnimation";

    std::string sideForKnockOut() const;
    void playSeatAnimation(std::string_view objectName, const std::string& trigger);
    Card* cardAt(int32_t index) const;
    void dealNext();
    void onCardLanded(int32_t index);

    std::vector<std::string> m_seatAnimations;
    std::map<int32_t, std::string> m_pendingFlips;
    callbackFlipCard m_flipCallback;
    uint64_t m_dealGeneration = 0;
};
