// The cash filter panel: its stored document, defaults, bounds, ante choice, reset, apply and
// slide.
#include "tests/lobby/CashGamesFixture.h"

#include "lobby/CashFilterDocuments.h"
#include "lobby/CashGameRules.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "popups/CommonUiPopup.h"

#include <gtest/gtest.h>

#include <functional>

namespace testlobby {
namespace {

using engine::Json;
using Rules = CashGameRules;

// Drives the filter panel from the no limit cash list. The same filter lives in three places: the
// JSON document in the settings, the panel's controls and the list's filterDetail. Opening copies
// the document into the controls, applying writes the controls back and refilters the list, and
// closing without applying leaves the document as it was. The helpers write and read the document
// directly, so a test can compare it with what the controls show.
class CashFilterControllerTest : public CashGamesFixture {
protected:
    void SetUp() override
    {
        enterConnectedLobby();
        lobby->OnClickCashGames();
        lobby->OnClickNoLimit();
    }

    // Writes the setting without telling the panel. Call it before open(), because opening is when
    // the controls take their values from the document.
    void store(const Json& document)
    {
        stores.settings().set(std::string(CashFilterDocuments::kDetailFilterKey), document.dump());
    }
    Json stored() const
    {
        return Json::parse(const_cast<CashFilterControllerTest*>(this)->stores.settings().get(std::string(CashFilterDocuments::kDetailFilterKey)));
    }
    // Builds a new document on each call, so a test may change its copy without affecting a later
    // comparison with the defaults.
    static Json defaults()
    {
        Json document = Json::object();
        CashFilterDocuments::initFilter(document);
        return document;
    }

    // Half a second is enough for the slide to finish, so callers find the panel at rest. A failed
    // ASSERT in this helper or in press() ends only the helper; the test body carries on.
    void open()
    {
        ASSERT_TRUE(engine.services().events().press(list()->headerFilterBtn));
        runner.advance(0.5);
    }
    void press(engine::Node* node) { ASSERT_TRUE(engine.services().events().press(node)); }
    // Reads the text the player sees on the drop-down, which the tests check separately from the
    // index in value() and from the stored amount.
    std::string shownBound(const engine::Dropdown* dropdown) const
    {
        return dropdown->node()->find("Label")->getComponent<engine::Text>()->text();
    }
};

TEST_F(CashFilterControllerTest, TheFirstShowingStoresTheDefaultsAndTheListStillShowsEveryTable)
{
    EXPECT_FALSE(stores.settings().has(std::string(CashFilterDocuments::kDetailFilterKey)));
    open();
    EXPECT_EQ(stored(), defaults());
    EXPECT_TRUE(panel()->searchFormat_Short->isOn());
    EXPECT_TRUE(panel()->anteToggle_show->isOn());
    EXPECT_FALSE(panel()->searchHideTables_FullTables->isOn());
    EXPECT_TRUE(panel()->searchFormat_Short->node()->find("Checkmark")->activeSelf());
    EXPECT_EQ(shownBound(panel()->searchStakes_Min), "$0.50/$1");
    EXPECT_EQ(shownBound(panel()->searchStakes_Max), "$1/$2");

    // Two unusual tables, one with 3 seats and one with a very wide buy-in, which a narrowed
    // filter could leave out. Applying the untouched defaults has to keep both and leave the
    // button unmarked.
    deliver(answer({table(1, R"({"seats": 3})"), table(2, R"({"buyInMethods": {"min": 1000, "max": 900000}})")}));
    press(panel()->filterApplyBtn);
    EXPECT_EQ(titles().size(), 2u);
    EXPECT_FALSE(list()->filterActiveMark->activeSelf());
}

TEST_F(CashFilterControllerTest, TheFilterButtonIsMarkedWhileTheFilterCanLeaveTablesOut)
{
    // Applies one change to a fresh default document and asks whether that alone can leave tables
    // out, so the cases below do not build on each other.
    const auto narrowed = [this](const std::function<void(Json&)>& change) {
        Json document = defaults();
        change(document);
        return Rules::detailFilterNarrows(document);
    };
    EXPECT_FALSE(narrowed([](Json&) {}));
    // A bound's value alone, without its check, leaves every table in.
    EXPECT_FALSE(narrowed([](Json& d) { d["stakes"].set("MaxValue", 5000); }));
    EXPECT_TRUE(narrowed([](Json& d) { d.set("title", "oak"); }));
    EXPECT_TRUE(narrowed([](Json& d) { d["stakes"].set("Min", true); }));
    // The flags work in opposite directions: a hideTables flag narrows the list when it is set,
    // while a players-per-table or format flag narrows it when it is cleared.
    EXPECT_TRUE(narrowed([](Json& d) { d["hideTables"].set("EmptyTable", true); }));
    EXPECT_TRUE(narrowed([](Json& d) { d["playersPerTable"].set("HeadsUp", false); }));
    EXPECT_TRUE(narrowed([](Json& d) { d["format"].set("Cap", false); }));
    // Both flags change because the ante choices exclude one another; "only" is meant to be on
    // with "show" off.
    EXPECT_TRUE(narrowed([](Json& d) {
        d["ante"].set("show", false);
        d["ante"].set("only", true);
    }));
    // A null document stands for no filter at all and so does not mark the button.
    EXPECT_FALSE(Rules::detailFilterNarrows(Json()));
}

TEST_F(CashFilterControllerTest, TheDocumentRoundTripsThroughTheControls)
{
    Json document = defaults();
    document.set("title", "River");
    document["format"].set("Cap", false);
    document["stakes"].set("Min", true);
    // The minimum of 1000, shown as $5/$10, lies above the default maximum shown as $1/$2. The
    // final comparison expects that maximum back unchanged, so loading a document does not pull
    // the other bound along the way moving a drop-down does.
    document["stakes"].set("MinValue", 1000);
    document["hideTables"].set("EmptyTable", true);
    document["playersPerTable"].set("9Max", false);
    store(document);
    open();
    EXPECT_EQ(panel()->searchTitle->text(), "River");
    EXPECT_FALSE(panel()->searchFormat_Cap->isOn());
    EXPECT_TRUE(panel()->searchStakes_MinChecked->isOn());
    EXPECT_EQ(shownBound(panel()->searchStakes_Min), "$5/$10");
    EXPECT_TRUE(panel()->searchHideTables_EmptyTables->isOn());
    EXPECT_FALSE(panel()->searchPlayersPerTable_9Max->isOn());

    panel()->searchTitle->setText("Harbour");
    press(panel()->searchPlayersPerTable_9Max->node());
    panel()->OnClickFilterButton();
    // Cloned so that the edits below do not reach the original document. Comparing whole documents
    // also proves that the settings the test did not touch survive the trip through the controls.
    Json expected = document.clone();
    expected.set("title", "Harbour");
    expected["playersPerTable"].set("9Max", true);
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(list()->filterDetail, expected);
}

TEST_F(CashFilterControllerTest, TheBoundsNeverCrossAndAnUnknownBoundBecomesTheFirstEntry)
{
    Json document = defaults();
    // No entry stands for 300, so the drop-down falls back to index 0, whose amount is 2.
    document["stakes"].set("MinValue", 300);
    store(document);
    open();
    EXPECT_EQ(panel()->searchStakes_Min->value(), 0);
    EXPECT_EQ(panel()->searchStakes_MinValue, 2);

    // Drop-down values are indexes, while the stored amounts are big blinds in cents: index 12 is
    // 800, shown as $4/$8. The maximum was below that and is pushed up to the same entry. Moving
    // the maximum down to index 3, amount 20, then pulls the minimum down with it.
    panel()->searchStakes_Min->setValue(12);
    EXPECT_EQ(panel()->searchStakes_MinValue, 800);
    EXPECT_EQ(panel()->searchStakes_Max->value(), 12);
    EXPECT_EQ(panel()->searchStakes_MaxValue, 800);
    EXPECT_EQ(shownBound(panel()->searchStakes_Max), "$4/$8");

    panel()->searchStakes_Max->setValue(3);
    EXPECT_EQ(panel()->searchStakes_MaxValue, 20);
    EXPECT_EQ(panel()->searchStakes_Min->value(), 3);
    EXPECT_EQ(panel()->searchStakes_MinValue, 20);
}

TEST_F(CashFilterControllerTest, TheAnteChoicesExcludeEachOther)
{
    open();
    press(panel()->anteToggle_only->node());
    EXPECT_TRUE(panel()->anteToggle_only->isOn());
    EXPECT_FALSE(panel()->anteToggle_show->isOn());
    EXPECT_FALSE(panel()->anteToggle_hide->isOn());
    // Pressing the choice that is on keeps it on.
    press(panel()->anteToggle_only->node());
    EXPECT_TRUE(panel()->anteToggle_only->isOn());
    // A name that is none of the three choices changes nothing.
    panel()->onAnteToggleChanged("other");
    EXPECT_TRUE(panel()->anteToggle_only->isOn());
    // The unselected choice has its check mark switched off, so the lookup has to ask for inactive
    // nodes to find it.
    EXPECT_FALSE(panel()->anteToggle_show->node()->find("Checkmark", engine::Lookup::IncludeInactive)->activeSelf());
}

TEST_F(CashFilterControllerTest, ResetStoresTheDefaultsAndTheListWaitsForTheNextApply)
{
    deliver(answer({table(1), table(2, R"({"seats": 9})")}));
    Json document = defaults();
    // Clearing 9Max drops the 9-seat table and leaves one title. The maximum of 5000 filters
    // nothing without its check; it is there to make the drop-down read $25/$50, so that the reset
    // has something visible to undo.
    document["playersPerTable"].set("9Max", false);
    document["stakes"].set("MaxValue", 5000);
    store(document);
    // Makes the list filter by the stored document while the panel is still closed.
    list()->OnApplyDetailFilter();
    EXPECT_EQ(titles().size(), 1u);
    EXPECT_TRUE(list()->filterActiveMark->activeSelf());

    open();
    EXPECT_EQ(shownBound(panel()->searchStakes_Max), "$25/$50");
    press(lobby->cashFilterView->find(cash_layout::kFilterResetButton));
    EXPECT_EQ(stored(), defaults());
    // The drop-downs show the bounds that are stored.
    EXPECT_EQ(shownBound(panel()->searchStakes_Max), "$1/$2");
    // Reset has already rewritten the stored document, yet the list keeps its narrowed rows until
    // the apply button is pressed.
    EXPECT_EQ(titles().size(), 1u);
    press(panel()->filterApplyBtn);
    EXPECT_EQ(titles().size(), 2u);
    EXPECT_FALSE(list()->filterActiveMark->activeSelf());
}

TEST_F(CashFilterControllerTest, ClosingWithoutApplyingDiscardsTheChanges)
{
    open();
    // Bomb pots are on by default, so this press switches them off. Neither this nor the moved
    // maximum reaches the settings, and the second opening restores both controls from the stored
    // document.
    press(panel()->searchFormat_BombPot->node());
    panel()->searchStakes_Max->setValue(20);
    press(lobby->cashFilterView->find(cash_layout::kFilterCloseButton));
    runner.advance(0.5);
    open();
    EXPECT_TRUE(panel()->searchFormat_BombPot->isOn());
    EXPECT_EQ(shownBound(panel()->searchStakes_Max), "$1/$2");
    EXPECT_EQ(stored(), defaults());
}

TEST_F(CashFilterControllerTest, ThePanelSlidesInFromTheRightAndOutAgainOverItsDim)
{
    CashFilterController* filter = panel();
    engine::Node* node = lobby->cashFilterView;
    // Pressed directly instead of through open(), which would run the slide to its end and hide
    // the positions in between.
    ASSERT_TRUE(engine.services().events().press(list()->headerFilterBtn));
    runner.frames(1);
    const float closedX = filter->closedPosition.x;
    EXPECT_GT(closedX, 0);
    EXPECT_FLOAT_EQ(filter->openedPosition.x, -closedX);
    EXPECT_TRUE(filter->dim->activeSelf());
    // Two more frames leave the panel strictly between its rest positions, which shows that it
    // slides and does not jump.
    runner.frames(2);
    EXPECT_LT(node->transform().localPosition.x, closedX);
    EXPECT_GT(node->transform().localPosition.x, -closedX);
    runner.advance(0.5);
    EXPECT_FLOAT_EQ(node->transform().localPosition.x, -closedX);
    EXPECT_FALSE(filter->isMoving);

    // The dim goes off at once, but the panel stays active while it slides out and is switched off
    // only at its closed position.
    press(filter->dim);
    EXPECT_FALSE(filter->dim->activeSelf());
    EXPECT_TRUE(node->activeSelf());
    runner.advance(0.5);
    EXPECT_FALSE(node->activeSelf());
    EXPECT_FLOAT_EQ(node->transform().localPosition.x, closedX);
}

TEST_F(CashFilterControllerTest, ASectionHeadingFoldsItsContentAndTheSectionsCloseUp)
{
    open();
    engine::Node* stakesHeading = panel()->stakesText->node()->parent();
    const float before = stakesHeading->transform().localPosition.y;
    press(panel()->formatText->node()->parent());
    EXPECT_FALSE(panel()->contentFormat->activeSelf());
    // Folding moves the next heading by exactly the height of the folded content. Unfolding must
    // bring it back to the same place, so repeated folding adds up no offset.
    EXPECT_FLOAT_EQ(stakesHeading->transform().localPosition.y, before + panel()->contentFormat->transform().size.y);
    panel()->setExpandCashFormat(true);
    EXPECT_FLOAT_EQ(stakesHeading->transform().localPosition.y, before);
}

TEST_F(CashFilterControllerTest, TheBridgeClosesAnOpenPanelWhenItSendsTheLobbyBackToTheLogin)
{
    open();
    bridge->raiseNetworkConnectionPopup();
    // Answers the popup as its single button would. No frame runs before the checks, so the panel
    // and its dim have to be closed within this call and cannot wait for the slide.
    CommonUiPopup::popup->OnClickOneButton();
    EXPECT_FALSE(panel()->isOpened);
    EXPECT_FALSE(panel()->dim->activeSelf());
    EXPECT_EQ(state->currentIntroView, LobbyMenu::Login);
}

TEST_F(CashFilterControllerTest, ABrokenStoredDocumentIsReplacedByTheDefaults)
{
    // A document cut off in the middle of a value cannot be parsed. Opening must write the full
    // defaults over it, since stored() parses the setting again.
    stores.settings().set(std::string(CashFilterDocuments::kDetailFilterKey), "{\"format\": [tru");
    open();
    EXPECT_EQ(stored(), defaults());
}

} // namespace
} // namespace testlobby
