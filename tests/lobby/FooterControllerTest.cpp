// The lobby footer: the marked tab and its look, the tab presses, the labels and the
// new-message mark.
#include "tests/lobby/LobbyFixture.h"

#include "platform/ui/EventSystem.h"

#include "lobby/FooterButtonController.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace testlobby {
namespace {

class FooterControllerTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        enterLobby();
        // The footer takes its labels when it first shows.
        lobby->setActiveView(LobbyMenu::Intro);
        runner.frames(1);
    }

    std::vector<FooterController::Tab*> tabs() const
    {
        FooterController* bar = footer();
        return {&bar->home, &bar->profile, &bar->cashier, &bar->inbox, &bar->refer};
    }

    // Which tabs have the marked look: the on-icon, and an opaque highlight.
    std::vector<bool> marked() const
    {
        std::vector<bool> looks;
        for (const FooterController::Tab* tab : tabs()) {
            const bool on = tab->iconOn->activeSelf() && !tab->iconOff->activeSelf();
            EXPECT_FLOAT_EQ(tab->button->alpha(), on ? 1.0F : 0.0F);
            looks.push_back(on);
        }
        return looks;
    }

    FooterButtonController* tab(const char* name) const
    {
        return lobby->footerView->find(name, engine::Lookup::IncludeInactive)->getComponent<FooterButtonController>();
    }
};

TEST_F(FooterControllerTest, MarkingATabUnmarksTheOthersAndAnUnknownNameMarksNone)
{
    footer()->setActiveMenu("Inbox");
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, false, true, false}));
    footer()->setActiveMenu("Rewards");
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, false, false, false}));
    // The highlight keeps the home tab's colour.
    const engine::Color home = footer()->home.button->color();
    footer()->setActiveMenu("Refer");
    const engine::Color refer = footer()->refer.button->color();
    EXPECT_FLOAT_EQ(refer.r, home.r);
    EXPECT_FLOAT_EQ(refer.b, home.b);
}

TEST_F(FooterControllerTest, EachTabMarksItselfAndOpensItsView)
{
    engine::EventSystem& events = engine.services().events();
    ASSERT_TRUE(events.press(footer()->inbox.button->node()));
    EXPECT_EQ(state->currentIntroView, LobbyMenu::MessageCenter);
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, false, true, false}));
    ASSERT_TRUE(events.press(footer()->home.button->node()));
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Intro);
    EXPECT_EQ(marked(), (std::vector<bool>{true, false, false, false, false}));
    ASSERT_TRUE(events.press(footer()->cashier.button->node()));
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Cashier);
    EXPECT_EQ(footer()->activeMenu(), "Cashier");
}

TEST_F(FooterControllerTest, TheLabelsComeFromTheLanguageTablesUntilOneIsMissing)
{
    EXPECT_EQ(footer()->cashier.text->text(), "CASHIER");
    EXPECT_EQ(footer()->inbox.text->text(), "Inbox");
    state->langDesktopWebsiteView2 = engine::Json::parse(R"({"gnb": {"home": "Start", "profile": "Me", "inbox": "Post"}})");
    footer()->SetLocalizableString();
    EXPECT_EQ(footer()->home.text->text(), "Start");
    EXPECT_EQ(footer()->profile.text->text(), "Me");
    // No cashier text: it and the tabs after it keep theirs.
    EXPECT_EQ(footer()->cashier.text->text(), "CASHIER");
    EXPECT_EQ(footer()->inbox.text->text(), "Inbox");
}

TEST_F(FooterControllerTest, TheNewMessageMarkShowsTheCountAboveZero)
{
    FooterButtonController* inbox = tab("Inbox");
    inbox->setNewMsgIcon(12);
    EXPECT_TRUE(inbox->newMessage->activeSelf());
    EXPECT_EQ(inbox->newMessageCntText->text(), "12");
    inbox->setNewMsgIcon(0);
    EXPECT_FALSE(inbox->newMessage->activeSelf());
    // A tab without a mark takes the call quietly.
    tab("Home")->setNewMsgIcon(3);
}

} // namespace
} // namespace testlobby
