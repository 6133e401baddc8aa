// The native web view: page loading, script dispatch and message delivery from the frame loop.
#include "platform/webview/NativeWebView.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/webview/ScriptResult.h"

#include <exception>

namespace engine {

namespace {

std::string normalisedPath(std::string_view path)
{
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    return std::string(path);
}

} // namespace

NativeWebView::NativeWebView(Engine& engine)
    : m_engine(engine)
{
    m_hookId = m_engine.addStageHook(FrameStage::Network, [this](double) { poll(); });
}

NativeWebView::~NativeWebView()
{
    m_engine.removeStageHook(m_hookId);
    m_page.reset();
}

void NativeWebView::registerPage(std::string packagedPath, PageFactory factory)
{
    m_factories[normalisedPath(packagedPath)] = std::move(factory);
}

void NativeWebView::loadPage(const std::string& packagedPath)
{
    // The old page goes with everything it had queued.
    m_page.reset();
    m_messages.clear();
    m_loaded = false;
    m_loadPending = true;
    m_pagePath = normalisedPath(packagedPath);
    auto factory = m_factories.find(m_pagePath);
    if (factory == m_factories.end()) {
        log::error("webview: no page at " + m_pagePath);
        return;
    }
    m_page = factory->second();
    if (m_page) {
        m_page->attach(*this);
    }
}

void NativeWebView::registerMessageScheme(const std::string& scheme)
{
    m_schemes.insert(scheme);
}

void NativeWebView::evaluateScript(const std::string& script, ScriptCompletion completion)
{
    m_scripts.push_back(Script{script, std::move(completion)});
}

void NativeWebView::openUrl(const std::string& url)
{
    for (const std::string& scheme : m_schemes) {
        if (std::optional<WebViewMessage> message = WebViewMessage::fromUrl(url, scheme)) {
            m_messages.push_back(std::move(*message));
            return;
        }
    }
    log::warn("webview: the page opened an address outside the message scheme; ignored");
}

void NativeWebView::poll()
{
    if (m_loadPending) {
        m_loadPending = false;
        m_loaded = m_page != nullptr;
        pageFinished.emit(m_pagePath, m_loaded);
    }
    if (m_page) {
        m_page->poll();
    }
    for (int round = 0; round < kMaxRoundsPerPoll; ++round) {
        if (!runRound()) {
            break;
        }
    }
}

bool NativeWebView::runRound()
{
    bool progressed = false;

    std::deque<Script> scripts = std::move(m_scripts);
    m_scripts.clear();
    for (Script& script : scripts) {
        progressed = true;
        std::string code(script_result::kOk);
        std::string error;
        std::optional<ScriptCall> call = ScriptCall::parse(script.text, &error);
        if (!m_page || !m_loaded) {
            code = std::string(script_result::kNoPage);
            log::warn("webview: script evaluated while no page is loaded");
        } else if (!call) {
            // The script may hold a secret, so only its length and the reason are logged.
            code = std::string(script_result::kSyntaxError);
            log::warn("webview: malformed script (" + std::to_string(script.text.size()) + " characters): " + error);
        } else {
            try {
                code = m_page->call(*call);
            } catch (const std::exception& exception) {
                code = std::string(script_result::kBadArguments);
                log::error("webview: page function " + call->function + " failed: " + exception.what());
            }
        }
        m_results.push_back(Result{std::move(script.completion), std::move(code)});
    }

    std::deque<Result> results = std::move(m_results);
    m_results.clear();
    for (Result& result : results) {
        progressed = true;
        if (!result.completion) {
            continue;
        }
        try {
            result.completion(result.code);
        } catch (const std::exception& exception) {
            log::error(std::string("webview: script completion failed: ") + exception.what());
        }
    }

    // One message at a time: a handler may load another page, which drops the rest.
    while (!m_messages.empty()) {
        progressed = true;
        WebViewMessage message = std::move(m_messages.front());
        m_messages.pop_front();
        try {
            messageReceived.emit(message);
        } catch (const std::exception& exception) {
            log::error("webview: message handler for " + message.path + " failed: " + exception.what());
        }
    }
    return progressed;
}

} // namespace engine
