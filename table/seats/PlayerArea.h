// One seat of one table view: the player on it, the stack, the last action and the bet, ante,
// equity and loyalty-point labels.
#pragma once

#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

class AnteAmount;
class ChipAmount;
class GrivelPoints;

namespace engine {
class Node;
class Text;
} // namespace engine

// The seat's parts are children of its seat place: the empty box "EmptyBox", the name box
// "PlayerBox" with the nickname, stack and action texts, and the labels "ChipAmountGroup",
// "AnteAmountGroup", "EquityAmountGroup" and "GrivelPointGroup". Amounts are integer cents.
class PlayerArea : public engine::Component {
public:
    static constexpr std::string_view kEmptyBox = "EmptyBox";
    static constexpr std::string_view kPlayerBox = "PlayerBox";
    static constexpr std::string_view kNickNameText = "PlayerBox/NickNameText";
    static constexpr std::string_view kInfoText = "PlayerBox/InfoText";
    static constexpr std::string_view kActionText = "PlayerBox/ActionText";
    static constexpr std::string_view kChipAmountGroup = "ChipAmountGroup";
    static constexpr std::string_view kAnteAmountGroup = "AnteAmountGroup";
    static constexpr std::string_view kEquityAmountGroup = "EquityAmountGroup";
    static constexpr std::string_view kGrivelPointGroup = "GrivelPointGroup";
    static constexpr std::string_view kTimerText = "TimerText";
    static constexpr std::string_view kTimeBank = "TimeBank";
    static constexpr std::string_view kRight = "RIGHT";
    static constexpr std::string_view kLeft = "LEFT";
    // How long earned loyalty points stay shown.
    static constexpr double kGrivelPointSeconds = 3;

    int32_t channel = -1;
    int32_t playerNum = -1;
    // The side of the table the seat sits on: "LEFT", "RIGHT" or "NONE".
    std::string directionPosition = "NONE";
    int64_t model_maxamount = -1;
    int64_t model_betamount = 0;
    std::string model_action;
    bool model_isSeat = false;
    bool model_reserved = false;
    bool model_isfold = false;
    std::string externalId;
    std::string nickname;
    std::string avatar;
    std::string chipColorType = "Green";
    // "TimeBank", "Lock" or empty for the seat whose turn it is.
    std::string turnSeatStatus;
    // The seat's cards are being shown or flying back to the dealer.
    bool isRunningShowCardsAni = false;
    bool isRunningReturnCardAni = false;

    // Builds the seat's parts inside a seat place of that size; the bet labels lean towards
    // `towardsCentre` (a unit-length direction in the place's space).
    static PlayerArea* build(engine::Node* place, engine::Vec2 size, engine::Vec2 towardsCentre);

    int32_t getId() const;
    void onChannel(int32_t slot);

    // Binds the seat to a server seat and resets its hand display.
    void initLayer(int32_t seat);
    // Applies one seat object ("id", "name", "avatar", "chip", "sitIn", "reserved").
    void setPlayerSeatState(const engine::Json& sitter);
    // Empties the seat; without `isForce` a taken or reserved seat stays as it is.
    void clearSeat(bool isForce);
    void SetAvatar(const std::string& avatarName, bool isForced);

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
    bool isRunningShowCardsAndReturnCardAnimation() const { return isRunningShowCardsAni || isRunningReturnCardAni; }
    void stopTimersAndAnimations();
    // The turn timer: counts the seconds down on the seat (in the time-bank colour while the
    // seat runs on its time bank); when the player's own timer runs out the table controller
    // hears of it. A new run replaces a running one.
    void runTimerAnimation(int32_t seconds, const std::string& status);
    void stopTimerAnimation();
    bool isTimerRunning() const { return m_timer.isRunning(); }

    ChipAmount* chipAmountGroup() const;
    AnteAmount* anteAmountGroup() const;
    ChipAmount* equityAmountGroup() const;
    GrivelPoints* grivelPointGroup() const;

protected:
    void awake() override;

private:
    engine::Routine runTimer(int32_t seconds);
    void setText(std::string_view path, const std::string& text) const;
    void showTaken(bool isTaken) const;

    engine::RoutineHandle m_timer;
};
