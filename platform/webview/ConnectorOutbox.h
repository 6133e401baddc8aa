// The connector page's queue of messages to the bridge: one message at a time, the next only
// after the bridge's acknowledgement, long packets split into indexed pieces.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class ConnectorOutbox {
public:
    using Arguments = std::vector<std::pair<std::string, std::string>>;

    ConnectorOutbox(std::string scheme, std::size_t maxPieceBytes);

    void setMaxPieceBytes(std::size_t bytes) { m_maxPieceBytes = bytes == 0 ? 1 : bytes; }
    std::size_t maxPieceBytes() const { return m_maxPieceBytes; }

    // A message that the bridge acknowledges before the next one may go.
    void push(std::string path, Arguments arguments = {});
    // A message that takes no acknowledgement; it still keeps its place in the order.
    void pushUnacknowledged(std::string path, Arguments arguments = {});
    // A packet for "callback_socketMessage": a text up to the size limit goes whole with index
    // -1; a longer one goes in pieces, each HTML-encoded on its own, with indexes counting down
    // to 0, the last piece.
    void pushPacket(std::string_view packetText);

    // The bridge took the last message. False when no acknowledgement was awaited.
    bool acknowledge();
    // Drops the pieces of split packets that have not gone yet.
    void dropPieces();
    void clear();

    // The next message URL to open, or nullopt while an acknowledgement is awaited or the queue
    // is empty.
    std::optional<std::string> takeNext();

    bool isAwaitingAcknowledgement() const { return m_awaitingAcknowledgement; }
    std::size_t queued() const { return m_queue.size(); }

    // Splits a text into parts of at most maxBytes, never inside a UTF-8 sequence.
    static std::vector<std::string_view> splitUtf8(std::string_view text, std::size_t maxBytes);

private:
    struct Entry {
        std::string url;
        bool needsAcknowledgement = true;
        bool isPiece = false;
    };

    std::string makeUrl(std::string_view path, const Arguments& arguments) const;

    std::string m_scheme;
    std::size_t m_maxPieceBytes;
    std::deque<Entry> m_queue;
    bool m_awaitingAcknowledgement = false;
};

} // namespace engine
