// The middle of a hand: the pause after each deal of board cards and after each round, the
// repeated flop, the fast-fold table left behind, the pots net of their rake with and without
// assigned antes, the equities with their leader and ties, and the lead-change impacts.
#include "HandPacketsFixture.h"

#include "packets/GamesApiPlay.h"
#include "platform/ui/Text.h"
#include "table/scene/ChipAmount.h"
#include "table/seats/PlayerArea.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace testtable {
namespace {

using engine::Json;
using AnimationType = inc_mode::AnimationType;

// Packets from the middle of a hand are tested in two ways: the static rules of GamesApiPlay
// through tables of rows, and their effects through the packet queue. For the queue, sendProbe()
// puts a packet behind the one under test and isTurnBack() tells whether its turn has come, so a
// pause is measured from outside. The equity tests depend on order: a hand must be started, the
// listed hands opened and the street's board cards dealt before a label shows. Results are kept in
// seatsEquites under the number of board cards.
class GamesApiPlayBoardTest : public HandPacketsFixture {
protected:
    void startHand()
    {
        sendHandStart(21);
        dealHands({"Ah", "Kd"});
    }
    // The previous packet of the board's deal.
    void sendRound(const std::string& round)
    {
        // The 6 s outlast the longest round pause expected in these tests, 5 s, so the board
        // packet that follows finds the queue free and has this Round as its predecessor.
        deliver("Round", kChannel, Json::object().set("currentRound", round));
        runner.advance(6);
    }
    void sendBoard(const std::vector<std::string>& cards) { deliver("BoardCards", kChannel, Json::object().set("cards", cardsOf(cards))); }
    // Everybody's cards open, for the equities.
    void showEveryHand()
    {
        // Seat 0 opens the same cards that startHand() dealt to it. Seats 2 and 5 share one pair,
        // which does no harm because the equities come from the packets and are not worked out
        // from the cards.
        deliver("CardHand", kChannel, Json::object().set("seat", 0).set("holeCards", cardsOf({"Ah", "Kd"})));
        for (int32_t seat : {2, 5}) {
            deliver("CardHand", kChannel, Json::object().set("seat", seat).set("holeCards", cardsOf({"9s", "9h"})));
        }
        runner.advance(1);
    }
    void sendEquities(int32_t count, const std::string& equities)
    {
        // The equities map a seat number to a fraction written as text, such as "1 / 2"; the count
        // names the street, 3 for the flop up to 5 for the river.
        deliver("HandEquities", kChannel, Json::object().set("boardCardCount", count).set("equities", Json::parse(equities)));
    }
    ChipAmount* equityLabel(int32_t seat) const { return seats()->player(seat)->equityAmountGroup(); }
    bool isEquityShown(int32_t seat) const { return equityLabel(seat)->node()->activeSelf(); }
    std::string equityText(int32_t seat) const { return equityLabel(seat)->text()->text(); }
};

TEST_F(GamesApiPlayBoardTest, TheBoardPauseFollowsTheRoundWhenAllInOrAfterARound)
{
    const Json afterRound = Json::parse(R"({"header": {"type": "Round"}})");
    const Json afterSelection = Json::parse(R"({"header": {"type": "SelectionResult"}})");
    struct Row {
        const Json* previous;
        const char* round;
        const char* limit;
        bool isAllIn;
        double pause;
    };
    // After a Round packet the flop and the turn wait 1.5 s and the river 0.5 s, and a no-betting
    // flop waits 5 s. After a SelectionResult there is a wait only when somebody is all in.
    for (const Row& row : {
             Row{&afterRound, "SecondBet", "no", false, 1.5},
             Row{&afterRound, "SecondBet", "no betting", false, 5},
             Row{&afterRound, "ThirdBet", "pot", false, 1.5},
             Row{&afterRound, "FourthBet", "no", false, 0.5},
             Row{&afterSelection, "FourthBet", "no", true, 0.5},
             Row{&afterSelection, "SecondBet", "no", false, 0}, // a flop with nobody all in
             Row{&afterRound, "FirstBet", "no", false, 0},
         }) {
        SCOPED_TRACE(std::string(row.round) + " " + row.limit);
        EXPECT_DOUBLE_EQ(GamesApiPlay::boardCardsPause(*row.previous, row.round, row.limit, row.isAllIn), row.pause);
    }
}

TEST_F(GamesApiPlayBoardTest, TheFlopAfterARoundPausesTheQueueAndARepeatedFlopChangesNothing)
{
    startHand();
    // Without a Round before it, a flop with nobody all in would not pause, and there would be
    // nothing to measure.
    sendRound("SecondBet");
    sendBoard({"Qs", "Jh", "2c"});
    sendProbe();
    ASSERT_EQ(board()->cardCount, 3);
    // The clock stops 0.05 s before the end of the pause and then 0.05 s after it, which pins its
    // length from both sides.
    EXPECT_FALSE(isTurnBackAfter(GamesApiPlay::kFlopPause - 0.05));
    EXPECT_TRUE(isTurnBackAfter(0.1));

    sendBoard({"3d", "4d", "5d"});
    sendProbe();
    // The repeated flop must not start a second pause either: the probe gets its turn without the
    // clock moving on.
    EXPECT_TRUE(isTurnBack());
    EXPECT_EQ(board()->cardCount, 3);
    EXPECT_EQ(board()->boardCard(0)->myCard, "Qs");
}

TEST_F(GamesApiPlayBoardTest, RoundsPauseBigBetCommunityGamesWithASeatAllInAndNoBettingTables)
{
    struct Row {
        const char* limit;
        const char* round;
        bool isAllIn;
        std::optional<double> pause;
    };
    // An empty optional and 0 are different answers and do not compare equal. All-in seats bring a
    // pause in "no" and "pot" games but not in "fixed" ones, while a no-betting table answers with
    // a number even when that is 0.
    for (const Row& row : {
             Row{"no", "SecondBet", true, 1.5},
             Row{"pot", "FourthBet", true, 1.5},
             Row{"no", "SecondBet", false, std::nullopt},
             Row{"fixed", "ThirdBet", true, std::nullopt},
             Row{"no betting", "FirstBet", false, 5},
             Row{"no betting", "ThirdBet", false, 0},
         }) {
        SCOPED_TRACE(std::string(row.limit) + " " + row.round);
        // roundPause() is given only the table's index, so it takes the limit from the model,
        // which has to be set before the call.
        table()->limitType = row.limit;
        EXPECT_EQ(GamesApiPlay::roundPause(0, row.round, row.isAllIn), row.pause);
    }
    // Through the queue: the no-betting flop round holds it 5 s.
    table()->limitType = "no betting";
    deliver("Round", kChannel, Json::parse(R"({"currentRound": "SecondBet"})"));
    sendProbe();
    EXPECT_FALSE(isTurnBackAfter(GamesApiPlay::kNoBettingPause - 0.05));
    EXPECT_TRUE(isTurnBackAfter(0.1));
    // Nobody is all in, so the 5 s came from the limit type alone.
    EXPECT_EQ(table()->allInCnt, 0);
}

TEST_F(GamesApiPlayBoardTest, AFastFoldBoardDealtAfterThePlayerMovedOnDoesNotResumeTheQueue)
{
    setOption("show-animations", true);
    table()->category = std::string(inc_mode::CATEGORY_RUSH);
    table()->tableNumber = 31;
    startHand();
    sendBoard({"Qs", "Jh", "2c"});
    sendProbe();
    // The player is taken to the pool's next table while the flop is dealt.
    table()->tableNumber = 32;
    // Five seconds are ample, since other animated flops here are given 2 s. The queue therefore
    // stands still because of the changed table number and not because the deal is unfinished.
    runner.advance(5);
    EXPECT_FALSE(isTurnBack());
}

TEST_F(GamesApiPlayBoardTest, PotsAreShownNetOfTheirRakeAndTheAntesGoToTheirPots)
{
    startHand();
    // The rake list is shorter than the pot list, so the second pot has none: 1000 - 50 = 950 and
    // 400 - 0 = 400, together 1350.
    deliver("PotGather", kChannel, Json::parse(R"({"potChips": [1000, 400], "potRakes": [50]})"));
    sendProbe();
    EXPECT_TRUE(isTurnBack());
    EXPECT_EQ(table()->totalPot, 1350);
    EXPECT_EQ(table()->potRakes, 50);
    EXPECT_EQ(board()->totalPotText()->text(), "$13.50");
    EXPECT_EQ(board()->mainPotText()->text(), "Pot: $9.50");
    EXPECT_EQ(board()->sidePotLabel(0)->text()->text(), "$4");

    // Assigned antes collect into their pots and leave the total as it was.
    table()->deadPot = 30;
    // Both amounts are beyond the 32-bit range, so the rake has to be kept in 64 bits. The net pot
    // of 1000000000 must not reach totalPot while "assigned" is present.
    deliver("PotGather", kChannel, Json::parse(R"({"potChips": [9000000000], "potRakes": [8000000000], "assigned": [150, 150]})"));
    sendProbe();
    EXPECT_TRUE(isTurnBack());
    EXPECT_EQ(table()->totalPot, 1350);
    EXPECT_EQ(table()->deadPot, 30);
    EXPECT_EQ(table()->potRakes, 8000000000);
    EXPECT_EQ(table()->assignedAntePots, (std::vector<int64_t>{150, 150}));

    // A run-it-twice gather adds its second board's pot and rake to the main pot.
    deliver("PotGather", kChannel, Json::parse(R"({"potChips": [1000], "potRakes": [10],
        "potChipsInRunItMore": [500], "potRakesInRunItMore": [5]})"));
    // The main pot is 1000 - 10 = 990 and the second board's 500 - 5 = 495, which makes 1485, with
    // 10 + 5 = 15 as rake.
    EXPECT_EQ(table()->totalPot, 1485);
    EXPECT_EQ(table()->potRakes, 15);
    // A gather without "assigned" empties the list left by the one before and sets the 30 in
    // deadPot back to 0.
    EXPECT_TRUE(table()->assignedAntePots.empty());
    EXPECT_EQ(table()->deadPot, 0);
}

TEST_F(GamesApiPlayBoardTest, EquitiesWaitForTheirStreetAndTiesShareTheLead)
{
    startHand();
    showEveryHand();
    // The flop's equities come before the flop: only kept.
    sendEquities(3, R"({"0": "1 / 2", "2": "1 / 2", "5": "0 / 2"})");
    EXPECT_FALSE(isEquityShown(0));
    sendBoard({"Qs", "Jh", "2c"});
    runner.advance(1);
    ASSERT_TRUE(isEquityShown(0));
    EXPECT_EQ(equityText(0), "50%");
    EXPECT_EQ(equityText(5), "0%");
    // Seats 0 and 2 both stand at 50. The record names one seat, here seat 0, and isJointLead
    // tells that it shares the lead.
    const Json leader = table()->seatsEquites[3];
    EXPECT_EQ(leader["seat"].asInt(), 0);
    EXPECT_TRUE(leader["isJointLead"].asBool());
    EXPECT_DOUBLE_EQ(leader["diffScore"].asDouble(), 50);

    // The same street again is not taken a second time; a zero divisor is no equity.
    sendEquities(3, R"({"0": "1 / 1"})");
    EXPECT_EQ(equityText(0), "50%");
    EXPECT_DOUBLE_EQ(GamesApiPlay::equityPercentage("1 / 0"), 0);
    EXPECT_DOUBLE_EQ(GamesApiPlay::equityPercentage("broken"), 0);
    // The result is rounded to two decimals, and text that is not a fraction counts as 0.
    EXPECT_DOUBLE_EQ(GamesApiPlay::equityPercentage("1 / 3"), 33.33);

    // The turn: an empty object clears the labels and records no leader.
    sendBoard({"Tc"});
    runner.advance(1);
    sendEquities(4, "{}");
    EXPECT_FALSE(isEquityShown(0));
    EXPECT_FALSE(table()->seatsEquites.contains(4));
}

TEST_F(GamesApiPlayBoardTest, EquitiesShowOnlyOnceEveryListedHandIsFaceUp)
{
    startHand();
    sendBoard({"Qs", "Jh", "2c"});
    runner.advance(1);
    // The board has its three cards, but showEveryHand() was not called, so seat 2 is still face
    // down. The packet then shows no label and records no leader.
    sendEquities(3, R"({"0": "3 / 4", "2": "1 / 4"})");
    EXPECT_FALSE(isEquityShown(0));
    EXPECT_FALSE(table()->seatsEquites.contains(3));
}

TEST_F(GamesApiPlayBoardTest, ALeadChangeHitsTheBoardHarderTheLaterAndBiggerItIs)
{
    struct Row {
        const char* round;
        double diffScore;
        GamesApiPlay::Impact impact;
    };
    // The limits belong to the impact they open: 35 on the flop is Small and 34.99 is None, 58 on
    // the turn is Big and 57.99 is Small. Before the flop even 99 gives None.
    for (const Row& row : {
             Row{"SecondBet", 35, GamesApiPlay::Impact::Small},
             Row{"SecondBet", 34.99, GamesApiPlay::Impact::None},
             Row{"ThirdBet", 58, GamesApiPlay::Impact::Big},
             Row{"ThirdBet", 57.99, GamesApiPlay::Impact::Small},
             Row{"FourthBet", 95, GamesApiPlay::Impact::Big},
             Row{"FourthBet", 40, GamesApiPlay::Impact::Small},
             Row{"FirstBet", 99, GamesApiPlay::Impact::None},
         }) {
        SCOPED_TRACE(std::string(row.round) + " " + std::to_string(row.diffScore));
        EXPECT_EQ(GamesApiPlay::impactOf(row.round, row.diffScore), row.impact);
    }

    // On the river seat 2 overtakes seat 0 by 95 points: the big impact.
    setOption("show-animations", true);
    startHand();
    showEveryHand();
    runner.advance(2);
    sendBoard({"Qs", "Jh", "2c"});
    runner.advance(2);
    sendBoard({"Tc"});
    runner.advance(2);
    // This makes seat 0 the leader on the turn, 95 to 5, so that the river has a lead to change.
    sendEquities(4, R"({"0": "95 / 100", "2": "5 / 100"})");
    // The impact depends on the round, so the model is set to the river by hand; no Round packet
    // is sent that could add a pause.
    table()->round = "FourthBet";
    // These equities arrive before the fifth card and wait for it. Seat 2 goes from 5 to 100 and
    // seat 0 from 95 to 0, a swing of 95, just enough for Big.
    deliver("HandEquities", kChannel, Json::parse(R"({"boardCardCount": 5, "equities": {"0": "0 / 1", "2": "1 / 1"}})"));
    sendBoard({"9d"});
    // The wait must be long enough for the card to land but short enough that the impact is still
    // running when it is checked.
    runner.advance(1.2);
    EXPECT_DOUBLE_EQ(table()->seatsEquites[5]["diffScore"].asDouble(), 95);
    EXPECT_TRUE(board()->isRunningAni(AnimationType::BigImpact));
    EXPECT_FALSE(board()->isRunningAni(AnimationType::SmallImpact));
}

TEST_F(GamesApiPlayBoardTest, TheHandStrengthNamesThePlayersHandAndItsCards)
{
    // The first entry names the hand and the cards follow it. The pair's rank goes on the second
    // line, after a space, and the 9s beside the pair is not mentioned.
    EXPECT_EQ(GamesApiPlay::handStrengthText(0, Json::parse(R"(["OnePair", "Kc", "Kh", "9s"])")), "One Pair\n Kings");
    // The cards may also come as one list after the name.
    EXPECT_EQ(GamesApiPlay::handStrengthText(0, Json::parse(R"(["OnePair", ["Kc", "Kh", "9s"]])")), "One Pair\n Kings");
    EXPECT_EQ(GamesApiPlay::handStrengthText(0, Json::array()), "");
}

} // namespace
} // namespace testtable
