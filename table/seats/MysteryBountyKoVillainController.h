// The knock-out animation at a seat whose player was knocked out of a mystery-bounty tournament: a
// villain plays, a prize box opens with the bounty, holds, bounces away and ends in a sparkle.
#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <cstdint>
#include <string>
#include <string_view>

// Lives on one knock-out node of the mystery-bounty view; the view clears the node's slot when the
// animation ends (the node then goes at the end of the frame, never while this controller runs).
class MysteryBountyKoVillainController : public engine::Component {
public:
    static constexpr std::string_view kKoVillainNode = "KoVillain";
    static constexpr std::string_view kVillainName = "PlayerKoVillain";
    static constexpr std::string_view kPrizeBoxName = "PlayerKoVillainPrizeBox";
    static constexpr std::string_view kSparkleName = "BountySparkle";
    static constexpr std::string_view kVillainSprite = "MysteryBountyKoVillain_";
    static constexpr std::string_view kBoxSprite = "MysteryBountyKoBox_";
    static constexpr std::string_view bountySparkleSprite = "MysteryBountySparkle";
    static constexpr int32_t kVillainFrames = 20;
    // The prize box starts once this villain frame has been shown.
    static constexpr int32_t kBoxFromVillainFrame = 18;
    static constexpr int32_t kBoxFrames = 12;
    static constexpr double frameDelayForPlayerSprites = 0.08;
    static constexpr double frameDelayForBoxSprites = 0.08;
    static constexpr double opacityDelayForBoxLabel = 0.2;
    static constexpr float opacityGap = 2;
    static constexpr double bounceDelay = 4.2;
    static constexpr float targetToScaleUp = 1.2F;
    static constexpr float targetToScaleDown = 0.01F;
    static constexpr float scalingUpGap = 3;
    static constexpr float scalingDownGap = 5;
    static constexpr float kPartScale = 0.7F;

    int32_t channel = -1;
    std::string displayBounty;
    int32_t fromSeat = -1;
    engine::Vec2 fromSeatPos{};
    int32_t currentFrameForPlayerSprites = 0;
    int32_t currentFrameForBoxSprites = 0;
    int32_t bounceAniType = 2;
    bool isBounceAni = false;
    int32_t bounceSparkleAniType = 2;
    bool isBounceSparkleAni = false;

    // Builds a knock-out node under the mystery-bounty view.
    static MysteryBountyKoVillainController* build(engine::Node* parent, const std::string& name);

    void runAnimation(int32_t slot, const std::string& bounty, int32_t seat, engine::Vec2 seatPosition);
    void stopAllAnimations();
    void destroyAllObjects();
    void runBounceAnimation();
    void StopPlayerKoVillainAni();
    void StopPlayerBoxAni();
    void StopPrizeLabelRoutine();
    void StopBounceRoutine();
    void StopSparkleRoutine();
    // Asks the mystery-bounty view to clear this seat's slot.
    void clearObjects();

    engine::Node* koVillaninNode() const;
    engine::Node* playerKoVillainObject() const { return m_villain; }
    engine::Node* playerKoVillainPrizeBoxObject() const { return m_box; }
    engine::Node* playerKoVillainSparkleObject() const { return m_sparkle; }
    // The prize label's alpha, 0 until it fades in.
    float prizeLabelAlpha() const { return m_labelAlpha; }

protected:
    void update(double deltaTime) override;
    bool updateNeedsFrames() const override { return isBounceAni || isBounceSparkleAni || m_isFadingLabel; }

private:
    engine::Routine villainFrames();
    engine::Routine boxFrames();
    engine::Routine labelDelay();
    engine::Routine holdBeforeBounce();
    engine::Node* makePart(engine::Node* parent, std::string_view name, const std::string& sprite);
    void startPrizeBox();
    void setLabelAlpha(float alpha);
    // One bounce step of a node: true when it has shrunk away.
    static bool bounce(engine::Node* target, int32_t& type, double deltaTime);

    engine::Node* m_villain = nullptr;
    engine::Node* m_box = nullptr;
    engine::Node* m_sparkle = nullptr;
    bool m_isFadingLabel = false;
    float m_labelAlpha = 0;
    int32_t m_slot = -1;
    engine::RoutineHandle playerKoVillainRoutine;
    engine::RoutineHandle playerKoVillainPrizeBoxRoutine;
    engine::RoutineHandle playerKoVillainPrizeLabelRoutine;
    engine::RoutineHandle playerKoVillainBounceRoutine;
    engine::RoutineHandle playerKoVillainSparkleRoutine;
};

// The knock-out's prize box: its label shows the bounty.
class MysteryBountyKoVillainPrizeBoxController : public engine::Component {
public:
    static constexpr std::string_view kPrize = "Prize";
    // The template's own text, kept when the bounty text is empty.
    static constexpr std::string_view kTemplateText = "$0";

    void initPrizeBox(const std::string& displayPrize);
};
