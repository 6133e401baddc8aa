// The balance requests of a table: the copy into the table's model, what follows the balance,
// the end of a jackpot game, and the answers that belong to their own request and table.
#include "tests/session/BuyInFixture.h"

#include "core/Format.h"
#include "core/inc_mode.h"
#include "platform/store/KeyValueStore.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "table/scene/Tessary.h"

namespace {

using engine::Json;
using sessiontest::BuyInFixture;
using Texts = std::vector<std::string>;

// Adds a recorder of callbacks to the buy-in fixture. Comparing `calls` with a list checks which
// callbacks ran, how often and in what order.
class GamesApiBalanceTest : public BuyInFixture {
protected:
    // Records the callbacks of the custom requests.
    std::function<void()> record(const std::string& what)
    {
        // The text is captured by copy, since the reference would be gone when a late answer
        // arrives. `this` is captured too, so the callback may only run while the fixture lives.
        return [this, what] { calls.push_back(what); };
    }

    // Grows through a whole test and is not emptied between steps, so a later expectation repeats
    // the earlier entries.
    Texts calls;
};

// One answer carries both kinds of money, and the table's mode picks the one copied into
// `userAmount`: 12345 for real money, 777 for "fun". The shared `cashAmount` stays at the real
// balance even after the play-money request.
TEST_F(GamesApiBalanceTest, TheTableGetsTheBalanceOfItsMoneyKind)
{
    answerBalance(12345, 777);
    balance->RequestBalanceForCustomCallback(0, record("real"), record("failed"));
    runner.frames(3);
    EXPECT_EQ(model(0)->userAmount, 12345);
    model(0)->mode = "fun";
    balance->RequestBalanceForCustomCallback(0, record("fun"), record("failed"));
    runner.frames(3);
    EXPECT_EQ(model(0)->userAmount, 777);
    EXPECT_EQ(calls, (Texts{"real", "fun"}));
    EXPECT_EQ(state->cashAmount, 12345);
}

// Each answer has to find its own request, whatever the order of arrival. Slot 1 is answered after
// 0.1 s and takes the play money of the second answer, 20. Slot 0 is answered after 0.5 s and
// still takes 1000 from the first, not the 2000 that arrived before it.
TEST_F(GamesApiBalanceTest, TwoTablesAskingAtOnceEachGetTheirOwnAnswer)
{
    ASSERT_EQ(openTable(300, 3, "Cash"), 1);
    model(1)->mode = "fun";
    // The first request is answered last.
    answerBalance(1000, 10, 0, 0.5);
    thenAnswerBalance(2000, 20, 0, 0.1);
    balance->RequestBalanceForCustomCallback(0, record("slot 0"), record("slot 0 failed"));
    balance->RequestBalanceForCustomCallback(1, record("slot 1"), record("slot 1 failed"));
    runner.advance(1);
    EXPECT_EQ(calls, (Texts{"slot 1", "slot 0"}));
    EXPECT_EQ(model(0)->userAmount, 1000);
    EXPECT_EQ(model(1)->userAmount, 20);
}

// Covers two ways of losing a table while a request is under way: slot 0 is reused for another
// game, and slot 1 is removed from the channel list. In both cases neither the success nor the
// failure callback may run.
TEST_F(GamesApiBalanceTest, AnAnswerOutlivingItsTableIsDropped)
{
    answerBalance(1000, 0, 0, 0.5);
    balance->RequestBalanceForCustomCallback(0, record("success"), record("failure"));
    // The slot is given to another game before the answer.
    tessary()->addGameView(0);
    // One second outlasts the answer's delay of 0.5 s, so the answer has arrived by the time of
    // the checks.
    runner.advance(1);

    refuseBalance();
    ASSERT_EQ(openTable(300, 3, "Cash"), 1);
    balance->RequestBalanceForCustomCallbackRetry(1, record("success"), record("failure"));
    tessary()->channelList.remove(1);
    runner.advance(1);
    EXPECT_TRUE(calls.empty());
    // The model now belongs to the new game, and the 1000 meant for the old one must not be
    // written into it.
    EXPECT_EQ(model(0)->userAmount, 0);
}

// The first refusal is hidden from the caller when the second try succeeds. The request count
// tells the roads apart: 2 for the refused and repeated request, 2 more when both tries are
// refused, and 1 for the plain request, which makes 5.
TEST_F(GamesApiBalanceTest, TheRetryingRequestAsksOnceMoreBeforeItFails)
{
    refuseBalance();
    thenAnswerBalance(4000);
    balance->RequestBalanceForCustomCallbackRetry(0, record("success"), record("failure"));
    runner.frames(4);
    EXPECT_EQ(calls, Texts{"success"});
    EXPECT_EQ(balanceRequests(), 2U);

    refuseBalance();
    balance->RequestBalanceForCustomCallbackRetry(0, record("success"), record("failure"));
    // An empty failure callback is allowed: the refusal then passes without a call and without an
    // exception.
    balance->RequestBalanceForCustomCallback(0, record("success"), {});
    runner.frames(4);
    EXPECT_EQ(calls, (Texts{"success", "failure"}));
    EXPECT_EQ(balanceRequests(), 5U);
}

// An exception thrown by the success callback does not escape into the frame loop. It is turned
// into a call of the failure callback, so a caller must expect failure even after a good answer.
TEST_F(GamesApiBalanceTest, AFailingSuccessCallbackCallsTheFailureCallback)
{
    answerBalance(100);
    balance->RequestBalanceForCustomCallback(
        0, [] { throw std::runtime_error("broken"); }, record("failure"));
    runner.frames(3);
    EXPECT_EQ(calls, Texts{"failure"});
}

// The spinner stops even when the balance is refused. With a good balance the pending amount
// decides: 2500 is sent as "BuyChip" with the stored time stamp, and 0 leads to the popup.
TEST_F(GamesApiBalanceTest, APlainRequestStopsTheSpinnerAndAPendingBuyInIsSentInsteadOfThePopup)
{
    spinnerOf(0)->spinOn();
    refuseBalance();
    balance->RequestBalance(0);
    runner.frames(3);
    EXPECT_FALSE(spinnerOf(0)->isSpinning());

    answerBalance(9000);
    tournamentOf(0)->rebuyType = "Buy-In";
    model(0)->requestBuyChip = 2500;
    model(0)->buytimpStamp = "t-3";
    balance->RequestBalance(0);
    runner.frames(3);
    EXPECT_EQ(sentTexts(), Texts{R"(BuyChip@12 {"currency":{"type":"Cash","value":2500},"timestamp":"t-3"})"});
    EXPECT_FALSE(buyInPopupOf(0)->getBuyInPopupOpened());

    // Without a pending amount a buy-in opens the popup, except at a fast-fold table.
    model(0)->requestBuyChip = 0;
    // The fast-fold case comes first because the popup stays open once the cash table has opened
    // it.
    model(0)->category = "rush";
    balance->RequestBalance(0);
    runner.frames(3);
    EXPECT_FALSE(buyInPopupOf(0)->getBuyInPopupOpened());
    model(0)->category = "cash";
    balance->RequestBalance(0);
    runner.frames(3);
    EXPECT_TRUE(buyInPopupOf(0)->getBuyInPopupOpened());
}

// No frames run here, so the checks see what the call does at once. "Buy-In" is set as well, to
// show that a pending replay or re-entry also keeps the buy-in popup closed.
TEST_F(GamesApiBalanceTest, APendingReplayOrReEntryEndsTheStepsBeforeTheSpinner)
{
    model(0)->category = "sit-and-go";
    tournamentOf(0)->rebuyType = "Buy-In";
    tournamentOf(0)->reGameType = "Replay";
    spinnerOf(0)->spinOn();
    balance->RequestBalanceAll(0);
    // The call uses up the replay mark, so the second call is ended by `isShowReEnterView` alone.
    EXPECT_TRUE(tournamentOf(0)->reGameType.empty());
    EXPECT_TRUE(spinnerOf(0)->isSpinning());
    tournamentOf(0)->isShowReEnterView = true;
    balance->RequestBalanceAll(0);
    EXPECT_TRUE(spinnerOf(0)->isSpinning());
    EXPECT_FALSE(buyInPopupOf(0)->getBuyInPopupOpened());
}

class JackpotEndTest : public GamesApiBalanceTest {
protected:
    // A jackpot game at a price of 250 cents, shown as $2.50. The external name becomes the end of
    // the key under which automatic registration is stored, "autoRegistration_mira".
    JackpotEndTest()
    {
        model(0)->category = "sit-and-go";
        tournamentOf(0)->isJackpot = true;
        tournamentHandler->currency = Json::parse(R"({"type":"Cash","value":250})");
        state->profile = Json::parse(R"({"externalName":"mira"})");
    }
};

// The prize type selects the first sentence, and an empty one means that nothing was won. The
// currency type selects how the same 250 is written.
TEST_F(JackpotEndTest, OffersAnotherGameWithItsPriceOnTheTableShown)
{
    tournamentOf(0)->prizeType = "x3";
    spinnerOf(0)->spinOn();
    balance->RequestBalanceAll(0);
    EXPECT_EQ(popupOf(0)->shownMessage(), "You won x3.\r\n\r\nPlay again?\r\n$2.50 will be charged.");
    EXPECT_EQ(popupOf(0)->shownType(), inc_mode::TWO_BUTTON_DEFAULT);
    // The offer ends the steps.
    EXPECT_TRUE(spinnerOf(0)->isSpinning());

    tournamentOf(0)->prizeType.clear();
    tournamentHandler->currency = Json::parse(R"({"type":"Tournament Dollars","value":250})");
    balance->RequestBalanceAll(0);
    EXPECT_EQ(popupOf(0)->shownMessage(),
        "Better luck next time.\r\n\r\nPlay again?\r\n" + Format::CentToTournamentDollorCurrencyFlexed(250) + " will be charged.");
}

// The offer is left out for three separate reasons, each tried alone: automatic registration, four
// open tables, and no currency to pay with. Without the offer the later steps still run, so the
// spinner stops and the pending buy-in opens its popup.
TEST_F(JackpotEndTest, WithAutomaticRegistrationOrFourTablesOnlyTheResultShowsAndTheStepsGoOn)
{
    engine.services().keyValueStore().set("autoRegistration_mira", R"({"enabled":true})");
    tournamentOf(0)->rebuyType = "Buy-In";
    spinnerOf(0)->spinOn();
    balance->RequestBalanceAll(0);
    EXPECT_EQ(popupOf(0)->shownMessage(), "Better luck next time.");
    EXPECT_EQ(popupOf(0)->shownType(), inc_mode::ONE_WINDOWCLOSE);
    EXPECT_FALSE(spinnerOf(0)->isSpinning());
    EXPECT_TRUE(buyInPopupOf(0)->getBuyInPopupOpened());

    engine.services().keyValueStore().set("autoRegistration_mira", R"({"enabled":false})");
    // Three more tables beside slot 0 make four. Automatic registration was switched off just
    // before, so the number of tables is the only reason left.
    for (int32_t game = 301; game <= 303; ++game) {
        openTable(game, 1, "Cash");
    }
    balance->RequestBalanceAll(0);
    EXPECT_EQ(popupOf(0)->shownType(), inc_mode::ONE_WINDOWCLOSE);

    // Nothing to pay with: only the result.
    tessary()->channelList.remove(3);
    // With slot 3 removed only three tables are open, so the null currency alone holds the offer
    // back.
    tournamentHandler->currency = Json();
    balance->RequestBalanceAll(0);
    EXPECT_EQ(popupOf(0)->shownType(), inc_mode::ONE_WINDOWCLOSE);
}

} // namespace
