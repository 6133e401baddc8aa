// The buy-in road of a table: "BuyChip" and its currency, the buy-chip request with the
// automatic buy-in or the buy-in popup, the results of buy-ins, top-ups, cash-outs and prize
// purchases, advanced payouts, and the turn each queued receiver hands back.
#include "tests/session/BuyInFixture.h"

#include "core/Format.h"
#include "core/inc_mode.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "session/PacketLog.h"
#include "table/scene/Tessary.h"

namespace {

using engine::Json;
using sessiontest::BuyInFixture;
using Texts = std::vector<std::string>;

// ---- The currency of "BuyChip" ----

TEST(BuyChipCurrencyTest, TournamentDollarsPayWhenTheyCoverTheAmountAtTournamentTables)
{
    struct Row {
        const char* category;
        int64_t amount;
        // The expected currency as JSON text; "null" stands for a null value, which an amount of 0
        // gives in every category.
        const char* currency;
    };
    const Row rows[] = {
        {"sit-and-go", 5000, R"({"type":"Tournament Dollars","value":5000})"},
        {"sit-and-go", 5001, R"({"type":"Cash","value":5001})"},
        {"scheduled", 1, R"({"type":"Tournament Dollars","value":1})"},
        {"cash", 5000, R"({"type":"Cash","value":5000})"},
        {"rush", 10, R"({"type":"Cash","value":10})"},
        {"sit-and-go", 0, "null"},
        {"cash", 0, "null"},
    };
    for (const Row& row : rows) {
        // The third argument is the tournament dollars the player holds. At a tournament table
        // 5000 covers an amount of exactly 5000, while 5001 falls back to cash as a whole and is
        // not split between the two. Cash and fast-fold tables take cash even when the tournament
        // dollars would do.
        EXPECT_EQ(GamesApiBuy::buyChipCurrency(row.category, row.amount, 5000).dump(), row.currency)
            << row.category << " " << row.amount;
    }
}

// ---- Sending ----

using GamesApiBuyTest = BuyInFixture;

// The stored time stamp is cleared by the first send, so the second message carries an empty one.
// An amount of 0 is still sent, with a null currency.
TEST_F(GamesApiBuyTest, BuyChipEchoesTheTimeStampOnceAndLogsThePacketNewestFirst)
{
    model(0)->buytimpStamp = "2026-01-01T10:00:00Z";
    buy->sendMessage_BuyChip(0, 0);
    model(0)->isTryBuyMore = true;
    buy->sendMessage_BuyChip(0, 2500);
    EXPECT_EQ(sentTexts(), (Texts{
        R"(BuyChip@12 {"currency":null,"timestamp":"2026-01-01T10:00:00Z"})",
        R"(BuyChip@12 {"currency":{"type":"Cash","value":2500},"timestamp":""})",
    }));
    EXPECT_TRUE(model(0)->buytimpStamp.empty());
    // `rfind` with position 0 can only match at the very start, so this checks that the newest
    // packet stands first. The logged header names the slot, 0, while the message itself went out
    // on channel 12.
    EXPECT_EQ(view(0)->messageBuffer.text().rfind(
        R"({"header":{"type":"BuyChip","isTryBuyMore":true,"channel":0},"payload":{"currency":{"type":"Cash","value":2500},"timestamp":""}})", 0), 0U);

    // Forty more packets, with the amounts 100 to 139, push the log over its limit. The newest,
    // 139, has to survive, and the older 2500 has to fall off the end.
    for (int round = 0; round < 40; ++round) {
        buy->sendMessage_BuyChip(0, 100 + round);
    }
    const std::string log = view(0)->messageBuffer.text();
    EXPECT_LE(log.size(), PacketLog::kLimit);
    EXPECT_NE(log.find(R"("value":139)"), std::string::npos);
    EXPECT_EQ(log.find(R"("value":2500)"), std::string::npos);
}

// With no chips to carry, the key `chipToCarry` is left out of the message instead of being sent
// as 0.
TEST_F(GamesApiBuyTest, CashOutCarriesChipsOnlyWhenThereAreAny)
{
    buy->sendMessage_CashOut(0, true, 0);
    buy->sendMessage_CashOut(0, false, 4500);
    EXPECT_EQ(sentTexts(), (Texts{
        R"(CashOut@12 {"continuous":true})",
        R"(CashOut@12 {"continuous":false,"chipToCarry":4500})",
    }));
}

// The balance is fetched before each purchase, and a balance equal to the price is enough: 500
// buys at 500, while 501 opens a popup and sends nothing.
TEST_F(GamesApiBuyTest, APrizeIsBoughtOnlyWhenTheFreshBalanceCoversIt)
{
    answerBalance(500);
    buy->sendMessage_BuyPrize(0, 500);
    runner.frames(3);
    EXPECT_EQ(sentTexts(), Texts{R"(BuyPrize@12 {"currency":{"type":"Cash","value":500}})"});

    buy->sendMessage_BuyPrize(0, 501);
    runner.frames(3);
    EXPECT_EQ(bridge.sent.size(), 1U);
    EXPECT_EQ(popupOf(0)->shownMessage(), "Not enough for the prize.");
    EXPECT_EQ(popupOf(0)->shownType(), inc_mode::ONE_CLOSE);

    // A play-money table counts the play money; a failed fetch does nothing.
    model(0)->mode = "fun";
    // The answer in force when a request is made belongs to that request, so both purchases can
    // share the same frames. The first counts 800 of play money against 700 although the cash is
    // 0. The second is refused and adds neither a message nor a popup.
    answerBalance(0, 800);
    buy->sendMessage_BuyPrize(0, 700);
    refuseBalance();
    buy->sendMessage_BuyPrize(0, 1);
    runner.frames(3);
    EXPECT_EQ(bridge.sent.size(), 2U);
    EXPECT_EQ(popupOf(0)->openCount(), 1);
}

// ---- The buy-chip request ----

const char* const kCashRequest
    = R"({"buyInMethods":{"type":"CashBuyInMethods","min":2000,"max":6000,"default":4000},"timeout":20,"timestamp":"t-9"})";

// Follows one buy-in from request to result. The request fills the model at once and starts the
// spinner, and the balance answer stops it and opens the popup. The chosen amount then waits in
// `requestBuyChip` through a second fetch, and the result clears it.
TEST_F(GamesApiBuyTest, ACashRequestOpensTheBuyInPopupWithTheFreshBalance)
{
    answerBalance(12345, 777);
    deliver("RequestBuyChip", kServerChannel, Json::parse(kCashRequest));
    EXPECT_TRUE(spinnerOf(0)->isSpinning());
    EXPECT_EQ(model(0)->displayMin, 2000);
    EXPECT_EQ(model(0)->displayMax, 6000);
    EXPECT_EQ(model(0)->defaultBuyin, 4000);
    EXPECT_EQ(model(0)->timeout, 20);
    EXPECT_EQ(tournamentOf(0)->rebuyType, "Buy-In");
    runner.frames(3);

    CommonUiBuyInPopup* popup = buyInPopupOf(0);
    EXPECT_FALSE(spinnerOf(0)->isSpinning());
    EXPECT_EQ(model(0)->userAmount, 12345);
    ASSERT_TRUE(popup->getBuyInPopupOpened());
    // The data is compared as text, so the order of the keys and the types count: the limits are
    // strings, while the default amount and the balance are numbers.
    EXPECT_EQ(popup->_data.dump(),
        R"({"channel":0,"displayMin":"2000","displayMax":"6000","defaultBuyin":4000,"stakesText":"",)"
        R"("tableName":"Mistvale 7","mode":"real","userAmount":12345,"bblindAmount":200,"buytimpStamp":"t-9",)"
        R"("currentBalance":0,"currencyType":"USD","isAllinOrFold":false})");
    // The sheet counts the request's 20 seconds down from its opening.
    EXPECT_NEAR(popup->openTime, 20, 0.1);
    EXPECT_TRUE(bridge.sent.empty());

    // The chosen amount is bought after another balance fetch, with the request's time stamp.
    popup->buyInPopupCallback(Json::parse(R"({"requestBuyChip":3000})"));
    // The amount is stored before the balance arrives. It is what makes the second fetch end in a
    // purchase and not in another popup.
    EXPECT_EQ(model(0)->requestBuyChip, 3000);
    runner.frames(3);
    EXPECT_EQ(sentTexts(), Texts{R"(BuyChip@12 {"currency":{"type":"Cash","value":3000},"timestamp":"t-9"})"});

    // A good result closes the buy-in: the pending amount and the rebuy type are cleared, so a
    // later balance answer does not buy again.
    deliver("BuyChipResult", kServerChannel, Json::parse(R"({"amount":3000,"entryNumber":8})"));
    EXPECT_EQ(model(0)->requestBuyChip, 0);
    EXPECT_EQ(model(0)->entryNumber, 8);
    EXPECT_TRUE(model(0)->isWaitFor);
    EXPECT_TRUE(tournamentOf(0)->rebuyType.empty());
}

// An amount of 0 and a missing amount are treated alike: nothing is stored and nothing is sent.
TEST_F(GamesApiBuyTest, ThePopupsAnswerTopsASeatedPlayerUpAndIgnoresNoAmount)
{
    answerBalance(9000);
    deliver("RequestBuyChip", kServerChannel, Json::parse(kCashRequest));
    runner.frames(3);
    CommonUiBuyInPopup* popup = buyInPopupOf(0);
    popup->buyInPopupCallback(Json::parse(R"({"requestBuyChip":0})"));
    popup->buyInPopupCallback(Json::object());
    runner.frames(3);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_EQ(model(0)->requestBuyChip, 0);

    // For a seated player the same callback sends "OneTimeTopUp" at once. No frames run before the
    // check, so this road does not wait for a balance.
    model(0)->sitState = SitState::SitIn;
    popup->buyInPopupCallback(Json::parse(R"({"requestBuyChip":1500})"));
    EXPECT_EQ(sentTexts(), Texts{R"(OneTimeTopUp@12 {"currency":{"type":"Cash","value":1500}})"});
}

// The deciding comparison is balance against table maximum: 10000 covers 6000, so the purchase
// goes out without the player. The setting of 40 big blinds at 200 would come to 8000, and what is
// sent is the maximum of 6000.
TEST_F(GamesApiBuyTest, AnAutomaticBuyInBuysWithoutThePopupWhenTheBalanceCoversTheMaximum)
{
    // Copying a Json object copies a handle to the same data, so setting a key here changes the
    // preference held in `state`.
    Json buyInTopUp = state->preference["buyInTopUp"];
    buyInTopUp.set("isAutoBuyIn", true);
    buyInTopUp.set("buyIn", Json::parse(R"({"isNLPL":true,"NLPLType":"BigBlinds","NLPLBlinds":40})"));
    answerBalance(10000);
    deliver("RequestBuyChip", kServerChannel, Json::parse(kCashRequest));
    runner.frames(3);
    EXPECT_EQ(sentTexts(), Texts{R"(BuyChip@12 {"currency":{"type":"Cash","value":6000},"timestamp":"t-9"})"});
    EXPECT_FALSE(buyInPopupOf(0)->getBuyInPopupOpened());
    EXPECT_TRUE(tournamentOf(0)->rebuyType.empty());

    // Below the table's maximum, or without a balance, the popup asks.
    for (const bool isRefused : {false, true}) {
        bridge.clear();
        // The popup is closed before each round, so that finding it open afterwards proves that
        // this round opened it.
        buyInPopupOf(0)->CloseBuyInPopup(false, true);
        // 5000 lies between the table's minimum of 2000 and its maximum of 6000. It would pay for
        // a buy-in, but not for the automatic one.
        isRefused ? refuseBalance() : answerBalance(5000);
        deliver("RequestBuyChip", kServerChannel, Json::parse(kCashRequest));
        runner.frames(3);
        EXPECT_TRUE(bridge.sent.empty()) << isRefused;
        EXPECT_TRUE(buyInPopupOf(0)->getBuyInPopupOpened()) << isRefused;
    }
}

// A fast-fold table in the background answers with a null currency and the request's time stamp,
// and does not fetch the balance. The table in front is slot 0 until `gameChannel` changes.
TEST_F(GamesApiBuyTest, AFastFoldTableInTheBackgroundTakesItsChipsAtOnce)
{
    ASSERT_EQ(openTable(300, -1, "Fleetor"), 1);
    model(1)->category = "rush";
    // Packets are matched to a table by its connect channel, so those delivered on 13 reach slot
    // 1, and its messages go out on 13 as well.
    tessary()->channelList.bySlot(1)->connectChannel = 13;
    bridge.clear();
    deliver("RequestBuyChip", 13, Json::parse(kCashRequest));
    runner.frames(3);
    EXPECT_EQ(sentTexts(), Texts{R"(BuyChip@13 {"currency":null,"timestamp":"t-9"})"});
    EXPECT_EQ(balanceRequests(), 0U);

    // In front it asks the balance but never opens the popup from there.
    tessary()->gameChannel = 1;
    bridge.clear();
    answerBalance(9000);
    deliver("RequestBuyChip", 13, Json::parse(kCashRequest));
    runner.frames(3);
    // The count runs from the start of the test. It was 0 after the background request, so this
    // single fetch belongs to the request in front.
    EXPECT_EQ(balanceRequests(), 1U);
    EXPECT_FALSE(buyInPopupOf(1)->getBuyInPopupOpened());
    EXPECT_TRUE(bridge.sent.empty());
}

// No frames run after the delivery, so the checks cover only what the request does by itself,
// before any balance answer.
TEST_F(GamesApiBuyTest, APrivateTablesRequestHidesThePasswordBoxAndClosesAnOpenPopupAtOnce)
{
    model(0)->isPrivate = true;
    popupOf(0)->openPopUpWithOneButton("x", inc_mode::ONE_CLOSE);
    popupOf(0)->showPrivatePopup(inc_mode::TWO_CONTINUE_CANCEL_CALLBACK, {}, {});
    buyInPopupOf(0)->OpenBuyInPopup(Json::object(), {});
    refuseBalance();
    deliver("RequestBuyChip", kServerChannel, Json::parse(kCashRequest));
    EXPECT_FALSE(popupOf(0)->isPrivatePopupShown());
    EXPECT_FALSE(buyInPopupOf(0)->getBuyInPopupOpened());
    // The request's 20 seconds are stored even though the popup has just been closed, so they do
    // not depend on the popup opening again.
    EXPECT_EQ(buyInPopupOf(0)->openTime, 20);
}

// ---- Rebuys and add-ons ----

class GamesApiBuyRebuyTest : public BuyInFixture {
protected:
    // The balance is refused for all of these tests, so the buttons and prices they expect have to
    // come from the request and the models, not from a fetched balance.
    GamesApiBuyRebuyTest()
    {
        model(0)->category = "scheduled";
        refuseBalance();
    }
};

// Prices include the fee: 1000 + 100 gives 1100 for one rebuy and 2200 for the double one. Both
// buttons take the request's 15 seconds, while "LeaveTournament" gets 0. Nothing is sent until the
// player chooses.
TEST_F(GamesApiBuyRebuyTest, ARebuyRequestShowsTheRebuyButtonsWithTheirPrices)
{
    // The packet does not decide between rebuy and add-on here; the type already stored in the
    // tournament model does, so it has to be set before the delivery.
    tournamentOf(0)->rebuyType = "Rebuy";
    deliver("RequestBuyChip", kServerChannel, Json::parse(R"({"buyInMethods":{"methods":["Cash","Ticket"],
        "buyIn":1000,"buyInFee":100,"buyInPoint":7,"specification":"Rebuy"},"remainedRebuyOrAddonCount":2,
        "timeout":15,"timestamp":"r-1"})"));
    padViewController* pad = padOf(0);
    EXPECT_FALSE(spinnerOf(0)->isSpinning());
    EXPECT_EQ(tournamentOf(0)->rebuyIn, 1000);
    EXPECT_EQ(tournamentOf(0)->buyInPoint, 7);
    EXPECT_EQ(tournamentOf(0)->remainedRebuyOrAddonCount, 2);
    EXPECT_EQ(model(0)->buytimpStamp, "r-1");
    EXPECT_EQ(pad->shownTimeout("Rebuy-In"), 15);
    EXPECT_EQ(pad->shownAmount("Rebuy-In"), 1100);
    EXPECT_EQ(pad->shownTimeout("DoubleRebuy-In"), 15);
    EXPECT_EQ(pad->shownAmount("DoubleRebuy-In"), 2200);
    EXPECT_EQ(pad->shownTimeout("LeaveTournament"), 0);
    EXPECT_TRUE(bridge.sent.empty());
}

// With 800 chips left a rebuy is declined for the player: a "BuyChip" with a null currency goes
// out and the button stays hidden. The add-on is offered although the same 800 chips are still
// there.
TEST_F(GamesApiBuyRebuyTest, APlayerStillHoldingChipsDeclinesTheRebuyAndAnAddOnOffersItsButtons)
{
    tournamentOf(0)->rebuyType = "Rebuy";
    model(0)->currentBalance = 800;
    deliver("RequestBuyChip", kServerChannel, Json::parse(R"({"buyInMethods":{"methods":["Cash"],"buyIn":1000,
        "buyInFee":100},"remainedRebuyOrAddonCount":3,"timeout":15,"timestamp":"r-2"})"));
    EXPECT_EQ(sentTexts(), Texts{R"(BuyChip@12 {"currency":null,"timestamp":"r-2"})"});
    EXPECT_TRUE(padOf(0)->isHiddenShowBtn("Rebuy-In"));

    tournamentOf(0)->rebuyType = "Addon";
    deliver("RequestBuyChip", kServerChannel, Json::parse(R"({"buyInMethods":{"methods":["Cash"],"buyIn":2000},
        "remainedRebuyOrAddonCount":1,"timeout":9})"));
    // This request has no `buyInFee`, which counts as a fee of 0, so the button shows the plain
    // 2000.
    EXPECT_EQ(tournamentOf(0)->addonFee, 0);
    EXPECT_EQ(padOf(0)->shownTimeout("AddOn"), 9);
    EXPECT_EQ(padOf(0)->shownTimeout("Skip"), 9);
    EXPECT_EQ(padOf(0)->shownAmount("AddOn"), 2000);
}

// `isTryBuyMore` marks a rebuy the player started, and a request arriving then must not offer the
// same rebuy again. While the confirmation is still open the player has not decided, so the flag
// is dropped and the buttons return.
TEST_F(GamesApiBuyRebuyTest, ARebuyThePlayerAskedForOffersNoButtonsUnlessItsConfirmationWasStillOpen)
{
    const Json request = Json::parse(R"({"buyInMethods":{"methods":["Cash"],"buyIn":1000},
        "remainedRebuyOrAddonCount":2,"timeout":15})");
    tournamentOf(0)->rebuyType = "Rebuy";
    model(0)->isTryBuyMore = true;
    deliver("RequestBuyChip", kServerChannel, request);
    EXPECT_TRUE(model(0)->isTryBuyMore);
    EXPECT_TRUE(padOf(0)->isHiddenShowBtn("Rebuy-In"));

    // The confirmation still open is closed, and the request offers its buttons again.
    popupOf(0)->openPopUpWithOneButton("Rebuy?", inc_mode::ONE_BUTTON_DEFAULT);
    // The open popup is recognised by this key, not by its text.
    popupOf(0)->mlKey = "rebuyConfirmPopup";
    deliver("RequestBuyChip", kServerChannel, request);
    EXPECT_FALSE(model(0)->isTryBuyMore);
    EXPECT_FALSE(padOf(0)->isHiddenShowBtn("Rebuy-In"));
}

struct RebuyResultCase {
    // GoogleTest builds the test's name from this, so it must be unique among the rows and hold
    // only letters, digits and underscores.
    const char* name;
    const char* rebuyType;
    int64_t amount;
    // The chips one rebuy brings. The amount received is measured against it to find how many
    // rebuys were made; 0 gives no measure and counts as one rebuy.
    int64_t chipToCharge;
    // The count before the result arrives. The message shows it less the rebuys just made.
    int32_t remained;
    const char* message;
    // The expected count after the result. An add-on is not counted as a rebuy, and its row
    // expects -1.
    int32_t remainedRebuys;
};

// TEST_P needs the parameter interface beside the fixture, which brings the scheduled table and
// the refused balance.
class RebuyResultTest : public GamesApiBuyRebuyTest, public ::testing::WithParamInterface<RebuyResultCase> {};

// In the first row 300000 holds 150000 twice, so two rebuys were made, 5 - 2 = 3 are left, and the
// price is 2 x (1000 + 100) = 2200 cents, shown as $22. An add-on costs its own amount and fee,
// 2000 + 200, which also comes to $22.
TEST_P(RebuyResultTest, CountsTheRebuysAndTellsWhatWasPaid)
{
    const RebuyResultCase& row = GetParam();
    tournamentModel* tournament = tournamentOf(0);
    tournament->rebuyType = row.rebuyType;
    tournament->chipToCharge = row.chipToCharge;
    tournament->remainedRebuyOrAddonCount = row.remained;
    tournament->rebuyIn = 1000;
    tournament->rebuyInFee = 100;
    tournament->addonAmount = 2000;
    tournament->addonFee = 200;
    // The check of "ImBack" at the end is made for a player who sits out.
    model(0)->sitState = SitState::SitOut;
    deliver("BuyChipResult", kServerChannel, Json::parse("{\"amount\":" + std::to_string(row.amount) + "}"));
    EXPECT_EQ(popupOf(0)->shownMessage(), row.message);
    EXPECT_EQ(tournament->remainedRebuyCount, row.remainedRebuys);
    EXPECT_TRUE(tournament->rebuyType.empty());
    EXPECT_EQ(padOf(0)->shownTimeout("ImBack"), -1);
}

// The rows sit at the edges of the count. 299999 is one short of twice 150000 and counts as a
// single rebuy. With 5000 left the message says unlimited, yet the stored count still goes down,
// to 4998.
INSTANTIATE_TEST_SUITE_P(Results, RebuyResultTest,
    ::testing::Values(RebuyResultCase{"TwiceTheChipsAreTwoRebuys", "Rebuy", 300000, 150000, 5,
                          "[2 rebuy(s), 3 left, 3,000 chips for $22]", 3},
        RebuyResultCase{"LessThanTwiceTheChipsIsOne", "Rebuy", 299999, 150000, 5,
            "[1 rebuy(s), 4 left, 2,999.99 chips for $11]", 4},
        RebuyResultCase{"NoChipsPerRebuyCountsOne", "Rebuy", 300000, 0, 2, "[1 rebuy(s), 1 left, 3,000 chips for $11]", 1},
        RebuyResultCase{"AboveAThousandLeftIsUnlimited", "Rebuy", 300000, 150000, 5000,
            "[2 rebuy(s), unlimited left, 3,000 chips for $22]", 4998},
        RebuyResultCase{"AnAddOn", "Addon", 500000, 0, 1, "[Add-on: 5,000 chips for $22]", -1}),
    [](const ::testing::TestParamInfo<RebuyResultCase>& info) { return std::string(info.param.name); });

// ---- Results ----

TEST_F(GamesApiBuyTest, InsufficientFundsSwitchTheAutomaticTopUpOffForTheTableThatFailed)
{
    // The refused table is in the background; the table in front plays fixed limit.
    ASSERT_EQ(openTable(300, 3, "Cash"), 1);
    model(1)->category = "cash";
    model(1)->limitType = "no";
    // The two tables have different limits so that a mix-up shows: going by the table in front
    // would switch off `isFixedLimit`, while the refused table has to switch off `isNLPL`.
    model(0)->limitType = "fixed";
    tessary()->channelList.bySlot(1)->connectChannel = 13;
    // This handle shares its data with the preference, so the checks below see what the receiver
    // changed there.
    Json topUp = state->preference["buyInTopUp"]["topUp"];
    topUp.set("isNLPL", true);
    topUp.set("isFixedLimit", true);
    model(1)->isTryBuyMore = true;
    tournamentOf(1)->rebuyType = "Buy-In";
    // An earlier entry makes the log non-empty, so the report's description has real content to
    // repeat.
    view(1)->messageBuffer.prepend(std::string("{\"earlier\":1}"));

    deliver("BuyChipResult", 13, Json::parse(R"({"failure":"902"})"));
    EXPECT_EQ(popupOf(1)->shownMessage(), "Not enough funds.");
    EXPECT_EQ(popupOf(1)->shownType(), inc_mode::TWO_OK_CASHIER);
    EXPECT_FALSE(topUp["isNLPL"].asBool());
    EXPECT_TRUE(topUp["isFixedLimit"].asBool());
    EXPECT_FALSE(model(1)->isTryBuyMore);
    EXPECT_TRUE(tournamentOf(1)->rebuyType.empty());
    // A lack of funds is settled by the popup of the refused table and is not passed on to the
    // failure handler as well.
    EXPECT_TRUE(failures->failures.empty());
    ASSERT_EQ(reports->logQueue.size(), 1U);
    EXPECT_EQ(reports->logQueue.front()["errorCode"].asInt(), GamesApiBuy::kBuyChipFailureReport);
    EXPECT_EQ(reports->logQueue.front()["description"].asString(),
        "BuyChipResult failure. Message Buffer => " + view(1)->messageBuffer.text());
}

// For a buy-in the leading number is enough, so "901, limit reached" counts as a lack of funds. A
// cash-out compares the whole text: the same "901, limit reached" goes to the failure handler, and
// the bare "902" opens the popup.
TEST_F(GamesApiBuyTest, OtherRefusalsGoToTheFailureHandlerWhileCashOutsNeedTheExactCode)
{
    deliver("BuyChipResult", kServerChannel, Json::parse(R"({"failure":"705"})"));
    deliver("BuyChipResult", kServerChannel, Json::parse(R"({"failure":"901, limit reached"})"));
    // Checked before the cash-outs, because the popup opened by the second of them replaces this
    // message.
    EXPECT_EQ(popupOf(0)->shownMessage(), "Not enough funds.");
    deliver("CashOutResult", kServerChannel, Json::parse(R"({"failure":"901, limit reached"})"));
    deliver("CashOutResult", kServerChannel, Json::parse(R"({"failure":"902"})"));
    ASSERT_EQ(failures->failures.size(), 2U);
    EXPECT_EQ(failures->failures[0].payload.asString(), "705");
    // The handler gets the failure as it came, with the text after the comma, and not just the
    // number.
    EXPECT_EQ(failures->failures[1].payload.asString(), "901, limit reached");
    EXPECT_EQ(failures->failures[1].slot, 0);
    EXPECT_EQ(popupOf(0)->shownMessage(), "Not enough money to add chips.");
    EXPECT_EQ(popupOf(0)->shownType(), inc_mode::TWO_OK_CASHIER);
    EXPECT_EQ(reports->logQueue.size(), 2U);
}

// An object without an amount or a failure ends the attempt and clears the pending amount, but the
// rebuy type stays. A result with an amount clears it too, so the buy-in here still counts as
// open.
TEST_F(GamesApiBuyTest, AnEmptyResultOnlyEndsTheBuyMoreAttempt)
{
    model(0)->isTryBuyMore = true;
    model(0)->requestBuyChip = 700;
    tournamentOf(0)->rebuyType = "Buy-In";
    deliver("BuyChipResult", kServerChannel, Json::object());
    EXPECT_FALSE(model(0)->isTryBuyMore);
    EXPECT_EQ(model(0)->requestBuyChip, 0);
    EXPECT_EQ(tournamentOf(0)->rebuyType, "Buy-In");
    EXPECT_EQ(popupOf(0)->openCount(), 0);
}

// The amount is in cents: 150000 is shown as $1,500. A failure wins over an amount in the same
// packet, and an amount of 0 tells nothing, so the popup count stays at 1.
TEST_F(GamesApiBuyTest, AOneTimeTopUpTellsTheAmountAdded)
{
    deliver("OneTimeTopUpResult", kServerChannel, Json::parse(R"({"amount":150000})"));
    EXPECT_EQ(popupOf(0)->shownMessage(), "Added $1,500.");
    EXPECT_EQ(popupOf(0)->shownType(), inc_mode::ONE_BUTTON_DEFAULT);
    deliver("OneTimeTopUpResult", kServerChannel, Json::parse(R"({"amount":150000,"failure":"705"})"));
    deliver("OneTimeTopUpResult", kServerChannel, Json::parse(R"({"amount":0})"));
    EXPECT_EQ(popupOf(0)->openCount(), 1);
}

// An empty result counts as success. The three spaces inside the ticket's name are shown as " + ",
// which joins the two parts of the prize.
TEST_F(GamesApiBuyTest, ASatellitePrizeShowsItsPopupThreeSecondsLaterWhileTheTableStays)
{
    tournamentOf(0)->zonePrizeItem = Json::parse(R"({"type":"Ticket","value":{"name":{"text":"Main Event   Hotel"}}})");
    deliver("BuyPrizeResult", kServerChannel, Json::object());
    runner.advance(2.9);
    EXPECT_EQ(popupOf(0)->openCount(), 0);
    // 2.9 and 0.2 seconds bracket the three-second delay from both sides.
    runner.advance(0.2);
    EXPECT_EQ(popupOf(0)->shownMessage(), "You won Main Event + Hotel!");
    EXPECT_EQ(popupOf(0)->shownType(), inc_mode::ONE_WINDOWCLOSE);

    // A table given to another game meanwhile shows nothing; a refusal goes to the failure handler.
    deliver("BuyPrizeResult", kServerChannel, Json::object());
    // The slot's new game starts with a popup count of 0. Four seconds outlast the delay, so a
    // popup meant for the old game would have raised it.
    tessary()->addGameView(0);
    runner.advance(4);
    EXPECT_EQ(popupOf(0)->openCount(), 0);
    deliver("BuyPrizeResult", kServerChannel, Json::parse(R"({"failure":"624"})"));
    EXPECT_EQ(failures->failures.size(), 1U);
}

// The bounty is left out by its key, "BountyPayout", not by its type: in the first row 150000 + 50
// = 150050 cents is shown as $1,500.50 without the 9900. A sum of 0, a missing payout and an
// unfinished game show nothing.
TEST_F(GamesApiBuyTest, AnAdvancedPayoutSumsEveryPayoutButTheBounty)
{
    struct Row {
        const char* payload;
        bool isUnfinished;
        const char* shown; // "" when nothing shows
    };
    const Row rows[] = {
        {R"({"payout":{"Cash":{"type":"Cash","value":150000},"BountyPayout":{"type":"Cash","value":9900},"Extra":{"type":"Tournament Dollars","value":50}}})",
            false, "Paid in advance: $1,500.50"},
        {R"({"payout":{"BountyPayout":{"type":"Cash","value":700}}})", false, ""},
        {R"({"payout":{"Cash":{"type":"Cash","value":150000}}})", true, ""},
        {R"({"payout":{"Cash":{"type":"Cash","value":0}}})", false, ""},
        {R"({"prize":{}})", false, ""},
    };
    for (const Row& row : rows) {
        // The popup keeps its last message, so only the number of openings can prove that a row
        // showed nothing.
        const int32_t before = popupOf(0)->openCount();
        buy->receiveMessage_AdvancedPayout(0, Json::parse(row.payload), row.isUnfinished);
        if (std::string(row.shown).empty()) {
            EXPECT_EQ(popupOf(0)->openCount(), before) << row.payload;
        } else {
            EXPECT_EQ(popupOf(0)->shownMessage(), row.shown);
        }
    }
    // When the sum consists of tournament dollars alone it is written in their own format. Mixed
    // with cash, as in the first row above, it appears as plain dollars.
    buy->receiveMessage_AdvancedPayout(0, Json::parse(R"({"payout":{"TD":{"type":"Tournament Dollars","value":2500}}})"), false);
    EXPECT_EQ(popupOf(0)->shownMessage(), "Paid in advance: " + Format::centToTournamentDollor(int64_t{2500}));
    const int32_t shown = popupOf(0)->openCount();
    tournamentOf(0)->isTimeBasedPlayOption = true;
    buy->receiveMessage_AdvancedPayout(0, Json::parse(R"({"payout":{"Cash":{"type":"Cash","value":5}}})"), false);
    // The first flag is taken back before the second is set, so each has to hold the popup back by
    // itself.
    tournamentOf(0)->isTimeBasedPlayOption = false;
    tournamentOf(0)->isFleetorSatellite = true;
    buy->receiveMessage_AdvancedPayout(0, Json::parse(R"({"payout":{"Cash":{"type":"Cash","value":5}}})"), false);
    EXPECT_EQ(popupOf(0)->openCount(), shown);
}

// ---- The turn ----

struct TurnCase {
    const char* name;
    const char* type;
    const char* payload;
    // The category picks the road inside the receiver: "scheduled" leads a request to the rebuy
    // buttons, and "cash" leads it to the balance and the popup.
    const char* category;
};

class HandsTheTurnBackTest : public BuyInFixture, public ::testing::WithParamInterface<TurnCase> {};

// The packet, then one whose handler holds the turn, then one more: a hand-back missing leaves
// the second unhandled, a second hand-back lets the third through.
TEST_P(HandsTheTurnBackTest, ExactlyOnce)
{
    const TurnCase& row = GetParam();
    model(0)->category = row.category;
    // Set for every row, though it matters to those at tournament tables, where the receivers go
    // by the stored type.
    tournamentOf(0)->rebuyType = "Rebuy";
    refuseBalance();
    // This handler keeps its turn for good, so whatever is delivered after it can only run if
    // somebody hands back a turn too many.
    log.behaviour["HandStart"] = testsupport::Behaviour::Hold;
    deliver(row.type, kServerChannel, Json::parse(row.payload));
    deliver("HandStart", kServerChannel);
    deliver("HoleCards", kServerChannel);
    // Four seconds outlast the balance answers and the three-second wait of the prize popup, so a
    // second hand-back from a late callback is caught too.
    runner.advance(4);
    EXPECT_EQ(log.types(), Texts{"HandStart"});
    // The one packet still waiting is "HoleCards", held up behind "HandStart".
    EXPECT_EQ(view(0)->delayQueue.size(), 1U);
}

// The rows take the receivers through their different ways out: success, an empty payload, both
// kinds of refusal and a request without methods. A new early return in a receiver needs a row
// here, since a forgotten hand-back stops the table's queue.
INSTANTIATE_TEST_SUITE_P(Receivers, HandsTheTurnBackTest,
    ::testing::Values(TurnCase{"CashRequest", "RequestBuyChip", kCashRequest, "cash"},
        TurnCase{"RebuyRequest", "RequestBuyChip",
            R"({"buyInMethods":{"methods":["Cash"],"buyIn":1000},"remainedRebuyOrAddonCount":2,"timeout":15})", "scheduled"},
        TurnCase{"RequestWithoutMethods", "RequestBuyChip", "{}", "sit-and-go"},
        TurnCase{"EmptyResult", "BuyChipResult", "{}", "cash"},
        TurnCase{"RefusedResult", "BuyChipResult", R"({"failure":"901"})", "cash"},
        TurnCase{"OtherRefusal", "BuyChipResult", R"({"failure":"705"})", "cash"},
        TurnCase{"Result", "BuyChipResult", R"({"amount":100})", "cash"},
        TurnCase{"TournamentResult", "BuyChipResult", R"({"amount":100})", "scheduled"},
        TurnCase{"CashOut", "CashOutResult", "{}", "cash"},
        TurnCase{"RefusedCashOut", "CashOutResult", R"({"failure":"902"})", "cash"},
        TurnCase{"Prize", "BuyPrizeResult", "{}", "rush"},
        TurnCase{"RefusedPrize", "BuyPrizeResult", R"({"failure":"624"})", "rush"},
        TurnCase{"TopUp", "OneTimeTopUpResult", R"({"amount":100})", "cash"}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

} // namespace
