// The connector page's queue of messages to the bridge: one message at a time, the next only
// after the bridge's acknowledgement, long packets split into indexed pieces.
#pragma once

#include "platform/webview/WebView.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class ConnectorOutbox {
public:
    using Arguments = std::vector<std::pair<std::string, std::string>>;

    explicit ConnectorOutbox(std::size_t maxPieceBytes);

    void setMaxPieceBytes(std::size_t bytes) { m_maxPieceBytes = bytes == 0 ? 1 : bytes; }
    std::size_t maxPieceBytes() const { return m_maxPieceBytes; }

    // A message that the bridge acknowledges before the next one may go.
    void push(std::string path, Arguments arguments = {});
    // A message that takes no acknowledgement; it still keeps its place in the order.
    void pushUnacknowledged(std::string path, Arguments arguments = {});
    // A packet for "callback_socketMessage": a text up to the size limit goes whole with index
    // -1; a longer one goes in pieces, each HTML-encoded on its own, with indexes counting down
    // to 0, the last piece. A piece goes with the text it encodes, and its encoding is made only
    // when the receiver reads the "packet" argument.
    void pushPacket(std::string packetText);
    // A packet within the size limit with the document read from its text.
    void pushParsedPacket(std::string packetText, Json packet);

    // The bridge took the last message. False when no acknowledgement was awaited.
    bool acknowledge();
    // Drops the pieces of split packets that have not gone yet.
    void dropPieces();
    void clear();

    // Writes the next message to send into `message`, reusing its storage; false while an
    // acknowledgement is awaited or the queue is empty. Its arguments are the values themselves,
    // as the bridge reads them from the URL "scheme://path?key=value&..." once percent-decoded.
    bool takeNext(WebViewMessage& message);

    bool isAwaitingAcknowledgement() const { return m_awaitingAcknowledgement; }
    std::size_t queued() const { return m_queue.size(); }

    // Splits a text into parts of at most maxBytes, never inside a UTF-8 sequence.
    static std::vector<std::string_view> splitUtf8(std::string_view text, std::size_t maxBytes);

private:
    struct Entry {
        // Set for every message but a packet's piece, which is written into the message the
        // bridge reads from its parts below; the queue's entries stay small.
        std::unique_ptr<WebViewMessage> message;
        // A packet's piece as it came, its document when it is a whole packet read already, and
        // its index.
        std::string piece;
        Json parsed;
        int64_t index = 0;
        bool isPacket = false;
        bool needsAcknowledgement = true;
        bool isPiece = false;
    };

    static WebViewMessage makeMessage(std::string path, Arguments arguments);

    std::size_t m_maxPieceBytes;
    std::deque<Entry> m_queue;
    bool m_awaitingAcknowledgement = false;
};

} // namespace engine
