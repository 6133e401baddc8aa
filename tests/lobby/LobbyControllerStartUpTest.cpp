// The lobby root's start-up: display and canvas, the records, logo and colour, the login state,
// the reopened view, the settings view, the old keys and the keyboard adjuster; and the
// connection hook.
#include "tests/lobby/LobbyFixture.h"

#include "core/CivilTime.h"
#include "lobby/LoginKeyboardAdjuster.h"
#include "lobby/LoginViewController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace testlobby {
namespace {

namespace layout = lobby_layout;
using engine::Json;

// The tests look at what start-up leaves behind, so whatever should influence it (stored keys,
// clock, product name, global state) has to be in place before the scene is loaded. A test that is
// content with the packaged values calls enterLobby; one that needs other values goes through
// enterLobbyWith.
class LobbyControllerStartUpTest : public LobbyFixture {
protected:
    // Runs the lobby with a global state filled from the packaged files by hand and then edited,
    // instead of its own start-up, which would read the files again over the edits.
    void enterLobbyWith(std::function<void(Global&)> edit)
    {
        // The hook takes its own copy of the edit because it stays in beforeStart after this call:
        // a later load in the same test runs it again until another call replaces it.
        beforeStart = [edit] {
            // The fixture's state pointer is still null on a first entry, so the hook reaches the
            // object through Global::global.
            Global& global = *Global::global;
            global.setEnabled(false);
            global.getWebsiteConfig();
            global.getSkinInfo();
            global.GetColorConfigInfo();
            global.getLangInfo("eng");
            // The edit comes after the four loads so that its values win, such as a colour
            // configuration replaced as a whole.
            edit(global);
        };
        enterLobby();
    }

    // Looked up afresh on each call, because every entry builds a new lobby and replaces the lobby
    // pointer.
    LoginViewController* loginTexts() const { return lobby->loginView->getComponent<LoginViewController>(); }
};

TEST_F(LobbyControllerStartUpTest, StartUpSetsTheScreenTheCanvasTheColourAndDeletesTheOldKeys)
{
    const char* legacy[] = {"pokerCashBasicFilter5", "pokerTournamentBasicFilter7", "pokerSngBasicFilter7",
        "pokerCashFilter5", "pokerScheduledFilter5", "pokerScheduledFilter7", "pokerSngFilter5", "pokerSngFilter7",
        "pokerScheduledFilter8", "pokerSngFilter8", "pokerSngFilter9", "pokerCashFilter6", "isAutoLogin"};
    // Without stored values the checks for absence below would pass even if start-up deleted
    // nothing.
    for (const char* key : legacy) {
        stores.settings().set(key, "old");
    }
    // Differs from two of the legacy names by its last digit only, so its survival shows that keys
    // are removed by full name and not by the prefix pokerCashFilter.
    stores.settings().set("pokerCashFilter7", "current");
    enterLobby();

    const engine::DisplaySettings& display = engine.services().display();
    EXPECT_EQ(display.targetFrameRate(), 60);
    EXPECT_FALSE(display.autorotation().landscapeRight);
    EXPECT_TRUE(display.autorotation().portrait);
    EXPECT_TRUE(display.autorotation().portraitUpsideDown);
    // 1920 ÷ 1080 is above the small-tablet ratio: a phone, 800 units across.
    EXPECT_FALSE(state->isTablet);
    EXPECT_EQ(lobby->canvasReferenceWidth, 800);
    const engine::Vec2 reference = lobby->node()->getComponent<engine::Canvas>()->referenceResolution();
    EXPECT_EQ(reference.x, 800);
    EXPECT_EQ(reference.y, 600);
    EXPECT_EQ(lobby->node()->getComponent<engine::Image>()->color().toHtmlRgb(), "#10201C");
    for (const char* key : legacy) {
        EXPECT_FALSE(stores.settings().has(key)) << key;
    }
    EXPECT_EQ(stores.settings().get("pokerCashFilter7"), "current");
    // The adjuster has to be found exactly once below the root, neither missing nor added twice.
    EXPECT_EQ(lobby->node()->getComponentsInChildren<LoginKeyboardAdjuster>().size(), 1u);
    // The comparison is by text, so the key order counts as well; with no restrictions set, both
    // groups are present and empty.
    EXPECT_EQ(lobby->playerRestrictions.dump(), R"({"games":{"temporary":{},"permanent":{}}})");

    // A tablet in a lobby scene loaded again.
    device().setScreenSize({1536, 2048});
    // This load bypasses enterLobby, so the builder renews lobby while state keeps the pointer
    // taken at the first entry. 2048 ÷ 1536 is about 1.33, against about 1.78 for the phone above,
    // and the wider canvas follows from that.
    engine.scenes().loadScene("IntroScene");
    runner.frames(2);
    EXPECT_TRUE(state->isTablet);
    EXPECT_EQ(lobby->canvasReferenceWidth, 1400);
}

TEST_F(LobbyControllerStartUpTest, AnotherColourConfigurationOrNoneGivesTheBackgroundItsColour)
{
    enterLobbyWith([](Global& global) { global.colorConfig = Json::parse(R"({"common": {"mainBg": "#123456"}})"); });
    EXPECT_EQ(lobby->node()->getComponent<engine::Image>()->color().toHtmlRgb(), "#123456");
    // A configuration without the common group gives black. toHtml includes the alpha, so the
    // check also rules out a transparent background.
    enterLobbyWith([](Global& global) { global.colorConfig = Json::parse(R"({"sideNavi": {}})"); });
    EXPECT_EQ(lobby->node()->getComponent<engine::Image>()->color().toHtml(), "#000000FF");
}

TEST_F(LobbyControllerStartUpTest, ANewLobbySceneStartsWithTheRestrictionsTheBridgeAlreadyHolds)
{
    enterLobbyWith([](Global& global) {
        global.playerRestrictions = Json::parse(R"({"games": {"temporary": {"Poker": true}, "permanent": {}}})");
        // The player was in a cash list before the table.
        global.targetIntroView = LobbyMenu::CashGames;
        // The same target and limit do reopen the cash list in the table of the next test, so the
        // Poker restriction alone makes the difference here.
        global.selecedLimitType = "No Limit";
    });
    EXPECT_TRUE(lobby->playerRestrictions["games"]["temporary"]["Poker"].asBool());
    // The excluded list is not reopened; the home view shows instead.
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Intro);
    EXPECT_FALSE(isShown(layout::kCashGamesView));
    // The restriction also holds after start-up: the click leaves the player on the home view.
    lobby->OnClickCashGames();
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Intro);
}

// One row of the reopening table: the first five members are written to the global state before
// start-up, the last four are expected there afterwards.
struct Reopen {
    LobbyMenu target;
    LobbyMenu selectedPlayView;
    const char* limit;
    const char* gameType;
    TournamentCategory category;
    LobbyMenu current;
    const char* expectedLimit;
    const char* expectedGameType;
    TournamentCategory expectedCategory;
};

TEST_F(LobbyControllerStartUpTest, TheLastViewIsReopenedWithItsSelectionOrItsFallback)
{
    using M = LobbyMenu;
    using C = TournamentCategory;
    // An accepted selection is kept and another is replaced: "5Card Omaha" survives while "Razz"
    // becomes "7Stud H/L", and an empty cash limit becomes "Pot Limit". In the tournament rows the
    // play view picks the list: Jackpots with Satellite ends in SngGames with the category
    // untouched.
    const Reopen cases[] = {
        {M::CashGames, M::None, "Fixed Limit", "", C::None, M::CashGames, "Fixed Limit", "", C::None},
        {M::CashGames, M::None, "No Limit", "", C::None, M::CashGames, "No Limit", "", C::None},
        {M::CashGames, M::None, "", "", C::None, M::CashGames, "Pot Limit", "", C::None},
        {M::OmahaGames, M::None, "", "5Card Omaha", C::None, M::OmahaGames, "", "5Card Omaha", C::None},
        {M::OmahaGames, M::None, "", "Razz", C::None, M::OmahaGames, "", "7Stud H/L", C::None},
        {M::FleetorGames, M::None, "", "", C::None, M::FleetorGames, "", "", C::None},
        // Tournament lists: None and Etc open through OnClickAll; a list other than 11 or 12
        // becomes the sit-and-go list.
        {M::TournamentGames, M::TournamentGames, "", "", C::None, M::TournamentGames, "", "", C::All},
        {M::TournamentGames, M::TournamentGames, "", "", C::Etc, M::TournamentGames, "", "", C::All},
        {M::TournamentGames, M::Jackpots, "", "", C::Satellite, M::SngGames, "", "", C::Satellite},
        {M::SngGames, M::SngGames, "", "", C::Freeroll, M::SngGames, "", "", C::Freeroll},
        {M::Jackpots, M::None, "", "", C::None, M::Jackpots, "", "", C::None},
        {M::MessageCenter, M::None, "", "", C::None, M::MessageCenter, "", "", C::None},
        {M::MyTournaments, M::None, "", "", C::None, M::MyTournaments, "", "", C::None},
        {M::BigLobby, M::None, "", "", C::None, M::BigLobby, "", "", C::None},
        // Nothing to reopen: the home view, or the intro group that was shown.
        {M::Intro, M::None, "", "", C::None, M::Intro, "", "", C::None},
        {M::OmahaGamesIntro, M::None, "", "", C::None, M::OmahaGamesIntro, "", "", C::None},
        {M::Help, M::None, "", "", C::None, M::Intro, "", "", C::None},
    };
    for (const Reopen& entry : cases) {
        SCOPED_TRACE(std::string(lobbyMenuName(entry.target)) + " " + entry.limit + entry.gameType);
        // Every row writes all five inputs, empty ones included, so nothing left from the row
        // before can decide the outcome.
        enterLobbyWith([entry](Global& global) {
            global.targetIntroView = entry.target;
            global.selectedPlayView = entry.selectedPlayView;
            global.selecedLimitType = entry.limit;
            global.seletedGameType = entry.gameType;
            global.selectedTournamentCategory = entry.category;
        });
        EXPECT_EQ(state->currentIntroView, entry.current);
        EXPECT_EQ(state->selecedLimitType, entry.expectedLimit);
        EXPECT_EQ(state->seletedGameType, entry.expectedGameType);
        EXPECT_EQ(state->selectedTournamentCategory, entry.expectedCategory);
        EXPECT_FALSE(isShown(layout::kLoginView));
    }
}

TEST_F(LobbyControllerStartUpTest, TheLoginTargetShowsTheLoginViewAndTheConnectionHookDecidesTheRest)
{
    enterLobbyWith([](Global& global) {
        global.targetIntroView = LobbyMenu::Login;
        global.isFromGC = true;
        global.internalToken = "internal-1";
    });
    EXPECT_TRUE(isShown(layout::kLoginView));
    EXPECT_FALSE(lobby->headerView->activeSelf());
    EXPECT_FALSE(lobby->footerView->activeSelf());
    // The start-up logs nobody out; the return from the table does, once connected.
    EXPECT_EQ(state->internalToken, "internal-1");
    EXPECT_TRUE(state->isFromGC);
    // The flag decides this call: with isFromGC set the hook switches to Login, and that switch
    // ends the session, posts the log-out and clears the flag.
    lobby->ConnectedServer();
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Login);
    EXPECT_TRUE(state->internalToken.empty());
    EXPECT_EQ(requestsTo("POST", "/frontend/logout"), 1);
    EXPECT_FALSE(state->isFromGC);

    // The next login reaches the home view; a connection while elsewhere changes nothing.
    lobby->ConnectedServer();
    // The flag is gone and Login is still the current view, so the same call now leads home.
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Intro);
    lobby->ConnectedServer();
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Intro);
}

TEST_F(LobbyControllerStartUpTest, SettingsOpenedFromATableShowOverTheLobby)
{
    enterLobbyWith([](Global& global) {
        global.targetIntroView = LobbyMenu::Intro;
        global.isSettingClicked = true;
    });
    EXPECT_TRUE(lobby->settingView->activeSelf());
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Intro);
}

TEST_F(LobbyControllerStartUpTest, TheRibbonLogoShowsInOctoberForTheOneSkinOnly)
{
    // Turns civil ticks into Unix milliseconds by subtracting the ticks of the epoch first; the
    // epoch itself gives 0 and one second later gives 1000. No zone offset is applied.
    const auto millisOf = [](CivilTime time) {
        return (time.ticks() - CivilTime::kUnixEpochTicks) / CivilTime::kTicksPerMillisecond;
    };
    struct Case {
        CivilTime localTime;
        const char* skin;
        bool ribbon;
    };
    // The rows pin the edges: midnight on 1 October already counts, noon on 1 November no longer
    // does, and the skin name has to match as a whole, since "Corvamere Poker" gets no ribbon.
    const Case cases[] = {
        {{2026, 10, 15, 12}, "Corvamere", true},
        {{2026, 10, 15, 12}, "Corvamere Poker", false},
        {{2026, 11, 1, 12}, "Corvamere", false},
        {{2026, 10, 1, 0}, "Corvamere", true},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::string(entry.skin) + " " + std::to_string(entry.localTime.month));
        // Clock and skin are both set before the scene starts because the logo is chosen during
        // start-up.
        wallClock->setNowUtcMillis(millisOf(entry.localTime));
        enterLobbyWith([&entry](Global& global) { global.skinInfo.set("name", entry.skin); });
        // The sprite is compared with the ribbon alone; a false row claims some other logo, not
        // which one.
        EXPECT_EQ(lobby->logo->sprite() == lobby->pinkRibbon, entry.ribbon);
    }
}

TEST_F(LobbyControllerStartUpTest, TheLoginFormStaysOpenWhenTheSkinOpensLogins)
{
    enterLobby();
    EXPECT_FALSE(lobby->isLoginEndOfLife());
    EXPECT_TRUE(form()->inputId->node()->activeSelf());
    EXPECT_TRUE(form()->loginButton->node()->activeSelf());
    EXPECT_FALSE(loginTexts()->endOfLifeNoticeBox->activeSelf());
}

TEST_F(LobbyControllerStartUpTest, TheEndOfLifeNoticeVariantFollowsTheProductName)
{
    struct Case {
        const char* productName;
        bool appVariant;
    };
    // "MyQXTPoker" has neither a space nor the name at its start, so part of the product name is
    // enough for a match; "Mistvale Poker" shows that the word Poker alone does not select the app
    // variant.
    const Case cases[] = {{"QXT Poker", true}, {"MyQXTPoker", true}, {"Corvamere", true}, {"VeskPlay Mobile", true},
        {"Mistvale Poker", false}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.productName);
        device().setProductName(entry.productName);
        // The skin keeps the end-of-life state when it does not open logins.
        enterLobbyWith([](Global& global) { global.skinInfo.remove("loginEndOfLife"); });
        LoginViewController* texts = loginTexts();
        EXPECT_TRUE(lobby->isLoginEndOfLife());
        EXPECT_TRUE(texts->endOfLifeNoticeBox->activeSelf());
        // The two containers exclude each other, and the welcome label goes with the app one.
        EXPECT_EQ(texts->endOfLifeNoticeBoxAppContainer->activeSelf(), entry.appVariant);
        EXPECT_EQ(texts->endOfLifeNoticeBoxPWAContainer->activeSelf(), !entry.appVariant);
        EXPECT_EQ(texts->labelWelcome->node()->activeSelf(), entry.appVariant);
        // These are hidden in both variants, so the form cannot be used whichever notice shows.
        for (engine::Node* hidden : {form()->inputId->node(), form()->inputPassword->node(),
                 form()->isRememberPassword->node(), form()->loginButton->node(), texts->labelSignMeUp->node(),
                 texts->labelRememberMe->node(), texts->labelGetInTheAction->node()}) {
            EXPECT_FALSE(hidden->activeSelf()) << hidden->path();
        }
    }
}

} // namespace
} // namespace testlobby
