// The scheduled and sit-and-go detail-filter panels: the stored documents, the buy-in drop-downs
// built from the listed tournaments, apply, reset, the slide and the choice of panel.
#include "tests/lobby/LobbyFixture.h"

#include "platform/ui/EventSystem.h"

#include "lobby/SngFilterController.h"
#include "lobby/TournamentFilterController.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Dropdown.h"
#include "tournaments/lists/TournamentGamesController.h"

#include <gtest/gtest.h>

namespace testlobby {
namespace {

using engine::Json;

// Drives the scheduled and sit-and-go filter panels inside a running lobby and compares what they
// show with what the key-value store holds. A test puts a document in the store and buy-ins in the
// tournament list, opens a panel, works its controls and then applies, resets or closes it. Frames
// have to run between these steps, since the panels slide in and out over several of them. The
// list's tournamentType also matters, because it decides which panel the scheduled opener shows.
class TournamentFilterPanelTest : public LobbyFixture {
protected:
    void SetUp() override
    {
        // The lobby is entered before its views are searched for the controllers.
        enterLobby();
        lobby->setActiveView(LobbyMenu::TournamentGames);
        scheduled = lobby->tournamentFilterView->getComponent<TournamentFilterController>();
        sitAndGo = lobby->sngFilterView->getComponent<SngFilterController>();
        list = lobby->tournamentGamesView->getComponent<TournamentGamesController>();
    }

    engine::KeyValueStore& store() const { return engine.services().keyValueStore(); }
    // Reads the store afresh on each call, so a copy taken before a save does not show that save
    // and has to be fetched again.
    Json stored(std::string_view key) const { return Json::parse(store().get(key)); }

    void openScheduled()
    {
        scheduled->openTournamentFilter();
        runner.frames(2);
    }

    // Chooses an entry as a tap on the open list would.
    static void choose(engine::Dropdown* dropdown, int index)
    {
        dropdown->show();
        dropdown->chooseOption(index);
    }

    // These three belong to the lobby's nodes. The fixture only borrows them, and they are null
    // until SetUp has run.
    TournamentFilterController* scheduled = nullptr;
    SngFilterController* sitAndGo = nullptr;
    TournamentGamesController* list = nullptr;
};

TEST_F(TournamentFilterPanelTest, TheFirstShowingStoresTheDefaultsAndShowsThem)
{
    // The test needs an empty store, as otherwise the documents read below could be left from an
    // earlier save.
    ASSERT_FALSE(store().has("pokerScheduledFilter9"));
    openScheduled();
    const Json document = stored("pokerScheduledFilter9");
    EXPECT_TRUE(document["gameFormat"]["PKO"].asBool());
    EXPECT_FALSE(document["buyin"]["Min"].asBool());
    // Nothing listed: the bounds stay as they were.
    EXPECT_EQ(document["buyin"]["MinValue"].asString(), "100");
    EXPECT_EQ(document["buyin"]["MaxValue"].asString(), "200");
    EXPECT_TRUE(scheduled->searchGameType_Other->isOn());
    EXPECT_TRUE(scheduled->searchPlayersPerTable_9Max->isOn());
    // An empty tournament list gives empty drop-downs, without even the "$1000+" entry.
    EXPECT_TRUE(scheduled->searchBuyIn_Min->options().empty());
    // Each panel has its own key, and showing one does not create the document of the other.
    EXPECT_FALSE(store().has("pokerSngFilter10"));
}

TEST_F(TournamentFilterPanelTest, TheDropDownsOfferTheListedBuyInsAndSelectTheStoredBounds)
{
    // The amounts are in cents and are given before the panel opens, so that its drop-downs offer
    // them.
    list->buyinValues = {550, 1100, 120000};
    openScheduled();
    EXPECT_EQ(scheduled->searchBuyIn_Min->options(), (std::vector<std::string>{"$5.50", "$11", "$100", "$200", "$1000+"}));
    // No document was stored, so the selected bounds are the defaults of 100 and 200 dollars,
    // which joined the list although no tournament has these buy-ins.
    EXPECT_EQ(scheduled->searchBuyIn_Min->selectedText(), "$100");
    EXPECT_EQ(scheduled->searchBuyIn_Max->selectedText(), "$200");

    // A lower bound above the upper one snaps back to it; the reverse snaps the upper one up.
    scheduled->setExpandBuyIn(true);
    // Entry 4 is "$1000+", above the upper bound of "$200".
    choose(scheduled->searchBuyIn_Min, 4);
    EXPECT_EQ(scheduled->searchBuyIn_Min->selectedText(), "$200");
    // The lower bound moves down to "$5.50" first. Were it still "$200", choosing "$11" as the
    // upper bound would snap back up to it.
    choose(scheduled->searchBuyIn_Min, 0);
    choose(scheduled->searchBuyIn_Max, 1);
    choose(scheduled->searchBuyIn_Min, 2);
    EXPECT_EQ(scheduled->searchBuyIn_Min->selectedText(), "$11");
    // Entry 0 is "$5.50", below the lower bound of "$11", so the upper bound returns to "$11".
    choose(scheduled->searchBuyIn_Max, 0);
    EXPECT_EQ(scheduled->searchBuyIn_Max->selectedText(), "$11");

    scheduled->searchBuyIn_MinCheckBox->setIsOn(true);
    scheduled->searchSpeed_Turbo->setIsOn(false);
    scheduled->searchTitle->setText("Sunday");
    // Up to here the changes live in the controls. Applying writes them all into the stored
    // document and closes the panel.
    scheduled->OnClickFilterButton();
    const Json document = stored("pokerScheduledFilter9");
    // The amount is stored as a plain decimal text, without the dollar sign of the label "$11".
    EXPECT_EQ(document["buyin"]["MinValue"].asString(), "11");
    EXPECT_EQ(document["buyin"]["MaxValue"].asString(), "11");
    EXPECT_TRUE(document["buyin"]["Min"].asBool());
    EXPECT_FALSE(document["speed"]["Turbo"].asBool());
    EXPECT_EQ(document["title"].asString(), "Sunday");
    EXPECT_FALSE(scheduled->isOpened);
}

TEST_F(TournamentFilterPanelTest, AnUnlistedOrZeroBoundIsNeverOverwritten)
{
    store().set("pokerSngFilter10",
        R"({"buyin": {"Min": true, "MinValue": "0", "Max": true, "MaxValue": "37.5"}, "type": {"Private": true}})");
    // Nothing listed: a save keeps both bounds.
    list->tournamentType = "sitgo";
    sitAndGo->openSngFilter();
    runner.frames(2);
    // The drop-downs are empty and have no selection to save, so the apply has to leave the stored
    // bounds alone instead of writing a blank or a zero.
    sitAndGo->onClickFilterButton();
    Json document = stored("pokerSngFilter10");
    EXPECT_EQ(document["buyin"]["MinValue"].asString(), "0");
    EXPECT_EQ(document["buyin"]["MaxValue"].asString(), "37.5");
    EXPECT_TRUE(document["type"]["Private"].asBool());
    // The stored text has no "speed" section, so this switch comes from the defaults and is
    // written along with the rest.
    EXPECT_TRUE(document["speed"]["Hyper"].asBool());

    // Listed buy-ins: the lower bound of 0 is no entry and stays 0; beside it the upper bound is
    // not offered either, and stays as stored.
    runner.frames(10);
    list->buyinValues = {550};
    sitAndGo->openSngFilter();
    runner.frames(2);
    // Neither 0 nor 37.50 dollars is among the options, so nothing stands for the stored bounds
    // and the apply below must not take the first entry for them.
    EXPECT_EQ(sitAndGo->searchBuyIn_Max->options(), (std::vector<std::string>{"$5.50", "$1000+"}));
    sitAndGo->onClickFilterButton();
    document = stored("pokerSngFilter10");
    EXPECT_EQ(document["buyin"]["MinValue"].asString(), "0");
    EXPECT_EQ(document["buyin"]["MaxValue"].asString(), "37.5");

    // Once the player picks a lower bound it is saved. The apply rebuilt the list, which lists
    // no tournaments, so its buy-ins are given again.
    runner.frames(10);
    list->buyinValues = {550};
    sitAndGo->openSngFilter();
    runner.frames(2);
    sitAndGo->setExpandBuyIn(true);
    // Entry 1 is "$1000+", saved as "1000". It is not pulled down to the stored upper bound of
    // 37.5, which has no entry here.
    choose(sitAndGo->searchBuyIn_Min, 1);
    sitAndGo->onClickFilterButton();
    EXPECT_EQ(stored("pokerSngFilter10")["buyin"]["MinValue"].asString(), "1000");
}

TEST_F(TournamentFilterPanelTest, ResetStoresTheDefaultsAndClosingWithoutApplyDiscardsChanges)
{
    // Only two values are stored. The other switches come from the defaults, which is why Turbo is
    // on when the panel is reopened below.
    store().set("pokerScheduledFilter9", R"({"title": "Bounty", "speed": {"Normal": false}})");
    list->buyinValues = {550, 30000};
    openScheduled();
    EXPECT_EQ(scheduled->searchTitle->text(), "Bounty");
    EXPECT_FALSE(scheduled->searchSpeed_Normal->isOn());

    scheduled->searchSpeed_Turbo->setIsOn(false);
    scheduled->closeTournamentFilter();
    // The frames let the panel finish sliding out. Its node is switched off only then.
    runner.frames(10);
    EXPECT_FALSE(lobby->tournamentFilterView->activeSelf());
    openScheduled();
    EXPECT_TRUE(scheduled->searchSpeed_Turbo->isOn());

    // Reset writes the defaults to the store at once, with no apply needed, and unlike apply it
    // leaves the panel open.
    scheduled->OnClickResetButton();
    const Json document = stored("pokerScheduledFilter9");
    EXPECT_EQ(document["title"].asString(), "");
    EXPECT_TRUE(document["speed"]["Normal"].asBool());
    EXPECT_EQ(scheduled->searchTitle->text(), "");
    EXPECT_EQ(scheduled->searchBuyIn_Min->selectedText(), "$100");
    EXPECT_EQ(document["buyin"]["MinValue"].asString(), "100");
    EXPECT_TRUE(scheduled->isOpened);
}

TEST_F(TournamentFilterPanelTest, ABrokenStoredDocumentIsReplacedByTheDefaults)
{
    // The text breaks off after the key, so it cannot be parsed. Opening the panel must also write
    // the replacement back, not just show it.
    store().set("pokerScheduledFilter9", "{\"title\": ");
    openScheduled();
    EXPECT_TRUE(stored("pokerScheduledFilter9")["entryFormat"]["FreezeOut"].asBool());
    EXPECT_TRUE(scheduled->searchEntryFormat_FreezeOut->isOn());
}

TEST_F(TournamentFilterPanelTest, OnTheSitAndGoTabTheScheduledOpenerOpensTheSitAndGoPanel)
{
    list->tournamentType = "sitgo";
    // The call goes to the scheduled controller on purpose. With "sitgo" as the list's type it
    // passes the opening on, and its own view stays hidden.
    scheduled->openTournamentFilter();
    runner.frames(2);
    EXPECT_FALSE(lobby->tournamentFilterView->activeSelf());
    EXPECT_TRUE(lobby->sngFilterView->activeSelf());
    EXPECT_TRUE(sitAndGo->isOpened);
    EXPECT_TRUE(store().has("pokerSngFilter10"));
}

TEST_F(TournamentFilterPanelTest, ThePanelSlidesInOverItsDimAndOutAgain)
{
    engine::Node* panel = lobby->tournamentFilterView;
    // Copied before the panel opens, since the slide changes the node's position.
    const engine::Vec2 closed = panel->transform().localPosition;
    scheduled->openTournamentFilter();
    runner.frames(1);
    EXPECT_TRUE(scheduled->dim->activeSelf());
    runner.frames(30);
    EXPECT_FALSE(scheduled->isMoving);
    // The open position mirrors the closed one: a panel resting at x = -c when closed ends at x =
    // c.
    EXPECT_FLOAT_EQ(panel->transform().localPosition.x, -closed.x);

    // A press on the dim closes the panel. The dim goes at once, while the panel stays active
    // until its slide has ended.
    ASSERT_TRUE(engine.services().events().press(scheduled->dim));
    EXPECT_FALSE(scheduled->dim->activeSelf());
    runner.frames(30);
    EXPECT_FALSE(panel->activeSelf());
    // The panel must be back at its exact starting place, or the next opening would slide from
    // somewhere else.
    EXPECT_FLOAT_EQ(panel->transform().localPosition.x, closed.x);
}

TEST_F(TournamentFilterPanelTest, TheTextsComeFromTheLanguageTables)
{
    // The labels are read after the panel has been opened and two frames have run.
    openScheduled();
    EXPECT_EQ(scheduled->filterHeaderLabel->text(), "Filters");
    EXPECT_EQ(scheduled->filterHeaderResetText->text(), "Reset");
    EXPECT_EQ(scheduled->omahaHiLoText->text(), "Omaha Hi/Lo");
    EXPECT_EQ(scheduled->playersPerTable6MaxText->text(), "6-Max");
    EXPECT_EQ(scheduled->gameFormatText->text(), "Game format");
    EXPECT_EQ(scheduled->entryFormatText->text(), "Entry format");
    EXPECT_EQ(scheduled->filterApplyBtnText->text(), "APPLY");
    EXPECT_EQ(scheduled->speedHyperTurboText->text(), "Hyper turbo");
}

} // namespace
} // namespace testlobby
