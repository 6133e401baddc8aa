// Message URL parsing.
#include "platform/webview/WebView.h"

#include "platform/net/HtmlEntities.h"
#include "platform/net/UrlCoding.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

const std::string kNoArgument;

} // namespace

void WebViewMessage::encodePendingPacket() const
{
    m_packetPending = false;
    // The entry is there already: the piece's message made it.
    html::encodeInto(decodedPacket, m_arguments["packet"]);
}

const WebViewMessage::Arguments& WebViewMessage::arguments() const
{
    if (m_packetPending) {
        encodePendingPacket();
    }
    return m_arguments;
}

const std::string& WebViewMessage::argument(std::string_view key) const
{
    if (m_packetPending && key == "packet") {
        encodePendingPacket();
    }
    // A message has a few arguments at most, looked through in order.
    for (const auto& [name, value] : m_arguments) {
        if (std::string_view(name) == key) {
            return value;
        }
    }
    return kNoArgument;
}

void WebViewMessage::setArguments(Arguments arguments)
{
    m_arguments = std::move(arguments);
    m_packetPending = false;
}

void WebViewMessage::setPacketPiece(std::string& piece, int64_t index, Json document)
{
    url.clear();
    path = "callback_socketMessage";
    // The arguments of the message before are "index" and "packet" (in the map's order) when it
    // was a piece too; their entries are kept.
    auto indexEntry = m_arguments.begin();
    if (m_arguments.size() != 2 || std::string_view(indexEntry->first) != "index"
        || std::string_view(std::next(indexEntry)->first) != "packet") {
        m_arguments.clear();
        indexEntry = m_arguments.emplace("index", std::string()).first;
        m_arguments.emplace("packet", std::string());
    }
    indexEntry->second = std::to_string(index);
    decodedPacket.swap(piece);
    hasDecodedPacket = true;
    parsedPacket = std::move(document);
    m_packetPending = true;
}

std::optional<WebViewMessage> WebViewMessage::fromUrl(std::string_view url, std::string_view scheme)
{
    if (scheme.empty() || url.size() <= scheme.size() || url[scheme.size()] != ':') {
        return std::nullopt;
    }
    bool sameScheme = std::equal(scheme.begin(), scheme.end(), url.begin(),
        [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    if (!sameScheme) {
        return std::nullopt;
    }
    std::string_view rest = url.substr(scheme.size() + 1);
    rest = rest.substr(0, rest.find('#'));
    std::size_t question = rest.find('?');
    std::string_view path = rest.substr(0, question);
    std::string_view query = question == std::string_view::npos ? std::string_view() : rest.substr(question + 1);
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    while (!path.empty() && path.back() == '/') {
        path.remove_suffix(1);
    }
    WebViewMessage message;
    message.url = std::string(url);
    message.path = url::percentDecode(path);
    message.m_arguments = url::queryArguments(query);
    return message;
}

} // namespace engine
