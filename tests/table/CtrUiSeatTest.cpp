// The seat controller of a watched full cash table and the waiting-list buttons: the rail-table
// decision table, the waiting-list polling, the view-players confirmation and the post-bet notice.
#include "tests/session/TableSceneFixture.h"

#include "core/inc_mode.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Toggle.h"
#include "table/controls/RailTableView.h"
#include "table/controls/padViewController.h"
#include "table/scene/CtrUiPopup.h"
#include "table/scene/CtrUiSeat.h"
#include "table/seats/PlayView.h"

namespace {

using engine::Json;
using Texts = std::vector<std::string>;

// Waiting-list polling depends on the account: with this id OnWaitlistButton sends its request,
// with another id it sends none.
constexpr const char* kNextPhaseAccount = "566bf9d7-c55a-45f8-91a6-e55e9b9b1325";

// Seats with given numbers of players and of players who only reserve.
class CountedSeats : public PlayView {
public:
    int32_t players = 0;
    // Reserving players are included in players, so 9 players of whom 9 reserve leave 0 in the
    // count without reservations.
    int32_t reserving = 0;
    int32_t getSeatPlayerCount() const override { return players; }
    int32_t getSeatPlayerCountWithoutReserved() const override { return players - reserving; }
};

class CtrUiSeatTest : public sessiontest::TableSceneFixture {
protected:
    CtrUiSeatTest()
    {
        bindSlot0(70);
        state->externalId = kNextPhaseAccount;
        state->langGameView.set("railtable", Json::parse(R"({"tickets": "%1 tickets", "available-in": "In %1"})"));
        state->langGameView.set("common", Json::parse(R"({"hours": "hours", "min": "min"})"));
        state->langCommonMessage.set("GC-view-player", "Use one of your %1<span></span> tickets?");
        state->langCommonMessage.set("GT-jackpot-rejoin-check", "Do not ask again");
        engine.services().keyValueStore().remove(CtrUiPopup::kViewPlayersDontShow);
        // Placed on the view's own node, where the seat controller finds it as the table's seats.
        seats = view(0)->node()->addComponent<CountedSeats>();
        seats->players = 9;
        gameModel* table = model(0);
        table->category = "cash";
        // Nine players on nine seats make the table full, which both the rail-table button and the
        // waiting list start from.
        table->maxSeat = 9;
        table->railTableTickets = Json::parse(R"([{"id": 1}, {"id": 2}])");
        table->extraRailTableTicketCnt = 2;
        rail = view(0)->railTableView();
        rail->showRailTableNotice(true, 600, 600);
        // The notice is shown once with times of 600 and then hidden, so a test that expects it
        // must see the update turn it on and replace those times.
        rail->railTableNotice()->setActive(false);
        // Requests made while the table was being bound are dropped, so the tests can compare the
        // whole list.
        dataSet->requests.clear();
    }

    void update() const { CtrUiSeat::ctrUiSeat->updateRailTableButton(0); }
    bool buttonShown() const { return rail->railTableBtn()->activeSelf(); }
    bool noticeShown() const { return rail->railTableNotice()->activeSelf(); }
    float buttonX() const { return rail->railTableBtn()->transform().localPosition.x; }

    // Both pointers refer to components of the table's view; the fixture does not own them.
    CountedSeats* seats = nullptr;
    RailTableView* rail = nullptr;
};

TEST_F(CtrUiSeatTest, AWatcherWithTicketsSeesTheButtonBesideTheWaitListButton)
{
    update();
    EXPECT_TRUE(buttonShown());
    EXPECT_FALSE(noticeShown());
    EXPECT_EQ(rail->ticketExtranCnt, 2);
    // The place without a neighbour is kept as the reference: with the waiting-list button shown,
    // the rail-table button moves to the mirrored side, the same distance with the opposite sign.
    const float defaultX = buttonX();
    EXPECT_GT(defaultX, 0);

    view(0)->padView()->setSButtons("WaitList", 0);
    update();
    EXPECT_EQ(buttonX(), -defaultX);
}

TEST_F(CtrUiSeatTest, ARestrictedJoinShowsTheNoticeBesideTheButton)
{
    model(0)->isRestrictedJoinTable = true;
    model(0)->extraJoinRestictionExpireTime = 3700;
    update();
    EXPECT_TRUE(noticeShown());
    // Three seconds are taken off both times. With no ticket running, 0 becomes -3, and the
    // restriction of 3700 becomes 3697.
    EXPECT_EQ(rail->railTime, -3);
    EXPECT_EQ(rail->sitTimeRestriction, 3697);
    EXPECT_TRUE(buttonShown());
    // The notice moves the button to the negative side, just as the waiting-list button does.
    EXPECT_LT(buttonX(), 0);
}

TEST_F(CtrUiSeatTest, ATicketInUseShowsOnlyTheNoticeAndLowersTheSitButtons)
{
    view(0)->padView()->setSButtons("WaitList", 0);
    // A ticket in use outranks the tickets still held: its 1800 s show as 1797 in the notice, and
    // the rail-table button is hidden even though two tickets are left.
    model(0)->isRailTableViewUsing = true;
    model(0)->extraRailTableViewExpireTime = 1800;
    model(0)->extraJoinRestictionExpireTime = 3600;
    update();
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(rail->railTime, 1797);
    EXPECT_FALSE(buttonShown());
    EXPECT_FALSE(view(0)->padView()->isShowJoinWaitingListButton());
}

TEST_F(CtrUiSeatTest, WithoutTicketsTheButtonShowsOnlyWhileOneCanBeCharged)
{
    // Only the count is set to 0; the list keeps its two entries, since an empty list would hide
    // everything before the charging time is looked at.
    model(0)->extraRailTableTicketCnt = 0;
    model(0)->extraChargeTime = 120;
    update();
    EXPECT_TRUE(buttonShown());
    EXPECT_EQ(rail->ticketExtranCnt, 0);
    // The charging time is passed on in full, without the three seconds taken off the notice's
    // times.
    EXPECT_EQ(rail->availableSec, 120);

    model(0)->extraChargeTime = 0;
    update();
    EXPECT_FALSE(buttonShown());
}

TEST_F(CtrUiSeatTest, ASeatedPlayerOrAnEmptyTicketListHidesEverythingAndLiftsTheRestriction)
{
    for (const bool seated : {true, false}) {
        // Everything is switched on first, so the checks below prove that the update hides it and
        // lifts the restriction, not that it was never there.
        seats->setJoinRestriction(true);
        rail->showRailTableBtn(true, 2, RailTableView::kDefault);
        rail->showRailTableNotice(true, 100, 100);
        // The seated pass keeps a ticket in the list and the other pass has no seat, so each pass
        // has just one reason for hiding.
        model(0)->mySeat = seated ? 4 : -1;
        model(0)->railTableTickets = seated ? Json::parse("[{}]") : Json::array();
        update();
        EXPECT_FALSE(buttonShown()) << seated;
        EXPECT_FALSE(noticeShown()) << seated;
        EXPECT_FALSE(rail->node()->activeSelf()) << seated;
        EXPECT_FALSE(seats->isJoinRestricted()) << seated;
    }
}

TEST_F(CtrUiSeatTest, WatchersFastFoldTablesAndEmptyTablesChangeNothing)
{
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"observed", [this] { model(0)->isObserved = true; }},
        {"fast-fold", [this] { model(0)->category = "rush"; }},
        {"tournament", [this] { model(0)->category = "scheduled"; }},
        {"only reservations", [this] { seats->reserving = 9; }},
    };
    for (const auto& [name, change] : cases) {
        // The reset keeps the rows apart. The button starts hidden and no row may show it, so a
        // forgotten reset would let an earlier row's reason cover a later one.
        model(0)->isObserved = false;
        model(0)->category = "cash";
        seats->reserving = 0;
        change();
        update();
        EXPECT_FALSE(buttonShown()) << name;
    }
}

TEST_F(CtrUiSeatTest, AFullTableStartsTheWaitListPollingAndAFreeSeatStopsIt)
{
    // This call both starts the polling and updates the rail-table button, as the check of the
    // button shows.
    CtrUI::ctrUI->OnWaitlistButton(0);
    EXPECT_EQ(dataSet->requests, Texts{"watch 0 on"});
    EXPECT_TRUE(buttonShown());

    // With 8 of 9 seats taken the polling is switched off. The list of requests was not cleared,
    // so the earlier request is still expected in front.
    seats->players = 8;
    CtrUI::ctrUI->OnWaitlistButton(0);
    EXPECT_EQ(dataSet->requests, (Texts{"watch 0 on", "watch 0 off"}));
}

TEST_F(CtrUiSeatTest, TheWaitListStaysForListedPlayersTournamentsAndOtherAccounts)
{
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"on the list", [this] { model(0)->isWaitNumber = 3; }},
        {"tournament", [this] { model(0)->category = "scheduled"; }},
        {"other account", [this] { state->externalId = "someone-else"; }},
        {"reserved seat", [this] { model(0)->reservedSeat = 2; }},
    };
    for (const auto& [name, change] : cases) {
        // Each row undoes the one before it, so a single condition stops the request. The requests
        // are not cleared, so one sent by an early row would fail the later rows too.
        model(0)->isWaitNumber = -1;
        model(0)->category = "cash";
        model(0)->reservedSeat = -1;
        state->externalId = kNextPhaseAccount;
        change();
        CtrUI::ctrUI->OnWaitlistButton(0);
        EXPECT_TRUE(dataSet->requests.empty()) << name;
    }
}

TEST_F(CtrUiSeatTest, APlaceOnTheListOffersToLeaveIt)
{
    CtrUI::ctrUI->OnlLaveWaitlistButton(0);
    EXPECT_FALSE(view(0)->padView()->isHiddenShowBtn("LeaveWaitList"));
    // The leave button is shown with a timeout of 0, and the rail-table button is updated in the
    // same call.
    EXPECT_EQ(view(0)->padView()->shownTimeout("LeaveWaitList"), 0);
    EXPECT_TRUE(buttonShown());
}

TEST_F(CtrUiSeatTest, TheViewPlayersCheckBoxIsStoredWhicheverButtonIsPressed)
{
    CtrUiPopup::ctrUiPopup->confirmPopUpForViewPlayers(0);
    // The number of tickets, 2, fills the placeholder, and the empty span tags of the language
    // text are taken out.
    EXPECT_EQ(popupOf(0)->shownMessage(), "Use one of your 2 tickets?");
    EXPECT_EQ(popupOf(0)->shownType(), inc_mode::TWO_BUTTON_DEFAULT);
    popupOf(0)->checkBox()->setIsOn(true);
    // The left button declines, yet the ticked box is stored all the same.
    popupOf(0)->OnClickTwoButtonLeft();
    EXPECT_EQ(engine.services().keyValueStore().get(CtrUiPopup::kViewPlayersDontShow), "True");

    // The next touch uses the ticket without asking.
    CtrUiPopup::ctrUiPopup->confirmPopUpForViewPlayers(0);
    // The count stays at 1 because the second call opened no box.
    EXPECT_EQ(popupOf(0)->openCount(), 1);
}

TEST_F(CtrUiSeatTest, ThePostBetNoticeIsMarkedOnceAtATableWithOtherPlayers)
{
    // The mark belongs to the model shared by the whole scene, not to the table in slot 0.
    PokerModel* scene = PokerModel::tessaryModel;
    seats->players = 1;
    model(0)->mySeat = 2;
    CtrUiSeat::ctrUiSeat->checkForPostBetPopup(0);
    EXPECT_FALSE(scene->isFirstNoticedPostBet);
    // The number of players is raised together with this mark, so the second refusal can only come
    // from the cards already dealt.
    model(0)->isGetCard = true;
    seats->players = 3;
    CtrUiSeat::ctrUiSeat->checkForPostBetPopup(0);
    EXPECT_FALSE(scene->isFirstNoticedPostBet);
    model(0)->isGetCard = false;
    CtrUiSeat::ctrUiSeat->checkForPostBetPopup(0);
    EXPECT_TRUE(scene->isFirstNoticedPostBet);
}

TEST_F(CtrUiSeatTest, TheTicketsAreAskedTenSecondsLaterAndCopiedForTheScene)
{
    // Packets sent while the table was being bound are cleared, so that only the delayed request
    // is counted.
    bridge.clear();
    CtrUiSeat::ctrUiSeat->callFetchRailTableTickets(0);
    // The steps fall on both sides of the ten seconds: nothing at 9.9 s, one request at 10.1 s.
    runner.advance(9.9);
    EXPECT_TRUE(sentOf("FetchRailTableTickets").empty());
    runner.advance(0.2);
    ASSERT_EQ(sentOf("FetchRailTableTickets").size(), 1U);

    // The answer names table 70, the one bound in the constructor. Its list is copied to the
    // shared state, and its length becomes the table's ticket count, 1 in place of 2.
    deliver("FetchRailTableTicketsResult", 70, Json::parse(R"({"tickets": [{"id": 7}]})"));
    EXPECT_EQ(state->railTableTickets.dump(), R"([{"id":7}])");
    EXPECT_EQ(model(0)->extraRailTableTicketCnt, 1);
}

TEST_F(CtrUiSeatTest, TicketsGivenByHandCountAsTheServersAnswer)
{
    // The count is taken from the length of the list given, so 3 entries replace the 2 set by the
    // constructor.
    CtrUiSeat::ctrUiSeat->setRailTableTicketInfo(0, Json::parse(R"([{"id": 1}, {"id": 2}, {"id": 3}])"));
    EXPECT_EQ(model(0)->extraRailTableTicketCnt, 3);
    EXPECT_EQ(model(0)->railTableTickets.size(), 3U);
}

TEST_F(CtrUiSeatTest, APlaceOnTheListWithoutASeatIsLeft)
{
    bridge.clear();
    // The first call has no place on the list and the second has a place but also a seat, so
    // neither sends anything. Only the third, with a place and no seat, leaves the list, and it
    // does so once.
    CtrUiSeat::ctrUiSeat->checkAndLeaveWaitList(0);
    model(0)->isWaitNumber = 2;
    model(0)->mySeat = 1;
    CtrUiSeat::ctrUiSeat->checkAndLeaveWaitList(0);
    EXPECT_TRUE(sentOf("Unjoin").empty());
    model(0)->mySeat = -1;
    CtrUiSeat::ctrUiSeat->checkAndLeaveWaitList(0);
    EXPECT_EQ(sentOf("Unjoin").size(), 1U);
}

} // namespace
