// The bridge's promise-style requests: the packet each sends, the one pending slot per kind, the
// 10 s time-out, and which answer settles which request.
#include "tests/lobby/LobbyFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::Json;
using engine::Promise;

// Runs the requests against an opened lobby. Each test asks the bridge for a promise, reads the
// packet it sent, then plays the server's part with answer or moves the clock with runner.advance,
// and looks at the promise's state.
class SocketControllerPromisesTest : public testlobby::LobbyFixture {
protected:
    void SetUp() override
    {
        enterLobby();
        // Discards what was sent while the lobby opened, so lastSent and the checks for an empty
        // list see the test's own requests only.
        sent.clear();
    }

    // Calls the bridge's callback directly with a complete packet, so encoding, pieces and the web
    // view play no part. The payload must be valid JSON text.
    void answer(const std::string& type, const std::string& payload)
    {
        bridge->callback_socketMessage(R"({"header":{"type":")" + type + R"("},"payload":)" + payload + "}");
    }

    // Joins type and payload into one line such as "OwnedTickets {}", or gives an empty string
    // when nothing was sent, so a request that sends nothing shows up as a mismatch and not as a
    // read from an empty list.
    std::string lastSent() const
    {
        return sent.sent.empty() ? std::string() : sent.sent.back().type + " " + sent.sent.back().payload.dump();
    }
};

TEST_F(SocketControllerPromisesTest, EachRequestSendsItsPacketWithoutAChannel)
{
    struct Case {
        std::function<Promise<Json>(SocketController&)> request;
        std::string packet;
    };
    // Packets are compared as text, so key order counts as well. A game number is sent as the
    // number 901 in buddy and note requests but as the text "901" in a data set's filter, while a
    // stakee stays text even when it looks like a number. The stake number 4400000001 does not fit
    // in 32 bits and must arrive uncut.
    const Case cases[] = {
        {[](SocketController& b) { return b.fetchStakingVerifiedAccountPromise(); }, "FetchStakingVerifiedAccount {}"},
        {[](SocketController& b) { return b.getGameDetailsWithPromise("scheduled", 901); },
            R"(DataSet {"classes":["game-details","tournament","scheduled","901"],"viewport":{"where":0,"size":1,"buffer":0},"useCache":false})"},
        {[](SocketController& b) { return b.getStakingDataSetByGameNumberWithPromise(901); },
            R"(DataSet {"classes":["stakings"],"viewport":{"where":["gameNumber","901"],"size":1000,"buffer":0},"useCache":false})"},
        {[](SocketController& b) { return b.getStakingDataSetByStakeeWithPromise("ann \"the\" bold"); },
            R"(DataSet {"classes":["stakings"],"viewport":{"where":["stakee","ann \"the\" bold"],"size":1000,"buffer":0},"useCache":false})"},
        {[](SocketController& b) { return b.getStakingDataSetByStakeNumberWithPromise(4400000001); },
            R"(DataSet {"classes":["stakings","4400000001"],"viewport":{"where":0,"size":1,"buffer":0},"useCache":false})"},
        {[](SocketController& b) { return b.getStakingSubscriptionDataSetByGameNumberWithPromise("gameNumber", "901"); },
            R"(DataSet {"classes":["staking-subscriptions"],"viewport":{"where":["gameNumber","901"],"size":1000,"buffer":0},"useCache":false})"},
        {[](SocketController& b) { return b.getOwnedTicketsWithPromise(); }, "OwnedTickets {}"},
        {[](SocketController& b) { return b.getReentranceStatWithPromise(901); }, R"(ReentranceState {"gameNumber":901})"},
        {[](SocketController& b) { return b.addPlayerBuddiesWithPromise("ext-1"); },
            R"(AddPlayerBuddy {"externalId":"ext-1","scope":"staking"})"},
        {[](SocketController& b) { return b.removePlayerBuddiesWithPromise("ext-1"); },
            R"(RemovePlayerBuddy {"externalId":"ext-1","scope":"staking"})"},
        {[](SocketController& b) { return b.fetchPlayerBuddiesWithPromise("gameNumber", "901"); },
            R"(FetchPlayerBuddies {"scope":"staking","gameNumber":901})"},
        {[](SocketController& b) { return b.fetchPlayerBuddiesWithPromise("stakee", "901"); },
            R"(FetchPlayerBuddies {"scope":"staking","stakee":"901"})"},
        {[](SocketController& b) { return b.addPlayerNoteWithPromise("ext-1", "Calls light"); },
            R"(AddPlayerNote {"externalId":"ext-1","scope":"staking","note":{"text":"Calls light","styles":"Basic"}})"},
        {[](SocketController& b) { return b.removePlayerNoteWithPromise("ext-1"); },
            R"(RemovePlayerNote {"externalId":"ext-1","scope":"staking"})"},
        {[](SocketController& b) { return b.fetchPlayerNotesWithPromise("gameNumber", "-3"); },
            R"(FetchPlayerNotes {"scope":"staking","gameNumber":-3})"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.packet);
        // Some rows use the same kind of request as an earlier one. The new promise is pending all
        // the same, because it takes over the slot.
        const Promise<Json> promise = row.request(*bridge);
        EXPECT_TRUE(promise.isPending());
        EXPECT_EQ(lastSent(), row.packet);
        EXPECT_FALSE(sent.sent.back().hasChannel());
    }
}

TEST_F(SocketControllerPromisesTest, AGameNumberThatIsNoNumberSendsNothing)
{
    // An empty text, trailing letters and 2 to the power of 32, one more than 32 bits can hold. In
    // each case the promise comes back already rejected and no packet leaves, so there is no
    // time-out to wait for.
    for (const char* value : {"", "90x", "4294967296"}) {
        SCOPED_TRACE(value);
        const Promise<Json> buddies = bridge->fetchPlayerBuddiesWithPromise("gameNumber", value);
        const Promise<Json> notes = bridge->fetchPlayerNotesWithPromise("gameNumber", value);
        EXPECT_TRUE(buddies.isRejected());
        EXPECT_TRUE(notes.isRejected());
        EXPECT_TRUE(sent.sent.empty());
    }
}

TEST_F(SocketControllerPromisesTest, ARequestWithoutAnAnswerRejectsTenSecondsAfterTheLatest)
{
    const Promise<Json> first = bridge->getOwnedTicketsWithPromise();
    // Puts the second request at 3 s, so its limit falls at 13 s while the first one's would have
    // been at 10 s.
    runner.advance(3);
    const Promise<Json> second = bridge->getOwnedTicketsWithPromise();
    // The replaced request ends at once, with the time-out's empty message.
    ASSERT_TRUE(first.isRejected());
    EXPECT_EQ(first.error().message, "");
    // Moves the clock to 12.9 s. That is past the first request's limit, so this also shows that
    // the old timer does not reject the new promise. The next step reaches 13.1 s.
    runner.advance(PendingRequest<Json>::kTimeOutSeconds - 0.1);
    EXPECT_TRUE(second.isPending());
    runner.advance(0.2);
    ASSERT_TRUE(second.isRejected());
    EXPECT_EQ(second.error().message, "");
    // A late answer finds the slot empty; the lobby still hears it.
    answer("OwnedTicketsResult", "{}");
    // Settling a promise and passing the packet on are independent: the lobby gets the packet even
    // when no request is waiting for it.
    EXPECT_EQ(lobby->lastSocketMessage()["header"]["type"].asString(), "OwnedTicketsResult");
}

TEST_F(SocketControllerPromisesTest, TheAnswerResolvesTheNewestRequestWithTheWholePacket)
{
    const Promise<Json> first = bridge->getOwnedTicketsWithPromise();
    runner.advance(3);
    const Promise<Json> second = bridge->getOwnedTicketsWithPromise();
    answer("OwnedTicketsResult", R"({"tickets":[7]})");
    ASSERT_TRUE(second.isResolved());
    // The value is the full packet with its header, so callers have to go through "payload" to
    // reach the tickets.
    EXPECT_EQ(second.value().dump(), R"({"header":{"type":"OwnedTicketsResult"},"payload":{"tickets":[7]}})");
    EXPECT_FALSE(bridge->defferedForOwnedTicket.isPending());
    // Goes past both time-outs to show that a resolved promise stays resolved.
    runner.advance(20);
    EXPECT_TRUE(second.isResolved());
    EXPECT_TRUE(first.isRejected());
}

TEST_F(SocketControllerPromisesTest, AnAnswerSettlesOnlyTheKindItsTestsName)
{
    // Three kinds are open at once and all are answered by the type PlayerBuddies, so the scope
    // and the flags have to decide which one is meant.
    const Promise<Json> add = bridge->addPlayerBuddiesWithPromise("ext-1");
    const Promise<Json> remove = bridge->removePlayerBuddiesWithPromise("ext-1");
    const Promise<Json> fetch = bridge->fetchPlayerBuddiesWithPromise("stakee", "ann");
    // The flag "Added" settles the add request alone; the fetch stays open although the type and
    // scope fit it too.
    answer("PlayerBuddies", R"({"scope":"staking","flags":["Added"]})");
    EXPECT_TRUE(add.isResolved());
    EXPECT_TRUE(remove.isPending());
    EXPECT_TRUE(fetch.isPending());
    // Another scope answers nothing.
    answer("PlayerBuddies", R"({"scope":"friends","flags":["Removed"]})");
    EXPECT_TRUE(remove.isPending());
    // A flag that names neither adding nor removing counts as the answer to the fetch.
    answer("PlayerBuddies", R"({"scope":"staking","flags":["Moved"]})");
    EXPECT_TRUE(fetch.isResolved());
    EXPECT_TRUE(remove.isPending());

    const Promise<Json> addNote = bridge->addPlayerNoteWithPromise("ext-1", "x");
    const Promise<Json> notes = bridge->fetchPlayerNotesWithPromise("stakee", "ann");
    // An answer without any flags is likewise taken as the fetched list, and the waiting add
    // request is left alone.
    answer("PlayerNotes", R"({"scope":"staking"})");
    EXPECT_TRUE(notes.isResolved());
    EXPECT_TRUE(addNote.isPending());
}

TEST_F(SocketControllerPromisesTest, StakingListsAreToldApartByTheirFilter)
{
    // All five requests wait for the type DataSetResult, so each answer below has to be matched by
    // its classes and its filter. After most answers a neighbouring promise is checked as still
    // pending.
    const Promise<Json> byStake = bridge->getStakingDataSetByStakeNumberWithPromise(55);
    const Promise<Json> byGame = bridge->getStakingDataSetByGameNumberWithPromise(901);
    const Promise<Json> byStakee = bridge->getStakingDataSetByStakeeWithPromise("ann");
    const Promise<Json> subscriptions = bridge->getStakingSubscriptionDataSetByGameNumberWithPromise("gameNumber", "901");
    const Promise<Json> details = bridge->getGameDetailsWithPromise("sit-and-go", 901);

    answer("DataSetResult", R"({"classes":["stakings"],"where":["gameNumber","901"],"elements":{}})");
    EXPECT_TRUE(byGame.isResolved());
    EXPECT_TRUE(byStake.isPending());
    // The filter of a single stake is the number 0. The text "0" does not match, although the
    // classes are right.
    answer("DataSetResult", R"({"classes":["stakings","55"],"where":"0","elements":{}})");
    EXPECT_TRUE(byStake.isPending());
    answer("DataSetResult", R"({"classes":["stakings","55"],"where":0,"elements":{}})");
    EXPECT_TRUE(byStake.isResolved());
    // Fits the subscriptions by class and the stakee request by filter, but neither by both, so
    // nothing is settled.
    answer("DataSetResult", R"({"classes":["staking-subscriptions"],"where":["stakee","ann"]})");
    EXPECT_TRUE(subscriptions.isPending());
    EXPECT_TRUE(byStakee.isPending());
    answer("DataSetResult", R"({"classes":["stakings"],"where":["stakee","ann"]})");
    EXPECT_TRUE(byStakee.isResolved());
    answer("DataSetResult", R"({"classes":["staking-subscriptions"],"where":["gameNumber","901"]})");
    EXPECT_TRUE(subscriptions.isResolved());
    // The type differs from the awaited one by a single letter, so the matching class does not
    // help.
    answer("DataSetsResult", R"({"classes":["game-details"]})");
    EXPECT_TRUE(details.isPending());
    // Extra classes after "game-details" do no harm, and this kind needs no filter in the answer.
    answer("DataSetResult", R"({"classes":["game-details","tournament"]})");
    EXPECT_TRUE(details.isResolved());
}

TEST_F(SocketControllerPromisesTest, AFailedAnswerLeavesItsRequestToTheTimeOut)
{
    const Promise<Json> details = bridge->getGameDetailsWithPromise("sit-and-go", 901);
    // Class and type fit, but the "failure" member keeps the answer from settling the promise. The
    // caller learns of it only as a time-out, without the reason "500".
    answer("DataSetResult", R"({"classes":["game-details"],"failure":"500"})");
    EXPECT_TRUE(details.isPending());
    runner.advance(PendingRequest<Json>::kTimeOutSeconds + 0.1);
    EXPECT_TRUE(details.isRejected());
}

TEST_F(SocketControllerPromisesTest, TheNamedOperationsActOnTheirOwnSlot)
{
    const Promise<Json> verified = bridge->fetchStakingVerifiedAccountPromise();
    const Promise<Json> reentry = bridge->getReentranceStatWithPromise(3);
    // Empties the re-entry slot alone; the account request beside it must stay pending.
    bridge->reject_defferedForGetReentranceStatWithPromise();
    EXPECT_TRUE(reentry.isRejected());
    EXPECT_TRUE(verified.isPending());
    // The given document becomes the promise's value as it stands, so it needs the same "payload"
    // level that a received packet has.
    bridge->resolve_deferredForVerifiedAccount(Json::parse(R"({"payload":{"verified":true}})"));
    ASSERT_TRUE(verified.isResolved());
    EXPECT_TRUE(verified.value()["payload"]["verified"].asBool());
    // On an empty slot both do nothing.
    bridge->reject_deferredForVerifiedAccount();
    // Both slots were emptied above. Settling them again must neither fail nor open a new request.
    bridge->resolve_defferedForGetReentranceStatWithPromise(Json::object());
    EXPECT_FALSE(bridge->deferredForVerifiedAccount.isPending());
}

} // namespace
