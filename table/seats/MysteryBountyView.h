// The mystery-bounty view of one table view: the announcement of the bounty pool in its long,
// short and box-only forms, the knock-out animations at the seats and the prize list on demand.
#pragma once

#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class MysteryBountyAniBountyPublishController;
class MysteryBountyAniIntroCoinController;
class MysteryBountyAwardCoinController;
class MysteryBountyKoVillainController;

// The node carries the intro-coin and award-coin controllers; the publish node and the knock-out
// nodes (at most one per server seat) are its children. The view shares its origin with the
// table's seat container.
//
// A long or short form ends its set once (`CtrUIAniCombination::finishMysteryBountyAnimation`,
// then `clearMysteryBountyAnimation`): at the end of the first seat's fire or of the publish, on
// the next frame when the prize list is empty (short form) or no player is seated (long form),
// when the table is stopped, and, should none of these come, when the set's watchdog runs out,
// which is logged.
class MysteryBountyView : public engine::Component {
public:
    static constexpr int32_t kSeats = 9;
    static constexpr std::string_view kPublishName = "MysteryBountyPublish";
    // Knock-out animation objects are children whose names start with this.
    static constexpr std::string_view kKoVillainPrefix = "BountyKoVillain";
    static constexpr engine::Vec2 kPublishPosition{0, 2};
    // The long form lasts about 17 s; a set still running after this is ended by force.
    static constexpr double kWatchdogSeconds = 40;
    static constexpr double kPublishDelaySeconds = 2.8;

    int32_t channel = -1;
    std::array<engine::Node*, kSeats> mysteryBountyKoVillains{};

    int32_t getId() const;
    void onChannel(int32_t slot) { channel = slot; }

    // The long form's first step, with the pool as money text; the publish follows 2.8 s later
    // with the prize list the table holds now.
    void runMysteryBountyIntroCoinAnimation(int32_t slot, const std::string& displayBounty);
    // The publish of the prize list: the long form goes on to the coins and fires, the short form
    // ends the set.
    void runMysteryBountyPublishAnimation(int32_t slot, const engine::Json& bountyPrizes, bool isShortAnimation);
    void runMysteryBountyAwardCoinAnimation();
    // Removes the intro coin, award and player coins, title and prize boxes; the set's watchdog
    // and pending steps stop with them.
    void clearMysteryBountyAnimationObjs();
    // The pad's mystery-bounty box with the pool text.
    void setMysteryBountyBoxSnapshot(const std::string& displayBounty);
    // Opens (or closes) the table's prize-list popup.
    void setMysteryBountyPublishSnapshot(const engine::Json& bountyPrizes, bool isVisible);
    // Refreshes an open prize-list popup with the table's current list.
    void updateBountyPublishSnapshot();
    // A tap on the pad's box: the prize list, unless the announcement is still playing.
    void onMysteryBountyBoxPressed();

    // The knock-out of a seat's bounty (as money text); a knock-out still running there restarts.
    void runMysteryBountyKoVillainAnimation(const std::string& displayBounty, int32_t fromSeat);
    engine::Vec2 getSeatPosition(int32_t fromSeat) const;
    bool isRunningBountyKoVillainAnimation() const;
    void clearMysteryBountyKoVillainsObj(int32_t fromSeat);

    // The table is reset or left: every animation stops and a set still holding the table ends.
    void stopTimersAndAnimations();

    MysteryBountyAniBountyPublishController* publishController() const;
    MysteryBountyAniIntroCoinController* introCoinController() const;
    MysteryBountyAwardCoinController* awardCoinController() const;
    // A long or short form is playing.
    bool isAnnouncing() const { return m_isAnnouncing; }

protected:
    void awake() override;

private:
    engine::Routine publishAfterIntro(int32_t slot, engine::Json bountyPrizes);
    void onPublishFinished(int32_t slot, bool isShortAnimation);
    void armWatchdog(int32_t slot);
    // Ends the set on the next frame, outside whatever step asked for it.
    void endSetSoon(int32_t slot, std::string_view why);

    engine::RoutineHandle mysteryBountyPublishAniObj;
    bool m_isAnnouncing = false;
};
