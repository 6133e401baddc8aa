// A game connection that plays a server from a script, for the connector page without a network.
#pragma once

#include "platform/webview/GameConnection.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {

// Opens at the first poll after open(), answers the page's login with `loginAnswer`, and hands
// the page every frame given to deliver() at the next poll, in order. It records what the page
// sends.
class ScriptedConnection : public GameConnection {
public:
    // What the server sends when the page's "Login" arrives.
    std::vector<std::string> loginAnswer = {R"({"header":{"type":"LoginResult"},"payload":{"success":true}})"};

    // A frame for the page at the next poll.
    void deliver(std::string frame) { m_toPage.push_back(std::move(frame)); }
    // The frames the page sent, oldest first.
    const std::vector<std::string>& sent() const { return m_sent; }
    // Frames given to deliver() that the page has not had yet.
    std::size_t pending() const { return m_toPage.size(); }

    bool open(const std::string& url, Handlers handlers, std::string* error = nullptr) override;
    void send(std::string text) override;
    void close(uint16_t code = 1000, std::string reason = {}) override;
    bool isOpen() const override { return m_open; }
    bool poll() override;
    void planWake(WakePlan& plan) const override;

private:
    Handlers m_handlers;
    bool m_opening = false;
    bool m_open = false;
    std::deque<std::string> m_toPage;
    std::vector<std::string> m_sent;
};

} // namespace engine
