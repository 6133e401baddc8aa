// The collapsible section headers of the filter panels.
#include "tests/lobby/LobbyFixture.h"

#include "lobby/MainMenuController.h"
#include "lobby/SngFilterController.h"
#include "lobby/TournamentFilterController.h"

#include <gtest/gtest.h>

namespace testlobby {
namespace {

// Clicks the foldable headers of the two filter panels and checks what opens. A header carries a
// menuType key. A click flips its isExpanded flag and its two arrows, and the filter controller on
// the panel shows the content node that belongs to the key. The checks therefore read both sides
// after a click: the header's own state and the controller's content fields. SetUp enters the
// lobby first, because both panels are reached through the lobby pointer.
class MainMenuControllerTest : public LobbyFixture {
protected:
    void SetUp() override { enterLobby(); }

    // Compares keys exactly and returns the first match, or null when no header has the key, so
    // callers assert on the result before they click. Inactive nodes are searched too, so a header
    // is found even while it is hidden.
    MainMenuController* sectionHeader(engine::Node* panel, const std::string& menuType) const
    {
        for (MainMenuController* header : panel->getComponentsInChildren<MainMenuController>(engine::Lookup::IncludeInactive)) {
            if (header->menuType == menuType) {
                return header;
            }
        }
        return nullptr;
    }
};

TEST_F(MainMenuControllerTest, AClickFlipsTheArrowsAndTellsThePanelAboveIt)
{
    auto* scheduled = lobby->tournamentFilterView->getComponent<TournamentFilterController>();
    MainMenuController* speed = sectionHeader(lobby->tournamentFilterView, "Tournament Speed");
    ASSERT_NE(speed, nullptr);
    EXPECT_FALSE(speed->isExpanded);
    EXPECT_FALSE(scheduled->contentSpeed->activeSelf());

    speed->OnClickRow();
    EXPECT_TRUE(speed->isExpanded);
    // openButtonImg is the arrow of the closed state, so it goes off as the section expands.
    EXPECT_FALSE(speed->openButtonImg->activeSelf());
    EXPECT_TRUE(speed->closeButtonImg->activeSelf());
    EXPECT_TRUE(scheduled->contentSpeed->activeSelf());

    // Two clicks return it to closed, with the closed arrow shown.
    speed->OnClickRow();
    EXPECT_FALSE(speed->isExpanded);
    EXPECT_TRUE(speed->openButtonImg->activeSelf());
    EXPECT_FALSE(speed->closeButtonImg->activeSelf());
    EXPECT_FALSE(scheduled->contentSpeed->activeSelf());
}

TEST_F(MainMenuControllerTest, EverySectionKeyReachesItsOwnContent)
{
    auto* scheduled = lobby->tournamentFilterView->getComponent<TournamentFilterController>();
    auto* sitAndGo = lobby->sngFilterView->getComponent<SngFilterController>();
    // Ten keys, five per panel; "Tournament Speed" is covered by the test above. The keys must
    // match the headers' menuType letter for letter.
    const std::vector<std::tuple<engine::Node*, std::string, engine::Node*>> sections = {
        {lobby->tournamentFilterView, "Tournament GameType", scheduled->contentGameType},
        {lobby->tournamentFilterView, "Tournament Game Format", scheduled->contentGameFormat},
        {lobby->tournamentFilterView, "Tournament Entry Format", scheduled->contentEntryFormat},
        {lobby->tournamentFilterView, "Tournament PlayersPerTable", scheduled->contentPlayersPerTable},
        {lobby->tournamentFilterView, "Tournament BuyIn", scheduled->contentBuyIn},
        {lobby->sngFilterView, "GameTypeSng", sitAndGo->contentGameType},
        {lobby->sngFilterView, "Type", sitAndGo->contentType},
        {lobby->sngFilterView, "SpeedSng", sitAndGo->contentSpeed},
        {lobby->sngFilterView, "PlayersPerTableSng", sitAndGo->contentPlayersPerTable},
        {lobby->sngFilterView, "BuyInSng", sitAndGo->contentBuyIn},
    };
    for (const auto& [panel, menuType, content] : sections) {
        SCOPED_TRACE(menuType);
        MainMenuController* header = sectionHeader(panel, menuType);
        // A missing header ends the whole test here, before the null pointer is used.
        ASSERT_NE(header, nullptr);
        header->OnClickRow();
        EXPECT_TRUE(content->activeSelf());
    }
}

TEST_F(MainMenuControllerTest, AHeaderWithoutPanelOrWithAnUnknownKeyOnlyFlips)
{
    // A fresh root node has no filter controller above it, so even a known key finds nobody to
    // tell. The flag still flips: true after the first click, false after the second.
    auto* loose = engine.scenes().createRoot("Loose")->addComponent<MainMenuController>();
    loose->menuType = "Tournament Speed";
    loose->OnClickRow();
    EXPECT_TRUE(loose->isExpanded);
    loose->menuType = "Unknown";
    loose->OnClickRow();
    EXPECT_FALSE(loose->isExpanded);
}

} // namespace
} // namespace testlobby
