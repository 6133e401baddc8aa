// The scripted game connection.
#include "platform/webview/ScriptedConnection.h"

#include "platform/engine/WakePlan.h"
#include "platform/json/Json.h"

#include <utility>

namespace engine {

bool ScriptedConnection::open(const std::string& /*url*/, Handlers handlers, std::string* /*error*/)
{
    m_handlers = std::move(handlers);
    m_opening = true;
    m_open = false;
    m_toPage.clear();
    return true;
}

void ScriptedConnection::send(std::string text)
{
    if (!m_open) {
        return;
    }
    if (Json::parse(text)["header"]["type"].asString() == "Login") {
        for (const std::string& frame : loginAnswer) {
            m_toPage.push_back(frame);
        }
    }
    m_sent.push_back(std::move(text));
}

void ScriptedConnection::close(uint16_t /*code*/, std::string /*reason*/)
{
    m_handlers = {};
    m_opening = false;
    m_open = false;
}

void ScriptedConnection::planWake(WakePlan& plan) const
{
    if (m_opening || (m_open && !m_toPage.empty())) {
        plan.now();
    }
}

bool ScriptedConnection::poll()
{
    const bool moves = m_opening || (m_open && !m_toPage.empty());
    if (m_opening) {
        m_opening = false;
        m_open = true;
        if (m_handlers.opened) {
            m_handlers.opened();
        }
    }
    // A handler may close the connection, which ends the delivery; the handlers stay whole
    // while one of them runs.
    const Handlers handlers = m_handlers;
    while (m_open && !m_toPage.empty()) {
        std::string frame = std::move(m_toPage.front());
        m_toPage.pop_front();
        if (handlers.text) {
            handlers.text(std::move(frame));
        }
    }
    return moves;
}

} // namespace engine
