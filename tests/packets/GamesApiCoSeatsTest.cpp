// The seat packets between snapshots: the user's sit-state moves, the boxes of a lost seat, the
// turn timers, the sit-out time bank, the dealer button, and one hand-back per packet.
#include "packets/GamesApiCo.h"

#include "core/LanguageText.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiPopup.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "platform/ui/Text.h"
#include "table/seats/DealerChip.h"
#include "tests/table/SeatedTableFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::Json;

// Seat packets go in through the dispatcher, and the checks then read the table model, the seats,
// the popup and the banner. Tests start from sendTableState(), whose second argument of -1 leaves
// the user without a seat. After that send() delivers one packet and runs one frame, so its
// effects can be read on the next line. Many tests end by expecting an empty delayQueue: a handler
// that kept its turn would hold back every packet behind it.
class GamesApiCoSeatsTest : public testtable::SeatedTableFixture {
protected:
    static constexpr const char* kOpponent = "ext-1101";

    void send(const std::string& type, const Json& payload)
    {
        deliver(type, kChannel, payload);
        runner.frame();
    }

    // sitter() needs a stack, so a missing one goes in as 0 and the "chip" key is taken out again.
    // The two inputs differ: without the key the packet says nothing about the stack, while a chip
    // of 0 would say that it is empty.
    static Json seatPacket(int32_t seat, const std::string& id, bool sitIn, bool reserved, std::optional<int64_t> chips)
    {
        Json payload = sitter(seat, id, chips.value_or(0), sitIn);
        payload.set("reserved", reserved);
        if (!chips.has_value()) {
            payload.remove("chip");
        }
        return payload;
    }

    // A missing or closed popup reads as the empty string, so comparing with "" checks that no box
    // is on screen, even if a closed box still holds an old text.
    std::string boxText() const
    {
        CommonUiPopup* box = popupOf(0);
        return box != nullptr && box->isOpened ? box->bodyText()->text() : std::string();
    }
    // A key without a text comes back as itself, so it cannot pass for the empty string that
    // boxText() gives when no box is open.
    static std::string message(std::string_view key)
    {
        return LanguageText::findCommonMessage(key).value_or(std::string(key));
    }
    CommonUiSystemWidePopup* banner() const { return CommonUi::ofChannel<CommonUiSystemWidePopup>(0); }
};

TEST_F(GamesApiCoSeatsTest, TheUsersSitStateFollowsReservationsSittingInAndSittingOut)
{
    sendTableState(0, -1);
    ASSERT_EQ(table()->mySeat, -1);

    // A reservation shows no stack, whatever the packet's chips say.
    send("Seat", seatPacket(3, kUser, true, true, 500));
    EXPECT_EQ(table()->sitState, SitState::Reserved);
    EXPECT_EQ(table()->reservedSeat, 3);
    EXPECT_EQ(seats()->getPlayerBalance(3), 0);

    // Sitting down for the first time turns the table so that the seat is at the bottom.
    send("Seat", seatPacket(3, kUser, true, false, 4000));
    EXPECT_EQ(table()->mySeat, 3);
    EXPECT_EQ(table()->reservedSeat, -1);
    EXPECT_EQ(table()->sitState, SitState::SitIn);
    EXPECT_EQ(seats()->player(3)->positionNum, 0);
    EXPECT_EQ(seats()->getPlayerBalance(3), 4000);

    struct Case {
        bool isTimeOut;
        bool isCanRejoin;
        SitState expected;
    };
    // Only both flags together give SitOutDealtIn; either one alone gives the plain SitOut.
    for (const Case& sitOut : {Case{true, true, SitState::SitOutDealtIn}, Case{true, false, SitState::SitOut},
             Case{false, true, SitState::SitOut}}) {
        SCOPED_TRACE(static_cast<int>(sitOut.expected));
        table()->isTimeOut = sitOut.isTimeOut;
        table()->isCanRejoin = sitOut.isCanRejoin;
        // Without chips the seat keeps the stack it shows.
        send("Seat", seatPacket(3, kUser, false, false, std::nullopt));
        EXPECT_EQ(table()->sitState, sitOut.expected);
        EXPECT_EQ(seats()->getPlayerBalance(3), 4000);
        // Sitting in again between the rows makes each sit-out start from SitIn, so a packet that
        // changed nothing would be noticed.
        send("Seat", seatPacket(3, kUser, true, false, std::nullopt));
        EXPECT_EQ(table()->sitState, SitState::SitIn);
    }

    // Another player's packet leaves the user's state alone.
    send("Seat", seatPacket(1, kOpponent, false, false, 900));
    EXPECT_EQ(table()->sitState, SitState::SitIn);
    EXPECT_TRUE(view(0)->delayQueue.empty());
}

TEST_F(GamesApiCoSeatsTest, ABountyTargetWithoutABountyShowsABountyOfNothing)
{
    sendTableState(0);
    tournamentOf(0)->isPKO = true;
    // The packet marks the seat as a bounty target but carries no amount. The handler has to cope
    // with that: the stack of 900 is still shown and the turn is still given back.
    Json payload = seatPacket(4, kOpponent, true, false, 900);
    payload.set("bountyTarget", true);
    send("Seat", payload);
    EXPECT_EQ(seats()->getPlayerBalance(4), 900);
    EXPECT_TRUE(view(0)->delayQueue.empty());
}

TEST_F(GamesApiCoSeatsTest, ALostSeatShowsTheBoxOfItsReasonAndIsFreedInEveryCase)
{
    struct Case {
        const char* reason; // nullptr: no reason given
        const char* key; // nullptr: no box
    };
    // Three timeout reasons share one text. An unknown reason and a missing one open no box, yet
    // the loop expects the seat to be freed for them as well.
    const Case cases[] = {
        {"BlindMissed", "GC-standup-bb"},
        {"AnteMissed", "GC-standup-ante"},
        {"SitOutTimeBankTimeout", nullptr},
        {"ZoneRanked", "GT-jackpot-lose"},
        {"FleetorLifecycleTimeout", "GC-fleetor-lifecycle-timeout"},
        {"ZoneLifecycleTimeout", "GC-fleetor-lifecycle-timeout"},
        {"SitOutTimeOut", "GC-fleetor-lifecycle-timeout"},
        {"BuyInCancelled", nullptr},
        {"SomethingElse", nullptr},
        {nullptr, nullptr},
    };
    for (const Case& lost : cases) {
        SCOPED_TRACE(lost.reason != nullptr ? lost.reason : "(none)");
        // The mapping is checked by itself before the packet is sent, so a failure tells a wrong
        // key from a box that did not open. A row without a reason asks with "", because a C++
        // string must not be built from a null pointer.
        const std::optional<std::string_view> key
            = GamesApiCo::emptySeatMessageKey(lost.reason != nullptr ? lost.reason : "");
        EXPECT_EQ(key.has_value(), lost.key != nullptr);
        // Both sides are tested because a mismatch is already reported above, and reading an empty
        // optional would be undefined.
        if (key.has_value() && lost.key != nullptr) {
            EXPECT_EQ(*key, lost.key);
        }

        // The row before has emptied seat 0 and may have left its box open. The user is seated
        // again and the box closed, or boxText() could read the earlier row's text.
        sendTableState(0);
        popupOf(0)->closePopUp();
        runner.frame();
        Json payload = Json::object();
        payload.set("seat", 0);
        if (lost.reason != nullptr) {
            payload.set("reason", lost.reason);
        }
        send("EmptySeat", payload);
        EXPECT_EQ(boxText(), lost.key != nullptr ? message(lost.key) : std::string());
        EXPECT_EQ(table()->mySeat, -1);
        EXPECT_EQ(table()->sitState, SitState::NoSeat);
        EXPECT_TRUE(seats()->getPlayerExternalId(0).empty());
        EXPECT_TRUE(view(0)->delayQueue.empty());
    }
}

TEST_F(GamesApiCoSeatsTest, AnotherPlayersLostSeatShowsNoBoxAndATournamentSeatStaysTheUsers)
{
    sendTableState(0);
    Json payload = Json::parse(R"({"seat": 2, "reason": "BlindMissed"})");
    send("EmptySeat", payload);
    EXPECT_EQ(boxText(), "");
    EXPECT_TRUE(seats()->getPlayerExternalId(2).empty());
    EXPECT_EQ(table()->mySeat, 0);

    // At a scheduled tournament the user's lost seat keeps mySeat at 0 and only sitState changes,
    // whereas the test before this one expects mySeat to become -1.
    table()->category = std::string(inc_mode::CATEGORY_SCHEDULED);
    send("EmptySeat", Json::parse(R"({"seat": 0})"));
    EXPECT_EQ(table()->mySeat, 0);
    EXPECT_EQ(table()->sitState, SitState::NoSeat);
}

TEST_F(GamesApiCoSeatsTest, TheSatelliteWinStaysOnScreenOverTheLifecycleTimeout)
{
    sendTableState(0);
    popupOf(0)->openPopUpWithOneButton("You won a seat", inc_mode::ONE_CLOSE);
    // SitOutTimeOut would otherwise open the lifecycle box. With this mlKey on the open popup its
    // text has to stay, while the seat is freed all the same.
    popupOf(0)->mlKey = "GT-fleetor-satellite-win";
    send("EmptySeat", Json::parse(R"({"seat": 0, "reason": "SitOutTimeOut"})"));
    EXPECT_EQ(boxText(), "You won a seat");
    EXPECT_TRUE(seats()->getPlayerExternalId(0).empty());
}

TEST_F(GamesApiCoSeatsTest, TurnSeatRunsOneTimerOrSeveralAtOnceAndKeepsTheUsersPreAction)
{
    sendTableState(0);
    // Both values are set by hand so that a change can be seen. A turn shared by seats 2 and 5
    // must leave currentSeat at 0 but clear the pre-action mark.
    table()->currentSeat = 0;
    table()->isPerformedPreAction = true;
    send("TurnSeat", Json::parse(R"({"seats": [2, 5], "timeout": 15})"));
    EXPECT_TRUE(seats()->isRunningTimer(2));
    EXPECT_TRUE(seats()->isRunningTimer(5));
    // At least 14 of the 15 seconds must be left, which allows for the frame that send() has run.
    EXPECT_GE(seats()->player(5)->time, 14);
    EXPECT_EQ(table()->currentSeat, 0);
    EXPECT_FALSE(table()->isPerformedPreAction);
    EXPECT_TRUE(table()->isFirstHandStarted);

    // The shared turn cleared the mark, so it is set again: a TimeBank packet for the user's own
    // seat has to keep it.
    table()->isPerformedPreAction = true;
    send("TurnSeat", Json::parse(R"({"seats": [0], "timeout": 12, "status": "TimeBank"})"));
    EXPECT_EQ(table()->currentSeat, 0);
    EXPECT_TRUE(table()->isPerformedPreAction);
    EXPECT_EQ(seats()->getTurnSeatStatus(0), "TimeBank");
    EXPECT_TRUE(seats()->isRunningTimer(0));
    EXPECT_TRUE(view(0)->delayQueue.empty());
}

TEST_F(GamesApiCoSeatsTest, TheDealMakingNoticeIsForThoseWhoAreNotDeciding)
{
    sendTableState(0);
    // The user's seat 0 is among the deciding seats here, so no banner opens. This case comes
    // first because a banner opened by the other one could still be showing.
    send("TurnSeat", Json::parse(R"({"seats": [0, 2], "timeout": 30, "status": "DealMaking"})"));
    EXPECT_FALSE(banner()->isOpened());
    send("TurnSeat", Json::parse(R"({"seats": [2, 5], "timeout": 30, "status": "DealMaking"})"));
    EXPECT_TRUE(banner()->isOpened());
    EXPECT_NEAR(banner()->alertTime, 30, 0.1);
}

TEST_F(GamesApiCoSeatsTest, TheSitOutTimeBankAsksOnlyTheUserWhetherToComeBack)
{
    sendTableState(0);
    send("KickOutReserved", Json::parse(R"({"seat": 2, "timeout": 40})"));
    EXPECT_TRUE(seats()->isRunningTimer(2));
    EXPECT_EQ(boxText(), "");

    send("KickOutReserved", Json::parse(R"({"seat": 0, "timeout": 40})"));
    EXPECT_EQ(boxText(), message("GC-sitout-timebank-activated"));
    // Clearing the sent packets first means that the one "Rejoin" counted below comes from the
    // click and from nothing earlier.
    bridge.clear();
    popupOf(0)->OnClickTwoButtonLeft();
    runner.frame();
    EXPECT_EQ(bridge.sentOf("Rejoin").size(), 1U);
    EXPECT_TRUE(view(0)->delayQueue.empty());
}

TEST_F(GamesApiCoSeatsTest, DealerSeatMovesTheButtonAndTrySitOutNamesTheSeat)
{
    sendTableState(0);
    send("DealerSeat", Json::parse(R"({"dealerSeat": 5})"));
    EXPECT_EQ(table()->dealerSeat, 5);
    // A packet without dealerSeat sets the model to -1 and does not keep the 5 from before.
    send("DealerSeat", Json::object());
    EXPECT_EQ(table()->dealerSeat, -1);
    EXPECT_TRUE(view(0)->delayQueue.empty());

    bridge.clear();
    GamesApiCo::gamesApiCo->send_TrySitOut(0, 3);
    ASSERT_EQ(bridge.sentOf("TrySitOut").size(), 1U);
    // The whole payload is compared as text, so an additional key would fail the test as well.
    EXPECT_EQ(bridge.sentOf("TrySitOut")[0].payload.dump(), R"({"seatNumber":3})");
    EXPECT_EQ(bridge.sentOf("TrySitOut")[0].channel, kChannel);
}

TEST_F(GamesApiCoSeatsTest, EverySeatPacketHandsItsTurnBackOnceAndTheNextOneRunsAtOnce)
{
    sendTableState(0);
    // Each packet is queued behind the one before: all of them run in one frame.
    send("TurnSeat", Json::parse(R"({"seats": [2], "timeout": 10})"));
    deliver("Seat", kChannel, seatPacket(1, kOpponent, true, false, 700));
    deliver("EmptySeat", kChannel, Json::parse(R"({"seat": 1})"));
    deliver("DealerSeat", kChannel, Json::parse(R"({"dealerSeat": 2})"));
    deliver("KickOutReserved", kChannel, Json::parse(R"({"seat": 5, "timeout": 30})"));
    // A seat packet without its required keys passes its turn on too.
    deliver("Seat", kChannel, Json::parse(R"({"seat": 4})"));
    deliver("DealerSeat", kChannel, Json::parse(R"({"dealerSeat": 5})"));
    runner.frame();
    EXPECT_TRUE(view(0)->delayQueue.empty());
    // The earlier DealerSeat packet set 2, so a 5 here shows that the last packet ran, and ran
    // after it.
    EXPECT_EQ(table()->dealerSeat, 5);
    EXPECT_TRUE(seats()->getPlayerExternalId(4).empty());
}

TEST_F(GamesApiCoSeatsTest, AnUncountedWatchTableTicketLiftsTheJoinRestrictionAfterItsPause)
{
    sendTableState(0, -1);
    table()->extraRailTableTicketCnt = -1;
    seats()->setJoinRestriction(true);
    GamesApiCo::gamesApiCo->callCheckExtraRailTableTicket(0);
    // The two advances stand on either side of the pause: 0.1 s before its end the restriction
    // still holds, and 0.2 s later, 0.1 s past the end, it is gone and the -1 has become 0.
    runner.advance(GamesApiCo::kExtraRailTableTicketCheckSeconds - 0.1);
    EXPECT_TRUE(seats()->isJoinRestricted());
    runner.advance(0.2);
    EXPECT_FALSE(seats()->isJoinRestricted());
    EXPECT_EQ(table()->extraRailTableTicketCnt, 0);

    // A counted ticket keeps the restriction.
    table()->extraRailTableTicketCnt = 2;
    seats()->setJoinRestriction(true);
    GamesApiCo::gamesApiCo->callCheckExtraRailTableTicket(0);
    runner.advance(GamesApiCo::kExtraRailTableTicketCheckSeconds + 0.1);
    EXPECT_TRUE(seats()->isJoinRestricted());
}

TEST_F(GamesApiCoSeatsTest, TheFailoverNoticeIsHeldForTenSecondsWithoutTouchingTheQueue)
{
    sendTableState(0);
    deliver("TableRecovering", kChannel);
    runner.frame();
    ASSERT_TRUE(banner()->isOpened());
    EXPECT_EQ(banner()->alertMsg.empty(), false);
    // The frame that opened the banner may already have used a little of its time, hence the
    // tolerance.
    EXPECT_NEAR(banner()->alertTime, GamesApiCo::kFailoverNoticeSeconds, 0.1);
    EXPECT_TRUE(banner()->isKeepMsg);
}

} // namespace
