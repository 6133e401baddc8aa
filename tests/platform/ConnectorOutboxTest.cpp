// Tests of the connector page's message queue: acknowledgement gate and pieces, and of reading a
// message URL.
#include "platform/json/Json.h"
#include "platform/net/HtmlEntities.h"
#include "platform/webview/ConnectorOutbox.h"
#include "platform/webview/WebView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The next message, or nullopt when the outbox holds none back or has none.
std::optional<WebViewMessage> next(ConnectorOutbox& outbox)
{
    WebViewMessage message;
    return outbox.takeNext(message) ? std::optional<WebViewMessage>(message) : std::nullopt;
}

TEST(ConnectorOutboxTest, NextMessageOnlyAfterTheAcknowledgement)
{
    ConnectorOutbox outbox(100);
    outbox.push("callback_socketOpened");
    outbox.pushUnacknowledged("callback_customMessage", {{"packet", "x"}});
    outbox.push("callback_welcome", {{"diffServerTime", "-25"}});

    EXPECT_EQ(next(outbox).value().path, "callback_socketOpened");
    EXPECT_FALSE(next(outbox).has_value());
    EXPECT_TRUE(outbox.acknowledge());
    EXPECT_FALSE(outbox.acknowledge());
    // The custom message takes no acknowledgement, so the welcome follows at once.
    EXPECT_EQ(next(outbox).value().path, "callback_customMessage");
    WebViewMessage welcome = next(outbox).value();
    EXPECT_EQ(welcome.path, "callback_welcome");
    EXPECT_EQ(welcome.arguments().at("diffServerTime"), "-25");
    EXPECT_FALSE(next(outbox).has_value());
}

TEST(ConnectorOutboxTest, LongPacketGoesInHtmlEncodedPiecesCountingDownToZero)
{
    ConnectorOutbox outbox(10);
    std::string packet = R"({"a":"<x & 'y'>","b":12345})";
    outbox.pushPacket(packet);
    std::vector<std::string> indexes;
    std::string joined;
    WebViewMessage message;
    while (outbox.takeNext(message)) {
        EXPECT_EQ(message.path, "callback_socketMessage");
        EXPECT_EQ(message.arguments().at("packet").find_first_of("<>'\""), std::string::npos);
        indexes.push_back(message.arguments().at("index"));
        joined += html::decode(message.arguments().at("packet"));
        outbox.acknowledge();
    }
    EXPECT_EQ(indexes, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_EQ(joined, packet);

    outbox.pushPacket(R"({"s":1})");
    WebViewMessage whole = next(outbox).value();
    EXPECT_EQ(whole.arguments().at("index"), "-1");
    EXPECT_EQ(html::decode(whole.arguments().at("packet")), R"({"s":1})");
}

// The "packet" argument of a piece is made when it is read; every way of reading it, on the
// message the view reuses or on a copy, gives the encoding of that piece and not of the one before.
TEST(ConnectorOutboxTest, EveryReaderOfAPieceGetsItsHtmlEncoding)
{
    const std::string whole = R"({"header":{"type":"Seat"},"payload":{"name":"Ann &lt;3 & 'Bo' <b>"}})";
    const std::string split = R"({"note":"&amp; &#x3C; \"q\" )" "\xC3\xA9t\xC3\xA9\"}";
    ConnectorOutbox outbox(16);
    outbox.pushParsedPacket(whole, *Json::parseStrict(whole));
    outbox.pushPacket(split);
    outbox.pushPacket("&lt;");
    const std::vector<std::string_view> pieces = ConnectorOutbox::splitUtf8(split, 16);
    std::vector<std::string> expected = {whole};
    expected.insert(expected.end(), pieces.begin(), pieces.end());
    expected.push_back("&lt;");

    WebViewMessage message;
    std::size_t taken = 0;
    for (; outbox.takeNext(message); ++taken) {
        ASSERT_LT(taken, expected.size());
        SCOPED_TRACE(expected[taken]);
        EXPECT_EQ(message.decodedPacket, expected[taken]);
        EXPECT_EQ(message.parsedPacket.isObject(), taken == 0);
        // Alternately the copy and the message itself are read first.
        const WebViewMessage copy = message;
        const WebViewMessage& first = taken % 2 == 0 ? copy : message;
        const WebViewMessage& second = taken % 2 == 0 ? message : copy;
        EXPECT_EQ(first.argument("packet"), html::encode(expected[taken]));
        EXPECT_EQ(second.arguments().at("packet"), html::encode(expected[taken]));
        EXPECT_EQ(message.argument("packet"), message.arguments().at("packet"));
        EXPECT_EQ(message.arguments().size(), 2U);
        outbox.acknowledge();
    }
    EXPECT_EQ(taken, expected.size());

    // A message made from its arguments keeps them as they were given.
    WebViewMessage given;
    given.setArguments({{"packet", "&amp;"}});
    EXPECT_EQ(given.argument("packet"), "&amp;");
    EXPECT_EQ(given.argument("index"), "");
    // After a piece, new arguments replace the piece's pending encoding.
    outbox.pushPacket("<x>");
    ASSERT_TRUE(outbox.takeNext(message));
    message.setArguments({{"packet", "given"}});
    EXPECT_EQ(message.argument("packet"), "given");
}

TEST(ConnectorOutboxTest, DroppingPiecesKeepsWholeMessages)
{
    ConnectorOutbox outbox(4);
    outbox.pushPacket("0123456789");
    outbox.push("callback_unjoined");
    ASSERT_TRUE(next(outbox).has_value());
    outbox.acknowledge();
    outbox.dropPieces();
    EXPECT_EQ(next(outbox).value().path, "callback_unjoined");
    EXPECT_EQ(outbox.queued(), 0u);
}

TEST(ConnectorOutboxTest, SplittingNeverCutsACharacter)
{
    std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";
    for (std::size_t limit = 1; limit <= text.size(); ++limit) {
        std::string joined;
        for (std::string_view part : ConnectorOutbox::splitUtf8(text, limit)) {
            EXPECT_FALSE(part.empty());
            EXPECT_NE(static_cast<unsigned char>(part.front()) & 0xC0, 0x80) << "limit " << limit;
            joined += part;
        }
        EXPECT_EQ(joined, text);
    }
}

TEST(WebViewMessageTest, ReadsPathAndArgumentsOfTheSchemeOnly)
{
    std::optional<WebViewMessage> message = WebViewMessage::fromUrl("MistVale://callback_joined/?packet=%257B%257D&x=a+b", "mistvale");
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->path, "callback_joined");
    EXPECT_EQ(message->arguments().at("packet"), "%7B%7D");
    EXPECT_EQ(message->arguments().at("x"), "a b");
    EXPECT_EQ(WebViewMessage::fromUrl("mistvale:callback_unjoined", "mistvale")->path, "callback_unjoined");
    EXPECT_FALSE(WebViewMessage::fromUrl("https://callback_unjoined", "mistvale").has_value());
    EXPECT_FALSE(WebViewMessage::fromUrl("mistvalex://callback_unjoined", "mistvale").has_value());
}

} // namespace
} // namespace engine
