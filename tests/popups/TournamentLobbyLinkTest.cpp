// The tournament link of the table notices: only a whole 32-bit game number and a play type, each
// a whole field given once.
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
        // "G=" and "P=" count only as whole fields: inside another value they name nothing.
        {"GOTOLOBBY/ G=300 P=SitG=5", 300, "SitG=5"},
        {"GOTOLOBBY/  G=300\tP=Sit  xG=5 aP=b", 300, "Sit"},
        {"GOTOLOBBY/ P=G=5", std::nullopt, ""},
        // A link that names a game or a play type twice is refused rather than read either way.
        {"GOTOLOBBY/ G=300 P=Sit G=5", std::nullopt, ""},
        {"GOTOLOBBY/ G=300 P=Sit P=Scheduled", std::nullopt, ""},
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
    // A play type that holds "G=" reads back as written.
    const std::optional<TournamentLobbyLink> made = TournamentLobbyLink::parse(TournamentLobbyLink::make("2147483647", "SG=2107483647"));
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->gameNumber, 2147483647);
    EXPECT_EQ(made->playType, "SG=2107483647");
}

} // namespace
