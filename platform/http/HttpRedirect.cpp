// Redirect resolution with Boost.URL and the credential rule across origins.
#include "platform/http/HttpRedirect.h"

#include "platform/net/UrlPolicy.h"

#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>

namespace engine {

bool HttpRedirect::isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::optional<HttpHop> HttpRedirect::next(const HttpHop& current, int status, std::string_view location, std::string* reason)
{
    auto refuse = [reason](std::string why) -> std::optional<HttpHop> {
        if (reason != nullptr) {
            *reason = std::move(why);
        }
        return std::nullopt;
    };
    if (location.empty()) {
        return refuse("redirect without a location");
    }
    boost::system::result<boost::urls::url_view> base = boost::urls::parse_uri(current.url);
    boost::system::result<boost::urls::url_view> reference = boost::urls::parse_uri_reference(location);
    if (!base || !reference) {
        return refuse("redirect location is not an address");
    }
    boost::urls::url resolved;
    if (!boost::urls::resolve(*base, *reference, resolved)) {
        return refuse("redirect location cannot be resolved");
    }
    resolved.remove_fragment();
    HttpHop hop;
    hop.url = std::string(resolved.buffer());
    std::string why;
    if (!UrlPolicy::isAllowedWebUrl(hop.url, &why)) {
        // The location's path and query may carry a code or a token: only its origin is told.
        const std::optional<UrlOrigin> target = UrlPolicy::originOf(hop.url);
        return refuse("redirect to " + (target ? target->text() : std::string("an address without a host")) + " refused: " + why);
    }
    hop.method = current.method;
    hop.body = current.body;
    hop.headers = current.headers;
    bool toGet = (status == 303 && current.method != "HEAD") || ((status == 301 || status == 302) && current.method == "POST");
    if (toGet) {
        hop.method = "GET";
        hop.body.clear();
    }
    if (UrlPolicy::originOf(hop.url) != UrlPolicy::originOf(current.url)) {
        removeHeader(hop.headers, "Authorization");
        removeHeader(hop.headers, "Proxy-Authorization");
        removeHeader(hop.headers, "Cookie");
    }
    return hop;
}

} // namespace engine
