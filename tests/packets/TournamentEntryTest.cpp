// A player's tournament at a table from its rebuy window to its end: rankings and prize boxes,
// the frozen prize pool, seat rebuy countdowns, the replay offer and the jackpot deal answer.
#include "packets/GamesApiTournament.h"

#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/TextReplace.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "session/GamesApiBuy.h"
#include "session/RegisteredGamesController.h"
#include "tests/table/SeatedTableFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Json;

// Falls back to the key itself when the language table holds no text for it, so an expectation
// always has something to compare and a failure shows which key was meant.
std::string message(std::string_view key)
{
    return LanguageText::findCommonMessage(key).value_or(std::string(key));
}

// Each test plays one channel, 0: it sets the table's or the tournament's fields, feeds packets as
// JSON through send(), then reads the box, the banner, the pad, the seats or the messages recorded
// by the bridge. Packets that must wait can be seen in the view's delayQueue.
class TournamentEntryTest : public testtable::SeatedTableFixture {
protected:
    void SetUp() override
    {
        SeatedTableFixture::SetUp();
        table()->category = std::string(inc_mode::CATEGORY_SCHEDULED);
        table()->mode = std::string(inc_mode::REAL);
        table()->tableTitle = "Evening Main Event";
        // Goes out last, so its handling already sees the category, mode and title set above.
        sendTableState(0);
    }

    CommonUiPopup* box() const { return popupOf(0); }
    CommonUiSystemWidePopup* banner() const { return CommonUi::ofChannel<CommonUiSystemWidePopup>(0); }
    void send(const std::string& type, const std::string& payload = "{}")
    {
        deliver(type, kChannel, Json::parse(payload));
        // One frame lets the work started by the packet take its first step. Tests that want to
        // look at the state before that frame call deliver() directly.
        runner.frame();
    }
    bool isTimerRunning(int32_t seat) const { return seats()->player(seat)->isTimerRunning(); }
};

TEST_F(TournamentEntryTest, TheUsersPlaceOpensItsBoxAndFreesTheSeat)
{
    // ranks is the JSON array placed inside the packet, key names the text the box should start
    // with, and type is the expected button layout.
    struct Case {
        const char* ranks;
        bool isOndemand;
        const char* key;
        inc_mode::PopupKind type;
    };
    // The order matters: the checks after the loop read what the last row left behind. Its rank 3
    // becomes "3rd" and its prize value 15000 becomes "$150", so prize values arrive in cents.
    const Case cases[] = {
        // Still running with players seated: keep watching is offered.
        {R"([{"seat": 0, "rank": 9}])", false, "GT-rank-keep-watch", inc_mode::TWO_BUTTON_DEFAULT},
        // The winner is known: one button that leaves the table.
        {R"([{"seat": 0, "rank": 2}, {"seat": 2, "rank": 1}])", false, "GT-rank", inc_mode::ONE_WINDOWCLOSE},
        {R"([{"seat": 0, "rank": 3, "prizes": [{"type": "Cash", "value": 15000}]}, {"seat": 5, "rank": 1}])", false,
            "GT-rankprizepopup", inc_mode::ONE_WINDOWCLOSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ranks);
        // The box of the previous row must be gone, or its type and text could satisfy this row's
        // checks.
        box()->closePopUp();
        // Handling the packet resets the seat to -1, so each row has to seat the user again; the
        // ranks are matched by seat 0.
        table()->mySeat = 0;
        tournamentOf(0)->isOndemand = c.isOndemand;
        send("Rankings", std::string(R"({"ranks": )") + c.ranks + "}");
        EXPECT_EQ(box()->shownType(), c.type);
        // Built after the packet, because myRank is the text that the packet has just produced.
        const std::string expected = TextReplace::replaceAll(message(c.key), "%1", tournamentOf(0)->myRank);
        // Only the first four characters are compared: this expectation fills in just %1, while
        // the prize is looked for separately after the loop.
        EXPECT_EQ(box()->shownMessage().substr(0, 4), expected.substr(0, 4));
        EXPECT_EQ(table()->mySeat, -1);
        // An open rank box must not hold back the packets that follow it.
        EXPECT_TRUE(view(0)->delayQueue.empty());
    }
    EXPECT_EQ(tournamentOf(0)->myRank, "3rd");
    EXPECT_EQ(tournamentOf(0)->prizeType, "$150");
    EXPECT_NE(box()->shownMessage().find("$150"), std::string::npos);
}

TEST_F(TournamentEntryTest, DuringHandForHandTheRankKeepsTheSeatAndShowsNothing)
{
    table()->mySeat = 0;
    send("Rankings", R"({"handForHand": true, "ranks": [{"seat": 0, "rank": 12}]})");
    // Twelve takes "th" although it ends in 2, so the suffix can't be chosen from the last digit
    // alone.
    EXPECT_EQ(tournamentOf(0)->myRank, "12th");
    // The same kind of entry for seat 0 frees the seat in the test above; the handForHand flag is
    // what keeps the user seated and the box hidden here.
    EXPECT_EQ(table()->mySeat, 0);
    EXPECT_TRUE(box()->getHidden());
}

TEST_F(TournamentEntryTest, AnOpenReplayOfferReplacesTheRankBox)
{
    table()->mySeat = 0;
    // A non-empty reGameType marks the offer as open. It has to be set before the ranks arrive,
    // since it decides whether the rank box is shown.
    tournamentOf(0)->reGameType = std::string(GamesApiTournament::kReplay);
    send("Rankings", R"({"ranks": [{"seat": 0, "rank": 4}]})");
    EXPECT_TRUE(box()->getHidden());
    // Only the box is suppressed. Unlike hand-for-hand play, the seat is still given up.
    EXPECT_EQ(table()->mySeat, -1);
}

TEST_F(TournamentEntryTest, TheFrozenPrizePoolClosesRebuysAndAddOns)
{
    // Both buttons are put up first, so that a hidden one below can only be the packet's doing.
    pad()->setSButtons("Rebuy-In", -1);
    pad()->setSButtons("AddOn", -1);
    // Closing rebuys alone takes away one button and opens no box. The notice waits for the packet
    // in which add-ons are closed as well.
    send("FrozenPrizePool", R"({"rebuyClosed": true})");
    EXPECT_TRUE(pad()->isHiddenShowBtn("Rebuy-In"));
    EXPECT_FALSE(pad()->isHiddenShowBtn("AddOn"));
    EXPECT_TRUE(box()->getHidden());
    send("FrozenPrizePool", R"({"rebuyClosed": true, "addonClosed": true})");
    EXPECT_TRUE(pad()->isHiddenShowBtn("AddOn"));
    EXPECT_EQ(box()->shownMessage(), message("GT-end-rebuyaddon"));

    // Any level but 0 would do; it makes the reset to 0 visible.
    tournamentOf(0)->rebuyAllowedLevel = 6;
    send("FrozenPrizePool", R"({"registrationClosed": true})");
    EXPECT_TRUE(tournamentOf(0)->isFrozenPrizePool);
    EXPECT_EQ(tournamentOf(0)->rebuyAllowedLevel, 0);
    // The box still held the rebuy and add-on notice, so this also shows that the newer text
    // replaces it.
    EXPECT_EQ(box()->shownMessage(), message("GT-end-lr"));
}

TEST_F(TournamentEntryTest, TheRebuyWindowCountsDownTheSeatsOnRebuy)
{
    // With -1 no seat has the turn. The countdowns follow a Rebuy packet only in that state, as
    // the last part of this test shows.
    table()->currentSeat = -1;
    // Seats 2 and 3 are already counting when the packet names 2 and 5. The packet's list is the
    // whole truth: 2 goes on, 3 is stopped and 5 is started.
    seats()->runTimerAnimation(2, 20, "");
    seats()->runTimerAnimation(3, 20, "");
    send("Rebuy", R"({"remainedTime": 15, "seatsOnRebuy": [2, 5]})");
    EXPECT_TRUE(isTimerRunning(2));
    EXPECT_FALSE(isTimerRunning(3));
    EXPECT_TRUE(isTimerRunning(5));
    EXPECT_TRUE(banner()->isOpened());
    // The banner stores its text in converted form, so the expected text goes through the same
    // conversion.
    EXPECT_EQ(banner()->alertMessageForTime, CommonUiSystemWidePopup::MigrateMsg(message("GT-waiting-for-player-to-rebuy")));
    // The queue waits half a second after the countdowns started.
    deliver("GameCompletion", kChannel);
    send("AddonTimeReady");
    // Both packets arrived during the pause, and the frame run by send() is too short to end it.
    EXPECT_FALSE(view(0)->delayQueue.empty());
    runner.advance(GamesApiTournament::kRebuyPause);
    EXPECT_TRUE(view(0)->delayQueue.empty());

    // The last chance is noted, the open banner keeps its text, and no add-on notice follows.
    send("Rebuy", R"({"remainedTime": 10, "seatsOnRebuy": [5], "isLastRebuyChance": true})");
    // The pause has to pass first, otherwise the two add-on packets below would wait in the queue
    // and the banner would still be open.
    runner.advance(GamesApiTournament::kRebuyPause);
    EXPECT_TRUE(tournamentOf(0)->isLastRebuyChance);
    EXPECT_EQ(banner()->alertMessageForTime, CommonUiSystemWidePopup::MigrateMsg(message("GT-waiting-for-player-to-rebuy")));
    send("Addon");
    send("AddonTimeReady");
    EXPECT_FALSE(banner()->isOpened());

    // While a seat has the turn no countdown changes.
    table()->currentSeat = 2;
    // Seat 3 stays idle, and the queue is already empty after one frame, so a packet ignored in
    // this way starts no pause either.
    send("Rebuy", R"({"remainedTime": 10, "seatsOnRebuy": [3]})");
    EXPECT_FALSE(isTimerRunning(3));
    EXPECT_TRUE(view(0)->delayQueue.empty());
}

TEST_F(TournamentEntryTest, TheUsersRebuyWindowAnswersOnceWhenItRunsOut)
{
    // Marks the rebuy window as the user's own, which is what makes its end send a BuyChip answer.
    table()->isTryBuyMore = true;
    table()->currentSeat = 1;
    send("Rebuy", R"({"remainedTime": 5})");
    runner.advance(3);
    // A second packet while the answer waits starts no second answer.
    send("Rebuy", R"({"remainedTime": 5})");
    // 3 + 2.1 seconds pass the end of the first window of 5. Had the second packet restarted the
    // countdown, only 2.1 of its 5 seconds would be over and nothing would have been sent.
    runner.advance(2.1);
    EXPECT_EQ(bridge.sentOf("BuyChip").size(), 1U);
    // This runs past the end of a window counted from the second packet too, so a late second
    // answer would show up here.
    runner.advance(5);
    EXPECT_EQ(bridge.sentOf("BuyChip").size(), 1U);

    // A keyed box (the rebuy confirmation) holds the answer back.
    bridge.clear();
    // The box below is opened after this window has begun, so its key counts when the time runs
    // out, not when the packet arrives.
    send("Rebuy", R"({"remainedTime": 2})");
    box()->openPopUpWithOneButton("Rebuy?", inc_mode::ONE_CLOSE);
    box()->mlKey = "GT-rebuy-confirm";
    runner.advance(2.1);
    EXPECT_TRUE(bridge.sentOf("BuyChip").empty());
}

TEST_F(TournamentEntryTest, AReplayIsOfferedOnlyBelowFourRegisteredGames)
{
    RegisteredGamesController* tracker = RegisteredGamesController::rgames;
    // The pointer is used below, so the test has to stop here if the controller was not created.
    ASSERT_NE(tracker, nullptr);
    tournamentOf(0)->myRank = "2nd";
    // The buy-in and the fee are separate amounts. One offer text serves both halves, so only the
    // registered count differs between them.
    const std::string offer
        = R"({"buyInMethods": {"buyIn": 900, "buyInFee": 100, "methods": ["Cash"]}, "timeout": 30, "timestamp": 7001})";
    send("RequestReplayConfirmation", offer);
    // The queue waits for the count.
    deliver("TimeBasedFinish", kChannel);
    EXPECT_EQ(view(0)->delayQueue.size(), 1U);
    // Four is the first count that is refused. The offer is dropped, and the packet that waited
    // for the answer is let through.
    tracker->CallbackRegisteredCount(4);
    runner.frames(2);
    EXPECT_TRUE(view(0)->delayQueue.empty());
    EXPECT_TRUE(tournamentOf(0)->reGameType.empty());

    // The earlier count is not reused: each offer waits for a fresh one. Three is the highest
    // count that still lets it through.
    send("RequestReplayConfirmation", offer);
    tracker->CallbackRegisteredCount(3);
    runner.frames(2);
    EXPECT_EQ(tournamentOf(0)->reGameType, "Replay");
    // The stored time is two less than the 30 in the packet.
    EXPECT_EQ(tournamentOf(0)->timeout, 28);
    EXPECT_EQ(tournamentOf(0)->timestamp, 7001);
    EXPECT_TRUE(tournamentOf(0)->replayBalanceRoutine.isRunning());
    EXPECT_TRUE(view(0)->delayQueue.empty());
}

TEST_F(TournamentEntryTest, AReplaySharesCashWithTournamentDollarsOnlyAtRealMoneyTables)
{
    auto* tournament = GamesApiTournament::gamesApiTournament;
    table()->gameNumber = 300;
    // The price is buy-in plus fee, 900 + 100 = 1000. Tournament dollars are spent first, all 300
    // of them, and cash covers the remaining 700.
    tournamentOf(0)->buyIn = 900;
    tournamentOf(0)->buyInFee = 100;
    tournamentOf(0)->timestamp = 7001;
    state->cashAmount = 5000;
    state->tournamentDollars = 300;
    tournament->sendMessage_ReplayConfirmation(0, false);
    // The second argument declines the offer. A refusal carries the time stamp but no currencies.
    tournament->sendMessage_ReplayConfirmation(0, true);
    // The 300 tournament dollars are still there but must not be used now: the whole 1000 is asked
    // for as "Cash", which is also the type name for play money.
    table()->mode = "fun";
    state->playMoney = 5000;
    tournament->sendMessage_ReplayConfirmation(0, false);
    const auto sent = bridge.sentOf("ReplayConfirmation");
    // The entries are read by index below, so a missing message has to end the test here.
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0].payload["currencies"].dump(),
        R"([{"type":"Cash","value":700},{"type":"Tournament Dollars","value":300}])");
    // The time stamp is held as a number but travels as a string.
    EXPECT_EQ(sent[0].payload["timestamp"].asString(), "7001");
    EXPECT_EQ(sent[1].payload.dump(), R"({"timestamp":"7001"})");
    EXPECT_EQ(sent[2].payload["currencies"].dump(), R"([{"type":"Cash","value":1000}])");
}

TEST_F(TournamentEntryTest, ADealAnswerCarriesTheOffersTimeStampOnce)
{
    tournamentOf(0)->isJackpot = true;
    // The offer is delivered without the extra frame that send() runs. Its time stamp is kept for
    // the answer.
    deliver("RequestDealMakingConfirmation", kChannel, Json::parse(R"({"timestamp": 8123, "timeout": 20})"));
    EXPECT_TRUE(tournamentOf(0)->isDealMaking);
    auto* tournament = GamesApiTournament::gamesApiTournament;
    tournament->sendMessage_DealMakingConfirmation(0, true);
    // The first answer uses up the stored 8123, so a second one carries "-1" and can't be taken
    // for another reply to the same offer.
    tournament->sendMessage_DealMakingConfirmation(0, false);
    const auto sent = bridge.sentOf("DealMakingConfirmation");
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].payload.dump(), R"({"accepted":true,"timestamp":"8123"})");
    EXPECT_EQ(sent[1].payload.dump(), R"({"accepted":false,"timestamp":"-1"})");
}

} // namespace
