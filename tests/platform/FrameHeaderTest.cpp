// Tests of the connector page's reading of a frame's header, in full and in the quick pass over
// plain frames that also HTML-encodes them.
#include "platform/webview/FrameHeader.h"

#include "platform/net/HtmlEntities.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

struct Reading {
    const char* frame;
    bool isObject;
    bool hasHeaderObject;
    std::optional<std::string> type;
    bool custom;
    // The quick reading takes the frame.
    bool plain;
};

TEST(FrameHeaderTest, ReadsTheHeaderAsTheParsedDocumentHasIt)
{
    const Reading readings[] = {
        {R"({"header":{"type":"Seat","channel":3},"payload":{"seat":1}})", true, true, "Seat", false, true},
        {R"( { "payload" : [1, -2, true, null] , "header" : { "type" : "Round" } } )", true, true, "Round", false, true},
        {R"({"header":{"type":"A","custom":true}})", true, true, "A", true, true},
        {R"({"header":{"type":"A","custom":"true"}})", true, true, "A", true, true},
        {R"({"header":{"type":"A","custom":"yes"}})", true, true, "A", false, true},
        {R"({"header":{"type":"A","custom":2}})", true, true, "A", true, true},
        {R"({"header":{"type":"A","custom":0.5}})", true, true, "A", true, false},
        {R"({"header":{"type":"A","custom":[true]}})", true, true, "A", false, true},
        // The last of repeated keys counts, as it does in the parsed document.
        {R"({"header":{"type":"A"},"header":{"type":"B"}})", true, true, "B", false, true},
        {R"({"header":{"type":"A"},"header":5})", true, false, std::nullopt, false, true},
        {R"({"header":{"type":"A","type":7}})", true, true, std::nullopt, false, true},
        {R"({"header":{"type":{"type":"A"}}})", true, true, std::nullopt, false, true},
        {R"({"payload":{"header":{"type":"A"}}})", true, false, std::nullopt, false, true},
        {R"([{"header":{"type":"A"}}])", false, false, std::nullopt, false, true},
        // Escapes, fractions and long integers are read in full only.
        {R"({"header":{"type":"Jo\u0069ned"}})", true, true, "Joined", false, false},
        {R"({"h\u0065ader":{"type":"A"}})", true, true, "A", false, false},
        {R"({"header":{"type":"A"},"payload":{"chip":12345678901234567890}})", true, true, "A", false, false},
        {"{\"header\":{\"type\":\"Caf\xC3\xA9\"}}", true, true, "Caf\xC3\xA9", false, true},
    };
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.frame);
        const std::optional<FrameHeader> header = FrameHeader::scan(reading.frame);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->isObject, reading.isObject);
        EXPECT_EQ(header->hasHeaderObject, reading.hasHeaderObject);
        EXPECT_EQ(header->type, reading.type);
        EXPECT_EQ(header->custom, reading.custom);

        std::string encoded;
        const std::optional<FrameHeader> plain = FrameHeader::scanPlain(reading.frame, encoded);
        EXPECT_EQ(plain.has_value(), reading.plain);
        if (plain) {
            EXPECT_EQ(plain->type, header->type);
            EXPECT_EQ(plain->custom, header->custom);
            EXPECT_EQ(plain->hasHeaderObject, header->hasHeaderObject);
            EXPECT_EQ(encoded, html::encode(reading.frame));
        }
    }
}

TEST(FrameHeaderTest, BrokenFramesAreRefusedByTheFullReadingAndLeftToItByTheQuickOne)
{
    const std::string deep = std::string(70, '[') + std::string(70, ']');
    for (const std::string frame : {std::string(""), std::string("  "), std::string(R"({"header":{"type":"A"})"),
             std::string(R"({"header":{"type":"A"}} x)"), std::string(R"({"a":01})"), std::string(R"({"a":1e999})"),
             std::string("{\"a\":\"\xC0\xAF\"}"), std::string("{\"a\":\"\xED\xA0\x80\"}"), std::string("{\"a\":\"tab\t\"}"),
             std::string(R"({"a":tru})"), std::string(R"({"a":1,})"), deep}) {
        SCOPED_TRACE(frame);
        std::string error;
        EXPECT_FALSE(FrameHeader::scan(frame, &error).has_value());
        EXPECT_FALSE(error.empty());
        std::string encoded;
        EXPECT_FALSE(FrameHeader::scanPlain(frame, encoded).has_value());
    }
}

TEST(FrameHeaderTest, TheQuickReadingEncodesEveryReferencedCharacter)
{
    const std::string frame = R"({"header":{"type":"Note"},"payload":{"text":"<b>Tom & 'Jerry'</b>"}})";
    std::string encoded = "left over";
    ASSERT_TRUE(FrameHeader::scanPlain(frame, encoded).has_value());
    EXPECT_EQ(encoded, html::encode(frame));
    EXPECT_EQ(html::decode(encoded), frame);
}

} // namespace
} // namespace engine
