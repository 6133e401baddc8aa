// The table's top bar: the way to the settings, which keeps a cash table to be entered again.
#include "tests/table/TableFixture.h"

#include "core/inc_mode.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "table/controls/TableInfoViewBuilder.h"
#include "table/controls/TableInfoViewController.h"
#include "table/scene/gameModel.h"

#include <gtest/gtest.h>

namespace testtable {
namespace {

class TableInfoViewControllerTest : public TableFixture {
protected:
    gameModel* model() const { return tessary()->viewAt(0)->model(); }
};

TEST_F(TableInfoViewControllerTest, TheSettingsFromACashTableKeepItToBeEnteredAgain)
{
    openTables(1);
    model()->category = std::string(inc_mode::CATEGORY_CASH);
    model()->gameNumber = 100;
    model()->tableNumber = 7;
    state->entryIndexes = engine::Json::parse("[3]");
    state->entryIndex = 3;
    state->playType = "Scheduled";
    TableInfoViewController::tableInfoViewController->goSettings();
    EXPECT_TRUE(state->isSettingClicked);
    EXPECT_EQ(state->gameNumber, 100);
    EXPECT_EQ(state->tableNumber, 7);
    EXPECT_TRUE(state->entryIndexes.isEmpty());
    EXPECT_EQ(state->entryIndex, -1);
    EXPECT_EQ(state->playType, "Cash");
    EXPECT_TRUE(wentToLobby());
}

TEST_F(TableInfoViewControllerTest, AFastFoldPoolIsNotKeptButTheSettingsOpenAllTheSame)
{
    openTables(1);
    model()->category = std::string(inc_mode::CATEGORY_RUSH);
    model()->gameNumber = 300;
    state->gameNumber = 12;
    state->playType = "Scheduled";
    TableInfoViewController::tableInfoViewController->goSettings();
    EXPECT_TRUE(state->isSettingClicked);
    EXPECT_EQ(state->gameNumber, 12);
    EXPECT_EQ(state->playType, "Scheduled");
    EXPECT_TRUE(wentToLobby());
}

TEST_F(TableInfoViewControllerTest, TheBarsSettingsButtonOpensTheSettingsFromTheShownTable)
{
    openTables(1);
    model()->category = std::string(inc_mode::CATEGORY_CASH);
    model()->tableNumber = 9;
    engine::Node* button = tessary()->tableInfoView->node()->find(TableInfoViewBuilder::kSettingsButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->find("Text")->getComponent<engine::Text>()->text(), "Settings");
    EXPECT_FALSE(wentToLobby());
    EXPECT_TRUE(engine.services().events().press(button));
    EXPECT_TRUE(state->isSettingClicked);
    EXPECT_EQ(state->tableNumber, 9);
    EXPECT_TRUE(wentToLobby());
}

TEST_F(TableInfoViewControllerTest, TheStakesTextGivesBothBlindsWithTheSignOfRealMoneyOnly)
{
    openTables(1);
    const TableInfoViewController* bar = TableInfoViewController::tableInfoViewController;
    struct Row {
        const char* mode;
        int64_t small;
        int64_t big;
        const char* text;
    };
    for (const Row& row : {Row{"real", 50, 100, "$0.50 / $1"}, Row{"fun", 2500, 5000, "25 / 50"},
             Row{"real", 0, 100, ""}, Row{"real", 50, 0, ""}}) {
        SCOPED_TRACE(row.text);
        model()->mode = row.mode;
        model()->sblindAmount = row.small;
        model()->bblindAmount = row.big;
        EXPECT_EQ(bar->GetStakesText(0), row.text);
    }
    EXPECT_EQ(bar->GetStakesText(3), "");
}

} // namespace
} // namespace testtable
