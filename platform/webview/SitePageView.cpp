// The stand-in web view of the site's pages.
#include "platform/webview/SitePageView.h"

#include "platform/log/Log.h"
#include "platform/webview/ScriptResult.h"

namespace engine {

void SitePageView::loadUrl(const std::string& url)
{
    m_url = url;
    // Page addresses may carry the player's session, so the address itself is not logged.
    log::info("webview: a site page was opened (this desktop shows no page content)");
    pageFinished.emit(url, true);
}

void SitePageView::loadPage(const std::string& packagedPath)
{
    log::warn("webview: a site page view does not load packaged pages (" + packagedPath + ")");
}

void SitePageView::registerMessageScheme(const std::string& scheme)
{
    log::warn("webview: a site page view takes no message scheme (" + scheme + ")");
}

void SitePageView::evaluateScript(const std::string& /*script*/, ScriptCompletion completion)
{
    if (completion) {
        completion(std::string(script_result::kNoPage));
    }
}

} // namespace engine
