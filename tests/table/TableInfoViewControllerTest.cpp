// The table's top bar: the lobby page and game list chosen for each kind of table, the way to the
// settings, which keeps a cash table to be entered again, the balance, the leave button of a
// seated player and the stakes text.
#include "tests/table/TableFixture.h"

#include "core/inc_mode.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "table/controls/TableInfoViewBuilder.h"
#include "table/controls/TableInfoViewController.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <gtest/gtest.h>

namespace testtable {
namespace {

// The helpers go through tessary() to the view in slot 0, so a test calls openTables(1) before it
// uses any of them.
class TableInfoViewControllerTest : public TableFixture {
protected:
    gameModel* model() const { return tessary()->viewAt(0)->model(); }
    tournamentModel* tournament() const { return tessary()->viewAt(0)->tournament(); }

    // Sets the kind of the table and a fixed game number of 321, which the tests look for in the
    // global state. Stakes and tournament flags are left alone, so within a test they carry over
    // from one call to the next.
    void setTable(std::string_view category, std::string gameType = "holdem", std::string limitType = "no")
    {
        model()->category = std::string(category);
        model()->gameType = std::move(gameType);
        model()->limitType = std::move(limitType);
        model()->gameNumber = 321;
    }

    // Inactive parts are searched too, because the avatar and the leave button take turns being
    // hidden and a hidden one must still be found to check that it is.
    engine::Node* barPart(std::string_view path) const
    {
        return tessary()->tableInfoView->node()->find(path, engine::Lookup::IncludeInactive);
    }
};

TEST_F(TableInfoViewControllerTest, TheHomeButtonLeadsToTheLobbyPageOfTheShownTable)
{
    openTables(1);
    struct Case {
        std::string_view category;
        std::string gameType;
        std::string limitType;
        bool isSatellite;
        bool isJackpot;
        LobbyMenu target;
        // None marks the rows where goLobby picks a page but no play view: the fast-fold pool, the
        // satellite and the jackpot.
        LobbyMenu playView;
        int64_t smallStakes; // handed to the cash lists
    };
    // The satellite and jackpot rows show that either flag takes a sit-and-go away from the big
    // lobby to a page of its own. The loop does not reset seletedGameType, so the check after it
    // expects the value of the one Omaha row to outlast the five rows that follow.
    const Case cases[] = {
        {inc_mode::CATEGORY_CASH, "holdem", "fixed", false, false, LobbyMenu::CashGames, LobbyMenu::CashGames, 50},
        {inc_mode::CATEGORY_CASH, "omaha h/l", "pot", false, false, LobbyMenu::OmahaGames, LobbyMenu::OmahaGames, 50},
        {inc_mode::CATEGORY_RUSH, "holdem", "no", false, false, LobbyMenu::FleetorGames, LobbyMenu::None, 50},
        {inc_mode::CATEGORY_SITNGO, "holdem", "no", true, false, LobbyMenu::SngGames, LobbyMenu::None, 0},
        {inc_mode::CATEGORY_SITNGO, "holdem", "no", false, true, LobbyMenu::Jackpots, LobbyMenu::None, 0},
        {inc_mode::CATEGORY_SITNGO, "holdem", "no", false, false, LobbyMenu::BigLobby, LobbyMenu::SngGames, 0},
        {inc_mode::CATEGORY_SCHEDULED, "holdem", "no", false, false, LobbyMenu::BigLobby, LobbyMenu::TournamentGames, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.category) + " " + row.gameType);
        setTable(row.category, row.gameType, row.limitType);
        tournament()->isFleetorSatellite = row.isSatellite;
        tournament()->isJackpot = row.isJackpot;
        // With no minimum stake the small blind is handed over instead, hence 50 in the cash and
        // fast-fold rows.
        model()->minStakes = 0;
        model()->sblindAmount = 50;
        // The fields are seeded afresh for each row so that nothing passes on a leftover. The 7 is
        // neither 50 nor 0, so a tournament row that expects 0 proves that goLobby wrote it.
        state->selectedLastSmallStakes = 7;
        state->selectedPlayView = LobbyMenu::None;
        state->selecedLimitType.clear();
        state->isFromGC = false;
        TableInfoViewController::tableInfoViewController->goLobby();
        EXPECT_EQ(state->targetIntroView, row.target);
        EXPECT_EQ(state->selectedPlayView, row.playView);
        EXPECT_EQ(state->selectedLastGameNumber, 321);
        EXPECT_EQ(state->selectedLastSmallStakes, row.smallStakes);
        EXPECT_TRUE(state->isFromGC);
        EXPECT_TRUE(wentToLobby());
    }
    // The Omaha Hi-Lo table filters its game; the Hold'em one its limit.
    EXPECT_EQ(state->seletedGameType, "Omaha H/L");
    setTable(inc_mode::CATEGORY_CASH, "holdem", "fixed");
    // The small blind is still 50 from the loop, so the 200 expected below shows that a minimum
    // stake goes before the blind.
    model()->minStakes = 200;
    TableInfoViewController::tableInfoViewController->goLobby();
    EXPECT_EQ(state->selecedLimitType, "Fixed Limit");
    EXPECT_EQ(state->selectedLastSmallStakes, 200);
    // The last row of the loop left both tournament flags false, so this table goes to the big
    // lobby, which is handed its game number and type.
    setTable(inc_mode::CATEGORY_SCHEDULED);
    TableInfoViewController::tableInfoViewController->goLobby();
    EXPECT_EQ(state->selectedBigLobbyGameNumber, 321);
    EXPECT_EQ(state->selectedBigLobbyTournamentType, "Scheduled");
}

TEST_F(TableInfoViewControllerTest, TheGameListLeadsToATournamentsListRatherThanItsPage)
{
    openTables(1);
    setTable(inc_mode::CATEGORY_SCHEDULED);
    // The 5 differs from the table's 321. It must survive goGameList, which opens the list without
    // choosing a tournament in it, where goLobby would store 321.
    state->selectedBigLobbyGameNumber = 5;
    TableInfoViewController::tableInfoViewController->goGameList();
    EXPECT_EQ(state->targetIntroView, LobbyMenu::TournamentGames);
    EXPECT_EQ(state->selectedPlayView, LobbyMenu::TournamentGames);
    EXPECT_EQ(state->selectedBigLobbyGameNumber, 5);
    setTable(inc_mode::CATEGORY_SITNGO);
    tournament()->isFleetorSatellite = true;
    TableInfoViewController::tableInfoViewController->goGameList();
    EXPECT_EQ(state->targetIntroView, LobbyMenu::SngGames);
    // Without a shown table the cash list opens.
    tessary()->gameChannel = -1;
    TableInfoViewController::tableInfoViewController->goGameList();
    EXPECT_EQ(state->targetIntroView, LobbyMenu::CashGames);
}

TEST_F(TableInfoViewControllerTest, ASeatedPlayerSeesTheLeaveButtonInPlaceOfTheBalance)
{
    // Set before the table opens, because the first check reads the balance the bar wrote while it
    // was being set up, with no update call in between.
    state->cashAmount = 123456;
    openTables(1);
    // Balances are in cents: 123456 is $1,234.56 and is shortened to $1.2K, while the 5000 further
    // down is written in full as $50.00.
    EXPECT_EQ(barPart(TableInfoViewBuilder::kBalanceText)->getComponent<engine::Text>()->text(), "$1.2K");
    TableInfoViewController* topBar = TableInfoViewController::tableInfoViewController;
    // A seat number of 0 or more means seated and -1 means not, so mySeat is changed before each
    // call of toggleXButton.
    model()->mySeat = 2;
    topBar->toggleXButton();
    EXPECT_FALSE(barPart(TableInfoViewBuilder::kAvatar)->activeInHierarchy());
    EXPECT_TRUE(barPart(TableInfoViewBuilder::kXButton)->activeInHierarchy());
    model()->mySeat = -1;
    topBar->toggleXButton();
    EXPECT_TRUE(barPart(TableInfoViewBuilder::kAvatar)->activeInHierarchy());
    EXPECT_FALSE(barPart(TableInfoViewBuilder::kXButton)->activeInHierarchy());
    // A new balance is written where it arrives.
    state->cashAmount = 5000;
    topBar->OnUpdatedBalance();
    EXPECT_EQ(barPart(TableInfoViewBuilder::kBalanceText)->getComponent<engine::Text>()->text(), "$50.00");
}

TEST_F(TableInfoViewControllerTest, TheStakesTextReadsTheMinimumAndMaximumOrTheBlinds)
{
    openTables(1);
    TableInfoViewController* topBar = TableInfoViewController::tableInfoViewController;
    // Stakes are in cents as well, so 25 and 50 read as 0.25 and 0.50. The mode decides just the
    // dollar sign.
    model()->minStakes = 25;
    model()->maxStakes = 50;
    model()->mode = "real";
    EXPECT_EQ(topBar->GetStakesText(0), "$0.25 / $0.50");
    model()->mode = "fun";
    EXPECT_EQ(topBar->GetStakesText(0), "0.25 / 0.50");
    // Without a minimum and maximum the text falls back to the blinds, and a big blind of 0 leaves
    // it empty even though the small blind is 100.
    model()->minStakes = 0;
    model()->sblindAmount = 100;
    model()->maxStakes = 0;
    model()->bblindAmount = 0;
    EXPECT_EQ(topBar->GetStakesText(0), "");
    // Slot 3 has no table, as openTables(1) fills slot 0 alone; the answer is an empty text.
    EXPECT_EQ(topBar->GetStakesText(3), "");
}

TEST_F(TableInfoViewControllerTest, TheSettingsFromACashTableKeepItToBeEnteredAgain)
{
    openTables(1);
    model()->category = std::string(inc_mode::CATEGORY_CASH);
    model()->gameNumber = 100;
    model()->tableNumber = 7;
    // Leftovers of an earlier tournament entry. goSettings has to clear the entries and turn the
    // play type to Cash, or the stored table would be entered again with them.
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
    // Differs from the pool's 300, so an unchanged 12 shows that goSettings stored nothing of the
    // pool.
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
    // No load may be pending yet, so that the one found after the press is the button's doing.
    EXPECT_FALSE(wentToLobby());
    // The press goes through the event system, which also covers the button's link to goSettings
    // that the tests above call directly.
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
    // Whole amounts lose their decimals: 100 reads as $1 and 2500 as 25, but 50 stays $0.50. A
    // zero in either blind empties the text.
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
