// The tournament link of the table notices: only a whole 32-bit game number and a play type.
#include "popups/TournamentLobbyLink.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(TournamentLobbyLinkTest, ReadsTheGameNumberAsAWhole32BitIntegerAndRefusesAnythingElse)
{
    struct Case {
        const char* id;
        std::optional<int32_t> gameNumber;
        const char* playType;
    };
    const Case cases[] = {
        {"GOTOLOBBY/ G=4711 P=Scheduled", 4711, "Scheduled"},
        {"GOTOLOBBY/ G=2147483647 P=SitAndGo", 2147483647, "SitAndGo"},
        {"GOTOLOBBY/ P=Scheduled G=8", 8, "Scheduled"},
        {"GOTOLOBBY/ G=2147483648 P=Scheduled", std::nullopt, ""},
        {"GOTOLOBBY/ G=12x P=Scheduled", std::nullopt, ""},
        {"GOTOLOBBY/ G= P=Scheduled", std::nullopt, ""},
        {"GOTOLOBBY/ G=12", std::nullopt, ""},
        {"GOTOLOBBY/", std::nullopt, ""},
        {"https://example.com/?GOTOLOBBY/ G=1 P=x", std::nullopt, ""},
    };
    for (const Case& row : cases) {
        const std::optional<TournamentLobbyLink> link = TournamentLobbyLink::parse(row.id);
        ASSERT_EQ(link.has_value(), row.gameNumber.has_value()) << row.id;
        if (link) {
            EXPECT_EQ(link->gameNumber, *row.gameNumber) << row.id;
            EXPECT_EQ(link->playType, row.playType) << row.id;
        }
    }
    EXPECT_EQ(TournamentLobbyLink::make("5", "Scheduled"), "GOTOLOBBY/ G=5 P=Scheduled");
}

} // namespace
