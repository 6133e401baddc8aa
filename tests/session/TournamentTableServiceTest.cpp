// The staking ticket chosen for a re-entry.
#include "session/TournamentTableService.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;

TEST(TournamentTableServiceTest, AReEntryTakesTheBoundedMatchOrElseTheLastMatchOfTheSameStakerAndShare)
{
    const Json offer = Json::parse(R"({"firstStakingTicket": {"stakerExternalName": "Al", "offered": "0.5"}})");
    const auto serialFor = [&offer](const char* tickets) {
        return TournamentTableService::getStakingTicketSerialNumberForReEnter(500, offer, {{"500", Json::parse(tickets)}});
    };
    EXPECT_EQ(serialFor(R"([{"stakerExternalName": "Al", "offered": "0.5", "serial": 1, "constraint": "Generic"},
        {"stakerExternalName": "Al", "offered": "0.5", "serial": 2, "constraint": "Bounded"},
        {"stakerExternalName": "Al", "offered": "0.5", "serial": 3, "constraint": "Generic"}])"),
        2);
    EXPECT_EQ(serialFor(R"([{"stakerExternalName": "Al", "offered": "0.5", "serial": 1, "constraint": "Generic"},
        {"stakerExternalName": "Al", "offered": "0.5", "serial": 4, "constraint": "Generic"}])"),
        4);
    EXPECT_EQ(serialFor(R"({"a": {"stakerExternalName": "Al", "offered": "0.5", "serial": 7}})"), 7);
    EXPECT_EQ(serialFor(R"([{"stakerExternalName": "Bo", "offered": "0.5", "serial": 1},
        {"stakerExternalName": "Al", "offered": "0.25", "serial": 2}])"),
        -1);
    EXPECT_EQ(TournamentTableService::getStakingTicketSerialNumberForReEnter(501, offer, {{"500", Json::parse("[]")}}), -1);
    EXPECT_EQ(TournamentTableService::getStakingTicketSerialNumberForReEnter(
                  500, Json::object(), {{"500", Json::parse(R"([{"serial": 1}])")}}),
        -1);
}

} // namespace
