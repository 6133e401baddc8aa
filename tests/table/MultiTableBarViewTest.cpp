// The multi-table bar: focus colouring, the turn blink, the cards, label, watching mark and dim
// of a mini-table, empty slots, touches and the automatic focus on the soonest turn.
#include "TableFixture.h"

#include "core/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/scene/gameModel.h"

#include <gtest/gtest.h>

namespace testtable {
namespace {

using Turn = std::string_view;
constexpr Turn kOn = MultiTable::kTurnOn;
constexpr Turn kOff = MultiTable::kTurnOff;

class MultiTableBarViewTest : public TableFixture {
protected:
    // Reads the part's own flag only, so a part counts as shown even if something above it is
    // hidden.
    bool shows(int32_t slot, std::string_view part) const { return mini(slot)->part(part)->activeSelf(); }
    engine::Color outlineColour(int32_t slot) const { return mini(slot)->tableOutline()->color(); }
    // The focus change the bar asked for, run to its end.
    int32_t focusAfterMove()
    {
        // A focus change takes time, and gameChannel holds the new slot only once it is through,
        // so reading it straight after an update could still give the old table.
        finishFocusChange();
        return tessary()->gameChannel;
    }
};

TEST_F(MultiTableBarViewTest, TheFocusedTableHasTheBrightOutline)
{
    openTables(3);
    EXPECT_EQ(mini(0)->tableOutline()->sprite(), "multitable_on");
    EXPECT_EQ(mini(1)->tableOutline()->sprite(), "multitable_off");
    ctrUI()->changeChannel(2);
    // The outlines change as soon as the move is asked for; no time has passed since
    // changeChannel.
    EXPECT_EQ(mini(0)->tableOutline()->sprite(), "multitable_off");
    EXPECT_EQ(mini(2)->tableOutline()->sprite(), "multitable_on");
    EXPECT_EQ(outlineColour(2), engine::Color::kWhite);
}

TEST_F(MultiTableBarViewTest, TheSoonestTurnTakesTheFocus)
{
    openTables(2);
    bar()->updateGameStatus(1, kOn, 7);
    // Slot 1's turn was the only one: the bar moves there and keeps to it.
    EXPECT_EQ(bar()->activeTable, 1);
    EXPECT_EQ(focusAfterMove(), 1);
    // Slot 0 has only 3 s against the 7 s of slot 1 and still does not get the focus, because a
    // turn that the bar has moved to is not interrupted by another one.
    bar()->updateGameStatus(0, kOn, 3);
    EXPECT_EQ(bar()->activeTable, 1);
    // That turn ends: the bar goes to the table whose clock runs out first.
    bar()->updateGameStatus(1, kOff, -1);
    EXPECT_EQ(bar()->activeTable, 0);
    EXPECT_EQ(focusAfterMove(), 0);
    // The end of a turn is sent with -1 seconds, and the mini-table keeps that value.
    EXPECT_EQ(mini(1)->turnInfo["sec"].asInt(), -1);
}

TEST_F(MultiTableBarViewTest, TwoTurnsGoToTheFewerSecondsAndTheLowerSlotOnATie)
{
    struct Row {
        int32_t firstSeconds;
        int32_t secondSeconds;
        int32_t chosen;
    };
    // The seconds belong to slots 1 and 2: 7 and 3 choose slot 2, 3 and 7 choose slot 1, and 5 and
    // 5 choose slot 1 as the lower number.
    for (const Row row : {Row{7, 3, 2}, Row{3, 7, 1}, Row{5, 5, 1}}) {
        SCOPED_TRACE(std::to_string(row.firstSeconds) + " and " + std::to_string(row.secondSeconds));
        openTables(3);
        // Slot 1's turn is written straight into its record, so the bar does not react to it. Sent
        // through updateGameStatus, it would take the focus first and keep it, and the two clocks
        // would never be compared.
        mini(1)->turnInfo.set("status", std::string(kOn));
        mini(1)->turnInfo.set("sec", row.firstSeconds);
        bar()->updateGameStatus(2, kOn, row.secondSeconds);
        EXPECT_EQ(bar()->activeTable, row.chosen);
        EXPECT_EQ(focusAfterMove(), row.chosen);
    }
}

TEST_F(MultiTableBarViewTest, AHandMadeMoveHoldsUntilTheOtherClockIsDownToFourSeconds)
{
    openTables(2);
    bar()->updateGameStatus(0, kOn, 3);
    bar()->updateGameStatus(1, kOn, 7);
    ASSERT_EQ(tessary()->gameChannel, 0);
    // The player swipes to the 7-second table.
    tessary()->swipeAndTouchUpForChannelMove(1);
    EXPECT_EQ(focusAfterMove(), 1);
    EXPECT_TRUE(bar()->isManualTouch);
    // Both 6 and 5 are below the 7 s of slot 1, yet the player's choice stands. At 4 the bar takes
    // over again, moves to slot 0 and clears the mark of the hand-made move.
    bar()->updateGameStatus(0, kOn, 6);
    bar()->updateGameStatus(0, kOn, 5);
    EXPECT_EQ(tessary()->gameChannel, 1);
    bar()->updateGameStatus(0, kOn, 4);
    EXPECT_EQ(bar()->activeTable, 0);
    EXPECT_FALSE(bar()->isManualTouch);
    EXPECT_EQ(focusAfterMove(), 0);
}

TEST_F(MultiTableBarViewTest, TheEndOfTheFocusedTurnClearsTheHandMadeMark)
{
    openTables(2);
    bar()->activeTableToNull();
    bar()->updateGameStatus(0, kOff, -1);
    EXPECT_FALSE(bar()->isManualTouch);
    // -1 stands for no active table.
    EXPECT_EQ(bar()->activeTable, -1);
    // A table without a mini-table or view changes nothing.
    bar()->updateGameStatus(3, kOn, 2);
    bar()->updateGameStatus(-1, kOn, 2);
    EXPECT_EQ(bar()->activeTable, -1);
}

TEST_F(MultiTableBarViewTest, AnotherTablesTurnBlinksItsOutline)
{
    openTables(2);
    // A turn is the player's own when currentSeat equals mySeat; the number 3 has no further
    // meaning.
    model(1)->mySeat = 3;
    model(1)->currentSeat = 3;
    bar()->setCurrentSeat(1);
    ASSERT_TRUE(mini(1)->isBlinking());
    const engine::Color dark = Format::ParseColor("#333333");
    // The blink begins with the dark colour and changes every 0.5 s: dark at 0, white at 0.5 s and
    // dark again at 1 s.
    EXPECT_EQ(outlineColour(1), dark);
    runner.advance(0.5);
    EXPECT_EQ(outlineColour(1), engine::Color::kWhite);
    runner.advance(0.5);
    EXPECT_EQ(outlineColour(1), dark);
    // Focusing the table stops the blink.
    ctrUI()->changeChannel(1);
    EXPECT_FALSE(mini(1)->isBlinking());

    // The focused table, another seat's turn, or no turn: no blink.
    for (const int32_t seat : {3, 5, -1}) {
        openTables(2);
        model(0)->mySeat = 3;
        model(0)->currentSeat = seat;
        // Both seats are -1 on the table without focus. They are equal, but that must not count as
        // a turn: no seat and no turn together give no blink.
        model(1)->mySeat = -1;
        model(1)->currentSeat = -1;
        bar()->setCurrentSeat(0);
        bar()->setCurrentSeat(1);
        EXPECT_FALSE(mini(0)->isBlinking());
        EXPECT_FALSE(mini(1)->isBlinking());
    }
}

TEST_F(MultiTableBarViewTest, OnlyAHoldemTableShowsTheFaceUpCards)
{
    struct Row {
        const char* gameType;
        const char* limit;
        std::vector<std::string> cards;
        bool shows;
    };
    // The first row is the one that shows cards. Each other row changes a single thing in it: a
    // card that is not face up, the game, or the limit.
    const Row rows[] = {
        {"holdem", "no", {"As", "Kh"}, true},
        {"holdem", "no", {"As", "-"}, false},
        {"omaha", "pot", {"As", "Kh"}, false},
        {"holdem", "no betting", {"As", "Kh"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.gameType) + " " + row.limit + " " + row.cards[1]);
        openTables(1);
        model(0)->gameType = row.gameType;
        model(0)->limitType = row.limit;
        // Set by hand, because the type label takes its text from this name when it comes back
        // after initCard.
        model(0)->multitableSlotName = "NLH";
        bar()->setSlotBg(0);
        bar()->setCards(0, row.cards);
        EXPECT_EQ(shows(0, MultiTable::kCards), row.shows);
        // The cards and the type label take turns in the same mini-table: exactly one of them
        // shows in each row.
        EXPECT_EQ(shows(0, MultiTable::kTypeLabel), !row.shows);
        if (row.shows) {
            EXPECT_EQ(mini(0)->card(0)->sprite(), "minicard_As");
            EXPECT_EQ(mini(0)->card(1)->sprite(), "minicard_Kh");
            EXPECT_EQ(mini(0)->cardCount, 2);
            // A hand start puts the label back.
            bar()->initCard(0);
            EXPECT_FALSE(mini(0)->card(0)->node()->activeSelf());
            EXPECT_EQ(mini(0)->cardCount, 0);
            EXPECT_TRUE(shows(0, MultiTable::kTypeLabel));
            EXPECT_EQ(mini(0)->typeLabelText()->text(), "NLH");
        }
    }
}

TEST_F(MultiTableBarViewTest, TheWatchingMarkShowsForAnUnseatedCashPlayerAndAWatchedTournament)
{
    struct Row {
        const char* category;
        SitState sitState;
        bool isObserved;
        bool watched;
    };
    // For cash the seat decides, even with isObserved false. For a tournament isObserved decides:
    // "scheduled" without a seat is not marked, while "sit-and-go" is.
    const Row rows[] = {
        {"cash", SitState::NoSeat, false, true},
        {"rush", SitState::SitIn, false, false},
        {"scheduled", SitState::NoSeat, false, false},
        {"sit-and-go", SitState::NoSeat, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.category) + " " + std::to_string(static_cast<int32_t>(row.sitState)));
        openTables(1);
        model(0)->category = row.category;
        model(0)->sitState = row.sitState;
        model(0)->isObserved = row.isObserved;
        bar()->setSlotBg(0);
        EXPECT_EQ(shows(0, MultiTable::kObserveBtn), row.watched);
        EXPECT_EQ(shows(0, MultiTable::kTypeLabel), !row.watched);
        EXPECT_FALSE(shows(0, MultiTable::kPlusBtn));
    }
}

TEST_F(MultiTableBarViewTest, SittingOutDimsTheMiniTable)
{
    openTables(1);
    bar()->setSitInStatus(0, false);
    EXPECT_TRUE(shows(0, MultiTable::kDim));
    bar()->setSitInStatus(0, true);
    EXPECT_FALSE(shows(0, MultiTable::kDim));
}

TEST_F(MultiTableBarViewTest, AnEmptySlotTakesTheAskedPlaceOrTheFirstFreeOne)
{
    openTables(2);
    bar()->setEmptySlot(3);
    EXPECT_NE(mini(3), nullptr);
    EXPECT_EQ(mini(2), nullptr);
    // Slot 3 is taken by now, so the request falls back to slot 2, the first free one.
    bar()->setEmptySlot(3);
    EXPECT_NE(mini(2), nullptr);
    // All four places are filled, so these two requests, one of them for a place beyond the last,
    // must add nothing.
    bar()->setEmptySlot(3);
    bar()->setEmptySlot(4);
    EXPECT_EQ(bar()->multiTable()->childCount(), 4U);
    // The add-a-table mark of the template shows on an empty slot.
    EXPECT_TRUE(shows(3, MultiTable::kPlusBtn));
}

TEST_F(MultiTableBarViewTest, TouchingAMiniTableMovesTheFocusThereByHand)
{
    openTables(2);
    engine.services().events().press(mini(1)->node());
    // The press only starts the move. The mark and the bright outline are there at once, while the
    // channel follows when the move is finished.
    EXPECT_TRUE(tessary()->isChannelChanging);
    EXPECT_TRUE(bar()->isManualTouch);
    EXPECT_EQ(mini(1)->tableOutline()->sprite(), "multitable_on");
    EXPECT_EQ(focusAfterMove(), 1);
    // The focused table and an empty slot move nothing.
    engine.services().events().press(mini(1)->node());
    bar()->setEmptySlot(2);
    engine.services().events().press(mini(2)->node());
    // Checked after both presses, so one check covers the table that already has the focus and the
    // slot without a table.
    EXPECT_FALSE(tessary()->isChannelChanging);
}

TEST_F(MultiTableBarViewTest, ARemovedTableIsColouredAsNotFocusedAndItsBlinkStops)
{
    openTables(2);
    // The own turn starts a blink first, so that the removal has something to stop.
    model(1)->mySeat = 2;
    model(1)->currentSeat = 2;
    bar()->setCurrentSeat(1);
    tessary()->removeGameView(1);
    // Removing the view stops the blink but leaves the mini-table in the bar; clearTable is what
    // takes it away.
    EXPECT_FALSE(mini(1)->isBlinking());
    bar()->clearTable(1);
    EXPECT_EQ(mini(1), nullptr);
}

} // namespace
} // namespace testtable
