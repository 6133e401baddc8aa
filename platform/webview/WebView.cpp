// Message URL parsing.
#include "platform/webview/WebView.h"

#include "platform/net/UrlCoding.h"

#include <algorithm>
#include <cctype>

namespace engine {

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
    message.arguments = url::queryArguments(query);
    return message;
}

} // namespace engine
