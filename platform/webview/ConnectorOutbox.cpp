// Message URLs, packet pieces and the acknowledgement gate of the connector page.
#include "platform/webview/ConnectorOutbox.h"

#include "platform/net/HtmlEntities.h"
#include "platform/net/UrlCoding.h"

#include <algorithm>

namespace engine {

ConnectorOutbox::ConnectorOutbox(std::string scheme, std::size_t maxPieceBytes)
    : m_scheme(std::move(scheme))
    , m_maxPieceBytes(maxPieceBytes == 0 ? 1 : maxPieceBytes)
{
}

std::string ConnectorOutbox::makeUrl(std::string_view path, const Arguments& arguments) const
{
    std::string url = m_scheme + "://" + std::string(path);
    char separator = '?';
    for (const auto& [key, value] : arguments) {
        url.push_back(separator);
        url += url::percentEncode(key);
        url.push_back('=');
        url += url::percentEncode(value);
        separator = '&';
    }
    return url;
}

void ConnectorOutbox::push(std::string path, Arguments arguments)
{
    m_queue.push_back(Entry{makeUrl(path, arguments), true, false});
}

void ConnectorOutbox::pushUnacknowledged(std::string path, Arguments arguments)
{
    m_queue.push_back(Entry{makeUrl(path, arguments), false, false});
}

void ConnectorOutbox::pushPacket(std::string_view packetText)
{
    if (packetText.size() <= m_maxPieceBytes) {
        m_queue.push_back(Entry{makeUrl("callback_socketMessage", {{"packet", html::encode(packetText)}, {"index", "-1"}}), true, false});
        return;
    }
    std::vector<std::string_view> pieces = splitUtf8(packetText, m_maxPieceBytes);
    std::size_t remaining = pieces.size();
    for (std::string_view piece : pieces) {
        --remaining;
        m_queue.push_back(Entry{makeUrl("callback_socketMessage", {{"packet", html::encode(piece)}, {"index", std::to_string(remaining)}}), true, true});
    }
}

bool ConnectorOutbox::acknowledge()
{
    bool awaited = m_awaitingAcknowledgement;
    m_awaitingAcknowledgement = false;
    return awaited;
}

void ConnectorOutbox::dropPieces()
{
    std::erase_if(m_queue, [](const Entry& entry) { return entry.isPiece; });
}

void ConnectorOutbox::clear()
{
    m_queue.clear();
    m_awaitingAcknowledgement = false;
}

std::optional<std::string> ConnectorOutbox::takeNext()
{
    if (m_awaitingAcknowledgement || m_queue.empty()) {
        return std::nullopt;
    }
    Entry entry = std::move(m_queue.front());
    m_queue.pop_front();
    m_awaitingAcknowledgement = entry.needsAcknowledgement;
    return std::move(entry.url);
}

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
