// The settings window: its menu tree and guarded entries, the ways in from the lobby and a table
// and back, closing, its texts and the language rows.
#include "tests/settings/SettingsFixture.h"

#include "core/SceneNames.h"
#include "settings/LanguageSettingController.h"

#include <gtest/gtest.h>

namespace testsettings {
namespace {

namespace layout = settings_layout;
using engine::Json;

// Drives the window in two ways: presses on nodes found by path, and direct calls to the window's
// handlers, which also reach entries that are hidden. The base fixture signs a player in and
// scripts the back-end before a test body runs. A test therefore sets the account, the brand or
// the way in on the shared state first and calls open() afterwards, because the window reads them
// when it is shown. Results that wait on the back-end need settle() before they are checked. Where
// shownPanels() is compared whole, a second panel left open fails the test.
class SettingControllerTest : public SettingsFixture {
protected:
    std::string back(std::string_view panel) const { return inPanel(panel, layout::kBackButton); }
    std::string entry(std::string_view menu, std::string_view path) const { return inPanel(menu, path); }
    // Codes come back in the order of kLanguageCodes, not in the order of the rows on screen. A
    // row that has not been built yet is skipped like an unticked one, so the list is empty before
    // the window is first shown.
    std::vector<std::string> ticked() const
    {
        std::vector<std::string> codes;
        for (std::string_view code : SettingController::kLanguageCodes) {
            if (LanguageSettingController* row = settings()->languageRow(code); row != nullptr && row->isTicked()) {
                codes.emplace_back(code);
            }
        }
        return codes;
    }
};

TEST_F(SettingControllerTest, TheLobbysEntryShowsTheMainMenuAloneWithItsTexts)
{
    EXPECT_FALSE(lobby->settingView->activeSelf());
    open();
    EXPECT_TRUE(lobby->settingView->activeSelf());
    EXPECT_EQ(shownPanels(), std::vector<std::string>{"MainSetting"});
    EXPECT_EQ(textOf(inPanel(layout::kMainSetting, layout::kHeaderTitle)), "Settings");
    EXPECT_EQ(textOf(entry(layout::kMainSetting, "Body/Entries/TableDesign/Text")), "Table design");
    EXPECT_EQ(textOf(entry(layout::kMainSetting, "Body/Entries/PlayingTools/Text")), "Playing tools");
    // PlayingExperience and LanguageSetting are still hidden at this point. textOf() also finds
    // inactive nodes, so these two checks show that hidden panels get their texts at opening too.
    EXPECT_EQ(textOf(entry(layout::kPlayingExperience, "Body/Entries/Language/Text")), "Language");
    EXPECT_EQ(textOf(inPanel(layout::kLanguageSetting, layout::kHeaderTitle)), "Choose your language");
}

TEST_F(SettingControllerTest, EachEntryShowsItsPanelAndItsBackButtonTheMenuItCameFrom)
{
    // Has to come before open(): the Sounds and ResponsibleGaming entries are switched on at the
    // showing, and the walk below presses both.
    state->externalId = kNextPhaseAccount;
    open();
    struct Step {
        const char* press;
        const char* shown;
    };
    // The steps form one continuous walk, so their order matters: each button sits on the panel
    // that the step before it brought up. Entry and panel names can differ. The GamePlay entry
    // leads to GamePlay from one menu and to PlayingToolsGamePlay from the other, and AllInOptions
    // opens AllinOptions.
    const Step steps[] = {
        {"MainSetting/Body/Entries/TableDesign", "TableDesign"},
        {"TableDesign/Header/BackButton", "MainSetting"},
        {"MainSetting/Body/Entries/PlayingExperience", "PlayingExperience"},
        {"PlayingExperience/Body/Entries/GamePlay", "GamePlay"},
        {"GamePlay/Header/BackButton", "PlayingExperience"},
        {"PlayingExperience/Body/Entries/Sounds", "SoundsSetting"},
        {"SoundsSetting/Header/BackButton", "PlayingExperience"},
        {"PlayingExperience/Body/Entries/Language", "LanguageSetting"},
        {"LanguageSetting/Header/BackButton", "PlayingExperience"},
        {"PlayingExperience/Header/BackButton", "MainSetting"},
        {"MainSetting/Body/Entries/PlayingTools", "PlayingTools"},
        {"PlayingTools/Body/Entries/GamePlay", "PlayingToolsGamePlay"},
        {"PlayingToolsGamePlay/Header/BackButton", "PlayingTools"},
        {"PlayingTools/Body/Entries/AllInOptions", "AllinOptions"},
        {"AllinOptions/Header/BackButton", "PlayingTools"},
        {"PlayingTools/Body/Entries/BuyInAndTopUp", "BuyInAndTopUp"},
        {"BuyInAndTopUp/Header/BackButton", "PlayingTools"},
        {"PlayingTools/Header/BackButton", "MainSetting"},
        {"MainSetting/Body/Entries/ResponsibleGaming", "ResponsibleGaming"},
        {"ResponsibleGaming/Body/Entries/BanGames", "BanGamesPanel"},
        {"BanGamesPanel/Header/BackButton", "ResponsibleGaming"},
        {"ResponsibleGaming/Body/Entries/DisableAccount", "DisableAccountPanel"},
        {"DisableAccountPanel/Header/BackButton", "ResponsibleGaming"},
        {"ResponsibleGaming/Body/Entries/GameRestrictions", "GameRestrictionPanel"},
        {"GameRestrictionPanel/Header/BackButton", "ResponsibleGaming"},
        {"ResponsibleGaming/Body/Entries/DisableGames", "DisableGamesPanel"},
        {"DisableGamesPanel/Header/BackButton", "ResponsibleGaming"},
        {"ResponsibleGaming/Header/BackButton", "MainSetting"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.press);
        // Fatal, because after a missed press the wrong panel is up and the remaining steps would
        // report nothing useful.
        ASSERT_TRUE(press(step.press));
        EXPECT_EQ(shownPanels(), std::vector<std::string>{step.shown});
    }
}

TEST_F(SettingControllerTest, OtherAccountsSeeNoSoundsOrResponsibleGamingAndTheirHandlersDoNothing)
{
    open();
    EXPECT_FALSE(at("PlayingExperience/Body/Entries/Sounds")->activeSelf());
    EXPECT_FALSE(at("MainSetting/Body/Entries/ResponsibleGaming")->activeSelf());
    SettingController* window = settings();
    // The handlers are called directly, as a hidden entry cannot be tapped. PlayingExperience
    // itself has no guard and opens; the sounds call after it must leave that panel in place.
    window->OnClickPlayingExperienceSetting();
    window->OnClickSoundsSetting();
    EXPECT_EQ(shownPanels(), std::vector<std::string>{"PlayingExperience"});
    window->OnClickPlayingExperienceBackButton();
    // Tries the menu and one of its sub-pages, since a guard on the menu alone would still let the
    // second name through.
    window->OnClickResponsibleGaming("responsibleGaming");
    window->OnClickResponsibleGaming("banGames");
    EXPECT_EQ(shownPanels(), std::vector<std::string>{"MainSetting"});
    // The back handlers have no guard.
    window->OnClickTableDesignSetting();
    // ResponsibleGaming was not shown before this call, yet its back handler brings up the main
    // menu. The check below asks for that panel alone and makes no claim about TableDesign.
    window->OnClickBackButton("responsibleGaming");
    EXPECT_TRUE(isShown(layout::kMainSetting));

    // A next-phase account signed in later gets both entries at the next showing.
    window->CloseSettings();
    state->externalId = kNextPhaseAccount;
    open();
    // PlayingExperience is hidden here, so what is read is the entry's own active flag and not
    // whether the player can see it.
    EXPECT_TRUE(at("PlayingExperience/Body/Entries/Sounds")->activeSelf());
    EXPECT_TRUE(at("MainSetting/Body/Entries/ResponsibleGaming")->activeSelf());
}

TEST_F(SettingControllerTest, ResponsibleGamingNamesOutsideTheListChangeNothing)
{
    // With this account the guard lets calls through, so it is the name that stops them and not
    // the account.
    state->externalId = kNextPhaseAccount;
    open();
    // Names are matched exactly: BanGames differs from the accepted banGames in one capital, and
    // disableGamesPanel is the panel's name where the handler takes disableGames.
    for (const char* type : {"", "BanGames", "tableDesign", "disableGamesPanel"}) {
        SCOPED_TRACE(type);
        settings()->OnClickResponsibleGaming(type);
        settings()->OnClickBackButton(type);
        EXPECT_EQ(shownPanels(), std::vector<std::string>{"MainSetting"});
    }
}

TEST_F(SettingControllerTest, OpenedFromATableTheBackButtonReturnsToTheTableOnce)
{
    std::vector<std::string> loaded;
    // Stands in for the table scene: its builder notes the load and builds nothing. The name must
    // be registered before the back button asks for it.
    engine.scenes().registerScene(std::string(SceneNames::kTableScene), [&](engine::Engine&) { loaded.push_back("table"); });
    // This flag is what marks the window as opened from a table; it has to be set before the back
    // button is pressed.
    state->isSettingClicked = true;
    open();
    ASSERT_TRUE(press(back(layout::kMainSetting)));
    runner.frames(2);
    // The list is compared whole after two further frames, so a repeated load would show up as a
    // second entry.
    EXPECT_EQ(loaded, std::vector<std::string>{"table"});
    EXPECT_FALSE(state->isSettingClicked);
}

TEST_F(SettingControllerTest, OpenedFromTheLobbyTheBackButtonHidesTheWindow)
{
    std::vector<std::string> loaded;
    // Registered here too, so that a load of the table would be recorded and fail the check at the
    // end.
    engine.scenes().registerScene(std::string(SceneNames::kTableScene), [&](engine::Engine&) { loaded.push_back("table"); });
    open();
    ASSERT_TRUE(press(back(layout::kMainSetting)));
    EXPECT_FALSE(lobby->settingView->activeSelf());
    EXPECT_TRUE(loaded.empty());
}

TEST_F(SettingControllerTest, ClosingHidesEveryPanelClearsTheWayBackAndTheNextShowingStartsAtTheMainMenu)
{
    state->externalId = kNextPhaseAccount;
    state->isSettingClicked = true;
    open();
    settings()->OnClickResponsibleGaming("responsibleGaming");
    settings()->CloseSettings();
    EXPECT_FALSE(lobby->settingView->activeSelf());
    // shownPanels() reads the panels' own flags, so it would still list ResponsibleGaming if
    // closing had hidden just the window around it.
    EXPECT_TRUE(shownPanels().empty());
    EXPECT_FALSE(state->isSettingClicked);

    open();
    // Second round, closed from a page instead of a menu: the next showing must not come back to
    // TableDesign.
    settings()->OnClickTableDesignSetting();
    settings()->CloseSettings();
    open();
    EXPECT_EQ(shownPanels(), std::vector<std::string>{"MainSetting"});
}

TEST_F(SettingControllerTest, TheProfilesLanguageIsTicked)
{
    struct Case {
        const char* language;
        std::vector<std::string> ticked;
    };
    const Case cases[] = {
        {"eng", {"eng"}},
        {"rus", {"rus"}},
        // Without a language the English row; a code outside the five ticks none.
        {nullptr, {"eng"}},
        {"fra", {}},
    };
    // The rows have to exist first, because SetLanguageCode() asks for nothing without them.
    // Settling takes the opening's own profile answer out of the way.
    open();
    settle();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.language != nullptr ? row.language : "none");
        // The new answer must be in place before the request is made. For rus the profile becomes
        // {"language": "rus"}, SetLanguageCode() fetches it, settle() delivers it and the list is
        // {"rus"}. The last case follows one that ticked eng, so its empty list also proves that
        // an old tick is removed.
        script(200, row.language);
        settings()->SetLanguageCode();
        settle();
        EXPECT_EQ(ticked(), row.ticked);
    }
}

TEST_F(SettingControllerTest, TheLanguageRowsFollowTheBrandAndBeforeTheRowsExistNothingIsAsked)
{
    // Counted as a difference, so requests made while entering the lobby do not matter.
    const int before = requestsTo("GET", "/frontend/profile");
    settings()->SetLanguageCode();
    EXPECT_EQ(requestsTo("GET", "/frontend/profile"), before);
    open();
    settle();
    EXPECT_EQ(requestsTo("GET", "/frontend/profile"), before + 1);
    engine::Node* contents = at("LanguageSetting/Body/Contents");
    std::vector<std::string> order;
    for (engine::Node* row : contents->children()) {
        order.push_back(row->name());
    }
    // The extra parentheses keep the commas of the list from being read as further macro
    // arguments.
    EXPECT_EQ(order, (std::vector<std::string>{"eng", "spa", "por", "rus", "zho"}));
    EXPECT_EQ(settings()->languageRow("spa")->title()->text(), "Spanish");
    EXPECT_EQ(ticked(), std::vector<std::string>{"eng"});
}

TEST_F(SettingControllerTest, TheOskavelBrandListsChineseFirst)
{
    // Set before the first showing, because that is when the rows are built in their order.
    state->websiteConfig.set("brandName", "Oskavel");
    open();
    EXPECT_EQ(at("LanguageSetting/Body/Contents")->child(0)->name(), "zho");
}

TEST_F(SettingControllerTest, ChoosingALanguageSavesTheProfileAndRelabelsTheLobby)
{
    open();
    settle();
    settings()->OnClickPlayingExperienceSetting();
    settings()->OnClickLanguageSetting();
    settings()->languageRow("zho")->OnClickRow();
    // The tick moves at once; the texts wait for the back-end.
    EXPECT_EQ(ticked(), std::vector<std::string>{"zho"});
    EXPECT_EQ(textOf(inPanel(layout::kMainSetting, layout::kHeaderTitle)), "Settings");
    settle();
    // The whole body is compared: the save carries the language and no other profile field.
    EXPECT_EQ(lastBody("PUT", "/frontend/profile"), R"({"language":"zho"})");
    EXPECT_EQ(state->profile["language"].asString(), "zho");
    EXPECT_EQ(textOf(inPanel(layout::kMainSetting, layout::kHeaderTitle)), "设置");
    // TableDesign is hidden while this happens, so relabelling covers more than the panel on
    // screen.
    EXPECT_EQ(textOf(inPanel(layout::kTableDesign, layout::kHeaderTitle)), "牌桌设计");
    // The other rows take their names from the new tables; the Chinese row keeps its first name.
    EXPECT_EQ(settings()->languageRow("eng")->title()->text(), "英语");
    EXPECT_EQ(settings()->languageRow("zho")->title()->text(), "Chinese");
}

TEST_F(SettingControllerTest, AFailedProfileSaveKeepsTheTextsAndTheChosenTick)
{
    open();
    settle();
    // Scripted after the first settle(), so the opening still gets its normal profile and just the
    // later profile save is refused with 503.
    script(200, "eng", 503);
    settings()->languageRow("rus")->OnClickRow();
    settle();
    EXPECT_EQ(ticked(), std::vector<std::string>{"rus"});
    EXPECT_EQ(textOf(inPanel(layout::kMainSetting, layout::kHeaderTitle)), "Settings");
    // Passes both when the profile has no language and when it has another one; has() is asked
    // first so that a missing field is not read.
    EXPECT_FALSE(state->profile.has("language") && state->profile["language"].asString() == "rus");
}

} // namespace
} // namespace testsettings
