// Messages from the platform's push-notification service, delivered to listeners.
#pragma once

#include "platform/device/Permission.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PushNotification {
    std::string title;
    std::string body;
};

struct PushMessage {
    std::string messageId;
    // Absent for a data-only message.
    std::optional<PushNotification> notification;
    std::map<std::string, std::string> data;
};

class PushMessages {
public:
    using MessageListener = std::function<void(const PushMessage&)>;
    using TokenListener = std::function<void(const std::string&)>;
    using ReadyCallback = std::function<void(bool available)>;

    virtual ~PushMessages() = default;

    virtual bool isAvailable() const = 0;
    // Asks the service to check its dependencies; ready runs on the main thread with the outcome
    // (at once where there is no service).
    virtual void initialize(ReadyCallback ready) = 0;
    virtual PermissionState permission() const = 0;
    virtual void requestPermission() = 0;

    // Listeners may add or remove listeners (themselves included) while being called; a
    // listener removed during a delivery is not called for it any more.
    int addMessageListener(MessageListener listener);
    int addTokenListener(TokenListener listener);
    void removeListener(int id);

    // The latest registration token, once the service has handed one out.
    const std::optional<std::string>& token() const { return m_token; }

protected:
    void deliverMessage(const PushMessage& message);
    void deliverToken(const std::string& token);

private:
    template <typename Listener>
    struct Entry {
        int id;
        std::shared_ptr<Listener> listener;
    };
    bool isRegistered(int id) const;

    int m_nextId = 1;
    std::vector<Entry<MessageListener>> m_messageListeners;
    std::vector<Entry<TokenListener>> m_tokenListeners;
    std::optional<std::string> m_token;
};

} // namespace engine
