// The one-time top-up and chip setting from a table: the balance under the spinner, the sheet's
// data, the packets of its answers and a failed balance.
#include "tests/session/BuyInFixture.h"

#include "core/inc_mode.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "table/scene/CtrUI.h"

namespace {

using engine::Json;
using sessiontest::BuyInFixture;
using Texts = std::vector<std::string>;

// Slot 0 starts with a seat, chip limits and a stamp, so a test only sets up the balance answer
// and the one thing it varies, such as the limit type, the category or the seat.
class CtrUITopUpTest : public BuyInFixture {
protected:
    CtrUITopUpTest()
    {
        model(0)->mySeat = 3;
        model(0)->originDisplayMin = 1000;
        model(0)->originDisplayMax = 8000;
        model(0)->buytimpStamp = "t-4";
    }

    // Starts a top-up and lets the balance answer arrive.
    void startTopUp()
    {
        CtrUI::ctrUI->OnBuyChipClickedForOneTimeTopUp(0);
        // The balance does not arrive within the call itself, so frames must run before the sheet
        // or popup is looked at. Whether it succeeds has to be settled earlier, by answerBalance
        // or refuseBalance.
        runner.frames(3);
    }
};

TEST_F(CtrUITopUpTest, ACashTableOpensTheTopUpSheetWithItsNineKeysAfterTheBalance)
{
    answerBalance(12345);
    CtrUI::ctrUI->OnBuyChipClickedForOneTimeTopUp(0);
    // The mark and the spinner are checked before any frame runs, because both must already stand
    // while the balance is still awaited.
    EXPECT_TRUE(model(0)->isOneTimeTopUp);
    EXPECT_TRUE(spinnerOf(0)->isSpinning());
    runner.frames(3);

    EXPECT_FALSE(spinnerOf(0)->isSpinning());
    CommonUiBuyInPopup* sheet = buyInPopupOf(0);
    ASSERT_TRUE(sheet->getBuyInPopupOpened());
    // The comparison is on text, so the order of the keys counts as well as their values. The
    // limits, set as 1000 and 8000, are expected as strings, while the balance 12345 stays a
    // number.
    EXPECT_EQ(sheet->_data.dump(),
        R"({"channel":0,"displayMin":"1000","displayMax":"8000","stakesText":"","tableName":"Mistvale 7",)"
        R"("mode":"real","userAmount":12345,"bblindAmount":200,"buytimpStamp":"t-4"})");

    // Nothing for no chips; the chips chosen go out as the top-up.
    sheet->buyInPopupCallback(Json::parse(R"({"requestBuyChip":0})"));
    // An answer without requestBuyChip is treated like one asking for 0 chips.
    sheet->buyInPopupCallback(Json::object());
    EXPECT_TRUE(bridge.sent.empty());
    sheet->buyInPopupCallback(Json::parse(R"({"requestBuyChip":2500})"));
    EXPECT_EQ(sentTexts(), Texts{R"(OneTimeTopUp@12 {"currency":{"type":"Cash","value":2500}})"});
}

TEST_F(CtrUITopUpTest, AnAllInOrFoldTableSetsTheChipsToCarry)
{
    answerBalance(5000);
    model(0)->limitType = std::string(inc_mode::LIMIT_ALLINORFOLD);
    model(0)->currentBalance = 3000;
    startTopUp();
    CommonUiBuyInPopup* sheet = buyInPopupOf(0);
    ASSERT_TRUE(sheet->getBuyInPopupOpened());
    // The nine keys of the cash sheet come first and five more follow. The chips on the table
    // (currentBalance, 3000) stay apart from the fetched balance (userAmount, 5000).
    EXPECT_EQ(sheet->_data.dump(),
        R"({"channel":0,"displayMin":"1000","displayMax":"8000","stakesText":"","tableName":"Mistvale 7",)"
        R"("mode":"real","userAmount":5000,"bblindAmount":200,"buytimpStamp":"t-4","isAllinOrFold":true,)"
        R"("isOneTimeTopUp":true,"currentBalance":3000,"currencyType":"USD","isAlwaysReduceChip":false})");

    // Without chips to carry only the choice goes out; keeping the stack reduced is stored first.
    sheet->buyInPopupCallback(Json::parse(R"({"continuous":true})"));
    EXPECT_TRUE(model(0)->isAlwaysReduceChip);
    // This answer has no continuous key, which counts as false: the mark set by the previous
    // answer is cleared, and the packet carries continuous false beside the 700 chips.
    sheet->buyInPopupCallback(Json::parse(R"({"chipToCarry":700})"));
    EXPECT_FALSE(model(0)->isAlwaysReduceChip);
    EXPECT_EQ(sentTexts(), (Texts{R"(CashOut@12 {"continuous":true})", R"(CashOut@12 {"continuous":false,"chipToCarry":700})"}));
}

TEST_F(CtrUITopUpTest, AFastFoldTableTopsUpAndOtherTablesOpenNothing)
{
    answerBalance(4000);
    model(0)->category = "rush";
    startTopUp();
    EXPECT_TRUE(buyInPopupOf(0)->getBuyInPopupOpened());
    // The sheet is closed here so that the check at the end cannot be met by a sheet left over
    // from the fast-fold half.
    buyInPopupOf(0)->CloseBuyInPopup(false, true);

    model(0)->category = "sit-and-go";
    startTopUp();
    EXPECT_FALSE(spinnerOf(0)->isSpinning());
    EXPECT_FALSE(buyInPopupOf(0)->getBuyInPopupOpened());
}

TEST_F(CtrUITopUpTest, APlayerWithoutASeatGetsNothing)
{
    answerBalance(4000);
    model(0)->mySeat = -1;
    startTopUp();
    // The seat is checked before anything else happens, so neither the mark is set nor a balance
    // requested, although an answer is ready.
    EXPECT_FALSE(model(0)->isOneTimeTopUp);
    EXPECT_EQ(balanceRequests(), 0U);
    EXPECT_FALSE(buyInPopupOf(0)->getBuyInPopupOpened());
}

TEST_F(CtrUITopUpTest, AFailedBalanceTakesTheSpinnerDownAndSaysSo)
{
    // The refusal has to be in place before the top-up starts, since startTopUp also runs the
    // frames in which it arrives.
    refuseBalance();
    startTopUp();
    EXPECT_FALSE(spinnerOf(0)->isSpinning());
    EXPECT_FALSE(buyInPopupOf(0)->getBuyInPopupOpened());
    EXPECT_FALSE(popupOf(0)->getHidden());
    EXPECT_EQ(popupOf(0)->shownMessage(), "Interrupted");
}

} // namespace
