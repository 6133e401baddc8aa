// The board of one table view: the community cards with a run-it-twice hand's second board and
// the rabbit cards, the splash-pot layout, the total, main and side pots, the flight of the win
// chips to the winners and the all-in impact effects.
#pragma once

#include "core/inc_mode.h"
#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"
#include "platform/signal/Completion.h"
#include "platform/time/ElapsedTime.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stack>
#include <string>
#include <string_view>
#include <vector>

class Card;
class ChipAmount;
class RabbitCard;

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

// The board's parts are children of its node (BoardCardLayerBuilder): the card-place backgrounds
// "BoardCardBg", the total-pot group, the main-pot line and the side-pot group; cards, rabbit
// overlays, the win chip and the effect objects are made under it as they are needed. Cards are
// card widgets; the board learns their ends through their completion callbacks, the effects'
// ends through the animation relay. Positions are world units.
class BoardCardLayer : public engine::Component {
public:
    using callbackGetCard = std::function<void(int32_t cardCount)>;
    using CallbackAssignCard = std::function<void(int32_t index)>;
    using CallbackChangeRunItCard = std::function<void(int32_t index)>;
    using callbackWinChipMove = std::function<void()>;

    static constexpr int kCardPlaceCount = 5;
    static constexpr std::size_t kRabbitCardCount = 3;
    static constexpr std::size_t kSidePotLabelCount = 6;
    static constexpr float kCardScale = 0.64F;
    static constexpr float kSecondBoardScale = 0.57F;
    static constexpr engine::Vec2 kSecondBoardOffset{0.1F, -0.4F};
    static constexpr float kPlaceGap = 0.68F;
    static constexpr float kCardRise = 0.5F;
    static constexpr double kRunItTwiceRevealStep = 3;
    static constexpr double kWinnerHighlightWait = 1.2;
    static constexpr double kSplashPotFrameSeconds = 0.1;
    static constexpr int kSplashPotLastFrame = 13;
    static constexpr double kSplashPotRotateWait = 0.4;
    static constexpr engine::Vec2 kSplashPotChipPosition{0, -1.1F};
    static constexpr float kSplashPotCapY = 1.4F;
    static constexpr double kWinChipFlightSeconds = 1.5;
    static constexpr double kWinChipLandingLead = 0.1;
    static constexpr double kWinChipStaySeconds = 1;
    // Where the win chip starts, from the table view.
    static constexpr engine::Vec2 kWinChipStart{0, 2.6F};
    static constexpr float kGlowFadeSpeed = 2.5F;
    static constexpr std::string_view kPendingDealMark = "job_change_card";
    static constexpr std::string_view kJackpotTotalPotBgSprite = "jackpot_total_pot_bg";
    static constexpr float kJackpotTotalPotTitleSize = 0.14F;
    static constexpr float kJackpotTotalPotTextMaxSize = 0.25F;

    // Part names below the board.
    static constexpr std::string_view kCardBgGroup = "BoardCardBg";
    static constexpr std::string_view kTotalPotGroup = "TotalPotGroup";
    static constexpr std::string_view kTotalPotChipImg = "TotalPotGroup/TotalPotChipImg";
    static constexpr std::string_view kTotalPotBg = "TotalPotGroup/TotalPotBg";
    static constexpr std::string_view kTotalPotText = "TotalPotGroup/TotalPotText";
    static constexpr std::string_view kTotalPotMLTxt = "TotalPotGroup/TotalPotMLTxt";
    static constexpr std::string_view kMainPotText = "MainPotText";
    static constexpr std::string_view kSidePotGroup = "SidePotGroup";
    static constexpr std::string_view kSidePotMLText = "SidePotGroup/SidePotMLText";
    static constexpr std::string_view kSplashPotChip = "SplashPotChip";
    static constexpr std::string_view kSmallFlash = "Ani_SmallFlash";
    static constexpr std::string_view kGlow = "glowAni";
    static constexpr std::string_view kFlash = "Ani_Flash";
    static constexpr std::string_view kCrack = "Ani_Crack";
    static std::string cardPlaceName(int place) { return "CardPlace" + std::to_string(place); }
    static std::string sidePotName(std::size_t label) { return "SidePot" + std::to_string(label); }

    // ---- Card side ----
    int32_t getId() const;
    void onChannel(int32_t _channel);
    // The centre of a board place in world units.
    engine::Vec2 getPosition(int32_t index) const;
    // Deals the cards onto the next places; the callback, when given, reports the card count once
    // every card (and a differing second board) shows.
    void setCardArry(const engine::Json& communityCardArry, const engine::Json& _communityCardsArryForRunItMore,
        bool isUnfinished, callbackGetCard _callback);
    void assignCard(const std::string& _mycard, bool isUnfinished, CallbackAssignCard _callback);
    void assignCardForRunItTwice(const std::string& _mycard);
    void changeRunItCard(int32_t i, bool isAnimation, CallbackChangeRunItCard _callback);
    engine::Routine runChangeRunItCard(int32_t i, double timeout, CallbackChangeRunItCard _callback);
    void startWinPotAnimationForRunItTwice(double timeout);
    void setRabbitCard(const engine::Json& rabbitCard, bool isUnfinished);
    void startOpenRabbitCardAnimation();
    void setRabbitAnimation_();
    // Resets the board for a new hand or a table snapshot.
    void initLayer();
    // Hides the card-place backgrounds: a stud table has no board cards.
    void setHiddenBoardCardBgForStud();
    void runSplashPotHandAnimation();
    void rotateBoardCardForSplashPotHandAnimation();
    engine::Routine rotateBoardCards();
    // Ends the splash-pot effect on the board.
    void clearSplashPotHandAnimationObj();
    bool isSplashPotEffectOn() const;
    void AnimationCompleteHandler(const std::string& name);
    // Stops everything on the board when its table is left; a result presentation that held
    // the table's turn hands it back.
    void stopTimersAndAnimations();

    // ---- Pot side ----
    void setTotalPot(int64_t potAmount);
    void showMainPotView(bool isShow, int64_t mainPotValue);
    void setMainPot(int64_t mainPotValue);
    // The first entry is the main pot, the others side pots.
    void setSidePot(const std::vector<int64_t>& potArray);
    void exposeSidePots(const std::vector<int64_t>& potArray);
    void adjustSidePotPositionsForJackpotUi();
    void setAllAmountWithShowChipsModel();
    void setTotalPotAmountWithShowChipsModel();
    void setSidePotsAmountWithShowChipsModel();
    void setMainPosAmountWithShowChipsModel();
    // Presents a hand's result: a chip flies to each winner in turn, then the hand is finished.
    // The presentation keeps `handBack` (the result's turn) and hands it on to the hand finish;
    // stopped on the way, it drops it.
    void startWinChipAnimation(const std::vector<engine::Json>& highwinners, const std::vector<engine::Json>& lowwinners,
        bool isAnimation, engine::Completion handBack = {});
    void startWinAnimation(bool isAnimation);
    void winChipMove(const engine::Json& winData, callbackWinChipMove _callback);
    void StartAllInAnimation(inc_mode::AnimationType type, int32_t boardCardIndex);
    void StopAllInAnimation(inc_mode::AnimationType type);
    void ResetAllInAnimation();
    void StartAllInSmallFlashAnimation(int32_t boardCardIndex);
    void StartAllInGlowAnimation(int32_t boardCardIndex);
    void StartAllInFlashAnimation(int32_t boardCardIndex);
    void StartAllInCrackInAnimation(int32_t boardCardIndex);
    void StartAllinCrackOutAnimation();
    void StopAllInSmallFlashAnimation();
    void StopAllInGlowAnimation();
    void StopAllInCrackAnimation();
    void StopAllInFlashAnimation();

    // The parts of the visual design.
    engine::Node* totalPotGroup() const;
    engine::Text* totalPotText() const;
    engine::Text* totalPotMLTxt() const;
    engine::Text* mainPotText() const;
    engine::Node* sidePotGroup() const;
    engine::Text* sidePotMLText() const;
    ChipAmount* sidePotLabel(std::size_t label) const;
    Card* boardCard(int32_t index) const;
    Card* secondBoardCard(int32_t index) const;
    RabbitCard* rabbitCardOverlay(std::size_t index) const;
    engine::Node* winChipNode() const;
    bool isRunningAni(inc_mode::AnimationType type) const;

    // ---- Card-side state ----
    std::array<engine::WeakRef<Card>, kCardPlaceCount> boardcards{};
    int32_t cardCount = 0;
    std::array<engine::WeakRef<Card>, kCardPlaceCount> boardCardForRunItTwice{};
    int32_t animationRunItCnt = 0;
    std::array<engine::RoutineHandle, kCardPlaceCount> runChangeRunItCardCoroutines{};
    std::map<int32_t, std::string> reqGetCards;
    engine::RoutineHandle winPotAniCoroutineForRunItTwice;
    std::vector<std::string> splashPotChipSprites;
    engine::RoutineHandle splashPotHandCoroutine;
    std::array<engine::WeakRef<RabbitCard>, kRabbitCardCount> rabbitCards{};
    std::vector<int32_t> rabbitCardIndexes;
    int32_t channel = -1;
    callbackGetCard getCardCallback;

    // ---- Pot-side state ----
    bool isMovedChip = false;
    float movePerDistanceChip = 0;
    engine::Vec2 targetWinChipPosition;
    float timePassed = 0;
    // `timePassed` summed exactly, so a chip lands in the frame that reaches its time.
    engine::ElapsedTime chipElapsed;
    float chipAniDuration = 0;
    bool isExistMySeatInWinArray = false;
    std::stack<engine::Json> winArray;
    bool isGlowAni = false;
    bool isGlowingAni = false;
    std::string glowAniType = "NONE";
    bool isSmallFlashAni = false;
    float fadeSpeed_ = kGlowFadeSpeed;
    bool isCrackInAni = false;
    bool isCrackOutAni = false;
    bool isFlashAni = false;
    int64_t totalPotAmount = -1;
    int64_t mainPotAmount = -1;
    callbackWinChipMove winChipMoveCallback;

protected:
    void awake() override;
    void start() override;
    void update(double deltaTime) override;
    // Frames while an effect waits for its trigger, the glow fades or the won chips fly.
    bool updateNeedsFrames() const override
    {
        return isSmallFlashAni || isFlashAni || isCrackInAni || isCrackOutAni || isGlowAni || isMovedChip;
    }

private:
    // The alternative board of the deal under way.
    engine::Json m_secondRunBoard;
    bool m_hasSecondRunBoard = false;
    bool m_isUnfinishedDeal = false;
    // The cards of a deal are being handed out: their reports do not complete it yet.
    bool m_isDealing = false;
    // The caller's callback while the second board is being revealed.
    std::shared_ptr<callbackGetCard> m_revealCompletion;
    // Bumped by every reset: the reports of cards dealt before it are not counted.
    uint64_t m_dealGeneration = 0;
    std::map<inc_mode::AnimationType, bool> m_isRunningAni;
    engine::Completion m_resultHandBack;
    bool m_isPresenting = false;
    // The losers' knock-out of the result being presented has still to play.
    bool m_isKnockOutPending = false;
    engine::WeakRef<ChipAmount> m_winChip;
    uint64_t m_winChipCount = 0;

    void onCardDealt(int32_t index, uint64_t generation);
    void completeDeal();
    void removeCards();
    void resetPots();
    void applyJackpotPotLayout();
    engine::Node* partNode(std::string_view path) const;
    engine::Text* textAt(std::string_view path) const;
    std::string amountText(int64_t amount) const;
    engine::Node* makeEffect(std::string_view name, int32_t boardCardIndex, engine::Vec2 offset, float scale);
    engine::Node* effectObject(std::string_view name) const;
    void removeEffect(std::string_view name);
    void fireDueTriggers();
    void stepGlow(double deltaTime);
    void stepWinChip(double deltaTime);
    void landWinChip();
    void endPresentation();
    engine::Routine playSplashPotFrames();
    engine::Routine waitForWinnerHighlight(double timeout);
    void highlightWinner(int32_t seat);
    bool isBountyWinner(int32_t seat) const;
};
