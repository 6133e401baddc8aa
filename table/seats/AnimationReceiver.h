// The relay on an animated object that hands the ends of its animations to their owner.
#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <string_view>

class AnimationView;
class BoardCardLayer;
class FrameView;
class MysteryBountyAniBountyPublishController;
class PlayerArea;

// An animator sends either an event named after the end itself ("SmallFlash", "SurvivorAni") or
// one of the three event operations with the end's type as its text argument:
// - "OnAniComplete": "BountySafeTitleAni" goes to the animation view; "SmallFlash", "Flash",
//   "CrackIn", "CrackOut" and "OpenRabbitCard" to the board's AnimationCompleteHandler;
//   "AtmItmSound", "StopAtmItm", "BombPotOut" and "StartBombPotDealerAni" to the frame view's;
//   "SurvivorAni" to the seat's; any other type is ignored;
// - "OnAniMysteryBounty": "StartBountyPrizeBoxAni" makes the publish show its prize boxes;
// - "OnAniFlash": the end of a flash clip, which the board handles as "SmallFlash".
// An owner that is gone, or that the object has none of, gets nothing.
class AnimationReceiver : public engine::Component {
public:
    static constexpr std::string_view kBoardNotices[] = {"SmallFlash", "Flash", "CrackIn", "CrackOut", "OpenRabbitCard"};
    static constexpr std::string_view kFrameNotices[] = {"AtmItmSound", "StopAtmItm", "BombPotOut", "StartBombPotDealerAni"};
    static constexpr std::string_view kSeatNotice = "SurvivorAni";
    static constexpr std::string_view kBountySafeTitleAni = "BountySafeTitleAni";
    static constexpr std::string_view kStartBountyPrizeBoxAni = "StartBountyPrizeBoxAni";
    static constexpr std::string_view kOnAniComplete = "OnAniComplete";
    static constexpr std::string_view kOnAniMysteryBounty = "OnAniMysteryBounty";
    static constexpr std::string_view kOnAniFlash = "OnAniFlash";

    engine::WeakRef<BoardCardLayer> boardCardLayer;
    engine::WeakRef<FrameView> frameView;
    engine::WeakRef<AnimationView> animationView;
    engine::WeakRef<MysteryBountyAniBountyPublishController> mysteryBountyPublic;
    engine::WeakRef<PlayerArea> playerArea;

    void OnAniComplete(const std::string& type);
    void OnAniMysteryBounty(const std::string& type);
    void OnAniFlash(const std::string& type);

protected:
    void awake() override;
};
