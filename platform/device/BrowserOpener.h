// Opening a web address in the system browser, limited to an allow-list of schemes.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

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

protected:
    // Hands an already checked address to the system.
    virtual bool launch(const std::string& url) = 0;

private:
    std::set<std::string> m_allowedSchemes;
};

} // namespace engine
