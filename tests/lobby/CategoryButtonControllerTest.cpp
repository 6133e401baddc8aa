// One filter chip: its checked and unchecked looks, its caption and the list filter it drives.
#include "tests/lobby/LobbyFixture.h"

#include "lobby/CategoryButtonController.h"
#include "platform/ui/Image.h"
#include "tournaments/lists/TournamentGamesController.h"

#include <gtest/gtest.h>

namespace testlobby {
namespace {

// Builds a single filter chip by hand under the lobby's node and reads its looks and caption back
// from the nodes it was given. Colours come from the shared skin configuration, which the tests
// edit before calling the chip. A chip that is given a game view also acts on that view's list,
// which the second test wires up itself.
class CategoryButtonControllerTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        enterLobby();
        engine::Node* node = lobby->node()->createChild("Chip");
        chip = node->addComponent<CategoryButtonController>();
        chip->checkedIcon = node->createChild("Checked");
        chip->checkedIcon->addComponent<engine::Image>();
        chip->unCheckedIcon = node->createChild("UnChecked");
        chip->unCheckedIcon->addComponent<engine::Image>();
        chip->nameTxt = node->createChild("Name")->addComponent<engine::Text>();
        // This caption is what the chip falls back on where a key brings no text of its own.
        chip->nameTxt->setText("Finished");
    }

    CategoryButtonController* chip = nullptr;
};

TEST_F(CategoryButtonControllerTest, TheLooksFollowTheSkinsChipColours)
{
    // Four different colours, so that a mix-up between background and text, or between on and off,
    // shows in the result.
    state->colorConfig.set("gameList", engine::Json::parse(
        R"({"categoryFilter": {"bgOn": "#112233", "bgOff": "#445566", "txtOn": "#778899", "txtOff": "#AABBCC"}})"));
    chip->UpdateSkinColor();
    EXPECT_EQ(chip->checkedIcon->getComponent<engine::Image>()->color().toHtml(), "#112233FF");
    EXPECT_EQ(chip->unCheckedIcon->getComponent<engine::Image>()->color().toHtml(), "#445566FF");
    // Enabling swaps which icon is active and picks the text colour: txtOn gives #778899, txtOff
    // gives #AABBCC. The trailing FF in the expected strings is full opacity.
    chip->setEnableButton(true);
    EXPECT_TRUE(chip->checkedIcon->activeSelf());
    EXPECT_FALSE(chip->unCheckedIcon->activeSelf());
    EXPECT_EQ(chip->nameTxt->color().toHtml(), "#778899FF");
    chip->setEnableButton(false);
    EXPECT_EQ(chip->nameTxt->color().toHtml(), "#AABBCCFF");

    // Without a "gameList" section the fixed colours apply.
    state->colorConfig.remove("gameList");
    // UpdateSkinColor is not called again here, so setEnableButton has to look the text colour up
    // itself at each call.
    chip->setEnableButton(true);
    EXPECT_EQ(chip->nameTxt->color().toHtml(), "#FFFFFFFF");
}

TEST_F(CategoryButtonControllerTest, CheckingAChipOfTheTournamentListSwitchesItsPlayNowChipOff)
{
    auto* list = lobby->tournamentGamesView->getComponent<TournamentGamesController>();
    list->playNowOn = lobby->tournamentGamesView->createChild("PlayNowOn");
    list->playNowOff = lobby->tournamentGamesView->createChild("PlayNowOff");
    // The off chip starts hidden, so both expectations below need an actual switch to pass.
    list->playNowOff->setActive(false);
    // The chip finds the list through gameView, so this has to be set before it is checked.
    chip->gameView = lobby->tournamentGamesView;
    chip->setEnableButton(true);
    EXPECT_FALSE(list->playNowOn->activeSelf());
    EXPECT_TRUE(list->playNowOff->activeSelf());
}

TEST_F(CategoryButtonControllerTest, CaptionsByKindAndKey)
{
    struct Case {
        CategoryButtonFilterType type;
        const char* key;
        const char* caption;
    };
    // Captions end up in capitals even when the key matches nothing: "Paused" leaves "Finished" in
    // place, which then reads "FINISHED". The jackpot kind differs, as its unknown key empties the
    // caption.
    const std::vector<Case> cases = {
        {CategoryButtonFilterType::TournamentState, "Late Reg", "LATE REG"},
        {CategoryButtonFilterType::TournamentState, "Running", "RUNNING"},
        // Another key keeps the caption it has.
        {CategoryButtonFilterType::TournamentState, "Paused", "FINISHED"},
        {CategoryButtonFilterType::CashStakes, "high", "FINISHED"},
        {CategoryButtonFilterType::JackpotDisplay, "Unknown", ""},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.key);
        // Each round starts from the same text; without this, "Paused" would follow "RUNNING" and
        // keep that instead.
        chip->nameTxt->setText("Finished");
        chip->filterType = entry.type;
        chip->categoryType = entry.key;
        chip->SetLocalizableString();
        EXPECT_EQ(chip->nameTxt->text(), entry.caption);
    }
}

} // namespace
} // namespace testlobby
