// The jackpot view: its list by category and limit type, cheapest first, asked again every 10 s;
// its rows; the registration of up to four entries through a queue of joins with a withdrawal
// between them; the waiting list and take-my-seat.
#include "tests/tournaments/JackpotsFixture.h"

#include "core/Global.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "popups/CommonUiPopup.h"
#include "session/RegisteredGamesController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testtournaments {
namespace {

using engine::Json;

class JackpotsControllerTest : public JackpotsFixture {};

// ---- The list ----

TEST_F(JackpotsControllerTest, OpeningAsksTheListAndTheGamesAndTheFirstAnswerEndsTheSpinner)
{
    enterConnectedLobby();
    lobby->OnClickJackpots();
    EXPECT_EQ(sent.types(), (std::vector<std::string>{"DataSet", "RegisteredGames"}));
    EXPECT_TRUE(spinning());
    receive("DataSetResult", listAnswer({jackpot(1, 500)}));
    EXPECT_FALSE(spinning());
    ASSERT_EQ(rowsOf(Type::CashHoldem).size(), 1U);

    // Without a connection the page load does nothing.
    lobby->setActiveView(LobbyMenu::Intro);
    bridge->isConnected = false;
    sent.clear();
    lobby->OnClickJackpots();
    EXPECT_TRUE(sent.types().empty());
    EXPECT_FALSE(spinning());
}

TEST_F(JackpotsControllerTest, ACategoryShowsSevenGamesCheapestFirstInTheListsOrderOnATie)
{
    openJackpots();
    std::vector<Json> games;
    const int64_t dollars[] = {5, 1, 2, 2, 10, 25, 50, 100, 3};
    for (int index = 0; index < 9; ++index) {
        games.push_back(jackpot(101 + index, dollars[index] * 100));
    }
    // A cancelled game and one without a top prize are never listed.
    games.push_back(jackpot(120, 50, R"({"state": "Cancelled"})"));
    Json noPrize = jackpot(121, 50);
    noPrize.remove("maxLotteryPrize");
    games.push_back(noPrize);
    // Neither are a plain sit-and-go and a pot-limit hold'em game.
    games.push_back(jackpot(122, 50, R"({"displayGroup": ["Pooled"]})"));
    games.push_back(jackpot(123, 50, R"({"betLimitType": "Pot Limit"})"));
    receive("DataSetResult", listAnswer(games));

    EXPECT_EQ(gamesOf(Type::CashHoldem), (std::vector<int64_t>{102, 103, 104, 109, 101, 105, 106}));
    EXPECT_EQ(shownOf(Type::CashHoldem), 7);
    EXPECT_EQ(rowOf(Type::CashHoldem, 0)->buyInDisplayText->text(), "$1");
    EXPECT_EQ(rowOf(Type::CashHoldem, 0)->titleUpTo->text(), "up to $1,000");
    EXPECT_EQ(rowOf(Type::CashHoldem, 0)->titleGameType->text(), "Jackpot Hold'em");

    // A later answer that drops games destroys the surplus rows and keeps the rest.
    engine::Node* first = rowsOf(Type::CashHoldem)[0];
    receive("DataSetResult", listAnswer({jackpot(101, 500), jackpot(102, 100)}));
    EXPECT_EQ(gamesOf(Type::CashHoldem), (std::vector<int64_t>{102, 101}));
    EXPECT_EQ(rowsOf(Type::CashHoldem)[0], first);
}

TEST_F(JackpotsControllerTest, EveryAnswerRefreshesEveryFamilyAndTheLimitTypeChoosesWhatShows)
{
    openJackpots();
    receive("DataSetResult",
        listAnswer({jackpot(1, 500), omaha(2, 1000), jackpot(3, 200, R"({"displayGroup": ["Lottery", "Pooled", "Special"]})"),
            omaha(4, 300, R"({"displayGroup": ["Lottery", "Pooled", "LiveEvent"]})")}));
    // A special event is listed with the cash games of its game as well.
    EXPECT_EQ(gamesOf(Type::CashHoldem), (std::vector<int64_t>{3, 1}));
    EXPECT_EQ(gamesOf(Type::SpecialHoldem), (std::vector<int64_t>{3}));
    EXPECT_EQ(gamesOf(Type::CashOmaha), (std::vector<int64_t>{4, 2}));
    EXPECT_EQ(gamesOf(Type::SpecialOmaha), (std::vector<int64_t>{4}));
    EXPECT_EQ(shownOf(Type::CashHoldem) + shownOf(Type::SpecialHoldem), 3);
    EXPECT_EQ(shownOf(Type::CashOmaha) + shownOf(Type::SpecialOmaha), 0);

    // An answer that changes only an Omaha game rebuilds the Omaha rows too, though they stay
    // hidden while hold'em is chosen.
    Json changed = listAnswer({omaha(5, 100)});
    changed.set("totalSize", 5);
    receive("DataSetResult", changed);
    EXPECT_EQ(gamesOf(Type::CashOmaha), (std::vector<int64_t>{5, 4, 2}));
    EXPECT_EQ(shownOf(Type::CashOmaha), 0);

    jackpots()->optionLimitType->setValue(1);
    EXPECT_EQ(shownOf(Type::CashHoldem) + shownOf(Type::SpecialHoldem), 0);
    EXPECT_EQ(shownOf(Type::CashOmaha), 3);
    EXPECT_EQ(shownOf(Type::SpecialOmaha), 1);
}

TEST_F(JackpotsControllerTest, AnswersOfOtherClassesAreIgnored)
{
    openJackpots();
    receive("DataSetResult", listAnswer({jackpot(1, 500)}, R"(["games","tournament","sit-and-go","1"])"));
    receive("DataSetResult", listAnswer({jackpot(2, 500)}, R"(["games","tournament","scheduled"])"));
    EXPECT_TRUE(rowsOf(Type::CashHoldem).empty());
    EXPECT_TRUE(jackpots()->tableListData.members().empty());
}

TEST_F(JackpotsControllerTest, TheListIsAskedAgainTenSecondsAfterEachAnswerWhileTheViewShows)
{
    openJackpots();
    receive("DataSetResult", listAnswer({jackpot(1, 500)}));
    sent.clear();
    runner.advance(9.9);
    EXPECT_TRUE(sent.sentOf("DataSet").empty());
    runner.advance(0.2);
    const std::vector<testsupport::SentPacket> polls = sent.sentOf("DataSet");
    ASSERT_EQ(polls.size(), 1U);
    EXPECT_TRUE(polls[0].payload["useCache"].asBool()) << polls[0].payload.dump();

    // Hiding the view in the wait cancels the next poll; showing it again loads the page anew.
    receive("DataSetResult", listAnswer({jackpot(1, 500)}));
    lobby->setActiveView(LobbyMenu::Intro);
    sent.clear();
    runner.advance(11);
    EXPECT_TRUE(sent.sentOf("DataSet").empty());
    lobby->OnClickJackpots();
    EXPECT_EQ(sent.sentOf("DataSet").size(), 1U);
    EXPECT_TRUE(spinning());
}

// ---- Rows ----

TEST_F(JackpotsControllerTest, ARowNamesItsGameAndMarksASpecialEvent)
{
    openJackpots();
    receive("DataSetResult", listAnswer({omaha(1, 2500, R"({"displayGroup": ["Lottery", "Pooled", "Special"]})"), omaha(2, 2500)}));
    jackpots()->optionLimitType->setValue(1);
    JackpotBodyRowController* special = rowOf(Type::SpecialOmaha, 0);
    EXPECT_EQ(special->titleGameType->text(), "Win $1M JPT Omaha");
    EXPECT_TRUE(special->specialEventIcon->activeSelf());
    EXPECT_FALSE(special->cashIcon->activeSelf());
    // The special event is listed with the cash games too, as itself; the plain game after it.
    EXPECT_EQ(rowOf(Type::CashOmaha, 0)->titleGameType->text(), "Win $1M JPT Omaha");
    JackpotBodyRowController* cash = rowOf(Type::CashOmaha, 1);
    EXPECT_EQ(cash->titleGameType->text(), "Jackpot Omaha");
    EXPECT_TRUE(cash->cashIcon->activeSelf());
    EXPECT_EQ(cash->buyInDisplayText->text(), "$25");

    // A game type outside the names keeps the name the reused row had.
    Json odd = omaha(2, 2500);
    odd.set("gameType", "Razz");
    cash->setDataSet(odd);
    EXPECT_EQ(cash->titleGameType->text(), "Jackpot Omaha");
}

// ---- Registration ----

class JackpotsRegistrationTest : public JackpotsFixture {
protected:
    void SetUp() override
    {
        openJackpots();
        receive("DataSetResult", listAnswer({jackpot(6001, 1000)}));
        registeredGames({});
        sent.clear();
    }

    CommonUiJackpotRegisterPopup* sheet() const { return CommonUiJackpotRegisterPopup::jackpotRegisterPopup; }

    // Presses the first row, answers the ticket queries and the balance, and opens the sheet.
    void pressRowWithTickets(const char* tickets, const char* ticketGames)
    {
        runner.frames(1);
        engine::Node* frame = rowOf(Type::CashHoldem, 0)->btnFrame->node();
        ASSERT_TRUE(engine.services().events().press(frame));
        EXPECT_EQ(sent.types(), std::vector<std::string>{"OwnedTickets"});
        Json owned = Json::object();
        owned.set("tickets", Json::parse(tickets));
        receive("OwnedTicketsResult", owned);
        if (std::string(ticketGames) != "") {
            Json usable = Json::object();
            usable.set("ticketGames", Json::parse(ticketGames));
            receive("TicketUsableGamesResult", usable);
        }
        runner.frames(3);
    }

    // The "TryJoin" requests sent, each as its "request" part.
    std::vector<std::string> joins() const
    {
        std::vector<std::string> requests;
        for (const testsupport::SentPacket& packet : sent.sentOf("TryJoin")) {
            EXPECT_EQ(packet.payload["gameNumber"].asInt(), 6001);
            requests.push_back(packet.payload["request"].dump());
        }
        return requests;
    }

    void joined(const char* entries)
    {
        Json result = Json::parse(R"({"gameNumber": 6001})");
        Json inner = Json::object();
        inner.set("entryIndexes", Json::parse(entries));
        result.set("result", inner);
        receive("JoinResult", result);
    }
};

TEST_F(JackpotsRegistrationTest, FourEntriesGoOutOneAtATimeWithAWithdrawalBetweenThem)
{
    // A ticket bound to the game and to a satellite, a generic one, a spent one; tournament
    // dollars for one entry and a bit; cash for four.
    balanceIs(5000, 1500);
    pressRowWithTickets(R"([
        {"serial": 11, "state": "Active", "constraint": "Bounded", "boundedGame": 6001, "boundedSatellite": 9,
         "name": {"text": "Jackpot pass"}},
        {"serial": 12, "state": "Active", "constraint": "Generic", "name": {"text": "Any game"}},
        {"serial": 13, "state": "Used", "constraint": "Generic"}])",
        R"({"11": [6001], "12": [6001, 7001]})");
    EXPECT_EQ(sent.sentOf("TicketUsableGames").at(0).payload["ticketSerialNumbers"].dump(), R"(["11","12"])");
    ASSERT_NE(sheet(), nullptr);
    ASSERT_TRUE(sheet()->isOpened);
    JackpotsController* list = jackpots();
    EXPECT_EQ(list->ttEntryJoinCnt, 1);
    EXPECT_EQ(list->GetTicketDisplayName(), "Jackpot pass");

    for (int press = 0; press < 3; ++press) {
        sheet()->onClickEntryBtn("plus");
    }
    runner.frames(1);
    EXPECT_EQ(list->ttEntryJoinCnt, 2);
    EXPECT_EQ(list->tdEntryJoinCnt, 1);
    EXPECT_EQ(list->cashEntryJoinCnt, 1);
    EXPECT_EQ(list->entryJoinCnt, 4);
    EXPECT_EQ(list->entryCnt, 3);
    // The shared entry pays the 400 tournament dollars left and 700 in cash.
    EXPECT_EQ(list->combinedJoinAmount.dump(), R"({"cashAmount":700,"tdAmount":400})");

    sent.clear();
    sheet()->onClickRegisterBtn();
    runner.frames(1);
    EXPECT_EQ(sent.types(), std::vector<std::string>{"RegisteredGames"});
    EXPECT_TRUE(spinning());
    registeredGames({});
    // Queued tickets first, the mixed entry last; sent from the end, one at a time.
    ASSERT_EQ(list->tryJoinQueue.size(), 3U);
    EXPECT_EQ(joins(), std::vector<std::string>{R"({"currencies":[{"type":"Cash","value":700},{"type":"Tournament Dollars","value":400}]})"});

    joined("[0]");
    registeredGames({waiting(6001, "[0]")});
    runner.advance(0.39);
    EXPECT_EQ(joins().size(), 1U);
    runner.advance(0.02);
    ASSERT_EQ(joins().size(), 2U);
    EXPECT_EQ(joins()[1], R"({"currency":{"type":"Tournament Dollars","value":1100},"entriesToBeJoin":1})");
    joined("[1]");
    registeredGames({waiting(6001, "[0,1]")});
    EXPECT_EQ(waitingTitles(), (std::vector<std::string>{"Jackpot 6001", "Jackpot 6001"}));

    // The player withdraws one waiting entry while the queue waits; the queue goes on.
    jackpots()->waitingToStartInstanceList[1]->getComponent<WaitingToStartRow>()->OnClickRow();
    const std::vector<testsupport::SentPacket> unjoins = sent.sentOf("Unjoin");
    ASSERT_EQ(unjoins.size(), 1U);
    EXPECT_EQ(unjoins[0].payload.dump(), R"({"gameNumber":6001,"request":{"entriesToBeUnjoin":1}})");
    receive("UnjoinResult", Json::parse(R"({"gameNumber": 6001, "result": {"entryIndexes": [1]}})"));
    registeredGames({waiting(6001, "[0]")});
    EXPECT_EQ(waitingTitles().size(), 1U);

    runner.advance(0.41);
    ASSERT_EQ(joins().size(), 3U);
    joined("[2]");
    runner.advance(0.41);
    ASSERT_EQ(joins().size(), 4U);
    joined("[3]");
    registeredGames({waiting(6001, "[0,2,3]")});
    runner.advance(0.41);
    // Each ticket once, the lower priority first: the bound ticket is the best and goes last.
    EXPECT_EQ(joins()[2], R"({"currency":{"type":"Ticket Serial Number","value":12}})");
    EXPECT_EQ(joins()[3], R"({"currency":{"type":"Ticket Serial Number","value":11}})");
    EXPECT_EQ(joins().size(), 4U);
    EXPECT_TRUE(list->tryJoinQueue.empty());
    EXPECT_FALSE(spinning());
    EXPECT_EQ(waitingTitles().size(), 3U);
    EXPECT_EQ(list->registeredCnt, 3);
}

TEST_F(JackpotsRegistrationTest, TooManyEntriesShowTheLimitAndLowerTheWantedCount)
{
    balanceIs(100000, 0);
    pressRowWithTickets("[]", "");
    // With no active ticket no usable-games query goes out.
    EXPECT_TRUE(sent.sentOf("TicketUsableGames").empty());
    ASSERT_TRUE(sheet()->isOpened);
    sheet()->onClickEntryBtn("plus");
    runner.frames(1);
    EXPECT_EQ(jackpots()->cashEntryJoinCnt, 2);
    sheet()->onClickRegisterBtn();
    runner.frames(1);
    registeredGames({waiting(6002, "[0,1]"), running(6003, "[0]")});
    EXPECT_TRUE(sent.sentOf("TryJoin").empty());
    EXPECT_EQ(CommonUiPopup::popup->shownMessage(), "You can play at most 4 tables at once.");
    EXPECT_EQ(jackpots()->entryJoinCnt, 1);
    EXPECT_FALSE(spinning());
}

TEST_F(JackpotsRegistrationTest, AFailedJoinStopsTheQueue)
{
    balanceIs(100000, 0);
    pressRowWithTickets("[]", "");
    sheet()->onClickRegisterBtn();
    runner.frames(1);
    registeredGames({});
    ASSERT_EQ(sent.sentOf("TryJoin").size(), 1U);
    receive("JoinResult", Json::parse(R"({"gameNumber": 6001, "failure": "639"})"));
    runner.advance(1);
    EXPECT_EQ(sent.sentOf("TryJoin").size(), 1U);
    EXPECT_FALSE(spinning());
}

// ---- The player's games ----

TEST_F(JackpotsControllerTest, TheWaitingListHasARowPerEntryAndTakeMySeatOpensTheFirstRunningGame)
{
    openJackpots();
    registeredGames({waiting(6001, "[0,1,2]"),
        // An entry that came from a game already listed is not listed again.
        waiting(6002, "[0]", R"({"entranceFrom": 6001})"),
        // Not announced, or not withdrawable: no row.
        waiting(6003, "[0]", R"({"unjoiningAllowed": false})"), running(6004, "[0]"), running(6005, "[0]")});
    JackpotsController* list = jackpots();
    ASSERT_EQ(list->waitingToStartList.size(), 3U);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(list->waitingToStartList[index]["realEntryIndex"].asInt(), index);
    }
    EXPECT_EQ(waitingTitles(), (std::vector<std::string>{"Jackpot 6001", "Jackpot 6001", "Jackpot 6001"}));
    EXPECT_EQ(list->registeredCnt, 3);
    // The take-my-seat button in the skin's "on" colours.
    EXPECT_EQ(list->takeMySeatBtnBg->color().toHtml(), "#2E7D6BFF");
    EXPECT_EQ(list->takeMySeatBtnBorder->color().toHtml(), "#F2C14EFF");

    // A successful registration opens the waiting list (the jackpot look is on).
    list->setMenuFilter("Register");
    receive("JoinResult", Json::parse(R"({"gameNumber": 6001, "result": {"entryIndexes": [3]}})"));
    EXPECT_TRUE(list->scrollRectForWaitingList->activeSelf());
    EXPECT_FALSE(list->scrollRectForRegister->activeSelf());

    list->OnClickTakeMySeats();
    EXPECT_EQ(state->selectedItem["gameNumber"].asInt(), 6004);
}

} // namespace
} // namespace testtournaments
