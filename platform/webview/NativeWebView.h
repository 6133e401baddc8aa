// A web view that runs native pages registered by packaged path, in the frame loop.
#pragma once

#include "platform/webview/NativePage.h"
#include "platform/webview/WebView.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Engine;

class NativeWebView : public WebView {
public:
    using PageFactory = std::function<std::unique_ptr<NativePage>()>;

    // Runs in the engine's network stage until destroyed.
    explicit NativeWebView(Engine& engine);
    ~NativeWebView() override;
    NativeWebView(const NativeWebView&) = delete;
    NativeWebView& operator=(const NativeWebView&) = delete;

    // The page that loadPage(path) runs. Only registered pages load, so the only source of
    // messages is a page of our own.
    void registerPage(std::string packagedPath, PageFactory factory);

    void loadPage(const std::string& packagedPath) override;
    void registerMessageScheme(const std::string& scheme) override;
    void evaluateScript(const std::string& script, ScriptCompletion completion = {}) override;

    NativePage* page() const { return m_page.get(); }
    bool isLoaded() const { return m_loaded; }

    // Runs queued scripts, delivers their results and the page's messages. Work that a delivery
    // causes (an acknowledgement that releases the next message) runs in the same poll, up to a
    // bound per frame so one busy page never stalls the frame loop.
    void poll();

    static constexpr int kMaxRoundsPerPoll = 256;

private:
    bool isRegistered(std::string_view scheme) const;
    // Whether the page's scheme is registered, known once per page and set of schemes.
    bool isPageSchemeRegistered(const NativePage& page);
    bool runRound();
    // Runs one script in the page; its result code.
    std::string run(const std::string& script);
    // Runs a call without arguments read before.
    std::string runKnown(std::size_t known);
    std::string noPage();
    std::string callPage(const ScriptCall& call);

    struct Script {
        // Empty for a known call.
        std::string text;
        ScriptCompletion completion;
        // The place of the script's call among m_knownCalls; -1 when it is to be read.
        int knownCall = -1;
    };
    struct KnownCall {
        std::string script;
        ScriptCall call;
    };
    struct Result {
        ScriptCompletion completion;
        std::string code;
    };

    Engine& m_engine;
    uint64_t m_hookId = 0;
    uint64_t m_wakeId = 0;
    std::map<std::string, PageFactory> m_factories;
    std::set<std::string> m_schemes;
    std::unique_ptr<NativePage> m_page;
    std::string m_pagePath;
    bool m_loaded = false;
    bool m_loadPending = false;
    bool m_loadFailed = false;
    std::vector<Script> m_scripts;
    std::vector<Script> m_runningScripts;
    std::vector<Result> m_results;
    std::vector<Result> m_runningResults;
    // The texts of scripts that have run, whose storage the next scripts take.
    std::vector<std::string> m_spareTexts;
    static constexpr std::size_t kSpareTexts = 8;
    // The message being delivered; its storage serves the next one.
    WebViewMessage m_message;
    // Scripts without arguments as they were read, in the order they first ran: a few texts
    // that come again and again. Entries are only added, so a queued script's place stays.
    std::vector<KnownCall> m_knownCalls;
    static constexpr std::size_t kKnownCalls = 8;
    const NativePage* m_schemeCheckedFor = nullptr;
    bool m_pageSchemeRegistered = false;
};

} // namespace engine
