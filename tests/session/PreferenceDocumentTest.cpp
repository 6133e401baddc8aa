// The preference document: the built-in default and the completion of stored documents against
// golden files under tests/session/golden, the choice at login, and the single rules' edges.
//
// With CLIENT_UPDATE_GOLDEN=1 the tests write what they produce over the golden files (compact);
// review the difference before keeping it.
#include "session/PreferenceDocument.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using engine::Json;

// Looks in the folder named by CLIENT_SOURCE_DIR first. Without it the tests have to run from the
// root of the source tree, because the relative path tests/session/golden is then added to the
// current directory.
std::filesystem::path goldenFolder()
{
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    const std::filesystem::path source = dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
    return source / "tests" / "session" / "golden";
}

// A file that cannot be opened yields an empty text. A failed parse is recorded with the file's
// name and the parser's message, and an empty value goes back, so the calling test runs on. A
// fatal assertion is not possible here, since those work only in functions returning void.
Json readGolden(const std::string& name)
{
    std::ifstream in(goldenFolder() / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<Json> document = Json::parseStrict(text.str(), &error);
    EXPECT_TRUE(document.has_value()) << name << ": " << error;
    return document.value_or(Json());
}

// Compares the printed texts, so the order of keys counts as well as their values.
void expectGolden(const Json& produced, const std::string& name)
{
    // Only the variable's presence is tested, so a value of 0 switches the writing on as well. In
    // that mode nothing is compared, and these expectations cannot fail.
    if (std::getenv("CLIENT_UPDATE_GOLDEN") != nullptr) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before a later read.
        std::ofstream(goldenFolder() / name, std::ios::binary) << produced.dump() << "\n";
        return;
    }
    // The golden file is parsed and printed again, so its white space and final newline play no
    // part in the comparison.
    EXPECT_EQ(produced.dump(), readGolden(name).dump()) << "golden file " << name;
}

// The completion works in place, and this wrapper lets it stand inside an expression. Tests that
// go on using the original pass a clone.
Json completed(Json document)
{
    PreferenceDocument::complete(document);
    return document;
}

TEST(PreferenceDocumentTest, TheDefaultDocumentAndWhatAFirstLoginSaves)
{
    const Json document = PreferenceDocument::defaultDocument();
    expectGolden(document, "default-document.json");
    // Counts the top-level members, so a new section changes this number as well as the two golden
    // files.
    EXPECT_EQ(document.size(), 17U);
    expectGolden(completed(document.clone()), "default-completed.json");
    // Each call gives a fresh copy.
    EXPECT_FALSE(PreferenceDocument::defaultDocument().sameNode(document));
}

TEST(PreferenceDocumentTest, StoredDocumentsAreCompletedAndMigratedAndCompletingAgainChangesNothing)
{
    // Each name stands for a pair of files: stored-old.json is the input and
    // stored-old.completed.json the expected result. Only the second is written in update mode;
    // the input has to be there already.
    for (const char* name : {"stored-old", "stored-partial"}) {
        SCOPED_TRACE(name);
        const Json once = completed(readGolden(std::string(name) + ".json"));
        expectGolden(once, std::string(name) + ".completed.json");
        // Completing twice must equal completing once, because a document that was completed and
        // saved comes through the same rules again.
        EXPECT_EQ(completed(once.clone()).dump(), once.dump());
    }
    // This document already has everything the completion asks for, so even the order of its keys
    // must survive.
    const Json current = readGolden("stored-current.json");
    EXPECT_EQ(completed(current.clone()).dump(), current.dump());
    const Json firstLogin = completed(PreferenceDocument::defaultDocument());
    EXPECT_EQ(completed(firstLogin.clone()).dump(), firstLogin.dump());
}

TEST(PreferenceDocumentTest, TheLoginTakesTheStoredDocumentOnlyWithAGeneralSection)
{
    const std::string defaultText = PreferenceDocument::defaultDocument().dump();
    // Each answer misses an object with a general section in another way: null, the text "null",
    // no member, an object without the section, an array around it, and a text that merely
    // contains such an object. A text is not parsed a second time.
    for (const char* answer : {R"({"preference": null})", R"({"preference": "null"})", R"({})",
             R"({"preference": {"themes": {}}})", R"({"preference": [{"general": {}}]})",
             R"({"preference": "{\"general\":{}}"})"}) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(PreferenceDocument::choose(Json::parse(answer)).dump(), defaultText);
    }
    // An empty general section is enough. The choice then hands back the answer's own node,
    // uncompleted and not copied, so the missing sections are still missing at this point.
    const Json answer = Json::parse(R"({"preference": {"general": {}, "themes": {"cardTheme": 4}}})");
    EXPECT_TRUE(PreferenceDocument::choose(answer).sameNode(answer["preference"]));
}

TEST(PreferenceDocumentTest, RetiredCardBacksFallBackToTheFirst)
{
    // Only integers are card backs: a text, even of digits, is kept as it is.
    struct Case {
        // Both columns are JSON texts, not plain values: "3" is the number, while the form with
        // inner quotes is the text. The rows pin the edges: 17 stays and 18 becomes 1, 10000 stays
        // and 10001 becomes 1, and the low numbers 2, 3 and 5 also become 1.
        const char* value;
        const char* expected;
    } cases[] = {{"18", "1"}, {"25", "1"}, {"10000", "10000"}, {"10001", "1"}, {"2", "1"}, {"3", "1"}, {"5", "1"},
        {"1", "1"}, {"6", "6"}, {"17", "17"}, {"0", "0"}, {"\"3\"", "\"3\""}, {"\"back\"", "\"back\""}, {"true", "true"},
        {"null", "null"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.value);
        // The value is pasted into the document unquoted, so a row that means a text has to bring
        // its own quotes.
        Json document = Json::parse(std::string(R"({"general":{},"themes":{"backCardTheme":)") + row.value + "}}");
        PreferenceDocument::complete(document);
        EXPECT_EQ(document["themes"]["backCardTheme"].dump(), row.expected);
    }
}

TEST(PreferenceDocumentTest, SectionRulesByTheShapeOfTheStoredSection)
{
    // The stored text is a whole preference document, while the expected text is that of one
    // top-level section after the completion. Key order counts: members the completion adds stand
    // behind those already stored.
    struct Case {
        const char* what;
        const char* stored;
        const char* section;
        const char* expected;
    } cases[] = {
        {"old sound keys only are replaced", R"({"sounds":{"volume":3}})", "sounds",
            R"({"master-volume":100,"sound-list-v2":{"grivel-points":{"target":"Default","volume":100},)"},
        {"a master volume without a list stays", R"({"sounds":{"master-volume":40}})", "sounds", R"({"master-volume":40})"},
        {"a list without a master volume stays and gains the two new sounds",
            R"({"sounds":{"sound-list-v2":{"fold":{"volume":5,"target":"Classic"}}}})", "sounds",
            R"({"sound-list-v2":{"fold":{"volume":5,"target":"Classic"},"fleetor-new-table":{"volume":100,"target":"Default"},"winning-a-pot":{"volume":100,"target":"Default"}}})"},
        {"no sounds section gets none", R"({})", "sounds", "null"},
        {"own hot keys keep their key map", R"({"hotKeys":{"keyMap":{"Fold":["F8"]}}})", "hotKeys",
            R"({"keyMap":{"Fold":["F8"]},"use-hot-keys-with":"focus"})"},
        {"missing hot keys get the plural key map", R"({})", "hotKeys", R"({"isUse":true,"keyMaps":{"Bet/Raise":["F3"],)"},
        {"disabled games gain mtts and keep the rest", R"({"disableGames":{"slot":true}})", "disableGames",
            R"({"slot":true,"mtts":false})"},
        {"missing themes get the completion's themes", R"({})", "themes",
            R"({"tableTheme":1,"buttonsPreview":1,"cardDeckColor":"normal","cardTheme":1,"backCardTheme":1,"buttonColors":"Red"})"},
        {"themes that are not an object are replaced", R"({"themes":null})", "themes",
            R"({"tableTheme":1,"buttonsPreview":1,"cardDeckColor":"normal",)"},
        {"missing mobile themes get four-colour cards", R"({})", "mobileThemes", R"({"cardDeckColor":"full","cardTheme":1})"},
        {"run it twice none becomes never", R"({"runItTwiceV2":{"cash":"none","tournament":"none"}})", "runItTwiceV2",
            R"({"cash":"never","tournament":"never"})"},
        {"a present highlight keeps its colour",
            R"({"general":{"game-options":{"highlight-around-the-table":true,"custom-highlight-around-the-table-color":"#010203"}}})",
            "general", R"({"game-options":{"highlight-around-the-table":true,"custom-highlight-around-the-table-color":"#010203","use-final-table":true,)"},
        {"an absent highlight resets its colour",
            R"({"general":{"game-options":{"custom-highlight-around-the-table-color":"#010203"}}})", "general",
            R"({"game-options":{"custom-highlight-around-the-table-color":"#cbcbcb","use-final-table":true,)"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        Json document = Json::parse(row.stored);
        PreferenceDocument::complete(document);
        // A section that is still absent prints as null, which is how the row without sounds shows
        // that none was added.
        const std::string text = document[row.section].dump();
        // An expectation that is cut short is a prefix of the section's text.
        const std::string expected = row.expected;
        // A complete JSON text cannot end in a comma, so the comma is a clear mark for a prefix.
        // The expected text must not be empty, as back() needs a last character.
        if (expected.back() == ',') {
            EXPECT_TRUE(text.starts_with(expected)) << text;
        } else {
            EXPECT_EQ(text, expected);
        }
    }
}

} // namespace

// The rows with a usable value store the opposite of the default, since otherwise they could not
// tell the stored value from the fallback: show-animations is true by default and stored as false,
// amount-in-x-bb is false by default and stored as true. The texts "true" and "false" count as
// booleans.
TEST(PreferenceDocumentTest, AGameSwitchWithoutABooleanReadsAsTheDefaultsValue)
{
    struct Case {
        const char* document;
        const char* key;
        bool expected;
    } cases[] = {
        {R"({"general":{"game-options":{"show-animations":false}}})", "show-animations", false},
        {R"({"general":{"game-options":{"show-animations":"false"}}})", "show-animations", false},
        {R"({"general":{"game-options":{"amount-in-x-bb":"true"}}})", "amount-in-x-bb", true},
        // Missing, null, a number or an unknown text: the built-in default decides.
        {R"({})", "show-animations", true},
        {R"({"general":{"game-options":{"show-animations":null}}})", "show-animations", true},
        {R"({"general":{"game-options":{"show-animations":0}}})", "show-animations", true},
        {R"({"general":{"game-options":{"show-hand-win-animation":"soon"}}})", "show-hand-win-animation", true},
        {R"({"general":"none"})", "amount-in-x-bb", false},
        {R"({})", "no-such-switch", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.document) + " " + row.key);
        // The document is read as parsed, without completing it first, so the fallback must come
        // from the lookup itself. A key the default does not know either reads as false.
        EXPECT_EQ(PreferenceDocument::gameOption(Json::parse(row.document), row.key), row.expected);
    }
}
