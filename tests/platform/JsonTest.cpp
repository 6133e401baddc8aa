// Tests of the shared Json handle: sharing, order, numbers, printing, parsing and conversions.
#include "platform/json/Json.h"
#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Exercises the Json handle mostly through text: a case parses or builds a value, acts on it
// through one handle and compares dump(), so member order and number format are checked along with
// content. Copying a handle shares its node while clone() makes a separate tree, and the write
// tests rely on this by reading back through an alias. Missing members read as empty handles and
// conversions give the caller's fallback. Broken text becomes an empty object plus a logged
// warning in parse(), but no value plus an error text in parseStrict(). Tables run under
// SCOPED_TRACE, so a failure names its row.
TEST(JsonTest, CopiesShareTheNodeAndCloneDoesNot)
{
    Json row = Json::parse(R"({"id":7,"seats":[1,2]})");
    Json list = Json::array();
    list.push(row);
    Json cache = row;
    Json copy = row.clone();

    cache.set("name", "Main");
    // Indexing hands back a handle on the stored member, so this push lands in the array that row,
    // cache and list[0] share. The clone was taken before both writes and keeps [1,2].
    row["seats"].push(3);

    EXPECT_TRUE(cache.sameNode(row));
    EXPECT_TRUE(list[0].sameNode(row));
    EXPECT_EQ(list.dump(), R"([{"id":7,"seats":[1,2,3],"name":"Main"}])");
    EXPECT_FALSE(copy.sameNode(row));
    EXPECT_FALSE(copy["seats"].sameNode(row["seats"]));
    EXPECT_EQ(copy.dump(), R"({"id":7,"seats":[1,2]})");
}

TEST(JsonTest, AssignReplacesContentSeenByEveryHandle)
{
    Json root = Json::parse(R"({"stake":{"small":5},"name":"A"})");
    Json stake = root["stake"];
    Json replacement = Json::parse(R"([10,20])");

    // assign() changes the node behind the handle and does not point the handle elsewhere, which
    // is why root sees the new array without being written to.
    stake.assign(replacement);
    EXPECT_EQ(root.dump(), R"({"stake":[10,20],"name":"A"})");
    // The children are shared with the source, not copied.
    EXPECT_TRUE(root["stake"].sameNode(stake));
    EXPECT_EQ(root["stake"].size(), 2u);

    // The handle written through is a temporary, yet the change lasts because it shares its node
    // with the member stored in root.
    root["name"].assign(Json(42));
    EXPECT_EQ(root.dump(), R"({"stake":[10,20],"name":42})");

    // A node may take the content of its own child without losing it on the way.
    Json outer = Json::parse(R"({"inner":{"x":1}})");
    outer.assign(outer["inner"]);
    EXPECT_EQ(outer.dump(), R"({"x":1})");

    // Taking the content of an empty handle leaves the member reading as null.
    root["name"].assign(Json());
    EXPECT_TRUE(root["name"].isNull());
}

TEST(JsonTest, ObjectsKeepInsertionOrderAndReplaceKeysInPlace)
{
    Json object;
    object.set("b", 1).set("a", 2).set("c", 3);
    // Replacing a value keeps the member's place, so "a" stays second.
    object.set("a", "two");
    EXPECT_EQ(object.dump(), R"({"b":1,"a":"two","c":3})");
    EXPECT_EQ(object.keys(), (std::vector<std::string>{"b", "a", "c"}));

    EXPECT_TRUE(object.remove("b"));
    EXPECT_FALSE(object.remove("missing"));
    // Once removed, a key has lost its place: "b" was first and now comes back at the end.
    object.set("b", true);
    EXPECT_EQ(object.dump(), R"({"a":"two","c":3,"b":true})");
    // Index 1 of {"a","c","b"} is "c". Index 9 lies past the end and is ignored.
    object.removeAt(1);
    object.removeAt(9);
    EXPECT_EQ(object.dump(), R"({"a":"two","b":true})");

    // A key repeated in the text keeps its first position and takes its last value, as repeated
    // set() calls would: "z" stays in front but holds 3.
    Json parsed = Json::parse(R"({"z":1,"y":2,"z":3})");
    EXPECT_EQ(parsed.dump(), R"({"z":3,"y":2})");
}

TEST(JsonTest, DuplicateKeysInLargeObjectsAreMergedToo)
{
    std::string text = "{";
    for (int i = 0; i < 100; ++i) {
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    }
    // The text now names 101 members, with k5 twice. Merging leaves 100, and k5 still stands at
    // position 5 with the later value.
    text += R"("k5":"again"})";
    Json parsed = Json::parse(text);
    EXPECT_EQ(parsed.size(), 100u);
    EXPECT_EQ(parsed.members()[5].first, "k5");
    EXPECT_EQ(parsed["k5"].asString(), "again");
    EXPECT_EQ(parsed["k99"].asInt(), 99);
}

// Members set or removed together end as set or removed one by one, on either side of the
// number at which an index of the keys takes over, and in place, as every handle sees.
TEST(JsonTest, SetAllAndRemoveAllActAsOneByOne)
{
    const auto key = [](int number) { return "k" + std::to_string(number); };
    for (const int count : {3, 40}) {
        SCOPED_TRACE(count);
        Json object = Json::object();
        for (int number = 0; number < 60; ++number) {
            object.set(key(number), number);
        }
        Json source = Json::object();
        std::vector<std::string> removed;
        // With a count of 3, the source gets the new k100 and then replaces k37 (1 * 37 % 60) and
        // k14 (2 * 37 % 60), so its order differs from the object's. The names to remove are k0,
        // k11 and k22. With 40, names such as k66 (6 * 11 % 70) appear too and match nothing.
        for (int index = 0; index < count; ++index) {
            // Every third member is new; the others replace members, in an order of their own.
            source.set(key(index % 3 == 0 ? 100 + index : index * 37 % 60), -index);
            // Keys from 60 on name no member.
            removed.push_back(key(index * 11 % 70));
        }
        // The first name is listed twice. Its second removal finds nothing, so it must not be
        // counted again: for a count of 3 the result is 3, not 4.
        removed.push_back(removed.front());
        // The reference result needs its own tree, since a plain copy would share the node and
        // receive the same writes as the object under test.
        Json expected = object.clone();
        for (const auto& [name, value] : source.members()) {
            expected.set(name, value);
        }
        // Taken before the batch calls, this handle shows that they edit the node in place; had
        // they built a new node for object, alias would still print the old members.
        const Json alias = object;
        object.setAll(source);
        EXPECT_EQ(alias.dump(), expected.dump());
        EXPECT_TRUE(alias["k100"].sameNode(source["k100"]));
        size_t removedOneByOne = 0;
        for (const std::string& name : removed) {
            removedOneByOne += expected.remove(name) ? 1 : 0;
        }
        EXPECT_EQ(object.removeAll(removed), removedOneByOne);
        EXPECT_EQ(alias.dump(), expected.dump());
        // The first call has already taken these names out, so a repeat removes nothing and
        // reports 0.
        EXPECT_EQ(object.removeAll(removed), 0u);
    }
    Json self = Json::object();
    for (int number = 0; number < 20; ++number) {
        self.set(key(number), number);
    }
    const std::string before = self.dump();
    // Source and target are one node here, so the members being read are the ones being written.
    // The call must neither lose nor repeat any of the 20.
    self.setAll(self);
    EXPECT_EQ(self.dump(), before);
}

TEST(JsonTest, ArraysPushRemoveAndClear)
{
    // A default handle holds no array yet; the first push() makes it one.
    Json list;
    list.push(1).push("two").push(nullptr);
    EXPECT_EQ(list.dump(), R"([1,"two",null])");
    list.removeAt(0);
    // Two elements are left, so index 5 is out of range and the call changes nothing.
    list.removeAt(5);
    EXPECT_EQ(list.dump(), R"(["two",null])");
    // Clearing drops the elements but keeps the kind: the result is an empty array, not null or an
    // empty handle.
    list.clear();
    EXPECT_EQ(list.dump(), "[]");
    EXPECT_TRUE(list.isArray());
}

TEST(JsonTest, WritesTurnEmptyAndNullIntoContainersButLeaveOtherKindsAlone)
{
    Json empty;
    empty.set("a", 1);
    EXPECT_EQ(empty.dump(), R"({"a":1})");

    Json nullNode(nullptr);
    // The alias is made before the write, so it proves that the null node itself becomes the array
    // and that nullNode is not moved to a fresh node.
    Json alias = nullNode;
    nullNode.push(1);
    EXPECT_EQ(alias.dump(), "[1]");

    // A scalar is not converted by a write. Both calls are ignored and the text survives.
    Json text("keep");
    text.set("a", 1);
    text.push(2);
    EXPECT_EQ(text.dump(), R"("keep")");

    Json list = Json::array();
    list.set("a", 1);
    list.setAll(Json::parse(R"({"a":1})"));
    // The key "0" is not taken as an index, and removing by name from an array reports 0.
    EXPECT_EQ(list.removeAll({"0"}), 0u);
    EXPECT_EQ(list.dump(), "[]");
    Json none;
    none.setAll(Json::parse(R"({"a":1})"));
    EXPECT_EQ(none.dump(), R"({"a":1})");
    Json object = Json::object();
    object.push(1);
    EXPECT_EQ(object.dump(), "{}");
}

struct BigIntegerCase {
    const char* text;
    Json::Type type;
    // Expected signed reading, which is clamped and does not wrap: 9223372036854775808 is one past
    // the signed maximum and reads as 9223372036854775807, while dump() still gives its exact
    // digits.
    int64_t asInt;
};

TEST(JsonTest, IntegersStayExactIn64Bits)
{
    const BigIntegerCase cases[] = {
        {"-9223372036854775808", Json::Type::Int, std::numeric_limits<int64_t>::min()},
        {"9223372036854775807", Json::Type::Int, std::numeric_limits<int64_t>::max()},
        {"18446744073709551615", Json::Type::Int, std::numeric_limits<int64_t>::max()},
        {"9223372036854775808", Json::Type::Int, std::numeric_limits<int64_t>::max()},
        {"9007199254740993", Json::Type::Int, 9007199254740993},
        {"-1", Json::Type::Int, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Json parsed = Json::parse(c.text);
        EXPECT_EQ(parsed.type(), c.type);
        EXPECT_EQ(parsed.dump(), c.text);
        EXPECT_EQ(parsed.asString(), c.text);
        EXPECT_EQ(parsed.asInt(), c.asInt);
        // As an array element the number is followed by a bracket instead of the end of the text,
        // and must come through just as exactly.
        Json inArray = Json::parse(std::string("[") + c.text + "]");
        EXPECT_EQ(inArray.dump(), std::string("[") + c.text + "]");
    }

    EXPECT_EQ(Json::parse("18446744073709551615").asUnsigned(), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(Json(std::numeric_limits<uint64_t>::max()).dump(), "18446744073709551615");
    EXPECT_TRUE(Json(std::numeric_limits<uint64_t>::max()).isInt());
    EXPECT_EQ(Json(std::numeric_limits<int64_t>::min()).dump(), "-9223372036854775808");
    // Equality looks at the number and not at the signedness it was built from.
    EXPECT_EQ(Json(uint64_t{5}), Json(5));
    // A negative value has no unsigned reading. It gives the fallback 7 and does not wrap to a
    // huge number.
    EXPECT_EQ(Json(-1).asUnsigned(7), 7u);
}

struct DoubleCase {
    double value;
    const char* printed;
};

TEST(JsonTest, DoublesPrintIntegralValuesWithoutFractionAndOthersShortest)
{
    // Integral doubles print as plain digits up to some size, so 1e16 + 2 gives 10000000000000002
    // but 1e20 gives 1e+20. Negative zero prints as 0, and NaN and infinity, which JSON cannot
    // express, print as null.
    const DoubleCase cases[] = {
        {1.0, "1"},
        {3.0, "3"},
        {-2.0, "-2"},
        {0.1, "0.1"},
        {-0.5, "-0.5"},
        {1e300, "1e+300"},
        {1e-7, "1e-07"},
        {123.456, "123.456"},
        {1e16 + 2, "10000000000000002"},
        {9007199254740992.0, "9007199254740992"},
        {1e20, "1e+20"},
        {-0.0, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        Json value(c.value);
        EXPECT_TRUE(value.isDouble());
        EXPECT_EQ(value.dump(), c.printed);
        // Non-finite values print as null and have no number to read back. For the others the
        // printed text must lead to an equal double; -0.0 passes although its sign is not printed,
        // since 0.0 == -0.0.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(Json::parse(value.dump()).asDouble(), c.value);
        }
    }
    // The spelling in the source text is not kept: 2.50 prints as 2.5 and 1E2 as 100.
    EXPECT_EQ(Json::parse("[1.0,2.50,1E2]").dump(), "[1,2.5,100]");
    // This double is the neighbour of 0.3 and needs 17 significant digits; printing fewer would
    // read back as another number.
    EXPECT_EQ(Json::parse("0.30000000000000004").dump(), "0.30000000000000004");
}

struct ReadCase {
    const char* text;
    double value;
};

TEST(JsonTest, NumbersReadAsTheCorrectlyRoundedDouble)
{
    // The rows sit where reading easily goes wrong. A zero with a huge exponent, as in 0e3082, is
    // still zero and not out of range. 1e-400 is too small and rounds to zero. -2e-324 is less
    // than half the smallest subnormal, about 4.94e-324, so it becomes zero too but keeps its
    // minus sign.
    const ReadCase cases[] = {
        {"0e3082", 0.0},
        {"-0e400", -0.0},
        {"0.000e-400", 0.0},
        {"195516160307095516160399", 195516160307095516160399.0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"1e-400", 0.0},
        {"-2e-324", -0.0},
        {"0.1e1", 1.0},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Json> parsed = Json::parseStrict(std::string("[") + c.text + "]");
        ASSERT_TRUE(parsed.has_value());
        // No row expects -1, so a failed conversion cannot pass for a correct reading.
        const double read = (*parsed)[0].asDouble(-1.0);
        EXPECT_EQ(read, c.value);
        // 0.0 and -0.0 compare equal, so the check above cannot see a lost sign; signbit can.
        EXPECT_EQ(std::signbit(read), std::signbit(c.value));
        EXPECT_EQ(*parsed, parsed->clone());
        EXPECT_EQ(Json::parse((*parsed)[0].dump()).asDouble(), c.value);
    }
}

TEST(JsonTest, NumbersBeyondTheDoubleRangeAreBrokenText)
{
    // The exponent alone does not decide: 123456789e303 has one below 308 but is worth about
    // 1.23e311. The second text lies just beyond the largest double, whose own spelling, ending in
    // 157e308, is accepted in the test above. A single such number spoils the whole text, even
    // deep in a container.
    for (const char* text : {"1e400", "-1.7976931348623159e308", "[1,2e999]", R"({"a":123456789e303})"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(Json::parseStrict(text, &error).has_value());
        EXPECT_FALSE(error.empty());
        // Capturing starts after the strict calls, so the warning found below comes from parse().
        log::LogCapture capture;
        EXPECT_EQ(Json::parse(text).dump(), "{}");
        EXPECT_TRUE(capture.contains(log::Level::Warn, "json"));
    }
}

TEST(JsonTest, NullEmptyObjectAndEmptyHandlePrintDistinctly)
{
    EXPECT_EQ(Json().dump(), "null");
    EXPECT_EQ(Json(nullptr).dump(), "null");
    EXPECT_EQ(Json::object().dump(), "{}");
    EXPECT_EQ(Json::array().dump(), "[]");
    // Empty and null print alike, so type() is what tells them apart.
    EXPECT_EQ(Json().type(), Json::Type::Empty);
    EXPECT_EQ(Json(nullptr).type(), Json::Type::Null);
    EXPECT_EQ(Json::parse("null").type(), Json::Type::Null);
    EXPECT_EQ(Json::parse(R"({"a":null,"b":{},"c":[]})").dump(), R"({"a":null,"b":{},"c":[]})");
    Json object = Json::object();
    // The lookup finds nothing and gives an empty handle. Storing it still creates the member,
    // which prints as null.
    object.set("missing", object["nothing"]);
    EXPECT_EQ(object.dump(), R"({"missing":null})");
    // As a condition, a handle tells whether it holds a value, not whether that value is truthy: a
    // JSON null counts as true.
    EXPECT_FALSE(Json());
    EXPECT_TRUE(Json(nullptr));
}

struct EscapeCase {
    // A std::string with an explicit length is needed for the row with a zero byte in its middle;
    // a plain C string would end at "nul".
    std::string text;
    std::string printed;
};

TEST(JsonTest, StringsEscapeQuotesBackslashesAndControlCharacters)
{
    const EscapeCase cases[] = {
        {"plain", R"("plain")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"a\nb\rc\td\be\ff", R"("a\nb\rc\td\be\ff")"},
        {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
        {std::string("nul\0x", 5), R"("nul\u0000x")"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x82\xa1", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x82\xa1\""},
        {"a/b\x7f", "\"a/b\x7f\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(Json(c.text).dump(), c.printed);
        EXPECT_EQ(Json::parse(c.printed).asString(), c.text);
        // Keys must be escaped by the same rules as values, or such an object would print as
        // broken JSON.
        Json object;
        object.set(c.text, 1);
        EXPECT_EQ(object.dump(), "{" + c.printed + ":1}");
    }
    EXPECT_EQ(Json::parse(R"("\u00e9\ud83c\udca1\/")").asString(), "\xc3\xa9\xf0\x9f\x82\xa1/");
}

TEST(JsonTest, LongEscapedStringsAndKeysArriveWhole)
{
    // The parser hands text with escapes over in pieces once it passes its buffer size.
    std::string expected;
    std::string quoted = "\"";
    // Each round adds three characters that take four in the quoted form, 15000 against 20000 in
    // the end. The newline in each round puts escapes along the whole length, so a lost or doubled
    // piece would show in the comparison.
    for (int i = 0; i < 5000; ++i) {
        expected += "ab\n";
        quoted += "ab\\n";
    }
    quoted += "\"";
    Json parsed = Json::parse("{" + quoted + ":" + quoted + "}");
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed.members()[0].first, expected);
    EXPECT_EQ(parsed[expected].asString(), expected);
}

TEST(JsonTest, LenientParsingTurnsEmptyOrBrokenTextIntoAnEmptyObject)
{
    // Comments, trailing commas and text after the value are refused even by the lenient parser.
    // The last entry is balanced, 100 arrays inside one another, and is refused for its depth.
    const std::string broken[] = {
        "{",
        R"({"a":})",
        "[1,2",
        "nul",
        "{} trailing",
        R"({"a":1,})",
        "\"bad utf8 \xff\"",
        "// comment\n{}",
        std::string(100, '[') + std::string(100, ']'),
    };
    for (const auto& text : broken) {
        SCOPED_TRACE(text);
        log::LogCapture capture;
        Json parsed = Json::parse(text);
        EXPECT_TRUE(parsed.isObject());
        EXPECT_EQ(parsed.size(), 0u);
        EXPECT_EQ(parsed.dump(), "{}");
        EXPECT_TRUE(capture.contains(log::Level::Warn, "json"));
    }

    // Blank text is treated as "nothing there" and not as damage: the same empty object comes
    // back, but without a log line.
    for (const char* text : {"", "   \n"}) {
        log::LogCapture capture;
        Json parsed = Json::parse(text);
        EXPECT_TRUE(parsed.isObject());
        EXPECT_EQ(parsed.size(), 0u);
        EXPECT_TRUE(capture.lines().empty());
    }

    // Valid text that is not an object is kept as it is.
    EXPECT_EQ(Json::parse(" [1] ").dump(), "[1]");
    EXPECT_EQ(Json::parse("42").asInt(), 42);
}

TEST(JsonTest, StrictParsingReportsTheError)
{
    // Blank texts, which parse() accepts quietly, are errors here.
    const char* broken[] = {"", "  ", "{", R"({"a" 1})", "[1,]", "tru", "{}{}", "01"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(Json::parseStrict(text, &error).has_value());
        EXPECT_FALSE(error.empty());
        // The error argument may be left out; the result alone still tells of the failure.
        EXPECT_FALSE(Json::parseStrict(text).has_value());
    }

    std::string error;
    EXPECT_FALSE(Json::parseStrict(R"({"a":1,"b":x})", &error));
    // Offsets count from zero, so 11 is the "x" itself: the opening brace is 0 and the colon after
    // "b" is 10.
    EXPECT_NE(error.find("offset 11"), std::string::npos) << error;

    const std::optional<Json> parsed = Json::parseStrict(R"( {"a":[true,false,null]} )", &error);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->dump(), R"({"a":[true,false,null]})");
    EXPECT_EQ(Json::parseStrict("null")->type(), Json::Type::Null);
}

TEST(JsonTest, MissingMembersAndIndicesReadAsEmptyHandles)
{
    Json root = Json::parse(R"({"list":[1,2],"text":"x","n":5})");
    // Each entry misses in its own way: an absent key, a chain going on from an absent member, an
    // index one past the end or negative, a key on an array or a scalar, an index on a number or
    // an object, a lookup on an empty handle and a null key pointer. None may throw or create the
    // member.
    const Json missing[] = {
        root["nothing"],
        root["nothing"]["deeper"][3],
        root["list"][2],
        root["list"][-1],
        root["list"]["key"],
        root["text"]["key"],
        root["n"][0],
        root[0],
        Json()["a"],
        root[static_cast<const char*>(nullptr)],
    };
    for (const Json& value : missing) {
        EXPECT_TRUE(value.isEmpty());
        EXPECT_FALSE(value);
        EXPECT_EQ(value.asString(), "");
        EXPECT_EQ(value.asInt(), 0);
        EXPECT_FALSE(value.asBool());
        EXPECT_EQ(value.size(), 0u);
        EXPECT_TRUE(value.members().empty());
        EXPECT_TRUE(value.items().empty());
        EXPECT_TRUE(value.keys().empty());
        EXPECT_EQ(value.dump(), "null");
    }
    EXPECT_TRUE(root.has("text"));
    EXPECT_FALSE(root.has("nothing"));
    EXPECT_FALSE(root["list"].has("0"));
    EXPECT_EQ(root["list"][1].asInt(), 2);
    // find() is has() and member() at once: the member's own handle, or null.
    root.set("none", nullptr);
    ASSERT_NE(root.find("text"), nullptr);
    EXPECT_TRUE(root.find("text")->sameNode(root.member("text")));
    // A member that holds null is still present, so find() separates "set to null" from "not
    // there".
    ASSERT_NE(root.find("none"), nullptr);
    EXPECT_TRUE(root.find("none")->isNull());
    // "tex" is a mere prefix of "text", so keys have to match in full.
    for (const Json* absent : {root.find("nothing"), root.find("tex"), root["list"].find("0"), root["text"].find("x"),
             Json().find("a")}) {
        EXPECT_EQ(absent, nullptr);
    }
}

struct ConversionCase {
    const char* text;
    // Scalars have a text form, so the fallback appears just for null, arrays and objects.
    std::string asString;
    int64_t asInt;
    double asDouble;
    bool asBool;
};

TEST(JsonTest, ConversionsBetweenKinds)
{
    // Fallbacks are "fb", -1, -1.5 and true, so a fallback shows in every column.
    const ConversionCase cases[] = {
        {R"("hello")", "hello", -1, -1.5, true},
        {R"("42")", "42", 42, 42.0, true},
        {R"("-7.9")", "-7.9", -7, -7.9, true},
        {R"("12abc")", "12abc", -1, -1.5, true},
        {R"("nan")", "nan", -1, -1.5, true},
        {R"(" 5")", " 5", -1, -1.5, true},
        {R"("18446744073709551615")", "18446744073709551615", std::numeric_limits<int64_t>::max(),
         18446744073709551615.0, true},
        {R"("")", "", -1, -1.5, true},
        {R"("true")", "true", -1, -1.5, true},
        {R"("false")", "false", -1, -1.5, false},
        {"17", "17", 17, 17.0, true},
        {"0", "0", 0, 0.0, false},
        {"-3.75", "-3.75", -3, -3.75, true},
        {"2.0", "2", 2, 2.0, true},
        {"1e30", "1e+30", std::numeric_limits<int64_t>::max(), 1e30, true},
        {"-1e30", "-1e+30", std::numeric_limits<int64_t>::min(), -1e30, true},
        {"true", "true", -1, -1.5, true},
        {"false", "false", -1, -1.5, false},
        {"null", "fb", -1, -1.5, true},
        {"[1]", "fb", -1, -1.5, true},
        {R"({"a":1})", "fb", -1, -1.5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Json value = Json::parse(c.text);
        EXPECT_EQ(value.asString("fb"), c.asString);
        EXPECT_EQ(value.asInt(-1), c.asInt);
        EXPECT_EQ(value.asDouble(-1.5), c.asDouble);
        EXPECT_EQ(value.asBool(true), c.asBool);
    }
    // With true as the fallback, the table cannot tell a real true from a fallback. Here false
    // comes back, so unrecognised text does take the fallback.
    EXPECT_FALSE(Json("yes").asBool(false));
    EXPECT_EQ(Json("x").asString(), "x");
    EXPECT_EQ(Json().asString("fb"), "fb");
    EXPECT_EQ(Json().asInt(9), 9);
}

struct EqualityCase {
    const char* left;
    const char* right;
    bool equal;
};

TEST(JsonTest, EqualityIsDeepAndNumeric)
{
    // Integers and doubles must be compared without rounding. 9007199254740993 is 2^53 + 1, which
    // no double can hold; converted first, it would become 9007199254740992 and wrongly match.
    // 18446744073709551615 and -1 have the same 64 bits and must still differ. Member order does
    // not count in objects, but element order does in arrays.
    const EqualityCase cases[] = {
        {"1", "1.0", true},
        {"9007199254740993", "9007199254740992.0", false},
        {"9007199254740992", "9007199254740992.0", true},
        {"18446744073709551615", "18446744073709551615", true},
        {"18446744073709551615", "-1", false},
        {"18446744073709551615", "1.8446744073709552e19", false},
        {"0.5", "0.5", true},
        {R"("1")", "1", false},
        {R"({"a":1,"b":[1,2]})", R"({"b":[1,2.0],"a":1})", true},
        {R"({"a":1})", R"({"a":1,"b":2})", false},
        {"[1,2]", "[2,1]", false},
        {"null", "null", true},
        {"null", "{}", false},
        {"true", "1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
        EXPECT_EQ(Json::parse(c.left) == Json::parse(c.right), c.equal);
        // Each pair is compared both ways, since mixed kinds such as integer and double could take
        // different paths by side.
        EXPECT_EQ(Json::parse(c.right) == Json::parse(c.left), c.equal);
    }
    EXPECT_EQ(Json(), Json());
    EXPECT_NE(Json(), Json(nullptr));
    Json shared = Json::parse(R"({"a":[1]})");
    EXPECT_EQ(shared, shared.clone());
}

TEST(JsonTest, NodesMadeOnAnotherThreadOutliveItAndAreReleasedHere)
{
    // The local network server builds packets on its own thread; the nodes' memory must stay
    // valid after that thread ends, and releasing them here must not corrupt this thread's pool.
    std::string text = "[";
    for (int i = 0; i < 1000; ++i) {
        text += R"({"seat":)" + std::to_string(i) + R"(,"name":"player"},)";
    }
    // The last object left a comma behind, and a trailing comma would be refused. The null closes
    // the list and makes the count 1001.
    text += "null]";
    Json fromWorker;
    std::thread worker([&] { fromWorker = Json::parse(text); });
    // Joining comes before the first read: it ends the worker's write to fromWorker and makes the
    // thread, with whatever it owned, go away.
    worker.join();

    EXPECT_EQ(fromWorker.size(), 1001u);
    EXPECT_EQ(fromWorker[999]["seat"].asInt(), 999);
    // This drops the tree on a thread that did not build it. The parse that follows allocates many
    // nodes again, so a damaged pool would have a chance to show.
    fromWorker = Json();
    EXPECT_EQ(Json::parse(text).dump(), text);
}

} // namespace
} // namespace engine
