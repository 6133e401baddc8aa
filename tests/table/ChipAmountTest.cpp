// The amount labels of a seat and the board: bets, antes, equities, side pots and loyalty points,
// in money or in big blinds, with their background colours and widths.
#include "SeatedTableFixture.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/scene/AnteAmount.h"
#include "table/scene/ChipAmount.h"
#include "table/scene/GrivelPoints.h"
#include "table/scene/tournamentModel.h"

#include <gtest/gtest.h>

#include <string>

namespace testtable {
namespace {

// Feeds raw amounts to the labels of a seated player and compares the text, the colour and the
// background width they produce. Amounts are in hundredths, so 2500 reads as 25. The table's mode,
// currency type and big-blind switch are read when a label renders, so a test changes them first
// and then sets the chips or renders the stored amount again. The width follows from the length of
// the finished text, with a separate layout for the jackpot skin.
class ChipAmountTest : public SeatedTableFixture {
protected:
    void SetUp() override
    {
        SeatedTableFixture::SetUp();
        // The snapshot comes first, so that it cannot replace the table values set below it.
        sendTableState(0);
        table()->mode = "real";
        table()->maxStakes = 0;
        table()->bblindAmount = 200;
        bet = seats()->player(0)->chipAmountGroup();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use bet
        // without checking it.
        ASSERT_NE(bet, nullptr);
    }

    float bgWidth() const { return bet->background()->node()->transform().scale.x; }

    ChipAmount* bet = nullptr;
};

TEST_F(ChipAmountTest, ABetReadsInMoneyOrBigBlindsWithItsBackground)
{
    bet->setChips(123456, "Yellow");
    EXPECT_EQ(bet->text()->text(), "$1,234.56");
    EXPECT_FLOAT_EQ(bgWidth(), 1.1F);
    EXPECT_EQ(bet->background()->color(), ChipAmount::kYellow);

    table()->isShowChipsBB = true;
    // Changing the switch alone does not touch the label; this call renders the stored amount
    // again. With a big blind of 200, 123456 / 200 gives 617.28.
    bet->setChipsWithShowChipsModel();
    EXPECT_EQ(bet->text()->text(), "617.28 BB");

    // Play money and tournament chips carry no currency sign.
    table()->isShowChipsBB = false;
    table()->mode = "fun";
    bet->setChips(5000, "Green");
    // A whole amount drops its decimals, while 5050 below keeps both of them as 50.50.
    EXPECT_EQ(bet->text()->text(), "50");
    EXPECT_FLOAT_EQ(bgWidth(), 0.5F);
    EXPECT_EQ(bet->background()->color(), ChipAmount::kGreen);
    table()->mode = "real";
    table()->currencyType = "TOURN";
    bet->setChips(5050, "Green");
    EXPECT_EQ(bet->text()->text(), "50.50");

    // Nothing to render: the text stays, the colour still changes; an unknown type keeps it.
    bet->setChips(0, "Yellow");
    EXPECT_EQ(bet->text()->text(), "50.50");
    EXPECT_EQ(bet->background()->color(), ChipAmount::kYellow);
    bet->setChips(100, "Purple");
    EXPECT_EQ(bet->background()->color(), ChipAmount::kYellow);
}

TEST_F(ChipAmountTest, TheBackgroundWidensWithTheText)
{
    // The rows sit on both sides of each change in width: up to 3 characters give 0.5, 4 and 5
    // give 0.7, 8 to 10 give 1.1, and from 11 on the width stays at 1.4. "$1,234.56" has nine
    // characters and so gets 1.1.
    const std::pair<std::size_t, float> rows[] = {
        {1, 0.5F}, {3, 0.5F}, {4, 0.7F}, {5, 0.7F}, {6, 0.8F}, {7, 0.9F}, {8, 1.1F}, {10, 1.1F}, {11, 1.4F}, {30, 1.4F}};
    for (const auto& [length, width] : rows) {
        EXPECT_FLOAT_EQ(ChipAmount::bgWidthForLength(length), width) << length;
    }
}

TEST_F(ChipAmountTest, AnteEquitySidePotAndPoints)
{
    AnteAmount* ante = seats()->player(0)->anteAmountGroup();
    ASSERT_NE(ante, nullptr);
    ante->setChips(2500, "Green");
    EXPECT_EQ(ante->text()->text(), "$25");
    EXPECT_EQ(ante->background()->color(), ChipAmount::kGreen);
    EXPECT_FLOAT_EQ(ante->background()->node()->transform().scale.x, 0.5F);

    ChipAmount* equity = seats()->player(0)->equityAmountGroup();
    ASSERT_NE(equity, nullptr);
    // The equity arrives as text and gains its percent sign here. Grey does not give a grey
    // background but the equity blue.
    equity->setEquity("63", "Red");
    EXPECT_EQ(equity->text()->text(), "63%");
    EXPECT_EQ(equity->background()->color(), ChipAmount::kRed);
    equity->setEquity("37", "Grey");
    EXPECT_EQ(equity->background()->color(), ChipAmount::kEquityBlue);

    // A side pot of zero hides the whole node, unlike a bet of zero, which leaves its old text
    // standing. The next amount has to switch the node on again.
    bet->setSidePot(0);
    EXPECT_FALSE(bet->node()->activeSelf());
    bet->setSidePot(4200);
    EXPECT_TRUE(bet->node()->activeSelf());
    EXPECT_EQ(bet->text()->text(), "$42");

    EXPECT_EQ(GrivelPoints::pointsText(250), "+2.50 Pts");
    EXPECT_EQ(GrivelPoints::pointsText(300), "+3 Pts");
    // Zero loses both the plus sign and the unit.
    EXPECT_EQ(GrivelPoints::pointsText(0), "0");
    GrivelPoints* points = seats()->player(0)->grivelPointGroup();
    ASSERT_NE(points, nullptr);
    points->setPoints(250);
    EXPECT_EQ(points->text()->text(), "+2.50 Pts");
}

TEST_F(ChipAmountTest, TheJackpotSkinLaysALongBetOutToTheLeftOnARightHandSeat)
{
    // The skin's conditions are set before any amount, because the label picks its layout while
    // rendering.
    tournamentOf(0)->isJackpot = true;
    state->isJackpotUiOn = true;
    table()->category = std::string(inc_mode::CATEGORY_SITNGO);
    table()->currencyType = "TOURN";
    const engine::Color before = bet->background()->color();
    seats()->player(0)->directionPosition = std::string(PlayerArea::kRight);
    // 1,234,567 chips: nine characters.
    bet->setChips(123456700, "Green");
    EXPECT_EQ(bet->text()->text(), "1,234,567");
    // On a right-hand seat the text moves left by 0.16 and its background by half of that. The
    // left-hand seat below mirrors the text to +0.16.
    EXPECT_FLOAT_EQ(bet->text()->node()->transform().localPosition.x, -0.16F);
    EXPECT_FLOAT_EQ(bet->background()->node()->transform().localPosition.x, -0.08F);
    // The skin has widths of its own: nine characters take 0.65 here against 1.1 in the normal
    // layout, and the single character of 500 takes 0.4 against 0.5.
    EXPECT_FLOAT_EQ(bgWidth(), 0.65F);
    // The skin keeps its own background colour.
    EXPECT_EQ(bet->background()->color(), before);

    seats()->player(0)->directionPosition = std::string(PlayerArea::kLeft);
    // The new side takes effect once the stored amount is rendered again.
    bet->setChipsWithShowChipsModel();
    EXPECT_FLOAT_EQ(bet->text()->node()->transform().localPosition.x, 0.16F);
    bet->setChips(500, "Green");
    EXPECT_FLOAT_EQ(bgWidth(), 0.4F);
    EXPECT_FLOAT_EQ(bet->chipIcon()->node()->transform().localPosition.x, -0.2F);
}

} // namespace
} // namespace testtable
