// The native web view: page loading, script dispatch and message delivery from the frame loop.
#include "platform/webview/NativeWebView.h"

#include "platform/engine/Engine.h"
#include "platform/engine/WakePlan.h"
#include "platform/log/Log.h"
#include "platform/webview/ScriptResult.h"

#include <algorithm>
#include <cctype>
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
    m_wakeId = m_engine.addWakeSource([this](WakePlan& plan) {
        if (m_loadPending || !m_scripts.empty() || !m_results.empty()) {
            plan.now();
        }
        if (m_page) {
            m_page->planWake(plan);
        }
    });
}

NativeWebView::~NativeWebView()
{
    m_engine.removeStageHook(m_hookId);
    m_engine.removeWakeSource(m_wakeId);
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
    m_loaded = false;
    m_loadPending = true;
    m_pagePath = normalisedPath(packagedPath);
    auto factory = m_factories.find(m_pagePath);
    if (factory == m_factories.end()) {
        log::error("webview: no page at " + m_pagePath);
        return;
    }
    m_page = factory->second();
}

void NativeWebView::registerMessageScheme(const std::string& scheme)
{
    m_schemes.insert(scheme);
}

void NativeWebView::evaluateScript(const std::string& script, ScriptCompletion completion)
{
    // A script comes after every message (the acknowledgement): its text takes the storage of
    // one that has run.
    std::string text;
    if (!m_spareTexts.empty()) {
        text.swap(m_spareTexts.back());
        m_spareTexts.pop_back();
    }
    text.assign(script);
    m_scripts.push_back(Script{std::move(text), std::move(completion)});
}

bool NativeWebView::isRegistered(std::string_view scheme) const
{
    for (const std::string& registered : m_schemes) {
        if (registered == scheme
            || std::equal(registered.begin(), registered.end(), scheme.begin(), scheme.end(),
                [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); })) {
            return true;
        }
    }
    return false;
}

void NativeWebView::poll()
{
    bool moved = false;
    if (m_loadPending) {
        m_loadPending = false;
        m_loaded = m_page != nullptr;
        pageFinished.emit(m_pagePath, m_loaded);
        moved = true;
    }
    if (m_page && m_page->poll()) {
        moved = true;
    }
    for (int round = 0; round < kMaxRoundsPerPoll; ++round) {
        if (!runRound()) {
            break;
        }
        moved = true;
    }
    // What the page sent or answered may have written to a peer in this process (the local
    // network), whose answer the network stage can fetch in this frame.
    if (moved) {
        m_engine.reportNetworkProgress();
    }
}

bool NativeWebView::runRound()
{
    bool progressed = false;

    // The lists are swapped out, not moved: a handler may queue more, and swapping keeps the
    // storage of both for the next round.
    m_runningScripts.swap(m_scripts);
    for (Script& script : m_runningScripts) {
        progressed = true;
        m_results.push_back(Result{std::move(script.completion), run(script.text)});
        if (m_spareTexts.size() < kSpareTexts) {
            m_spareTexts.push_back(std::move(script.text));
        }
    }
    m_runningScripts.clear();

    m_runningResults.swap(m_results);
    for (Result& result : m_runningResults) {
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
    m_runningResults.clear();

    // One message at a time, taken from the page only when the last one has been handled: a
    // handler may load another page, which drops the rest with the old page.
    for (NativePage* page = m_page.get(); page != nullptr && page == m_page.get() && m_loaded;) {
        if (!page->takeMessage(m_message)) {
            break;
        }
        progressed = true;
        if (!isRegistered(page->messageScheme())) {
            log::warn("webview: the page sent a message outside the message scheme; ignored");
            continue;
        }
        try {
            messageReceived.emit(m_message);
        } catch (const std::exception& exception) {
            log::error("webview: message handler for " + m_message.path + " failed: " + exception.what());
        }
    }
    return progressed;
}

std::string NativeWebView::run(const std::string& script)
{
    if (!m_page || !m_loaded) {
        log::warn("webview: script evaluated while no page is loaded");
        return std::string(script_result::kNoPage);
    }
    // A call without arguments (the acknowledgement after every message) is read once and
    // kept; it holds nothing that could be a secret.
    if (m_repeatedScript.empty() || script != m_repeatedScript) {
        std::string error;
        std::optional<ScriptCall> call = ScriptCall::parse(script, &error);
        if (!call) {
            // The script may hold a secret, so only its length and the reason are logged.
            log::warn("webview: malformed script (" + std::to_string(script.size()) + " characters): " + error);
            return std::string(script_result::kSyntaxError);
        }
        if (!call->arguments.empty()) {
            return callPage(*call);
        }
        m_repeatedScript = script;
        m_repeatedCall = std::move(*call);
    }
    return callPage(m_repeatedCall);
}

std::string NativeWebView::callPage(const ScriptCall& call)
{
    try {
        return m_page->call(call);
    } catch (const std::exception& exception) {
        log::error("webview: page function " + call.function + " failed: " + exception.what());
        return std::string(script_result::kBadArguments);
    }
}

} // namespace engine
