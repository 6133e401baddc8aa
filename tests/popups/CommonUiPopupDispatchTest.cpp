// What each button of each button kind does: the caller's callback or the built-in action.
#include "PopupFixture.h"
#include "core/inc_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using testpopups::kFocusedSlot;
using testpopups::serverChannelOf;

// Checks the message box's buttons against a table: a row names a button-kind code, the button
// pressed and the outcome, which is either the caller's callback or a built-in effect. The main
// test opens the box on a table for each row, presses through the event path, counts callbacks,
// and compares the flags gathered by observeAfterPress with those built by expected. Since flags,
// packets and sounds outlast a press, a row has to start from reset state. The remaining tests
// cover a used-up callback and the lobby's box, which has no table behind it.
enum class Button { Single, Left, Right };

// The observable effect of a button that runs no callback.
enum class Effect { None, Leave, Logout, Reload, Quit, Wait, WaitCancel, SoundOn, SoundOff };

// One press and its outcome. When callbackRuns is true the effect must be None, because a callback
// takes the place of the built-in action. Code 16 has two rows: with a callback it runs, and
// without one the press just closes the box.
struct Row {
    int32_t code;
    Button button;
    // Whether the caller's callback runs (callbacks are always passed unless `withoutCallback`).
    bool callbackRuns;
    Effect effect;
    bool withoutCallback = false;
};

// Gives the trace of a failing row a readable effect.
const char* name(Effect effect)
{
    switch (effect) {
    case Effect::None:
        return "none";
    case Effect::Leave:
        return "leave";
    case Effect::Logout:
        return "logout";
    case Effect::Reload:
        return "reload";
    case Effect::Quit:
        return "quit";
    case Effect::Wait:
        return "wait";
    case Effect::WaitCancel:
        return "wait-cancel";
    case Effect::SoundOn:
        return "sound-on";
    case Effect::SoundOff:
        return "sound-off";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new effect lacks its case.
    return "?";
}

const char* name(Button button)
{
    return button == Button::Single ? "single" : (button == Button::Left ? "left" : "right");
}

// Every code of the button-type table, each of its buttons, and a code outside it.
const Row kRows[] = {
    {0, Button::Single, false, Effect::None},
    {1, Button::Single, false, Effect::Leave},
    {2, Button::Single, false, Effect::Logout},
    {3, Button::Single, false, Effect::Reload},
    {4, Button::Single, false, Effect::None},
    {9, Button::Single, false, Effect::Logout},
    {16, Button::Single, true, Effect::None},
    {16, Button::Single, false, Effect::None, true},
    {24, Button::Single, true, Effect::None},
    {26, Button::Single, true, Effect::None},
    {27, Button::Single, false, Effect::None},
    {99, Button::Single, true, Effect::None},
    {99, Button::Single, false, Effect::None, true},
    {77, Button::Single, false, Effect::None},
    {5, Button::Left, true, Effect::None},
    {5, Button::Left, false, Effect::None, true},
    {5, Button::Right, false, Effect::None},
    {6, Button::Left, false, Effect::None},
    {6, Button::Right, false, Effect::None},
    {7, Button::Left, false, Effect::Wait},
    {7, Button::Right, false, Effect::WaitCancel},
    {8, Button::Left, false, Effect::SoundOn},
    {8, Button::Right, false, Effect::SoundOff},
    {10, Button::Left, true, Effect::None},
    {10, Button::Right, false, Effect::None},
    {11, Button::Left, false, Effect::Leave},
    {11, Button::Right, true, Effect::None},
    {12, Button::Left, false, Effect::None},
    {12, Button::Right, false, Effect::None},
    {13, Button::Left, false, Effect::None},
    {13, Button::Right, false, Effect::Leave},
    {14, Button::Left, true, Effect::None},
    {14, Button::Right, false, Effect::None},
    {15, Button::Left, false, Effect::None},
    {15, Button::Right, true, Effect::None},
    {17, Button::Left, true, Effect::None},
    {17, Button::Right, false, Effect::Leave},
    {18, Button::Left, true, Effect::None},
    {18, Button::Right, false, Effect::None},
    {19, Button::Left, true, Effect::None},
    {19, Button::Right, false, Effect::Leave},
    {20, Button::Left, false, Effect::None},
    {20, Button::Right, false, Effect::None},
    {21, Button::Left, false, Effect::None},
    {21, Button::Right, true, Effect::None},
    {22, Button::Left, true, Effect::None},
    {22, Button::Right, false, Effect::Leave},
    {23, Button::Left, false, Effect::None},
    {23, Button::Right, false, Effect::None},
    {25, Button::Left, false, Effect::None},
    {25, Button::Right, false, Effect::None},
    {28, Button::Left, true, Effect::None},
    {28, Button::Right, true, Effect::None},
    {28, Button::Right, false, Effect::None, true},
    {50, Button::Left, true, Effect::None},
    {50, Button::Right, true, Effect::None},
    {101, Button::Left, true, Effect::None},
    {101, Button::Right, true, Effect::None},
    {1000, Button::Left, false, Effect::None},
    {1000, Button::Right, false, Effect::Quit},
};

class CommonUiPopupDispatchTest : public testpopups::PopupFixture {
protected:
    // What the press caused, read before the frame that carries out scene loads.
    struct Observed {
        bool left = false;
        bool tryJoin = false;
        bool unjoin = false;
        bool logout = false;
        bool reload = false;
        bool quit = false;
        bool soundOn = false;
        bool soundOff = false;

        // Compares all the flags, so an unexpected extra effect fails a row just as a missing one
        // does.
        bool operator==(const Observed&) const = default;
    };

    // Turns one effect into the full set of flags, with everything else false. WaitCancel sets
    // two, since cancelling the wait sends Unjoin and also leaves the table: code 7 with the right
    // button expects both unjoin and left.
    static Observed expected(Effect effect)
    {
        Observed result;
        result.left = effect == Effect::Leave || effect == Effect::WaitCancel;
        result.tryJoin = effect == Effect::Wait;
        result.unjoin = effect == Effect::WaitCancel;
        result.logout = effect == Effect::Logout;
        result.reload = effect == Effect::Reload;
        result.quit = effect == Effect::Quit;
        result.soundOn = effect == Effect::SoundOn;
        result.soundOff = effect == Effect::SoundOff;
        return result;
    }

    // Matches the channel as well as the type, so a packet sent for another table does not count
    // as this button's effect.
    bool sent(const std::string& type) const
    {
        return std::any_of(packets().begin(), packets().end(), [&](const testpopups::SentPacket& packet) {
            return packet.type == type && packet.channel == serverChannelOf(kFocusedSlot);
        });
    }

    // Packets, the quit request and sound are read straight after the press; the frame then
    // carries out a requested scene load, and only after it can logout and reload be told from
    // loadedScenes.
    Observed observeAfterPress()
    {
        Observed seen;
        seen.tryJoin = sent("TryJoin");
        seen.unjoin = sent("Unjoin");
        seen.left = sent("Leave");
        seen.quit = engine.isQuitRequested();
        seen.soundOn = sound->isSoundPlaying(inc_mode::SOUND_SILENT);
        // Works as evidence only because the caller switches isSoundOn on before each press; a
        // false value here then comes from the button.
        seen.soundOff = pokerModel != nullptr && !pokerModel->isSoundOn;
        runner.frame();
        const bool introLoaded = std::find(loadedScenes.begin(), loadedScenes.end(), "IntroScene") != loadedScenes.end();
        // Loading the intro scene is not enough for a logout: the login view must be its target
        // and isFromGC must be set.
        seen.logout = introLoaded && state->isFromGC && state->targetIntroView == LobbyMenu::Login;
        seen.reload = std::find(loadedScenes.begin(), loadedScenes.end(), "GameScene") != loadedScenes.end();
        return seen;
    }
};

TEST_F(CommonUiPopupDispatchTest, EveryButtonOfEveryKindRunsItsCallbackOrItsBuiltInAction)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE("code " + std::to_string(row.code) + ", " + name(row.button) + " button, expecting "
            + (row.callbackRuns ? "the callback" : name(row.effect)));
        // Entered anew for each row. Packets and loaded scenes are not reset in this loop, so they
        // must not survive this call: a Leave from code 1 would otherwise be seen again in the row
        // for code 2.
        enterTableScene();
        engine.clearQuitRequest();
        // Both are set to values a logout has to change, so that the login view seen afterwards is
        // the work of this press.
        state->isFromGC = false;
        state->targetIntroView = LobbyMenu::Intro;
        // Needed between the two rows of code 8 and after them: the left button starts the silent
        // sound and the right one switches isSoundOn off, and either would show up in the
        // following rows.
        pokerModel->isSoundOn = true;
        sound->stopSound(inc_mode::SOUND_SILENT);

        CommonUiPopup* box = CommonUi::ofChannel<CommonUiPopup>(kFocusedSlot);
        ASSERT_NE(box, nullptr);
        int single = 0;
        int left = 0;
        int right = 0;
        // Wraps a counter by reference, so the counter must live until the press is over. One
        // counter per button shows which callback ran, not just that one did.
        auto count = [](int& counter) { return std::function<void()>([&counter] { ++counter; }); };
        namespace layout = commonui_layout;
        std::string_view buttonPath;
        if (row.button == Button::Single) {
            // The cast lets the table hold plain numbers, including 77, which stands for no known
            // kind.
            box->openPopUpWithOneButton("Message", static_cast<inc_mode::PopupKind>(row.code), row.withoutCallback ? nullptr : count(single), "");
            buttonPath = layout::kOneBtn;
        } else {
            box->openPopUpWithTwoButtons("Question", static_cast<inc_mode::PopupKind>(row.code), row.withoutCallback ? nullptr : count(left),
                row.withoutCallback ? nullptr : count(right), 0);
            buttonPath = row.button == Button::Left ? layout::kTwoBtnLeft : layout::kTwoBtnRight;
        }
        // Pressing by node path goes through the button itself, so its wiring is tested along with
        // the dispatch.
        ASSERT_TRUE(press(box, buttonPath));
        EXPECT_TRUE(box->getHidden());
        EXPECT_FALSE(box->isOpened);

        // The sum catches a second callback. Together with the checks on the opposite side it
        // settles which one ran: for a left button, a sum of 1 with right at 0 leaves only left.
        const int ran = single + left + right;
        EXPECT_EQ(ran, row.callbackRuns ? 1 : 0);
        if (row.button == Button::Left) {
            EXPECT_EQ(right, 0);
        }
        if (row.button == Button::Right) {
            EXPECT_EQ(left, 0);
        }
        // When the callback runs, all flags must be false, which proves that no built-in action
        // came on top of it.
        EXPECT_EQ(observeAfterPress(), expected(row.callbackRuns ? Effect::None : row.effect));
    }
}

TEST_F(CommonUiPopupDispatchTest, ACallbackRunsOnceAndTheNextPressOfAReopenedBoxRunsNothingStale)
{
    enterTableScene();
    CommonUiPopup* box = CommonUi::ofChannel<CommonUiPopup>(kFocusedSlot);
    int first = 0;
    box->openPopUpWithOneButton("First", inc_mode::ONE_BUTTON_DEFAULT, [&first] { ++first; }, "");
    ASSERT_TRUE(press(box, commonui_layout::kOneBtn));
    // The same kind again without a callback: the earlier one was used up.
    box->openPopUpWithOneButton("Second", inc_mode::ONE_BUTTON_DEFAULT, nullptr, "");
    // If the box kept the first callback, this press would raise the count to 2.
    ASSERT_TRUE(press(box, commonui_layout::kOneBtn));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(box->oneButtonCallback, nullptr);
}

TEST_F(CommonUiPopupDispatchTest, TheLobbysBoxHasNoTableToLeaveJoinOrPlayFor)
{
    struct LobbyRow {
        int32_t code;
        Button button;
    };
    // On a table these buttons leave, join, cancel the wait, start the sound and leave again. Here
    // each press must do no more than hide the box.
    for (const LobbyRow row : {LobbyRow{1, Button::Single}, LobbyRow{7, Button::Left}, LobbyRow{7, Button::Right},
             LobbyRow{8, Button::Left}, LobbyRow{19, Button::Right}}) {
        SCOPED_TRACE("code " + std::to_string(row.code) + ", " + name(row.button));
        if (row.button == Button::Single) {
            lobbyPopup->openPopUpWithOneButton("Message", static_cast<inc_mode::PopupKind>(row.code), nullptr, "");
            ASSERT_TRUE(press(lobbyPopup, commonui_layout::kOneBtn));
        } else {
            lobbyPopup->openPopUpWithTwoButtons("Question", static_cast<inc_mode::PopupKind>(row.code), nullptr, nullptr, 0);
            ASSERT_TRUE(press(lobbyPopup,
                row.button == Button::Left ? commonui_layout::kTwoBtnLeft : commonui_layout::kTwoBtnRight));
        }
        EXPECT_TRUE(lobbyPopup->getHidden());
    }
    // A channel of -1 marks a box without a table, which is why no packet may go out.
    EXPECT_EQ(lobbyPopup->tableChannel(), -1);
    EXPECT_TRUE(packets().empty());
    EXPECT_FALSE(sound->isSoundPlaying(inc_mode::SOUND_SILENT));
}

TEST_F(CommonUiPopupDispatchTest, LoggingOutFromTheLobbyGoesToTheLoginView)
{
    // Logout works without a table, unlike the actions above. The callback fails the test if it
    // runs, since this kind has to ignore it.
    lobbyPopup->openPopUpWithOneButton("Connection lost", inc_mode::ONE_WINDOWCLOSE_LOGOUT, [] { FAIL() << "kind 9 never runs a callback"; }, "");
    ASSERT_TRUE(press(lobbyPopup, commonui_layout::kOneBtn));
    // The scene load is carried out in the next frame, so loadedScenes is checked after it.
    runner.frame();
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"IntroScene"});
    EXPECT_EQ(state->targetIntroView, LobbyMenu::Login);
    EXPECT_TRUE(state->isFromGC);
}

} // namespace
