// One seat's place and occupancy: its sides by row, the reserved and sit-in states of its record,
// its clearing, its bounty box and its note mark.
#include "SeatedTableFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/scene/ChipAmount.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayerBox.h"

#include <gtest/gtest.h>

#include <string>

namespace testtable {
namespace {

class PlayerAreaTest : public SeatedTableFixture {
protected:
    void makeSeats(int32_t count) const
    {
        table()->maxSeat = count;
        seats()->setPlayersSeat();
    }
    PlayerArea* seat(int32_t number) const { return seats()->player(number); }
    // The path is relative to the seat's name box, and hidden parts are found as well. textOf uses
    // the result unchecked, so its path must exist and carry a text.
    engine::Node* part(int32_t number, std::string_view path) const
    {
        return seat(number)->playerBox()->node()->find(path, engine::Lookup::IncludeInactive);
    }
    std::string textOf(int32_t number, std::string_view path) const
    {
        return part(number, path)->getComponent<engine::Text>()->text();
    }
};

TEST_F(PlayerAreaTest, EachRowHasItsSideAndItsKnockOutSideTheOtherWay)
{
    struct Case {
        int32_t maxSeat;
        int32_t row;
        const char* side;
        const char* knockOut;
    };
    // The knock-out side is the opposite of the seat's side, except at row 1 of a table for two,
    // where both are "LEFT". Sizes 5 and 7 have no sides, so both answers are "NONE".
    const Case cases[] = {
        {2, 0, "LEFT", "RIGHT"},
        {2, 1, "LEFT", "LEFT"},
        {3, 1, "LEFT", "RIGHT"},
        {3, 2, "RIGHT", "LEFT"},
        {6, 3, "LEFT", "RIGHT"},
        {6, 4, "RIGHT", "LEFT"},
        {9, 4, "LEFT", "RIGHT"},
        {9, 5, "RIGHT", "LEFT"},
        {9, 8, "RIGHT", "LEFT"},
        {5, 3, "NONE", "NONE"},
        {7, 0, "NONE", "NONE"},
    };
    for (const Case& row : cases) {
        makeSeats(row.maxSeat);
        // The row is given directly to seat 0, whatever its number would normally lead to, because
        // the size of the table and the row decide the side.
        seat(0)->setPlayerPosition(row.row);
        EXPECT_EQ(seat(0)->directionPosition, row.side) << row.maxSeat << " seats, row " << row.row;
        EXPECT_EQ(seat(0)->directionPosForKnockOut, row.knockOut) << row.maxSeat << " seats, row " << row.row;
    }
    // The name box and the empty box of the single top seat stand beside it.
    makeSeats(6);
    // Row 3 of six is the one at the top, and it has offsets of its own for both boxes.
    seat(3)->setPlayerPosition(3);
    EXPECT_EQ(seat(3)->playerBox()->node()->transform().localPosition, (engine::Vec2{0.84F, 0.15F}));
    EXPECT_EQ(part(3, PlayerBox::kEmptyBox)->transform().localPosition, (engine::Vec2{-0.4F, 0.1F}));
    // Without cards the bet label sits 0.4 below its place on the "LEFT" side.
    const engine::Vec2 bet = seat(3)->chipAmountGroup()->node()->transform().localPosition;
    EXPECT_NEAR(bet.x, 0.3F, 1e-5F);
    EXPECT_NEAR(bet.y, 0.3F, 1e-5F);
}

TEST_F(PlayerAreaTest, ReservedAndSitInDecideBetweenTheReservedBoxTheNameAndTheDimmedSeat)
{
    struct Case {
        bool isReserved;
        bool isSitIn;
        bool showsName;
        const char* action;
    };
    // The reserved box needs both flags. A reserved player who is not sitting in shows the name at
    // full strength, and the seat is dimmed and marked "SitOut" only when neither flag is set.
    const Case cases[] = {
        {true, true, false, ""},
        {true, false, true, ""},
        {false, true, true, ""},
        {false, false, true, "SitOut"},
    };
    for (const Case& row : cases) {
        // The seats are laid out again for each case, so no state from the record before is
        // carried over.
        makeSeats(6);
        engine::Json record = sitter(2, "ext-1101", 4200, row.isSitIn);
        record.set("reserved", row.isReserved);
        seats()->setPlayersSeatState(record);
        const std::string name = std::string(row.isReserved ? "reserved" : "") + (row.isSitIn ? " sitting in" : " out");
        EXPECT_TRUE(seat(2)->model_isSeat) << name;
        EXPECT_EQ(seat(2)->model_reserved, row.isReserved) << name;
        EXPECT_EQ(part(2, PlayerBox::kInfoBox)->activeSelf(), row.showsName) << name;
        // The name box and the empty box exclude each other: exactly one of them is visible in
        // each case.
        EXPECT_EQ(part(2, PlayerBox::kEmptyBox)->activeSelf(), !row.showsName) << name;
        EXPECT_EQ(textOf(2, PlayerBox::kJoinTableTxt), row.showsName ? "" : "RESERVED") << name;
        EXPECT_EQ(seat(2)->model_action, row.action) << name;
        if (row.showsName) {
            // Stacks are counted in hundredths, so 4200 reads as "42", without a currency sign on
            // this table.
            EXPECT_EQ(textOf(2, PlayerBox::kInfoText), "42") << name;
        }
        const float alpha = part(2, PlayerBox::kNickNameText)->getComponent<engine::Text>()->color().a;
        // The "or" binds tighter than the conditional, so the expected alpha is 1 if either flag
        // is set and 0.5 if neither is.
        EXPECT_FLOAT_EQ(alpha, row.isReserved || row.isSitIn ? 1.0F : 0.5F) << name;
    }
}

TEST_F(PlayerAreaTest, AClearLeavesATakenSeatUnlessForcedAndOffersToJoinOnlyWithoutAUsersSeat)
{
    sendTableState(0, -1);
    // Without force a taken seat is left as it is. Only the forced call below empties it.
    seat(2)->clearSeat(false);
    EXPECT_TRUE(seat(2)->model_isSeat);
    seat(2)->clearSeat(true);
    EXPECT_FALSE(seat(2)->model_isSeat);
    EXPECT_FALSE(part(2, PlayerBox::kInfoBox)->activeSelf());
    EXPECT_EQ(textOf(2, PlayerBox::kJoinTableTxt), "JOIN");
    // The user now has a seat, so the same forced clear leaves the free seat without its offer to
    // join.
    table()->mySeat = 4;
    seat(2)->clearSeat(true);
    EXPECT_EQ(textOf(2, PlayerBox::kJoinTableTxt), "");
    // A tournament table shows no empty box at all.
    table()->category = "sit-and-go";
    seat(2)->clearSeat(true);
    EXPECT_FALSE(part(2, PlayerBox::kEmptyBox)->activeSelf());
}

TEST_F(PlayerAreaTest, ARestrictedCashTableHidesTheJoinOfFreeSeatsWhileTheUserHasNoSeat)
{
    sendTableState(0, -1);
    seats()->setJoinRestriction(true);
    // Seat 1 is free. The offer is hidden by a text alpha of 0 and a disabled image, not by
    // removing the node, so this pointer still serves after the restriction is lifted.
    const auto* join = part(1, PlayerBox::kJoinTableTxt)->getComponent<engine::Text>();
    EXPECT_FLOAT_EQ(join->color().a, 0);
    EXPECT_FALSE(part(1, PlayerBox::kEmptyBox)->getComponent<engine::Image>()->enabled());
    seats()->setJoinRestriction(false);
    EXPECT_FLOAT_EQ(join->color().a, 1);
}

TEST_F(PlayerAreaTest, ABountyBoxShowsHalfTheBountyOfAPlayerWhoIsNoTarget)
{
    sendTableState(0);
    // The knock-out flag and the real-money mode are set before the record is delivered, because
    // the record's arrival is what fills the bounty box.
    view(0)->tournament()->isPKO = true;
    table()->mode = "real";
    engine::Json record = sitter(2, "ext-1101", 4200);
    record.set("bounty", 1001);
    seats()->setPlayersSeatState(record);
    const engine::Node* box = seat(2)->node()->find(PlayerArea::kPkoBox, engine::Lookup::IncludeInactive);
    ASSERT_TRUE(box->activeSelf());
    // Half of 1001 is about 500 hundredths and shows as "$5". Once the player is a target the full
    // 1001 appears as "$10.01".
    EXPECT_EQ(box->find("PkoLabel", engine::Lookup::IncludeInactive)->getComponent<engine::Text>()->text(), "$5");
    record.set("bountyTarget", true);
    seats()->setPlayersSeatState(record);
    EXPECT_EQ(box->find("PkoLabel", engine::Lookup::IncludeInactive)->getComponent<engine::Text>()->text(), "$10.01");
    // An avatar that is no number leaves the box as it was.
    record.set("avatar", "abc");
    record.set("bounty", 4000);
    seats()->setPlayersSeatState(record);
    EXPECT_EQ(box->find("PkoLabel", engine::Lookup::IncludeInactive)->getComponent<engine::Text>()->text(), "$10.01");
    EXPECT_EQ(seat(2)->model_maxamount, 4200);
}

TEST_F(PlayerAreaTest, ANoteMarksTheBoxInItsColourAndRemoveHidesIt)
{
    sendTableState(0);
    // The style name chooses the colour of the mark. The stored note also carries the external id
    // of the player in the seat, which the caller did not pass in.
    seat(2)->setNoteInfo("calls light", "Darkblue", true);
    const engine::Node* mark = part(2, PlayerBox::kInfoBoxDecoration);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(mark->getComponent<engine::Image>()->color(), engine::Color::fromBytes(21, 76, 219));
    EXPECT_EQ(seat(2)->getNoteInfo()["externalId"].asString(), "ext-1101");
    // "Remove" works as a command and is not kept as a style: the mark goes and the stored style
    // reads back empty.
    seat(2)->setNoteInfo("", "Remove", false);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(seat(2)->getNoteInfo()["style"].asString(), "");
}

} // namespace
} // namespace testtable
