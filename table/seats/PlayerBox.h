// The name box of one seat: the player's nickname (or for a while the last action) and the
// stack, the free seat's join box, and the seat's touches.
#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"
#include "platform/ui/Color.h"

#include <cstdint>
#include <string>
#include <string_view>

class PlayerArea;

namespace engine {
class Node;
class Text;
} // namespace engine

// A child "PlayerBox" of its seat (`PlayerArea`). Its parts: "InfoBox" (the taken seat's box
// with the backgrounds "InfoBg" and "InfoBgForMySeat", the texts "NickNameText" and "InfoText"
// and the note mark "InfoBoxDecoration") and "EmptyBox" (the free seat's box with its text
// "JoinTableTxt"). Every frame it looks at a touch that began on the table (not on a control):
// on a free seat it starts the join, on another player's box it opens the player note, on the
// user's own box it switches the table's amounts between money and big blinds.
class PlayerBox : public engine::Component {
public:
    static constexpr std::string_view kInfoBox = "InfoBox";
    static constexpr std::string_view kEmptyBox = "EmptyBox";
    static constexpr std::string_view kNickNameText = "InfoBox/NickNameText";
    static constexpr std::string_view kInfoText = "InfoBox/InfoText";
    static constexpr std::string_view kInfoBg = "InfoBox/InfoBg";
    static constexpr std::string_view kInfoBgForMySeat = "InfoBox/InfoBgForMySeat";
    static constexpr std::string_view kInfoBoxDecoration = "InfoBox/InfoBoxDecoration";
    static constexpr std::string_view kJoinTableTxt = "EmptyBox/JoinTableTxt";
    static constexpr engine::Vec2 kInfoBoxSize{0.84F, 0.44F};
    static constexpr engine::Vec2 kEmptyBoxSize{0.9F, 0.5F};

    // An action text gives way to the nickname after this long (not on the jackpot skin).
    static constexpr double kNicknameReturnSeconds = 2;
    static constexpr double kJoinDelaySeconds = 0.02;
    // More registered or running games than this refuse a join.
    static constexpr int32_t kMaxRegisteredBeforeJoin = 3;
    static constexpr std::string_view kTooManyGamesCode = "-10101";
    static constexpr std::string_view kBombPotDontShowKey = "bomb_pot_dont_show";

    static constexpr engine::Color kNicknameColour{1, 0.9647F, 0.7176F, 1};
    static constexpr engine::Color kGreen{0, 1, 0.2588F, 1};
    static constexpr engine::Color kRed{1, 0, 0.0471F, 1};
    static constexpr engine::Color kYellow{1, 0.7529F, 0.3647F, 1};
    static constexpr std::string_view kStackColour = "#30ff79";
    static constexpr std::string_view kPlayItSafeColour = "#fffc00";
    static constexpr std::string_view kMySeatBoxDefault = "#ff0000";

    // The nickname text's world height on the user's own bottom seat; -99 until first taken.
    float originalYPos = -99;
    // The stack shown; a negative value is a hidden stack.
    int64_t balance = 0;
    std::string nickname;
    std::string btnType;
    int32_t number = -1;
    int32_t channel = -1;

    // Builds the box's parts under the seat's node.
    static PlayerBox* build(engine::Node* seat);

    int32_t getId() const;
    void onChannel(int32_t slot);

    void setPlayerBox(int32_t seatNumber, int64_t stack, const std::string& name);
    void setNicknameAndBox();
    void setPlayerBalance(int64_t stack);
    void setAllAmountWithShowChipsModel();
    void setPlayerAction(const std::string& flag);
    static std::string getTypeText(std::string_view flag);
    void setPlayItSafeAction(int64_t playItSafeAmount);
    void unsetPlayItSafeAction();
    void setDefaultSeat();
    void updateViewGetCardCondition();
    const std::string& GetNickName() const { return nickname; }
    void initLayer();
    void initNicknameAndBoxForJackpotUi();
    void UpdateSkinColor();
    // Asks the server for the reserved seat, with the password box first at a private table.
    void tryJoinForSeat();
    // Turns the span markers of a language text into underlined links.
    static std::string MigrateMsg(std::string msg);
    void stopTimersAndAnimations();
    void showAvatarWheelView(bool /*isShow*/) {}
    void showPlayerEquityInInfoBox(const std::string& /*percentage*/) {}
    void hidePlayerEquityInInfoBox() {}

    // A touch at a world point, as the frame's touch would give it.
    void touchAt(engine::Vec2 world);
    bool isNicknameReturnPending() const;

protected:
    void awake() override;
    void update(double deltaTime) override;
    bool updateNeedsFrames() const override;

private:
    PlayerArea* playerArea() const;
    engine::Text* textAt(std::string_view path) const;
    void touchFreeSeat(engine::Vec2 world);
    void touchTakenSeat(engine::Vec2 world);
    engine::Routine joinFreeSeat();
    void noticesBeforeJoin();
    void startDelayedJoin();
    bool isAnyBlockingPopupOpen() const;
};
