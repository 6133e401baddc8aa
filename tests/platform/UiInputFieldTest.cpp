// Input fields: filtering by content type, the limit, the caret, focus and the editing events.
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// All fields and signals write to one journal, so a test can check the order of events between
// fields as well as within one.
class UiInputFieldTest : public testsupport::EngineFixture {
protected:
    // Creates a child of the root with an input field and journals its five signals as name, label
    // and text, for example "F changed:abc".
    InputField* makeField(const char* name)
    {
        auto* field = root->createChild(name)->addComponent<InputField>();
        // The braced list needs elements of one type, so a signal added here must have the same
        // type as the others. The labels may differ in length because they become plain character
        // pointers in the pair.
        for (auto [signal, label] : {std::pair{&field->onValueChanged, "changed"}, std::pair{&field->onSubmit, "submit"},
                 std::pair{&field->onEndEdit, "end"}, std::pair{&field->onSelect, "select"},
                 std::pair{&field->onDeselect, "deselect"}}) {
            // Built anew for each signal and captured by value, because the handlers run long
            // after this loop has ended.
            std::string prefix = std::string(name) + " " + label + ":";
            signal->connect([this, prefix](const std::string& text) { journal.push_back(prefix + text); });
        }
        return field;
    }

    EventSystem& events() { return engine.services().events(); }
    std::vector<std::string> journal;
};

TEST_F(UiInputFieldTest, TypingKeepsOnlyWhatTheContentTypeAccepts)
{
    struct Case {
        ContentType type;
        std::string_view typed;
        std::string_view expected;
    };
    // Unaccepted characters are dropped one by one and the rest is kept: "-12a-3.4" as an integer
    // loses the letter, the second minus and the point, leaving "-1234". A decimal keeps its first
    // point, an address its first @ and no doubled dot. The two-byte \xC3\xA9 passes as standard
    // text but not as alphanumeric.
    const Case cases[] = {
        {ContentType::Standard, "Ab 1!\n\t\r", "Ab 1!"},
        {ContentType::Standard, "h\xC3\xA9llo \xE2\x82\xAC", "h\xC3\xA9llo \xE2\x82\xAC"},
        {ContentType::Password, "pa ss", "pa ss"},
        {ContentType::IntegerNumber, "-12a-3.4", "-1234"},
        {ContentType::IntegerNumber, "5-", "5"},
        {ContentType::IntegerNumber, "--1", "-1"},
        {ContentType::DecimalNumber, "-1.2.3", "-1.23"},
        {ContentType::DecimalNumber, ".5,", ".5"},
        {ContentType::Alphanumeric, "ab_c 9\xC3\xA9Z", "abc9Z"},
        {ContentType::Pin, "12ab34-", "1234"},
        {ContentType::EmailAddress, "a..b@@c.d", "a.b@c.d"},
        {ContentType::EmailAddress, "first+tag@x-y.io <", "first+tag@x-y.io"},
    };
    auto* field = makeField("F");
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.typed));
        // One field serves all rows, so type and text are reset first. It must also be selected,
        // because typing into an unfocused field is refused.
        field->setContentType(row.type);
        field->setTextWithoutNotify("");
        field->select();
        field->typeText(row.typed);
        EXPECT_EQ(field->text(), row.expected);
        field->deselect();
    }
}

TEST_F(UiInputFieldTest, LimitAndFilterApplyToTypingAndSetText)
{
    auto* field = makeField("F");
    field->setCharacterLimit(4);
    field->select();
    field->typeText("abcdef");
    EXPECT_EQ(field->text(), "abcd");
    // Typing reports false when the full field takes nothing.
    EXPECT_FALSE(field->typeText("e"));

    // The limit counts characters, not bytes.
    field->setText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(field->text(), "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    // The caret counts characters too: four here, although the text holds eight bytes.
    EXPECT_EQ(field->caretPosition(), 4);

    // Zero means no limit, which the eight characters of "twolines" below depend on.
    field->setCharacterLimit(0);
    field->setContentType(ContentType::IntegerNumber);
    // The minus is dropped because digits already stand before it.
    field->setText("12ab-3");
    EXPECT_EQ(field->text(), "123");
    // Changing the type masks only what is displayed, one asterisk for each of the three digits.
    field->setContentType(ContentType::Pin);
    EXPECT_EQ(field->displayText(), "***");

    field->setContentType(ContentType::Standard);
    // A single-line field drops the line break and joins the words; the multi-line setting below
    // keeps it.
    field->setText("two\nlines");
    EXPECT_EQ(field->text(), "twolines");
    field->setLineType(LineType::MultiLine);
    field->setText("two\nlines");
    EXPECT_EQ(field->text(), "two\nlines");
}

TEST_F(UiInputFieldTest, TypesAndDeletesAtTheCaret)
{
    auto* field = makeField("F");
    field->select();
    field->typeText("ac");
    // Caret positions lie between characters, so 1 is between a and c. Typing moves the caret past
    // the new b to 2, and backspace removes the character before it.
    field->setCaretPosition(1);
    field->typeText("b");
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(field->caretPosition(), 2);
    EXPECT_TRUE(field->backspace());
    EXPECT_EQ(field->text(), "ac");
    field->setCaretPosition(0);
    EXPECT_FALSE(field->backspace());

    // A minus sign goes only in front, and nothing goes in front of it.
    field->setContentType(ContentType::IntegerNumber);
    field->setText("5");
    field->setCaretPosition(0);
    field->typeText("-");
    EXPECT_EQ(field->text(), "-5");
    field->setCaretPosition(0);
    field->typeText("1");
    EXPECT_EQ(field->text(), "-5");
    // A position past the end is clamped to the length of "-5", which is 2.
    field->setCaretPosition(99);
    EXPECT_EQ(field->caretPosition(), 2);
}

TEST_F(UiInputFieldTest, EditingEventsComeInOrder)
{
    auto* field = makeField("F");
    field->setTextWithoutNotify("ab");
    // Without focus the text is refused and no event is journaled; the journal below therefore
    // starts with the select.
    EXPECT_FALSE(field->typeText("x"));

    EXPECT_TRUE(events().press(field->node()));
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(events().focusedInputField(), field);
    // The event system passes typed text on to the focused field.
    events().typeText("c");
    field->deselect();
    // Deselecting an unfocused field does nothing, so end and deselect appear once in the journal.
    field->deselect();
    EXPECT_EQ(journal, (std::vector<std::string>{"F select:ab", "F changed:abc", "F end:abc", "F deselect:abc"}));

    // Submitting ends editing without a deselect.
    journal.clear();
    field->select();
    field->submit();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(journal, (std::vector<std::string>{"F select:abc", "F submit:abc", "F end:abc"}));
    EXPECT_EQ(events().focusedInputField(), nullptr);
}

TEST_F(UiInputFieldTest, FocusMovesAwayOnATapElsewhere)
{
    auto* first = makeField("A");
    auto* second = makeField("B");
    auto* button = root->createChild("Ok")->addComponent<Button>();
    button->onClick.connect([this] { journal.push_back("Ok clicked"); });

    events().press(first->node());
    // The old field ends and deselects before the new one is selected.
    events().press(second->node());
    EXPECT_FALSE(first->isFocused());
    // The field also lets go before the button reports its click.
    events().press(button->node());
    // Tapping nothing at all still takes the focus away.
    first->select();
    // The root has no handler of its own.
    events().press(root);
    EXPECT_EQ(journal, (std::vector<std::string>{"A select:", "A end:", "A deselect:", "B select:", "B end:",
                           "B deselect:", "Ok clicked", "A select:", "A end:", "A deselect:"}));

    // A field that cannot be used takes no focus; one deactivated while focused lets go quietly.
    journal.clear();
    second->setInteractable(false);
    EXPECT_FALSE(events().press(second->node()));
    first->select();
    // Deactivation clears the focus without end or deselect events, so the journal holds the
    // select alone.
    first->node()->setActive(false);
    EXPECT_FALSE(first->isFocused());
    EXPECT_EQ(events().focusedInputField(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"A select:"}));
}

} // namespace
} // namespace engine
