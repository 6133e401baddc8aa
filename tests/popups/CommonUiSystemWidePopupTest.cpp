// The system-wide banner: its countdown text, its one callback, the jackpot start countdown,
// its text conversion and links, the fast-fold waiting notice and the bomb-pot promotion.
#include "TablePopupFixture.h"

#include "popups/CommonUiBubblePopup.h"
#include "popups/CommonUiSystemWidePopup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testpopups::kFocusedSlot;
using testpopups::kOtherSlot;

// Opens banners with SetAlertMsg, lets time pass and reads the text, the opened state and the
// callback count. The helpers look up the focused slot's banner, so enterTableWithPopups has to
// run before they are used; the tests of the text conversion and the hour call static functions
// and need no table.
class CommonUiSystemWidePopupTest : public testpopups::TablePopupFixture {
protected:
    CommonUiSystemWidePopup* banner() { return at<CommonUiSystemWidePopup>(kFocusedSlot); }
    std::string shown() { return textOf(banner()->popupText()); }
};

TEST_F(CommonUiSystemWidePopupTest, ATimedBannerShowsTheTimeLeftEveryFrameAndRunsItsCallbackOnce)
{
    enterTableWithPopups();
    int calls = 0;
    // The time left takes the place of %1, and 65 is the countdown in seconds.
    banner()->SetAlertMsg(true, "Break ends in %1", 65, "GT-break", [&calls] { ++calls; });
    runner.frame();
    EXPECT_EQ(shown(), "Break ends in 1 min 5 sec");
    // One frame and six seconds leave slightly less than 59 seconds, and the text must not cut
    // that down to 58. Below a minute the minutes part is dropped.
    runner.advance(6);
    EXPECT_EQ(shown(), "Break ends in 59 sec");
    // This brings the total to 64.9 seconds and a frame, just short of the end; the next 0.2 goes
    // past 65.
    runner.advance(58.9);
    EXPECT_TRUE(banner()->isOpened());
    EXPECT_EQ(calls, 0);
    runner.advance(0.2);
    EXPECT_FALSE(banner()->isOpened());
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(calls, 1);
    // Longer than the whole countdown, so a timer that had started again would run the callback a
    // second time.
    runner.advance(70);
    EXPECT_EQ(calls, 1);
}

TEST_F(CommonUiSystemWidePopupTest, ABannerWithoutCallbackDropsTheCallbackOfTheBannerItReplaces)
{
    enterTableWithPopups();
    int earlier = 0;
    banner()->SetAlertMsg(true, "Rebuy closes in %1", 30, "", [&earlier] { ++earlier; });
    runner.advance(1);
    banner()->SetAlertMsg(true, "Hand for hand in %1", 3, "", nullptr);
    // Four seconds end the second banner but not the thirty of the first, so the earlier callback
    // could run here only if the replacement had kept it.
    runner.advance(4);
    EXPECT_FALSE(banner()->isOpened());
    EXPECT_EQ(earlier, 0);
}

TEST_F(CommonUiSystemWidePopupTest, StoppingTheTimersLeavesTheLastTimeForGood)
{
    enterTableWithPopups();
    bool called = false;
    banner()->SetAlertMsg(true, "Resumes in %1", 10, "", [&called] { called = true; });
    runner.advance(2.5);
    banner()->stopTimersAndAnimations();
    const std::string frozen = shown();
    // About 7.5 seconds were left, so twenty would have ended the countdown. Stopping neither
    // closes the banner nor runs its callback; it just freezes the text.
    runner.advance(20);
    EXPECT_EQ(shown(), frozen);
    EXPECT_TRUE(banner()->isOpened());
    EXPECT_FALSE(called);
}

TEST_F(CommonUiSystemWidePopupTest, TheJackpotStartCountsWholeSecondsAndStaysAtOne)
{
    enterTableWithPopups();
    // The jackpot countdown is set up with both the tournament's flag and the start key, and then
    // shows a bare number without units.
    tournamentAt(kFocusedSlot)->isJackpot = true;
    bool called = false;
    banner()->SetAlertMsg(true, "Starts in %1", 5, std::string(CommonUiSystemWidePopup::kJackpotStartKey),
        [&called] { called = true; });
    std::vector<std::string> seen;
    // These 480 frames are eight seconds at sixty a second, three more than the countdown. A text
    // is kept only when it differs from the last, so reaching zero would add a sixth entry and
    // closing would add an empty one.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        runner.frame();
        if (seen.empty() || seen.back() != shown()) {
            seen.push_back(shown());
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Starts in 5", "Starts in 4", "Starts in 3", "Starts in 2", "Starts in 1"}));
    EXPECT_TRUE(banner()->isOpened());
    EXPECT_FALSE(called);
}

TEST_F(CommonUiSystemWidePopupTest, TheLobbysBannerAndAnUntimedBannerNeverCountDown)
{
    auto* lobbyBanner = lobbyRoot->getComponent<CommonUiSystemWidePopup>();
    lobbyBanner->SetAlertMsg(true, "Soon %1", 2, "", nullptr);
    runner.advance(5);
    EXPECT_TRUE(lobbyBanner->isOpened());
    // The placeholder is still there because the lobby's banner does not count, so no time is ever
    // put in its place.
    EXPECT_EQ(textOf(lobbyBanner->popupText()), "Soon %1");

    enterTableWithPopups();
    banner()->SetAlertMsg(true, "Waiting for the table", 0, "", nullptr);
    runner.advance(30);
    EXPECT_TRUE(banner()->isOpened());
    // An empty text closes the banner that is open, even though a duration is given.
    banner()->SetAlertMsg(true, "", 5, "", nullptr);
    EXPECT_FALSE(banner()->isOpened());
}

TEST_F(CommonUiSystemWidePopupTest, SpanMarkupBecomesLinksAndOnlyWebLinksStayLinks)
{
    struct Case {
        const char* text;
        const char* converted;
    };
    const Case cases[] = {
        {R"(See <span class="x" href="https://example.com/a?b=1">the rules</span>.)",
            R"(See <link="https://example.com/a?b=1"><color=#00B3ED><u>the rules</u></color></link>.)"},
        {"One\\nTwo", "One<br>Two"},
        {"<span id=a>plain</span>", "<color=#00B3ED><u>plain</u></color></link>"},
        // A link tag of the server's own that may not open is shown as text.
        {"<link=javascript:alert(1)>x</link>", "<<b></b>link=javascript:alert(1)>x<<b></b>/link>"},
    };
    // The message is spelled out on failure because the rows have no names.
    for (const Case& row : cases) {
        EXPECT_EQ(CommonUiSystemWidePopup::MigrateMsg(row.text), row.converted) << row.text;
    }
}

TEST_F(CommonUiSystemWidePopupTest, ATappedLinkOpensOnlyWithAWebScheme)
{
    enterTableWithPopups();
    // Four addresses go in and two come out: https passes as it is, www gets https put in front,
    // and the script and lobby addresses leave no entry.
    banner()->openLink("https://example.com/help");
    banner()->openLink("www.example.com");
    banner()->openLink("javascript:alert(1)");
    banner()->openLink("GOTOLOBBY/ G=1 P=Scheduled");
    EXPECT_EQ(browser->openedUrls(), (std::vector<std::string>{"https://example.com/help", "https://www.example.com"}));
}

TEST_F(CommonUiSystemWidePopupTest, TheFastFoldWaitingNoticeShowsAtOnceOrAfterItsWait)
{
    enterTableWithPopups();
    // The first flag asks for the notice or takes it away, and the second skips the wait.
    banner()->waitingMessageForFleetor(kFocusedSlot, true, true);
    EXPECT_EQ(shown(), "Waiting for players");
    banner()->waitingMessageForFleetor(kFocusedSlot, false, false);
    EXPECT_FALSE(banner()->isOpened());

    banner()->waitingMessageForFleetor(kFocusedSlot, true, false);
    // The wait is three seconds: nothing shows at 2.9, and the notice is there at 3.1.
    runner.advance(2.9);
    EXPECT_FALSE(banner()->isOpened());
    runner.advance(0.2);
    EXPECT_EQ(shown(), "Waiting for players");

    // Once a hand is being played the wait ends without a notice.
    banner()->closePopUpIgnoreCallback();
    // The round is set before the wait begins, and four seconds run past its end, so a notice that
    // ignored the hand in play would have appeared.
    modelOf(kFocusedSlot)->round = "FirstBet";
    banner()->waitingMessageForFleetor(kFocusedSlot, true, false);
    runner.advance(4);
    EXPECT_FALSE(banner()->isOpened());
}

TEST_F(CommonUiSystemWidePopupTest, ThePromotionHourReadsInTwelveHourForm)
{
    // Hours 0 and 12 both read as 12 and differ only in AM and PM; from 13 on, twelve is taken
    // off, so 15 becomes 3 PM.
    EXPECT_EQ(CommonUiSystemWidePopup::hourText(0), "12 AM");
    EXPECT_EQ(CommonUiSystemWidePopup::hourText(9), "9 AM");
    EXPECT_EQ(CommonUiSystemWidePopup::hourText(12), "12 PM");
    EXPECT_EQ(CommonUiSystemWidePopup::hourText(15), "3 PM");
}

TEST_F(CommonUiSystemWidePopupTest, TheBombPotPromotionShowsInTheTablesBubbleForSevenSeconds)
{
    state->websiteConfig = engine::Json::parse(R"({"siteUrl": {"desktopWebsite": {"bombPotHoursInfo": "https://example.com/bomb"}}})");
    enterTableWithPopups();
    modelOf(kOtherSlot)->limitType = "no limit";
    // The focused slot's banner is asked to announce for the other slot, so the text must appear
    // in that slot's bubble and not in its own.
    banner()->showBombPotPromotionAlert(kOtherSlot, 15, 4, 5);
    auto* bubble = at<CommonUiBubblePopup>(kOtherSlot);
    // The bubble holds the link address without the quotes that bombPotPromotionText puts around
    // it, as the second text below shows.
    EXPECT_EQ(bubble->alertMsg,
        "<color=#00B3ED><link=https://example.com/bomb><u>Bomb pots</u></link></color> at 3 PM: 4 an hour, 5 big blinds");
    EXPECT_FALSE(at<CommonUiBubblePopup>(kFocusedSlot)->bubblePopupPanel()->activeSelf());
    // The limit type picks the last phrase: no limit names the 5 big blinds, while fixed says
    // "small bets" and leaves the number out.
    modelOf(kOtherSlot)->limitType = "fixed";
    EXPECT_EQ(CommonUiSystemWidePopup::bombPotPromotionText(kOtherSlot, 0, 1, 5),
        "<color=#00B3ED><link=\"https://example.com/bomb\"><u>Bomb pots</u></link></color> at 12 AM: 1 an hour, small bets");
    // The steps of 6.9 and 0.2 seconds close in on the seventh second from both sides.
    runner.advance(6.9);
    EXPECT_TRUE(bubble->bubblePopupPanel()->activeSelf());
    runner.advance(0.2);
    EXPECT_FALSE(bubble->bubblePopupPanel()->activeSelf());
}

} // namespace
