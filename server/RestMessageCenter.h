// The message-centre calls of the web back-end: the inbox fetch and the read marks.
#pragma once

#include "platform/http/QelmWebResponse.h"
#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>

// Keeps no state of its own; each call sends one request with the internal token and settles its
// promise by the standard rule.
class RestMessageCenter : public engine::Component {
public:
    // The component created last.
    static RestMessageCenter* restMessageCenter;

    using CallbackFetchMessgae = std::function<void(const engine::QelmWebResponse*)>;

    // GET apiHost + "/frontend/client-message", with "?last_message_number=" and the number when
    // the number is not empty: the messages after it, or all of them.
    engine::Promise<engine::Json> fetchMessage(const std::string& lastMessageNumber);
    void _fetchMessage(const std::string& lastMessageNumber, CallbackFetchMessgae callback);
    // PUT apiHost + "/frontend/client-message?read_numbers=" and the message numbers joined with
    // commas, with an empty body.
    engine::Promise<engine::Json> readMessage(const std::string& readNumbers);
    void _readMessage(const std::string& readNumbers, CallbackFetchMessgae callback);

protected:
    void awake() override;
};
