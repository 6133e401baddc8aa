// Reading the disable-games record from the preference document.
#include "lobby/DisableGames.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;

TEST(DisableGamesTest, ThePreferencesOwnRecordIsSharedAndWithoutOneEveryTypeShows)
{
    Json preference = Json::parse(R"({"disableGames": {"casino": true}})");
    Json record = DisableGames::fromPreference(preference);
    preference["disableGames"].set("sports", true);
    // Later edits of the preference are seen at once.
    EXPECT_TRUE(record["sports"].asBool());

    const Json defaults = DisableGames::fromPreference(Json::parse(R"({"general": {}})"));
    EXPECT_EQ(defaults.dump(),
        R"({"blackjack":false,"fleetor":false,"casino":false,"doubeOrNothing":false,"holdemCashGames":false,)"
        R"("jackpots":false,"noRathole":false,"omahaAndStud":false,"slot":false,"spinToGetIn":false,)"
        R"("spinToStake":false,"sports":false,"tournaments":false})");
    // A record that is not an object hides nothing rather than closing every entry.
    EXPECT_EQ(DisableGames::fromPreference(Json::parse(R"({"disableGames": null})")).dump(), defaults.dump());
    EXPECT_EQ(DisableGames::fromPreference(Json()).dump(), defaults.dump());
}

} // namespace
