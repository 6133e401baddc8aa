// The publish of a mystery-bounty tournament's prizes on the table: a title, up to 20 prize boxes
// in two columns, a hold and a bounce away.
#pragma once

#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

class AnimationView;
class MysteryBountyPrizeBoxController;

// Lives on the publish node of the mystery-bounty view. The title's clip sends
// "StartBountyPrizeBoxAni" (the boxes appear one by one) and, at its end, "BountySafeTitleAni"
// (the hold before the bounce); the bounce ends by calling the finished callback once.
class MysteryBountyAniBountyPublishController : public engine::Component {
public:
    using CallbackAnimationFinished = std::function<void()>;

    static constexpr int32_t kMaxPrizes = 20;
    static constexpr float SPACING_POS_Y = -0.34F;
    static constexpr std::string_view PREFIX_PRIZE_BOX_NAME = "Bounty Prize Box";
    static constexpr std::string_view SORTING_LAYER_NAME_ANIMATION_VIEW = "AnimationView";
    static constexpr std::string_view kTitleName = "bountyTitle";
    static constexpr std::string_view kTitleTrigger = "BountyTitle_Run";
    static constexpr engine::Vec2 kTitlePosition{0, 1.3F};
    static constexpr float kTitleScale = 0.7F;
    // The title clip: the boxes start part-way, the hold at its end.
    static constexpr double kTitleSeconds = 1.6;
    static constexpr double kBoxesStartSeconds = 0.4;
    static constexpr double kBoxGapSeconds = 0.1;
    static constexpr double kHoldSeconds = 5;
    static constexpr float targetToScaleUp = 1.2F;
    static constexpr float targetToScaleDown = 0.01F;
    static constexpr float defaultScale = 1;
    static constexpr float scalingUpGap = 3;
    static constexpr float scalingDownGap = 5;

    engine::WeakRef<AnimationView> animationView;
    int32_t bounceAniType = 2;
    bool isBounceAni = false;
    bool isBountyTitleAni = false;
    bool isSnapShot = false;
    engine::Json bountyPrizes = engine::Json::array();
    int32_t maxCnt = 0;

    // Starts the publish; an empty list does nothing. A snapshot shows the still title and every
    // box at once, with no hold, bounce or callback.
    void runAnimation(const engine::Json& prizes, bool isSnapShotRun, CallbackAnimationFinished callback);
    void runTitleAnimation(bool isSnapShotRun);
    // The boxes of the list, one every 0.1 s (a snapshot: all at once).
    void runPrizeBoxAnimation(const engine::Json& prizes, bool isSnapShotRun);
    void runPrizeBoxAnimation() { runPrizeBoxAnimation(bountyPrizes, false); }
    void createPrizeBox(int32_t idx, const engine::Json& bountyPrize, bool isSnapShotRun);
    // The 5 s hold, then the bounce; not for a snapshot.
    void runBounceAnimation();
    void runBounceAnimation(bool isSnapShotRun);
    // Shows the list again as a snapshot when one was shown before.
    void setMysteryBountyPublishSnapshot(const engine::Json& prizes, bool isSnapShotRun);
    void showBountyPublishSnapshot(bool isVisible);
    void stopAllAnimation();
    // Hides the node and destroys the title and every box.
    void clearObjectsNotParentClearCall();
    bool getIsSnapShot() const { return isSnapShot; }
    int32_t GetChildCount() const;
    static engine::Json addBountyPrize(int32_t entries, const std::string& displayBounty);
    void SetEnableAnimatorAll(bool isEnabled);

    // The place of box idx (from 1) of count: its column's origin, then one step down per box
    // above it in that column.
    static engine::Vec2 getBountyPrizePos_(int32_t idx, int32_t count);
    // The column (1 or 2) of box idx and its place in that column, from 0.
    static std::pair<int32_t, int32_t> getLineWithIdx_(int32_t idx, int32_t count);

    const std::vector<engine::Node*>& prizeBoxList() const { return m_prizeBoxList; }
    engine::Node* bountyTitleObject() const { return m_title; }
    bool hasPendingCallback() const { return static_cast<bool>(m_callback); }

protected:
    void awake() override;
    void update(double deltaTime) override;
    bool updateNeedsFrames() const override { return isBounceAni || isBountyTitleAni; }

private:
    engine::Routine prizeBoxSteps(engine::Json prizes);
    engine::Routine holdBeforeBounce();
    engine::Node* makeTitle(bool isStill);
    void endBounce();

    engine::Node* m_title = nullptr;
    std::vector<engine::Node*> m_prizeBoxList;
    engine::RoutineHandle prizeBoxRoutineObj;
    engine::RoutineHandle bounceAniRoutine;
    CallbackAnimationFinished m_callback;
};

// One prize box: its count ("4x") and amount fade in after a second, or show at once in a
// snapshot.
class MysteryBountyPrizeBoxController : public engine::Component {
public:
    static constexpr std::string_view kEntries = "Entries";
    static constexpr std::string_view kPrize = "Prize";
    static constexpr std::string_view kSprite = "MysteryBountyPrizeBox";
    static constexpr std::string_view prizeBoxFinalSprite = "MysteryBountyPrizeBoxFinal";
    static constexpr engine::Vec2 kSize{1.4F, 0.3F};
    static constexpr float opacityGap = 2;
    static constexpr double kLabelDelaySeconds = 1;

    // Builds a box node under the parent.
    static MysteryBountyPrizeBoxController* build(engine::Node* parent, const std::string& name);
    void initPrizeBox(const engine::Json& prizeData, bool isSnapShot);
    // The labels' alpha: 0 while hidden, up to 1.
    float labelAlpha() const { return m_alpha; }
    bool areLabelsShown() const;

protected:
    void update(double deltaTime) override;
    bool updateNeedsFrames() const override { return m_isFading; }

private:
    void setLabels(bool isShown, float alpha);

    float m_alpha = 0;
    bool m_isFading = false;
    double m_waited = 0;
};
