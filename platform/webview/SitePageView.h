// An embedded web view that shows one of the site's own pages (sign-up, account, sports, help) in
// a frame of the screen.
#pragma once

#include "platform/webview/WebView.h"

#include <string>

namespace engine {

// This desktop has no browser engine to draw a site page, so the stand-in keeps what a phone's
// web view would be told (the address, the frame, shown or hidden, the show animation) and
// reports every address as loaded. It never runs the connector page or any script.
class SitePageView : public WebView {
public:
    // Takes the address and reports it loaded (pageFinished) at once.
    void loadUrl(const std::string& url);
    const std::string& url() const { return m_url; }

    // Site pages are not packaged pages: refused and logged.
    void loadPage(const std::string& packagedPath) override;
    void registerMessageScheme(const std::string& scheme) override;
    // No script runs here: the completion receives the no-page code.
    void evaluateScript(const std::string& script, ScriptCompletion completion = {}) override;

private:
    std::string m_url;
};

} // namespace engine
