// A small stand-in for the bridge: acknowledges every message but custom ones, reassembles
// packets delivered in pieces, and records what arrived.
#pragma once

#include "platform/net/HtmlEntities.h"
#include "platform/net/UrlCoding.h"
#include "platform/webview/WebView.h"

#include <string>
#include <vector>

namespace testintegration {

// Messages from the page reach onMessage through the view's signal, and call sends scripts the
// other way. The connected handler captures this object, so it must stay alive and in place while
// the view can deliver messages.
class BridgeDouble {
public:
    explicit BridgeDouble(engine::WebView& view)
        : m_view(view)
    {
        view.registerMessageScheme("mistvale");
        view.messageReceived.connect([this](const engine::WebViewMessage& message) { onMessage(message); });
    }

    // The result is written through the pointer when the script's callback runs, so the string
    // must outlive that moment; null discards the result.
    void call(const std::string& script, std::string* code = nullptr)
    {
        m_view.evaluateScript(script, [code](const std::string& result) {
            if (code != nullptr) {
                *code = result;
            }
        });
    }

    // Message paths in arrival order.
    std::vector<std::string> paths;
    // Whole packets handed on (joined pieces or index -1).
    std::vector<std::string> packets;
    std::vector<std::string> customPackets;
    std::vector<std::string> joined;
    std::vector<std::string> welcomes;
    std::vector<std::string> hashingAuths;
    std::vector<std::string> connectedAnswers;
    int acknowledgements = 0;
    // Counts the pieces of split packets only; a whole packet with a negative index is not
    // included.
    int pieces = 0;

    int count(const std::string& path) const
    {
        int found = 0;
        for (const std::string& entry : paths) {
            found += entry == path ? 1 : 0;
        }
        return found;
    }

private:
    void onMessage(const engine::WebViewMessage& message)
    {
        // Recorded before any branch, so custom messages and paths without a handler below are
        // counted too.
        paths.push_back(message.path);
        auto argument = [&message](const char* key) { return message.argument(key); };
        if (message.path == "callback_customMessage") {
            customPackets.push_back(engine::html::decode(argument("packet")));
            // Returning here skips the acknowledgement, so acknowledgements counts the non-custom
            // messages only.
            return;
        }
        ++acknowledgements;
        m_view.evaluateScript("window.pushPacket();");
        if (message.path == "callback_socketMessage") {
            std::string piece = engine::html::decode(argument("packet"));
            int index = std::stoi(argument("index"));
            // A negative index marks a whole packet. Otherwise the index tells when the packet is
            // complete: with pieces 2, 1, 0 the text grows on each and is handed on at 0. Pieces
            // are joined in arrival order, so they must come in sequence.
            if (index < 0) {
                packets.push_back(piece);
                return;
            }
            ++pieces;
            m_combined += piece;
            if (index == 0) {
                packets.push_back(m_combined);
                m_combined.clear();
            }
        } else if (message.path == "callback_joined") {
            // This packet is percent-encoded, unlike the socket and custom packets, which carry
            // HTML entities.
            joined.push_back(engine::url::percentDecode(argument("packet")));
        } else if (message.path == "callback_welcome") {
            welcomes.push_back(argument("diffServerTime"));
        } else if (message.path == "callback_getHashingAuth") {
            hashingAuths.push_back(argument("auth"));
        } else if (message.path == "callback_isSocketConnected") {
            connectedAnswers.push_back(argument("connected"));
        }
    }

    engine::WebView& m_view;
    // Holds the pieces received so far and is emptied once the piece with index 0 completes the
    // packet, so the next one starts clean.
    std::string m_combined;
};

} // namespace testintegration
