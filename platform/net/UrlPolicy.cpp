// URL origin reading and the loopback rule for plain-text schemes.
#include "platform/net/UrlPolicy.h"

#include <boost/url/parse.hpp>
#include <boost/url/url_view.hpp>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Reduces a URL to a normalized origin and decides from it whether the client may connect. The two
// public checks hand isAllowed a pair of schemes; it calls originOf, accepts the secure scheme for
// any host and asks isLoopbackHost about the plain one. originOf lower-cases names and rewrites IP
// addresses in one standard form, so the later comparisons can be exact. All of it is stateless,
// and a URL that cannot be read clearly counts as refused.
std::string lowerCase(std::string_view text)
{
    std::string lowered(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can have.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// Expects a lower-case scheme. The result 0 marks a scheme that originOf does not support and
// turns into nullopt.
uint16_t defaultPort(std::string_view scheme)
{
    if (scheme == "http" || scheme == "ws") {
        return 80;
    }
    if (scheme == "https" || scheme == "wss") {
        return 443;
    }
    return 0;
}

} // namespace

bool UrlPolicy::isLoopbackHost(std::string_view host)
{
    // originOf keeps the brackets of an IPv6 host, but the address parser wants "::1" without
    // them.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    // Names are compared as text and not looked up, so a name other than "localhost" is not
    // loopback, even if it resolves to 127.0.0.1.
    if (lowerCase(host) == "localhost") {
        return true;
    }
    boost::system::result<boost::urls::ipv4_address> v4 = boost::urls::parse_ipv4_address(host);
    if (v4) {
        return v4->is_loopback();
    }
    boost::system::result<boost::urls::ipv6_address> v6 = boost::urls::parse_ipv6_address(host);
    if (v6) {
        return v6->is_loopback();
    }
    return false;
}

std::string UrlOrigin::text() const
{
    return scheme + "://" + host + ":" + std::to_string(port);
}

std::optional<UrlOrigin> UrlPolicy::originOf(std::string_view url)
{
    boost::system::result<boost::urls::url_view> parsed = boost::urls::parse_absolute_uri(url);
    if (!parsed || !parsed->has_authority()) {
        return std::nullopt;
    }
    UrlOrigin origin;
    origin.scheme = lowerCase(parsed->scheme());
    uint16_t fallback = defaultPort(origin.scheme);
    std::size_t marker = url.find("://");
    if (fallback == 0 || marker == std::string_view::npos) {
        return std::nullopt;
    }
    // The authority is read here as a browser reads it (up to the first "/", "?" or "#"). The
    // parser of this Boost version ends a host that begins like an IPv4 address early
    // ("127.0.0.1.example.com" reads as "127.0.0.1"), so an address it reads differently is
    // refused rather than trusted.
    std::string_view rest = url.substr(marker + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (parsed->encoded_authority() != authority) {
        return std::nullopt;
    }
    std::size_t at = authority.rfind('@');
    std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
    std::string_view host;
    std::string_view portText;
    // Brackets are handled first because an IPv6 address has colons of its own. "[::1]:8080"
    // splits into the host "[::1]" and the port text "8080"; anything but a colon after the
    // bracket is refused.
    if (!hostPort.empty() && hostPort.front() == '[') {
        std::size_t close = hostPort.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        host = hostPort.substr(0, close + 1);
        std::string_view after = hostPort.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                return std::nullopt;
            }
            portText = after.substr(1);
        }
        boost::system::result<boost::urls::ipv6_address> v6 = boost::urls::parse_ipv6_address(host.substr(1, host.size() - 2));
        if (!v6) {
            return std::nullopt;
        }
        // Writing the parsed address back gives equal addresses equal text: "[0:0:0:0:0:0:0:1]"
        // becomes "[::1]".
        origin.host = "[" + v6->to_string() + "]";
    } else {
        std::size_t colon = hostPort.rfind(':');
        host = hostPort.substr(0, colon);
        portText = colon == std::string_view::npos ? std::string_view() : hostPort.substr(colon + 1);
        boost::system::result<boost::urls::ipv4_address> v4 = boost::urls::parse_ipv4_address(host);
        if (v4) {
            origin.host = v4->to_string();
        } else {
            // An empty host, or one with other characters such as "%", is refused here.
            bool plainName = !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
                return std::isalnum(c) || c == '-' || c == '.' || c == '_';
            });
            if (!plainName) {
                return std::nullopt;
            }
            origin.host = lowerCase(host);
        }
    }
    origin.port = fallback;
    // An empty port, as in "example.com:", keeps the scheme's default.
    if (!portText.empty()) {
        // Five digits at most keep the number at or below 99999, so std::stoi cannot overflow or
        // throw. The range check below then refuses 0 and 65536.
        if (portText.size() > 5 || !std::all_of(portText.begin(), portText.end(), [](unsigned char c) { return std::isdigit(c); })) {
            return std::nullopt;
        }
        int port = std::stoi(std::string(portText));
        if (port < 1 || port > 65535) {
            return std::nullopt;
        }
        origin.port = static_cast<uint16_t>(port);
    }
    return origin;
}

bool UrlPolicy::isAllowedWebUrl(std::string_view url, std::string* reason)
{
    return isAllowed(url, "https", "http", reason);
}

bool UrlPolicy::isAllowedSocketUrl(std::string_view url, std::string* reason)
{
    return isAllowed(url, "wss", "ws", reason);
}

// Both schemes must be passed in lower case, since they are compared with the normalized one. The
// port plays no part in the decision, and `reason` is written only on refusal.
bool UrlPolicy::isAllowed(std::string_view url, std::string_view secureScheme, std::string_view plainScheme,
    std::string* reason)
{
    auto refuse = [reason](std::string why) {
        if (reason != nullptr) {
            *reason = std::move(why);
        }
        return false;
    };
    std::optional<UrlOrigin> origin = originOf(url);
    if (!origin) {
        return refuse("not an absolute address with a host");
    }
    if (origin->scheme == secureScheme) {
        return true;
    }
    if (origin->scheme == plainScheme) {
        if (isLoopbackHost(origin->host)) {
            return true;
        }
        return refuse(std::string(plainScheme) + " is accepted only for loopback hosts");
    }
    // Reached when a supported scheme belongs to the other check, such as wss given to
    // isAllowedWebUrl. An ftp address has already failed in originOf and gets the first message.
    return refuse("scheme " + origin->scheme + " is not accepted here");
}

} // namespace engine
