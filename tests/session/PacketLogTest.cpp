// Tests of a table's packet log: newest first, within its limit, as the packets were when logged,
// and never a password.
#include "session/PacketLog.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Json;

Json packetOf(int number, std::size_t noteLength)
{
    Json packet = Json::object();
    packet.set("n", number);
    // Two-byte characters, so a cut through the middle of one would show.
    std::string note;
    while (note.size() < noteLength) {
        note += "\xC3\xA9";
    }
    packet.set("note", note);
    return packet;
}

TEST(PacketLogTest, ReadsAsTheNewestTextsFirstCutAtACharacterWithinTheLimit)
{
    for (const std::size_t noteLength : {0U, 7U, 100U, 1499U, 2999U, 4000U}) {
        SCOPED_TRACE(noteLength);
        PacketLog log;
        std::string expected;
        for (int number = 0; number < 40; ++number) {
            const Json packet = packetOf(number, noteLength);
            expected = packet.dump() + expected;
            log.prepend(packet);
            if (number % 7 == 3) {
                log.prepend(std::string("sent ") + std::to_string(number));
                expected = "sent " + std::to_string(number) + expected;
            }
        }
        std::size_t end = std::min(expected.size(), PacketLog::kLimit);
        while (end < expected.size() && end > 0 && (static_cast<unsigned char>(expected[end]) & 0xC0U) == 0x80U) {
            --end;
        }
        EXPECT_EQ(log.text(), expected.substr(0, end));
    }
}

TEST(PacketLogTest, APacketChangedAfterItWasLoggedReadsAsItWas)
{
    PacketLog log;
    Json packet = Json::parse(R"({"header":{"type":"Round"},"payload":{"round":"FirstBet"}})");
    log.prepend(packet);
    packet["payload"].set("round", "SecondBet");
    log.prepend(packet);
    EXPECT_EQ(log.text(), R"({"header":{"type":"Round"},"payload":{"round":"SecondBet"}})"
                          R"({"header":{"type":"Round"},"payload":{"round":"FirstBet"}})");
}

TEST(PacketLogTest, ASnapshotOfAnUnchangedLoggedPacketIsTheOneTheLogTook)
{
    PacketLog log;
    Json packet = Json::parse(R"({"n":1})");
    log.prepend(packet);
    const engine::JsonSnapshot taken = log.snapshotOf(packet);
    EXPECT_TRUE(taken.isSharing(packet));
    packet.set("n", 2);
    EXPECT_EQ(taken.dump(), R"({"n":1})");
    // Once the packet changed, a snapshot of it is taken anew.
    EXPECT_EQ(log.snapshotOf(packet).dump(), R"({"n":2})");
    log.clear();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(log.text(), "");
}

TEST(PacketLogTest, APacketCarryingAPasswordAtAnyDepthIsKeptOut)
{
    PacketLog log;
    log.prepend(std::string("kept"));
    log.prepend(Json::parse(R"({"payload":{"request":{"password":"pw-1"}}})"));
    log.prepend(Json::parse(R"({"payload":{"list":[{"x":1},{"password":""}]}})"));
    EXPECT_EQ(log.text(), "kept");
    log.prepend(Json::parse(R"({"payload":{"passwordProtected":true}})"));
    EXPECT_EQ(log.text(), R"({"payload":{"passwordProtected":true}}kept)");
    // Only a member named so counts, not a text that says it.
    log.prepend(Json::parse(R"({"payload":{"field":"password","list":["password"]}})"));
    EXPECT_EQ(log.text(), R"({"payload":{"field":"password","list":["password"]}}{"payload":{"passwordProtected":true}}kept)");
    // A packet kept out and changed afterwards leaves the log as it was.
    Json secret = Json::parse(R"({"payload":{"password":"pw-2","n":1}})");
    log.prepend(secret);
    secret.set("payload", Json::object());
    EXPECT_EQ(log.text(), R"({"payload":{"field":"password","list":["password"]}}{"payload":{"passwordProtected":true}}kept)");
}

} // namespace
