// One row of the cash list: its labels, colours, pictures and icons for each kind of row, a row
// bound again to another table, and the press that opens a cash table.
#include "tests/lobby/CashGamesFixture.h"

#include "lobby/CashGameRules.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace testlobby {
namespace {

using engine::Json;

// Starts from a connected lobby on the no limit cash list with one delivered table, and holds on
// to the row that shows it. Most tests give that same row new data through bind(), so a label,
// colour or icon left over from the previous table would show up in the checks. The press test
// uses the row as the list itself bound it.
class BodyRowControllerTest : public CashGamesFixture {
protected:
    void SetUp() override
    {
        enterConnectedLobby();
        lobby->OnClickCashGames();
        lobby->OnClickNoLimit();
        deliver(answer({table(1)}));
        runner.frames(1);
        bodyRow = row(0);
    }

    // Binds a row enriched as the list enriches it.
    void bind(Json row, const CashGameRules::Registered& registered = {})
    {
        // The derived fields must be in the row before setDataSet reads it. The sort key that
        // getOrderKeyForCash returns is dropped here, since a single row needs no ordering.
        CashGameRules::updateFilteredItem(row, registered);
        CashGameRules::getOrderKeyForCash(row);
        bodyRow->setDataSet(row);
    }

    bool shown(const engine::Node* part) const { return part->activeSelf(); }

    // Null until the end of SetUp, where it is fetched after a frame has run on the delivered
    // answer. bind() changes what this row shows and never fetches another one.
    BodyRowController* bodyRow = nullptr;
};

TEST_F(BodyRowControllerTest, ACashTableShowsItsTextsAndTheHoldemPicture)
{
    // The ante of 50 adds the words "+ Ante" to the stakes without its amount, and the
    // "ReshufflePlay" display group is what this row carries to turn the reshuffle icon on. The
    // two spaces before the game code are part of the expected title.
    bind(table(7, R"({"ante": 50, "displayGroup": ["ReshufflePlay"], "tableNumber": 2})"));
    EXPECT_EQ(bodyRow->getTitle(), "Table 7 -  NLH");
    EXPECT_EQ(bodyRow->limitType->text(), "NO LIMIT");
    EXPECT_EQ(bodyRow->stakes->text(), "$5/$10 + Ante");
    EXPECT_EQ(bodyRow->players->text(), "3/6");
    EXPECT_EQ(bodyRow->plfl->text(), "30%");
    EXPECT_EQ(bodyRow->hr->text(), "70");
    EXPECT_EQ(bodyRow->avgPot->text(), "$123");
    EXPECT_EQ(bodyRow->avgPotLabel->text(), "Av. pot");
    EXPECT_FALSE(shown(bodyRow->waitIcon));
    EXPECT_TRUE(shown(bodyRow->potImgForHoldem));
    EXPECT_FALSE(shown(bodyRow->potImgForOmaha));
    EXPECT_FALSE(shown(bodyRow->potImgForStud));
    EXPECT_TRUE(shown(bodyRow->reshuffleIcon));
    EXPECT_FALSE(shown(bodyRow->aofIcon));
    EXPECT_FALSE(shown(bodyRow->bombPotIcon));
    EXPECT_EQ(bodyRow->cashType, "cash");
    EXPECT_EQ(bodyRow->btnFrame->color().toHtmlRgb(), "#1D3A33");
}

// The cases run one after another on the same row, so each also checks that the picture and icon
// of the case before are switched off again.
TEST_F(BodyRowControllerTest, EachKindOfRowReadsItsCodePictureAndIcons)
{
    struct Case {
        const char* row;
        const char* title;
        const char* limit;
        engine::Node* BodyRowController::*picture;
        // The one icon that must be on, or nullptr for none. A null member pointer equals none of
        // the icons in the loop below, so all of them are then expected to be hidden.
        engine::Node* BodyRowController::*icon;
    };
    const Case cases[] = {
        {R"({"betLimitType": "All-in or Fold Limit"})", "Table 7 -  NLH", "NO LIMIT", &BodyRowController::potImgForHoldem,
            &BodyRowController::aofIcon},
        {R"({"betLimitType": "Pot Limit", "gameType": "5Card Omaha H/L", "bombPotMultiplier": 2})", "Table 7 -  PLO5 H/L",
            "POT LIMIT", &BodyRowController::potImgForOmaha, &BodyRowController::bombPotIcon},
        {R"({"betLimitType": "Fixed Limit", "gameType": "7Stud H/L", "minStakes": 100, "maxStakes": 200})",
            "Table 7 -  7STUD H/L", "FIXED LIMIT", &BodyRowController::potImgForStud, nullptr},
        {R"({"betLimitType": "Pot Limit", "gameType": "Omaha"})", "Table 7 -  PLO", "POT LIMIT",
            &BodyRowController::potImgForOmaha, nullptr},
    };
    for (const Case& c : cases) {
        bind(table(7, c.row));
        EXPECT_EQ(bodyRow->getTitle(), c.title) << c.row;
        EXPECT_EQ(bodyRow->limitType->text(), c.limit) << c.row;
        // Goes through all three pictures rather than checking the expected one alone, so a second
        // picture left on fails the case.
        for (engine::Node* BodyRowController::*picture :
            {&BodyRowController::potImgForHoldem, &BodyRowController::potImgForOmaha, &BodyRowController::potImgForStud}) {
            EXPECT_EQ(shown(bodyRow->*picture), picture == c.picture) << c.row;
        }
        for (engine::Node* BodyRowController::*icon :
            {&BodyRowController::aofIcon, &BodyRowController::bombPotIcon, &BodyRowController::reshuffleIcon}) {
            EXPECT_EQ(shown(bodyRow->*icon), icon == c.icon) << c.row;
        }
    }
}

TEST_F(BodyRowControllerTest, APoolNamesItsSeatsAndShowsTheWaitingIconWithoutARank)
{
    // A pool shows a bare player count, "40", where a table shows "3/6", and its seat count moves
    // into the title as "9Seats". The wait label stays blank while its icon is on.
    bind(pool(9, R"({"seats": 9, "buyInMethods": {"min": 10000, "max": 100000}})"));
    EXPECT_EQ(bodyRow->getTitle(), "Fleetor Poker -  9Seats NLH");
    EXPECT_EQ(bodyRow->players->text(), "40");
    EXPECT_EQ(bodyRow->wait->text(), "");
    EXPECT_TRUE(shown(bodyRow->waitIcon));
    EXPECT_EQ(bodyRow->cashType, "fleetor");
}

TEST_F(BodyRowControllerTest, ARegisteredTitleIsGreenAndItalicUntilTheRowShowsAnotherTable)
{
    // Game 7 is registered as seated and game 8 as waiting with rank 1. Waiting alone does not
    // colour the title: binding table 8 turns it back to white and upright, and the rank reads
    // "1st".
    CashGameRules::Registered registered;
    registered.cashGames = Json::parse(R"([{"gameNumber": 7, "tableNumber": 1}])");
    registered.waitCashGames = Json::parse(R"([{"gameNumber": 8, "tableNumber": 1, "waitingRank": 1}])");
    bind(table(7), registered);
    EXPECT_EQ(bodyRow->title->color().toHtmlRgb(), "#0C9730");
    EXPECT_TRUE(bodyRow->title->isItalic());
    bind(table(8), registered);
    EXPECT_EQ(bodyRow->title->color().toHtmlRgb(), "#FFFFFF");
    EXPECT_FALSE(bodyRow->title->isItalic());
    EXPECT_EQ(bodyRow->wait->text(), "1st");
    EXPECT_TRUE(shown(bodyRow->waitIcon));
}

TEST_F(BodyRowControllerTest, PressingACashTableOpensItsTableScene)
{
    // Presses the row as SetUp left it, showing game 1. No frame runs afterwards, so the scene
    // change is checked as pending, while the selection and the game numbers must already be in
    // the shared state.
    ASSERT_TRUE(engine.services().events().press(bodyRow->btnFrame->node()));
    EXPECT_EQ(state->selectedItem["gameNumber"].asInt(), 1);
    EXPECT_TRUE(engine.scenes().isLoadPending());
    EXPECT_EQ(state->gameNumber, 1);
    EXPECT_EQ(state->tableNumber, 1);
    EXPECT_EQ(state->playType, "Cash");
    EXPECT_FALSE(state->isRush);
}

TEST_F(BodyRowControllerTest, TheLimitCodeTable)
{
    // The code is made of limit, game and the "H/L" suffix: "FL" and "O5" give "FLO5". Stud drops
    // the limit prefix, and the unknown limit "Spread" counts as fixed limit. Razz has no code of
    // its own here, which leaves "FL" alone.
    EXPECT_EQ(BodyRowController::getLimitAndGameMinimalText("No Limit", "Omaha H/L"), "NLO H/L");
    EXPECT_EQ(BodyRowController::getLimitAndGameMinimalText("Fixed Limit", "5Card Omaha"), "FLO5");
    EXPECT_EQ(BodyRowController::getLimitAndGameMinimalText("Spread", "Razz"), "FL");
    EXPECT_EQ(BodyRowController::getLimitAndGameMinimalText("No Limit", "7Stud"), "7STUD");
    EXPECT_EQ(BodyRowController::getLimitText("Spread"), "FIXED LIMIT");
}

} // namespace
} // namespace testlobby
