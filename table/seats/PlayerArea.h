// One seat of one table view: its place, its hole cards, its bet label and its win and knock-out
// animations.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Card;
class ChipAmount;

// The seat's parts are children of its seat place: the bet label "ChipAmountGroup", the win-pot
// and knock-out animation objects, and the hole cards, which the seat makes from the card
// template as it deals them. Positions are world units of the table view.
class PlayerArea : public engine::Component {
public:
    using CallbackGetCard = std::function<void(int32_t seat)>;
    using callbackFlipCard = std::function<void(int32_t seat)>;

    static constexpr std::string_view kChipAmountGroup = "ChipAmountGroup";
    static constexpr std::string_view kWinPotAnimation = "WinPotAnimation";
    static constexpr std::string_view kKnockOutAnimation = "KnockOutAnimation";
    static constexpr std::string_view kRight = "RIGHT";
    static constexpr std::string_view kLeft = "LEFT";
    static constexpr std::size_t kMaxCards = 15;
    static constexpr float kCardScale = 0.35F;
    // The gap between the deals of a multi-card deal, live and when a hand is rebuilt.
    static constexpr double kDealGap = 0.5;
    static constexpr double kRebuildDealGap = 0.1;
    // How long a win or knock-out animation shows.
    static constexpr double kSeatAnimationSeconds = 1.5;

    int32_t channel = -1;
    int32_t playerNum = -1;
    // The screen row; row 0 is the bottom centre.
    int32_t positionNum = -1;
    // The side of the table the seat sits on: "LEFT", "RIGHT" or "NONE".
    std::string directionPosition = "NONE";
    int64_t bounty = -1;
    int64_t prevBounty = -1;
    // Where the bet label last rested, in world units; a winner's chip lands there.
    engine::Vec2 chipAmountGroupLastPos;

    // Hole cards: slot i holds the i-th card dealt; `cardCount` is the index of the last one.
    std::array<engine::WeakRef<Card>, kMaxCards> playercards{};
    int32_t cardCount = 0;
    std::map<int32_t, std::string> reqMoveCard;
    CallbackGetCard getCardCallback;
    std::vector<std::string> cards__GetCard{std::string()};
    bool isUnfinished__GetCard = false;
    double timeoutVar__GetCard = 0;
    bool isCardOpen = false;

    // Builds the seat's parts inside a seat place of that size; the bet label leans towards
    // `towardsCentre` (a unit-length direction in the place's space).
    static PlayerArea* build(engine::Node* place, engine::Vec2 size, engine::Vec2 towardsCentre);

    int32_t getId() const;
    void onChannel(int32_t slot);

    // The seat is the player's own and stands at row 0.
    bool isMySeat6Seat() const;
    ChipAmount* chipAmountGroup() const;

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
    // The texts of the cards the seat holds, slot by slot.
    std::vector<std::string> GetPlayerCard() const;

    void startWinPotAnimation();
    void startKnockOutWinnerAnimation();
    void startKnockOutLoserAnimation();
    // The triggers of the win and knock-out animations started since the seat was made.
    const std::vector<std::string>& seatAnimations() const { return m_seatAnimations; }
    void startDiscardCardChangeAnimationForSurvivorSats(int32_t cardIndex, bool isUnfinished);
    void AnimationCompleteHandler(const std::string& name);
    void stopTimersAndAnimations();

protected:
    void awake() override;

private:
    static constexpr std::string_view kDealKey = "GetCard";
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
