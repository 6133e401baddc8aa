// The bomb-pot notice of a table: its don't-show choice in the key-value store, its follow-up, its
// 20 s countdown and its text; and the splash-pot and jackpot-skin conditions of the table.
#include "tests/session/TableSceneFixture.h"

#include "core/inc_mode.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Toggle.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/CtrUiPopup.h"

namespace {

using engine::Json;

class CtrUiPopupTest : public sessiontest::TableSceneFixture {
protected:
    CtrUiPopupTest()
    {
        bindSlot0(50);
        // The first two placeholders enclose the linked words, the third takes the number of bomb
        // pots an hour and the fourth the multiplier with its bet size.
        state->langCommonMessage.set("GC-bomb-pot-notice", "See %1the hours%2: %3 an hour, %4.");
        state->langCommonMessage.set("GT-jackpot-rejoin-check", "Do not show again");
        state->langGameView.set("buy", Json::parse(R"({"big-blinds": "Big Blinds", "small-bets": "Small Bets"})"));
        model(0)->bombPotCountPerHour = "4";
        model(0)->bombPotMultiplier = 3;
        model(0)->limitType = "no";
        // The key is removed before every test, because a True stored by one of them would keep
        // the notice from opening in the next.
        store().remove(CtrUiPopup::kBombPotDontShow);
    }

    engine::KeyValueStore& store() { return engine.services().keyValueStore(); }

    void showNotice()
    {
        CtrUiPopup::ctrUiPopup->showBombPotNoticePopup(0, CtrUiPopup::kBombPotDontShow, [this] { ++followUps; });
    }

    // Counts how often the notice handed control on; it must stay unchanged while the box is open
    // and after a timeout.
    int followUps = 0;
};

TEST_F(CtrUiPopupTest, AStoredTrueSkipsTheNoticeAndRunsTheFollowUpAtOnce)
{
    store().set(CtrUiPopup::kBombPotDontShow, "True");
    showNotice();
    EXPECT_EQ(followUps, 1);
    EXPECT_EQ(popupOf(0)->openCount(), 0);
}

TEST_F(CtrUiPopupTest, TheButtonStoresTheCheckBoxAndThenRunsTheFollowUp)
{
    // The first pass stores nothing beforehand and the second stores False, so a missing choice
    // and a refused one are both shown to open the notice.
    for (const char* stored : {"", "False"}) {
        if (*stored != '\0') {
            store().set(CtrUiPopup::kBombPotDontShow, stored);
        }
        const int before = followUps;
        showNotice();
        ASSERT_FALSE(popupOf(0)->getHidden()) << stored;
        EXPECT_EQ(popupOf(0)->shownType(), inc_mode::ONE_BUTTON_DEFAULT);
        // The follow-up waits for the button; opening the notice alone must not run it.
        EXPECT_EQ(followUps, before);
        popupOf(0)->OnClickOneButton();
        EXPECT_EQ(store().get(CtrUiPopup::kBombPotDontShow), "False");
    }
    // One follow-up for each of the two passes, so a press never runs it twice.
    EXPECT_EQ(followUps, 2);

    showNotice();
    // The box is read when the button is pressed, so ticking it after the notice has opened still
    // changes the stored value from False to True.
    popupOf(0)->checkBox()->setIsOn(true);
    popupOf(0)->OnClickOneButton();
    EXPECT_EQ(store().get(CtrUiPopup::kBombPotDontShow), "True");
    EXPECT_EQ(followUps, 3);
}

TEST_F(CtrUiPopupTest, ANoticeLeftAloneClosesAfterTwentySecondsAndStoresNothing)
{
    showNotice();
    popupOf(0)->checkBox()->setIsOn(true);
    // The steps fall on both sides of the 20 s limit: at 19.5 s the notice is still open, at 20.5
    // s it is gone.
    runner.advance(19.5);
    EXPECT_FALSE(popupOf(0)->getHidden());
    runner.advance(1);
    EXPECT_TRUE(popupOf(0)->getHidden());
    // The box was ticked, yet a timeout is not a choice: neither the store nor the follow-up is
    // touched.
    EXPECT_FALSE(store().has(CtrUiPopup::kBombPotDontShow));
    EXPECT_EQ(followUps, 0);

    // The next box of the table does not report to the notice that timed out.
    popupOf(0)->openPopUpWithOneButton("Another message", inc_mode::ONE_CLOSE);
    popupOf(0)->OnClickOneButton();
    EXPECT_FALSE(store().has(CtrUiPopup::kBombPotDontShow));
    EXPECT_EQ(followUps, 0);
}

TEST_F(CtrUiPopupTest, TheNoticeNamesTheBetSizeByTheLimit)
{
    // The configured value begins with href=, and the link in the text is expected to hold only
    // what follows it.
    state->websiteConfig = Json::parse(R"({"siteUrl": {"desktopWebsite": {"bombPotHoursInfo": "href=https://example.com/hours"}}})");
    // With the limit type "no" from the constructor, the multiplier 3 is named in big blinds, in
    // lower case although the language text has capitals. A fixed limit names small bets, as the
    // text is stored.
    EXPECT_EQ(CtrUiPopup::ctrUiPopup->bombPotNoticeText(0),
        "See <link=\"https://example.com/hours\"><color=#00B3ED><u>the hours</u></color></link>: 4 an hour, 3 big blinds.");
    model(0)->limitType = "fixed";
    const std::string fixedLimit = CtrUiPopup::ctrUiPopup->bombPotNoticeText(0);
    EXPECT_NE(fixedLimit.find(": 4 an hour, 3 Small Bets."), std::string::npos) << fixedLimit;
}

TEST_F(CtrUiPopupTest, TheSplashPotIsOfferedOnlyWhenNotPlayedInTheHandOrTheEntry)
{
    const CtrUiCondition* condition = CtrUiCondition::ctrUiCondition;
    EXPECT_TRUE(condition->isSplashPotEnableCondition(0));
    model(0)->isSplashPotAniPlayedInTheHand = true;
    EXPECT_FALSE(condition->isSplashPotEnableCondition(0));
    // initModel clears the mark of the hand, so the splash pot is offered again. The mark of the
    // entry, set next, blocks it on its own.
    model(0)->initModel();
    EXPECT_TRUE(condition->isSplashPotEnableCondition(0));
    model(0)->isSplashPotAniPlayedInTheEntryByMe = true;
    EXPECT_FALSE(condition->isSplashPotEnableCondition(0));
    // A negative slot has no table, and the answer is false.
    EXPECT_FALSE(condition->isSplashPotEnableCondition(-1));
}

TEST_F(CtrUiPopupTest, TheJackpotSkinNeedsAJackpotTableAndItsSwitch)
{
    const CtrUiCondition* condition = CtrUiCondition::ctrUiCondition;
    tournamentOf(0)->isJackpot = true;
    // The table's mark and the switch are each tried alone; only both together give the skin.
    state->isJackpotUiOn = false;
    EXPECT_FALSE(condition->isJackpotUi(0));
    state->isJackpotUiOn = true;
    EXPECT_TRUE(condition->isJackpotUi(0));
    tournamentOf(0)->isJackpot = false;
    EXPECT_FALSE(condition->isJackpotUi(0));
}

} // namespace
