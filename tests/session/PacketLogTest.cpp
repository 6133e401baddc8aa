// A table's packet log: newest first, cut to its limit between characters, and never a password.
#include "session/PacketLog.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Json;

TEST(PacketLogTest, KeepsTheNewestPacketsFirstWithinTheLimitWithoutSplittingACharacter)
{
    std::string log;
    PacketLog::prepend(log, Json::parse(R"({"n":1})"));
    PacketLog::prepend(log, Json::parse(R"({"n":2})"));
    EXPECT_EQ(log, R"({"n":2}{"n":1})");

    // The two bytes of the "é" would straddle the limit: the log ends before it.
    const std::string text(PacketLog::kLimit - 7, 'a');
    PacketLog::prepend(log, Json::parse("{\"t\":\"" + text + "\u00e9\"}"));
    EXPECT_EQ(log.size(), PacketLog::kLimit - 1);
    EXPECT_EQ(log, "{\"t\":\"" + text);
}

TEST(PacketLogTest, APacketCarryingAPasswordAtAnyDepthIsKeptOut)
{
    std::string log = "kept";
    PacketLog::prepend(log, Json::parse(R"({"payload":{"request":{"password":"pw-1"}}})"));
    PacketLog::prepend(log, Json::parse(R"({"payload":{"list":[{"x":1},{"password":""}]}})"));
    EXPECT_EQ(log, "kept");
    PacketLog::prepend(log, Json::parse(R"({"payload":{"passwordProtected":true}})"));
    EXPECT_EQ(log, R"({"payload":{"passwordProtected":true}}kept)");
}

} // namespace
