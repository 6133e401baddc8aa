// The cash list: page load, merged answers, binding in steps, polling, chips, the detail filter,
// the cache across showings and the fast-fold entry.
#include "tests/lobby/CashGamesFixture.h"

#include "core/LanguageText.h"
#include "lobby/CashFilterDocuments.h"
#include "platform/ui/EventSystem.h"
#include "popups/CommonUiBuyInPopup.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"

#include <gtest/gtest.h>

namespace testlobby {
namespace {

using engine::Json;

// Each test drives the lobby as a player and the server would: it clicks, feeds packets through
// deliver, moves the clock with runner, and then reads the rows, the sent packets and the stored
// settings.
class CashGamesControllerTest : public CashGamesFixture {
protected:
    void SetUp() override { enterConnectedLobby(); }

    // The hold'em entry, then its no-limit (or fixed-limit) list.
    void openHoldem(bool isFixedLimit = false)
    {
        // Whatever this first click sends is dropped, so that a test reading sent afterwards finds
        // only the requests caused by the limit choice below.
        lobby->OnClickCashGames();
        sent.clear();
        if (isFixedLimit) {
            lobby->OnClickFixedLimit();
        } else {
            lobby->OnClickNoLimit();
        }
    }

    // Counts the row nodes whether they are active or not. A row hidden by the detail filter is
    // still counted here, while titles() skips it.
    int rowCount() const { return static_cast<int>(list()->tableList.size()); }
    bool spinning() const { return CommonUiLoading::loading != nullptr && CommonUiLoading::loading->isSpinning(); }
    CommonUiPopup* box() const { return CommonUiPopup::popup; }
};

TEST_F(CashGamesControllerTest, OpeningAListAsksItsDataSetsAndTheRegisteredGames)
{
    openHoldem(true);
    EXPECT_EQ(list()->cashType, "holdem");
    EXPECT_EQ(state->selecedLimitType, "Fixed Limit");
    EXPECT_EQ(sent.types(), (std::vector<std::string>{"DataSets", "RegisteredGames"}));
    const Json requests = sent.sentOf("DataSets")[0].payload["requests"];
    EXPECT_EQ(requests[0]["classes"].dump(), R"(["tables","cash"])");
    EXPECT_EQ(requests[1]["classes"].dump(), R"(["games","zone-cash"])");
    EXPECT_EQ(requests[0]["viewport"]["size"].asInt(), 50000);
    EXPECT_FALSE(requests[0]["useCache"].asBool());
    EXPECT_TRUE(spinning());
    // The stakes document is created with the High chip of each list on.
    EXPECT_TRUE(stores.settings().has(std::string(CashFilterDocuments::kBasicFilterKey)));
    EXPECT_TRUE(list()->filter["stakesTypeV2"]["rush"]["high"].asBool());

    // Table 2 keeps the builder's "No Limit", so of the two rows only the fixed-limit one may
    // appear in this list.
    deliver(answer({table(1, R"({"betLimitType": "Fixed Limit", "minStakes": 1000, "maxStakes": 2000})"), table(2)}));
    EXPECT_FALSE(spinning());
    EXPECT_TRUE(list()->isGetFirstData);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Table 1 (Short) -  FLH"}));
}

TEST_F(CashGamesControllerTest, WithoutAConnectionNothingIsAskedAndNothingShown)
{
    bridge->isConnected = false;
    // The cache is filled and marked valid on purpose. With three rows at hand, an empty list
    // shows that a missing connection also rules out the cached rows, not just the request.
    state->cachedHoldemItem = tables(3);
    state->isCachedHoldemData = true;
    openHoldem();
    EXPECT_TRUE(sent.sent.empty());
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(CashGamesControllerTest, FortyRowsBindFifteenAtOnceThenTenEveryFifthOfASecondThenPoll)
{
    openHoldem();
    deliver(answer(tables(40)));
    EXPECT_EQ(rowCount(), 15);
    // Descending keys: the highest game number first.
    EXPECT_EQ(row(0)->getTitle(), "Table 1039 -  NLH");
    // The first 15 rows are there at once. The steps then give 15 + 10 = 25 and 25 + 10 = 35, and
    // the last one adds only the 5 rows left.
    const int expected[] = {25, 35, 40};
    for (int count : expected) {
        // 0.19 seconds stops just short of a step and the further 0.02 passes it, so each round
        // pins both the delay and the size of one step.
        runner.advance(0.19);
        EXPECT_LT(rowCount(), count);
        runner.advance(0.02);
        EXPECT_EQ(rowCount(), count);
    }
    EXPECT_EQ(row(39)->getTitle(), "Table 1000 -  NLH");
    EXPECT_EQ(list()->shownRowCount(), 40);
    // The rows stand one under the other in the scrolled content.
    EXPECT_FLOAT_EQ(list()->tableList[0]->transform().localPosition.y - list()->tableList[1]->transform().localPosition.y,
        cash_layout::kRowHeight);

    EXPECT_EQ(dataSetRequests(), std::vector<bool>{false});
    // The wait runs from the end of the binding, not from the answer. The three steps took 0.63
    // seconds, so this point is 10.53 seconds after the answer and still no poll has gone out; it
    // comes within the next 0.2. The first request has useCache false, the poll has it true.
    runner.advance(9.9);
    EXPECT_EQ(dataSetRequests(), std::vector<bool>{false});
    runner.advance(0.2);
    EXPECT_EQ(dataSetRequests(), (std::vector<bool>{false, true}));
}

TEST_F(CashGamesControllerTest, ARefreshRebindsTheRowsItHasAndAnEmptyAnswerLeavesNone)
{
    openHoldem();
    deliver(answer(tables(5)));
    // The node is remembered so that the refresh can be shown to reuse it. Comparing texts alone
    // would not notice a row that was destroyed and built again.
    engine::Node* first = list()->tableList[0];
    Json changed = table(1004, R"({"sitters": 6})");
    deliver(answer({table(1000), table(1001), table(1002), table(1003), changed, table(1005), table(1006)}));
    EXPECT_EQ(list()->tableList[0], first);
    // Table 1004 came first among the original five and keeps row 0, although 1005 and 1006 now
    // have higher numbers. Its sitters go from 3 to 6 of 6 seats, and the two new tables are added
    // later.
    EXPECT_EQ(row(0)->players->text(), "6/6");
    EXPECT_EQ(rowCount(), 5);
    // The rows past the existing ones come by dynamic loading.
    runner.advance(0.21);
    EXPECT_EQ(rowCount(), 7);

    deliver(answer({}));
    // The rows are counted after a frame has run, not straight after the answer.
    runner.frames(1);
    EXPECT_EQ(rowCount(), 0);
    // An empty list must go on polling, or tables opened later would not appear. The count is
    // taken first, so that only the request made during the next 10 seconds is measured.
    const std::size_t before = dataSetRequests().size();
    runner.advance(10.01);
    EXPECT_EQ(dataSetRequests().size(), before + 1);
}

TEST_F(CashGamesControllerTest, AnIncrementalAnswerReplacesAndRemovesRowsByKey)
{
    openHoldem();
    deliver(answer(tables(3)));
    // The first answer keyed its tables "0", "1" and "2" for games 1000 to 1002. This one voids
    // "0", replaces "1" and does not mention "2", which must therefore stay as it was.
    Json update = Json::parse(R"({"header": {"type": "DataSetsResult"}, "payload": {"results": [
        {"classes": ["tables", "cash"], "totalSize": 3, "voidElements": ["0"], "elements": {"1": {}}}]}})");
    update["payload"]["results"][0]["elements"].set("1", table(1001, R"({"title": {"text": "Renamed"}})"));
    deliver(update);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Table 1002 -  NLH", "Renamed -  NLH"}));
}

TEST_F(CashGamesControllerTest, OnlyTheListsOwnRowsShowAndPlayMoneyNever)
{
    openHoldem();
    // Table 1 is the plain case and the others each differ from it in one respect: play money, a
    // ratholingExpiryTime, another game, or a small blind outside the High chip that is on by
    // default. The pool belongs to the other list.
    deliver(answer({table(1), table(2, R"({"buyInToPayout": "PlayToPlay"})"), table(3, R"({"ratholingExpiryTime": 604800})"),
                       table(4, R"({"gameType": "Omaha"})"), table(5, R"({"smallBlind": 100})")},
        {pool(6)}));
    EXPECT_EQ(titles(), (std::vector<std::string>{"Table 1 -  NLH"}));

    lobby->OnClickFleetorGames();
    // The same table and pool now swap roles: the pool shows and the table does not. The pool's
    // own title text, "Zone", does not appear in the row's title.
    deliver(answer({table(1)}, {pool(6)}));
    EXPECT_EQ(titles(), (std::vector<std::string>{"Fleetor Poker -  6Seats NLH"}));
    EXPECT_TRUE(list()->takeMySeatBtn->activeSelf());
}

TEST_F(CashGamesControllerTest, AChipChangeRebuildsFromTheCacheAndTheChipThatIsOnChangesNothing)
{
    openHoldem();
    // The small blinds are 500, 50 and 5, and with High on only the 500 passes.
    deliver(answer({table(1), table(2, R"({"smallBlind": 50})"), table(3, R"({"smallBlind": 5})")}));
    EXPECT_EQ(titles().size(), 1u);
    const std::string stored = stores.settings().get(std::string(CashFilterDocuments::kBasicFilterKey));

    // High is already on. Choosing it again must leave the stored document the same to the letter,
    // not switch the chip off.
    list()->setFilterStakesType("high");
    runner.frames(2);
    EXPECT_EQ(stores.settings().get(std::string(CashFilterDocuments::kBasicFilterKey)), stored);

    const std::size_t asked = dataSetRequests().size();
    ASSERT_TRUE(engine.services().events().press(list()->stakesLowBtn));
    // The chips of a list exclude each other: pressing Low also clears High in the stored
    // document.
    EXPECT_FALSE(Json::parse(stores.settings().get(std::string(CashFilterDocuments::kBasicFilterKey)))["stakesTypeV2"]["holdem"]["high"].asBool());
    runner.frames(2);
    // Low takes the small blind of 50 and leaves out both 500 and 5, so it has a lower bound as
    // well as an upper one.
    EXPECT_EQ(titles(), (std::vector<std::string>{"Table 2 -  NLH"}));
    EXPECT_TRUE(list()->stakesLowBtn->getComponent<CategoryButtonController>()->checkedIcon->activeSelf());
    EXPECT_FALSE(list()->stakesHighBtn->getComponent<CategoryButtonController>()->checkedIcon->activeSelf());
    // No new request: the rebuild takes the rows kept.
    EXPECT_EQ(dataSetRequests().size(), asked);
}

TEST_F(CashGamesControllerTest, BackFromATableTheListOpensOnceAtTheChipOfThatTablesStakes)
{
    const auto checked = [this](engine::Node* chip) {
        return chip->getComponent<CategoryButtonController>()->checkedIcon->activeSelf();
    };
    // A small blind of 50 falls under the Low chip. The value is used up by the opening and set
    // back to 0, because otherwise it would override the player's later choice at every showing.
    state->selectedLastSmallStakes = 50;
    openHoldem();
    EXPECT_EQ(state->selectedLastSmallStakes, 0);
    EXPECT_TRUE(checked(list()->stakesLowBtn));
    EXPECT_FALSE(checked(list()->stakesHighBtn));
    EXPECT_TRUE(Json::parse(stores.settings().get(std::string(CashFilterDocuments::kBasicFilterKey)))["stakesTypeV2"]["holdem"]["low"].asBool());
    deliver(answer({table(1), table(2, R"({"smallBlind": 50})")}));
    EXPECT_EQ(titles(), (std::vector<std::string>{"Table 2 -  NLH"}));

    // The player's own choice holds at the next showing.
    ASSERT_TRUE(engine.services().events().press(list()->stakesHighBtn));
    runner.frames(2);
    lobby->setActiveView(LobbyMenu::Intro);
    openHoldem();
    // selectedLastSmallStakes is 0 by now, so the opening takes the stored chip, which is the High
    // pressed before leaving.
    EXPECT_TRUE(checked(list()->stakesHighBtn));
    EXPECT_FALSE(checked(list()->stakesLowBtn));
}

TEST_F(CashGamesControllerTest, LeavingTheListKeepsItsRowsForTheNextShowing)
{
    openHoldem();
    deliver(answer(tables(3)));
    lobby->setActiveView(LobbyMenu::Intro);
    // Leaving takes the rows off the list but puts their data into state, with a flag that marks
    // it as usable. isGetFirstData falls back to false because the next showing starts a new load.
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(state->isCachedHoldemData);
    EXPECT_EQ(state->cachedHoldemItem.size(), 3u);
    EXPECT_FALSE(list()->isGetFirstData);

    openHoldem();
    // No answer has been delivered since the list was reopened, so these three rows can only come
    // from the cache. A full request with useCache false still goes out, but without the spinner,
    // as there is something to look at.
    EXPECT_EQ(rowCount(), 3);
    EXPECT_FALSE(spinning());
    EXPECT_EQ(dataSetRequests(), std::vector<bool>{false});
}

TEST_F(CashGamesControllerTest, TheAppliedDetailFilterHidesRowsInPlace)
{
    openHoldem();
    deliver(answer({table(1), table(2, R"({"seats": 9})"), table(3)}));
    // The document starts from the defaults of initFilter and differs only in 6Max. It is written
    // to the store first, because OnApplyDetailFilter takes no argument.
    Json document = Json::object();
    CashFilterDocuments::initFilter(document);
    document["playersPerTable"].set("6Max", false);
    stores.settings().set(std::string(CashFilterDocuments::kDetailFilterKey), document.dump());
    list()->OnApplyDetailFilter();
    // The filter deactivates nodes and does not remove them: three rows remain, and titles()
    // returns only the 9-seat table.
    EXPECT_EQ(rowCount(), 3);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Table 2 -  NLH"}));
    // The shown row moves up into the place of the hidden ones.
    engine::Node* shown = list()->tableList[2];
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FLOAT_EQ(shown->transform().localPosition.y, list()->contents->transform().size.y / 2 - cash_layout::kRowHeight / 2);
}

TEST_F(CashGamesControllerTest, ARegisteredTableAndAWaitingListShowOnTheirRows)
{
    openHoldem();
    // Both notices arrive before there are any rows, so the marks have to be put on when the rows
    // are bound. Game 2 has the higher key and stands in row 0, while game 1, waiting at rank 3,
    // is in row 1.
    list()->OnRegisteredCashGames(Json::parse(R"([{"gameNumber": 2, "tableNumber": 1}])").items());
    list()->OnRegisteredWaitCashGames(
        Json::parse(R"([{"gameNumber": 1, "tableNumber": 1, "waitingRank": 3, "entryIndexes": []}])").items());
    deliver(answer({table(1), table(2)}));
    EXPECT_FALSE(row(0)->wait->node()->activeSelf());
    EXPECT_FALSE(row(0)->waitIcon->activeSelf());
    EXPECT_TRUE(row(0)->title->isItalic());
    EXPECT_EQ(row(1)->wait->text(), "3rd");
    EXPECT_TRUE(row(1)->waitIcon->activeSelf());

    lobby->setActiveView(LobbyMenu::Intro);
    // An empty notice that comes while the list is not shown is not taken over, so the earlier
    // registration stays.
    list()->OnRegisteredCashGames({});
    EXPECT_EQ(list()->registeredCashGames.size(), 1u);
}

TEST_F(CashGamesControllerTest, TheJoinAnswerOfAPoolOpensItsTableScene)
{
    lobby->OnClickFleetorGames();
    state->selectedItem = pool(6);
    // The failed answer comes first, to show that it starts no scene load even though a pool is
    // selected.
    deliver(Json::parse(R"({"header": {"type": "JoinResult"}, "payload": {"gameNumber": 6, "failure": "614"}})"));
    EXPECT_FALSE(engine.scenes().isLoadPending());
    deliver(Json::parse(R"({"header": {"type": "JoinResult"}, "payload": {"gameNumber": 6, "result": {"entryIndexes": [2, 3]}}})"));
    EXPECT_TRUE(engine.scenes().isLoadPending());
    // These fields carry the join over to the table scene, so they must be set by the time the
    // load is pending.
    EXPECT_EQ(state->gameNumber, 6);
    EXPECT_TRUE(state->isRush);
    EXPECT_EQ(state->entryIndexes.dump(), "[2,3]");
}

// Every test here starts with one pool in the list and no recorded packets.
class CashGamesFleetorEntryTest : public CashGamesControllerTest {
protected:
    void SetUp() override
    {
        CashGamesControllerTest::SetUp();
        lobby->OnClickFleetorGames();
        deliver(answer({}, {pool(6)}));
        sent.clear();
    }

    // Runs after each test of the class, so every way an entry can end, whether joined, refused or
    // timed out, must also stop the spinner.
    void TearDown() override { EXPECT_FALSE(spinning()); }

    // Presses the pool's row and answers the count request with `count` entries.
    void pressPool(int32_t count)
    {
        // A failed ASSERT leaves only this helper and the calling test goes on. The exact match on
        // the next line needs sent to be empty before the press, as SetUp leaves it.
        ASSERT_TRUE(engine.services().events().press(row(0)->btnFrame->node()));
        ASSERT_EQ(sent.types(), std::vector<std::string>{"RegisteredGames"});
        tracker->CallbackRegisteredCount(count);
        runner.frames(3);
    }

    void setAutoBuyIn(const char* buyIn)
    {
        // The buyIn text is pasted in as it is, so it must be a complete JSON value.
        state->preference.set("buyInTopUp", Json::parse(std::string(R"({"isAutoBuyIn": true, "buyIn": )") + buyIn + "}"));
    }

    std::string boxText() const { return box()->bodyText() != nullptr ? box()->bodyText()->text() : std::string(); }
};

TEST_F(CashGamesFleetorEntryTest, MoreThanThreeEntriesRefuseTheEntry)
{
    pressPool(4);
    EXPECT_FALSE(box()->getHidden());
    EXPECT_EQ(boxText(), LanguageText::commonMessage("WL-maxgc-alert"));
    EXPECT_FALSE(spinning());
}

TEST_F(CashGamesFleetorEntryTest, AMissingCountAnswerEndsTheEntryQuietly)
{
    ASSERT_TRUE(engine.services().events().press(row(0)->btnFrame->node()));
    // Shows that the entry is really waiting for its count before the time runs out.
    EXPECT_TRUE(spinning());
    runner.advance(10.1);
    EXPECT_FALSE(spinning());
    EXPECT_TRUE(box()->getHidden());
}

TEST_F(CashGamesFleetorEntryTest, TheAutomaticBuyInJoinsWithoutTheSheet)
{
    answerBalance(250000);
    // Max resolves to the pool's upper buy-in of 100000 cents, which the balance of 250000 covers.
    setAutoBuyIn(R"({"isNLPL": true, "NLPLType": "Max"})");
    pressPool(1);
    const std::vector<testsupport::SentPacket> joins = sent.sentOf("TryJoin");
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].payload.dump(), R"({"gameNumber":6,"request":{"currency":{"type":"Cash","value":100000},"entriesToBeJoin":1}})");
    EXPECT_EQ(state->selectedItem["gameNumber"].asInt(), 6);
}

TEST_F(CashGamesFleetorEntryTest, AnAutomaticAmountAboveTheBalanceShowsTheMoneyError)
{
    setAutoBuyIn(R"({"isNLPL": true, "NLPLType": "Max"})");
    // 300 dollars is below even the pool's minimum buy-in of 400, not just its maximum of 1000.
    answerBalance(30000);
    pressPool(0);
    EXPECT_TRUE(sent.sentOf("TryJoin").empty());
    EXPECT_EQ(boxText(), LanguageText::commonMessage("WL-money-error"));
}

TEST_F(CashGamesFleetorEntryTest, TheSheetsAnswerJoinsWithItsTablesOrRefusesThem)
{
    answerBalance(250000);
    pressPool(1);
    // The test stands in for the player by calling the sheet's callback several times.
    CommonUiBuyInPopup* sheet = CommonUiBuyInPopup::buyInPopup;
    ASSERT_TRUE(sheet->buyInPopupForFleetorCallback);
    EXPECT_TRUE(sent.sentOf("TryJoin").empty());

    // 3 tables running and 2 asked for make 5, over the limit of 4. With 1 running, further down,
    // the same answer makes 3 and goes through.
    tracker->totalRegisteredAndRunningCnt = 3;
    sheet->buyInPopupForFleetorCallback(Json::parse(R"({"numberOfTables": "2", "currencyPayload": {"type": "Cash", "value": 50000}})"));
    runner.frames(3);
    EXPECT_EQ(boxText(), "You can play at most 4 tables at once.");

    tracker->totalRegisteredAndRunningCnt = 1;
    sheet->buyInPopupForFleetorCallback(Json::parse(R"({"numberOfTables": "2", "currencyPayload": {"type": "Cash", "value": 50000}})"));
    runner.frames(3);
    ASSERT_EQ(sent.sentOf("TryJoin").size(), 1u);
    EXPECT_EQ(sent.sentOf("TryJoin")[0].payload["request"].dump(),
        R"({"currency":{"type":"Cash","value":50000},"entriesToBeJoin":2})");

    // Three tables at 1000 dollars are more than the balance of 2500.
    sheet->buyInPopupForFleetorCallback(Json::parse(R"({"numberOfTables": "3", "currencyPayload": {"type": "Cash", "value": 100000}})"));
    runner.frames(3);
    // One running table and three new ones make exactly 4, so the table limit lets them pass and
    // the balance is what refuses.
    EXPECT_EQ(boxText(), LanguageText::commonMessage("WL-money-error"));
    EXPECT_EQ(sent.sentOf("TryJoin").size(), 1u);

    // No tables, or an answer without its amount, asks for nothing.
    for (const char* answer : {R"({"numberOfTables": "0", "currencyPayload": {"type": "Cash", "value": 50000}})",
             R"({"numberOfTables": "1"})"}) {
        // The old text is wiped each round, since a message left by the round before would
        // otherwise satisfy the check.
        box()->bodyText()->setText("");
        sheet->buyInPopupForFleetorCallback(Json::parse(answer));
        runner.frames(3);
        EXPECT_EQ(boxText(), LanguageText::commonMessage("WL-interrupted")) << answer;
    }
    EXPECT_EQ(sent.sentOf("TryJoin").size(), 1u);
}

TEST_F(CashGamesFleetorEntryTest, APlayMoneyPoolIsPaidFromThePlayMoneyBalance)
{
    // The calls below go straight to calculateTryJoinMethod, without the row press and the count
    // request.
    const Json playPool = pool(7, R"({"buyInToPayout": "PlayToPlay"})");
    state->cashAmount = 250000;
    state->playMoney = 30000;
    // Below the pool's minimum of 400 in play money, whatever the real-money balance.
    list()->calculateTryJoinMethod(playPool);
    EXPECT_EQ(boxText(), LanguageText::commonMessage("WL-money-error"));

    // The automatic amount is measured against the play money too.
    box()->bodyText()->setText("");
    state->playMoney = 60000;
    setAutoBuyIn(R"({"isNLPL": true, "NLPLType": "Max"})");
    list()->calculateTryJoinMethod(playPool);
    ASSERT_EQ(sent.sentOf("TryJoin").size(), 1u);
    // 600 lies between the minimum of 400 and the maximum of 1000, so Max is cut down to the
    // balance and the join is not refused.
    EXPECT_EQ(sent.sentOf("TryJoin")[0].payload["request"]["currency"]["value"].asInt(), 60000);
}

TEST_F(CashGamesFleetorEntryTest, ThePoolsTitleNamesItsStakesLimitAndGame)
{
    EXPECT_EQ(CashGamesController::GetFleetorBuyInPopupTitle(pool(6)), "$5 / $10 NO LIMIT HOLD'EM");
    // Fixed limit takes minStakes and maxStakes, 25 and 50 cents, although the row still has
    // blinds of 500 and 1000. Play money drops the dollar sign, and whole amounts such as $5 are
    // written without cents.
    EXPECT_EQ(CashGamesController::GetFleetorBuyInPopupTitle(
                  pool(6, R"({"betLimitType": "Fixed Limit", "minStakes": 25, "maxStakes": 50, "buyInToPayout": "PlayToPlay",
                      "gameType": "Omaha H/L"})")),
        "0.25 / 0.50 FIXED LIMIT OMAHA H/L");
}

} // namespace
} // namespace testlobby
