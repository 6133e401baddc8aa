// The players' notes on a table's seats: a full list, a partial one and the note senders.
#include "packets/GamesApiPlayerNote.h"

#include "tests/table/SeatedTableFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Json;

// Every test starts from a seated table whose seat 2 already carries a note, so a delivered list
// can be seen both adding notes and clearing them. sendNotes passes a PlayerNotes packet through
// the table and the tests read the outcome back from the seats. The last test goes the other way:
// it calls the senders and reads what reached the bridge.
class GamesApiPlayerNoteTest : public testtable::SeatedTableFixture {
protected:
    void SetUp() override
    {
        SeatedTableFixture::SetUp();
        sendTableState(0);
        // The player on seat 2 carries a note from earlier.
        seats()->setNoteInfo("ext-1101", "", "Down", true);
    }

    std::string style(int32_t seat) const { return seats()->player(seat)->getNoteInfo()["style"].asString(); }
    bool isNoted(int32_t seat) const { return seats()->player(seat)->getNoteInfo()["isNote"].asBool(); }
    void sendNotes(const std::string& notes, bool isPartial)
    {
        Json payload = Json::object();
        payload.set("notes", Json::parse(notes));
        // The member is left out instead of being sent as false, so the full list also covers a
        // payload without it.
        if (isPartial) {
            payload.set("isPartialUpdate", true);
        }
        deliver("PlayerNotes", kChannel, payload);
        runner.frame();
    }
};

TEST_F(GamesApiPlayerNoteTest, AFullListMarksItsPlayersAndClearsTheOthers)
{
    ASSERT_TRUE(isNoted(2));
    // ext-1103 sits on seat 5, while ext-1101 on seat 2 is missing from the list and so loses its
    // note.
    sendNotes(R"({"ext-1103": {"text": "", "styles": "Dot"}, "ext-1001": {"text": "", "styles": "Up"},
        "ext-9999": {"text": "", "styles": "Up"}})", false);
    EXPECT_TRUE(isNoted(5));
    EXPECT_EQ(style(5), "Dot");
    EXPECT_FALSE(isNoted(2));
    // The user's own id and a player who sits elsewhere mark no seat.
    EXPECT_FALSE(isNoted(0));
    // The handler must give the turn back, or later packets would wait behind it.
    EXPECT_TRUE(view(0)->delayQueue.empty());
}

TEST_F(GamesApiPlayerNoteTest, APartialListLeavesTheOtherNotes)
{
    sendNotes(R"({"ext-1103": {"text": "", "styles": "Dot"}})", true);
    EXPECT_EQ(style(5), "Dot");
    EXPECT_TRUE(isNoted(2));
    EXPECT_EQ(style(2), "Down");
}

TEST_F(GamesApiPlayerNoteTest, TheSendersUseTheTablesChannelAndTheFetchNone)
{
    auto* notes = GamesApiPlayerNote::gamesApiPlayerNote;
    ASSERT_NE(notes, nullptr);
    notes->sendMessage_AddPlayerNote(0, "ext-1103", "", "Blue");
    notes->sendMessage_RemovePlayerNote(0, "ext-1103");
    notes->sendMessage_FetchPlayerNotes("ext-1103");
    const auto added = bridge.sentOf("AddPlayerNote");
    ASSERT_EQ(added.size(), 1U);
    EXPECT_EQ(added[0].channel, kChannel);
    // Comparing the dump fixes the member order as well as the values.
    EXPECT_EQ(added[0].payload.dump(), R"({"externalId":"ext-1103","note":{"text":"","styles":"Blue"}})");
    ASSERT_EQ(bridge.sentOf("RemovePlayerNote").size(), 1U);
    const auto fetched = bridge.sentOf("FetchPlayerNotes");
    ASSERT_EQ(fetched.size(), 1U);
    EXPECT_FALSE(fetched[0].hasChannel());
}

} // namespace
