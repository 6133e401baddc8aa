// Opening the table scene for a cash table row of the lobby.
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

} // namespace
