// The lobby header: titles by view and selection, the balance label, the multi-table button's
// list and choice, the dim, and the side-navigation button.
#include "tests/lobby/LobbyFixture.h"

#include "platform/ui/EventSystem.h"

#include "lobby/HeaderTitle.h"
#include "lobby/SideNaviController.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace testlobby {
namespace {

using engine::Json;

// Checks the header through its labels and nodes after the shared state has been set up for each
// case. The titles are computed from the view passed in together with the selections held in that
// state, so the tests write the selections first. Balance answers need frames to arrive, while
// titles, the dim and the running-games list are read straight after the call.
class HeaderControllerTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        enterLobby();
        lobby->setActiveView(LobbyMenu::Intro);
    }

    bool logoShown() const { return header()->logo->node()->activeSelf(); }
    std::string title() const
    {
        // An inactive title label reads as "(logo)", so one string comparison covers both the text
        // and which of the two is showing.
        return header()->headerTitle->node()->activeSelf() ? header()->headerTitle->text() : "(logo)";
    }

    void answerBalance(int64_t cents)
    {
        // Amounts are in cents, so 123456 stands for 1,234.56 dollars.
        backEnd.answer("GET", "/frontend/balance",
            engine::FakeHttpClient::Answer::ok(R"({"real": {"value": )" + std::to_string(cents)
                + R"(}, "tournamentDollars": {"value": 0}, "play": {"value": 0}})"));
    }
};

// One row of the title table: the view passed to the header, the three selections written to the
// state before it, and the text expected, where "(logo)" means no title.
struct TitleCase {
    LobbyMenu view;
    LobbyMenu selectedPlayView;
    TournamentCategory category;
    const char* gameType;
    const char* shown;
};

TEST_F(HeaderControllerTest, EachViewShowsItsTitleInTheCurrentLanguage)
{
    using M = LobbyMenu;
    using C = TournamentCategory;
    // The view alone does not settle the title. TournamentGamesIntro gives "Sit & go" or
    // "Tourneys" by the selected play view, and a category other than None is added after a slash,
    // as in "Tourneys / Steps". Omaha game types are respelled, so "7Stud" becomes "7 Stud".
    const std::vector<TitleCase> cases = {
        {M::Intro, M::None, C::None, "", "(logo)"},
        {M::CashGamesIntro, M::None, C::None, "", "Hold'em"},
        {M::CashGames, M::None, C::None, "", "Hold'em"},
        {M::OmahaGamesIntro, M::None, C::None, "", "Omaha & Stud"},
        {M::OmahaGames, M::None, C::None, "5Card Omaha H/L", "5 Card Omaha H/L"},
        {M::OmahaGames, M::None, C::None, "7Stud", "7 Stud"},
        {M::FleetorGames, M::None, C::None, "", "Fleetor Poker"},
        {M::TournamentGamesIntro, M::SngGames, C::None, "", "Sit & go"},
        {M::TournamentGamesIntro, M::TournamentGames, C::None, "", "Tourneys"},
        {M::TournamentGames, M::TournamentGames, C::None, "", "Tourneys"},
        {M::TournamentGames, M::TournamentGames, C::Steps, "", "Tourneys / Steps"},
        {M::TournamentGames, M::TournamentGames, C::Krellis, "", "Tourneys / Krellis Series"},
        {M::SngGames, M::SngGames, C::Etc, "", "Sit & go / Etc"},
        {M::SngGames, M::SngGames, C::All, "", "Sit & go / All"},
        {M::Jackpots, M::None, C::None, "", "Jackpots"},
        {M::MessageCenter, M::None, C::None, "", "Message Center"},
        {M::MyTournaments, M::None, C::None, "", "My Tournaments"},
        {M::BigLobby, M::None, C::None, "", "(logo)"},
        {M::Promotions, M::None, C::None, "", "(logo)"},
    };
    for (const TitleCase& entry : cases) {
        SCOPED_TRACE(std::string(lobbyMenuName(entry.view)) + " " + entry.gameType);
        // All three selections are written for every row, so none carries over from the row
        // before.
        state->selectedPlayView = entry.selectedPlayView;
        state->selectedTournamentCategory = entry.category;
        state->seletedGameType = entry.gameType;
        header()->SetHeaderTitle(entry.view);
        EXPECT_EQ(title(), entry.shown);
        // Logo and title exclude each other: exactly one of them is active in every row.
        EXPECT_EQ(logoShown(), std::string(entry.shown) == "(logo)");
    }
}

TEST_F(HeaderControllerTest, TheHoldemListNamesItsLimitOnOneLine)
{
    const struct {
        const char* limit;
        const char* shown;
    } cases[] = {{"No Limit", "Hold'em / No Limit"}, {"Fixed Limit", "Hold'em / Fixed Limit"},
        {"Pot Limit", "Hold'em / Pot Limit"}, {"", "Hold'em"}, {"Razz", "Hold'em"}};
    // The doubled backslash puts a backslash and the letter n into the entry, not a real line
    // break. The title must turn that pair into a space, giving "Fixed Limit".
    state->langDesktopWebsiteView2["global-common"].set("Fixed Limit", "Fixed\\nLimit");
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.limit);
        state->selecedLimitType = entry.limit;
        header()->SetHeaderTitle(LobbyMenu::CashGames);
        EXPECT_EQ(title(), entry.shown);
    }
    // The same limit that gave "Hold'em / No Limit" in the list adds nothing on the intro view.
    state->selecedLimitType = "No Limit";
    header()->SetHeaderTitle(LobbyMenu::CashGamesIntro);
    EXPECT_EQ(title(), "Hold'em");
}

TEST_F(HeaderControllerTest, SomeSelectionsLeaveTheTitleAsItWas)
{
    // A known title goes up first, so that the two calls below can be seen to leave it alone:
    // "Razz" is no title for the Omaha list, and a tournament intro with no play view selected has
    // none either.
    header()->SetHeaderTitle(LobbyMenu::Jackpots);
    state->seletedGameType = "Razz";
    header()->SetHeaderTitle(LobbyMenu::OmahaGames);
    EXPECT_EQ(title(), "Jackpots");
    state->selectedPlayView = LobbyMenu::None;
    header()->SetHeaderTitle(LobbyMenu::TournamentGamesIntro);
    EXPECT_EQ(title(), "Jackpots");
}

TEST_F(HeaderControllerTest, ATitleWithoutLanguageEntryShowsInEnglish)
{
    // With both tables empty the built-in English applies. Its capital in "Sit & Go" tells it
    // apart from the language table's "Sit & go" in the cases above.
    state->langDesktopWebsiteView2 = Json::object();
    state->langDesktopWebsiteView1 = Json::object();
    state->selectedTournamentCategory = TournamentCategory::Etc;
    header()->SetHeaderTitle(LobbyMenu::SngGames);
    EXPECT_EQ(title(), "Sit & Go / Etc");
    header()->SetHeaderTitle(LobbyMenu::Jackpots);
    EXPECT_EQ(title(), "Jackpots");
    EXPECT_EQ(HeaderTitle::categoryText(TournamentCategory::None), "");
}

TEST_F(HeaderControllerTest, TheBalanceShowsWhenItsAnswerComesAndOnlyWithAToken)
{
    // The answer is ready before the first call, so only the missing token can explain why no
    // request is counted.
    answerBalance(123456);
    header()->setAvatarBalanceText();
    runner.frames(3);
    EXPECT_EQ(header()->avatarBalanceText->text(), "");
    EXPECT_EQ(requestsTo("GET", "/frontend/balance"), 0);

    state->internalToken = "internal-demo";
    header()->setAvatarBalanceText();
    runner.frames(3);
    // The 1,234.56 dollars are shortened to thousands with one decimal, while the 99.50 below is
    // written out in full.
    EXPECT_EQ(header()->avatarBalanceText->text(), "$1.2K");

    // A failed request leaves the label; a stored amount shows at once when asked to.
    backEnd.answer("GET", "/frontend/balance", engine::FakeHttpClient::Answer::withStatus(503));
    header()->updateBalanceText(false);
    runner.frames(3);
    EXPECT_EQ(header()->avatarBalanceText->text(), "$1.2K");
    state->cashAmount = 9950;
    // No frames run after this call, so the text must come from cashAmount and not from an answer.
    header()->updateBalanceText(true);
    EXPECT_EQ(header()->avatarBalanceText->text(), "$99.50");
}

TEST_F(HeaderControllerTest, TheRunningGamesAreTheUnionOfTheTrackersLists)
{
    const Json three = Json::parse(R"({"gameNumber": 3})");
    const Json seven = Json::parse(R"({"gameNumber": 7})");
    const Json eight = Json::parse(R"({"gameNumber": 8})");
    const Json satellite = Json::parse(R"({"gameNumber": 11})");
    // Four different games go in and three come out: game 3 counts once although three of the
    // lists hold it, and the satellite in the last list is left out.
    header()->OnRegisteredTournamentGames({three}, {seven, three}, {}, {three}, {eight}, {satellite});
    ASSERT_EQ(header()->registeredRunningGames.size(), 3U);
    EXPECT_TRUE(header()->registeredRunningGames[0].sameNode(three));
    EXPECT_TRUE(header()->registeredRunningGames[2].sameNode(eight));
}

TEST_F(HeaderControllerTest, TheMultitableButtonPrefersTheGameLastPlayed)
{
    const std::vector<Json> games = {Json::parse(R"({"gameNumber": 3})"), Json::parse(R"({"gameNumber": 7})")};
    // Game 7 wins over the first entry because it is the last one played. Game 9 is not in the
    // list, so the next line falls back to the first, game 3.
    EXPECT_EQ(HeaderController::runningGameToOpen(games, 5, "Cash", 7)["gameNumber"].asInt(), 7);
    EXPECT_EQ(HeaderController::runningGameToOpen(games, 5, "Cash", 9)["gameNumber"].asInt(), 3);
    // Not back from a game: the first.
    EXPECT_EQ(HeaderController::runningGameToOpen(games, -1, "Cash", 7)["gameNumber"].asInt(), 3);
    // An empty play type also falls back to the first game, and an empty list gives an empty
    // document, which callers have to expect.
    EXPECT_EQ(HeaderController::runningGameToOpen(games, 5, "", 7)["gameNumber"].asInt(), 3);
    EXPECT_TRUE(HeaderController::runningGameToOpen({}, 5, "Cash", 7).isEmpty());
}

TEST_F(HeaderControllerTest, TheMultitableButtonOpensTheChosenGamesTable)
{
    // An empty builder is enough, as the test only asks whether a load is pending and never runs
    // the scene.
    engine.scenes().registerScene("GameScene", [](engine::Engine&) {});
    ASSERT_NE(header()->MultitableButton, nullptr);
    // Nothing reported yet: the button opens nothing.
    ASSERT_TRUE(engine.services().events().press(header()->MultitableButton));
    EXPECT_FALSE(engine.scenes().isLoadPending());

    // A fast-fold pool (a cash game without a table) that the player last played, listed second.
    const Json pool = Json::parse(R"({"gameNumber": 7, "playType": "Cash", "entryIndexes": [2, 3]})");
    header()->OnRegisteredTournamentGames({Json::parse(R"({"gameNumber": 3, "tableNumber": 1, "playType": "Cash"})")},
        {pool}, {}, {}, {}, {});
    // These three values mark game 7 as the one last played; by list order alone the button would
    // take game 3.
    state->gameNumber = 7;
    state->playType = "Cash";
    state->selectedLastGameNumber = 7;
    ASSERT_TRUE(engine.services().events().press(header()->MultitableButton));
    EXPECT_TRUE(engine.scenes().isLoadPending());
    EXPECT_EQ(state->gameNumber, 7);
    // The pool has no tableNumber, which is what makes it open as a fast-fold game; its entry
    // indexes go into the state along with it.
    EXPECT_TRUE(state->isRush);
    EXPECT_EQ(state->entryIndexes, Json::parse("[2, 3]"));
}

TEST_F(HeaderControllerTest, TheDimShowsHidesAndTakesItsColour)
{
    engine::Image* dim = header()->dim;
    // The colour is set while the dim's later states are still to come: hiding with false keeps
    // the 0.8 opacity, whereas hiding with true clears the opacity to 0 but leaves the blue at
    // 0.3.
    header()->applyDimColor(0.1F, 0.2F, 0.3F, 0.8F);
    header()->activateDim();
    EXPECT_TRUE(dim->node()->activeSelf());
    header()->deactivateDim(false);
    EXPECT_FALSE(dim->node()->activeSelf());
    EXPECT_FLOAT_EQ(dim->alpha(), 0.8F);
    header()->deactivateDim(true);
    EXPECT_FLOAT_EQ(dim->alpha(), 0);
    EXPECT_FLOAT_EQ(dim->color().b, 0.3F);
}

TEST_F(HeaderControllerTest, TheSideNavigationButtonOpensTheSideNavigation)
{
    // The press goes through the event system like a player's tap, so it also proves that the
    // button is wired to the navigation.
    ASSERT_TRUE(engine.services().events().press(header()->sideNaviButton));
    auto* navigation = lobby->sideNaviVew->getComponent<SideNaviController>();
    EXPECT_TRUE(navigation->isOpened);
    EXPECT_TRUE(lobby->sideNaviVew->activeSelf());
}

TEST_F(HeaderControllerTest, OnAnIPhoneTheLogoAndTitleSitLower)
{
    // The ordinary height is read before the device changes, as the baseline for the comparison.
    const float logoY = header()->logo->node()->transform().localPosition.y;
    device().setPlatformKind(engine::PlatformKind::IOS);
    device().setModel("iPhone14,2");
    // The lobby is entered again after the platform and model are set, so that the header is laid
    // out for the phone. Lower on the screen means a smaller y, hence the subtraction.
    enterLobby();
    EXPECT_FLOAT_EQ(header()->logo->node()->transform().localPosition.y, logoY - HeaderController::kIPhoneOffset);
}

} // namespace
} // namespace testlobby
