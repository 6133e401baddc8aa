// Tests of the connector page's reading of a frame's header, from the text and from the document
// read already.
#include "platform/webview/FrameHeader.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

// Runs a table of frame texts through the scanner and compares each result with the expected
// fields, then parses the same text and checks that reading the document gives the same answer.
// The two ways of reading a header therefore cannot drift apart on these frames unnoticed. A frame
// with a missing or odd header still scans, with fields that say so; text that is malformed or
// nested too deep gives no header but an error.
struct Reading {
    const char* frame;
    bool isObject;
    bool hasHeaderObject;
    // Empty when there is no header object, or when its type is not a string.
    std::optional<std::string> type;
    // Set by true, the string "true" and numbers other than zero, such as 2 and 0.5; "yes" and
    // [true] leave it false.
    bool custom;
};

TEST(FrameHeaderTest, ReadsTheHeaderAsTheParsedDocumentHasIt)
{
    // Only a header directly in the root object counts, not one inside the payload or an array. A
    // repeated key replaces the earlier one even with a value of the wrong kind: a second header
    // of 5 leaves no header object.
    const Reading readings[] = {
        {R"({"header":{"type":"Seat","channel":3},"payload":{"seat":1}})", true, true, "Seat", false},
        {R"( { "payload" : [1, -2, true, null] , "header" : { "type" : "Round" } } )", true, true, "Round", false},
        {R"({"header":{"type":"A","custom":true}})", true, true, "A", true},
        {R"({"header":{"type":"A","custom":"true"}})", true, true, "A", true},
        {R"({"header":{"type":"A","custom":"yes"}})", true, true, "A", false},
        {R"({"header":{"type":"A","custom":2}})", true, true, "A", true},
        {R"({"header":{"type":"A","custom":0.5}})", true, true, "A", true},
        {R"({"header":{"type":"A","custom":[true]}})", true, true, "A", false},
        // The last of repeated keys counts, as it does in the parsed document.
        {R"({"header":{"type":"A"},"header":{"type":"B"}})", true, true, "B", false},
        {R"({"header":{"type":"A"},"header":5})", true, false, std::nullopt, false},
        {R"({"header":{"type":"A","type":7}})", true, true, std::nullopt, false},
        {R"({"header":{"type":{"type":"A"}}})", true, true, std::nullopt, false},
        {R"({"payload":{"header":{"type":"A"}}})", true, false, std::nullopt, false},
        {R"([{"header":{"type":"A"}}])", false, false, std::nullopt, false},
        // Escapes, fractions and long integers.
        {R"({"header":{"type":"Jo\u0069ned"}})", true, true, "Joined", false},
        {R"({"h\u0065ader":{"type":"A"}})", true, true, "A", false},
        {R"({"header":{"type":"A"},"payload":{"chip":12345678901234567890}})", true, true, "A", false},
        {"{\"header\":{\"type\":\"Caf\xC3\xA9\"}}", true, true, "Caf\xC3\xA9", false},
    };
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.frame);
        const std::optional<FrameHeader> header = FrameHeader::scan(reading.frame);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->isObject, reading.isObject);
        EXPECT_EQ(header->hasHeaderObject, reading.hasHeaderObject);
        EXPECT_EQ(header->type, reading.type);
        EXPECT_EQ(header->custom, reading.custom);


        // The strict parser has to accept whatever the scanner accepts, or the two could not be
        // compared.
        const std::optional<Json> document = Json::parseStrict(reading.frame);
        ASSERT_TRUE(document.has_value());
        const auto ofDocument = FrameHeader::of(*document);
        EXPECT_EQ(ofDocument.isObject, header->isObject);
        EXPECT_EQ(ofDocument.hasHeaderObject, header->hasHeaderObject);
        EXPECT_EQ(ofDocument.type, header->type);
        EXPECT_EQ(ofDocument.custom, header->custom);
    }
}

TEST(FrameHeaderTest, BrokenFramesAreRefused)
{
    // 70 arrays, each properly closed, so it is the depth alone that gets this text refused.
    const std::string deep = std::string(70, '[') + std::string(70, ']');
    // Covers blank text, a missing brace, trailing text, a leading zero, a number too large for a
    // double, invalid UTF-8, a raw tab in a string, a cut literal and a trailing comma.
    for (const std::string frame : {std::string(""), std::string("  "), std::string(R"({"header":{"type":"A"})"),
             std::string(R"({"header":{"type":"A"}} x)"), std::string(R"({"a":01})"), std::string(R"({"a":1e999})"),
             std::string("{\"a\":\"\xC0\xAF\"}"), std::string("{\"a\":\"\xED\xA0\x80\"}"), std::string("{\"a\":\"tab\t\"}"),
             std::string(R"({"a":tru})"), std::string(R"({"a":1,})"), deep}) {
        SCOPED_TRACE(frame);
        std::string error;
        EXPECT_FALSE(FrameHeader::scan(frame, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
} // namespace engine
