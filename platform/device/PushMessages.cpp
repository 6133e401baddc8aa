// Listener bookkeeping shared by every push-message service.
#include "platform/device/PushMessages.h"

#include <algorithm>

namespace engine {

int PushMessages::addMessageListener(MessageListener listener)
{
    const int id = m_nextId++;
    m_messageListeners.push_back({id, std::make_shared<MessageListener>(std::move(listener))});
    return id;
}

int PushMessages::addTokenListener(TokenListener listener)
{
    const int id = m_nextId++;
    m_tokenListeners.push_back({id, std::make_shared<TokenListener>(std::move(listener))});
    return id;
}

void PushMessages::removeListener(int id)
{
    std::erase_if(m_messageListeners, [id](const auto& entry) { return entry.id == id; });
    std::erase_if(m_tokenListeners, [id](const auto& entry) { return entry.id == id; });
}

bool PushMessages::isRegistered(int id) const
{
    auto matches = [id](const auto& entry) { return entry.id == id; };
    return std::any_of(m_messageListeners.begin(), m_messageListeners.end(), matches)
        || std::any_of(m_tokenListeners.begin(), m_tokenListeners.end(), matches);
}

// Deliveries walk a copy, so listeners may change the lists; the shared pointers keep a
// listener alive while it runs even when it removes itself.
void PushMessages::deliverMessage(const PushMessage& message)
{
    const auto listeners = m_messageListeners;
    for (const auto& entry : listeners)
        if (isRegistered(entry.id))
            (*entry.listener)(message);
}

void PushMessages::deliverToken(const std::string& token)
{
    m_token = token;
    const auto listeners = m_tokenListeners;
    for (const auto& entry : listeners)
        if (isRegistered(entry.id))
            (*entry.listener)(token);
}

} // namespace engine
