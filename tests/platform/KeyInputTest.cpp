// Typing and editing keys into the focused field, and Escape as the back key.
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/window/KeyInput.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace engine {
namespace {

using window::EditKey;

// Sends typed text and editing keys through window::KeyInput and watches where they arrive. Focus
// decides the route: a selected InputField takes text and editing keys, while without one they
// come out as the event system's shortcut and typing signals. Escape differs in that it waits for
// the next frame.
class KeyInputTest : public testsupport::EngineFixture {
protected:
    KeyInputTest()
        : keys(engine)
    {
        field = root->createChild("Field")->addComponent<InputField>();
        field->onSubmit.connect([this](const std::string& text) { submitted = text; });
    }

    window::KeyInput keys;
    InputField* field = nullptr;
    std::string submitted;
};

TEST_F(KeyInputTest, EditsTheFocusedFieldOnly)
{
    keys.text("ignored");
    EXPECT_EQ(field->text(), "");
    field->select();
    keys.text("h\xC3\xA9llo");
    // Home and Delete drop "h"; Right and Backspace drop the two-byte "é" as one character,
    // leaving "llo". "E" gives "Ello", then End and Left put the caret before "o", where "!" makes
    // "Ell!o".
    keys.key(EditKey::Home);
    keys.key(EditKey::Delete);
    keys.key(EditKey::Right);
    keys.key(EditKey::Backspace);
    keys.text("E");
    keys.key(EditKey::End);
    keys.key(EditKey::Left);
    keys.text("!");
    EXPECT_EQ(field->text(), "Ell!o");
    keys.key(EditKey::Return);
    EXPECT_EQ(submitted, "Ell!o");
    // Submitting a single-line field also gives up its focus.
    EXPECT_FALSE(field->isFocused());
}

TEST_F(KeyInputTest, ReturnBreaksTheLineOfAMultiLineField)
{
    field->setLineType(LineType::MultiLine);
    field->select();
    keys.text("a");
    keys.key(EditKey::Return);
    keys.text("b");
    EXPECT_EQ(field->text(), "a\nb");
    EXPECT_TRUE(field->isFocused());
}

TEST_F(KeyInputTest, EscapeIsTheBackKeyAtTheNextInputStage)
{
    int backs = 0;
    engine.services().events().onBack.connect([&] { ++backs; });
    keys.key(EditKey::Escape);
    // The key is merely noted at first; the signal fires while the frame runs.
    EXPECT_EQ(backs, 0);
    runner.frame();
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(engine.services().events().backPressedThisFrame());
}

TEST_F(KeyInputTest, KeysAndTypingWithoutAFocusedFieldAreTheScreensShortcuts)
{
    std::vector<ShortcutKey> pressed;
    std::string typed;
    engine.services().events().onShortcut.connect([&](ShortcutKey key) { pressed.push_back(key); });
    engine.services().events().onTypedWithoutFocus.connect([&](const std::string& text) { typed += text; });
    keys.key(EditKey::F2);
    keys.key(EditKey::Up);
    keys.key(EditKey::Return);
    keys.text("12.5");
    EXPECT_EQ(pressed, (std::vector<ShortcutKey>{ShortcutKey::F2, ShortcutKey::Up, ShortcutKey::Return}));
    EXPECT_EQ(typed, "12.5");

    // A focused field keeps its editing keys and its typing; the function keys still act.
    pressed.clear();
    field->select();
    keys.text("a");
    // The field keeps Up for itself, so F1 alone reaches the list, which was cleared before.
    keys.key(EditKey::Up);
    keys.key(EditKey::F1);
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(typed, "12.5");
    EXPECT_EQ(pressed, std::vector<ShortcutKey>{ShortcutKey::F1});
}

} // namespace
} // namespace engine
