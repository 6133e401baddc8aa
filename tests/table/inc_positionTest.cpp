// The fixed positions and angles of a table's seats.
#include "table/seats/inc_position.h"

#include "TableFixture.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vec2;

// Checks the look-ups that place a seat and the things around it: note, cards, name box, bet
// label, dealer button and bounty box. The first tests call the functions without a slot, or with
// slot -1, and get the ordinary layout with no scene needed. The later ones open a table in slot
// 0, because with a slot given the result also depends on that table's game type and jackpot skin.
// A RowCase pairs a table size and a row with the position expected for it.
struct RowCase {
    int32_t maxSeat;
    // Rows count from 0 at the bottom centre, up the left side, across the top and down the right:
    // of six seats, row 1 is at x -1.68, row 3 at the top and row 5 at x 1.68.
    int32_t row;
    Vec2 expected;
};

// The top place (-1.35, 4.4) is row maxSeat / 2 for tables of 2, 4, 6, 8 and 9 seats; nine seats
// add its mirror image in row 5, and three seats have no top place at all. Sizes without a layout,
// such as 5, 7 and 10, yield the origin.
TEST(inc_positionTest, EachTableSizePutsItsSeatsAtTheirRowsAndOtherSizesAtTheOrigin)
{
    const RowCase cases[] = {
        {2, 0, {0, -2.4F}},
        {2, 1, {-1.35F, 4.4F}},
        {3, 1, {-1.68F, 1.75F}},
        {3, 2, {1.68F, 1.75F}},
        {4, 2, {-1.35F, 4.4F}},
        {4, 3, {1.68F, 1.75F}},
        {6, 1, {-1.68F, -0.9F}},
        {6, 3, {-1.35F, 4.4F}},
        {6, 5, {1.68F, -0.9F}},
        {8, 3, {-1.68F, 3.3F}},
        {8, 4, {-1.35F, 4.4F}},
        {8, 7, {1.68F, -0.9F}},
        {9, 4, {-1.35F, 4.4F}},
        {9, 5, {1.35F, 4.4F}},
        {9, 8, {1.68F, -0.9F}},
        {5, 1, {0, 0}},
        {7, 3, {0, 0}},
        {10, 0, {0, 0}},
        // A row past the table's seats gets the origin rather than a stray read.
        {2, 2, {0, 0}},
        {9, -1, {0, 0}},
    };
    for (const RowCase& row : cases) {
        EXPECT_EQ(inc_position::getPlayerAreaPosition(row.maxSeat, row.row), row.expected)
            << row.maxSeat << " seats, row " << row.row;
    }
}

TEST(inc_positionTest, TheRowTablesOfNotesFoldAndShowAndBountyBoxesHoldTheirOddEntries)
{
    // Notes are placed on a scale of tens and hundreds, unlike the fractions used for cards and
    // bounty boxes, so the values of the two kinds cannot be exchanged.
    const RowCase notes[] = {
        {2, 1, {100, 250}}, {3, 2, {80, 150}}, {6, 5, {90, 0}}, {8, 5, {80, 350}}, {9, 5, {-100, 250}},
        {9, 8, {90, 0}}, {5, 1, {0, 0}}, {2, 2, {0, 0}},
    };
    for (const RowCase& row : notes) {
        EXPECT_EQ(inc_position::getPlayerNotePosition(row.maxSeat, row.row), row.expected)
            << "note, " << row.maxSeat << " seats, row " << row.row;
    }
    // The offset points from the seat toward the felt: up for the bottom seat, down and inward for
    // the top ones. Row 5 of nine mirrors the x of row 4, -0.4 against 0.4.
    const RowCase foldAndShow[] = {
        {2, 1, {0.4F, -0.8F}}, {3, 2, {-0.8F, 0}}, {6, 3, {0.4F, -0.8F}}, {8, 4, {0.4F, -0.8F}},
        {9, 5, {-0.4F, -0.8F}}, {9, 0, {0, 0.8F}}, {7, 2, {0, 0}},
    };
    for (const RowCase& row : foldAndShow) {
        EXPECT_EQ(inc_position::getFoldAndShowCardPosition(row.maxSeat, row.row), row.expected)
            << "fold and show, " << row.maxSeat << " seats, row " << row.row;
    }
    // The same place can have a different row number per size: row 5 of eight and row 6 of nine
    // share (-0.16, -0.7).
    const RowCase bountyBoxes[] = {
        {2, 0, {0.65F, -0.25F}}, {2, 1, {0.84F, -0.19F}}, {4, 2, {0.84F, -0.19F}}, {8, 3, {0.16F, -0.7F}},
        {8, 5, {-0.16F, -0.7F}}, {9, 5, {-0.8F, -0.19F}}, {9, 6, {-0.16F, -0.7F}}, {5, 0, {0, 0}},
    };
    for (const RowCase& row : bountyBoxes) {
        EXPECT_EQ(inc_position::getPkoBoxPos(row.maxSeat, row.row), row.expected)
            << "bounty box, " << row.maxSeat << " seats, row " << row.row;
    }
    EXPECT_EQ(inc_position::POS_MYSTERY_BOUNTY_PRIZE[0], (Vec2{-0.78F, 0.26F}));
    EXPECT_EQ(inc_position::POS_MYSTERY_BOUNTY_TABLE_INFO_PRIZE[1], (Vec2{112, 0}));
}

// A top seat has its box 0.84 to the side, toward the middle, and the others 0.37 below. The
// answer for a size without a layout is "not top" with the box below, not the origin that the seat
// position itself falls back to.
TEST(inc_positionTest, OnlyTheTopSeatsCountAsTopAndHaveTheirNameBoxBesideThem)
{
    struct Case {
        int32_t maxSeat;
        int32_t row;
        bool isTop;
        Vec2 box;
    };
    const Case cases[] = {
        {2, 1, true, {0.84F, 0.15F}},
        {2, 0, false, {0, -0.37F}},
        {3, 1, false, {0, -0.37F}},
        {3, 2, false, {0, -0.37F}},
        {4, 2, true, {0.84F, 0.15F}},
        {6, 3, true, {0.84F, 0.15F}},
        {6, 4, false, {0, -0.37F}},
        {8, 4, true, {0.84F, 0.15F}},
        {9, 4, true, {0.84F, 0.15F}},
        {9, 5, true, {-0.84F, 0.15F}},
        {8, 5, false, {0, -0.37F}},
        {5, 2, false, {0, -0.37F}},
        {7, 3, false, {0, -0.37F}},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(inc_position::isTopPositionSeats(row.maxSeat, row.row), row.isTop)
            << row.maxSeat << " seats, row " << row.row;
        EXPECT_EQ(inc_position::getPlayerBoxLocalPosition(row.maxSeat, row.row), row.box)
            << row.maxSeat << " seats, row " << row.row;
    }
}

TEST(inc_positionTest, TheBetLabelAndTheDealerButtonLeanFromTheSeatsSide)
{
    EXPECT_EQ(inc_position::getBettingAmountLocalPosition("LEFT"), (Vec2{0.3F, 0.7F}));
    // In the ordinary layout the flag leaves the left side alone and raises the right side's label
    // from 0.7 to 1.5.
    EXPECT_EQ(inc_position::getBettingAmountLocalPosition("LEFT", true), (Vec2{0.3F, 0.7F}));
    EXPECT_EQ(inc_position::getBettingAmountLocalPosition("RIGHT"), (Vec2{-0.3F, 0.7F}));
    EXPECT_EQ(inc_position::getBettingAmountLocalPosition("RIGHT", true), (Vec2{-0.3F, 1.5F}));
    // Any other side counts as the right.
    EXPECT_EQ(inc_position::getBettingAmountLocalPosition("NONE"), (Vec2{-0.3F, 0.7F}));

    // With the seat at the origin the results are the bare offsets from the seat.
    const Vec2 seat{0, 0};
    EXPECT_EQ(inc_position::getDealerChipPosition(-1, seat, "LEFT"), (Vec2{-0.32F, 0.3F}));
    EXPECT_EQ(inc_position::getDealerChipPosition(-1, seat, "RIGHT"), (Vec2{0.32F, 0.3F}));
    // Slot -1 names no table, so no game type is consulted and the flagged offset is the -0.9 that
    // hold'em also gets.
    EXPECT_EQ(inc_position::getDealerChipPosition(-1, seat, "LEFT", true), (Vec2{-0.9F, 0.5F}));
}

// Opens one table in slot 0, whose model and tournament the look-ups read when they are given that
// slot.
class inc_positionTableTest : public testtable::TableFixture {
protected:
    void SetUp() override { openTables(1); }

    void setGameType(const std::string& gameType) const { model(0)->gameType = gameType; }
    void setJackpotSkin(bool isOn) const
    {
        view(0)->tournament()->isJackpot = isOn;
        // The skin depends on the table's jackpot flag and on this shared setting. The setting
        // stays on even for isOn false, so turning the skin off tests the table's flag alone.
        state->isJackpotUiOn = true;
    }
};

TEST_F(inc_positionTableTest, AJackpotSkinnedThreeSeatTableUsesItsOwnLayoutExceptWhenAskedWithoutASlot)
{
    setJackpotSkin(true);
    EXPECT_EQ(inc_position::getPlayerAreaPosition(3, 0, 0), (Vec2{-0.9F, -2.4F}));
    EXPECT_EQ(inc_position::getPlayerAreaPosition(3, 2, 0), (Vec2{1.51F, 3}));
    // The same size and row with slot -1 gives the ordinary (0, -2.4), not the skinned (-0.9,
    // -2.4).
    EXPECT_EQ(inc_position::getPlayerAreaPosition(3, 0, -1), (Vec2{0, -2.4F}));
    EXPECT_EQ(inc_position::getFoldAndShowCardPosition(3, 1, 0), (Vec2{1.4F, 0}));
    // Other sizes keep their layout.
    EXPECT_EQ(inc_position::getPlayerAreaPosition(6, 0, 0), (Vec2{0, -2.4F}));
    EXPECT_EQ(inc_position::getBettingAmountLocalPosition("LEFT", false, 0), (Vec2{0.25F, -0.785F}));
    // Under the skin the flag moves the left side's label, while the right side's stays at the
    // mirrored resting place; without the skin it is the other way round.
    EXPECT_EQ(inc_position::getBettingAmountLocalPosition("LEFT", true, 0), (Vec2{0, 1.45F}));
    EXPECT_EQ(inc_position::getBettingAmountLocalPosition("RIGHT", true, 0), (Vec2{-0.25F, -0.785F}));
    const Vec2 seat{0, 0};
    EXPECT_EQ(inc_position::getDealerChipPosition(0, seat, "LEFT"), (Vec2{-0.41F, -0.41F}));
    EXPECT_EQ(inc_position::getDealerChipPosition(0, seat, "RIGHT"), (Vec2{0.41F, -0.41F}));
    // The last argument matters together with the flag before it: true gives (-0.72, 1.83) and
    // false gives (0.01, 1.12).
    EXPECT_EQ(inc_position::getDealerChipPosition(0, seat, "LEFT", true, true), (Vec2{-0.72F, 1.83F}));
    EXPECT_EQ(inc_position::getDealerChipPosition(0, seat, "LEFT", true, false), (Vec2{0.01F, 1.12F}));
    setJackpotSkin(false);
    EXPECT_EQ(inc_position::getPlayerAreaPosition(3, 0, 0), (Vec2{0, -2.4F}));
}

TEST_F(inc_positionTableTest, CardsFanByTheGameTypeAndFaceDownCardsTheOtherWay)
{
    struct Case {
        const char* gameType;
        int32_t card;
        bool isOpened;
        int32_t cardLength;
        float expected;
    };
    // Open cards lean from positive to negative, and a face-down card takes the opposite sign.
    // Five cards step by 15 degrees, so card 2 is upright and card 3 is at -15. Stud picks its
    // list by the number of cards: card 1 is at 0 of three, 10 of four and 20 of seven. An index
    // past the fan gets the last angle, as card 4 of 4 and card 9 of 7 do with -30.
    const Case cases[] = {
        {"holdem", 0, true, 2, 23},
        {"holdem", 1, true, 2, -23},
        {"holdem", 0, false, 2, -23},
        {"holdem", 1, false, 2, 23},
        {"omaha", 1, true, 4, 10},
        {"omaha h/l", 4, true, 4, -30},
        {"5card omaha", 2, true, 5, 0},
        {"5card omaha", 3, true, 5, -15},
        {"7stud", 1, true, 3, 0},
        {"7stud", 1, true, 4, 10},
        {"7stud", 2, true, 6, 6},
        // The default count takes the seven-card list.
        {"7stud h/l", 1, true, 0, 20},
        {"7stud", 9, true, 7, -30},
        {"razz", 1, true, 2, 0},
    };
    for (const Case& row : cases) {
        // The type is set before each look-up because getDegree takes the slot and reads the game
        // from its model.
        setGameType(row.gameType);
        EXPECT_FLOAT_EQ(inc_position::getDegree(0, row.card, row.isOpened, row.cardLength), row.expected)
            << row.gameType << " card " << row.card << " of " << row.cardLength;
    }
}

TEST_F(inc_positionTableTest, TheDealerButtonAndTheCardOffsetsFollowTheGameType)
{
    const Vec2 seat{0, 0};
    setGameType("omaha");
    // Four-card hands push the flagged button further out than hold'em does, -1.15 against -0.9.
    EXPECT_EQ(inc_position::getDealerChipPosition(0, seat, "LEFT", true), (Vec2{-1.15F, 0.5F}));
    EXPECT_DOUBLE_EQ(inc_position::getCardTargetExtraPos(0, 3)["moveX"].asDouble(), -0.06);
    EXPECT_DOUBLE_EQ(inc_position::getCardTargetExtraPos(0, 0)["moveY"].asDouble(), 0);
    setGameType("holdem");
    EXPECT_EQ(inc_position::getDealerChipPosition(0, seat, "LEFT", true), (Vec2{-0.9F, 0.5F}));
    EXPECT_DOUBLE_EQ(inc_position::getCardTargetExtraPos(0, 0)["moveX"].asDouble(), 0.05);
    EXPECT_DOUBLE_EQ(inc_position::getCardTargetExtraPos(0, 2)["moveY"].asDouble(), 0.03);
    setGameType("7stud");
    // Stud gets no extra offset, but both keys are still present as zeros, so a caller can read
    // them without a check.
    const engine::Json stud = inc_position::getCardTargetExtraPos(0, 1);
    EXPECT_DOUBLE_EQ(stud["moveX"].asDouble(), 0);
    EXPECT_DOUBLE_EQ(stud["moveY"].asDouble(), 0);
}

} // namespace
