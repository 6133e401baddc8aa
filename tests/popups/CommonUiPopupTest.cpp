// The message box: openings, labels, title, countdown, error texts, growth, height fit, colours
// and body links.
#include "PopupFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Toggle.h"
#include "popups/PopupCoreHooks.h"
#include "popups/ServerTextLinks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace layout = commonui_layout;

// Drives the lobby's message box through its public calls and reads back what is on show. A test
// opens the box, lets time pass in seconds with runner.advance or one frame at a time with
// runner.frame, may press a button by its layout name, and then checks labels, panels and flags.
// Within a test the same box is reopened many times, so labels, tick state and colours carry over
// from one opening to the next, and several tests depend on that.
class CommonUiPopupTest : public testpopups::PopupFixture {
protected:
    CommonUiPopup* box() const { return lobbyPopup; }

    std::string titleText() const { return textOf(box()->title()); }
    std::string bodyText() const { return textOf(box()->bodyText()); }

    // A root-space point on the visible character of a one-line body label.
    static engine::Vec2 pointOnCharacter(const engine::Text* label, int index)
    {
        // Scales multiply along the parent chain: a label at 0.5 inside a panel at 0.5 ends at
        // 0.25. The offsets worked out below are in the label's own units and need this product to
        // become root units.
        engine::Vec2 scale{1, 1};
        for (const engine::Node* current = label->node(); current != nullptr; current = current->parent()) {
            scale = {scale.x * current->transform().scale.x, scale.y * current->transform().scale.y};
        }
        const engine::RectTransform& rect = label->node()->transform();
        // Edges are measured from the pivot, because the world position added at the end is the
        // pivot's. With a pivot of 0.5 and a size of 400 by 100, left is -200 and top is 50, y
        // growing upwards.
        const float left = -rect.pivot.x * rect.size.x;
        const float top = (1.0F - rect.pivot.y) * rect.size.y;
        // The extra half aims at the middle of the character instead of its left edge, so index 1
        // lies one and a half character widths in. This relies on left-aligned text whose
        // characters share one width.
        const float x = left + (static_cast<float>(index) + 0.5F) * label->fontSize() * engine::Text::kCharacterWidth;
        const float y = top - label->fontSize() * engine::Text::kLineHeight / 2;
        const engine::Vec2 world = label->node()->worldPosition();
        return {world.x + x * scale.x, world.y + y * scale.y};
    }
};

TEST_F(CommonUiPopupTest, ButtonLabelsComeFromTheLanguageTablesOrStayAsBefore)
{
    // An empty single means that the one-button label is not checked for that row. The one-button
    // rows still name a left and a right label: those are the ones the last two-button row left
    // behind, so moving a row can change what the others must expect.
    struct Row {
        int32_t code;
        bool twoButtons;
        std::string single;
        std::string left;
        std::string right;
    };
    // Each row opens over the labels the previous rows left.
    const std::vector<Row> rows = {
        {5, true, "", "Okay", "Cancel"},
        {13, true, "", "Okay", "Cancel"},
        {19, true, "", "Deal me in", "Leave table"},
        {14, true, "", "Close it", "Back"},
        {28, true, "", "Decline", "Accept"},
        {1000, true, "", "No", "Yes"},
        {101, true, "", "No", "Yes"},
        {0, false, "Okay", "No", "Yes"},
        {16, false, "Okay", "No", "Yes"},
        {9, false, "Okay", "No", "Yes"},
        {77, false, "Okay", "No", "Yes"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("code " + std::to_string(row.code));
        if (row.twoButtons) {
            // The last argument is the countdown in seconds, and 0 opens the box without one.
            box()->openPopUpWithTwoButtons("Text", static_cast<inc_mode::PopupKind>(row.code), nullptr, nullptr, 0);
        } else {
            box()->openPopUpWithOneButton("Text", static_cast<inc_mode::PopupKind>(row.code), nullptr, "");
        }
        if (!row.single.empty()) {
            EXPECT_EQ(textOf(box()->oneButtonText()), row.single);
        }
        EXPECT_EQ(textOf(box()->twoButtonLeftText()), row.left);
        EXPECT_EQ(textOf(box()->twoButtonRightText()), row.right);
    }
}

TEST_F(CommonUiPopupTest, LiteralLabelsStandWhenTheGameViewTableHasNoText)
{
    // An empty table makes the label lookups come back without text. The literals are in capitals,
    // which tells them apart from the table's "Okay", "No" and "Yes".
    state->langGameView = engine::Json::object();
    box()->openPopUpWithOneButton("Text", inc_mode::ONE_BUTTON_DEFAULT, nullptr, "");
    EXPECT_EQ(textOf(box()->oneButtonText()), "OK");
    box()->openPopUpWithTwoButtons("Text", inc_mode::TWO_BUTTON_DEFAULT, nullptr, nullptr, 0);
    EXPECT_EQ(textOf(box()->twoButtonLeftText()), "NO");
    EXPECT_EQ(textOf(box()->twoButtonRightText()), "YES");
}

TEST_F(CommonUiPopupTest, TheTitleIsTheCallersOrTheDefaultAndAMissingTextKeepsTheLastOne)
{
    box()->openPopUpWithOneButton("Text", inc_mode::ONE_CLOSE, nullptr, "Table closed");
    EXPECT_EQ(titleText(), "Table closed");
    box()->openPopUpWithOneButton("Text", inc_mode::ONE_CLOSE, nullptr, "");
    EXPECT_EQ(titleText(), "Notice");
    // This value must not reach the screen: the two-button opening takes no title argument, and
    // without a countdown it has to show the default title whatever anyTitle held before.
    box()->anyTitle = "Stale";
    box()->openPopUpWithTwoButtons("Text", inc_mode::TWO_CALLBACK, nullptr, nullptr, 0);
    EXPECT_EQ(titleText(), "Notice");
    // With the table emptied there is no default title to fetch. "Mine" is shown first so that the
    // next opening, which passes an empty title, has a known text to leave standing.
    state->langGameView = engine::Json::object();
    box()->openPopUpWithOneButton("Text", inc_mode::ONE_CLOSE, nullptr, "Mine");
    box()->openPopUpWithOneButton("Text", inc_mode::ONE_CLOSE, nullptr, "");
    EXPECT_EQ(titleText(), "Mine");
}

TEST_F(CommonUiPopupTest, OpeningShowsThePanelsOfItsKind)
{
    box()->openPopUpWithTwoButtons("Question", inc_mode::TWO_CALLBACK, nullptr, nullptr, 0);
    EXPECT_TRUE(box()->isOpened);
    EXPECT_FALSE(box()->getHidden());
    EXPECT_TRUE(box()->twoButtonPanel()->activeSelf());
    EXPECT_FALSE(box()->oneButtonPanel()->activeSelf());
    EXPECT_FALSE(box()->CheckBoxPannel()->activeSelf());
    // The dim behind the box belongs to the loading component, so the box has to switch it on when
    // opening and off again when closing.
    EXPECT_TRUE(lobbyLoading->isDim());

    // There is no close before this opening, so it must hide the two-button panel itself as well
    // as show its own panels.
    box()->openPopUpWithCheckBoxOneButton("Question", "Don't show again", inc_mode::ONE_BUTTON_DEFAULT, nullptr, nullptr, 0, false);
    EXPECT_TRUE(box()->oneButtonPanel()->activeSelf());
    EXPECT_FALSE(box()->twoButtonPanel()->activeSelf());
    EXPECT_TRUE(box()->CheckBoxPannel()->activeSelf());
    EXPECT_EQ(textOf(box()->checkBoxText()), "Don't show again");

    // The tag is filled by hand, so that an empty one afterwards can only come from the close.
    box()->mlKey = "GC-table-removed";
    box()->closePopUp();
    EXPECT_TRUE(box()->getHidden());
    EXPECT_FALSE(box()->isOpened);
    EXPECT_FALSE(lobbyLoading->isDim());
    EXPECT_EQ(box()->mlKey, "");
    EXPECT_EQ(bodyText(), "");
}

TEST_F(CommonUiPopupTest, AnOpeningReplacesTheTextAndTheCallbacksItTakes)
{
    int first = 0;
    int second = 0;
    box()->openPopUpWithOneButton("First", inc_mode::ONE_BUTTON_DEFAULT, [&first] { ++first; }, "");
    box()->mlKey = "first";
    box()->openPopUpWithOneButton("Second", inc_mode::ONE_BUTTON_DEFAULT, [&second] { ++second; }, "");
    // The wait outlasts the 0.2 seconds after which the body is measured and fitted, so a delayed
    // step still belonging to the first opening would show up here by putting back its text.
    runner.advance(0.3);
    EXPECT_EQ(bodyText(), "Second");
    // Only a close empties the tag.
    EXPECT_EQ(box()->mlKey, "first");
    ASSERT_TRUE(press(box(), layout::kOneBtn));
    // The first box was replaced without being answered, so its callback is dropped and not run
    // late.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(CommonUiPopupTest, TheCheckBoxIsReportedOnceWithItsState)
{
    std::vector<bool> reports;
    // Three boxes share this recorder. The first is ticked by hand, the second inherits the tick,
    // and the third starts unticked, so one report for each button press gives true, true, false.
    // A double report would lengthen the list.
    auto record = [&reports](bool isChecked) { reports.push_back(isChecked); };
    box()->openPopUpWithCheckBoxOneButton("Question", "Remember", inc_mode::ONE_BUTTON_DEFAULT, record, nullptr, 0, false);
    ASSERT_TRUE(press(box(), layout::kCheckBox));
    EXPECT_TRUE(box()->checkBtnOn()->node()->activeSelf());
    ASSERT_TRUE(press(box(), layout::kOneBtn));
    // The one-button variant starts unticked; the two-button one keeps the last state.
    box()->openPopUpWithCheckBoxTwoButton("Question", "Remember", inc_mode::TWO_BUTTON_DEFAULT, record, nullptr, nullptr);
    EXPECT_TRUE(box()->checkBox()->isOn());
    ASSERT_TRUE(press(box(), layout::kTwoBtnRight));
    box()->openPopUpWithCheckBoxOneButton("Question", "Remember", inc_mode::ONE_BUTTON_DEFAULT, record, nullptr, 0, false);
    EXPECT_FALSE(box()->checkBox()->isOn());
    ASSERT_TRUE(press(box(), layout::kOneBtn));
    // The stored callback must be empty after the press, so that nothing is left to report a
    // second time.
    EXPECT_EQ(box()->openPopUpWithCheckBoxIsChecekedBtn, nullptr);
    EXPECT_EQ(reports, (std::vector<bool>{true, true, false}));
}

TEST_F(CommonUiPopupTest, ACallbackMayOpenAFollowUpBoxThatStaysOpen)
{
    for (std::string_view button : {layout::kOneBtn, layout::kTwoBtnLeft, layout::kTwoBtnRight}) {
        SCOPED_TRACE(std::string(button));
        // The press has to be done with closing the first box before the callback runs. If the
        // close came afterwards, it would hide the follow-up, clear its opened flag and remove its
        // dim, which is why all three are checked below.
        auto followUp = [this] { box()->openPopUpWithOneButton("Follow-up", inc_mode::ONE_CLOSE, nullptr, ""); };
        if (button == layout::kOneBtn) {
            box()->openPopUpWithOneButton("First", inc_mode::ONE_BUTTON_DEFAULT, followUp, "");
        } else {
            // Both sides get the same callback, so whichever button this round presses leads to
            // the follow-up.
            box()->openPopUpWithTwoButtons("First", inc_mode::TWO_BUTTON_DEFAULT, followUp, followUp, 0);
        }
        ASSERT_TRUE(press(box(), button));
        EXPECT_FALSE(box()->getHidden());
        EXPECT_TRUE(box()->isOpened);
        EXPECT_TRUE(lobbyLoading->isDim());
        // Time passes before the body is read, so that a late clean-up of the first box would be
        // caught emptying the follow-up's text.
        runner.advance(0.3);
        EXPECT_EQ(bodyText(), "Follow-up");
        box()->closePopUp();
    }
}

TEST_F(CommonUiPopupTest, TheCountdownShowsThreeTwoOneAndClosesWithoutACallback)
{
    int callbacks = 0;
    box()->openPopUpWithTwoButtons("Join?", inc_mode::TWO_WAIT_LIST, [&callbacks] { ++callbacks; }, [&callbacks] { ++callbacks; }, 3);
    EXPECT_EQ(titleText(), "3 second(s)");
    // Each change is tested just before and exactly on the second: 0.99 still reads 3, and the
    // next 0.01 completes the first second and turns the title to 2. The last pair does the same
    // for the close at 3.00.
    runner.advance(0.99);
    EXPECT_EQ(titleText(), "3 second(s)");
    runner.advance(0.01);
    EXPECT_EQ(titleText(), "2 second(s)");
    runner.advance(1.0);
    EXPECT_EQ(titleText(), "1 second(s)");
    runner.advance(0.99);
    EXPECT_FALSE(box()->getHidden());
    runner.advance(0.01);
    EXPECT_TRUE(box()->getHidden());
    EXPECT_FALSE(lobbyLoading->isDim());
    // Running out of time counts as no answer: neither the left nor the right callback runs, and
    // no packet goes out.
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(packets().empty());
}

TEST_F(CommonUiPopupTest, TheCheckBoxCountdownMayLeaveTheTitleAlone)
{
    // The 2 starts a countdown while the final false keeps it out of the title. The box must still
    // close by itself after 1.5 and 0.5 seconds, with the title reading "Notice" until then.
    box()->openPopUpWithCheckBoxOneButton("Question", "Remember", inc_mode::ONE_BUTTON_DEFAULT, nullptr, nullptr, 2, false);
    EXPECT_EQ(titleText(), "Notice");
    runner.advance(1.5);
    EXPECT_EQ(titleText(), "Notice");
    EXPECT_FALSE(box()->getHidden());
    runner.advance(0.5);
    EXPECT_TRUE(box()->getHidden());
}

TEST_F(CommonUiPopupTest, EveryOpeningStopsACountdownLeftFromAnEarlierBox)
{
    // Holding each way of opening as a function lets one loop lay it over a countdown that is
    // still running. A new way of opening the box belongs in this list, since each of them has to
    // stop the old timer itself.
    struct Opening {
        const char* name;
        std::function<void(CommonUiPopup*)> open;
    };
    const std::vector<Opening> openings = {
        {"one button", [](CommonUiPopup* target) { target->openPopUpWithOneButton("Next", inc_mode::ONE_CLOSE, nullptr, ""); }},
        {"error box", [](CommonUiPopup* target) { target->onErrorPopupRequest("503", nullptr, false); }},
        {"check box, one button",
            [](CommonUiPopup* target) {
                target->openPopUpWithCheckBoxOneButton("Next", "Remember", inc_mode::ONE_BUTTON_DEFAULT, nullptr, nullptr, 0, false);
            }},
        {"check box, two buttons",
            [](CommonUiPopup* target) {
                target->openPopUpWithCheckBoxTwoButton("Next", "Remember", inc_mode::TWO_BUTTON_DEFAULT, nullptr, nullptr, nullptr);
            }},
        {"two buttons", [](CommonUiPopup* target) { target->openPopUpWithTwoButtons("Next", inc_mode::TWO_CALLBACK, nullptr, nullptr, 0); }},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.name);
        box()->openPopUpWithTwoButtons("Join?", inc_mode::TWO_WAIT_LIST, nullptr, nullptr, 3);
        // One second in, the old countdown has two left. The five seconds that follow the new
        // opening run well past its end, so a surviving timer would either rewrite the title or
        // hide the box.
        runner.advance(1.0);
        opening.open(box());
        // The title is captured, not spelled out, because the openings need not share one; what
        // matters is that it stops changing.
        const std::string title = titleText();
        runner.advance(5.0);
        EXPECT_FALSE(box()->getHidden());
        EXPECT_EQ(titleText(), title);
        box()->closePopUp();
    }
}

TEST_F(CommonUiPopupTest, TheErrorBoxShowsTheMappedTextOrTheGenericOne)
{
    struct Row {
        const char* code;
        bool isLoginError;
        const char* body;
    };
    // The key "defaultError" gives the bare generic text, while a code without a text of its own
    // gets the code added in parentheses, as in "Interrupted(123)". At login such a code gets the
    // login wording instead, but 503 reads the same in both cases.
    const Row rows[] = {
        {"defaultError", false, "Interrupted"},
        {"123", false, "Interrupted(123)"},
        {"503", false, "Connection lost"},
        {"503", true, "Connection lost"},
        {"999", true, "Login failed (999)"},
        {"401", true, "Wrong name or password"},
        // A mapped key whose text the tables lack falls back to the generic text.
        {"753", false, "Interrupted(753)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.code) + (row.isLoginError ? " at login" : ""));
        int callbacks = 0;
        // The flag is cleared by hand in each round, so that the check below shows whether the
        // error box itself sets it.
        box()->isOpened = false;
        box()->onErrorPopupRequest(row.code, [&callbacks] { ++callbacks; }, row.isLoginError);
        EXPECT_EQ(bodyText(), row.body);
        EXPECT_FALSE(box()->getHidden());
        // The error box leaves the opened flag alone.
        EXPECT_FALSE(box()->isOpened);
        EXPECT_EQ(textOf(box()->oneButtonText()), "Okay");
        ASSERT_TRUE(press(box(), layout::kOneBtn));
        EXPECT_EQ(callbacks, 1);
    }
    // This pins the number of mapped codes, so adding or removing an entry in the map means
    // changing the count here too.
    EXPECT_EQ(box()->errorCodeMap.size(), 33U);
    EXPECT_EQ(box()->errorCodeMap["-10102"].asString(), "GC-session-finished");
    EXPECT_EQ(box()->errorCodeMap["downTime"].asString(), "WL-downtime");
}

TEST_F(CommonUiPopupTest, Code614OnlySwitchesTheSpinnerOff)
{
    // The spinner is started first, so that its stopping can be seen. The open count of 0 further
    // down tells more than the hidden state alone: no box was opened and closed again on the way.
    lobbyLoading->spinOn();
    box()->onErrorPopupRequest("614", nullptr, false);
    EXPECT_FALSE(lobbyLoading->isSpinning());
    EXPECT_TRUE(box()->getHidden());
    EXPECT_EQ(box()->openCount(), 0);
}

TEST_F(CommonUiPopupTest, TheBoxGrowsInFiveStepsThenSnapsToFullSize)
{
    box()->openPopUpWithOneButton("Text", inc_mode::ONE_CLOSE, nullptr, "");
    engine::Node* panel = box()->popupPanel();
    // Opening puts the panel at half size at once. Each frame then adds 0.1, so five frames lead
    // from 0.5 to 1.0, and the two further frames show that the growth does not overshoot.
    EXPECT_FLOAT_EQ(panel->transform().scale.x, 0.5F);
    std::vector<float> scales;
    for (int frame = 0; frame < 7; ++frame) {
        runner.frame();
        scales.push_back(panel->transform().scale.x);
    }
    const std::vector<float> expected = {0.6F, 0.7F, 0.8F, 0.9F, 1.0F, 1.0F, 1.0F};
    for (size_t index = 0; index < expected.size(); ++index) {
        EXPECT_NEAR(scales[index], expected[index], 1e-4F) << "frame " << index;
    }
    // The loop allows for rounding in the repeated additions, but the final scale is compared
    // without a tolerance: the snap has to leave exactly 1, not the sum of the steps.
    EXPECT_EQ(panel->transform().scale, (engine::Vec2{1, 1}));
    EXPECT_FALSE(box()->isMoving);
}

TEST_F(CommonUiPopupTest, ALongBodyGrowsTheLabelAfterTheMeasuringDelay)
{
    std::string longText = "Line";
    for (int line = 0; line < 19; ++line) {
        // This appends a backslash and the letter n as two characters, which the box has to turn
        // into a line break. One line plus nineteen more gives the 20 lines counted below.
        longText += "\\nLine";
    }
    box()->openPopUpWithOneButton(longText, inc_mode::ONE_CLOSE, nullptr, "");
    engine::Text* label = box()->bodyText();
    EXPECT_FLOAT_EQ(label->node()->transform().size.y, 410);
    // The label keeps its starting height of 410 until 0.2 seconds have passed, so 0.19 shows no
    // change and the next 0.01 brings the fit.
    runner.advance(0.19);
    EXPECT_FLOAT_EQ(label->node()->transform().size.y, 410);
    runner.advance(0.01);
    EXPECT_GT(label->node()->transform().size.y, 415);
    // The new height is the preferred height of bodyTextTrick, so that label has to carry the same
    // text as the visible one for the fit to be right.
    EXPECT_FLOAT_EQ(label->node()->transform().size.y, box()->bodyTextTrick()->preferredHeight());
    EXPECT_NEAR(label->node()->worldPosition().y, -1000, 1e-2);
    EXPECT_EQ(label->lineCount(), 20);

    // A short body keeps the label no taller than the box it is sized to.
    box()->openPopUpWithOneButton("Short\\nbody", inc_mode::ONE_CLOSE, nullptr, "");
    runner.advance(0.2);
    EXPECT_LT(label->node()->transform().size.y, 410);
    EXPECT_GE(label->node()->transform().size.y, label->preferredHeight());
    EXPECT_EQ(label->text(), "Short\nbody");
}

TEST_F(CommonUiPopupTest, TheBoxIsSizedToItsTextWithTheButtonsBelowIt)
{
    // The bottom of a part and the top of another, in the box's units.
    const auto bottomOf = [](const engine::Node* part) {
        // Both helpers take a part's origin to be its middle, with half the height to either edge.
        // A part with another pivot would give wrong edges.
        return part->pointToRoot({0, -part->transform().size.y / 2}).y;
    };
    const auto topOf = [](const engine::Node* part) { return part->pointToRoot({0, part->transform().size.y / 2}).y; };
    std::string tall = "Line";
    for (int line = 0; line < 9; ++line) {
        tall += "\\nLine";
    }
    struct Row {
        const char* name;
        std::string text;
        bool checkBox;
    };
    // Zero means that no height has been taken yet. The first row fills it in, so the one-line row
    // has to stay first for the comparison with ten lines to mean anything.
    float oneLineHeight = 0;
    for (const Row& row : {Row{"one line", "The connection was interrupted.", false},
             Row{"one line and a check box", "Leave the table?", true}, Row{"ten lines", tall, false}}) {
        SCOPED_TRACE(row.name);
        if (row.checkBox) {
            box()->openPopUpWithCheckBoxOneButton(row.text, "Do not ask again", inc_mode::ONE_CLOSE, nullptr, nullptr, 0, false);
        } else {
            box()->openPopUpWithOneButton(row.text, inc_mode::ONE_CLOSE, nullptr, "");
        }
        // One second covers both the growth to full size and the delayed height fit. Measured
        // earlier, the parts would still be scaled down and the panel not yet sized to its text.
        runner.advance(1);
        const engine::Node* panel = box()->popupPanel();
        const float height = panel->transform().size.y;
        EXPECT_GE(height, 280);
        EXPECT_LE(height, 560);
        const engine::Text* label = box()->bodyText();
        // The label may be taller than the text in it, so the end of the text is reckoned from the
        // label's top edge by the preferred height, and not taken from its bottom edge.
        const float textBottom = topOf(label->node()) - label->preferredHeight();
        EXPECT_GT(topOf(panel), topOf(box()->title()->node()));
        EXPECT_NEAR(topOf(label->node()), bottomOf(box()->title()->node()), 10);
        // When the check box is shown it comes between the text and the button, so it is the part
        // that the text must not run into.
        const engine::Node* below = row.checkBox ? box()->CheckBoxPannel() : box()->oneButtonPanel();
        EXPECT_GT(textBottom, topOf(below));
        EXPECT_GT(bottomOf(box()->oneButtonPanel()), bottomOf(panel));
        if (oneLineHeight == 0) {
            oneLineHeight = height;
            EXPECT_LT(height, 400);
        } else if (!row.checkBox) {
            // Nine more lines have to add over 200 units, still within the limit of 560. The check
            // box row is left out, since its extra height does not come from text.
            EXPECT_GT(height, oneLineHeight + 200);
        }
    }
}

TEST_F(CommonUiPopupTest, SkinColoursComeFromTheColourConfigurationOnceAndTheDimEveryTime)
{
    // A colour set by hand plays the part of the layout's own, so the test can tell a button that
    // was left alone from one that was given a default.
    box()->oneBtn()->setColor(*engine::Color::fromHtml("#123456"));
    box()->openPopUpWithOneButton("Text", inc_mode::ONE_CLOSE, nullptr, "");
    // Without the colour configuration the box keeps the layout's colours and takes the skin's
    // later; the dim takes its default.
    EXPECT_EQ(lobbyLoading->dimColor().toHtml(), "#00000099");
    EXPECT_EQ(box()->oneBtn()->color().toHtmlRgb(), "#123456");
    EXPECT_FALSE(box()->isUpdated);

    // This section deliberately names just a few keys. The ones it has must show as written, and
    // the left button, which it lacks, shows the default red.
    state->colorConfig = engine::Json::parse(R"({"commonUiPopup": {"popUp": {"popUpDim": "#10203040",
        "oneBtn": "#112233", "popUpText": "#445566", "checkBtn": "#778899"}}})");
    box()->openPopUpWithOneButton("Text", inc_mode::ONE_CLOSE, nullptr, "");
    EXPECT_EQ(lobbyLoading->dimColor().toHtml(), "#10203040");
    EXPECT_EQ(box()->oneBtn()->color().toHtmlRgb(), "#112233");
    EXPECT_EQ(box()->checkBtnOff()->color().toHtmlRgb(), "#778899");
    EXPECT_EQ(box()->title()->color().toHtmlRgb(), "#445566");
    // A key the section lacks takes its default.
    EXPECT_EQ(box()->twoBtnLeft()->color().toHtmlRgb(), "#FF0000");
    // The flag is set by the first opening that finds the colour section. From then on the skin's
    // colours are kept, and an opening without the section must leave it false so that a later one
    // can still apply them.
    EXPECT_TRUE(box()->isUpdated);

    // Both colours change in the configuration, but just the dim may follow: the button stays at
    // #112233 instead of turning to #000001.
    state->colorConfig = engine::Json::parse(R"({"commonUiPopup": {"popUp": {"popUpDim": "#01020304",
        "oneBtn": "#000001"}}})");
    box()->openPopUpWithOneButton("Text", inc_mode::ONE_CLOSE, nullptr, "");
    EXPECT_EQ(lobbyLoading->dimColor().toHtml(), "#01020304");
    EXPECT_EQ(box()->oneBtn()->color().toHtmlRgb(), "#112233");
}

TEST_F(CommonUiPopupTest, BodyLinksOpenOnlyWithAnAllowedScheme)
{
    struct Row {
        const char* name;
        std::string message;
        // The visible character to tap, and what opens.
        int tapAt;
        std::vector<std::string> opened;
    };
    // Positions count visible characters, without the markup. In "Promo today" 1 is the r inside
    // the link and 8 is the d of the plain word; in "Read terms" 6 is the first e of the link. A
    // refused script tag is itself shown as text, so position 1 falls on the tag.
    const std::vector<Row> rows = {
        {"https span", R"(<span data-url="https://site.example/promo">Promo</span> today)", 1,
            {"https://site.example/promo"}},
        {"www span", "<span href=www.site.example/help>Help</span>", 1, {"https://www.site.example/help"}},
        {"beside the link", R"(<span data-url="https://site.example/promo">Promo</span> today)", 8, {}},
        {"single-quoted span", "Read <span data-link='terms' href='https://site.example/terms'>terms</span>", 6,
            {"https://site.example/terms"}},
        {"script link", "<link=javascript:alert(1)>Tap</link>", 1, {}},
        {"file link", "<link=file:///etc/passwd>Tap</link>", 1, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The recorded addresses are emptied for each row, or an address opened by an earlier row
        // would count for this one.
        browser->clear();
        box()->openPopUpWithOneButton(row.message, inc_mode::ONE_CLOSE, nullptr, "");
        // The fit may resize and move the label, so the point to tap is worked out after it has
        // settled.
        runner.advance(0.3);
        engine::Text* label = box()->bodyText();
        engine.services().events().press(label->node(), pointOnCharacter(label, row.tapAt));
        EXPECT_EQ(browser->openedUrls(), row.opened);
        box()->closePopUp();
    }
}

TEST_F(CommonUiPopupTest, ALinkThatCannotBeOpenedSaysSo)
{
    PopupCoreHooks::install(engine);
    // The https address passes the scheme check, so what fails here is the launch itself.
    browser->setLaunchSucceeds(false);
    // Tapped in an open box, the notice goes under its text and the box stays.
    box()->openPopUpWithOneButton(R"(<span data-url="https://site.example/promo">Promo</span> today)", inc_mode::ONE_CLOSE, nullptr, "");
    runner.advance(0.3);
    engine::Text* label = box()->bodyText();
    engine.services().events().press(label->node(), pointOnCharacter(label, 1));
    // The label's text still holds the markup of the link, so the notice is searched for and not
    // compared as a whole. The leading line break proves that it stands on a line of its own.
    EXPECT_NE(label->text().find("\nThis link cannot be opened."), std::string::npos) << label->text();
    EXPECT_FALSE(box()->getHidden());
    box()->closePopUp();
    // Anything the tap or the close left to run later gets its time here, so the box opened
    // further down can only come from the second failure.
    runner.advance(1);

    // Opened from elsewhere, a refused address gets a box of its own.
    ASSERT_TRUE(box()->getHidden());
    EXPECT_FALSE(engine.services().browser().open("ftp://site.example/file"));
    runner.advance(0.3);
    EXPECT_FALSE(box()->getHidden());
    EXPECT_EQ(bodyText(), "This link cannot be opened.");
}

TEST_F(CommonUiPopupTest, TheTermsBoxShowsItsSpanAsALinkNotAsMarkup)
{
    box()->openPopUpWithTwoButtons("Accept the <span data-link='terms'>terms and conditions</span>\n",
        inc_mode::TWO_TERMS_AND_CONDITIONS_CALLBACK, nullptr,
        nullptr, 0);
    runner.advance(0.3);
    const std::string shown = box()->bodyText()->visibleText();
    EXPECT_EQ(shown.find("<span"), std::string::npos) << shown;
    // "Accept the " is eleven characters long, so the link's words start at index 11 once the span
    // markup is gone. Leftover markup in front of them would push the index up.
    EXPECT_EQ(shown.find("terms and conditions"), 11u) << shown;
}

TEST_F(CommonUiPopupTest, LinkTagsThatMayNotOpenShowAsText)
{
    box()->openPopUpWithOneButton("<link=javascript:alert(1)>Tap</link> here", inc_mode::ONE_CLOSE, nullptr, "");
    runner.advance(0.3);
    EXPECT_EQ(box()->bodyText()->visibleText(), "<link=javascript:alert(1)>Tap</link> here");
    EXPECT_TRUE(box()->bodyText()->content().links().empty());

    // The site's own scheme, once the opener allows it, stays a link.
    ASSERT_TRUE(engine.services().browser().allowScheme("sitepoker"));
    EXPECT_EQ(ServerTextLinks::showUnsafeLinksAsText("<link=\"sitepoker://lobby\">Lobby</link>"),
        "<link=\"sitepoker://lobby\">Lobby</link>");
    // A refused tag is broken up by an empty bold pair right after its opening bracket: it no
    // longer reads as a link, and the pair itself shows nothing. Capitals make no difference, and
    // the closing tag is broken together with its opening one, while the https link beside it
    // keeps both.
    EXPECT_EQ(ServerTextLinks::showUnsafeLinksAsText("<LINK=data:x>A</LINK> <link=\"https://a.example\">B</link>"),
        "<<b></b>LINK=data:x>A<<b></b>/LINK> <link=\"https://a.example\">B</link>");
    // A link hidden inside a refused tag's quoted value is shown as text too.
    const std::string nested = ServerTextLinks::showUnsafeLinksAsText("<link=\"x<link=javascript:alert(1)>\">C</link>");
    EXPECT_EQ(nested, "<<b></b>link=\"x<<b></b>link=javascript:alert(1)>\">C<<b></b>/link>");
    // Parsing the result again is the real test: however the brackets are nested, no link may come
    // out of it.
    EXPECT_TRUE(engine::RichText::parse(nested).links().empty());
}

} // namespace
