// A web view for unit tests: records loads and evaluated scripts, answers with chosen result
// codes, and lets the test inject the page's messages.
#pragma once

#include "platform/webview/WebView.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FakeWebView : public WebView {
public:
    void loadPage(const std::string& packagedPath) override;
    void registerMessageScheme(const std::string& scheme) override;
    // Records the script and calls the completion at once with the code chosen for its function
    // ("0" unless set); a script that is not a call expression answers the syntax-error code.
    void evaluateScript(const std::string& script, ScriptCompletion completion = {}) override;
    void clearCache() override { ++m_cacheClears; }

    const std::vector<std::string>& loadedPages() const { return m_loadedPages; }
    const std::set<std::string>& schemes() const { return m_schemes; }
    const std::vector<std::string>& scripts() const { return m_scripts; }
    // How many recorded scripts are exactly this text.
    int countScript(std::string_view script) const;
    // The recorded scripts that call this page function.
    std::vector<std::string> callsOf(std::string_view function) const;
    void clearScripts() { m_scripts.clear(); }
    int cacheClears() const { return m_cacheClears; }

    void setResultCode(std::string function, std::string code) { m_resultCodes[std::move(function)] = std::move(code); }

    // Emits pageFinished for the last loaded page.
    void finishLoading(bool success = true);
    // Delivers a message as the page would; refused (false) unless its scheme is registered.
    bool injectUrl(const std::string& url);
    void injectMessage(std::string path, std::map<std::string, std::string> arguments = {});

private:
    std::vector<std::string> m_loadedPages;
    std::set<std::string> m_schemes;
    std::vector<std::string> m_scripts;
    std::map<std::string, std::string> m_resultCodes;
    int m_cacheClears = 0;
};

} // namespace engine
