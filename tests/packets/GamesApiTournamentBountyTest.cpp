// The bounty packets at a seated tournament table: the bounties won (the user's cash added up, a
// box per bounty of the user's, the seats' new bounties), and the random-bounty announcement in
// each of its forms by the time left: a countdown first, the long or short animation, or the pad's
// box alone, and never a held table when it cannot play.
#include "tests/table/SeatedTableFixture.h"

#include "platform/ui/Text.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiPopup.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/AnimationView.h"
#include "table/seats/MysteryBountyAniIntroCoinController.h"
#include "table/seats/MysteryBountyView.h"

#include <gtest/gtest.h>

#include <string>

namespace testtable {
namespace {

using engine::Json;

class BountyPacketsTest : public SeatedTableFixture {
protected:
    void SetUp() override
    {
        SeatedTableFixture::SetUp();
        // Seats 2, 3 (the player's) and 5.
        sendTableState(0, 3);
        table()->mode = "real";
        tournamentOf(0)->isMysteryBounty = true;
        tournamentOf(0)->bountyPool = 250000;
    }

    void announce(int32_t remainedTime)
    {
        Json payload = Json::object();
        payload.set("remainedTime", remainedTime);
        payload.set("randomBountyDistribution", distribution);
        deliver("AnnouncingRandomBounty", kChannel, payload);
    }

    MysteryBountyView* mystery() const { return view(0)->animationView()->mysteryBountyView(); }
    CommonUiSystemWidePopup* banner() const { return CommonUi::ofChannel<CommonUiSystemWidePopup>(0); }
    Json distribution = Json::parse(R"([{"entries": 1, "remainedEntries": 1, "bounty": 100000}])");
    bool isHeld() const { return tournamentOf(0)->packetLock; }
    bool isIntroPlaying() const { return mystery()->introCoinController()->introCoinObject() != nullptr; }
    bool isShortPlaying() const { return mystery()->isAnnouncing() && !isIntroPlaying(); }
    bool isBoxShown() const { return pad()->mysteryBountyBoxBtn()->activeSelf(); }
    // A hand start queued behind the announcement, handled once the table goes on.
    bool handStartWaits()
    {
        sendHandStart(1);
        return view(0)->delayQueue.hasWaiting("HandStart");
    }
};

TEST_F(BountyPacketsTest, BountiesAddUpTheUsersCashOpenABoxEachAndShowTheSeatsNewBounties)
{
    tournamentOf(0)->isPKO = true;
    table()->isGetHandResult = true;
    deliver("Bounties", kChannel, Json::parse(R"({"bounties": [
        {"seat": 3, "prize": {"type": "Cash", "value": 500}, "acquiredFrom": [5]},
        {"seat": 3, "prize": {"type": "Tournament Dollars", "value": 1200}},
        {"seat": 2, "prize": {"type": "Cash", "value": 900}, "bounty": 7000},
        {"seat": 5, "prize": {"type": "Cash", "value": 100}}
    ]})"));
    runner.frame();
    EXPECT_EQ(tournamentOf(0)->totalBountyAwards, 500);
    CommonUiPopup* box = popupOf(0);
    ASSERT_TRUE(box->isOpened);
    // The second of the user's boxes is the one left showing.
    EXPECT_NE(box->bodyText()->text().find("12"), std::string::npos) << box->bodyText()->text();
    EXPECT_EQ(seats()->player(2)->pkoValue, 7000);
    EXPECT_EQ(tournamentOf(0)->bountyLoser, std::vector<int32_t>{5});
}

TEST_F(BountyPacketsTest, TheTimeLeftChoosesTheAnnouncementsForm)
{
    // 20 s: the intro at once, holding the table.
    announce(20);
    EXPECT_TRUE(tournamentOf(0)->isMysteryBountyAniPlayed);
    EXPECT_TRUE(isIntroPlaying());
    EXPECT_TRUE(isHeld());
    view(0)->stopTimersAndAnimations();
    runner.frame();
    EXPECT_FALSE(isHeld());

    // 3 s: the short publish, and the pad's box with the pool.
    announce(3);
    EXPECT_TRUE(isShortPlaying());
    EXPECT_TRUE(isHeld());
    EXPECT_TRUE(isBoxShown());
    const engine::Node* caption = pad()->mysteryBountyBoxBtn()->find("Text");
    EXPECT_EQ(caption->getComponent<engine::Text>()->text(), "2500");
    view(0)->stopTimersAndAnimations();
    runner.frame();

    // 2 s: only the box.
    pad()->showMysteryBountyBox(false);
    announce(2);
    runner.frame();
    EXPECT_FALSE(mystery()->isAnnouncing());
    EXPECT_FALSE(isHeld());
    EXPECT_TRUE(isBoxShown());
}

TEST_F(BountyPacketsTest, MoreThanTwentySecondsCountDownFirstAndHoldTheQueueThrough)
{
    announce(21);
    EXPECT_FALSE(isIntroPlaying());
    EXPECT_TRUE(banner()->isOpened());
    EXPECT_TRUE(handStartWaits());
    runner.advance(1.1);
    EXPECT_TRUE(isIntroPlaying());
    EXPECT_TRUE(isHeld());
    EXPECT_TRUE(view(0)->delayQueue.hasWaiting("HandStart"));
}

TEST_F(BountyPacketsTest, ABannerReplacedBeforeItsCountdownEndsLetsTheTableGoOn)
{
    announce(30);
    EXPECT_TRUE(handStartWaits());
    EXPECT_TRUE(banner()->isOpened()) << banner()->alertMsg;
    banner()->SetAlertMsg(true, "Another notice", 5, "", {});
    runner.frame();
    runner.frame();
    EXPECT_FALSE(view(0)->delayQueue.hasWaiting("HandStart"));
    runner.advance(12);
    EXPECT_FALSE(isIntroPlaying());
}

TEST_F(BountyPacketsTest, AnAnnouncementThatCannotPlayNeverHoldsTheTable)
{
    struct Case {
        const char* what;
        int32_t remainedTime;
        bool isMysteryBounty;
    };
    for (const Case& c : {Case{"no time left", 0, true}, Case{"not a mystery-bounty table", 15, false}}) {
        SCOPED_TRACE(c.what);
        tournamentOf(0)->isMysteryBounty = c.isMysteryBounty;
        announce(c.remainedTime);
        EXPECT_TRUE(tournamentOf(0)->isMysteryBountyAniPlayed);
        EXPECT_FALSE(isHeld());
        EXPECT_FALSE(mystery()->isAnnouncing());
        EXPECT_FALSE(handStartWaits());
    }
    // Without a prize list the banner counts the time down instead.
    tournamentOf(0)->isMysteryBounty = true;
    distribution = Json::array();
    announce(15);
    EXPECT_TRUE(banner()->isOpened());
    EXPECT_FALSE(isHeld());
}

} // namespace
} // namespace testtable
