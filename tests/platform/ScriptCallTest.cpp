// Tests of script literals and page-function call parsing.
#include "platform/webview/ScriptCall.h"
#include "platform/webview/ScriptLiteral.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Checks both directions of the text that passes between the program and a page's script: quoting
// a string as a script literal, reading such a literal back, and parsing one function call with
// literal arguments. The quoting tests compare exact output and then make a round trip, and the
// parser tests use the same escapes inside whole calls. Malformed input has to come back as an
// empty optional, never as a partial result.
TEST(ScriptLiteralTest, QuoteEscapesEverythingThatCouldEndTheLiteralOrTheLine)
{
    struct Case {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"plain", "'plain'"},
        {"it's", "'it\\'s'"},
        {"back\\slash", "'back\\\\slash'"},
        {"a\r\nb", "'a\\r\\nb'"},
        {"\t\x01\x1F\x7F", "'\\u0009\\u0001\\u001F\\u007F'"},
        {"line\xE2\x80\xA8para\xE2\x80\xA9", "'line\\u2028para\\u2029'"},
        {"c1\xC2\x85", "'c1\\u0085'"},
        {"\"double\" \xC3\xA9 \xE2\x82\xAC", "'\"double\" \xC3\xA9 \xE2\x82\xAC'"},
        {"", "''"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScriptLiteral::quote(c.text), c.quoted);
    }
}

TEST(ScriptLiteralTest, WhatQuoteWritesReadsBackExactly)
{
    std::string hostile = "');window.evil('\\\r\n\xE2\x80\xA8\xE2\x80\xA9";
    // The zero byte is appended by itself because a string built from a C literal would stop at
    // it.
    hostile.push_back('\0');
    hostile += "\x7F\xC2\x9F \xF0\x9F\x98\x80 end";
    std::string quoted = ScriptLiteral::quote(hostile);
    EXPECT_EQ(quoted.find_first_of("\r\n"), std::string::npos);
    std::size_t consumed = 0;
    std::optional<std::string> read = ScriptLiteral::unquote(quoted, consumed);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, hostile);
    // The consumed length covers both quote marks, so a caller can carry on right behind the
    // literal.
    EXPECT_EQ(consumed, quoted.size());
}

TEST(ScriptLiteralTest, UnquoteDecodesStandardEscapes)
{
    // The two halves of a surrogate pair join into one four-byte character, while a lone half
    // becomes the replacement character U+FFFD. An unknown escape just loses its backslash, and a
    // backslash before a line break removes both.
    struct Case {
        const char* literal;
        std::string value;
    } cases[] = {
        {R"('\n\r\t\b\f\v')", "\n\r\t\b\f\v"},
        {R"("it's \"x\"")", "it's \"x\""},
        {R"('\x41\u0042\u{1F600}')", "AB\xF0\x9F\x98\x80"},
        {R"('\uD83D\uDE00')", "\xF0\x9F\x98\x80"},
        {R"('\uD83D')", "\xEF\xBF\xBD"},
        {R"('\q\/')", "q/"},
        {"'a\\\nb'", "ab"},
    };
    for (const Case& c : cases) {
        std::size_t consumed = 0;
        std::optional<std::string> value = ScriptLiteral::unquote(c.literal, consumed);
        ASSERT_TRUE(value.has_value()) << c.literal;
        EXPECT_EQ(*value, c.value) << c.literal;
    }
    // Covers a missing end or opening quote, a raw line break, hex escapes with too few digits or
    // none, and a backslash zero followed by another digit.
    for (const char* broken : {"'open", "'a\nb'", R"('\x4')", R"('\u12')", R"('\u{}')", R"('\01')", "noquote"}) {
        std::size_t consumed = 0;
        EXPECT_FALSE(ScriptLiteral::unquote(broken, consumed).has_value()) << broken;
    }
}

TEST(ScriptCallTest, ReadsTheCallsTheBridgeWrites)
{
    std::optional<ScriptCall> call = ScriptCall::parse("window.kSendCorePacketWithChannel(-3, 'Selection', '{\"a\":\"it\\'s\"}');");
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->function, "kSendCorePacketWithChannel");
    // Asserted and not merely expected, because the lines below index into the arguments.
    ASSERT_EQ(call->arguments.size(), 3u);
    EXPECT_TRUE(call->arguments[0].isNumber());
    EXPECT_TRUE(call->arguments[0].isInteger);
    EXPECT_EQ(call->arguments[0].integer, -3);
    EXPECT_EQ(call->arguments[1].text, "Selection");
    EXPECT_EQ(call->arguments[2].text, "{\"a\":\"it's\"}");

    // The window prefix and the closing semicolon are optional, and spaces may stand around the
    // name and the parentheses.
    std::optional<ScriptCall> bare = ScriptCall::parse("  closeCoreServer ( )  ");
    ASSERT_TRUE(bare.has_value());
    EXPECT_EQ(bare->function, "closeCoreServer");
    EXPECT_TRUE(bare->arguments.empty());

    std::optional<ScriptCall> mixed = ScriptCall::parse("window.f(null, true, false, 1.5, undefined)");
    ASSERT_TRUE(mixed.has_value());
    EXPECT_EQ(mixed->arguments[0].type, ScriptValue::Type::Null);
    EXPECT_TRUE(mixed->arguments[1].boolean);
    EXPECT_FALSE(mixed->arguments[3].isInteger);
    EXPECT_DOUBLE_EQ(mixed->arguments[3].number, 1.5);
    // undefined has no type of its own and reads as Null.
    EXPECT_EQ(mixed->arguments[4].type, ScriptValue::Type::Null);
}

TEST(ScriptCallTest, RefusesAnythingButOneCall)
{
    // Arguments must be plain literals, so a bare identifier such as x is refused. So are a
    // trailing comma, which JavaScript itself would accept, and anything but a semicolon after the
    // closing parenthesis.
    for (const char* malformed : {
             "",
             "window.",
             "window.pushPacket",
             "window.pushPacket(;",
             "window.f('a' 'b')",
             "window.f('a',)",
             "window.f(1abc)",
             "window.f(x)",
             "window.f('unterminated)",
             "window.f(); window.g();",
             "window.f() + 1",
             "document.cookie",
             "window['f']()",
             "(function(){})()",
         }) {
        std::string error;
        EXPECT_FALSE(ScriptCall::parse(malformed, &error).has_value()) << malformed;
        // Each refusal also has to give a reason through the optional error argument.
        EXPECT_FALSE(error.empty()) << malformed;
    }
}

} // namespace
} // namespace engine
