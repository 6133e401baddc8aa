// The tests of a game's buy-in methods.
#include "session/gameTable.h"

#include <gtest/gtest.h>

namespace {

TEST(gameTableTest, AGameTakesOnlyTicketsWhenItsMethodsAreTheTicketKindsAlone)
{
    struct Case {
        const char* methods;
        bool expected;
    };
    const Case cases[] = {
        {R"(["Generic Ticket", "Bounded Ticket"])", true},
        {R"(["Bounded Ticket", "Generic Ticket", "Promotion Ticket"])", true},
        {R"(["Bounded Ticket", "Generic Ticket", "Cash"])", false},
        {R"(["Bounded Ticket", "Bounded Ticket"])", false},
        {R"(["Generic Ticket"])", false},
        {"[]", false},
        {"{}", false},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(gameTable::isSupportOnlyTicket(engine::Json::parse(row.methods)), row.expected) << row.methods;
    }
}

} // namespace
