// The hidden-games page: its rows in the families' order, the working copy apart from the
// document, Apply handing the section to the lobby, Cancel, and members outside the families.
#include "tests/settings/SettingsFixture.h"

#include "lobby/IntroViewController.h"
#include "settings/DisableGameItemController.h"
#include "platform/ui/ScrollRect.h"
#include "settings/DisableGamesController.h"

#include <gtest/gtest.h>

namespace testsettings {
namespace {

namespace layout = settings_layout;

class DisableGamesControllerTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        // The base is set up first, then the account is switched to a next-phase one before any
        // test opens the window, so every test here sees the settings as such an account does.
        SettingsFixture::SetUp();
        state->externalId = kNextPhaseAccount;
    }
    // The same handler is used twice, first with the key of the responsible-gaming menu and then
    // with that of this page, as the page is reached through that menu.
    void show()
    {
        open();
        settings()->OnClickResponsibleGaming("responsibleGaming");
        settings()->OnClickResponsibleGaming("disableGames");
        runner.frames(1);
    }
    DisableGamesController* page() const { return at(layout::kDisableGamesPanel)->getComponent<DisableGamesController>(); }
    bool tap(const char* game) { return press(std::string("DisableGamesPanel/Body/Contents/GameListBox/") + game + "/Switch"); }
    // Collects the keys in the order of the rows, so comparing the result checks the order along
    // with the members.
    std::vector<std::string> games() const
    {
        std::vector<std::string> keys;
        for (DisableGameItemController* row : page()->rows()) {
            keys.push_back(row->game);
        }
        return keys;
    }
};

TEST_F(DisableGamesControllerTest, TheRowsFollowTheFamiliesOrderWithTheirTitles)
{
    show();
    // The keys are compared exactly as spelt, "doubeOrNothing" included; a corrected spelling
    // would be a different key.
    const std::vector<std::string> expected = {"fleetor", "casino", "doubeOrNothing", "holdemCashGames", "jackpots",
        "noRathole", "omahaAndStud", "slot", "blackjack", "spinToGetIn", "spinToStake", "sports", "tournaments"};
    EXPECT_EQ(games(), expected);
    EXPECT_EQ(page()->row("omahaAndStud")->title(), "Omaha & PLO-5 & Stud");
    // Order keys are letters: M is the thirteenth, and tournaments is the thirteenth and last row
    // above. A member outside the families, such as mtts, gets an empty key.
    EXPECT_EQ(page()->GetOrderKeyForDisableGame("tournaments"), "M");
    EXPECT_EQ(page()->GetOrderKeyForDisableGame("mtts"), "");
    EXPECT_EQ(textOf("DisableGamesPanel/Body/Contents/SubTitle/Text"), "Hide these games in the lobby");
}

TEST_F(DisableGamesControllerTest, MembersOutsideTheFamiliesHaveNoRowAndGoAlongUnchanged)
{
    // Added before the page is shown, so that the page's copy of the section contains it. The
    // member mtts is in the fixture's document already.
    state->preference["disableGames"].set("poker-dice", true);
    show();
    EXPECT_EQ(page()->row("mtts"), nullptr);
    EXPECT_EQ(page()->row("poker-dice"), nullptr);
    // The extra member adds no row: the count is still that of the thirteen families.
    EXPECT_EQ(games().size(), 13U);
    ASSERT_TRUE(tap("casino"));
    ASSERT_TRUE(press(inPanel(layout::kDisableGamesPanel, layout::kApplyButton)));
    settle();
    const engine::Json sent = sentPreferences().at(0)["disableGames"];
    EXPECT_TRUE(sent["poker-dice"].asBool());
    EXPECT_FALSE(sent["mtts"].asBool());
    // Asking has() as well makes sure the false read above belongs to a member that was really
    // sent, and not to one that was dropped.
    EXPECT_TRUE(sent.has("mtts"));
}

TEST_F(DisableGamesControllerTest, SwitchingOnAndOffLeavesApplyOffAndSwitchesNotAppliedStayOutOfTheDocument)
{
    show();
    ASSERT_TRUE(tap("casino"));
    EXPECT_TRUE(page()->isApplyOn());
    // The page's copy is not the document's object.
    EXPECT_FALSE(state->preference["disableGames"]["casino"].asBool());
    // The second tap makes the copy equal to the document again, so Apply goes off without a save.
    ASSERT_TRUE(tap("casino"));
    EXPECT_FALSE(page()->isApplyOn());
}

TEST_F(DisableGamesControllerTest, ApplySavesTheSectionAndTheLobbyHidesTheFamily)
{
    show();
    // The lobby and its intro view each hold a disableGames of their own. Both are checked after
    // the save, since updating one alone would leave the other showing the hidden family.
    auto* intro = lobby->introView->getComponent<IntroViewController>();
    ASSERT_TRUE(tap("casino"));
    ASSERT_TRUE(tap("tournaments"));
    ASSERT_TRUE(press(inPanel(layout::kDisableGamesPanel, layout::kApplyButton)));
    settle();
    ASSERT_EQ(sentPreferences().size(), 1U);
    EXPECT_TRUE(sentPreferences()[0]["disableGames"]["casino"].asBool());
    EXPECT_TRUE(state->preference["disableGames"]["casino"].asBool());
    // The saved section is the new basis of the difference test, so the page has nothing left to
    // apply.
    EXPECT_FALSE(page()->isApplyOn());
    EXPECT_TRUE(lobby->disableGames["tournaments"].asBool());
    EXPECT_TRUE(intro->disableGames["tournaments"].asBool());
}

TEST_F(DisableGamesControllerTest, AFailedSaveSendsNothingUnappliedWithAnotherPagesSave)
{
    show();
    failSaves(503);
    ASSERT_TRUE(tap("casino"));
    ASSERT_TRUE(press(inPanel(layout::kDisableGamesPanel, layout::kApplyButton)));
    settle();
    // The switch stays as the player left it and Apply stays on, while the document and the lobby
    // both keep the old state.
    EXPECT_TRUE(page()->isApplyOn());
    EXPECT_FALSE(state->preference["disableGames"]["casino"].asBool());
    EXPECT_FALSE(lobby->disableGames["casino"].asBool());

    // Another page's save carries the saved section only.
    takeSaves();
    // The window is closed with casino switched on but unsaved, which is the state that could leak
    // into the next save.
    settings()->CloseSettings();
    open();
    settings()->OnClickTableDesignSetting();
    ASSERT_TRUE(press("TableDesign/Body/FullColor/Switch"));
    ASSERT_TRUE(press(inPanel(layout::kTableDesign, layout::kApplyButton)));
    settle();
    // The last save comes from the table-design page. It carries its own card colour, and casino
    // as false, because the hidden-games switch never reached the shared document.
    EXPECT_FALSE(sentPreferences().back()["disableGames"]["casino"].asBool());
    EXPECT_EQ(sentPreferences().back()["mobileThemes"]["cardDeckColor"].asString(), "full");
}

TEST_F(DisableGamesControllerTest, CancelAndEveryShowingReadTheSavedStateAndScrollToTheTop)
{
    // Stored as on, so that Cancel has to bring back the saved value. With a stored false, a page
    // that merely cleared its switches would pass too.
    state->preference["disableGames"].set("slot", true);
    show();
    ASSERT_TRUE(tap("slot"));
    ASSERT_TRUE(press(inPanel(layout::kDisableGamesPanel, layout::kCancelButton)));
    EXPECT_TRUE(page()->row("slot")->toggleBtn()->isOn());
    EXPECT_FALSE(page()->isApplyOn());
    auto* scroll = at("DisableGamesPanel/Body")->getComponent<engine::ScrollRect>();
    // Position 1 is the top and 0 the bottom. The list is moved away from the top first, or the
    // later check would pass without the page doing anything.
    scroll->setVerticalNormalizedPosition(0);
    // Goes back to the menu and in again while the window stays open, so it is the showing of the
    // page itself that resets the scroll.
    settings()->OnClickBackButton("disableGames");
    settings()->OnClickResponsibleGaming("disableGames");
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);
    EXPECT_TRUE(page()->row("slot")->toggleBtn()->isOn());
}

} // namespace
} // namespace testsettings
