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
    // Kept calls are never moved, so a page call may hold on to its call while it runs.
    m_knownCalls.reserve(kKnownCalls);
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
    // Scripts asked of the page before the view goes still reach it, so a packet sent in the
    // frame that ends a scene leaves ahead of the page's close frame. Nobody is left to take
    // their results.
    for (Script& script : m_scripts) {
        if (script.knownCall >= 0) {
            runKnown(static_cast<std::size_t>(script.knownCall));
        } else {
            run(script.text);
        }
    }
    m_scripts.clear();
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
    m_schemeCheckedFor = nullptr;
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
    m_schemeCheckedFor = nullptr;
}

void NativeWebView::evaluateScript(const std::string& script, ScriptCompletion completion)
{
    // A call without arguments read before (the acknowledgement after every message) is named
    // by its place among the calls read, not copied; any other script's text takes the storage
    // of one that has run.
    for (std::size_t known = 0; known < m_knownCalls.size(); ++known) {
        if (m_knownCalls[known].script == script) {
            m_scripts.push_back(Script{std::string(), std::move(completion), static_cast<int>(known)});
            return;
        }
    }
    std::string text;
    if (!m_spareTexts.empty()) {
        text.swap(m_spareTexts.back());
        m_spareTexts.pop_back();
    }
    text.assign(script);
    m_scripts.push_back(Script{std::move(text), std::move(completion), -1});
}

bool NativeWebView::isPageSchemeRegistered(const NativePage& page)
{
    if (m_schemeCheckedFor != &page) {
        m_schemeCheckedFor = &page;
        m_pageSchemeRegistered = isRegistered(page.messageScheme());
    }
    return m_pageSchemeRegistered;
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
        std::string code = script.knownCall >= 0 ? runKnown(static_cast<std::size_t>(script.knownCall)) : run(script.text);
        // A result that nobody waits for has nothing to deliver.
        if (script.completion) {
            m_results.push_back(Result{std::move(script.completion), std::move(code)});
        }
        if (script.knownCall < 0 && m_spareTexts.size() < kSpareTexts) {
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
        if (!isPageSchemeRegistered(*page)) {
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
        return noPage();
    }
    std::string error;
    std::optional<ScriptCall> call = ScriptCall::parse(script, &error);
    if (!call) {
        // The script may hold a secret, so only its length and the reason are logged.
        log::warn("webview: malformed script (" + std::to_string(script.size()) + " characters): " + error);
        return std::string(script_result::kSyntaxError);
    }
    // A call without arguments (the acknowledgement after every message) is read once and
    // kept; it holds nothing that could be a secret.
    if (call->arguments.empty() && m_knownCalls.size() < kKnownCalls
        && std::none_of(m_knownCalls.begin(), m_knownCalls.end(),
            [&script](const KnownCall& known) { return known.script == script; })) {
        m_knownCalls.push_back(KnownCall{script, std::move(*call)});
        return callPage(m_knownCalls.back().call);
    }
    return callPage(*call);
}

std::string NativeWebView::runKnown(std::size_t known)
{
    if (!m_page || !m_loaded) {
        return noPage();
    }
    return callPage(m_knownCalls[known].call);
}

std::string NativeWebView::noPage()
{
    log::warn("webview: script evaluated while no page is loaded");
    return std::string(script_result::kNoPage);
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
