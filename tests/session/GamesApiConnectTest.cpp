// Tests of the channel registry and of joining, entering, watching and leaving tables.
#include "session/GamesApiConnect.h"

#include "TableSceneFixture.h"
#include "core/Format.h"
#include "table/seats/PlayView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sessiontest {
namespace {

    // The scene begins with one table, game 100 and table 7, in slot 0 with no server channel.
    // Tests that need a bound table send a TableState or call bindSlot0 first, because packets
    // find their slot through that binding.
    class GamesApiConnectTest : public TableSceneFixture {
    protected:
        // The slots of the open tables, in list order.
        std::vector<int32_t> slots() const
        {
            std::vector<int32_t> result;
            // List order is the order of opening and can differ from slot order, so the result is
            // left unsorted for tests to check both.
            for (const ChannelEntry& entry : tessary->channelList) {
                result.push_back(entry.channel);
            }
            return result;
        }

        static Json tableState(int32_t gameNumber, int32_t tableNumber)
        {
            // These are the two numbers a snapshot is matched by: the game, and also the table
            // where the channel entry names one.
            Json payload = Json::object();
            payload.set("gameNumber", gameNumber);
            payload.set("tableNumber", tableNumber);
            return payload;
        }
    };

    TEST_F(GamesApiConnectTest, TheSceneStartsWithTheChosenTableInSlotZero)
    {
        ASSERT_EQ(tessary->channelList.size(), 1U);
        // The dump is compared as text, so key order and the -1 and empty placeholders count as
        // much as the real values.
        EXPECT_EQ(tessary->channelList[0].toJson().dump(),
            R"({"channel":0,"gameNumber":100,"tableNumber":7,"entranceFrom":-1,"connectChannel":-1,)"
            R"("entryIndex":-1,"specificPlayType":"","entered":false,"isConnected":false})");
        EXPECT_EQ(model(0)->gameNumber, 100);
        // The first table's data set is asked by the bridge once connected, not here.
        EXPECT_TRUE(dataSet->requests.empty());
    }

    TEST_F(GamesApiConnectTest, AFastFoldPoolOpensItsFirstEntryAndKeepsTheOthersPending)
    {
        // The pool flag and the entry list must be set before setupInitChannels, which reads them.
        // The list still has one table afterwards, so setting up again does not add to the table
        // the scene began with.
        state->isRush = true;
        state->entryIndexes = Json::parse("[3, 5, 7]");
        connect->setupInitChannels();
        ASSERT_EQ(tessary->channelList.size(), 1U);
        EXPECT_EQ(tessary->channelList[0].entryIndex, 3);
        EXPECT_EQ(tessary->channelList[0].specificPlayType, "Fleetor");
        // reqEntryIndex holds the entry being opened. Of 3, 5 and 7 the first becomes the table in
        // slot 0, and 5 and 7 wait in their original order.
        EXPECT_EQ(PokerModel::tessaryModel->reqEntryIndex, 3);
        ASSERT_EQ(tessary->registeredGames.size(), 2U);
        EXPECT_EQ(tessary->registeredGames[0].entryIndex, 5);
        EXPECT_EQ(tessary->registeredGames[1].entryIndex, 7);
    }

    TEST_F(GamesApiConnectTest, NewTablesTakeTheLowestFreeSlotAndAFifthIsRefused)
    {
        // The results show the argument order: game, table, entranceFrom, a flag, entry index and
        // play type, with -1 for a number the table lacks. The return value is the slot taken.
        EXPECT_EQ(connect->addNewChannel(200, 1, -1, false, 4, "Cash"), 1);
        EXPECT_EQ(connect->addNewChannel(300, -1, 55, false, -1, "SitGo"), 2);
        // Each opened table overwrites reqEntryIndex: the first call asked for entry 4, the second
        // has none, so -1 is left.
        EXPECT_EQ(PokerModel::tessaryModel->reqEntryIndex, -1);
        EXPECT_EQ(dataSet->requests, (std::vector<std::string> {"games 200/1/4/Cash", "games 300/-1/-1/SitGo"}));
        EXPECT_EQ(model(2)->entranceFrom, 55);

        // Slot 1 is left: the next table takes it, the one after slot 3.
        tessary->channelList.remove(1);
        EXPECT_EQ(connect->addNewChannel(400, 2, -1, false, 9, "Cash"), 1);
        EXPECT_EQ(connect->addNewChannel(500, 3, -1, false, -1, "Cash"), 3);
        // Slots 0 and 2 stayed in the list, then the tables in slots 1 and 3 were appended. A list
        // index is therefore not a slot number; look entries up by their slot.
        EXPECT_EQ(slots(), (std::vector<int32_t> {0, 2, 1, 3}));
        EXPECT_EQ(model(1)->gameNumber, 400);

        // The count is taken before the refused call to show that a refusal has no side effects:
        // no list entry, no query, and reqEntryIndex stays -1 instead of becoming 8.
        const std::size_t asked = dataSet->requests.size();
        EXPECT_EQ(connect->addNewChannel(600, 1, -1, false, 8, "Cash"), -1);
        EXPECT_EQ(tessary->channelList.size(), 4U);
        EXPECT_EQ(PokerModel::tessaryModel->reqEntryIndex, -1);
        EXPECT_EQ(dataSet->requests.size(), asked);
    }

    TEST_F(GamesApiConnectTest, AddingATableGivesItsViewANewEmptyQueue)
    {
        // The queue is first given a packet and switched off, so that both checks at the end can
        // pass only if the queue was really renewed.
        view(0)->delayQueue.pushQueue(packet("Seat", 30));
        view(0)->delayQueue.switchOn = false;
        // Emptying the list frees slot 0, so the next table gets that slot again and meets the
        // used queue.
        tessary->channelList.clear();
        EXPECT_EQ(connect->addNewChannel(100, 7, -1, true, -1, ""), 0);
        EXPECT_TRUE(view(0)->delayQueue.empty());
        EXPECT_TRUE(view(0)->delayQueue.switchOn);
    }

    TEST_F(GamesApiConnectTest, EachOfFourTablesBindsOnItsOwnFirstTableState)
    {
        // Two tables of one fast-fold game, a cash table and the scene's first table.
        ASSERT_EQ(connect->addNewChannel(200, -1, -1, false, 1, "Fleetor"), 1);
        // Both entries have game 200 and no table number; only their entry indexes, 1 and 2, tell
        // them apart, and a snapshot does not carry those.
        ASSERT_EQ(connect->addNewChannel(200, -1, -1, false, 2, "Fleetor"), 2);
        ASSERT_EQ(connect->addNewChannel(300, 5, -1, false, -1, "Cash"), 3);
        EXPECT_EQ(connect->getConnectChannel(1), -1);

        // With two entries fitting game 200, the first one still unbound takes the snapshot:
        // channel 41 goes to slot 1, and then 42 to slot 2 because slot 1 is already bound.
        messages->callbackMessage(packet("TableState", 41, tableState(200, 11)));
        messages->callbackMessage(packet("TableState", 42, tableState(200, 12)));
        messages->callbackMessage(packet("TableState", 43, tableState(300, 5)));
        // The scene's own table is answered last, which shows that binding goes by the numbers in
        // the snapshot and not by the order in which the tables were opened.
        messages->callbackMessage(packet("TableState", 40, tableState(100, 7)));
        EXPECT_EQ(connect->getConnectChannel(0), 40);
        EXPECT_EQ(connect->getConnectChannel(1), 41);
        EXPECT_EQ(connect->getConnectChannel(2), 42);
        EXPECT_EQ(connect->getConnectChannel(3), 43);
        // The log keeps the slot each handler was given, so 1, 2, 3, 0 shows that the server
        // channel was already translated when the snapshot was handled.
        std::vector<int32_t> handledSlots;
        for (const Handled& entry : log.handled) {
            handledSlots.push_back(entry.slot);
        }
        EXPECT_EQ(handledSlots, (std::vector<int32_t> {1, 2, 3, 0}));

        // Later packets follow their server channel; a second snapshot changes nothing.
        messages->callbackMessage(packet("Seat", 42, Json::parse(R"({"seat": 1, "sitIn": true, "reserved": false})")));
        // Channel 41 is bound by now, so the binding decides and the numbers are not matched
        // again. The four snapshots fill log entries 0 to 3, so the Seat packet is entry 4 and
        // this one entry 5.
        messages->callbackMessage(packet("TableState", 41, tableState(200, 11)));
        EXPECT_EQ(log.handled[4].slot, 2);
        EXPECT_EQ(log.handled[5].slot, 1);
        EXPECT_EQ(connect->getConnectChannel(2), 42);
    }

    TEST_F(GamesApiConnectTest, AnEntryThatNamesItsTableBindsOnlyThatTablesSnapshot)
    {
        ASSERT_EQ(connect->addNewChannel(300, 5, -1, false, -1, "Cash"), 1);
        ASSERT_EQ(connect->addNewChannel(300, 6, -1, false, -1, "Cash"), 2);
        // Table 6 is asked for first although it was opened second. Matching by game 300 alone
        // would give slot 1 here, so the table number has to count when the entry has one.
        EXPECT_EQ(connect->getChannel(52, packet("TableState", 52, tableState(300, 6))), 2);
        EXPECT_EQ(connect->getChannel(51, packet("TableState", 51, tableState(300, 5))), 1);
    }

    TEST_F(GamesApiConnectTest, ChannelsThatNoEntryHoldsAreReturnedAsTheyCame)
    {
        EXPECT_EQ(connect->getChannel(77, packet("TableState", 77, tableState(999, 1))), 77);
        // The payload names exactly the table in slot 0, but a Seat packet does not bind. Only the
        // type differs from a packet that would, and slot 0 stays unbound.
        EXPECT_EQ(connect->getChannel(78, packet("Seat", 78, tableState(100, 7))), 78);
        EXPECT_EQ(connect->getConnectChannel(0), -1);
        // Slot 3 holds no table at all and gives the same -1 as an unbound slot, so -1 alone does
        // not tell a caller whether the slot exists.
        EXPECT_EQ(connect->getConnectChannel(3), -1);
    }

    TEST_F(GamesApiConnectTest, ATableIsEnteredOnceWithOnlyTheNumbersItHas)
    {
        // The token and the external id are copied into the Enter payload, so they have to be in
        // place before the call.
        state->internalToken = "token-1";
        state->profile.set("externalId", "ext-9");
        connect->enterGame(0, 2);
        // The first call marks the entry as entered, and that mark makes the second one send
        // nothing.
        connect->enterGame(0, 2);
        const auto enters = sentOf("Enter");
        ASSERT_EQ(enters.size(), 1U);
        EXPECT_EQ(enters[0].payload.dump(),
            R"({"gameNumber":100,"externalId":"ext-9","internalToken":"token-1","tableNumber":7,"entryIndex":2})");
        EXPECT_TRUE(tessary->channelList[0].entered);

        const int32_t slot = connect->addNewChannel(300, -1, -1, false, -1, "SitGo");
        connect->enterGame(slot, -1);
        // The table number and the entry index are both -1 here, and their keys are left out of
        // the payload; -1 itself is not sent.
        EXPECT_EQ(sentOf("Enter").back().payload.dump(),
            R"({"gameNumber":300,"externalId":"ext-9","internalToken":"token-1"})");
    }

    TEST_F(GamesApiConnectTest, AWatchedTableSendsWatchWithoutChannelAndTheLobbysTable)
    {
        const int32_t slot = connect->addNewChannel(300, -1, -1, false, -1, "Scheduled");
        // This flag makes enterGame send Watch in place of Enter, so it must be set before the
        // call.
        model(slot)->isObserved = true;
        // The table was opened with -1 as its number, so the 12 in the payload can come only from
        // the lobby's state.
        state->tableNumber = 12;
        connect->enterGame(slot, -1);
        const auto watches = sentOf("Watch");
        ASSERT_EQ(watches.size(), 1U);
        EXPECT_EQ(watches[0].channel, -1);
        EXPECT_EQ(watches[0].payload.dump(), R"({"gameNumber":300,"tableNumber":12})");
        EXPECT_TRUE(sentOf("Enter").empty());
    }

    TEST_F(GamesApiConnectTest, TheFirstTableStateOpensTheNextPendingTable)
    {
        // The fields are game, table, entranceFrom, entry index and play type. A missing table
        // number turns into -1 once the pending game becomes a channel entry.
        tessary->registeredGames.push_back(PendingRegisteredGame{200, std::nullopt, std::nullopt, 5, "Fleetor"});
        // Binding slot 0 is the first table state of the scene's table, and that alone opens the
        // pending game in slot 1 and takes it off the pending list.
        bindSlot0(40);
        ASSERT_NE(view(1), nullptr);
        EXPECT_EQ(tessary->channelList[1].entryIndex, 5);
        EXPECT_EQ(tessary->channelList[1].tableNumber, -1);
        EXPECT_TRUE(tessary->channelList[0].isConnected);
        EXPECT_TRUE(tessary->registeredGames.empty());

        // The second snapshot of a connected table opens nothing; with nothing pending the bar
        // offers the next free place.
        EXPECT_EQ(connect->enterRegisteredGames(40), -1);
        // This is the first snapshot of the new table in slot 1. Nothing is pending any more, so
        // place 2 gets a mini table in the bar but no view.
        messages->callbackMessage(packet("TableState", 41, tableState(200, 3)));
        EXPECT_NE(bar->miniTable(2), nullptr);
        EXPECT_EQ(view(2), nullptr);
    }

    TEST_F(GamesApiConnectTest, SendersAddressTheirTablesServerChannel)
    {
        // The table is bound first because the senders take a slot and look up its server channel;
        // the 40 at the start of the expected lines comes from here.
        bindSlot0(40);
        // A seat of -1 means no particular seat and goes out as an empty string, while a real seat
        // such as 4 goes out as a number.
        connect->sendMessage_TryJoin(0, -1);
        connect->sendMessage_TryJoin(0, 4);
        connect->sendMessage_tryJoinForProtected(0, 3, "secret");
        connect->sendMessage_ReJoin(0);
        connect->sendMessage_Unjoin(0);
        connect->sendMessage_ZoneUnregister(0);
        connect->sendMessage_TryJoinWithInvite(0);
        connect->sendMessage_Leave(0);
        // Slot -1 belongs to no table, yet the Leave is still sent, on channel -1.
        connect->sendMessage_Leave(-1);
        std::vector<std::string> wire;
        // Channel, type and payload are joined into one text per packet, so a single comparison
        // checks the content and the order and shows that nothing else was sent.
        for (const SentPacket& entry : bridge.sent) {
            wire.push_back(std::to_string(entry.channel) + " " + entry.type + " " + entry.payload.dump());
        }
        EXPECT_EQ(wire,
            (std::vector<std::string> {
                R"(40 TryJoin {"request":{"tableSeat":""}})",
                R"(40 TryJoin {"request":{"tableSeat":4}})",
                R"(40 TryJoin {"request":{"tableSeat":3,"password":"secret"}})",
                R"(40 Rejoin {})",
                R"(40 Unjoin {"gameNumber":100,"request":{"tableNumber":7}})",
                R"(40 ZoneUnregister {})",
                R"(40 TryJoin {"gameNumber":100,"request":{"tableNumber":7}})",
                R"(40 Leave {})",
                R"(-1 Leave {})",
            }));
    }

    TEST_F(GamesApiConnectTest, LeavingClearsTheSceneFlagsAndTheKeepAliveIsAnswered)
    {
        bindSlot0(40);
        // The flag is raised first so that the check after the Leave shows a change and not just a
        // starting value.
        PokerModel::tessaryModel->isGetFirstTableState = true;
        connect->sendMessage_Leave(0);
        EXPECT_FALSE(PokerModel::tessaryModel->isGetFirstTableState);
        EXPECT_FALSE(PokerModel::tessaryModel->isGetStartFirstTableState);

        Json alive = Json::object();
        // The timestamp arrives as a number too large for 32 bits and is answered as text with the
        // same digits, on the channel that asked.
        alive.set("timestamp", 1767225600555);
        deliver("RequestAlive", 40, alive);
        const auto answers = sentOf("Alive");
        ASSERT_EQ(answers.size(), 1U);
        EXPECT_EQ(answers[0].channel, 40);
        EXPECT_EQ(answers[0].payload["timestamp"], Json("1767225600555"));
    }

    // ---- Registered games ----

    class RegisteredGamesTest : public GamesApiConnectTest {
    protected:
        void answer(const std::string& elements)
        {
            // The answer concerns the player and not one table, so it comes on channel -1. The
            // argument is the JSON array of rows, put in as raw text.
            deliver("RegisteredGames", -1, Json::parse(R"({"elements": )" + elements + "}"));
        }

        std::vector<std::string> pending() const
        {
            std::vector<std::string> result;
            for (const PendingRegisteredGame& entry : tessary->registeredGames) {
                // In these dumps a missing number is an empty string, unlike the channel entries,
                // where it is -1.
                result.push_back(entry.toJson().dump());
            }
            return result;
        }
    };

    TEST_F(RegisteredGamesTest, OnlyTheFirstAnswerOfTheSceneQueuesTables)
    {
        // Three of the seven rows are queued. Both rows of game 100 drop out because that game is
        // already open, 201 because it carries a waiting rank, and 500 because it is not running.
        // Game 300 becomes a Jackpot through its Lottery group, and its entry index is not taken
        // over.
        answer(R"([{"playType": "Cash", "gameNumber": 200, "tableNumber": 3},
               {"playType": "Cash", "gameNumber": 100, "tableNumber": 7},
               {"playType": "Cash", "gameNumber": 201, "tableNumber": 4, "waitingRank": 2},
               {"playType": "SitGo", "gameNumber": 300, "gameState": "Running", "displayGroup": ["Lottery"],
                "entryIndexes": [1], "entranceFrom": 90},
               {"playType": "Scheduled", "gameNumber": 400, "gameState": "Running"},
               {"playType": "Scheduled", "gameNumber": 100, "gameState": "Running"},
               {"playType": "SitGo", "gameNumber": 500, "gameState": "Announced"}])");
        EXPECT_EQ(pending(),
            (std::vector<std::string> {
                R"({"gameNumber":200,"tableNumber":3,"entranceFrom":"","entryIndex":"","specificPlayType":"Cash"})",
                R"({"gameNumber":300,"tableNumber":"","entranceFrom":90,"entryIndex":"","specificPlayType":"Jackpot"})",
                R"({"gameNumber":400,"tableNumber":"","entranceFrom":"","entryIndex":"","specificPlayType":"Scheduled"})",
            }));
        // Game 600 would qualify by itself, so the unchanged size of 3 shows that a second answer
        // is ignored as a whole.
        answer(R"([{"playType": "Cash", "gameNumber": 600, "tableNumber": 1}])");
        EXPECT_EQ(tessary->registeredGames.size(), 3U);
    }

    TEST_F(RegisteredGamesTest, APoolAddsEachEntryOnceAndNotTheOneBeingOpened)
    {
        // Entry 3 counts as being opened, so only 5 and 7 are queued, and the repeated row adds
        // neither again. Game 100 is already open, but for a pool each entry is checked, not the
        // game alone.
        PokerModel::tessaryModel->reqEntryIndex = 3;
        answer(R"([{"playType": "Cash", "gameNumber": 100, "entryIndexes": [3, 5, 7]},
               {"playType": "Cash", "gameNumber": 100, "entryIndexes": [3, 5, 7]}])");
        EXPECT_EQ(pending(),
            (std::vector<std::string> {
                R"({"gameNumber":100,"tableNumber":"","entranceFrom":"","entryIndex":5,"specificPlayType":"Fleetor"})",
                R"({"gameNumber":100,"tableNumber":"","entranceFrom":"","entryIndex":7,"specificPlayType":"Fleetor"})",
            }));
    }

    TEST_F(RegisteredGamesTest, ASatellitePoolOpensOnlyForNextPhaseAccounts)
    {
        // The row is running and has an entry index, and the list stays empty because the test
        // sets up no next-phase account.
        answer(R"([{"playType": "SitGo", "gameNumber": 800, "displayGroup": ["Zone"], "entryIndexes": [1],
                "gameState": "Running"}])");
        EXPECT_TRUE(tessary->registeredGames.empty());
    }

    // ---- Join, entry and watch results ----

    class JoinResultTest : public GamesApiConnectTest {
    protected:
        JoinResultTest()
        {
            // GoogleTest builds the fixture anew for each test, so this state is never carried
            // over. Binding comes first because the results arrive on channel 40 and must lead to
            // slot 0; the reserved seat and the cash category are what the seat tests start from.
            bindSlot0(40);
            model(0)->reservedSeat = 4;
            model(0)->category = "cash";
        }

        // The failure is passed as Json because the server's code may be a bare number, a text, or
        // a text that begins with the code, and the tests use all three forms.
        void joinFailure(const Json& failure)
        {
            Json payload = Json::object();
            payload.set("gameNumber", 100);
            payload.set("failure", failure);
            deliver("JoinResult", 40, payload);
        }

        PlayView* seats() const { return view(0)->playerView(); }
    };

    TEST_F(JoinResultTest, AWrongPasswordAtAPrivateTableAsksForThePasswordAgain)
    {
        // The password box needs both a private table and the leading code 614. Seat 4 stays
        // reserved while the player is asked again, and the failure handler is not told.
        model(0)->isPrivate = true;
        joinFailure("614, the password does not match");
        EXPECT_TRUE(popupOf(0)->isPrivatePopupShown());
        EXPECT_TRUE(failures->failures.empty());
        EXPECT_EQ(model(0)->reservedSeat, 4);
    }

    TEST_F(JoinResultTest, AJoinFailureFreesTheReservedSeatAndGoesToTheFailureHandler)
    {
        // 614 at a public table, and a text whose digits are not its leading code at a private one.
        joinFailure("614, the password does not match");
        model(0)->isPrivate = true;
        // The first failure has set the reservation to -1, so a new seat is reserved to see it
        // freed a second time. The view's list of cleared seats grows with each failure, giving 4
        // and then 5.
        model(0)->reservedSeat = 5;
        joinFailure("Error 6140");
        ASSERT_EQ(failures->failures.size(), 2U);
        EXPECT_EQ(failures->failures[0].slot, 0);
        EXPECT_EQ(failures->failures[1].payload, Json("Error 6140"));
        EXPECT_FALSE(popupOf(0)->isPrivatePopupShown());
        EXPECT_EQ(model(0)->reservedSeat, -1);
        EXPECT_EQ(seats()->clearedSeats(), (std::vector<int32_t> {4, 5}));
    }

    TEST_F(JoinResultTest, TournamentTablesKeepTheirSeatOnAJoinFailure)
    {
        // Only the category differs from the cash case: the failure still reaches the handler, but
        // the seat stays reserved and none is cleared.
        model(0)->category = "scheduled";
        joinFailure(702);
        EXPECT_EQ(model(0)->reservedSeat, 4);
        EXPECT_TRUE(seats()->clearedSeats().empty());
        ASSERT_EQ(failures->failures.size(), 1U);
    }

    TEST_F(JoinResultTest, IgnoredAndRestrictedCodesStopBeforeTheFailureHandler)
    {
        // 627 is dropped without a word, so the box must still be hidden at this point. It has to
        // come before 753, which opens the box. The two codes also show that text and number are
        // read alike.
        joinFailure("627");
        EXPECT_TRUE(popupOf(0)->getHidden());
        joinFailure(753);
        EXPECT_EQ(popupOf(0)->shownType(), 0);
        EXPECT_EQ(popupOf(0)->shownMessage(), "This game is restricted.");
        EXPECT_TRUE(failures->failures.empty());
        EXPECT_EQ(model(0)->reservedSeat, 4);
    }

    TEST_F(JoinResultTest, AJoinedWaitingTurnStartsTheWaitingListWatch)
    {
        // Both answers put the player on the waiting list, but only the first names table 7 of
        // slot 0. The one for table 8 adds no request, so a single watch is left.
        deliver(
            "JoinResult", 40, Json::parse(R"({"gameNumber": 100, "result": {"tableNumber": 7, "waitingTurn": true}})"));
        deliver(
            "JoinResult", 40, Json::parse(R"({"gameNumber": 100, "result": {"tableNumber": 8, "waitingTurn": true}})"));
        EXPECT_EQ(dataSet->requests, (std::vector<std::string> {"watch 0 on"}));
    }

    TEST_F(JoinResultTest, AJackpotJoinResultGoesToTheAskingTable)
    {
        const int32_t slot = connect->addNewChannel(300, -1, 90, false, -1, "Jackpot");
        tournamentOf(slot)->isJackpot = true;
        // The answer names game 90, the lobby game the table was entered from, while the table
        // itself plays game 300. It comes on channel -1, so only this pending pair leads it to the
        // right slot.
        tessary->tryJoinWithJackpotChannel.push_back(PendingJackpotJoin{90, slot});
        deliver("JoinResult", -1, Json::parse(R"({"gameNumber": 90})"));
        EXPECT_EQ(popupOf(slot)->shownMessage(), "Rematch.");
        EXPECT_EQ(popupOf(slot)->shownType(), 1);
    }

    TEST_F(JoinResultTest, AJoinResultWithoutItsGameNeverMatchesATableWithoutALobbyGame)
    {
        // A jackpot table whose lobby game is unknown (-1), with a re-join pending for it.
        const int32_t slot = connect->addNewChannel(300, -1, -1, false, -1, "Jackpot");
        tournamentOf(slot)->isJackpot = true;
        tessary->tryJoinWithJackpotChannel.push_back(PendingJackpotJoin{-1, slot});
        // The game is missing, null, and missing beside a failure. Reading any of these as -1
        // would match the pending pair above and open the jackpot box, so an absent game must stay
        // distinct from -1.
        for (const char* payload : {R"({"result": {}})", R"({"gameNumber": null})", R"({"failure": "702"})"}) {
            SCOPED_TRACE(payload);
            deliver("JoinResult", 40, Json::parse(payload));
            EXPECT_TRUE(popupOf(slot)->getHidden());
        }
        // Only the third payload carries a failure. It goes to slot 0, the table bound to channel
        // 40, and not to the jackpot table.
        ASSERT_EQ(failures->failures.size(), 1U);
        EXPECT_EQ(failures->failures[0].slot, 0);
    }

    TEST_F(JoinResultTest, AnEntryFailureFor100ClosesThatTableAndOpensTheNextOne)
    {
        socket->isConnected = true;
        connect->addNewChannel(200, 1, -1, false, -1, "Cash");
        const int32_t slot = connect->addNewChannel(300, -1, -1, false, -1, "SitGo");
        ASSERT_EQ(slot, 2);
        tessary->registeredGames.push_back(PendingRegisteredGame{400, 2, std::nullopt, std::nullopt, "Cash"});
        // The packet comes without a channel, so the table is found by its game: 300 is in slot 2,
        // which is closed and then reused by the pending game 400.
        deliver("EnterFailure", -1, Json::parse(R"({"gameNumber": 300, "failure": "100"})"));
        // The failed table is left and the next one opens in the slot it freed.
        EXPECT_EQ(tessary->channelList.lastSlotOfGame(300), -1);
        EXPECT_EQ(tessary->channelList.back().gameNumber, 400);
        EXPECT_EQ(tessary->channelList.back().channel, 2);
        EXPECT_EQ(model(2)->gameNumber, 400);
        EXPECT_TRUE(popupOf(2)->getHidden());
        EXPECT_TRUE(failures->failures.empty());
    }

    TEST_F(JoinResultTest, AnEntryFailureOfTheFirstTableAlsoSaysTheConnectionWasInterrupted)
    {
        socket->isConnected = true;
        connect->addNewChannel(200, 1, -1, false, -1, "Cash");
        // The second table is bound by hand, without a snapshot, so that a connected table remains
        // when the first one goes.
        tessary->channelList.bySlot(1)->connectChannel = 41;
        // The leading code 503 is read out of a longer text. Losing the first table shows a
        // message, whereas the failure of a later table in the test before leaves the box hidden.
        deliver("EnterFailure", -1, Json::parse(R"({"gameNumber": 100, "failure": "503, unavailable"})"));
        // The first table is gone; the box shows on the table the focus moves to.
        EXPECT_EQ(view(0), nullptr);
        EXPECT_EQ(popupOf(1)->shownMessage(), "Connection interrupted.");
        EXPECT_EQ(popupOf(1)->shownType(), 1);
    }

    TEST_F(JoinResultTest, OtherEntryAndWatchFailuresGoToTheFailureHandler)
    {
        // 5031 begins with the digits 503 but is a different code, so the whole leading number has
        // to be compared.
        deliver("EnterFailure", -1, Json::parse(R"({"gameNumber": 100, "failure": "5031"})"));
        // Code 100 closes a table only if one plays the game. None plays 999, so the failure is
        // handed on with slot -1.
        deliver("EnterFailure", -1, Json::parse(R"({"gameNumber": 999, "failure": "100"})"));
        // A watch failure carries no game here, so its slot comes from channel 40.
        deliver("WatchFailure", 40, Json::parse(R"({"failure": "623"})"));
        ASSERT_EQ(failures->failures.size(), 3U);
        EXPECT_EQ(failures->failures[0].slot, 0);
        EXPECT_EQ(failures->failures[1].slot, -1);
        EXPECT_EQ(failures->failures[2].slot, 0);
        EXPECT_EQ(failures->failures[2].payload, Json("623"));
        EXPECT_EQ(tessary->channelList.size(), 1U);
    }

    TEST_F(JoinResultTest, RestrictionsAndWaitingListAnswersReachTheirTable)
    {
        deliver("JoiningRestriction", 40, Json::parse(R"({"state": "OpenToOnlyWaitingPlayers"})"));
        EXPECT_TRUE(seats()->isReservedForWaitPlayers());
        deliver("JoiningRestriction", 40, Json::parse(R"({"state": "Open"})"));
        EXPECT_FALSE(seats()->isReservedForWaitPlayers());

        // Table 8 is not the table in slot 0, so this answer is passed over, and only the next one
        // asks for the waiting list.
        deliver("UnjoinResult", 40, Json::parse(R"({"gameNumber": 100, "tableNumber": 8})"));
        deliver("UnjoinResult", 40, Json::parse(R"({"gameNumber": 100, "tableNumber": 7})"));
        EXPECT_EQ(dataSet->requests, (std::vector<std::string> {"waitlist 0"}));
    }

    // ---- Jackpot re-join and leaving the pool ----

    class JackpotRejoinTest : public GamesApiConnectTest {
    protected:
        JackpotRejoinTest()
        {
            slot = connect->addNewChannel(300, -1, 90, false, -1, "Jackpot");
            tournamentOf(slot)->isJackpot = true;
            // The price of a re-join is the sum of both parts, 900 + 100 = 1000, and the amounts
            // in the tests below are chosen around it.
            tournamentOf(slot)->rebuyIn = 900;
            tournamentOf(slot)->rebuyInFee = 100;
            // The type is filled in so that the tests can see it emptied after a re-join was sent
            // and kept when none was.
            tournamentOf(slot)->rebuyType = "Buy-In";
            model(slot)->mode = "real";
        }

        std::string sentRejoin() const
        {
            const auto joins = sentOf("TryJoin");
            // An empty text stands for no TryJoin at all; otherwise the last one is given with its
            // channel in front.
            return joins.empty() ? std::string()
                                 : std::to_string(joins.back().channel) + " " + joins.back().payload.dump();
        }

        int32_t slot = -1;
    };

    TEST_F(JackpotRejoinTest, CashAndTournamentDollarsTogetherPayThePrice)
    {
        // Tournament dollars are used up first: 300 of them leave 700 of the 1000 for cash. Two
        // currencies go out as a list, and the entry count used with a single currency is left
        // out.
        state->cashAmount = 5000;
        state->tournamentDollars = 300;
        connect->sendMessage_TryJoinWithJackpot(slot);
        EXPECT_EQ(sentRejoin(),
            R"(-1 {"gameNumber":90,"request":{"currencies":[{"type":"Cash","value":700},)"
            R"({"type":"Tournament Dollars","value":300}]}})");
        // The pair of lobby game 90 and slot 1 is stored on sending, so that the join result for
        // game 90 can find its way back to this table.
        ASSERT_EQ(tessary->tryJoinWithJackpotChannel.size(), 1U);
        EXPECT_EQ(tessary->tryJoinWithJackpotChannel[0].toJson().dump(), R"({"gameNumber":90,"channel":1})");
        EXPECT_TRUE(tournamentOf(slot)->rebuyType.empty());
    }

    TEST_F(JackpotRejoinTest, CashAlonePaysWithOneCurrency)
    {
        state->cashAmount = 5000;
        connect->sendMessage_TryJoinWithJackpot(slot);
        EXPECT_EQ(sentRejoin(),
            R"(-1 {"gameNumber":90,"request":{"currency":{"type":"Cash","value":1000},"entriesToBeJoin":1}})");
    }

    TEST_F(JackpotRejoinTest, TournamentDollarsNeverPayMoreThanThePrice)
    {
        tournament->currency = Json::parse(R"({"type": "Cash", "value": 1000})");
        // 1500 would cover more than the price, so the amount is cut to 1000. Nothing is left for
        // cash, and the request takes the single-currency form.
        state->tournamentDollars = 1500;
        connect->sendMessage_TryJoinWithJackpot(slot);
        EXPECT_EQ(sentRejoin(),
            R"(-1 {"gameNumber":90,"request":{"currency":{"type":"Tournament Dollars",)"
            R"("value":1000},"entriesToBeJoin":1}})");
    }

    TEST_F(JackpotRejoinTest, NothingIsSentWhenThePlayerCannotPayOrThePriceIsUnknown)
    {
        state->cashAmount = 100;
        connect->sendMessage_TryJoinWithJackpot(slot);
        // The player's 100 is more than -2, so here it is the negative price that stops the
        // re-join and not a lack of money.
        tournament->currency = Json::parse(R"({"type": "Cash", "value": -2})");
        connect->sendMessage_TryJoinWithJackpot(slot);
        EXPECT_TRUE(sentOf("TryJoin").empty());
        EXPECT_TRUE(tessary->tryJoinWithJackpotChannel.empty());
        EXPECT_EQ(tournamentOf(slot)->rebuyType, "Buy-In");
    }

    TEST_F(GamesApiConnectTest, LeavingTheFastFoldPoolHandsTheTurnBackEvenWhenItFails)
    {
        bindSlot0(40);
        // The held HandStart keeps the turn, so the result and HoleCards wait behind it. One call
        // to nextDelayPacketTurn then runs the failed result, and HoleCards can follow only
        // because that result passes the turn on.
        log.behaviour["HandStart"] = Behaviour::Hold;
        deliver("HandStart", 40);
        deliver("ZoneUnregisterResult", 40, Json::parse(R"({"failure": "500"})"));
        deliver("HoleCards", 40);
        messages->nextDelayPacketTurn(0);
        EXPECT_EQ(log.types().back(), "HoleCards");
        ASSERT_EQ(failures->failures.size(), 1U);

        // The answer below names no currency, so the refund is taken from the table: 1000 + 100 =
        // 1100 cents. When the answer does carry a ticket, its name is shown instead.
        tournamentOf(0)->buyIn = 1000;
        tournamentOf(0)->buyInFee = 100;
        deliver("ZoneUnregisterResult", 40, Json::object());
        EXPECT_EQ(popupOf(0)->shownMessage(),
            "Unregistered; " + Format::CentLongFlexFormatWithCent(1100, true) + " refunded.");
        EXPECT_EQ(popupOf(0)->shownType(), 1);
        deliver("ZoneUnregisterResult", 40,
            Json::parse(R"({"currency": {"type": "Ticket", "value": {"name": {"text": "Weekly Ticket"}}}})"));
        EXPECT_EQ(popupOf(0)->shownMessage(), "Unregistered; Weekly Ticket refunded.");
        EXPECT_TRUE(view(0)->delayQueue.switchOn);
    }

} // namespace
} // namespace sessiontest
