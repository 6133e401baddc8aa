// Messages, packet pieces and the acknowledgement gate of the connector page.
#include "platform/webview/ConnectorOutbox.h"

#include <algorithm>

namespace engine {

// Holds messages and packets in one queue, so they leave in the order they were pushed. takeNext
// is the way out: it closes the gate after an entry that needs an acknowledgement, and acknowledge
// or clear opens it again. A packet stays as text with an index until it is taken, while other
// messages are built when pushed. A piece limit of 0 becomes 1.
ConnectorOutbox::ConnectorOutbox(std::size_t maxPieceBytes)
    : m_maxPieceBytes(maxPieceBytes == 0 ? 1 : maxPieceBytes)
{
}

WebViewMessage ConnectorOutbox::makeMessage(std::string path, Arguments arguments)
{
    WebViewMessage message;
    message.path = std::move(path);
    WebViewMessage::Arguments map;
    for (auto& [key, value] : arguments) {
        map.emplace(std::move(key), std::move(value));
    }
    message.setArguments(std::move(map));
    return message;
}

void ConnectorOutbox::push(std::string path, Arguments arguments)
{
    Entry entry;
    entry.message = std::make_unique<WebViewMessage>(makeMessage(std::move(path), std::move(arguments)));
    m_queue.push_back(std::move(entry));
}

void ConnectorOutbox::pushUnacknowledged(std::string path, Arguments arguments)
{
    Entry entry;
    entry.message = std::make_unique<WebViewMessage>(makeMessage(std::move(path), std::move(arguments)));
    // takeNext leaves the gate open after such an entry, so the one behind it can follow at once.
    entry.needsAcknowledgement = false;
    m_queue.push_back(std::move(entry));
}

// With a limit of 4, a packet of 10 ASCII bytes leaves as pieces of 4, 4 and 2 bytes with indexes
// 2, 1 and 0.
void ConnectorOutbox::pushPacket(std::string packetText)
{
    if (packetText.size() <= m_maxPieceBytes) {
        Entry entry;
        entry.piece = std::move(packetText);
        entry.index = -1;
        entry.isPacket = true;
        m_queue.push_back(std::move(entry));
        return;
    }
    // The pieces are views into packetText, so each is copied into its entry before the function
    // returns.
    std::vector<std::string_view> pieces = splitUtf8(packetText, m_maxPieceBytes);
    std::size_t remaining = pieces.size();
    for (std::string_view piece : pieces) {
        --remaining;
        Entry entry;
        entry.piece = std::string(piece);
        entry.index = static_cast<int64_t>(remaining);
        entry.isPacket = true;
        entry.isPiece = true;
        m_queue.push_back(std::move(entry));
    }
}

// The size is not checked here; the caller has to keep to maxPieceBytes, since this packet is
// never split.
void ConnectorOutbox::pushParsedPacket(std::string packetText, Json packet)
{
    Entry entry;
    entry.piece = std::move(packetText);
    entry.parsed = std::move(packet);
    entry.index = -1;
    entry.isPacket = true;
    m_queue.push_back(std::move(entry));
}

bool ConnectorOutbox::acknowledge()
{
    bool awaited = m_awaitingAcknowledgement;
    m_awaitingAcknowledgement = false;
    return awaited;
}

// Whole packets and other messages stay queued. The gate is left as it is, so a piece already
// taken still awaits its acknowledgement.
void ConnectorOutbox::dropPieces()
{
    std::erase_if(m_queue, [](const Entry& entry) { return entry.isPiece; });
}

void ConnectorOutbox::clear()
{
    m_queue.clear();
    // The awaited message is forgotten too, otherwise the next push would wait for an answer to
    // something cleared.
    m_awaitingAcknowledgement = false;
}

bool ConnectorOutbox::takeNext(WebViewMessage& message)
{
    if (m_awaitingAcknowledgement || m_queue.empty()) {
        return false;
    }
    Entry& entry = m_queue.front();
    m_awaitingAcknowledgement = entry.needsAcknowledgement;
    // Packet entries have no message object, so this flag has to be tested before entry.message is
    // used.
    if (entry.isPacket) {
        // A packet's message keeps the storage of the one before it.
        message.setPacketPiece(entry.piece, entry.index, std::move(entry.parsed));
    } else {
        message = std::move(*entry.message);
    }
    // The entry is a reference into the queue and is gone after this, so everything must be moved
    // out first.
    m_queue.pop_front();
    return true;
}

// The parts are views into the caller's text, and an empty text gives none. With a limit of 2, the
// bytes 61 E4 B8 AD 62 split into 61, then E4 B8 AD whole although it is over the limit, then 62.
std::vector<std::string_view> ConnectorOutbox::splitUtf8(std::string_view text, std::size_t maxBytes)
{
    std::vector<std::string_view> parts;
    if (maxBytes == 0) {
        maxBytes = 1;
    }
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = std::min(text.size(), begin + maxBytes);
        if (end < text.size()) {
            // Step back over continuation bytes so a sequence is never cut; a part always holds
            // at least one whole character, even when that character is longer than the limit.
            std::size_t cut = end;
            while (cut > begin && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
                --cut;
            }
            if (cut == begin) {
                cut = begin + 1;
                while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
                    ++cut;
                }
            }
            end = cut;
        }
        parts.push_back(text.substr(begin, end - begin));
        begin = end;
    }
    return parts;
}

} // namespace engine
