// The recording web view.
#include "platform/webview/FakeWebView.h"

#include "platform/webview/ScriptCall.h"
#include "platform/webview/ScriptResult.h"

#include <algorithm>

namespace engine {

// Keeps loads, schemes and scripts in memory for later queries and runs no page at all. Signals go
// out only when the caller asks, through finishLoading and the two inject methods, while script
// completions run before evaluateScript returns. A scheme has to be registered before injectUrl
// accepts a URL of it; injectMessage skips that check.
void FakeWebView::loadPage(const std::string& packagedPath)
{
    m_loadedPages.push_back(packagedPath);
}

void FakeWebView::registerMessageScheme(const std::string& scheme)
{
    m_schemes.insert(scheme);
}

void FakeWebView::evaluateScript(const std::string& script, ScriptCompletion completion)
{
    // Recorded before the completion runs, so a completion that looks at scripts() already finds
    // this one.
    m_scripts.push_back(script);
    std::optional<ScriptCall> call = ScriptCall::parse(script);
    std::string code(script_result::kSyntaxError);
    if (call) {
        auto chosen = m_resultCodes.find(call->function);
        code = chosen != m_resultCodes.end() ? chosen->second : std::string(script_result::kOk);
    }
    if (completion) {
        completion(code);
    }
}

int FakeWebView::countScript(std::string_view script) const
{
    return static_cast<int>(std::count(m_scripts.begin(), m_scripts.end(), script));
}

std::vector<std::string> FakeWebView::callsOf(std::string_view function) const
{
    std::vector<std::string> calls;
    for (const std::string& script : m_scripts) {
        // Scripts are parsed anew on each query; those that do not parse are left out, and the
        // rest keep their order.
        std::optional<ScriptCall> call = ScriptCall::parse(script);
        if (call && call->function == function) {
            calls.push_back(script);
        }
    }
    return calls;
}

void FakeWebView::finishLoading(bool success)
{
    // With no page loaded yet, the signal carries an empty path.
    pageFinished.emit(m_loadedPages.empty() ? std::string() : m_loadedPages.back(), success);
}

bool FakeWebView::injectUrl(const std::string& url)
{
    for (const std::string& scheme : m_schemes) {
        if (std::optional<WebViewMessage> message = WebViewMessage::fromUrl(url, scheme)) {
            messageReceived.emit(*message);
            return true;
        }
    }
    return false;
}

void FakeWebView::injectMessage(std::string path, std::map<std::string, std::string> arguments)
{
    WebViewMessage message;
    message.path = std::move(path);
    message.setArguments(std::move(arguments));
    // The URL is made from the path alone: "a/b" gives "fake:a/b", without the arguments.
    message.url = "fake:" + message.path;
    messageReceived.emit(message);
}

} // namespace engine
