// The scheme allow-list shared by every browser opener.
#include "platform/device/BrowserOpener.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <array>
#include <boost/url/parse.hpp>

namespace engine {

namespace {

// Decides which addresses may go to the system browser and reports those that were not opened.
// open checks an address with isAllowed, then hands it to the subclass through launch; a failure
// at either step is logged and passed to the failure notice. The allow-list holds lowercase
// schemes and grows only through allowScheme, which refuses the names listed here.
constexpr std::array<std::string_view, 4> kNeverAllowed = {"javascript", "vbscript", "data", "file"};

std::string lowercase(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
        [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return lowered;
}

bool isSchemeSyntax(std::string_view scheme)
{
    auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // A scheme must begin with a letter: "web+app" passes, "1app" does not.
    if (scheme.empty() || !isAlpha(scheme.front()))
        return false;
    return std::all_of(scheme.begin(), scheme.end(),
        [&](char c) { return isAlpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; });
}

// Addresses from outside show up in logs bounded and without control characters.
std::string printable(std::string_view url)
{
    constexpr std::size_t kMaxShown = 200;
    std::string shown;
    for (char c : url.substr(0, kMaxShown))
        shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return url.size() > kMaxShown ? shown + "..." : shown;
}

} // namespace

BrowserOpener::BrowserOpener() { resetAllowedSchemes(); }

void BrowserOpener::resetAllowedSchemes() { m_allowedSchemes = {"http", "https"}; }

bool BrowserOpener::allowScheme(std::string_view scheme)
{
    const std::string lowered = lowercase(scheme);
    // Both checks use the lowercase form, so "JavaScript" is refused just like "javascript".
    if (!isSchemeSyntax(lowered)
        || std::find(kNeverAllowed.begin(), kNeverAllowed.end(), lowered) != kNeverAllowed.end()) {
        log::warn("browser opener: scheme \"" + printable(scheme) + "\" cannot be allowed");
        return false;
    }
    m_allowedSchemes.insert(lowered);
    return true;
}

bool BrowserOpener::isAllowed(std::string_view url) const
{
    // parse_uri requires a scheme, so a relative address such as "page.html" fails here.
    const auto parsed = boost::urls::parse_uri(url);
    if (!parsed)
        return false;
    const std::string scheme = lowercase(parsed->scheme());
    if (!m_allowedSchemes.count(scheme))
        return false;
    // "http:page" parses but names no host. Other allowed schemes may go without one, as "mailto:"
    // addresses do.
    if ((scheme == "http" || scheme == "https") && parsed->encoded_host().empty())
        return false;
    return true;
}

bool BrowserOpener::open(std::string_view url)
{
    if (!isAllowed(url)) {
        log::warn("browser opener: refused \"" + printable(url) + "\"");
        tellFailure(url);
        return false;
    }
    // launch runs only after isAllowed has accepted the address, so subclasses can rely on that
    // check.
    if (!launch(std::string(url))) {
        log::error("browser opener: could not open \"" + printable(url) + "\"");
        tellFailure(url);
        return false;
    }
    return true;
}

void BrowserOpener::tellFailure(std::string_view url) const
{
    // The notice is optional, and calling an empty std::function would throw.
    if (m_failureNotice) {
        m_failureNotice(std::string(url));
    }
}

} // namespace engine
