// Opening the table scene for a lobby row (a cash table, a fast-fold pool, a tournament or a
// fast-fold satellite), and the tests of a game's buy-in methods.
#include "core/Global.h"
#include "session/gameTable.h"
#include "tests/support/ClientFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;

class gameTableTest : public testsupport::ClientFixture {
protected:
    gameTableTest()
    {
        state = root->addComponent<Global>();
        table = root->addComponent<gameTable>();
        engine.scenes().registerScene("GameScene", [](engine::Engine&) {});
    }

    Global* state = nullptr;
    gameTable* table = nullptr;
};

TEST_F(gameTableTest, ACashRowOpensItsTableWithAFreshEntry)
{
    state->isRush = true;
    state->entryIndex = 4;
    table->gameStart(Json::parse(R"({"gameNumber": 100, "tableNumber": 7, "playType": "Cash"})"), Json(), true);
    EXPECT_TRUE(engine.scenes().isLoadPending());
    EXPECT_EQ(state->gameNumber, 100);
    EXPECT_EQ(state->tableNumber, 7);
    EXPECT_EQ(state->playType, "Cash");
    EXPECT_FALSE(state->isRush);
    EXPECT_EQ(state->entryIndex, -1);
    EXPECT_TRUE(state->isBackPrevousSelectedView);
    EXPECT_FALSE(state->isInvite);
}

TEST_F(gameTableTest, AnInvitationWaitsItsOwnTimeOrTenSeconds)
{
    for (const char* row : {R"({"gameNumber": 100, "tableNumber": 7, "isInvite": true})",
             R"({"gameNumber": 100, "tableNumber": 7, "isInvite": true, "timeout": 25})"}) {
        SCOPED_TRACE(row);
        table->gameStart(Json::parse(row), Json(), false);
        EXPECT_TRUE(state->isInvite);
        EXPECT_EQ(state->inviteWaitTimeout, Json::parse(row).has("timeout") ? 25 : 10);
    }
}

TEST_F(gameTableTest, APoolOpensWithItsEntriesAndACashRowWithoutTableIsAPool)
{
    table->gameStart(Json::parse(R"({"gameNumber": 900, "displayGroup": ["Zone"], "tableNumber": 3})"), Json::parse("[2, 4]"), false);
    EXPECT_TRUE(engine.scenes().isLoadPending());
    EXPECT_EQ(state->gameNumber, 900);
    EXPECT_TRUE(state->isRush);
    EXPECT_EQ(state->playType, "Cash");
    EXPECT_EQ(state->tableNumber, -1);
    EXPECT_EQ(state->entryIndexes.dump(), "[2,4]");

    table->gameStart(Json::parse(R"({"gameNumber": 901, "playType": "Cash"})"), Json::parse("[]"), false);
    EXPECT_EQ(state->gameNumber, 901);
    EXPECT_TRUE(state->isRush);
    EXPECT_TRUE(state->entryIndexes.isEmpty());
}

TEST_F(gameTableTest, ATournamentTakesItsEntryAndAWatchedTable)
{
    table->gameStart(Json::parse(R"({"gameNumber": 300, "playType": "Scheduled", "entranceFrom": 12, "entryIndexes": [3, 5]})"),
        Json::parse("[9]"), false);
    EXPECT_EQ(state->playType, "Scheduled");
    EXPECT_EQ(state->entranceFrom, 12);
    EXPECT_EQ(state->entryIndex, 3);
    EXPECT_TRUE(state->entryIndexes.isEmpty());
    EXPECT_FALSE(state->isObserved);

    table->gameStart(Json::parse(R"({"gameNumber": 301, "playType": "SitGo", "entryIndex": 2, "isObserved": true, "tableNumber": 4})"),
        Json(), false);
    EXPECT_EQ(state->entryIndex, 2);
    EXPECT_TRUE(state->isObserved);
    EXPECT_EQ(state->tableNumber, 4);
}

TEST_F(gameTableTest, AFastFoldSatelliteOpensOnlyForNextPhaseAccounts)
{
    table->gameStart(Json::parse(R"({"gameNumber": 400, "playType": "SitGo", "displayGroup": ["Zone"]})"), Json(), false);
    EXPECT_FALSE(engine.scenes().isLoadPending());
    EXPECT_EQ(state->gameNumber, -1);
}

TEST_F(gameTableTest, AGameTakesOnlyTicketsWhenItsMethodsAreTheTicketKindsAlone)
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
