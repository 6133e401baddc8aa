// The table controller's slot searches, the ways of leaving tables, and a table's big blind
// with amounts written in big blinds.
#include "TableFixture.h"

#include "popups/CommonUiPopup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace testtable {
namespace {

class CtrUITest : public TableFixture {
protected:
    // A registry of entries for the given slots, in that order, each with its server channel
    // (-1 unbound); no views are made.
    void registry(std::initializer_list<std::pair<int32_t, int32_t>> entries)
    {
        enterTableScene();
        ChannelRegistry& list = tessary()->channelList;
        list.clear();
        for (const auto& [slot, serverChannel] : entries) {
            // Fill the lower free slots with placeholders, then drop them, so the entry lands in
            // its slot and in list order.
            std::vector<int32_t> fillers;
            while (list.lowestFreeSlot() != slot) {
                fillers.push_back(list.add(ChannelEntry{})->channel);
            }
            ChannelEntry entry;
            entry.gameNumber = 300 + slot;
            entry.connectChannel = serverChannel;
            list.add(entry);
            for (int32_t filler : fillers) {
                list.remove(filler);
            }
        }
    }
};

TEST_F(CtrUITest, TheSearchesWalkTheRegistryAndSeeOnlyBoundEntries)
{
    struct Row {
        std::initializer_list<std::pair<int32_t, int32_t>> entries;
        int32_t slot;
        int32_t top;
        int32_t up;
        int32_t down;
    };
    const Row rows[] = {
        // Bound slots 0, 1 and 3.
        {{{0, 5}, {1, 6}, {3, 8}}, 1, 3, 0, 3},
        {{{0, 5}, {1, 6}, {3, 8}}, 0, 3, 3, 1},
        {{{0, 5}, {1, 6}, {3, 8}}, 3, 3, 1, 0},
        // The top is the last bound entry in registry order, not the highest slot.
        {{{2, 7}, {0, 5}}, 2, 0, 0, 0},
        // Server channel 0 is bound; -1 is not.
        {{{0, 0}, {1, -1}, {2, 3}}, 0, 2, 2, 2},
        {{{0, -1}, {1, -1}}, 0, -1, -1, -1},
        // The slot itself is never an answer.
        {{{1, 4}}, 1, 1, -1, -1},
    };
    for (const Row& row : rows) {
        registry(row.entries);
        SCOPED_TRACE("slot " + std::to_string(row.slot) + " of " + tessary()->channelList[0].toJson().dump());
        EXPECT_EQ(ctrUI()->getTopChannel(), row.top);
        EXPECT_EQ(ctrUI()->getUpChannel(row.slot), row.up);
        EXPECT_EQ(ctrUI()->getDownChannel(row.slot), row.down);
    }
}

TEST_F(CtrUITest, TheGameSearchesTakeTheLastMatch)
{
    openTables(3);
    ChannelEntry* third = tessary()->channelList.bySlot(2);
    third->gameNumber = 200;
    third->tableNumber = 1;
    EXPECT_EQ(ctrUI()->getChannelwithGameNumber(200), 2);
    EXPECT_EQ(ctrUI()->getChannelwithGameNumberAndTableNumber(200, 1), 2);
    EXPECT_EQ(ctrUI()->getChannelwithGameNumberAndTableNumber(201, 2), 1);
    EXPECT_EQ(ctrUI()->getChannelwithGameNumber(999), -1);
}

TEST_F(CtrUITest, TheLastTableIsNeverLeftHere)
{
    openTables(1);
    ctrUI()->leaveChannel(0, true);
    ctrUI()->leaveChannelWithoutLeaveMessage(0);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_NE(view(0), nullptr);
    EXPECT_EQ(tessary()->channelList.size(), 1U);
    EXPECT_NE(mini(0), nullptr);
}

TEST_F(CtrUITest, LeavingTheFocusedOfTwoTablesMovesTheFocusAndTakesItsPartsAway)
{
    openTables(2);
    bar()->updateGameStatus(0, MultiTable::kTurnOn, 9);
    ctrUI()->leaveChannel(0, true);

    EXPECT_EQ(bridge.described(), std::vector<std::string>{"Leave@40"});
    EXPECT_EQ(tessary()->channelList.size(), 1U);
    EXPECT_EQ(tessary()->channelList[0].channel, 1);
    EXPECT_EQ(view(0), nullptr);
    EXPECT_EQ(mini(0), nullptr);
    EXPECT_NE(mini(1), nullptr);
    // One view remains, so the bar offers no empty slot.
    EXPECT_EQ(mini(2), nullptr);
    EXPECT_EQ(tessary()->targetChannel, 1);
    finishFocusChange();
    EXPECT_EQ(tessary()->gameChannel, 1);
    EXPECT_FALSE(tessary()->isChannelChanging);
    // The freed slot is the next table's.
    EXPECT_EQ(scene.connect->addNewChannel(500, 1, -1, false, -1, "Cash"), 0);
    EXPECT_EQ(model(0)->gameNumber, 500);
}

TEST_F(CtrUITest, LeavingAnotherTableEmptiesItsQueueAndKeepsTheFocus)
{
    openTables(2);
    GameView* left = view(1);
    left->delayQueue.pushQueue(packet("Seat", 41));
    ctrUI()->leaveChannel(1, true);
    EXPECT_TRUE(left->delayQueue.empty());
    EXPECT_EQ(bridge.described(), std::vector<std::string>{"Leave@41"});
    // The top table is the focused one already.
    EXPECT_FALSE(tessary()->isChannelChanging);
    EXPECT_EQ(tessary()->gameChannel, 0);
    runner.frame();
    EXPECT_EQ(view(1), nullptr);
}

TEST_F(CtrUITest, LeavingOneOfFourTablesOffersAFourthTableAgain)
{
    openTables(4);
    MultiTable* leftMini = mini(2);
    ctrUI()->leaveChannel(2, true);
    EXPECT_EQ(view(2), nullptr);
    EXPECT_TRUE(leftMini->node()->isDestroyPending());
    // Three views remain; position 3 still holds a mini-table, so the empty one takes the first
    // free place, the left table's, showing its add-a-table mark.
    ASSERT_NE(mini(2), nullptr);
    EXPECT_NE(mini(2), leftMini);
    EXPECT_TRUE(mini(2)->part(MultiTable::kPlusBtn)->activeSelf());
    EXPECT_EQ(tessary()->channelList.size(), 3U);
    EXPECT_EQ(tessary()->targetChannel, 3);
}

TEST_F(CtrUITest, ATableThatNeverGotItsGameGoesQuietly)
{
    openTables(3, 2);
    ctrUI()->leaveChannel(2, false);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_EQ(view(2), nullptr);
    EXPECT_EQ(mini(2), nullptr);
    EXPECT_EQ(tessary()->channelList.size(), 2U);
    EXPECT_FALSE(tessary()->isChannelChanging);
    EXPECT_EQ(tessary()->gameChannel, 0);
}

TEST_F(CtrUITest, ASlotWithoutATableIsNotLeft)
{
    openTables(2);
    ctrUI()->leaveChannel(3, true);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_EQ(tessary()->channelList.size(), 2U);
}

TEST_F(CtrUITest, LeavingAllTablesSendsOneLeavePerTableAndKeepsTheViews)
{
    openTables(3);
    ctrUI()->leaveAllChannel();
    EXPECT_EQ(bridge.described(), (std::vector<std::string>{"Leave@40", "Leave@41", "Leave@42"}));
    for (int32_t slot = 0; slot < 3; ++slot) {
        EXPECT_NE(view(slot), nullptr);
    }
    EXPECT_EQ(tessary()->channelList.size(), 3U);
}

TEST_F(CtrUITest, LeavingWithoutALeaveMessageFocusesTheFirstEntry)
{
    openTables(3);
    ctrUI()->changeChannel(2);
    finishFocusChange();
    ctrUI()->leaveChannelWithoutLeaveMessage(2);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_EQ(view(2), nullptr);
    EXPECT_EQ(mini(2), nullptr);
    EXPECT_EQ(tessary()->targetChannel, 0);
    // No empty-slot step: two views remain and nothing offers a third place.
    EXPECT_EQ(mini(3), nullptr);
}

TEST_F(CtrUITest, TheBigBlindIsTheMaximumStakeElseTheTablesBigBlindElseTheLevels)
{
    enterTableScene();
    gameModel* table = model(0);
    EXPECT_EQ(ctrUI()->getCurrentBigBlind(0), 0);
    table->bblindAmount = 50;
    EXPECT_EQ(ctrUI()->getCurrentBigBlind(0), 50);
    table->maxStakes = 100;
    EXPECT_EQ(ctrUI()->getCurrentBigBlind(0), 100);
    EXPECT_EQ(ctrUI()->getCurrentBigBlind(3), 0);

    // Without stakes the level structure tells: the current level, at most the last one.
    table->maxStakes = 0;
    table->bblindAmount = 0;
    table->levelArray = engine::Json::parse(R"([{"bigBlind": 20}, {"bigBlind": 40, "maxStakes": 60}, {"bigBlind": 80},
        {"bigBlind": 160}, {"bigBlind": 320}])");
    for (const auto& [level, bigBlind] : {std::pair{0, 20}, std::pair{-1, 20}, std::pair{2, 60}, std::pair{7, 320}}) {
        table->level = level;
        EXPECT_EQ(ctrUI()->getCurrentBigBlind(0), bigBlind) << level;
    }
}

TEST_F(CtrUITest, AmountsInBigBlindsAreCutToHundredths)
{
    enterTableScene();
    model(0)->maxStakes = 100;
    struct Case {
        int64_t amount;
        bool isBbText;
        const char* text;
    };
    const Case cases[] = {{250, true, "2.5 BB"}, {333, false, "3.33"}, {1, false, "0.01"}, {-1, true, ""},
        {10000, false, "100"}, {2147483647, false, "21474836.47"},
        // Whole cents leave no binary fraction behind: 1.15 never reads 1.14.
        {115, false, "1.15"}, {229, false, "2.29"}, {199, false, "1.99"}, {0, false, "0"}};
    for (const Case& row : cases) {
        EXPECT_EQ(ctrUI()->getBigBlindAmount(0, row.amount, row.isBbText), row.text) << row.amount;
    }
    model(0)->maxStakes = 3;
    EXPECT_EQ(ctrUI()->getBigBlindAmount(0, 100, false), "33.33");
    // The largest amount does not overflow on its way to hundredths.
    EXPECT_EQ(ctrUI()->getBigBlindAmount(0, INT64_MAX, false), "3074457345618258602.33");
    model(0)->maxStakes = 0;
    EXPECT_EQ(ctrUI()->getBigBlindAmount(0, 100, true), "");
}

} // namespace
} // namespace testtable
