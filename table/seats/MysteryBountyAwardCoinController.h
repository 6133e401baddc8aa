// The award coin of the long mystery-bounty announcement, then one coin flying to every seated
// player while the seats show their fires.
#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <cstdint>
#include <string_view>
#include <vector>

class PlayerArea;

// Lives on the mystery-bounty view's node; the coins are its children.
class MysteryBountyAwardCoinController : public engine::Component {
public:
    static constexpr std::string_view kAwardCoinName = "AwardCoin";
    static constexpr std::string_view name__playerAwardCoin = "PlayerAwardCoin";
    static constexpr std::string_view kAwardCoinSprite = "MysteryBountyAwardCoin_";
    static constexpr std::string_view kPlayerCoinSprite = "MysteryBountyPlayerCoin_";
    static constexpr int32_t kAwardCoinFrames = 49;
    static constexpr double kAwardCoinFrameSeconds = 0.0715;
    static constexpr int32_t kPlayerCoinFrames = 24;
    static constexpr double kPlayerCoinFrameSeconds = 0.083;
    // From this frame on the player coins fly.
    static constexpr int32_t kMoveFromFrame = 7;
    static constexpr float kMoveUnitsPerSecond = 30;
    static constexpr float kSmallestFlyingScale = 0.33F;
    static constexpr float kFlyingShrinkPerSecond = 3;
    static constexpr float kShrinkPerSecond = 1.8F;
    static constexpr engine::Vec2 kAwardCoinSize{1.6F, 1.6F};
    static constexpr engine::Vec2 kPlayerCoinSize{0.8F, 0.8F};

    int32_t channel = -1;
    bool isShrinking = false;
    bool isMoving = false;
    std::vector<engine::Vec2> positions;

    int32_t getId() const;
    // The award coin at the table's centre; slot -1 means the table in focus.
    void startCoinAnimation(int32_t slot);
    void startPlayerCoinAnimation();
    void startMoveCoinAnimation() { isMoving = true; }
    void shrinkAwardCoinAnimation() { isShrinking = true; }
    // From the award coin's start until the announcement is cleared.
    bool isAnimationPlaying() const;
    void stopAllAnimations();
    void destroyAwardCoin();
    void destroyPlayerCoins();
    void destroyAllObjects();
    void clearObjectsNotParentClearCall();

    engine::Node* instantiatedAwardCoin() const { return m_awardCoin; }
    const std::vector<engine::Node*>& instantiatedPlayerAwardCoin() const { return m_playerCoins; }

protected:
    void awake() override;
    void update(double deltaTime) override;
    bool updateNeedsFrames() const override { return isMoving || isShrinking; }

private:
    engine::Routine awardCoinFrames();
    engine::Routine playerCoinFrames(engine::Node* coin);
    void stepMove(double deltaTime);
    void stepShrink(double deltaTime);

    int32_t m_slot = -1;
    engine::Node* m_awardCoin = nullptr;
    std::vector<engine::Node*> m_playerCoins;
    engine::RoutineHandle awardCoinRoutine;
    engine::RoutineHandle playerCoinRoutine;
};
