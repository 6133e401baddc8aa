// Opening a web address in the system browser, limited to an allow-list of schemes.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class BrowserOpener {
public:
    BrowserOpener();
    virtual ~BrowserOpener() = default;

    // Opens the address when it parses as an absolute URI whose scheme is allowed (http and
    // https by default; http and https also need a host). Anything else is refused and logged.
    bool open(std::string_view url);
    bool isAllowed(std::string_view url) const;

    // Adds a scheme (case-insensitive), for example one a site's configuration lists. Schemes
    // that run script or reach local content (javascript, vbscript, data, file) are never added.
    bool allowScheme(std::string_view scheme);
    void resetAllowedSchemes();
    const std::set<std::string>& allowedSchemes() const { return m_allowedSchemes; }

    // Told of every address that was not opened (refused or not started), so the client can say
    // so to the player; the address is passed for logs, never to be shown as markup.
    using FailureNotice = std::function<void(const std::string& url)>;
    void setFailureNotice(FailureNotice notice) { m_failureNotice = std::move(notice); }

protected:
    // Hands an already checked address to the system.
    virtual bool launch(const std::string& url) = 0;

private:
    void tellFailure(std::string_view url) const;

    std::set<std::string> m_allowedSchemes;
    FailureNotice m_failureNotice;
};

} // namespace engine
