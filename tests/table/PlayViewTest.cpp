// The seat container: the seats at their rows, the rotation that brings the user's seat to the
// bottom, the seat records, the questions about all seats, the notes and the chips' collection.
#include "SeatedTableFixture.h"

#include "platform/ui/Text.h"
#include "table/scene/ChipAmount.h"
#include "table/seats/PlayerBox.h"
#include "table/seats/inc_position.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testtable {
namespace {

class PlayViewTest : public SeatedTableFixture {
protected:
    PlayerArea* seat(int32_t number) const { return seats()->player(number); }

    // The seat count is read while the seats are laid out, so maxSeat has to be set first. A test
    // may call this again to change the size, as the rotation test does when it goes from 6 to 9
    // and back.
    void makeSeats(int32_t count) const
    {
        table()->maxSeat = count;
        seats()->setPlayersSeat();
    }

    // The seats taken by players with these stacks, each holding two cards.
    void seatPlayers(const std::vector<int64_t>& stacks)
    {
        // The index in the list is the seat number, and seat n is held by "pn". The record goes in
        // before the cards, so the cards are dealt to a seat that is already taken.
        for (std::size_t number = 0; number < stacks.size(); ++number) {
            engine::Json sitter = SeatedTableFixture::sitter(static_cast<int32_t>(number), "p" + std::to_string(number), stacks[number]);
            seats()->setPlayersSeatState(sitter);
            seat(static_cast<int32_t>(number))->GetCard({"As", "Kd"}, nullptr, true);
        }
        runner.advance(1);
    }

    // A seat's bet in front of it.
    void bet(int32_t number, int64_t amount) const
    {
        seat(number)->model_betamount = amount;
        seat(number)->setChips(amount, "Green");
    }
};

TEST_F(PlayViewTest, TheUsersSeatComesToTheBottomFromEverySeatOfSixAndNine)
{
    for (int32_t count : {6, 9}) {
        makeSeats(count);
        // Starting at -1 covers a user without a seat, who sees the same layout as a user on seat
        // 0. Both give a start of 0.
        for (int32_t mySeat = -1; mySeat < count; ++mySeat) {
            table()->mySeat = mySeat;
            seats()->setPlayersPosition(false);
            const int32_t start = mySeat > 0 ? mySeat : 0;
            for (int32_t row = 0; row < count; ++row) {
                // Row 0 is the bottom and the rows follow the seat numbers round the table. With 6
                // seats and the user on 4, row 0 is seat 4, row 1 is seat 5 and row 2 is seat (4 +
                // 2) % 6 = 0.
                const PlayerArea* area = seat((start + row) % count);
                EXPECT_EQ(area->positionNum, row) << count << " seats, user on " << mySeat;
                EXPECT_EQ(area->node()->transform().localPosition, inc_position::getPlayerAreaPosition(count, row, 0))
                    << count << " seats, user on " << mySeat << ", row " << row;
            }
        }
    }
    // After the user stands up the next turn puts seat 0 at the bottom again.
    makeSeats(6);
    table()->mySeat = 4;
    seats()->setPlayersPosition(false);
    EXPECT_EQ(seat(4)->positionNum, 0);
    EXPECT_EQ(seat(0)->positionNum, 2);
    // The rows are worked out anew from mySeat and not turned on from the last layout. That is why
    // seat 4 returns from row 0 to row 4 here and seat 0 from row 2 to row 0.
    table()->mySeat = -1;
    seats()->setPlayersPosition(false);
    EXPECT_EQ(seat(0)->positionNum, 0);
    EXPECT_EQ(seat(4)->positionNum, 4);
}

TEST_F(PlayViewTest, SizesWithoutASeatTableStillSpreadTheirSeatsRoundTheFelt)
{
    // Five is a size with no layout of its own. The seats still get places, and the first two must
    // not lie on top of each other, but no side is assigned, hence "NONE".
    makeSeats(5);
    ASSERT_EQ(seats()->seatPlaceCount(), 5);
    EXPECT_NE(seat(0)->node()->transform().localPosition, seat(1)->node()->transform().localPosition);
    EXPECT_EQ(seat(0)->directionPosition, "NONE");
}

TEST_F(PlayViewTest, TheTablesSnapshotTurnsTheTableSoTheUserSitsAtTheBottom)
{
    // The test does not ask for a new layout; the snapshot alone must bring it about. With the
    // user on seat 2, seat 5 lands on row 5 - 2 = 3.
    sendTableState(0, 2);
    EXPECT_EQ(seat(2)->positionNum, 0);
    EXPECT_EQ(seat(5)->positionNum, 3);
    EXPECT_TRUE(seat(2)->isMySeat6Seat());
}

TEST_F(PlayViewTest, TheUsersSeatRecordDressesTheFreeSeatsAgain)
{
    sendTableState(0, -1);
    // Inactive nodes are included because the text may sit in a box that is hidden at the moment.
    const auto joinText = [this](int32_t number) {
        return seat(number)->playerBox()->node()->find(PlayerBox::kJoinTableTxt, engine::Lookup::IncludeInactive)
            ->getComponent<engine::Text>()->text();
    };
    EXPECT_EQ(joinText(1), "JOIN");
    // mySeat is set before the record arrives, so the record is recognised as the user's own. It
    // then takes the "JOIN" off the other free seats as well, though no record was sent for seat
    // 1.
    table()->mySeat = 3;
    seats()->setPlayersSeatState(sitter(3, kUser, 5000));
    EXPECT_EQ(joinText(1), "");
    EXPECT_EQ(seats()->getPlayerNickname(3), kUser);
    // Seats 2 and 5 come from the snapshot, and the user's seat 3 makes three.
    EXPECT_EQ(seats()->getSeatPlayerCount(), 3);
}

TEST_F(PlayViewTest, AllInCountsOnlyStacksOfExactlyNothingAmongThePlayersStillIn)
{
    makeSeats(6);
    // Two of the three players have nothing left, which makes the hand an all-in. Below, with 700
    // and 500 behind, two players could still bet, so a single empty stack is not enough.
    seatPlayers({0, 0, 500});
    EXPECT_TRUE(seats()->checkAllin());
    EXPECT_EQ(seats()->getAllInSeats(), (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(seats()->IsAllInStatus(0));
    EXPECT_FALSE(seats()->IsAllInStatus(2));
    // The seats run from 0 to 5, so -1 and 6 lie just outside on either side. Both must answer
    // false and not reach past the seats.
    EXPECT_FALSE(seats()->IsAllInStatus(-1));
    EXPECT_FALSE(seats()->IsAllInStatus(6));

    makeSeats(6);
    seatPlayers({0, 700, 500});
    EXPECT_FALSE(seats()->checkAllin());
    // A hidden stack (-1) is not an all-in.
    makeSeats(6);
    seatPlayers({-1, -1, 500});
    EXPECT_FALSE(seats()->checkAllin());
    EXPECT_TRUE(seats()->getAllInSeats().empty());
    EXPECT_FALSE(seats()->IsAllInStatus(0));
}

TEST_F(PlayViewTest, ASeatThatFoldedStillCountsAsHoldingCardsWhenItIsTheOneAskedAbout)
{
    makeSeats(6);
    seatPlayers({1000, 1000, 1000});
    // The user's own folded cards stay in front of the seat.
    table()->mySeat = 1;
    seats()->setPlayerAction(1, "Fold", 0, -1, false);
    // With -1 no seat is singled out and the folded seat 1 drops out of the count, leaving 2.
    // Naming seat 1 counts it in again and gives 3.
    EXPECT_EQ(seats()->getHaveCardsPlayerCount(-1), 2);
    EXPECT_EQ(seats()->getHaveCardsPlayerCount(1), 3);
    bet(0, 200);
    bet(2, 300);
    EXPECT_EQ(seats()->getAllPlayerBet(), 500);
}

TEST_F(PlayViewTest, NotesGoToTheHighestSeatOfANameAndNeverToTheUsersOwnId)
{
    makeSeats(6);
    seats()->setPlayersSeatState(sitter(1, "twin", 100));
    seats()->setPlayersSeatState(sitter(4, "twin", 100));
    seats()->setPlayersSeatState(sitter(5, kUser, 100));
    // Seats 1 and 4 carry the same name. The note settles on seat 4 alone, and seat 1 keeps an
    // empty style.
    seats()->setNoteInfo("twin", "bluffs", "Up", true);
    EXPECT_EQ(seats()->getNoteInfo(4)["style"].asString(), "Up");
    EXPECT_EQ(seats()->getNoteInfo(1)["style"].asString(), "");
    seats()->setNoteInfo(kUser, "me", "Dot", true);
    // The fallback is false here, so a missing field counts as no note. The last check of this
    // test falls back to true, so there the field has to be present and false.
    EXPECT_FALSE(seats()->getNoteInfo(5)["isNote"].asBool(false));
    EXPECT_FALSE(seats()->getNoteInfo(-1).isObject());

    // Notes the user no longer has go.
    seats()->removeNoteInfo(engine::Json::object());
    EXPECT_FALSE(seats()->getNoteInfo(4)["isNote"].asBool(true));
}

TEST_F(PlayViewTest, CollectingChipsCallsBackOnceAfterTheLastSeat)
{
    sendTableState(0);
    // With animations switched on the gather takes kCollectSeconds, which gives the test a stretch
    // in which the callback must not have come yet.
    state->preference = engine::Json::parse(R"({"general":{"game-options":{"show-animations":true}}})");
    bet(0, 200);
    bet(2, 400);
    int called = 0;
    int dropped = 0;
    // A completion ends in one of two ways, called or dropped, and the two counters keep them
    // apart. One counter alone could not tell a drop from a call.
    auto count = [&](engine::Completion::Ending ending) { ++(ending == engine::Completion::Ending::Called ? called : dropped); };
    seats()->collectChip(true, count);
    EXPECT_EQ(called, 0);
    runner.advance(PlayerArea::kCollectSeconds + 0.05);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(seats()->getAllPlayerBet(), 0);
    EXPECT_FALSE(seat(2)->chipAmountGroup()->node()->activeSelf());

    // Antes: the assigned part leaves each seat's bet; no seats, at once.
    bet(0, 300);
    bet(5, 100);
    // The parts are keyed by seat number as text. Seat 0 keeps 300 - 100 = 200 in front of it,
    // seat 5 gives its whole 100 and its chips vanish at once, and seat 2 is assigned 50 although
    // its bet was already collected. The callback must still come once.
    engine::Json assigned = engine::Json::object();
    assigned.set("0", 100);
    assigned.set("5", 100);
    assigned.set("2", 50);
    seats()->collectAnte(true, assigned, count);
    EXPECT_EQ(seats()->getBetAmount(0), 200);
    EXPECT_FALSE(seat(5)->chipAmountGroup()->node()->activeSelf());
    runner.advance(PlayerArea::kCollectSeconds + 0.05);
    EXPECT_EQ(called, 2);
    // With no seat to wait for, the callback comes inside the call itself; no time passes before
    // the check.
    seats()->collectAnte(true, engine::Json::object(), count);
    EXPECT_EQ(called, 3);
}

TEST_F(PlayViewTest, AGatherStoppedOrWhoseViewGoesIsDroppedOnce)
{
    sendTableState(0);
    state->preference = engine::Json::parse(R"({"general":{"game-options":{"show-animations":true}}})");
    int called = 0;
    int dropped = 0;
    // The counters are captured by reference, so both endings have to arrive before the test body
    // returns.
    auto count = [&](engine::Completion::Ending ending) { ++(ending == engine::Completion::Ending::Called ? called : dropped); };
    bet(0, 200);
    seats()->collectChip(true, count);
    // Stopping ends the gather early. The completion is then dropped and not called, and the
    // second that follows shows that it does not come later either.
    seats()->stopTimersAndAnimations();
    runner.advance(1);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(dropped, 1);

    bet(2, 200);
    seats()->collectChip(true, count);
    // Destroying the view takes the seats with it while the gather is running. Its completion must
    // still end, again as a drop. From here on the test no longer touches the seats.
    view(0)->node()->destroy();
    runner.advance(1);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(dropped, 2);
}

TEST_F(PlayViewTest, WaitingPlayersReserveEveryFreeSeatThroughTheSeatRecordAndFreeThemAgain)
{
    sendTableState(0);
    seats()->forcedReservedForWaitPlayers();
    // Seats 0, 2 and 5 are taken, so 1, 3 and 4 are the free ones. They carry both flags: the
    // general reservation and the mark that it was made for waiting players.
    for (int32_t number : {1, 3, 4}) {
        EXPECT_TRUE(seat(number)->model_reservedForWaitPlayer) << number;
        EXPECT_TRUE(seat(number)->model_reserved) << number;
    }
    EXPECT_FALSE(seat(2)->model_reservedForWaitPlayer);
    // Reserving goes through the seat records, so this makes sure that the record of a taken seat
    // was not overwritten on the way. The same is checked for seat 5 after the reservation is
    // undone.
    EXPECT_EQ(seats()->getPlayerExternalId(2), "ext-1101");
    seats()->revertReservedForWaitPlayers();
    for (int32_t number : {1, 3, 4}) {
        EXPECT_FALSE(seat(number)->model_reservedForWaitPlayer) << number;
        EXPECT_FALSE(seat(number)->model_reserved) << number;
    }
    EXPECT_EQ(seats()->getPlayerExternalId(5), "ext-1103");
}

} // namespace
} // namespace testtable
