// The tournament list: page load, the routing of answers by classes, binding in steps, polling,
// the cache across showings, unreadable elements, the chips, the detail filter, the player's games
// and tickets, and a row press.
#include "tests/tournaments/TournamentListFixture.h"

#include "lobby/TournamentFilterDocument.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "tournaments/lists/TournamentBasicFilter.h"

#include <gtest/gtest.h>

namespace testtournaments {
namespace {

using engine::Json;

// Each test starts from a lobby that is logged in and connected, with the sent packets cleared and
// the clock at 2026-01-01T00:00:00Z. Packets go in through deliver() or the bridge, time moves
// only through the runner, and the results are read from the rows, the sent requests and the
// stored chip document.
class TournamentGamesControllerTest : public TournamentListFixture {
protected:
    void SetUp() override { enterConnectedLobby(); }

    // Reads the saved text and not the controller's copy, so a chip that changes on screen without
    // being saved fails the test. One document holds a section for "scheduled" and one for
    // "sitgo".
    std::string storedBasic(const char* key = "pokerTournamentBasicFilter9") const
    {
        return engine.services().keyValueStore().get(key);
    }
};

TEST_F(TournamentGamesControllerTest, OpeningATabAsksTicketsDataSetsAndTheRegisteredGames)
{
    openScheduled();
    EXPECT_EQ(list()->tournamentType, "scheduled");
    // The vector comparison fixes the order as well as the set of requests.
    EXPECT_EQ(listRequests(), (std::vector<std::string>{"OwnedTickets", "DataSets", "RegisteredGames"}));
    const Json requests = sent.sentOf("DataSets")[0].payload["requests"];
    ASSERT_EQ(requests.size(), 3u);
    // dump() gives compact text, so the order of the classes counts too. The answers are routed by
    // these same class lists.
    EXPECT_EQ(requests[0]["classes"].dump(), R"(["games","tournament","sit-and-go"])");
    EXPECT_EQ(requests[1]["classes"].dump(), R"(["games","tournament","scheduled"])");
    EXPECT_EQ(requests[2]["classes"].dump(), R"(["games","zone-sit-and-go"])");
    // The first request goes past the server's cache; the periodic refresh later asks with
    // useCache true.
    EXPECT_FALSE(requests[0]["useCache"].asBool());
    EXPECT_TRUE(spinning());
    // The chips' document is stored with high stakes and late registration on.
    const Json stored = Json::parse(storedBasic());
    EXPECT_TRUE(stored["stakesTypeV2"]["scheduled"]["high"].asBool());
    EXPECT_TRUE(stored["stateType"]["sitgo"]["Late Reg"].asBool());
    EXPECT_TRUE(isChecked(list()->lateRegisteringStateButton));

    // Game 3 replaces the whole buyInMethods member and costs 1000, below the high chip's 9999, so
    // it is left out. Game 2 arrives first but its late registration ends at 00:02, after game 1's
    // 00:01, so it is listed second.
    deliver(scheduledAnswer({scheduled(2), scheduled(1), scheduled(3, R"({"buyInMethods": {"buyIn": 1000}})")}));
    EXPECT_FALSE(spinning());
    EXPECT_TRUE(list()->isGetFirstData);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Tournament 1", "Tournament 2"}));

    // The list has to be hidden before the other tab is opened, and clearing the packets separates
    // the two openings.
    lobby->setActiveView(LobbyMenu::Intro);
    sent.clear();
    openSitAndGo();
    EXPECT_EQ(list()->tournamentType, "sitgo");
    EXPECT_TRUE(stores.settings().has("pokerSngBasicFilter9"));
}

TEST_F(TournamentGamesControllerTest, WithoutAConnectionOnlyTheChipsShow)
{
    // A full cache is put in place first, so that zero rows show that the cached list is held back
    // too, not just the requests.
    bridge->isConnected = false;
    state->cachedScheduledListItem = scheduledList(3);
    state->isCachedScheduledData = true;
    // The spinner may be on or off after entering the lobby, so the check is that opening leaves
    // it as it was.
    const bool wasSpinning = spinning();
    openScheduled();
    EXPECT_TRUE(listRequests().empty());
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(spinning(), wasSpinning);
    EXPECT_TRUE(isChecked(list()->stakesHighBtn));
}

TEST_F(TournamentGamesControllerTest, AnswersGoToTheCacheOfTheirClasses)
{
    openScheduled();
    // An on-demand sit-and-go is listed on the scheduled tab when it is also in the "Steps" group;
    // without that group game 30 would be missing from the titles below.
    const Json ondemand = scheduled(30, R"({"playType": "SitGo", "displayGroup": ["OnDemand", "Steps"]})");
    // Five results go in and four caches fill: the "cash" result matches none of them.
    deliver(answer({result(R"(["games","tournament","scheduled","on-demand"])", {scheduled(10)}),
        result(R"(["games","tournament","sit-and-go"])", {sitAndGo(20)}),
        result(R"(["games","tournament","sit-and-go","on-demand"])", {ondemand}),
        result(R"(["games","zone-sit-and-go"])", {sitAndGo(40, R"({"displayGroup": ["Zone"]})")}),
        result(R"(["games","cash"])", {scheduled(50)})}));
    // Four classes with "scheduled" first are the scheduled ones; other classes are left out.
    EXPECT_EQ(list()->scheduledOriginListItem.size(), 1u);
    // Game 20 is cached and counted among the three list items below, yet it has no row, because
    // the tab's own filter drops plain sit-and-gos after the caches are merged.
    EXPECT_EQ(list()->sngOriginListItem.size(), 1u);
    EXPECT_EQ(list()->ondemandOriginListItem.size(), 1u);
    EXPECT_EQ(list()->fleetorOriginListItem.size(), 1u);
    // The zone satellites join the list only for next-phase accounts.
    EXPECT_EQ(list()->tournamentListItem.size(), 3u);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Tournament 10", "Tournament 30"}));

    // An answer without results is enough to merge the caches again, so the new account takes
    // effect and the satellite becomes the fourth item, at index 3.
    state->externalId = kNextPhaseAccount;
    deliver(answer({}));
    EXPECT_EQ(list()->tournamentListItem.size(), 4u);
    EXPECT_EQ(list()->tournamentListItem[3]["gameNumber"].asInt(), 40);

    // An answer naming removed elements and bringing none leaves the class without them.
    Json removal = result(R"(["games","tournament","scheduled"])", {});
    // The member "elements" is removed altogether, not left empty, so the handler must cope with
    // its absence and still clear game 10.
    removal.set("voidElements", Json::parse(R"(["10"])"));
    removal.remove("elements");
    deliver(answer({removal}));
    EXPECT_EQ(list()->scheduledOriginListItem.size(), 0u);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Tournament 30"}));
}

TEST_F(TournamentGamesControllerTest, RowsBindFifteenAtOnceThenSixEveryFifthOfASecond)
{
    struct Case {
        int keys;
        std::vector<int> rowsAfterEachStep;
    };
    // A single row left over joins the step before it: 22 keys give 15 and then 7, where 6 would
    // leave one. With 23 keys two are left, so they get a step of their own: 15, 21, 23.
    const std::vector<Case> cases = {{16, {15, 16}}, {22, {15, 22}}, {23, {15, 21, 23}}, {10, {10}}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.keys);
        lobby->setActiveView(LobbyMenu::Intro);
        // Without this the next opening would show the previous case's cached rows at once, and
        // the first count would not be that of a first binding.
        state->cachedScheduledListItem.clear();
        state->isCachedScheduledData = false;
        openScheduled();
        // Drops the request made on opening, so that the counts below see the refresh alone.
        sent.clear();
        deliver(scheduledAnswer(scheduledList(entry.keys)));
        EXPECT_EQ(rowCount(), entry.rowsAfterEachStep[0]);
        // The first batch is bound while the answer is handled, so the timed steps start at index
        // 1.
        for (std::size_t step = 1; step < entry.rowsAfterEachStep.size(); ++step) {
            // 0.19 s and then 0.02 s bracket the step: nothing may appear before 0.2 s, and the
            // next batch must be there at 0.21 s.
            runner.advance(0.19);
            EXPECT_EQ(rowCount(), entry.rowsAfterEachStep[step - 1]);
            runner.advance(0.02);
            EXPECT_EQ(rowCount(), entry.rowsAfterEachStep[step]);
        }
        EXPECT_EQ(list()->shownRowCount(), entry.keys);
        // The games' late registrations end a minute apart, so the last row carries the highest
        // game number. This shows that the steps bind the keys in order and skip none.
        EXPECT_EQ(row(static_cast<std::size_t>(entry.keys) - 1)->title->text(), "Tournament " + std::to_string(entry.keys));
        // The refresh is asked 10 s after the last binding step, with the server's cache.
        runner.advance(9.9);
        EXPECT_TRUE(dataSetRequests().empty());
        runner.advance(0.2);
        // One element, true: a single refresh was sent.
        EXPECT_EQ(dataSetRequests(), std::vector<bool>{true});
    }
}

TEST_F(TournamentGamesControllerTest, ARefreshRebindsRowsInPlaceAndTrimsTheSurplusFromTheEnd)
{
    openScheduled();
    deliver(scheduledAnswer(scheduledList(8)));
    // The node's address is kept to show that a refresh writes into the existing row and does not
    // build a new one.
    engine::Node* first = list()->tableList[0];
    deliver(scheduledAnswer({scheduled(1, R"({"title": {"text": "Renamed"}})"), scheduled(2), scheduled(3)}));
    // The surplus rows are counted after a frame has passed.
    runner.frames(1);
    EXPECT_EQ(rowCount(), 3);
    EXPECT_EQ(list()->tableList[0], first);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Renamed", "Tournament 2", "Tournament 3"}));
    // More keys than rows: the rest come in steps.
    deliver(scheduledAnswer(scheduledList(6)));
    // The three existing rows are rebound at once; games 4 to 6 need new rows and wait for the
    // next step.
    EXPECT_EQ(rowCount(), 3);
    runner.advance(0.21);
    EXPECT_EQ(rowCount(), 6);
}

TEST_F(TournamentGamesControllerTest, ComingBackShowsTheLastListAtOnceWithoutASpinner)
{
    openScheduled();
    deliver(scheduledAnswer(scheduledList(4)));
    // Leaving the list moves its items into the shared state and takes its rows away; the next
    // opening reads them back from there.
    lobby->setActiveView(LobbyMenu::Intro);
    runner.frames(1);
    EXPECT_TRUE(state->isCachedScheduledData);
    EXPECT_EQ(state->cachedScheduledListItem.size(), 4u);
    EXPECT_EQ(rowCount(), 0);

    openScheduled();
    // No answer has arrived since the reopening, so these four rows can come only from the cache.
    // The answer that follows then trims them to two.
    EXPECT_EQ(rowCount(), 4);
    EXPECT_FALSE(spinning());
    deliver(scheduledAnswer(scheduledList(2)));
    runner.frames(1);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Tournament 1", "Tournament 2"}));
}

TEST_F(TournamentGamesControllerTest, AnUnreadableElementIsLeftOutAndTheListStillRefreshes)
{
    openScheduled();
    sent.clear();
    // One element lacks its state and the other its groups. They stand between two good ones, so
    // game 4 shows that the loop goes on after a failure.
    Json broken = scheduled(2);
    broken.remove("state");
    Json noGroups = scheduled(3);
    noGroups.remove("displayGroup");
    deliver(scheduledAnswer({scheduled(1), broken, noGroups, scheduled(4)}));
    EXPECT_EQ(titles(), (std::vector<std::string>{"Tournament 1", "Tournament 4"}));
    // The refresh is set after the rows are bound; an error escaping from a bad element would stop
    // the polling for good.
    runner.advance(10.01);
    EXPECT_EQ(dataSetRequests(), std::vector<bool>{true});
}

TEST_F(TournamentGamesControllerTest, TheStakesChipThatIsOnChangesNothingAndAnotherRebuildsAfterAFrame)
{
    openScheduled();
    // Game 2 costs 2000 plus a 200 fee, inside the medium range of 1651 to 9998, so exactly one of
    // the two games shows under each chip.
    deliver(scheduledAnswer({scheduled(1), scheduled(2, R"({"buyInMethods": {"buyIn": 2000, "buyInFee": 200}})")}));
    EXPECT_EQ(titles(), (std::vector<std::string>{"Tournament 1"}));
    const std::string before = storedBasic();
    list()->setFilterStakesType("high");
    // Pressing the chip that is on does not switch it off, which would leave the tab with no
    // stakes at all.
    EXPECT_EQ(storedBasic(), before);

    // Goes through the button's event and so covers its connection to the handler as well.
    list()->stakesMediumBtn->getComponent<engine::Button>()->onClick.emit();
    EXPECT_FALSE(Json::parse(storedBasic())["stakesTypeV2"]["scheduled"]["high"].asBool());
    EXPECT_TRUE(isChecked(list()->stakesMediumBtn));
    EXPECT_FALSE(isChecked(list()->stakesHighBtn));
    // The document and the chips change at once, but the rows stay as they were until the frames
    // below have run.
    EXPECT_EQ(titles(), (std::vector<std::string>{"Tournament 1"}));
    runner.frames(2);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Tournament 2"}));

    // A state chip: one at a time; the stakes stay.
    list()->setFilterStateType("Registering");
    const Json states = Json::parse(storedBasic())["stateType"]["scheduled"];
    EXPECT_TRUE(states["Registering"].asBool());
    EXPECT_FALSE(states["Late Reg"].asBool());
    EXPECT_TRUE(Json::parse(storedBasic())["stakesTypeV2"]["scheduled"]["medium"].asBool());
    runner.frames(2);
    // Both games are in late registration, which the "Registering" chip does not cover, so nothing
    // is left.
    EXPECT_TRUE(titles().empty());
}

TEST_F(TournamentGamesControllerTest, PlayNowClearsTheChipsAndGivesThemBack)
{
    openScheduled();
    // Low stakes differ from the default high, so getting low back proves that the earlier choice
    // was remembered and not reset.
    list()->setFilterStakesType("low");
    // Play-now replaces the other chips: switching it on clears them in the document and on
    // screen, after keeping a copy for the next press.
    list()->OnCLickPlayNowBtn();
    Json stored = Json::parse(storedBasic());
    EXPECT_TRUE(stored["stakesTypeV2"]["scheduled"]["playNow"].asBool());
    EXPECT_FALSE(stored["stakesTypeV2"]["scheduled"]["low"].asBool());
    EXPECT_FALSE(stored["stateType"]["scheduled"]["Late Reg"].asBool());
    EXPECT_TRUE(list()->playNowOn->activeSelf());
    for (engine::Node* chip : {list()->stakesLowBtn, list()->lateRegisteringStateButton}) {
        EXPECT_FALSE(isChecked(chip)) << chip->name();
    }
    // Off again: the chips that were on come back.
    list()->OnCLickPlayNowBtn();
    stored = Json::parse(storedBasic());
    EXPECT_FALSE(stored["stakesTypeV2"]["scheduled"]["playNow"].asBool());
    EXPECT_TRUE(stored["stakesTypeV2"]["scheduled"]["low"].asBool());
    EXPECT_TRUE(stored["stateType"]["scheduled"]["Late Reg"].asBool());
    EXPECT_FALSE(list()->playNowOn->activeSelf());
    EXPECT_TRUE(isChecked(list()->stakesLowBtn));

    // Left on when the application stopped, it comes back off with late registration and high
    // stakes.
    Json left = TournamentBasicFilter::defaults();
    left["stakesTypeV2"].set("scheduled", Json::parse(
        R"({"high": false, "medium": false, "low": false, "micro": false, "freeroll": false, "playNow": true})"));
    left["stateType"]["scheduled"].set("Late Reg", false);
    engine.services().keyValueStore().set("pokerTournamentBasicFilter9", left.dump());
    // An empty originalFilter means there is no remembered choice, as after a restart.
    // loadFilterInfo() then reads the prepared document, and the press that follows has only the
    // defaults to fall back on.
    list()->originalFilter = Json();
    list()->loadFilterInfo();
    list()->OnCLickPlayNowBtn();
    stored = Json::parse(storedBasic());
    EXPECT_TRUE(stored["stakesTypeV2"]["scheduled"]["high"].asBool());
    EXPECT_TRUE(stored["stateType"]["scheduled"]["Late Reg"].asBool());
    EXPECT_TRUE(isChecked(list()->stakesHighBtn));
}

TEST_F(TournamentGamesControllerTest, PlayNowListsWhatStartsSoonWithinTheBalance)
{
    // Amounts are in cents, so the balance is $200.
    state->cashAmount = 20000;
    openScheduled();
    Json soon = scheduled(3, R"({"state": "Announced", "startTime": "2026-01-01T00:05:00Z",
        "buyInMethods": {"buyIn": 1000, "buyInFee": 100}})");
    // A tournament that has not started carries no start in the past.
    soon.remove("startedTime");
    deliver(scheduledAnswer({scheduled(1), scheduled(2, R"({"buyInMethods": {"buyIn": 30000, "buyInFee": 0}})"), soon}));
    // Game 3 is hidden here by the late-registration and high-stakes chips. Play-now sets both
    // aside and asks for a start within ten minutes and a cost within the balance: game 3 costs
    // 1100 and comes in, game 2 costs 30000 and drops out.
    EXPECT_EQ(titles(), (std::vector<std::string>{"Tournament 1", "Tournament 2"}));
    list()->OnCLickPlayNowBtn();
    runner.frames(2);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Tournament 1", "Tournament 3"}));
}

TEST_F(TournamentGamesControllerTest, TheAllDisplayChipCannotBeSwitchedOffByItself)
{
    openScheduled();
    // "all" is the state in which no other display chip is on, so pressing it while on leaves it
    // on.
    list()->setFilterDisplayType("all");
    Json display = Json::parse(storedBasic())["displayTypeV2"]["scheduled"];
    EXPECT_TRUE(display["all"].asBool());
    list()->setFilterDisplayType("satellite");
    display = Json::parse(storedBasic())["displayTypeV2"]["scheduled"];
    EXPECT_TRUE(display["satellite"].asBool());
    EXPECT_FALSE(display["all"].asBool());
    // Switching off the last single chip must bring "all" back, or the section would have nothing
    // on.
    list()->setFilterDisplayType("satellite");
    display = Json::parse(storedBasic())["displayTypeV2"]["scheduled"];
    EXPECT_TRUE(display["all"].asBool());
}

TEST_F(TournamentGamesControllerTest, AStoredDocumentMissingPartsTakesTheirDefaults)
{
    // Stored before the tab opens, because opening reads it. The stakes section has one of its
    // keys, and the state section is missing entirely.
    engine.services().keyValueStore().set("pokerTournamentBasicFilter9", R"({"stakesTypeV2": {"scheduled": {"low": true}}})");
    openScheduled();
    EXPECT_TRUE(list()->section("stakesTypeV2")["low"].asBool());
    EXPECT_FALSE(list()->section("stakesTypeV2")["playNow"].asBool());
    EXPECT_TRUE(list()->section("stateType")["Late Reg"].asBool());
    // Writing a state chip needs the section that the stored text lacked, so the filled-in parts
    // must reach the saved document too.
    list()->setFilterStateType("Running");
    EXPECT_TRUE(Json::parse(storedBasic())["stateType"]["scheduled"]["Running"].asBool());
}

TEST_F(TournamentGamesControllerTest, TheDetailFilterHidesRowsAfterSortingAndOffersTheBuyIns)
{
    openScheduled();
    deliver(scheduledAnswer({scheduled(1), scheduled(2, R"({"gameType": "Omaha"})"),
        scheduled(3, R"({"buyInMethods": {"buyIn": 150000, "buyInFee": 0}})")}));
    // Games 1 and 2 both cost 10000 + 900, which is offered once; the 150000 of game 3 is not
    // offered.
    EXPECT_EQ(list()->buyinValues, (std::vector<int64_t>{10900}));
    Json detail = TournamentFilterDocument::defaults(TournamentFilterDocument::Tab::Scheduled);
    detail["gameType"].set("Omaha", false);
    // OnApplyDetailFilter() takes no argument and works from the stored document, so the store
    // must be written first.
    engine.services().keyValueStore().set("pokerScheduledFilter9", detail.dump());
    list()->OnApplyDetailFilter();
    // The Omaha row keeps its place in tableList and is only inactive, which is why the row count
    // stays 3 while titles() gives two.
    EXPECT_EQ(rowCount(), 3);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Tournament 1", "Tournament 3"}));
    // The same document applies to the sit-and-go tab while it has none of its own.
    lobby->setActiveView(LobbyMenu::Intro);
    openSitAndGo();
    EXPECT_EQ(list()->filterDetail["gameType"]["Omaha"].asBool(), false);
}

TEST_F(TournamentGamesControllerTest, OwnedTicketsMarkTheirGamesAtTheNextRebuild)
{
    openScheduled();
    sent.clear();
    deliver(Json::parse(R"({"header": {"type": "OwnedTicketsResult"}, "payload": {"tickets": [
        {"serial": 61, "state": "Active", "name": {"text": "Sunday ticket"}}, {"serial": 62, "state": "Used"}]}})"));
    ASSERT_EQ(listRequests(), std::vector<std::string>{"TicketUsableGames"});
    ASSERT_EQ(sent.sentOf("TicketUsableGames").size(), 1u);
    // Only the active ticket is asked about, and its number goes out as a string; the maps below
    // use that same string form as their key.
    EXPECT_EQ(sent.sentOf("TicketUsableGames")[0].payload["ticketSerialNumbers"].dump(), R"(["61"])");
    EXPECT_EQ(list()->useableTicketToDetails.at("61")["displayName"].asString(), "Sunday ticket");
    // Game 2 is named twice for the ticket and must still list it once.
    deliver(Json::parse(R"({"header": {"type": "TicketUsableGamesResult"}, "payload": {"ticketGames": {"61": [2, 2]}}})"));
    EXPECT_EQ(list()->useableGameToTickets.at("2").dump(), R"(["61"])");
    // The ticket answers do not redraw the rows; the icons follow when the next data set rebuilds
    // the list.
    deliver(scheduledAnswer(scheduledList(2)));
    EXPECT_FALSE(row(0)->ticketIcon->activeSelf());
    EXPECT_TRUE(row(1)->ticketIcon->activeSelf());
}

TEST_F(TournamentGamesControllerTest, ThePlayersOwnTournamentsComeFirstAndShowAsRegistered)
{
    openScheduled();
    deliver(scheduledAnswer(scheduledList(3)));
    const Json entry = Json::parse(R"({"gameNumber": 3, "playType": "Scheduled", "gameState": "Running", "entryIndexes": [1],
        "displayGroup": []})");
    // Only the fourth list is filled, the one that feeds checkMyRunningGame() and runningCnt.
    list()->OnRegisteredTournamentGames({}, {}, {}, {entry}, {}, {}, {});
    EXPECT_TRUE(list()->checkMyRunningGame(3));
    EXPECT_EQ(list()->runningCnt, 1);
    // Game 3 has the latest end of late registration and would otherwise come last.
    EXPECT_EQ(titles(), (std::vector<std::string>{"Tournament 3", "Tournament 1", "Tournament 2"}));
    EXPECT_EQ(row(0)->title->fontStyle(), engine::FontStyle::Italic);
    EXPECT_EQ(row(0)->title->color().toHtml(), "#0C9730FF");
    // A hidden list keeps the lists it has.
    lobby->setActiveView(LobbyMenu::Intro);
    // Empty lists would clear game 3 if the hidden list took them in.
    list()->OnRegisteredTournamentGames({}, {}, {}, {}, {}, {}, {});
    EXPECT_TRUE(list()->checkMyRunningGame(3));
}

TEST_F(TournamentGamesControllerTest, PressingARunningTournamentThePlayerIsInOpensItsPage)
{
    openScheduled();
    deliver(scheduledAnswer(scheduledList(2)));
    // The press alone opens nothing that is checked here: the page follows once the answer with
    // the player's registered games has arrived, so the order of these two calls matters.
    ASSERT_TRUE(engine.services().events().press(row(1)->btnFrame->node()));
    bridge->callback_socketMessage(R"({"header": {"type": "RegisteredGames"}, "payload": {"elements": [
        {"gameNumber": 2, "playType": "Scheduled", "gameState": "Running", "entryIndexes": [1], "displayGroup": []}]}})");
    runner.frames(2);
    EXPECT_EQ(state->selectedBigLobbyGameNumber, 2);
    EXPECT_EQ(state->selectedBigLobbyTournamentType, "Scheduled");
    EXPECT_EQ(state->currentIntroView, LobbyMenu::BigLobby);
    EXPECT_EQ(state->selectedItem["gameNumber"].asInt(), 2);
}

} // namespace
} // namespace testtournaments
