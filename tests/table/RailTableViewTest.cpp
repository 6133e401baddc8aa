// The rail-table widget of the action pad: its time texts, its button and notice, its position
// and its visibility by focus.
#include "tests/session/TableSceneFixture.h"

#include "core/Format.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/controls/RailTableView.h"

namespace {

using engine::Json;

// The whole set-up runs in the constructor, where GoogleTest's ASSERT checks cannot be used, so
// the first test that works on the widget checks the pointer itself. The texts are short
// stand-alone phrases, so expected lines can be read directly from them.
class RailTableViewTest : public sessiontest::TableSceneFixture {
protected:
    RailTableViewTest()
    {
        bindSlot0(60);
        // %1 is filled with a number of tickets or a converted time: "In %1" and 120 seconds give
        // "In 2 min". The words for the units come from the "common" group below.
        state->langGameView.set("railtable", Json::parse(R"({"view-players": "View players", "available-in": "In %1",
            "tickets": "%1 tickets", "rail-time": "Watch %1", "sit-time-restriction": "Seat in %1", "expired": "expired"})"));
        state->langGameView.set("common", Json::parse(R"({"hours": "hours", "min": "min"})"));
        rail = view(0)->railTableView();
    }

    std::string line(std::string_view path) const
    {
        // Finds hidden texts too. The path must name a node with a Text, since neither result is
        // checked for null.
        const engine::Node* node = rail->node()->find(path, engine::Lookup::IncludeInactive);
        return node->getComponent<engine::Text>()->text();
    }

    engine::Color buttonColour() const { return rail->railTableBtn()->getComponent<engine::Image>()->color(); }

    RailTableView* rail = nullptr;
};

TEST_F(RailTableViewTest, DurationsRoundUpToWholeHoursOrMinutes)
{
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // Minutes are rounded up before the unit is chosen. 3540 seconds are exactly 59 minutes and
    // stay minutes, while 3599 round up to 60 and read "1 hours". 3697 are just over one hour and
    // become 2, and 117 become 2 minutes.
    for (const Case& row : {Case{3697, "2 hours"}, Case{3600, "1 hours"}, Case{3599, "1 hours"}, Case{3540, "59 min"},
             Case{117, "2 min"}, Case{60, "1 min"}, Case{0, "0 min"}}) {
        EXPECT_EQ(RailTableView::convertRailTableTime(row.seconds), row.text) << row.seconds;
    }
}

TEST_F(RailTableViewTest, TheNoticeShowsThreeSecondsLessThanGiven)
{
    ASSERT_NE(rail, nullptr);
    // Three seconds come off both times: 3 leaves 0, which reads "expired" rather than "0 min",
    // and 3700 leaves 3697, which rounds up to 2 hours.
    rail->showRailTableNotice(true, 3, 3700);
    EXPECT_TRUE(rail->node()->activeSelf());
    EXPECT_TRUE(rail->railTableNotice()->activeSelf());
    EXPECT_EQ(line(RailTableView::kNoticeUp), "Watch expired");
    EXPECT_EQ(line(RailTableView::kNoticeDown), "Seat in 2 hours");
    rail->showRailTableNotice(true, 120, 120);
    EXPECT_EQ(line(RailTableView::kNoticeUp), "Watch 2 min");

    // Hiding the notice sets both times to 0 and ignores the 120 passed with it.
    rail->showRailTableNotice(false, 120, 120);
    EXPECT_FALSE(rail->railTableNotice()->activeSelf());
    EXPECT_EQ(rail->railTime, 0);
    EXPECT_EQ(rail->sitTimeRestriction, 0);
}

TEST_F(RailTableViewTest, TheButtonShowsTicketsOrTheWaitAndMovesByPosition)
{
    const float right = rail->railTableBtn()->transform().localPosition.x;
    // The two positions are told apart by sign alone, so a start at 0 would make left and right
    // equal and the later checks empty.
    ASSERT_GT(right, 0);
    rail->showRailTableBtn(true, 2, RailTableView::kWithNotice);
    EXPECT_TRUE(rail->railTableBtn()->activeSelf());
    EXPECT_EQ(line(RailTableView::kButtonTitle), "View players");
    EXPECT_EQ(line(RailTableView::kButtonAvailable), "2 tickets");
    EXPECT_EQ(buttonColour(), Format::ParseColor("#008203"));
    EXPECT_EQ(rail->railTableBtn()->transform().localPosition.x, -right);

    rail->showRailTableBtn(true, 0, RailTableView::kDefault, 120);
    EXPECT_EQ(line(RailTableView::kButtonAvailable), "In 2 min");
    EXPECT_EQ(buttonColour(), Format::ParseColor("#373737"));
    EXPECT_EQ(rail->railTableBtn()->transform().localPosition.x, right);

    // The position is applied even when the button is being hidden.
    rail->showRailTableBtn(false, 0, RailTableView::kWithJoinWaiting);
    EXPECT_FALSE(rail->railTableBtn()->activeSelf());
    EXPECT_EQ(rail->railTableBtn()->transform().localPosition.x, -right);
}

TEST_F(RailTableViewTest, TouchingTheButtonWithoutATicketDoesNothing)
{
    // With no ticket the button only shows the wait, and a press opens nothing. The final count of
    // 1 therefore belongs to the press made with a ticket.
    rail->showRailTableBtn(true, 0, RailTableView::kDefault, 60);
    rail->OnClickRailTableButton();
    EXPECT_EQ(popupOf(0)->openCount(), 0);
    rail->showRailTableBtn(true, 1, RailTableView::kDefault);
    rail->OnClickRailTableButton();
    EXPECT_EQ(popupOf(0)->openCount(), 1);
}

TEST_F(RailTableViewTest, OnlyTheFocusedTableShowsTheWidget)
{
    ASSERT_EQ(openTable(300, 3, "Cash"), 1);
    RailTableView* other = view(1)->railTableView();
    // Each widget is handed its own slot number, so a mismatched number cannot be what hides the
    // second one.
    other->onChannel(1);
    EXPECT_FALSE(other->node()->activeSelf());
    EXPECT_EQ(other->getId(), 1);
    rail->onChannel(0);
    EXPECT_TRUE(rail->node()->activeSelf());
}

} // namespace
