// The waiting list, levels, prizes, ranks and prize structure of a table: the queries as they go
// out, the waiting-list poll on the controlled clock, and what each answer leaves in the models.
#include "core/Global.h"
#include "platform/json/Json.h"
#include "session/GamesApiDataSet.h"
#include "table/controls/padViewController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/PokerModel.h"
#include "table/seats/PlayView.h"
#include "tests/support/TableSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Json;
using Texts = std::vector<std::string>;

// A next-phase account of the packaged list.
constexpr const char* kNextPhaseAccount = "566bf9d7-c55a-45f8-91a6-e55e9b9b1325";

// Seats whose taken count the test sets.
class CountedSeats : public PlayView {
public:
    // The count comes from the test and not from real seats, so that a table can be made full or
    // given a free seat in one step.
    int32_t getSeatPlayerCount() const override { return taken; }
    int32_t taken = 0;
};

// Each call is kept as a word and a slot in one list, so a test can check which redraws ran, for
// which table and in what order.
class RecordingCtrUI : public CtrUI {
public:
    void OnWaitlistButton(int32_t slot) override { calls.push_back("join " + std::to_string(slot)); }
    void OnlLaveWaitlistButton(int32_t slot) override { calls.push_back("leave " + std::to_string(slot)); }
    void setAllAmountWithShowChipsModel(int32_t slot) override { calls.push_back("amounts " + std::to_string(slot)); }
    void setFinalTable(int32_t slot) override { calls.push_back("finalTable " + std::to_string(slot)); }
    void checkItmFinalTable(int32_t slot) override { calls.push_back("itm " + std::to_string(slot)); }
    void checkSyncBreakFinalTable(int32_t slot) override { calls.push_back("syncBreak " + std::to_string(slot)); }

    std::vector<std::string> calls;
};

// The table scene with the real data sets: slot 0 is cash game 100, table 7 (bound to server
// channel 12), full with 6 seats; slot 1 is scheduled tournament 300.
class GamesApiDataSetListsTest : public testsupport::TableSceneFixture {
protected:
    // The order matters. The global state and the replaced controller type must exist before the
    // table scene is entered, since the scene's components are created and read them then; the
    // pointers to those components can only be fetched afterwards.
    GamesApiDataSetListsTest()
    {
        state = engine.scenes().createRoot("GlobalRoot")->addComponent<Global>();
        state->gameNumber = 100;
        state->tableNumber = 7;
        state->externalId = kNextPhaseAccount;
        state->profile = Json::parse(std::string(R"({"externalId":")") + kNextPhaseAccount + "\"}");
        sceneOptions.replace<CtrUI, RecordingCtrUI>();
        enterTableScene();
        dataSet = GamesApiDataSet::gamesApiDataSet;
        controller = dynamic_cast<RecordingCtrUI*>(CtrUI::ctrUI);
        // Slot 0 is bound by hand, which is why its queries show as DataSet@12. Slot 1 stays
        // unbound, and its queries carry no channel.
        tessary()->channelList.bySlot(0)->connectChannel = 12;
        model(0)->category = "cash";
        model(0)->maxSeat = 6;
        // On the view's own node, so the view finds these seats first.
        seats = view(0)->node()->addComponent<CountedSeats>();
        seats->taken = 6;
        // EXPECT is used because ASSERT returns from the function, which GoogleTest does not allow
        // in a constructor.
        EXPECT_EQ(openTable(300, -1, "Scheduled"), 1);
        model(1)->category = "scheduled";
        // Opening the tables may have sent queries of its own; they are dropped so that each test
        // counts from zero.
        bridge.clear();
    }

    std::vector<std::string> sentTexts() const { return bridge.texts(); }

    static Json answer(const std::string& classes, const std::string& rows, int32_t totalSize = 1)
    {
        // Classes and rows are put in as raw JSON text. The list of removed rows is always empty
        // here, so a test of removals writes its own answer.
        return Json::parse(R"({"classes":)" + classes + R"(,"elements":)" + rows + R"(,"voidElements":[],"totalSize":)"
            + std::to_string(totalSize) + "}");
    }

    Global* state = nullptr;
    GamesApiDataSet* dataSet = nullptr;
    RecordingCtrUI* controller = nullptr;
    CountedSeats* seats = nullptr;
};

constexpr const char* kWaitlistQuery
    = R"(DataSet@12 {"classes":["waiting-list","cash","100","7"],"viewport":{"where":0,"size":10000,"buffer":0},"useCache":false})";

TEST_F(GamesApiDataSetListsTest, TheWaitingListIsAskedAtOnceAndEveryFiveSecondsUntilItIsTurnedOff)
{
    dataSet->setScheduleWaitList(0, true);
    EXPECT_TRUE(model(0)->isWaitListOn);
    EXPECT_EQ(sentTexts(), Texts{kWaitlistQuery});
    // Turning it on again starts no second poll.
    dataSet->setScheduleWaitList(0, true);
    // 4.9 seconds is just short of the period and 5.1 just past it. A second poll started by the
    // repeated call would show as an extra query here.
    runner.advance(4.9);
    EXPECT_EQ(bridge.sent.size(), 1U);
    runner.advance(0.2);
    EXPECT_EQ(bridge.sent.size(), 2U);
    runner.advance(5);
    EXPECT_EQ(bridge.sent.size(), 3U);

    // A position is set by hand to show that turning the list off also resets it to -1. The 20
    // seconds that follow would have held several more polls.
    model(0)->isWaitNumber = 3;
    dataSet->setScheduleWaitList(0, false);
    EXPECT_FALSE(model(0)->isWaitListOn);
    EXPECT_EQ(model(0)->isWaitNumber, -1);
    runner.advance(20);
    EXPECT_EQ(bridge.sent.size(), 3U);
}

TEST_F(GamesApiDataSetListsTest, AFreeSeatOrTheirOwnSeatEndsThePollWithoutAsking)
{
    dataSet->setScheduleWaitList(0, true);
    // With 5 of 6 seats taken there is room, so the next tick turns the list off in place of
    // asking, and the count stays at the first query.
    seats->taken = 5;
    runner.advance(5.1);
    EXPECT_FALSE(model(0)->isWaitListOn);
    EXPECT_EQ(bridge.sent.size(), 1U);

    seats->taken = 6;
    // The table is full again, but the player already sits in it, so the list is refused at once
    // and not only at the next tick.
    model(0)->mySeat = 2;
    dataSet->setScheduleWaitList(0, true);
    EXPECT_FALSE(model(0)->isWaitListOn);
    runner.advance(10);
    EXPECT_EQ(bridge.sent.size(), 1U);
}

TEST_F(GamesApiDataSetListsTest, OnlyNextPhaseAccountsWatchTheWaitingList)
{
    state->externalId = "someone-else";
    dataSet->setScheduleWaitList(0, true);
    // Ten seconds cover two periods, which rules out a poll that merely started late.
    runner.advance(10);
    EXPECT_FALSE(model(0)->isWaitListOn);
    EXPECT_TRUE(bridge.sent.empty());
}

TEST_F(GamesApiDataSetListsTest, TurningItOffAtATournamentTableLowersThePadButtonsUnlessSittingOut)
{
    padViewController* pad = view(1)->padView();
    for (const SitState sitState : {SitState::SitIn, SitState::SitOut, SitState::SitOutDealtIn}) {
        // The button is shown again in each round because the SitIn round hides it. Only a seated,
        // active player loses it; both kinds of sitting out keep it.
        pad->setSButtons("Rebuy-In", 30);
        model(1)->sitState = sitState;
        dataSet->setScheduleWaitList(1, false);
        EXPECT_EQ(pad->isHiddenShowBtn("Rebuy-In"), sitState == SitState::SitIn) << static_cast<int32_t>(sitState);
    }
    // Not at a cash table.
    view(0)->padView()->setSButtons("ImBack", -1);
    dataSet->setScheduleWaitList(0, false);
    EXPECT_FALSE(view(0)->padView()->isHiddenShowBtn("ImBack"));
}

TEST_F(GamesApiDataSetListsTest, TheAnswerGivesThePlayersPositionOrTheJoinButton)
{
    const std::string me = kNextPhaseAccount;
    // Row keys count from zero and the position from one, so key 0 gives 1. In the next answer key
    // 4 gives 5 although only two rows were sent: the key counts, not the place in the answer.
    dataSet->receiveMessage_DataSetResult(answer(R"(["waiting-list","cash","100","7"])",
        R"({"0":{"id":")" + me + R"("},"1":{"id":"other"}})"));
    EXPECT_EQ(model(0)->isWaitNumber, 1);
    dataSet->receiveMessage_DataSetResult(answer(R"(["waiting-list","cash","100","7"])",
        R"({"0":{"id":"other"},"4":{"id":")" + me + R"("}})"));
    EXPECT_EQ(model(0)->isWaitNumber, 5);
    dataSet->receiveMessage_DataSetResult(answer(R"(["waiting-list","cash","100","7"])", R"({"0":{"id":"other"}})"));
    EXPECT_EQ(model(0)->isWaitNumber, -1);
    EXPECT_EQ(controller->calls, (Texts{"leave 0", "leave 0", "join 0"}));
}

TEST_F(GamesApiDataSetListsTest, AWaitingListOfAGameNoTableOpensGoesToTheTableInFront)
{
    // No table plays game 555, so the answer falls to the table in front, slot 1, where key 2
    // gives position 3. Slot 0 is left untouched.
    tessary()->gameChannel = 1;
    dataSet->receiveMessage_DataSetResult(answer(R"(["waiting-list","cash","555","1"])",
        std::string(R"({"2":{"id":")") + kNextPhaseAccount + R"("}})"));
    EXPECT_EQ(model(1)->isWaitNumber, 3);
    EXPECT_EQ(model(0)->isWaitNumber, -1);
    // A row without a whole-number key gives no position.
    dataSet->receiveMessage_DataSetResult(answer(R"(["waiting-list","cash","100","7"])",
        std::string(R"({"x":{"id":")") + kNextPhaseAccount + R"("}})"));
    EXPECT_EQ(model(0)->isWaitNumber, -1);
    EXPECT_EQ(controller->calls, (Texts{"leave 1", "join 0"}));
}

TEST_F(GamesApiDataSetListsTest, TournamentQueriesNameTheirListKindAndGame)
{
    dataSet->sendMessage_Levels(1);
    // The flag changes the list kind of the levels query alone, from scheduled to sit-and-go; the
    // three queries after it still say scheduled while it is set. The second argument of the prize
    // and rank queries goes out as useCache.
    tournamentOf(1)->isFleetorSatellite = true;
    dataSet->sendMessage_Levels(1);
    dataSet->sendMessage_Prizes(1, true);
    dataSet->sendMessage_Ranks(1, false);
    dataSet->sendMessage_PrizeStructure(1);
    EXPECT_EQ(sentTexts(), (Texts{
        R"(DataSet {"classes":["levels","tournament","scheduled","300"],"viewport":{"where":0,"size":50000,"buffer":0},"useCache":false})",
        R"(DataSet {"classes":["levels","tournament","sit-and-go","300"],"viewport":{"where":0,"size":50000,"buffer":0},"useCache":false})",
        R"(DataSet {"classes":["prizes","tournament","scheduled","300"],"viewport":{"where":0,"size":50000,"buffer":0},"useCache":true})",
        R"(DataSet {"classes":["ranks","tournament","scheduled","300"],"viewport":{"where":0,"size":50000,"buffer":0},"useCache":false})",
        R"(DataSet {"classes":["prize-structure","tournament","scheduled","300"],"viewport":{"where":0,"size":1,"buffer":0},"useCache":false})",
    }));
}

TEST_F(GamesApiDataSetListsTest, NoPrizeStructureForCashOrFastFoldTablesAndNoQueryWithoutAGame)
{
    dataSet->sendMessage_PrizeStructure(0);
    model(0)->category = "rush";
    dataSet->sendMessage_PrizeStructure(0);
    // The category of slot 1 would allow all four queries, so the missing game number is what
    // stops them.
    model(1)->gameNumber = -1;
    dataSet->sendMessage_Levels(1);
    dataSet->sendMessage_Prizes(1, true);
    dataSet->sendMessage_Ranks(1, true);
    dataSet->sendMessage_PrizeStructure(1);
    EXPECT_TRUE(bridge.sent.empty());
}

TEST_F(GamesApiDataSetListsTest, LevelsReplaceTheRowsAndRedrawTheAmountsOfSlotsAboveZeroOnly)
{
    // An old row is put in first, to show that an answer replaces the levels and does not add to
    // them.
    model(1)->levelArray.push(Json::parse(R"({"old":true})"));
    dataSet->receiveMessage_DataSetResult(
        answer(R"(["levels","tournament","scheduled","300"])", R"({"0":{"level":1},"1":{"level":2}})", 2));
    EXPECT_EQ(model(1)->levelArray.dump(), R"([{"level":1},{"level":2}])");
    // Before the first table state nothing is redrawn.
    EXPECT_TRUE(controller->calls.empty());

    // From here on a levels answer may redraw the amounts. Both slots then get new rows, but only
    // slot 1 is redrawn, so the list ends with a single call.
    PokerModel::tessaryModel->isGetGlobalFirstTableState = true;
    dataSet->receiveMessage_DataSetResult(answer(R"(["levels","tournament","scheduled","300"])", R"({"0":{"level":3}})"));
    dataSet->receiveMessage_DataSetResult(answer(R"(["levels","tournament","cash","100"])", R"({"0":{"level":9}})"));
    EXPECT_EQ(model(0)->levelArray.dump(), R"([{"level":9}])");
    // A game no table plays is dropped.
    dataSet->receiveMessage_DataSetResult(answer(R"(["levels","tournament","scheduled","999"])", R"({"0":{}})"));
    EXPECT_EQ(model(1)->levelArray.dump(), R"([{"level":3}])");
    EXPECT_EQ(controller->calls, Texts{"amounts 1"});
}

TEST_F(GamesApiDataSetListsTest, PrizeRowsGiveOneEntryPerPaidPlaceSharingTheirPrizes)
{
    dataSet->receiveMessage_DataSetResult(answer(R"(["prizes","tournament","scheduled","300"])",
        R"({"0":{"places":"1","prizes":[{"type":"Cash","value":5000}]},
            "1":{"places":"4 - 6","prizes":[{"type":"Ticket","value":{"name":{"text":"Seat"}}}]},
            "2":{"places":"7 to 9","prizes":[]},"3":{"places":"8 - 7","prizes":[]}})", 4));
    const std::vector<Json>& places = tournamentOf(1)->prizeArray;
    // The text 1 gives one place and 4 - 6 gives three. The texts 7 to 9 and 8 - 7 name no valid
    // range and give none, which makes four.
    ASSERT_EQ(places.size(), 4U);
    EXPECT_EQ(places[0].dump(), R"({"place":1,"prizes":[{"type":"Cash","value":5000}]})");
    EXPECT_EQ(places[1]["place"].asInt(), 4);
    EXPECT_EQ(places[3]["place"].asInt(), 6);
    // The places of one row point to the same prizes node, so changing the prizes of place 4 would
    // change those of 5 and 6 too.
    EXPECT_TRUE(places[1]["prizes"].sameNode(places[3]["prizes"]));
    EXPECT_EQ(controller->calls, (Texts{"finalTable 1", "itm 1", "syncBreak 1"}));
}

TEST_F(GamesApiDataSetListsTest, OverlappingPrizeAnswersNeverListAPlaceTwice)
{
    const Json first = answer(R"(["prizes","tournament","scheduled","300"])",
        R"({"0":{"places":"1 - 2","prizes":[]},"1":{"places":"3","prizes":[]}})", 5);
    dataSet->receiveMessage_DataSetResult(first);
    // The new row takes the place of the old one with key 1, and the list is built again from the
    // merged rows 1 - 2 and 3 - 4. Adding the new places to the old list would give place 3 twice.
    dataSet->receiveMessage_DataSetResult(answer(R"(["prizes","tournament","scheduled","300"])",
        R"({"1":{"places":"3 - 4","prizes":[]}})", 5));
    std::vector<int64_t> placeNumbers;
    for (const Json& place : tournamentOf(1)->prizeArray) {
        placeNumbers.push_back(place["place"].asInt());
    }
    EXPECT_EQ(placeNumbers, (std::vector<int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(tournamentOf(1)->prizeDataSet.keys(), (std::vector<std::string>{"0", "1"}));

    // Each query empties the list until its answer comes.
    dataSet->sendMessage_Ranks(1, true);
    EXPECT_TRUE(tournamentOf(1)->prizeArray.empty());
}

TEST_F(GamesApiDataSetListsTest, APrizeRowNamingBillionsOfPlacesIsCutAtTheLimit)
{
    // The first row alone would fill the list with two billion entries, so the limit has to stop
    // the loop inside a row and not only between rows.
    dataSet->receiveMessage_DataSetResult(answer(R"(["prizes","tournament","scheduled","300"])",
        R"({"0":{"places":"1 - 2000000000","prizes":[]},"1":{"places":"7","prizes":[]}})", 2));
    EXPECT_EQ(tournamentOf(1)->prizeArray.size(), GamesApiDataSet::kMaxPrizePlaces);
}

TEST_F(GamesApiDataSetListsTest, RanksAreMergedIntoTheTablesRankRows)
{
    dataSet->receiveMessage_DataSetResult(
        answer(R"(["ranks","tournament","scheduled","300"])", R"({"0":{"rank":1},"1":{"rank":2}})", 3));
    // The removed key 0 goes, key 2 is added, and row 1 stays from the first answer. Unlike
    // prizes, ranks make no prize places and call no redraw.
    dataSet->receiveMessage_DataSetResult(Json::parse(
        R"({"classes":["ranks","tournament","scheduled","300"],"voidElements":["0"],"elements":{"2":{"rank":3}},"totalSize":3})"));
    EXPECT_EQ(tournamentOf(1)->rankDataSet.dump(), R"({"1":{"rank":2},"2":{"rank":3}})");
    EXPECT_TRUE(tournamentOf(1)->prizeArray.empty());
    EXPECT_TRUE(controller->calls.empty());
}

struct PlacesCase {
    const char* places;
    int32_t first; // -1 when the text names no places
    int32_t last;
};

class PlaceRangeTest : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(PlaceRangeTest, ReadsOneOrTwoWholeNumbers)
{
    const PlacesCase& row = GetParam();
    const auto range = GamesApiDataSet::placeRange(row.places);
    if (row.first < 0) {
        EXPECT_FALSE(range.has_value());
    } else {
        // ASSERT ends the test here when there is no range, so the lines below never read an empty
        // optional.
        ASSERT_TRUE(range.has_value());
        EXPECT_EQ(range->first, row.first);
        EXPECT_EQ(range->second, row.last);
    }
}

// The separator is a dash with a space on each side, so 4-6 is refused, as are a missing side and
// a third number. 2147483647 is the largest 32-bit value and is still read; one more is refused
// and does not wrap round.
INSTANTIATE_TEST_SUITE_P(Texts, PlaceRangeTest,
    ::testing::Values(PlacesCase{"4 - 6", 4, 6}, PlacesCase{"12", 12, 12}, PlacesCase{"0", 0, 0},
        PlacesCase{"4-6", -1, 0}, PlacesCase{"4 - ", -1, 0}, PlacesCase{" - 6", -1, 0}, PlacesCase{"", -1, 0},
        PlacesCase{"-3", -1, 0}, PlacesCase{"1.5", -1, 0}, PlacesCase{"4 - 6 - 8", -1, 0},
        PlacesCase{"2147483647", 2147483647, 2147483647}, PlacesCase{"2147483648", -1, 0},
        PlacesCase{"99999999999", -1, 0}));

} // namespace
