// The common UI roots: one per view, the static instances and the per-slot lookups, and the
// table scene's showing of the focused table's root.
#include "PopupFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>

namespace {

using testpopups::kFocusedSlot;
using testpopups::kOtherSlot;

// Uses the shared fixture as it is. A test starts with the lobby's root, and enterTableScene
// brings up a root for each of the two table slots.
class CommonUiTest : public testpopups::PopupFixture {};

TEST_F(CommonUiTest, InTheLobbyTheStaticInstancesAreTheLobbysRoot)
{
    EXPECT_EQ(CommonUiPopup::popup, lobbyPopup);
    EXPECT_EQ(CommonUiLoading::loading, lobbyLoading);
    // A root outside the tables has -1 as its channel, and a lookup by slot finds nothing while in
    // the lobby.
    EXPECT_EQ(CommonUi::tableChannelOf(lobbyRoot), -1);
    EXPECT_EQ(CommonUi::ofChannel<CommonUiPopup>(kFocusedSlot), nullptr);
}

TEST_F(CommonUiTest, AtTablesTheStaticIsTheRootCreatedLastAndEachSlotFindsItsOwn)
{
    enterTableScene();
    CommonUiPopup* focused = CommonUi::ofChannel<CommonUiPopup>(kFocusedSlot);
    CommonUiPopup* other = CommonUi::ofChannel<CommonUiPopup>(kOtherSlot);
    ASSERT_NE(focused, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(focused, other);
    // The static instance follows the root created last, not the focused table, so code that means
    // a certain table has to look it up by its slot.
    EXPECT_EQ(CommonUiPopup::popup, other);
    EXPECT_EQ(CommonUiLoading::loading, CommonUi::ofChannel<CommonUiLoading>(kOtherSlot));
    EXPECT_EQ(focused->tableChannel(), kFocusedSlot);
    EXPECT_EQ(other->tableChannel(), kOtherSlot);
    EXPECT_EQ(tessary->viewAt(kFocusedSlot)->commonUiRootPanel(), focused->node());
    EXPECT_EQ(CommonUi::ofChannel<CommonUiPopup>(2), nullptr);

    // A table's box and spinner are its own: the other table's stay as they were.
    focused->openPopUpWithOneButton("Here", inc_mode::ONE_CLOSE, nullptr, "");
    CommonUi::ofChannel<CommonUiLoading>(kFocusedSlot)->spinOn();
    EXPECT_TRUE(other->getHidden());
    // The static spinner is the other slot's here, so it must not turn with the focused one.
    EXPECT_FALSE(CommonUiLoading::loading->isSpinning());
}

TEST_F(CommonUiTest, TheTablesDataSetShowsOnlyTheFocusedTablesRoot)
{
    enterTableScene();
    engine::Node* focusedRoot = tessary->viewAt(kFocusedSlot)->commonUiRootPanel();
    engine::Node* otherRoot = tessary->viewAt(kOtherSlot)->commonUiRootPanel();
    // Each view gets its own slot number, the unfocused one first, and each root decides from that
    // number whether to show itself.
    tessary->viewAt(kOtherSlot)->node()->broadcastMessage("onChannel", std::any(kOtherSlot));
    tessary->viewAt(kFocusedSlot)->node()->broadcastMessage("onChannel", std::any(kFocusedSlot));
    EXPECT_FALSE(otherRoot->activeSelf());
    EXPECT_TRUE(focusedRoot->activeSelf());

    // The root is shown by hand against the rule, so that the check has something to put right.
    otherRoot->setActive(true);
    otherRoot->getComponent<CommonUi>()->checkCommonUiForActiveChannel();
    EXPECT_FALSE(otherRoot->activeSelf());
    focusedRoot->getComponent<CommonUi>()->checkCommonUiForActiveChannel();
    EXPECT_TRUE(focusedRoot->activeSelf());
}

TEST_F(CommonUiTest, OutsideTheTableSceneTheDataSetChangesNothing)
{
    auto* controller = lobbyRoot->getComponent<CommonUi>();
    // Channel 3 is not the focused slot, so in the table scene this root would be hidden; in the
    // lobby it has to stay visible.
    controller->onChannel(3);
    controller->checkCommonUiForActiveChannel();
    EXPECT_TRUE(lobbyRoot->activeSelf());
}

} // namespace
