// The fixed positions of the seats' popups.
#include "table/seats/inc_position.h"

#include <gtest/gtest.h>

namespace {

TEST(inc_positionTest, TheNotePanelStandsBesideTheSeatsRowForTheSupportedTableSizes)
{
    struct Case {
        int32_t maxSeat;
        int32_t row;
        engine::Vec2 expected;
    };
    const Case cases[] = {
        {2, 1, {100, 250}},
        {3, 2, {80, 150}},
        {6, 5, {90, 0}},
        {8, 5, {80, 350}},
        {9, 5, {-100, 250}},
        {9, 8, {90, 0}},
        {5, 1, {0, 0}},
        {7, 3, {0, 0}},
        // A row past the table's seats gets the origin rather than a stray read.
        {2, 2, {0, 0}},
        {9, -1, {0, 0}},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(inc_position::getPlayerNotePosition(row.maxSeat, row.row), row.expected)
            << row.maxSeat << " seats, row " << row.row;
    }
    EXPECT_EQ(inc_position::POS_MYSTERY_BOUNTY_TABLE_INFO_PRIZE[1], (engine::Vec2{112, 0}));
}

} // namespace
