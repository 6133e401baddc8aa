// Opening the table scene for a lobby row, and the kind tests of a game's display group and
// buy-in methods.
#include "core/Global.h"
#include "session/gameTable.h"
#include "tests/support/ClientFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;

// An account on the packaged list of next-phase accounts.
constexpr const char* kNextPhaseAccount = "566bf9d7-c55a-45f8-91a6-e55e9b9b1325";

// Holds a gameTable and the Global it writes to. The tests call gameStart through start() and read
// the outcome from Global's fields and from the pending scene load.
class gameTableTest : public testsupport::ClientFixture {
protected:
    gameTableTest()
    {
        state = root->addComponent<Global>();
        table = root->addComponent<gameTable>();
        // The scene's builder is empty: the tests need only a known name for the load request, not
        // a table scene.
        engine.scenes().registerScene("GameScene", [](engine::Engine&) {});
        // Values an earlier table left behind.
        state->isRush = true;
        // These leftovers differ from what a normal start leaves, so a field that is not reset
        // shows up. A refused start, in turn, is recognised by entryIndex 4 and tableNumber 9
        // still being there.
        state->isBSatellite = true;
        state->entryIndex = 4;
        state->tableNumber = 9;
        state->isInvite = true;
    }

    // Takes the row as JSON text. Without further arguments the entry list is an empty handle and
    // the way back is not marked.
    void start(const char* row, const Json& entryIndexes = Json(), bool back = false)
    {
        table->gameStart(Json::parse(row), entryIndexes, back);
    }

    Global* state = nullptr;
    gameTable* table = nullptr;
};

// A cash row with a table number and no "Zone" group opens that one table. The list [1] passed in
// is not taken over, entryIndex falls from 4 to -1, and the true for back arrives in
// isBackPrevousSelectedView.
TEST_F(gameTableTest, ACashRowOpensItsTableWithAFreshEntry)
{
    start(R"({"gameNumber": 100, "tableNumber": 7, "playType": "Cash"})", Json::parse("[1]"), true);
    EXPECT_TRUE(engine.scenes().isLoadPending());
    EXPECT_EQ(state->gameNumber, 100);
    EXPECT_EQ(state->tableNumber, 7);
    EXPECT_EQ(state->playType, "Cash");
    EXPECT_TRUE(state->entryIndexes.isEmpty());
    EXPECT_FALSE(state->isRush);
    EXPECT_FALSE(state->isBSatellite);
    EXPECT_EQ(state->entryIndex, -1);
    EXPECT_TRUE(state->isBackPrevousSelectedView);
    EXPECT_FALSE(state->isInvite);
}

// The rows carry no playType, and the start takes "Cash" for it. The row's timeout of 25 is used
// where present, otherwise 10.
TEST_F(gameTableTest, AnInvitationWaitsItsOwnTimeOrTenSeconds)
{
    for (const char* row : {R"({"gameNumber": 100, "tableNumber": 7, "isInvite": true})",
             R"({"gameNumber": 100, "tableNumber": 7, "isInvite": true, "timeout": 25})"}) {
        SCOPED_TRACE(row);
        start(row);
        EXPECT_TRUE(state->isInvite);
        EXPECT_EQ(state->inviteWaitTimeout, Json::parse(row).has("timeout") ? 25 : 10);
        EXPECT_EQ(state->playType, "Cash");
    }
}

// Either sign is enough for a pool: no table number, or the "Zone" group. The second row's table
// number 2 is therefore disregarded and tableNumber becomes -1. Here the entry list passed in is
// kept, unlike for a single cash table.
TEST_F(gameTableTest, APoolOpensWithTheGivenEntries)
{
    // A cash game without a table number, and a "Zone" cash game.
    for (const char* row : {R"({"gameNumber": 300, "playType": "Cash"})",
             R"({"gameNumber": 300, "playType": "Cash", "tableNumber": 2, "displayGroup": ["Zone"]})"}) {
        SCOPED_TRACE(row);
        start(row, Json::parse("[4, 6]"));
        EXPECT_TRUE(engine.scenes().isLoadPending());
        EXPECT_EQ(state->gameNumber, 300);
        EXPECT_TRUE(state->isRush);
        EXPECT_FALSE(state->isBSatellite);
        EXPECT_EQ(state->playType, "Cash");
        EXPECT_EQ(state->entryIndexes.dump(), "[4,6]");
        EXPECT_EQ(state->tableNumber, -1);
    }
    // An empty list must replace the [4,6] left by the loop above.
    start(R"({"gameNumber": 301, "playType": "Cash"})", Json::parse("[]"));
    EXPECT_TRUE(state->entryIndexes.isEmpty());
}

// The row's own entryIndex comes first, then the first of its entryIndexes, then -1. So [3, 5]
// gives 3, the same list beside entryIndex 2 gives 2, and an empty list gives -1. entranceFrom is
// also -1 when the row has none.
TEST_F(gameTableTest, ATournamentTakesItsEntryFromTheRow)
{
    struct Case {
        const char* row;
        int32_t entryIndex;
        int32_t entranceFrom;
    };
    const Case cases[] = {
        {R"({"gameNumber": 500, "playType": "Scheduled", "entryIndexes": [3, 5]})", 3, -1},
        {R"({"gameNumber": 500, "playType": "Scheduled", "entryIndex": 2, "entryIndexes": [3, 5]})", 2, -1},
        {R"({"gameNumber": 500, "playType": "SitGo", "entranceFrom": 12, "entryIndexes": []})", -1, 12},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.row);
        start(row.row, Json::parse("[8]"));
        EXPECT_TRUE(engine.scenes().isLoadPending());
        EXPECT_EQ(state->gameNumber, 500);
        EXPECT_EQ(state->playType, Json::parse(row.row)["playType"].asString());
        EXPECT_EQ(state->entryIndex, row.entryIndex);
        EXPECT_EQ(state->entranceFrom, row.entranceFrom);
        // The argument is not used for tournaments.
        EXPECT_TRUE(state->entryIndexes.isEmpty());
        EXPECT_FALSE(state->isObserved);
        EXPECT_EQ(state->tableNumber, -1);
    }
    // An observer's row names the table to watch, and that number is kept; the rows above have
    // none and end at -1.
    start(R"({"gameNumber": 500, "playType": "SitGo", "isObserved": true, "tableNumber": 3})");
    EXPECT_TRUE(state->isObserved);
    EXPECT_EQ(state->tableNumber, 3);
}

// Two forms lead here: a "SitGo" row in the "Zone" group, and a row with isWendral set. For an
// account that is not on the list gameStart requests no load and leaves the old entry and table
// numbers alone.
TEST_F(gameTableTest, AFastFoldSatelliteOpensOnlyForNextPhaseAccounts)
{
    const char* rows[] = {R"({"gameNumber": 800, "playType": "SitGo", "displayGroup": ["Zone"]})",
        R"({"gameNumber": 800, "isWendral": true})"};
    // The refused pass has to run first: an accepted start leaves a load pending and overwrites
    // the 4 and 9 this pass checks for.
    state->externalId = "someone-else";
    for (const char* row : rows) {
        SCOPED_TRACE(row);
        start(row, Json::parse("[1]"));
        EXPECT_FALSE(engine.scenes().isLoadPending());
        EXPECT_EQ(state->entryIndex, 4);
        EXPECT_EQ(state->tableNumber, 9);
    }
    state->externalId = kNextPhaseAccount;
    for (const char* row : rows) {
        SCOPED_TRACE(row);
        start(row, Json::parse("[1]"));
        EXPECT_TRUE(engine.scenes().isLoadPending());
        EXPECT_EQ(state->gameNumber, 800);
        // Both rows end with this play type, although the first says "SitGo" and the second says
        // nothing. The entry list comes from the argument, as for a cash pool and unlike an
        // ordinary tournament.
        EXPECT_EQ(state->playType, "Wendral");
        EXPECT_TRUE(state->isRush);
        EXPECT_TRUE(state->isBSatellite);
        EXPECT_EQ(state->entryIndexes.dump(), "[1]");
        EXPECT_EQ(state->tableNumber, -1);
    }
}

// Words must match in full and in case, so "zone" and "Pooled Lottery" match nothing, and neither
// does a bare string or null. One group can pass several tests: "LiveEvent" with "TimeBased" is
// special and also skips the logo, while "MultiDay" only skips the logo.
TEST_F(gameTableTest, TheDisplayGroupTestsLookForWholeWords)
{
    struct Case {
        const char* group;
        bool pooled, lottery, fleetor, special, skipLogo;
    };
    const Case cases[] = {
        {R"(["Pooled"])", true, false, false, false, false},
        {R"(["Lottery", "Special"])", false, true, false, true, false},
        {R"(["Zone"])", false, false, true, false, false},
        {R"(["LiveEvent", "TimeBased"])", false, false, false, true, true},
        {R"(["MultiDay"])", false, false, false, false, true},
        {R"(["zone", "Pooled Lottery"])", false, false, false, false, false},
        {R"("Zone")", false, false, false, false, false},
        {"null", false, false, false, false, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.group);
        const Json group = Json::parse(row.group);
        EXPECT_EQ(gameTable::isPooledInstance(group), row.pooled);
        EXPECT_EQ(gameTable::isLotteryInstance(group), row.lottery);
        EXPECT_EQ(gameTable::isFleetorInstance(group), row.fleetor);
        // The rush test is expected to agree with the fleetor test on each group, so both share
        // one column.
        EXPECT_EQ(gameTable::isRushInstance(group), row.fleetor);
        EXPECT_EQ(gameTable::isSpecialInstance(group), row.special);
        EXPECT_EQ(gameTable::isSkipLogo(group), row.skipLogo);
    }
}

// Both the generic and the bounded kind must be present; the promotion kind may join them, and any
// other method makes the answer false. Two "Bounded Ticket" entries do not stand in for the
// missing generic one, so counting the entries would not be enough. These tests are static calls
// and need no scene.
TEST(gameTableMethodsTest, AGameTakesOnlyTicketsWhenItsMethodsAreTheTicketKindsAlone)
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
    // The single-method test, by contrast, looks for one given name and does not mind other
    // methods beside it.
    EXPECT_TRUE(gameTable::isSupportBuyInMethod(Json::parse(R"(["Cash", "Generic Ticket"])"), "Cash"));
    EXPECT_FALSE(gameTable::isSupportBuyInMethod(Json::parse(R"(["Cash"])"), "Tournament Dollars"));
}

} // namespace
