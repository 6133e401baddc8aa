// Tests of the deep copy made only when needed: the value as it was taken, whatever changes the
// shared nodes later and through which handle.
#include "platform/json/JsonSnapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr const char* kPacket
    = R"({"header":{"type":"Round","channel":3},"payload":{"seats":[{"seat":1,"chip":250},{"seat":2,"chip":-7}],"name":"Ann","ok":true,"note":null}})";

TEST(JsonSnapshotTest, KeepsTheValueAsTakenWhateverChangesTheSharedNodesAfterwards)
{
    struct Change {
        const char* what;
        std::function<void(Json&)> apply;
    };
    const std::vector<Change> changes = {
        {"a member set on the root", [](Json& packet) { packet.set("extra", 1); }},
        {"a member replaced deep down", [](Json& packet) { packet["payload"]["seats"][0].set("chip", 0); }},
        {"an item pushed", [](Json& packet) { packet["payload"]["seats"].push(Json::object()); }},
        {"a member removed", [](Json& packet) { packet["payload"].remove("name"); }},
        // Nine members at once, which go through the index of the keys.
        {"members set together",
            [](Json& packet) { packet["header"].setAll(Json::parse(R"({"channel":4,"a":1,"b":1,"c":1,"d":1,"e":1,"f":1,"g":1,"h":1})")); }},
        {"members removed together",
            [](Json& packet) { packet["payload"].removeAll({"ok", "note", "a", "b", "c", "d", "e", "f", "g"}); }},
        {"an item removed", [](Json& packet) { packet["payload"]["seats"].removeAt(0); }},
        {"an object cleared", [](Json& packet) { packet["header"].clear(); }},
        {"a leaf assigned in place", [](Json& packet) { packet["payload"]["name"].assign(Json("Bob")); }},
        {"a null turned into an object", [](Json& packet) { packet["payload"]["note"].set("x", 1); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Json packet = Json::parse(kPacket);
        const JsonSnapshot snapshot(packet);
        EXPECT_TRUE(snapshot.isSharing(packet));
        change.apply(packet);
        EXPECT_FALSE(snapshot.isSharing(packet));
        EXPECT_EQ(snapshot.dump(), kPacket);
        EXPECT_NE(packet.dump(), kPacket);
    }
}

TEST(JsonSnapshotTest, SharesUntilAChangeAndOnlyAChangeOfItsOwnNodesCounts)
{
    Json packet = Json::parse(kPacket);
    Json other = Json::parse(R"({"a":1})");
    JsonSnapshot snapshot(packet);
    EXPECT_TRUE(snapshot.isSharing(packet));

    // Reads, writes that change nothing and changes of other values leave the nodes shared.
    EXPECT_EQ(packet["payload"]["name"].asString(), "Ann");
    packet["payload"]["name"].set("x", 1);
    packet["payload"].remove("missing");
    packet["payload"]["seats"].removeAt(9);
    other.set("b", 2);
    Json copy = packet.clone();
    copy.set("c", 3);
    EXPECT_TRUE(snapshot.isSharing(packet));
    EXPECT_EQ(snapshot.dump(), kPacket);

    // A value built around a shared node changes that node only when the node itself changes.
    Json wrapper = Json::object();
    wrapper.set("inner", packet["payload"]);
    EXPECT_TRUE(snapshot.isSharing(packet));
    wrapper["inner"].set("name", "Eve");
    EXPECT_FALSE(snapshot.isSharing(packet));
    EXPECT_EQ(snapshot.dump(), kPacket);
}

TEST(JsonSnapshotTest, ItsValueIsADeepCopyOfItsOwnThatItsCopiesDoNotShare)
{
    Json packet = Json::parse(kPacket);
    JsonSnapshot first(packet);
    const JsonSnapshot second = first;

    Json value = first.value();
    EXPECT_FALSE(value.sameNode(packet));
    EXPECT_FALSE(value["payload"].sameNode(packet["payload"]));
    // Changing the value asked for is a change of that snapshot only.
    value["payload"].set("name", "Zed");
    EXPECT_EQ(first["payload"]["name"].asString(), "Zed");
    EXPECT_EQ(second.dump(), kPacket);
    EXPECT_TRUE(second.isSharing(packet));
    EXPECT_EQ(packet.dump(), kPacket);

    // A new snapshot replaces the old one; an empty value gives an empty snapshot.
    first = Json::parse(R"([1])");
    EXPECT_EQ(first.dump(), "[1]");
    const JsonSnapshot empty {Json()};
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.value().isEmpty());
    EXPECT_EQ(empty.dump(), "null");
}

TEST(JsonSnapshotTest, EverySnapshotThatSharesCopiesWhenAnyOfThemIsAboutToChange)
{
    Json first = Json::parse(R"({"n":1})");
    Json second = Json::parse(R"({"n":2})");
    JsonSnapshot ofFirst(first);
    JsonSnapshot ofSecond(second);
    {
        // A snapshot let go of before the change is simply gone.
        const JsonSnapshot gone(first);
    }
    second.set("n", 20);
    EXPECT_FALSE(ofFirst.isSharing(first));
    EXPECT_FALSE(ofSecond.isSharing(second));
    EXPECT_EQ(ofFirst.dump(), R"({"n":1})");
    EXPECT_EQ(ofSecond.dump(), R"({"n":2})");
    // Once copied, changes of the values cost nothing more and change nothing taken.
    first.set("n", 10);
    EXPECT_EQ(ofFirst.dump(), R"({"n":1})");
}

TEST(JsonSnapshotTest, TheLowerBoundOfItsTextNeverPassesTheText)
{
    for (const char* text : {R"({})", R"([])", R"(null)", R"(0)", R"(-9223372036854775808)", R"(18446744073709551615)",
             R"(1.5e-300)", R"("say \"hi\"\n")", R"({"a":[1,22,333],"b":{"c":false,"d":true}})", kPacket}) {
        const JsonSnapshot snapshot(Json::parse(text));
        EXPECT_LE(snapshot.minTextLength(), snapshot.dump().size()) << text;
    }
    // Without escapes and doubles it is the exact length.
    EXPECT_EQ(JsonSnapshot(Json::parse(kPacket)).minTextLength(), std::string(kPacket).size());
}

} // namespace
} // namespace engine
