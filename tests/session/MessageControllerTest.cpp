// Tests of the table packet dispatcher and the turn-taking of the delayed packet queue.
#include "session/MessageController.h"

#include "TableSceneFixture.h"
#include "core/Format.h"
#include "core/Global.h"
#include "session/PacketLog.h"
#include "tests/support/HeapFigures.h"
#include "tests/support/TableSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace sessiontest {
namespace {

    // Feeds packets to the dispatcher as the server would and checks which handlers ran, in what
    // order, and what state the table kept. Binding slot 0 already runs one TableState, so the
    // expected logs start with that type. A handler that isn't given another behaviour hands its
    // turn back at once; one set to Hold keeps the queue's gate closed until the test calls for
    // the next turn. Later fixtures add bounty and invitation payloads, and the last one swaps the
    // recording handlers for the client's own to test long queues and memory.
    class MessageControllerTest : public TableSceneFixture {
    protected:
        MessageControllerTest() { bindSlot0(kServerChannel); }

        // The timestamp goes in as a number, while the model keeps it as text: stamped(41) is read
        // back from playTimeStamp as "41".
        static Json stamped(int64_t timestamp)
        {
            Json payload = Json::object();
            payload.set("timestamp", timestamp);
            return payload;
        }

        // Hands out the queue inside slot 0's view by reference, so a test sees the gate and the
        // size change after each delivery.
        DelayPacketQueue& queue() { return view(0)->delayQueue; }

        // Packets are addressed by this server channel, but calls such as nextDelayPacketTurn take
        // the slot, which is 0 here. Keeping the two numbers different makes a mix-up of channel
        // and slot show.
        static constexpr int32_t kServerChannel = 30;
    };

    using Types = std::vector<std::string>;

    TEST_F(MessageControllerTest, PacketsArrivingWhileAHandlerHoldsTheTurnFollowInArrivalOrder)
    {
        // The behaviour has to be set before the delivery, because a packet that finds the gate
        // open runs its handler inside deliver().
        log.behaviour["HandStart"] = Behaviour::Hold;
        deliver("HandStart", kServerChannel);
        deliver("HoleCards", kServerChannel);
        deliver("Round", kServerChannel);
        EXPECT_EQ(log.types(), (Types {"TableState", "HandStart"}));
        EXPECT_FALSE(queue().switchOn);
        // HandStart left the queue when its turn began, so the two counted here are HoleCards and
        // Round.
        EXPECT_EQ(queue().size(), 2U);

        // One call is enough for both waiting packets: HoleCards hands its turn back, which lets
        // Round follow in the same run.
        messages->nextDelayPacketTurn(0);
        EXPECT_EQ(log.types(), (Types {"TableState", "HandStart", "HoleCards", "Round"}));
        // The run ends on an empty queue with the gate open, so the next packet runs at once.
        EXPECT_TRUE(queue().switchOn);
        deliver("PotGather", kServerChannel);
        EXPECT_EQ(log.types().back(), "PotGather");
    }

    TEST_F(MessageControllerTest, ADelayedResumeReplacesThePendingOneAndRunsOnce)
    {
        log.behaviour["HandStart"] = Behaviour::Hold;
        log.behaviour["HoleCards"] = Behaviour::Hold;
        deliver("HandStart", kServerChannel);
        deliver("HoleCards", kServerChannel);
        messages->nextDelayPacketTurnWithWaiting(0, 1.0F);
        runner.advance(0.5);
        messages->nextDelayPacketTurnWithWaiting(0, 2.0F);
        // The first request would have run at 1.0 s, the second runs at 2.5 s.
        runner.advance(1.0);
        // The clock stands at 0.5 + 1.0 = 1.5 s, past the 1.0 s of the replaced request. Had that
        // one survived, HoleCards would be the last entry by now.
        EXPECT_EQ(log.types().back(), "HandStart");
        // These two steps close in on the due time from both sides: 2.45 s is still too early,
        // 2.55 s is just past 2.5 s.
        runner.advance(0.95);
        EXPECT_EQ(log.types().back(), "HandStart");
        runner.advance(0.1);
        EXPECT_EQ(log.types(), (Types {"TableState", "HandStart", "HoleCards"}));
        runner.advance(5.0);
        EXPECT_EQ(log.types().size(), 3U);
    }

    TEST_F(MessageControllerTest, RemoveCallAfterCancelsTheDelayedResume)
    {
        log.behaviour["HandStart"] = Behaviour::Hold;
        deliver("HandStart", kServerChannel);
        deliver("HoleCards", kServerChannel);
        messages->nextDelayPacketTurnWithWaiting(0, 1.0F);
        // The cancelled resume was due at 1.0 s. Three seconds later HandStart still holds the
        // turn, so HoleCards has not run.
        messages->removeCallAfter(0);
        runner.advance(3.0);
        EXPECT_EQ(log.types().back(), "HandStart");
        // Slots without a table are ignored.
        messages->nextDelayPacketTurnWithWaiting(3, 1.0F);
        messages->removeCallAfter(-1);
    }

    TEST_F(MessageControllerTest, ADelayedResumeEndsWithItsTableAndNeverReachesTheNextOne)
    {
        const int32_t slot = connect->addNewChannel(200, 3, -1, false, -1, "Cash");
        messages->nextDelayPacketTurnWithWaiting(slot, 1.0F);
        // The table is taken down by hand while its resume is pending: its node, its view pointer
        // and its channel entry all go. The assertion on the next addNewChannel confirms that the
        // slot number is really used again, without which the test would prove nothing.
        view(slot)->node()->destroy();
        tessary->gView[static_cast<size_t>(slot)] = nullptr;
        tessary->channelList.remove(slot);
        runner.frame();

        // A new table in the same slot whose handler holds the turn.
        ASSERT_EQ(connect->addNewChannel(300, 4, -1, false, -1, "Cash"), slot);
        // Closing the gate and pushing straight into the queue puts the new table in the state of
        // a running handler without going through the dispatcher. A resume left over from the old
        // table would take this packet out and leave a size of 0 instead of 1.
        view(slot)->delayQueue.switchOn = false;
        view(slot)->delayQueue.pushQueue(packet("HoleCards", 31));
        runner.advance(2.0);
        EXPECT_EQ(view(slot)->delayQueue.size(), 1U);
        EXPECT_EQ(log.types(), (Types {"TableState"}));
    }

    TEST_F(MessageControllerTest, TheLockHoldsTheQueueUntilItsOwnerReleasesIt)
    {
        // The lock works apart from the gate: no handler holds the turn here, yet both packets
        // stay queued, and even an explicit call for the next turn leaves the size at 2.
        tournamentOf(0)->packetLock = true;
        deliver("HoleCards", kServerChannel);
        deliver("Round", kServerChannel);
        EXPECT_EQ(log.types(), (Types {"TableState"}));
        messages->nextDelayPacketTurn(0);
        EXPECT_EQ(queue().size(), 2U);

        tournamentOf(0)->packetLock = false;
        // Whoever clears the lock also asks for the next turn. That one call then runs both
        // packets in the order they arrived.
        messages->nextDelayPacketTurn(0);
        EXPECT_EQ(log.types(), (Types {"TableState", "HoleCards", "Round"}));
    }

    TEST_F(MessageControllerTest, AnUnlistedTypeIsRecordedAndPassesTheTurnOn)
    {
        log.behaviour["HandStart"] = Behaviour::Hold;
        deliver("HandStart", kServerChannel);
        deliver("SomethingNew", kServerChannel, stamped(41));
        deliver("HoleCards", kServerChannel);
        // HandStart's turn ends, SomethingNew is taken and finds no handler, and HoleCards follows
        // in the same run. If an unlisted type kept the turn, HoleCards would wait behind it with
        // nobody to hand the turn back.
        messages->nextDelayPacketTurn(0);
        EXPECT_EQ(log.types(), (Types {"TableState", "HandStart", "HoleCards"}));
        // The stamp is stored even for a type without a handler, and the HoleCards packet that ran
        // afterwards did not replace it.
        EXPECT_EQ(model(0)->playTimeStamp, "41");
        EXPECT_NE(view(0)->messageBuffer.text().find("SomethingNew"), std::string::npos);
        // The previous packet is a copy of the unlisted one, not a shared node.
        EXPECT_EQ(model(0)->prevPacket["header"]["type"].asString(), "SomethingNew");
        // Json values are handles to shared nodes, so a plain assignment would tie the two members
        // to one packet. The previous packet has to be a separate copy to keep its content when
        // others write to the packet.
        EXPECT_FALSE(model(0)->prevPacket.value().sameNode(model(0)->curPacket));
        EXPECT_EQ(model(0)->curPacket["header"]["type"].asString(), "HoleCards");
    }

    TEST_F(MessageControllerTest, IgnoredTypesNeverReachTheQueue)
    {
        // The current packet is replaced when a turn begins, so finding TableState still there
        // shows that the ignored packet took no turn at all.
        for (const char* type : {"Chat", "FinalTable", "RematchConfirmationResult"}) {
            deliver(type, kServerChannel);
            EXPECT_EQ(model(0)->curPacket["header"]["type"].asString(), "TableState") << type;
        }
        EXPECT_EQ(MessageController::routeOf("Chat"), MessageController::Route::Ignored);
        EXPECT_EQ(MessageController::routeOf("JoinResult"), MessageController::Route::Immediate);
        EXPECT_EQ(MessageController::routeOf("Invite"), MessageController::Route::Immediate);
        EXPECT_EQ(MessageController::routeOf("HoleCards"), MessageController::Route::Queued);
        // Queued is also the answer for a type that is not listed. The route alone therefore
        // doesn't tell whether a handler exists; hasTurnHandler does.
        EXPECT_EQ(MessageController::routeOf("DonJoinResult"), MessageController::Route::Queued);
        EXPECT_FALSE(MessageController::hasTurnHandler("DonJoinResult"));
    }

    // The routes are found by a hash of the type's length and a few of its characters, so names
    // that agree in those (or differ only in case or by a trailing byte) must still be told apart.
    TEST_F(MessageControllerTest, OnlyTheWholeTypeNameFindsItsRoute)
    {
        using Route = MessageController::Route;
        struct Row {
            std::string_view type;
            Route route;
            bool hasTurnHandler;
        };
        // Each near miss differs from a listed name in one way. HaxdStxrt has the nine characters
        // of HandStart with the third and seventh changed, handStart differs in case, JoinResul
        // and Chats in length. The entry with the zero byte needs its explicit length of 5, since
        // a string_view built from the literal alone would stop after "Seat" and repeat the row
        // above it.
        const Row rows[] = {
            {"HandStart", Route::Queued, true},
            {"HaxdStxrt", Route::Queued, false},
            {"handStart", Route::Queued, false},
            {"TableState", Route::Queued, true},
            {"Seat", Route::Queued, true},
            {std::string_view("Seat\0", 5), Route::Queued, false},
            {"JoinResult", Route::Immediate, false},
            {"JoinResul", Route::Queued, false},
            {"Redirection", Route::Immediate, false},
            {"Chat", Route::Ignored, false},
            {"Chats", Route::Queued, false},
            {"", Route::Queued, false},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.type));
            EXPECT_EQ(MessageController::routeOf(row.type), row.route);
            EXPECT_EQ(MessageController::hasTurnHandler(row.type), row.hasTurnHandler);
        }
        // A look-alike of a listed type reaches no handler and passes the turn on.
        deliver("HaxdStxrt", kServerChannel);
        // HoleCards shows that the look-alike gave up its turn: with the gate left closed it would
        // sit in the queue and not appear in the log.
        deliver("HoleCards", kServerChannel);
        EXPECT_EQ(log.types(), (Types {"TableState", "HoleCards"}));
    }

    TEST_F(MessageControllerTest, OneTimeTopUpResultIsHandledAndTheNextPacketFollowsAtOnce)
    {
        log.behaviour["HandStart"] = Behaviour::Hold;
        deliver("HandStart", kServerChannel);
        deliver("OneTimeTopUpResult", kServerChannel);
        deliver("HoleCards", kServerChannel);
        // The single resume must carry through two packets: OneTimeTopUpResult is recorded by its
        // handler, and HoleCards follows without a second call from the test.
        messages->nextDelayPacketTurn(0);
        EXPECT_EQ(log.types(), (Types {"TableState", "HandStart", "OneTimeTopUpResult", "HoleCards"}));
    }

    TEST_F(MessageControllerTest, TheMessageBufferKeepsTheNewestPacketFirstWithinItsLimit)
    {
        Json payload = Json::object();
        // Two-byte characters, so a cut through the middle of one would show.
        payload.set("note", std::string(300, 'x') + "\xC3\xA9\xC3\xA9\xC3\xA9");
        // The running timestamp gives each packet a text of its own, so the check on the start of
        // the buffer can tell the newest packet from the nineteen before it.
        for (int i = 0; i < 20; ++i) {
            payload.set("timestamp", i);
            deliver("SomethingNew", kServerChannel, payload);
        }
        const std::string buffer = view(0)->messageBuffer.text();
        EXPECT_LE(buffer.size(), PacketLog::kLimit);
        // The buffer has to be filled nearly to the limit, not merely stay below it. The tolerance
        // leaves room for up to three bytes given up so that the cut doesn't split a UTF-8
        // character.
        EXPECT_GT(buffer.size(), PacketLog::kLimit - 4);
        // With a start position of 0, rfind can match nowhere but at the very beginning, which
        // makes this a starts-with test.
        EXPECT_EQ(buffer.rfind(model(0)->curPacket.dump(), 0), 0U);
        // 0xC3 is the first byte of the two-byte character used in the note. A buffer ending on it
        // would have lost the second byte to the cut.
        EXPECT_NE(static_cast<unsigned char>(buffer.back()), 0xC3U);
    }

    TEST_F(MessageControllerTest, RequestBuyChipLeavesThePlayTimeStampAlone)
    {
        deliver("HoleCards", kServerChannel, stamped(111));
        EXPECT_EQ(model(0)->playTimeStamp, "111");
        // The packet is handled like others, as the log shows, but its stamp 222 is passed over
        // and 111 stays. The Round after it moves the value on to 333, so stamping is skipped for
        // this one packet and not switched off.
        deliver("RequestBuyChip", kServerChannel, stamped(222));
        EXPECT_EQ(log.types().back(), "RequestBuyChip");
        EXPECT_EQ(model(0)->playTimeStamp, "111");
        deliver("Round", kServerChannel, stamped(333));
        EXPECT_EQ(model(0)->playTimeStamp, "333");
    }

    TEST_F(MessageControllerTest, AnnouncedRandomBountiesAreSortedHighestFirstWithTheirTexts)
    {
        Json bounties = Json::array();
        // The amounts arrive in neither rising nor falling order, so leaving the list as it came
        // or sorting it the wrong way round both fail.
        for (int64_t bounty : {500, 2000, 1000}) {
            Json entry = Json::object();
            entry.set("bounty", bounty);
            bounties.push(entry);
        }
        Json payload = Json::object();
        payload.set("randomBountyDistribution", bounties);
        deliver("AnnouncingRandomBounty", kServerChannel, payload);
        const Json stored = tournamentOf(0)->randomBountyDistribution;
        ASSERT_EQ(stored.size(), 3U);
        const int64_t expected[] = {2000, 1000, 500};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(stored[i]["bounty"].asInt(), expected[i]);
            // Comparing the text with the formatter's result for the amount in the same position
            // checks that each text belongs to its own entry after the sort.
            EXPECT_EQ(stored[i]["displayBounty"].asString(), Format::CentLongFlexFormatWithCent(expected[i], true));
        }
        EXPECT_EQ(log.types().back(), "AnnouncingRandomBounty");
    }

    TEST_F(MessageControllerTest, ThePacketLogAndThePreviousPacketShowPacketsAsTheirTurnsTookThem)
    {
        // The random-bounty step writes its texts into the packet's own list after the packet was
        // logged; a handler changes the packet it was given later still.
        Json bounties = Json::array();
        Json entry = Json::object();
        entry.set("bounty", 500);
        bounties.push(entry);
        Json payload = Json::object();
        payload.set("randomBountyDistribution", bounties);
        deliver("AnnouncingRandomBounty", kServerChannel, payload);
        const std::string logged = view(0)->messageBuffer.text();
        // The log gives the packet as it was on arrival, while the list stored at the tournament
        // has the added text. Both come from one packet, so the log can't simply read the live
        // node when asked for its text.
        EXPECT_EQ(logged.find("displayBounty"), std::string::npos);
        EXPECT_NE(logged.find("randomBountyDistribution"), std::string::npos);
        EXPECT_TRUE(tournamentOf(0)->randomBountyDistribution[0].has("displayBounty"));

        // This handle shares its node with the packet that was dispatched, so writing through it
        // changes that packet, as a handler that kept it would.
        const Json announced = model(0)->curPacket;
        deliver("HoleCards", kServerChannel);
        // By now HoleCards has had its turn and the announcement lies further back in the log. The
        // change must not reach the text already logged for it.
        announced["payload"].set("late", true);
        deliver("Round", kServerChannel);
        EXPECT_EQ(model(0)->prevPacket["header"]["type"].asString(), "HoleCards");
        const std::string later = view(0)->messageBuffer.text();
        EXPECT_EQ(later.find("late"), std::string::npos);
        EXPECT_EQ(later.find("displayBounty"), std::string::npos);
        EXPECT_EQ(later.rfind(model(0)->curPacket.dump(), 0), 0U);

        // The previous packet was taken when the next turn began: a change before that shows.
        const Json round = model(0)->curPacket;
        // Round is still the current packet here. Its copy is made when PotGather's turn begins,
        // so that copy has seen = 1, and the later write of 2 reaches the original node and not
        // the copy.
        round["payload"].set("seen", 1);
        deliver("PotGather", kServerChannel);
        EXPECT_EQ(model(0)->prevPacket["payload"]["seen"].asInt(), 1);
        round["payload"].set("seen", 2);
        EXPECT_EQ(model(0)->prevPacket["payload"]["seen"].asInt(), 1);
    }

    class BountyHoldTest : public MessageControllerTest {
    protected:
        // The first entry names a winner and the two seats it took bounties from, the second a
        // winner alone. The seat lists expected from it are winners {2, 6} and losers {4, 5}.
        static Json bounties()
        {
            Json first = Json::object();
            first.set("seat", 2);
            first.set("acquiredFrom", Json::parse("[4, 5]"));
            Json second = Json::object();
            second.set("seat", 6);
            Json payload = Json::object();
            payload.set("bounties", Json::array().push(first).push(second));
            return payload;
        }
    };

    // An early Bounties packet is split in two: the seat lists are filled on arrival, while the
    // packet itself is kept in the model and doesn't reach its handler. HandResult sets
    // isGetHandResult and brings the kept packet in directly behind itself.
    TEST_F(BountyHoldTest, BountiesBeforeTheHandResultAreShownRightAfterIt)
    {
        deliver("Bounties", kServerChannel, bounties());
        EXPECT_EQ(log.types(), (Types {"TableState"}));
        EXPECT_EQ(tournamentOf(0)->bountyWinner, (std::vector<int32_t> {2, 6}));
        EXPECT_EQ(tournamentOf(0)->bountyLoser, (std::vector<int32_t> {4, 5}));
        ASSERT_FALSE(model(0)->bountyPacket.isEmpty());

        deliver("HandResult", kServerChannel);
        EXPECT_EQ(play->beforeHandResult, 1);
        EXPECT_TRUE(model(0)->isGetHandResult);
        EXPECT_EQ(log.types(), (Types {"TableState", "HandResult", "Bounties"}));
        EXPECT_EQ(log.handled.back().payload["bounties"].size(), 2U);

        // The next hand start ends the hold.
        deliver("HandStart", kServerChannel);
        // HandStart resets both the flag and the kept packet. Otherwise the next hand would treat
        // its bounties as coming after a result, or still carry those of this hand.
        EXPECT_FALSE(model(0)->isGetHandResult);
        EXPECT_TRUE(model(0)->bountyPacket.isEmpty());
    }

    TEST_F(BountyHoldTest, BountiesAfterTheHandResultAreQueuedAtOnce)
    {
        deliver("HandResult", kServerChannel);
        // isGetHandResult is already set at this point, so the packet goes straight to its handler
        // and nothing is kept in the model.
        deliver("Bounties", kServerChannel, bounties());
        EXPECT_EQ(log.types(), (Types {"TableState", "HandResult", "Bounties"}));
        EXPECT_TRUE(model(0)->bountyPacket.isEmpty());
    }

    TEST_F(BountyHoldTest, BountiesWithoutTheirListOnlyEmptyTheSeatLists)
    {
        deliver("HandResult", kServerChannel);
        deliver("Bounties", kServerChannel, bounties());
        // The full packet before it has filled both lists, which makes the emptying visible. This
        // one stops there: the log still has a single Bounties entry.
        deliver("Bounties", kServerChannel, Json::object());
        EXPECT_TRUE(tournamentOf(0)->bountyWinner.empty());
        EXPECT_TRUE(tournamentOf(0)->bountyLoser.empty());
        EXPECT_EQ(log.types(), (Types {"TableState", "HandResult", "Bounties"}));
    }

    TEST_F(MessageControllerTest, ASelectionRequestWithItsReceiptTimeIsStampedWhenQueued)
    {
        // The clock is set 122 ms later than the receipt time in the payload, so a stamp copied
        // from the receipt time instead of read from the clock would be noticed.
        wallClock->setNowUtcMillis(1767225600123);
        Json withReceipt = Json::object();
        withReceipt.set("requestSelectionReceivedTime", 1767225600001);
        deliver("RequestSelection", kServerChannel, withReceipt);
        EXPECT_EQ(log.handled.back().payload["requestSelectionEnqueueTime"].asInt(), 1767225600123);

        // Without a receipt time the packet still reaches its handler, but no enqueue time is
        // added to it.
        deliver("RequestSelection", kServerChannel, Json::object());
        EXPECT_FALSE(log.handled.back().payload.has("requestSelectionEnqueueTime"));
    }

    TEST_F(MessageControllerTest, AFailingHandlerIsLoggedAndTheTablesTurnPassesOn)
    {
        // The capture has to exist before the deliveries, since the error is logged while
        // deliver() runs.
        engine::log::LogCapture capture;
        log.behaviour["HoleCards"] = Behaviour::Throw;
        log.behaviour["BoardCards"] = Behaviour::Throw;
        deliver("HoleCards", kServerChannel);
        deliver("Round", kServerChannel);
        deliver("BoardCards", kServerChannel, Json::parse(R"({"cards": []})"));
        deliver("PotGather", kServerChannel);
        // Round and PotGather each follow a handler that threw. An exception that left the gate
        // closed would stop the log after HoleCards.
        EXPECT_EQ(log.types(), (Types {"TableState", "HoleCards", "Round", "BoardCards", "PotGather"}));
        EXPECT_TRUE(queue().switchOn);
        EXPECT_TRUE(capture.contains(engine::log::Level::Error, "handler of \"HoleCards\" at slot 0 failed"));
    }

    TEST_F(MessageControllerTest, AFailingHandlerAfterItsHandBackIsNotPassedAgain)
    {
        log.behaviour["HoleCards"] = Behaviour::HandBackThenThrow;
        log.behaviour["Round"] = Behaviour::Hold;
        log.behaviour["HandStart"] = Behaviour::Hold;
        deliver("HandStart", kServerChannel);
        deliver("HoleCards", kServerChannel);
        deliver("Round", kServerChannel);
        deliver("PotGather", kServerChannel);
        // HoleCards hands its turn back, which gives it to Round, and then throws. A failure that
        // passed the turn on regardless would let PotGather run while Round still holds it, and
        // the queue would be empty instead of holding one packet.
        messages->nextDelayPacketTurn(0);
        // The round holds the turn it was handed; the failure after the hand-back changes nothing.
        EXPECT_EQ(log.types(), (Types {"TableState", "HandStart", "HoleCards", "Round"}));
        EXPECT_EQ(queue().size(), 1U);
        EXPECT_FALSE(queue().switchOn);
    }

    TEST_F(MessageControllerTest, AFailingHandlerDropsTheDelayedResumeItAskedFor)
    {
        // Overrides a single handler and keeps the recording ones for the other types. The
        // override writes nothing to the log, which is why HoleCards is absent from the expected
        // list although its handler ran.
        struct DelayThenFail : RecordingPlay {
            using RecordingPlay::RecordingPlay;
            void receiveMessage_HoleCards(TableTurn turn, const Json&) override
            {
                // The resume is requested first and the exception follows, so the failure finds a
                // request already pending for this turn.
                turn.handBackAfter(1.0);
                throw std::runtime_error("failed after asking for a resume");
            }
        };
        view(0)->node()->parent()->addComponent<DelayThenFail>(&log);
        log.behaviour["Round"] = Behaviour::Hold;
        log.behaviour["PotGather"] = Behaviour::Hold;
        deliver("HoleCards", kServerChannel);
        deliver("Round", kServerChannel);
        deliver("PotGather", kServerChannel);
        // The failure has already passed the turn to Round, which holds it. Two seconds go well
        // beyond the requested 1.0 s; a resume that was still alive would take the turn from Round
        // and run PotGather.
        runner.advance(2.0);
        EXPECT_EQ(log.types(), (Types {"TableState", "Round"}));
    }

    TEST_F(MessageControllerTest, APacketWithoutPayloadPassesTheTurnOn)
    {
        log.behaviour["HandStart"] = Behaviour::Hold;
        deliver("HandStart", kServerChannel);
        Json bare = packet("HoleCards", kServerChannel);
        // The packet is built whole and then stripped, so its header still leads it to the table
        // and into the queue. Its turn comes, no handler is called, and Round follows.
        bare.remove("payload");
        messages->callbackMessage(bare);
        deliver("Round", kServerChannel);
        messages->nextDelayPacketTurn(0);
        EXPECT_EQ(log.types(), (Types {"TableState", "HandStart", "Round"}));
    }

    TEST_F(MessageControllerTest, PacketsForNoTableAreDropped)
    {
        // Server channel 9 is bound to no table and names no slot; channel 2 is unbound and slot 2
        // has no view.
        deliver("HoleCards", 9);
        deliver("HoleCards", 2);
        // Invite and Redirection are delivered with channel -1 elsewhere in these tests, but a
        // packet meant for a table finds none under that number. The checks below make sure it
        // doesn't fall back to slot 0.
        deliver("HoleCards", -1);
        EXPECT_EQ(log.types(), (Types {"TableState"}));
        EXPECT_TRUE(queue().empty());
    }

    TEST_F(MessageControllerTest, ABrokenPacketTextIsDroppedAndTheNextOneDispatched)
    {
        engine::log::LogCapture capture;
        // The text breaks off inside a key. The parse error is logged and doesn't leave
        // callbackMessage, so the next text is dispatched as usual.
        messages->callbackMessage(std::string(R"({"header": {"type": "HoleCards", "channel": 30}, "payl)"));
        EXPECT_TRUE(capture.contains(engine::log::Level::Error, "no JSON"));
        messages->callbackMessage(packet("HoleCards", kServerChannel).dump());
        EXPECT_EQ(log.types(), (Types {"TableState", "HoleCards"}));
    }

    TEST_F(MessageControllerTest, TheTableStateTakesItsPreStepsAndHidesTheSpinner)
    {
        view(0)->loadingSpinner()->spinOn();
        // Spinner and flags are first set to the opposite of what is expected, because the
        // TableState run by the fixture's constructor has already left its marks on them.
        model(0)->isGetHandResult = true;
        PokerModel::tessaryModel->isGetStartFirstTableState = false;
        bindSlot0(kServerChannel);
        EXPECT_TRUE(PokerModel::tessaryModel->isGetStartFirstTableState);
        EXPECT_TRUE(model(0)->isRunningTableState);
        EXPECT_FALSE(model(0)->isGetHandResult);
        EXPECT_FALSE(view(0)->loadingSpinner()->isSpinning());
        EXPECT_EQ(co->serverChannels.back(), kServerChannel);
    }

    TEST_F(MessageControllerTest, RankingsOfThePlayersSeatMarkTheRankAndAskStatistics)
    {
        model(0)->mySeat = 3;
        Json rank = Json::object();
        rank.set("seat", 3);
        Json payload = Json::object();
        payload.set("ranks", Json::array().push(rank));
        // The entry's seat 3 equals mySeat, which marks the player as ranked and asks for the
        // statistics of slot 0.
        deliver("Rankings", kServerChannel, payload);
        EXPECT_TRUE(tournamentOf(0)->isRanked);
        EXPECT_EQ(dataSet->requests, (std::vector<std::string> {"statistics 0"}));

        payload.set("handForHand", true);
        deliver("Rankings", kServerChannel, payload);
        // With handForHand set no further statistics are requested, so the count stays at 1,
        // though the packet still goes to its handler.
        EXPECT_EQ(dataSet->requests.size(), 1U);
        EXPECT_EQ(log.types().back(), "Rankings");
    }

    TEST_F(MessageControllerTest, RankingsWithoutASeatNeverRankAPlayerWithoutOne)
    {
        // A player who holds no seat (-1) is not ranked by entries that name no seat or a broken one.
        for (const char* entry : {R"({"rank": 4})", R"({"seat": null})", R"({"seat": "x"})"}) {
            SCOPED_TRACE(entry);
            model(0)->mySeat = -1;
            // Reset for each entry, so that a rank wrongly set by one of them isn't blamed on the
            // next. If an absent or broken seat were read as -1, it would match the -1 of a player
            // without a seat.
            tournamentOf(0)->isRanked = false;
            deliver("Rankings", kServerChannel, Json::parse(std::string(R"({"ranks": [)") + entry + "]}"));
            EXPECT_FALSE(tournamentOf(0)->isRanked);
            EXPECT_TRUE(dataSet->requests.empty());
            EXPECT_EQ(log.types().back(), "Rankings");
        }
    }

    TEST_F(MessageControllerTest, ARedirectionIsReportedOnTheFocusedTableWhoseButtonReloadsTheScene)
{
    // The packet names no table, yet the message needs one to appear on; slot 0 has the focus
    // here. Pressing the button leaves the scene load pending, which is as far as the test goes.
    deliver("Redirection", -1);
    EXPECT_EQ(popupOf(0)->shownMessage(), "503");
    EXPECT_EQ(popupOf(0)->shownType(), 99);
    popupOf(0)->OnClickOneButton();
    EXPECT_TRUE(engine.scenes().isLoadPending());
}

// ---- Invitations ----

    class InvitationTest : public MessageControllerTest {
    protected:
        // The tracker answers the running count; the invitation goes on in the next frame.
        void answerCount(int32_t count)
        {
            // Takes the place of the server's reply to the RegisteredGames request. The frame
            // after it is needed because the invitation isn't carried on inside the callback, and
            // checks made before it would find nothing done.
            tracker->CallBackRunningCount(count);
            runner.frame();
        }

        // An empty tableNumber leaves the member out altogether, as in the tournament invitation
        // below, instead of sending a placeholder value.
        static Json invitation(const std::string& playType, int32_t gameNumber, std::optional<int32_t> tableNumber)
        {
            Json payload = Json::object();
            payload.set("playType", playType);
            payload.set("gameNumber", gameNumber);
            if (tableNumber) {
                payload.set("tableNumber", *tableNumber);
            }
            payload.set("timestamp", 1767225600999);
            payload.set("timeout", 25);
            return payload;
        }
    };

    TEST_F(InvitationTest, WithFewerThanFiveGamesTheInvitationIsAcknowledgedAndOpened)
    {
        deliver("Invite", -1, invitation("Cash", 200, 4));
        ASSERT_EQ(sentOf("RegisteredGames").size(), 1U);
        // Four running games is the highest count that still lets an invitation through; the next
        // test uses five and gets the limit message.
        answerCount(4);
        const auto acks = sentOf("InvitationAcknowledgement");
        ASSERT_EQ(acks.size(), 1U);
        EXPECT_EQ(acks[0].channel, -1);
        // The timestamp arrived as a number and is returned as a string. Comparing whole Json
        // values checks the type along with the digits.
        EXPECT_EQ(acks[0].payload["timestamp"], Json("1767225600999"));
        ASSERT_NE(view(1), nullptr);
        EXPECT_EQ(model(1)->gameNumber, 200);
        EXPECT_EQ(model(1)->tableNumber, 4);
        EXPECT_TRUE(model(1)->isInvite);
        EXPECT_EQ(model(1)->inviteWaitTimeout, 25);
        EXPECT_EQ(dataSet->requests, (std::vector<std::string> {"games 200/4/-1/Cash"}));
    }

    TEST_F(InvitationTest, WithFiveGamesTheLimitIsShownAndNothingIsAcknowledged)
    {
        deliver("Invite", -1, invitation("Cash", 200, 4));
        answerCount(5);
        EXPECT_TRUE(sentOf("InvitationAcknowledgement").empty());
        EXPECT_EQ(popupOf(0)->shownType(), 9);
        EXPECT_EQ(view(1), nullptr);
    }

    TEST_F(InvitationTest, AnInvitationToAnOpenTableAsksThatTableToJoin)
    {
        // The table is opened beforehand with the same game 200 and table 4 as the invitation. The
        // channel list must therefore stay at two entries, slot 0 and this one, instead of gaining
        // a third.
        const int32_t slot = connect->addNewChannel(200, 4, -1, false, -1, "Cash");
        model(slot)->tableTitle = "Riverside";
        model(slot)->limitType = "no";
        deliver("Invite", -1, invitation("Cash", 200, 4));
        answerCount(1);
        EXPECT_EQ(tessary->channelList.size(), 2U);
        // The camera moves to the invited table; the focus follows.
        EXPECT_EQ(tessary->targetChannel, slot);
        runner.advance(0.5);
        // targetChannel changes at once, gameChannel after the move has had its time, hence the
        // half second in between.
        EXPECT_EQ(tessary->gameChannel, slot);
        EXPECT_EQ(popupOf(slot)->shownType(), 7);
        EXPECT_EQ(popupOf(slot)->shownMessage(), "A seat is free at Riverside - No Limit.");
    }

    TEST_F(InvitationTest, ATournamentInvitationOpensItsGameWithTheEntryState)
    {
        Json payload = invitation("SitGo", 300, std::nullopt);
        payload.set("entranceFrom", 12);
        payload.set("entryIndex", "");
        payload.set("entranceExpiryTime", 1767225700000);
        deliver("Invite", -1, payload);
        answerCount(0);
        EXPECT_TRUE(state->isInvite);
        EXPECT_EQ(PokerModel::tessaryModel->entranceExpiryTime, "1767225700000");
        ASSERT_EQ(tessary->channelList.size(), 2U);
        const ChannelEntry& entry = tessary->channelList.back();
        // The invitation carries no table number, and the channel entry records that as -1.
        EXPECT_EQ(entry.tableNumber, -1);
        EXPECT_EQ(entry.entranceFrom, 12);
        EXPECT_EQ(entry.entryIndex, -1);
        EXPECT_EQ(entry.specificPlayType, "SitGo");
    }

    TEST_F(InvitationTest, AnInvitationThatNamesNoGameOpensNoTable)
    {
        engine::log::LogCapture capture;
        // Both kinds of invitation are tried, one with a table number and one without. Even with a
        // running count of 0 neither may open a table, raise the invite flag or request game data.
        for (const char* payload : {R"({"playType": "Cash", "tableNumber": 4})", R"({"playType": "SitGo"})"}) {
            SCOPED_TRACE(payload);
            deliver("Invite", -1, Json::parse(payload));
            answerCount(0);
        }
        EXPECT_EQ(tessary->channelList.size(), 1U);
        EXPECT_EQ(view(1), nullptr);
        EXPECT_FALSE(state->isInvite);
        EXPECT_TRUE(dataSet->requests.empty());
        EXPECT_TRUE(capture.contains(engine::log::Level::Error, "names no game"));
    }

    TEST_F(InvitationTest, TheTrackersAnswerJudgesTheInvitationAtOnce)
    {
        deliver("Invite", -1, invitation("Cash", 200, 4));
        // Here the list of games arrives as a packet instead of through answerCount. Its one
        // element makes the running count 1, below the limit, so the waiting invitation is
        // acknowledged a frame later.
        deliver("RegisteredGames", -1,
            Json::parse(R"({"elements": [{"playType": "Cash", "gameNumber": 5, "tableNumber": 1}]})"));
        runner.frame();
        EXPECT_EQ(sentOf("InvitationAcknowledgement").size(), 1U);
        EXPECT_EQ(tracker->totalRunningCnt, 1);
    }

    TEST_F(InvitationTest, AFailedCountOnlyHidesTheSpinner)
    {
        view(0)->loadingSpinner()->spinOn();
        deliver("Invite", -1, invitation("Cash", 200, 4));
        // Checks on both sides of the timeout: 0.1 s before it the spinner still turns, 0.1 s
        // after it the spinner is gone. The invitation is dropped with it, neither acknowledged
        // nor opened.
        runner.advance(RegisteredGamesController::kCountTimeoutSeconds - 0.1);
        EXPECT_TRUE(view(0)->loadingSpinner()->isSpinning());
        runner.advance(0.2);
        EXPECT_FALSE(view(0)->loadingSpinner()->isSpinning());
        EXPECT_TRUE(sentOf("InvitationAcknowledgement").empty());
        EXPECT_EQ(view(1), nullptr);
    }

    // The client's table scene with its own handlers, which hand every queued packet's turn back
    // at once.
    class RealReceiversTest : public testsupport::TableSceneFixture {
    protected:
        // Game 100 and table 7 are set on the Global component before the scene is entered, and
        // the snapshot names the same pair. Its delivery ties slot 0 to the server channel, which
        // the first test below asserts before relying on it.
        RealReceiversTest()
        {
            Global* state = root->addComponent<Global>();
            state->setEnabled(false);
            state->gameNumber = 100;
            state->tableNumber = 7;
            enterTableScene();
            Json snapshot = Json::object();
            snapshot.set("gameNumber", 100);
            snapshot.set("tableNumber", 7);
            deliver("TableState", kServerChannel, snapshot);
        }

        static constexpr int32_t kServerChannel = 30;
    };

    TEST_F(RealReceiversTest, TenThousandPacketsThatHandBackAtOnceRunInOnePassWithoutDeepeningTheStack)
    {
        constexpr int kPackets = 10000;
        ASSERT_EQ(scene.connect->getConnectChannel(0), kServerChannel);
        // Held back by the table's lock, the packets wait; freeing the table runs them all.
        tournamentOf(0)->packetLock = true;
        for (int index = 0; index < kPackets; ++index) {
            Json payload = Json::object();
            payload.set("n", index);
            payload.set("seat", -1);
            deliver(index % 2 == 0 ? "DealerSeat" : "Seat", kServerChannel, payload);
        }
        DelayPacketQueue& queue = view(0)->delayQueue;
        ASSERT_EQ(queue.size(), static_cast<std::size_t>(kPackets));
        tournamentOf(0)->packetLock = false;
        // All 10000 turns come out of this one call. If each hand-back called the next handler
        // from within the previous one, the stack would grow with the number of packets; the run
        // has to return to a loop between turns.
        scene.messages->nextDelayPacketTurn(0);
        EXPECT_TRUE(queue.empty());
        EXPECT_TRUE(queue.switchOn);
        EXPECT_EQ(model(0)->curPacket["payload"]["n"].asInt(), kPackets - 1);
        // The packets are numbered from 0, so the last one is 9999 and the copy of its predecessor
        // 9998. Both values together show that the run ended in order and skipped nothing at its
        // end.
        EXPECT_EQ(model(0)->prevPacket["payload"]["n"].asInt(), kPackets - 2);
        // The next packet is taken at once, through the open gate.
        deliver("DealerSeat", kServerChannel, Json::parse(R"({"n": -1})"));
        EXPECT_EQ(model(0)->curPacket["payload"]["n"].asInt(), -1);
        EXPECT_TRUE(queue.switchOn);
    }

    // Held back behind the table's lock, a flood of packets takes its room; once it has run,
    // the queue gives that room back instead of keeping it for the next flood.
    TEST_F(RealReceiversTest, ADrainedFloodOfAHundredThousandPacketsGivesItsMemoryBack)
    {
        DelayPacketQueue& queue = view(0)->delayQueue;
        // The bytes in use when the flood has arrived, and once it has run.
        const auto flood = [&](int packets) {
            tournamentOf(0)->packetLock = true;
            for (int index = 0; index < packets; ++index) {
                Json payload = Json::object();
                payload.set("n", index);
                deliver(index % 2 == 0 ? "DealerSeat" : "Seat", kServerChannel, payload);
            }
            EXPECT_EQ(queue.size(), static_cast<std::size_t>(packets));
            // Measured while the lock still holds, with the whole flood in the queue; the second
            // figure is taken after the queue has run empty.
            const size_t atTheHeight = testsupport::heapBytesInUse();
            tournamentOf(0)->packetLock = false;
            scene.messages->nextDelayPacketTurn(0);
            EXPECT_TRUE(queue.empty());
            return std::pair {atTheHeight, testsupport::heapBytesInUse()};
        };
        // A small flood first, so what the table makes once (its seats, its logs) is there before.
        flood(2 * static_cast<int>(DelayPacketQueue::kKeptRoom));
        // The baseline comes after the small flood, so memory that is allocated once and kept
        // counts in it and not as growth from the large flood.
        const size_t before = testsupport::heapBytesInUse();
        const auto [atTheHeight, after] = flood(100000);
        // A lower bound that proves the flood really took room: the queue needs at least one Json
        // handle for each of its 100000 packets.
        EXPECT_GT(atTheHeight, before + 100000 * sizeof(Json));
        // The 4 KiB allow for small leftovers, far less than the room of the flood. The message is
        // printed only when the check fails, and then after is larger than before, so their
        // unsigned difference can't wrap.
        EXPECT_LT(after, before + 4 * 1024) << atTheHeight - before << " bytes at the height, " << after - before
                                            << " after";
    }

} // namespace
} // namespace sessiontest
