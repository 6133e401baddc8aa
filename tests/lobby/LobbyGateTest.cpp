// The entry gates: the restriction record and the disable-games record.
#include "lobby/LobbyGate.h"
#include "lobby/RestrictionCopy.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::Json;

TEST(LobbyGateTest, AGroupIsClosedByEitherExclusionAndAKeyByAnythingButFalse)
{
    struct Case {
        const char* restrictions;
        const char* disableGames;
        std::optional<std::string_view> key;
        bool open;
    };
    const Case cases[] = {
        {R"({"games": {"temporary": {}, "permanent": {}}})", R"({"fleetor": false})", "fleetor", true},
        {R"({"games": {"temporary": {"Poker": false}, "permanent": {"Poker": false}}})", R"({"fleetor": false})", "fleetor", true},
        {R"({"games": {"temporary": {"Poker": true}, "permanent": {}}})", R"({"fleetor": false})", "fleetor", false},
        {R"({"games": {"temporary": {}, "permanent": {"Poker": true}}})", R"({"fleetor": false})", "fleetor", false},
        // Other groups do not matter; a record without "games" excludes nothing.
        {R"({"games": {"temporary": {"Casino": true}, "permanent": {}}})", R"({"fleetor": false})", "fleetor", true},
        {R"({})", R"({"fleetor": false})", "fleetor", true},
        // A missing key closes, a hidden game type closes, a text "false" opens.
        {R"({"games": {}})", R"({})", "fleetor", false},
        {R"({"games": {}})", R"({"fleetor": true})", "fleetor", false},
        {R"({"games": {}})", R"({"fleetor": "False"})", "fleetor", true},
        // A malformed exclusion never opens an entry.
        {R"({"games": {"temporary": {"Poker": null}}})", R"({"fleetor": false})", "fleetor", false},
        {R"({"games": {"temporary": {"Poker": "yes"}}})", R"({"fleetor": false})", "fleetor", false},
        {R"({"games": {"temporary": {"Poker": "false"}}})", R"({"fleetor": false})", "fleetor", true},
        // Without a disable key only the exclusions count.
        {R"({"games": {"temporary": {}, "permanent": {}}})", R"({})", std::nullopt, true},
        {R"({"games": {"temporary": {"Poker": true}}})", R"({})", std::nullopt, false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::string(entry.restrictions) + " / " + entry.disableGames);
        EXPECT_EQ(LobbyGate::isOpen(Json::parse(entry.restrictions), Json::parse(entry.disableGames), "Poker", entry.key),
            entry.open);
    }
}

TEST(LobbyGateTest, NoRestrictionRecordClosesEveryEntry)
{
    EXPECT_FALSE(LobbyGate::isOpen(Json(), Json::parse(R"({"sports": false})"), "Sports", "sports"));
    EXPECT_TRUE(LobbyGate::isOpen(RestrictionCopy::empty(), Json::parse(R"({"sports": false})"), "Sports", "sports"));
}

} // namespace
