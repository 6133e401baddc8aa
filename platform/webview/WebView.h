// The embedded web view as the bridge uses it: load a packaged page, register the message
// scheme, evaluate scripts with a result code, and receive the page's messages.
#pragma once

#include "platform/json/Json.h"
#include "platform/signal/Signal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One message of the page: a URL of the registered scheme, split into path and arguments.
struct WebViewMessage {
    using Arguments = std::map<std::string, std::string>;

    std::string url;
    // "callback_welcome" for "mistvale://callback_welcome?diffServerTime=12".
    std::string path;
    // A page in this process that sends a packet's piece also hands over the piece as it was
    // before HTML-encoding it into the "packet" argument, so the receiver need not decode it
    // back; empty and unset for every other message.
    std::string decodedPacket;
    bool hasDecodedPacket = false;
    // A whole packet that such a page has read already: its document, as Json::parseStrict reads
    // the decoded text, so the receiver need not parse it again; empty for every other message.
    Json parsedPacket;

    // The query arguments, percent-decoded once. A handed-over piece's "packet" argument is its
    // HTML encoding, made when something first reads the arguments.
    const Arguments& arguments() const;
    // One argument; empty when the page did not send it.
    const std::string& argument(std::string_view key) const;
    void setArguments(Arguments arguments);

    // Makes this the message of a packet's piece: path "callback_socketMessage", arguments
    // "index" and "packet" (html::encode of the piece, made when first read), the piece taken
    // from `piece` as decodedPacket and `document` as parsedPacket. What the message held before
    // is left in `piece`; the storage of its arguments is kept.
    void setPacketPiece(std::string& piece, int64_t index, Json document);

    // Reads a URL of the given scheme ("scheme://path?query" or "scheme:path?query"); nullopt for
    // any other scheme.
    static std::optional<WebViewMessage> fromUrl(std::string_view url, std::string_view scheme);

private:
    void encodePendingPacket() const;

    // Filled in by the const readers while the piece's encoding is pending.
    mutable Arguments m_arguments;
    mutable bool m_packetPending = false;
};

struct WebViewFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class WebView {
public:
    using ScriptCompletion = std::function<void(const std::string& resultCode)>;
    using Factory = std::function<std::unique_ptr<WebView>()>;

    virtual ~WebView() = default;

    // Loads a page from the packaged files ("local_www/webview.html"); pageFinished follows.
    virtual void loadPage(const std::string& packagedPath) = 0;
    // URLs of this scheme that the page opens become messages instead of navigations.
    virtual void registerMessageScheme(const std::string& scheme) = 0;
    // Evaluates a script expression; the completion receives the result code ("0" when it ran)
    // later, from the frame loop.
    virtual void evaluateScript(const std::string& script, ScriptCompletion completion = {}) = 0;
    virtual void clearCache() {}

    // Placement and visibility; a hidden web view still runs its page.
    void setFrame(WebViewFrame frame) { m_frame = frame; }
    const WebViewFrame& frame() const { return m_frame; }
    void setBackButtonEnabled(bool enabled) { m_backButtonEnabled = enabled; }
    bool isBackButtonEnabled() const { return m_backButtonEnabled; }
    void setContentDebuggingEnabled(bool enabled) { m_contentDebugging = enabled; }
    bool isContentDebuggingEnabled() const { return m_contentDebugging; }
    void show(double transitionSeconds = 0) { m_visible = true; m_transitionSeconds = transitionSeconds; }
    void hide() { m_visible = false; }
    bool isVisible() const { return m_visible; }
    // The animation time of the last show.
    double transitionSeconds() const { return m_transitionSeconds; }

    // The page finished loading: its path and whether it loaded.
    Signal<const std::string&, bool> pageFinished;
    // A message of the registered scheme from the loaded page.
    Signal<const WebViewMessage&> messageReceived;
    // Asked before the view closes itself (back key); false keeps it open.
    std::function<bool()> shouldClose;

private:
    WebViewFrame m_frame;
    bool m_backButtonEnabled = true;
    bool m_contentDebugging = false;
    bool m_visible = false;
    double m_transitionSeconds = 0;
};

// The slot of the engine's services that makes the bridge's web views; a test fills it with one
// that makes fakes (`ScopedService<WebViewFactory>`), the application leaves it empty.
struct WebViewFactory {
    WebView::Factory make;

    WebViewFactory() = default;
    explicit WebViewFactory(WebView::Factory factory)
        : make(std::move(factory))
    {
    }
};

} // namespace engine
