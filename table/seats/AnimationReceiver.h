// The relay on an animated object that hands the ends of its animations to their owner.
#pragma once

#include "platform/scene/Component.h"

#include <string_view>

class BoardCardLayer;
class PlayerArea;

// The object's animator sends each end as an event of that name; "SmallFlash", "Flash",
// "CrackIn", "CrackOut" and "OpenRabbitCard" go to the board's AnimationCompleteHandler,
// "SurvivorAni" to the seat's. An owner that is gone gets nothing.
class AnimationReceiver : public engine::Component {
public:
    static constexpr std::string_view kBoardNotices[] = {"SmallFlash", "Flash", "CrackIn", "CrackOut", "OpenRabbitCard"};
    static constexpr std::string_view kSeatNotice = "SurvivorAni";

    engine::WeakRef<BoardCardLayer> boardCardLayer;
    engine::WeakRef<PlayerArea> playerArea;

protected:
    void awake() override;
};
