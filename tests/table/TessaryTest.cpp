// The table scene's root: placing the views, the camera move and its focus hand-over, the swipes
// and their band, and the close confirmation.
#include "TableFixture.h"

#include "core/inc_mode.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiJackpotDealMakingPopup.h"
#include "popups/CommonUiPopup.h"
#include "table/controls/TableInfoViewController.h"
#include "table/controls/padViewController.h"
#include "table/scene/gameModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace testtable {
namespace {

// A point in the middle of the shown table, on screen.
constexpr engine::Vec2 kMiddle{250, 500};

// Drives the table scene's root through a full fixture scene with bound tables, touches and a
// controlled clock, then reads back the camera, the focused slot, the popups and the messages
// sent. A swipe or a call to changeChannel picks a target slot at once, while gameChannel follows
// when the camera move has run its time, so the tests step frames between the two. The close tests
// go from closeTable to the confirmation box and from its answer to the bridge. Many cases call
// openTables again inside a loop so that a row starts with the focus back on slot 0.
class TessaryTest : public TableFixture {
protected:
    // The distances are screen pixels added to the middle of the shown table, so the thresholds in
    // the rows below can be read directly as pixels.
    void swipeBy(float dx, float dy) { touch(kMiddle, {kMiddle.x + dx, kMiddle.y + dy}); }
    // An upward swipe between two world heights of the shown table.
    void swipeUp(float fromWorldY, float toWorldY)
    {
        // Both ends use the camera's own x, which keeps the swipe purely vertical, and world
        // heights are turned into screen points because the band is measured in world units.
        touch(screenOf({cameraX(), fromWorldY}), screenOf({cameraX(), toWorldY}));
    }
    // The shown type is checked besides the visibility, so a one-button notice at the same table
    // does not count as a close confirmation.
    bool isConfirmingClose(int32_t slot) const
    {
        return !popupOf(slot)->getHidden() && popupOf(slot)->shownType() == inc_mode::TWO_BUTTON_DEFAULT;
    }
};

TEST_F(TessaryTest, ViewsLieSideBySideAndTheSceneViewIsInFront)
{
    openTables(4);
    EXPECT_EQ(view(0)->node()->name(), "GameView");
    EXPECT_EQ(view(0)->sortingOrder(), 10);
    for (int32_t slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        const engine::Vec2 position = view(slot)->node()->transform().localPosition;
        // The tables stand 6 units apart and 0.15 left of the camera's stop: slot 3 lies at 3 * 6
        // - 0.15 = 17.85.
        EXPECT_FLOAT_EQ(position.x, static_cast<float>(slot) * 6 - 0.15F);
        EXPECT_FLOAT_EQ(position.y, -0.77F);
        if (slot > 0) {
            // The views not in focus take orders 2, 3 and 4 here, well under the 10 of the focused
            // one.
            EXPECT_EQ(view(slot)->sortingOrder(), slot + 1);
        }
        EXPECT_NE(mini(slot), nullptr);
        // The views share the scene's one info view, so a change made through one slot's view is
        // seen through the others.
        EXPECT_EQ(view(slot)->tableInfoView.get(), scene.tableInfoView);
    }
    // The 1:2 screen shows the table's whole width.
    EXPECT_FLOAT_EQ(tessary()->mainCamera()->orthographicSize(), 2.65F * 2);
}

TEST_F(TessaryTest, AnIosDeviceLowersEveryView)
{
    // The device kind is set before the tables open; iOS then puts the views at -0.97 instead of
    // -0.77, which is 0.2 lower.
    engine.services().device().setPlatformKind(engine::PlatformKind::IOS);
    openTables(2);
    EXPECT_FLOAT_EQ(view(0)->node()->transform().localPosition.y, -0.97F);
    EXPECT_FLOAT_EQ(view(1)->node()->transform().localPosition.y, -0.97F);
}

TEST_F(TessaryTest, TheCameraShowsTheWholeWidthOfTheTableOnEveryScreen)
{
    struct Row {
        int width;
        int height;
        float size;
    };
    // The camera shows at least 6 from the split ratio on and 5 below it, and more where the
    // table's width (5 units round the table, which stands 0.15 left of the camera) needs it; a
    // resized window is laid out again.
    constexpr float kHalfWidth = 2.65F;
    // The size is the larger of the floor and 2.65 * height / width. 540x1170 gives 2.65 * 2.167 =
    // 5.74, above its floor of 5, while 540x960 gives 4.71 and 768x1024 gives 3.53, so both fall
    // back to 5.
    for (const Row row : {Row{400, 980, kHalfWidth * 980 / 400}, Row{400, 979, kHalfWidth * 979 / 400},
             Row{540, 1170, kHalfWidth * 1170 / 540},
             Row{540, 960, 5}, Row{768, 1024, 5}}) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
        engine.services().device().setScreenSize({row.width, row.height});
        enterTableScene();
        EXPECT_FLOAT_EQ(tessary()->mainCamera()->orthographicSize(), row.size);
    }
    engine.services().device().setScreenSize({540, 960});
    runner.frame();
    EXPECT_FLOAT_EQ(tessary()->mainCamera()->orthographicSize(), 5);
}

TEST_F(TessaryTest, TheBarsStayOnTheScreenAboveTheTableAtEveryShape)
{
    openTables(2);
    // Upright phones of 9:16 and 19.5:9, a 3:4 tablet and a window resized wide.
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{540, 1170}, std::pair{768, 1024},
             std::pair{900, 700}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine.services().device().setScreenSize({width, height});
        // The new size takes effect in the layout of the next frame, so measuring before this
        // frame would read the previous shape.
        runner.frame();
        const engine::Vec2 size{static_cast<float>(width), static_cast<float>(height)};
        // Screen points with y up from the bottom edge.
        const engine::Node* table = view(0)->node()->find("TableView");
        ASSERT_NE(table, nullptr);
        // The rail is projected by the world camera and the bar by the canvas. Both end up as
        // pixels of the same screen, which is what makes them comparable.
        const float railTop = tessary()->mainCamera()
                                  ->worldToScreenPoint(table->pointToRoot({0, table->transform().size.y / 2}), size)
                                  .y;
        const engine::Node* container = bar()->multiTable();
        const float barHeight = container->transform().size.y;
        const float barBottom = engine::Canvas::screenPointOf(container, {0, -barHeight / 2}, size).y;
        const float barTop = engine::Canvas::screenPointOf(container, {0, barHeight / 2}, size).y;
        EXPECT_GT(barBottom, railTop);
        // The gap between rail and bar stays under a tenth of the height, for example under 96
        // pixels on the 540x960 screen.
        EXPECT_LT(barBottom - railTop, 0.1F * size.y);
        EXPECT_LE(barTop, size.y);
        const engine::Node* settings = scene.tableInfoView->node()->find("SettingsButton");
        ASSERT_NE(settings, nullptr);
        const engine::Vec2 half = settings->transform().size * 0.5F;
        const engine::Vec2 upperRight = engine::Canvas::screenPointOf(settings, half, size);
        const engine::Vec2 lowerLeft = engine::Canvas::screenPointOf(settings, half * -1.0F, size);
        EXPECT_LE(upperRight.y, size.y);
        EXPECT_LE(upperRight.x, size.x);
        // The button's right edge has to lie in the last tenth of the width: past 486 on a screen
        // 540 wide.
        EXPECT_GT(upperRight.x, size.x - 0.1F * size.x);
        // The button may dip below the bar's top edge by up to one hundredth of the height, 9.6
        // pixels at 960.
        EXPECT_GT(lowerLeft.y, barTop - 0.01F * size.y);
    }
}

TEST_F(TessaryTest, AFocusChangeHandsTheFocusOverAfterNearlyHalfASecondWhateverTheDistance)
{
    for (const int32_t target : {1, 3}) {
        SCOPED_TRACE(target);
        openTables(4);
        ctrUI()->changeChannel(target);
        EXPECT_TRUE(tessary()->isChannelChanging);
        // The animation's nominal length is 1.02 s, yet the focus is handed over between 0.45 s
        // and 0.5 s. Code that waits for the new focus must not use this duration as the time of
        // the hand-over.
        EXPECT_FLOAT_EQ(tessary()->cameraAniDuration, 1.02F);
        // The drawing order switches when the move starts, not when it ends, so the arriving table
        // is in front while gameChannel still names slot 0.
        EXPECT_EQ(view(target)->sortingOrder(), 10);
        for (int32_t other = 0; other < 4; ++other) {
            if (other != target) {
                // After a change the other views get slot + 2, so slot 0 gets 2 and slot 3 gets 5,
                // all still below 10.
                EXPECT_EQ(view(other)->sortingOrder(), other + 2);
            }
        }
        runner.advance(0.45);
        EXPECT_EQ(tessary()->gameChannel, 0);
        EXPECT_GT(cameraX(), 0);
        // Part way the camera is strictly between the two stops, for the near target at 6 as well
        // as the far one at 18.
        EXPECT_LT(cameraX(), static_cast<float>(target) * 6);
        // Further changes wait for this one.
        ctrUI()->changeChannel(2);
        EXPECT_EQ(tessary()->targetChannel, target);
        runner.advance(0.05);
        EXPECT_EQ(tessary()->gameChannel, target);
        EXPECT_FALSE(tessary()->isChannelChanging);
        // The camera is put exactly on the target's stop at the hand-over, so no remainder of the
        // easing is left in its position.
        EXPECT_FLOAT_EQ(cameraX(), static_cast<float>(target) * 6);
        EXPECT_FALSE(view(0)->padView()->node()->activeSelf());
        EXPECT_TRUE(view(target)->commonUiRootPanel()->activeSelf());
    }
}

TEST_F(TessaryTest, WithHundredthSecondFramesTheFocusChangesInTheFrameThatReachesItsTime)
{
    // A second runner steps the same engine in frames of 0.01 s, fine enough to name the very
    // frame in which the focus changes.
    engine::TestRunner fine(engine, 0.01);
    openTables(2);
    ctrUI()->changeChannel(1);
    // The move's first frame counts as its start; 0.47 s of frames later the focus changes.
    fine.frame();
    // These 46 frames bring the move to 0.46 s; the single frame after them reaches 0.47 s and
    // hands the focus over.
    fine.advance(0.46);
    EXPECT_EQ(tessary()->gameChannel, 0);
    fine.frame();
    EXPECT_EQ(tessary()->gameChannel, 1);
}

TEST_F(TessaryTest, NoFocusChangeToTheFocusedSlotAnEmptySlotOrPastTheNewVersionNotice)
{
    openTables(2);
    ctrUI()->changeChannel(0);
    // Two tables are open in slots 0 and 1, so slot 3 has no view to move to.
    ctrUI()->changeChannel(3);
    EXPECT_FALSE(tessary()->isChannelChanging);

    CommonUiPopup* box = popupOf(0);
    box->openPopUpWithOneButton("A new version is out.", inc_mode::ONE_CALLBACK);
    box->isLiveUpdatePopupOpenedInGC = true;
    ctrUI()->changeChannel(1);
    // The swipe's entry point is tried as well as changeChannel, since both have to respect the
    // notice.
    tessary()->swipeAndTouchUpForChannelMove(1);
    EXPECT_FALSE(tessary()->isChannelChanging);
    // The box itself stays open here. changeChannel goes through as soon as the flag is cleared,
    // so it is the flag that holds it and not the visible box.
    box->isLiveUpdatePopupOpenedInGC = false;
    ctrUI()->changeChannel(1);
    EXPECT_TRUE(tessary()->isChannelChanging);
}

TEST_F(TessaryTest, AHorizontalSwipeNeedsMoreThanFortyPixelsAndAClearDirection)
{
    struct Row {
        float dx;
        float dy;
        int32_t target;
    };
    // Bound slots 0, 1 and 2, the focus on 0: right goes to the highest (wrapping), left to 1.
    for (const Row row : {Row{40, 0, -1}, Row{-40, 0, -1}, Row{41, 0, 2}, Row{-41, 0, 1}, Row{41, 41, -1},
             Row{60, -41, 2}, Row{41, -60, -1}, Row{0, 40, -1}}) {
        SCOPED_TRACE(std::to_string(row.dx) + ", " + std::to_string(row.dy));
        openTables(3);
        swipeBy(row.dx, row.dy);
        EXPECT_EQ(tessary()->isChannelChanging, row.target >= 0);
        if (row.target >= 0) {
            EXPECT_EQ(tessary()->targetChannel, row.target);
            EXPECT_TRUE(bar()->isManualTouch);
        }
        // The mostly vertical rows must not open the close confirmation from this start and
        // distance either.
        EXPECT_TRUE(popupOf(0)->getHidden());
    }
}

TEST_F(TessaryTest, ASwipeFindsOnlyBoundTablesIncludingServerChannelZero)
{
    openTables(3, 0);
    // Server channel 0 is a real binding. The swipe to the left passes over slot 1 and lands on
    // slot 2, which would fail if 0 were taken for "not connected".
    tessary()->channelList.bySlot(2)->connectChannel = 0;
    swipeBy(-41, 0);
    EXPECT_EQ(tessary()->targetChannel, 2);

    // With the only other table unbound nothing moves.
    openTables(2, 1);
    swipeBy(41, 0);
    EXPECT_FALSE(tessary()->isChannelChanging);
}

TEST_F(TessaryTest, ASwipeWaitsForAnOpenBoxOrDealOffer)
{
    openTables(2);
    popupOf(0)->openPopUpWithOneButton("Hello", inc_mode::ONE_CLOSE);
    swipeBy(41, 0);
    EXPECT_FALSE(tessary()->isChannelChanging);
    popupOf(0)->closePopUp();
    auto* deal = CommonUi::ofChannel<CommonUiJackpotDealMakingPopup>(0);
    ASSERT_NE(deal, nullptr);
    // The offer is marked open by its flag alone, which is what the swipe looks at; the message
    // box was closed before, so the two causes are tested apart.
    deal->isOpened = true;
    swipeBy(41, 0);
    EXPECT_FALSE(tessary()->isChannelChanging);
    deal->isOpened = false;
    swipeBy(41, 0);
    EXPECT_TRUE(tessary()->isChannelChanging);
}

TEST_F(TessaryTest, AnUpwardSwipeAsksToCloseOnlyInsideTheBand)
{
    struct Row {
        float from;
        float to;
        bool asks;
    };
    // The first row lies inside the band. The others start too low at -2.0, end too high at 4.91,
    // run downward, or rise by just 0.4 units.
    for (const Row row : {Row{-1.8F, 4.9F, true}, Row{-2.0F, 4.0F, false}, Row{0, 4.91F, false}, Row{4.0F, 0, false},
             Row{-1.0F, -0.6F, false}}) {
        SCOPED_TRACE(std::to_string(row.from) + " to " + std::to_string(row.to));
        openTables(2);
        swipeUp(row.from, row.to);
        EXPECT_EQ(isConfirmingClose(0), row.asks);
    }
}

TEST_F(TessaryTest, TheCloseConfirmationClosesTheTableItWasAskedFor)
{
    openTables(2);
    tessary()->closeTable();
    ASSERT_TRUE(isConfirmingClose(0));
    EXPECT_EQ(popupOf(0)->shownMessage(), "Do you want to close this table?");
    // The left button declines: the view stays and nothing goes to the server.
    popupOf(0)->OnClickTwoButtonLeft();
    EXPECT_NE(view(0), nullptr);
    EXPECT_TRUE(bridge.sent.empty());

    // The answer acts on the table it was asked for, though the focus moved on meanwhile.
    tessary()->closeTable();
    ctrUI()->changeChannel(1);
    finishFocusChange();
    // The bridge is marked connected before the confirming click, because that click sends the
    // leave message.
    scene.bridge->isConnected = true;
    popupOf(0)->OnClickTwoButtonRight();
    EXPECT_EQ(view(0), nullptr);
    EXPECT_NE(view(1), nullptr);
    // Exactly one leave goes out, to server channel 40 of slot 0, although slot 1 has the focus by
    // now.
    EXPECT_EQ(bridge.described(), std::vector<std::string>{"Leave@40"});
    EXPECT_FALSE(wentToLobby());
}

TEST_F(TessaryTest, ClosingTheLastTableLeavesItAndReturnsToTheLobby)
{
    openTables(1);
    scene.bridge->isConnected = true;
    tessary()->closeTable();
    popupOf(0)->OnClickTwoButtonRight();
    EXPECT_EQ(bridge.described(), std::vector<std::string>{"Leave@40"});
    // Unlike a close with another table open, the last view is kept while the scene goes to the
    // lobby.
    EXPECT_NE(view(0), nullptr);
    EXPECT_TRUE(wentToLobby());
}

TEST_F(TessaryTest, NoCloseDuringAFocusChange)
{
    openTables(2);
    ctrUI()->changeChannel(1);
    tessary()->closeTable();
    EXPECT_TRUE(popupOf(0)->getHidden());
    // Neither the table being left nor the one being reached may ask, so both boxes are checked.
    EXPECT_TRUE(popupOf(1)->getHidden());
}

TEST_F(TessaryTest, APressOnTheTableNotOnAControlSwitchesThePadToOptionMode)
{
    openTables(1);
    padViewController* pad = view(0)->padView();
    // The second argument marks the touch as being over the interface, and such a press leaves the
    // pad in action mode.
    engine.services().events().touchBegan(kMiddle, true);
    runner.frame();
    EXPECT_EQ(pad->optionMode(), padViewController::kActionMode);
    engine.services().events().touchBegan(kMiddle);
    runner.frame();
    EXPECT_EQ(pad->optionMode(), padViewController::kOptionMode);
}

TEST_F(TessaryTest, TheProPlayerTableComesFromThePackagedConfiguration)
{
    openTables(1);
    const auto& players = tessary()->GetProPlayerList();
    ASSERT_FALSE(players.empty());
    for (const engine::Json& player : players) {
        const std::string avatar = player["avatar"].asString();
        EXPECT_EQ(avatar.size(), 6U);
        // These are string comparisons; they agree with the numeric order because the names have
        // the same six characters in length.
        EXPECT_GE(avatar, "100511");
        EXPECT_LE(avatar, "101341");
    }
}

TEST_F(TessaryTest, ARemovedViewEndsItsDelayedResumeAtOnce)
{
    // A resume of the queue pending for a left table never reaches the table opened in its slot.
    openTables(3);
    scene.messages->nextDelayPacketTurnWithWaiting(2, 0.5F);
    // The handle is copied out of the model first, so it can still be asked after the slot's view
    // has been removed.
    const engine::RoutineHandle pending = model(2)->startNextDelayPacketTurnWithWaitingCoroutine;
    ASSERT_TRUE(pending.isRunning());
    tessary()->removeGameView(2);
    // No frame runs between the removal and this check, so the routine was ended by the removal
    // and not by its half second running out.
    EXPECT_FALSE(pending.isRunning());
}

} // namespace
} // namespace testtable
