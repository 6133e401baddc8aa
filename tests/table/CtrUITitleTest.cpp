// The table's two title lines, amounts in big blinds and the display choice kept in the player's
// preference document.
#include "TableFixture.h"

#include "core/inc_mode.h"
#include "platform/json/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "table/controls/padViewController.h"
#include "table/scene/CtrUiPreference.h"
#include "table/scene/tournamentModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace testtable {
namespace {

// Checks how a table's names and amounts become text, and how the player's display preferences
// reach the tables. Two tables are opened and slot 0 is made a known cash table, from which the
// title rows depart; slot 1 shows that a display choice spreads, and slot 3, having no table,
// yields the error title. Amounts in the models are in hundredths, so 25 reads as 0.25. The
// preference tests first replace state->preference with a small document and then call the code
// that reads or writes it.
class CtrUITitleTest : public TableFixture {
protected:
    void SetUp() override
    {
        openTables(2);
        cashTable(*model(0));
    }

    // Table A: no limit hold'em at 25 and 50 cents, game 123, table 4, real money, no ante.
    static void cashTable(gameModel& table)
    {
        // Serves as the reset between title rows too, so a field that a row changes and that
        // affects later titles belongs here. The small and big blind are left out: nonzero stakes
        // take precedence over them, so the 100 and 200 set by one row do not show in the next.
        table.category = std::string(inc_mode::CATEGORY_CASH);
        table.tableTitle = "Table A";
        table.currencyType.clear();
        // No entry number, so the first line carries none; the fast-fold row sets 2 and gets
        // "Table A - 2".
        table.entryIndex = -1;
        table.limitType = std::string(inc_mode::LIMIT_NOLIMIT);
        table.mode = "real";
        table.minStakes = 25;
        table.maxStakes = 50;
        table.gameType = std::string(inc_mode::GAME_HOLDEM);
        table.gameNumber = 123;
        table.tableNumber = 4;
        table.isAnte = false;
        table.anteAmount = 0;
    }

    std::pair<std::string, std::string> title() const { return ctrUI()->getTableTitle(0); }
};

// The table number appears in one place at most: as T4 after the game number for cash, as "Table
// 4" in the first line for a tournament, and nowhere for fast fold or a jackpot.
TEST_F(CtrUITitleTest, TheTwoLinesByTheKindOfTable)
{
    struct Row {
        const char* name;
        std::function<void(gameModel&, tournamentModel&)> change;
        const char* first;
        const char* second;
    };
    const auto tournament = [](gameModel& table, tournamentModel&) {
        table.category = std::string(inc_mode::CATEGORY_SITNGO);
        // Tournament stakes are chips, so the dollar sign goes although the mode is still "real".
        // They are divided by 100 all the same: 1000 and 2000 read 10 / 20.
        table.currencyType = "TOURN";
        table.minStakes = 1000;
        table.maxStakes = 2000;
    };
    const Row rows[] = {
        {"cash", [](gameModel&, tournamentModel&) {}, "Table A - No Limit", "$0.25 / $0.50 Hold'em (123T4)"},
        {"ante not in play",
            [](gameModel& table, tournamentModel&) { table.anteAmount = 5; },
            "Table A - No Limit", "$0.25 / $0.50 Hold'em (123T4)"},
        {"ante",
            [](gameModel& table, tournamentModel&) {
                table.anteAmount = 5;
                // The amount alone is not enough, as the row before shows; with this flag 5
                // becomes "Ante $0.05".
                table.isAnte = true;
            },
            "Table A - No Limit", "$0.25 / $0.50, Ante $0.05 Hold'em (123T4)"},
        {"play money",
            [](gameModel& table, tournamentModel&) { table.mode = "fun"; },
            "Table A - No Limit", "Play money 0.25 / 0.50 Hold'em (123T4)"},
        {"blinds without stakes",
            [](gameModel& table, tournamentModel&) {
                // With both stakes at zero the blinds step in, and 100 and 200 read $1 / $2 with
                // no decimals for whole amounts.
                table.minStakes = 0;
                table.maxStakes = 0;
                table.sblindAmount = 100;
                table.bblindAmount = 200;
                table.limitType = std::string(inc_mode::LIMIT_POTLIMIT);
            },
            "Table A - Pot Limit", "$1 / $2 Hold'em (123T4)"},
        {"fast fold",
            [](gameModel& table, tournamentModel&) {
                table.category = std::string(inc_mode::CATEGORY_RUSH);
                table.entryIndex = 2;
            },
            "Table A - 2 - No Limit", "$0.25 / $0.50 Hold'em (123)"},
        {"tournament", tournament, "Table A, Table 4 - No Limit", "10 / 20 Hold'em (123)"},
        {"tournament with buy-in",
            [&](gameModel& table, tournamentModel& event) {
                tournament(table, event);
                // The buy-in of 1000 and the fee of 100 make 1100 hundredths, shown as $11 ahead
                // of the stakes. The dollar sign belongs to this price, not to the chips after it.
                event.buyIn = 1000;
                event.buyInOrigin = 1000;
                event.buyInFeeOrigin = 100;
            },
            "Table A, Table 4 - No Limit", "$11 - 10 / 20 Hold'em (123)"},
        {"jackpot",
            [&](gameModel& table, tournamentModel& event) {
                tournament(table, event);
                event.isJackpot = true;
            },
            "Table A - No Limit", "10 / 20 Hold'em (123)"},
        {"no betting",
            [&](gameModel& table, tournamentModel& event) {
                tournament(table, event);
                // Without betting the stakes drop out of the second line altogether, though the
                // model still holds them.
                table.limitType = std::string(inc_mode::LIMIT_NOBETTING);
            },
            "Table A, Table 4 - No Betting", "Hold'em (123)"},
        {"no game number",
            [](gameModel& table, tournamentModel&) { table.gameNumber = -1; },
            "Table A - No Limit", "$0.25 / $0.50 Hold'em"},
    };
    for (const Row& row : rows) {
        tournamentModel& event = *tournamentOf(0);
        // cashTable touches only the game model, so the tournament's fields are cleared here,
        // before the row makes its change. Otherwise the $11 or the jackpot flag would leak into
        // the following rows.
        event.buyIn = event.buyInOrigin = event.buyInFeeOrigin = 0;
        event.isJackpot = false;
        cashTable(*model(0));
        row.change(*model(0), *tournamentOf(0));
        SCOPED_TRACE(row.name);
        EXPECT_EQ(title(), std::make_pair(std::string(row.first), std::string(row.second)));
    }
    // Drawing a title leaves the model as it was: the ante not in play is still there.
    cashTable(*model(0));
    // Zeroing the ante in the model to hide it would give the right text above yet lose the
    // amount, which is what this guards against.
    model(0)->anteAmount = 5;
    title();
    EXPECT_EQ(model(0)->anteAmount, 5);

    EXPECT_EQ(ctrUI()->getTableTitle(3), std::make_pair(std::string("error"), std::string("error")));
}

TEST_F(CtrUITitleTest, BigBlindsBackToCurrencyUnits)
{
    model(0)->maxStakes = 50;
    // Ten big blinds of 50 make 500 hundredths, or 5.0; the fractional 2.5 makes 125, or 1.25. A
    // negative count gives 0 and not a negative sum.
    EXPECT_DOUBLE_EQ(ctrUI()->getRevertBigBlindAmount(0, int64_t{10}), 5.0);
    EXPECT_DOUBLE_EQ(ctrUI()->getRevertBigBlindAmount(0, 2.5), 1.25);
    EXPECT_DOUBLE_EQ(ctrUI()->getRevertBigBlindAmount(0, -1.0), 0);
    model(0)->maxStakes = 0;
    // Both are zeroed because the big blind falls back from the maximum stake to this field.
    model(0)->bblindAmount = 0;
    EXPECT_DOUBLE_EQ(ctrUI()->getRevertBigBlindAmount(0, int64_t{10}), 0);
}

TEST_F(CtrUITitleTest, TheDisplayChoiceIsTakenOncePerTableFromThePreference)
{
    ASSERT_NE(CtrUiPreference::ctrUiPreference, nullptr);
    CtrUiPreference& preference = *CtrUiPreference::ctrUiPreference;

    // Without the key: money, and a later snapshot looks again.
    state->preference = engine::Json::parse(R"({"general":{"game-options":{}}})");
    // Set to true first, so that the fall back to money is a visible change. The assigned flag
    // stays false, which is what lets the next call read the document again.
    model(0)->isShowChipsBB = true;
    preference.updatePreference(0);
    EXPECT_FALSE(model(0)->isShowChipsBB);
    EXPECT_FALSE(model(0)->isAssignedByPreferenceForIsShowChipsBB);

    state->preference = engine::Json::parse(R"({"general":{"game-options":{"amount-in-x-bb":true}}})");
    preference.updatePreference(0);
    EXPECT_TRUE(model(0)->isShowChipsBB);
    EXPECT_TRUE(model(0)->isAssignedByPreferenceForIsShowChipsBB);

    // The player switched the display at the table; the next snapshot keeps that choice.
    model(0)->isShowChipsBB = false;
    // The document still says true, so the flag set by the previous call is what protects the
    // player's switch.
    preference.updatePreference(0);
    EXPECT_FALSE(model(0)->isShowChipsBB);

    // The choice goes into the document and to every table.
    preference.updateBBPreference(false);
    EXPECT_EQ(state->preference.dump(), R"({"general":{"game-options":{"amount-in-x-bb":false}}})");
    // Given the opposite of what was just written, to show that this call acts on the tables by
    // its argument and not by the document.
    preference.applyBBToAllGC(true);
    EXPECT_TRUE(model(0)->isShowChipsBB);
    EXPECT_TRUE(model(1)->isShowChipsBB);

    // A document without the section is left alone.
    state->preference = engine::Json::parse(R"({"general":{}})");
    // The missing section is not created, so the write is dropped.
    preference.updateBBPreference(true);
    EXPECT_EQ(state->preference.dump(), R"({"general":{}})");
}

TEST_F(CtrUITitleTest, HandStrengthTextsShowAsThePreferenceAllowsAndNeverInAHandDealtTwice)
{
    padViewController* pad = view(0)->padView();
    const auto label = [&](std::string_view path) {
        // A cleared label is inactive, and a lookup that skipped inactive nodes would not find it,
        // leaving a null to dereference.
        return pad->node()->find(path, engine::Lookup::IncludeInactive)->getComponent<engine::Text>();
    };
    const auto isShown = [&](std::string_view path) { return label(path)->node()->activeSelf(); };

    ctrUI()->setHandStrengthText(0, "Two Pair");
    ctrUI()->setLowHandStrengthText(0, "8-7 low");
    EXPECT_TRUE(isShown(padViewController::kHandStrengthText));
    EXPECT_EQ(label(padViewController::kHandStrengthText)->text(), "Two Pair");
    EXPECT_TRUE(isShown(padViewController::kLowHandStrengthText));

    // Clearing hides both labels, so those checked below start hidden and a text wrongly let
    // through would bring one up.
    ctrUI()->setClearHandStrengthText(0);
    EXPECT_FALSE(isShown(padViewController::kHandStrengthText));
    EXPECT_FALSE(isShown(padViewController::kLowHandStrengthText));
    EXPECT_EQ(label(padViewController::kLowHandStrengthText)->text(), "");

    model(0)->isRunItTwiceHand = true;
    ctrUI()->setHandStrengthText(0, "Flush");
    EXPECT_FALSE(isShown(padViewController::kHandStrengthText));
    // Taken back so that the preference is the sole reason for the label to stay hidden in the
    // last case.
    model(0)->isRunItTwiceHand = false;
    state->preference = engine::Json::parse(R"({"general":{"game-options":{"show-hand-hints":false}}})");
    ctrUI()->setHandStrengthText(0, "Flush");
    EXPECT_FALSE(isShown(padViewController::kHandStrengthText));
}

} // namespace
} // namespace testtable
