// Header lookups without letter case, and the request as logs may name it.
#include "platform/http/HttpRequest.h"

#include "platform/net/UrlPolicy.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// The sizes are compared first because this form of std::equal reads as many characters from the
// right as the left holds. Taking the characters as unsigned char matters too, since std::tolower
// is undefined for negative values.
bool sameName(std::string_view left, std::string_view right)
{
    return left.size() == right.size()
        && std::equal(left.begin(), left.end(), right.begin(), [](unsigned char a, unsigned char b) {
               return std::tolower(a) == std::tolower(b);
           });
}

} // namespace

std::optional<std::string> findHeader(const HttpHeaders& headers, std::string_view name)
{
    for (const HttpHeader& header : headers) {
        if (sameName(header.name, name)) {
            return header.value;
        }
    }
    return std::nullopt;
}

void setHeader(HttpHeaders& headers, std::string_view name, std::string value)
{
    auto first = std::find_if(headers.begin(), headers.end(), [&](const HttpHeader& header) { return sameName(header.name, name); });
    if (first == headers.end()) {
        headers.push_back({std::string(name), std::move(value)});
        return;
    }
    first->value = std::move(value);
    // Erasing begins after the first match, so that entry keeps its place and its own spelling:
    // setting "a" to 9 in A:1, b:2, a:3 leaves A:9, b:2.
    headers.erase(std::remove_if(first + 1, headers.end(), [&](const HttpHeader& header) { return sameName(header.name, name); }),
        headers.end());
}

void removeHeader(HttpHeaders& headers, std::string_view name)
{
    std::erase_if(headers, [&](const HttpHeader& header) { return sameName(header.name, name); });
}

std::string describeForLog(const HttpRequest& request)
{
    const std::optional<UrlOrigin> origin = UrlPolicy::originOf(request.url);
    std::string text = request.method + " " + (origin ? origin->text() : std::string("(an address that is not absolute)"));
    // Cuts the route at its first "?" or "#", so "/a/{ID}?x=1" is logged as "/a/{ID}"; without
    // either, find_first_of gives npos and the whole route stays.
    const std::string_view route = std::string_view(request.route).substr(0, request.route.find_first_of("?#"));
    if (!route.empty()) {
        if (route.front() != '/') {
            // Keeps a route without a leading slash from running into the port.
            text += '/';
        }
        text += route;
    }
    return text;
}

} // namespace engine
