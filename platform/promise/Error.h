// The error carried by a rejected promise: a kind, a message and the chain of causes.
#pragma once

#include <memory>
#include <string>

namespace engine {

struct Error {
    std::string kind;
    // For REST and promise-style game requests the message is the status code as text ("503").
    std::string message;
    std::shared_ptr<const Error> cause;

    Error() = default;
    Error(std::string kindValue, std::string messageValue)
        : kind(std::move(kindValue))
        , message(std::move(messageValue))
    {
    }

    static Error make(std::string message) { return Error("error", std::move(message)); }

    // A new error that adds context and keeps this one as its cause ("lobby refresh: HTTP 503").
    Error withContext(std::string context) const
    {
        Error outer(kind, message);
        outer.cause = std::make_shared<const Error>(*this);
        outer.m_context = std::move(context);
        return outer;
    }

    // Every layer's context, outermost first, then the message ("lobby refresh: balance: 503");
    // a layer whose message differs from its cause's shows its own message too.
    std::string describe() const
    {
        std::string text;
        for (const Error* layer = this; layer != nullptr; layer = layer->cause.get()) {
            std::string part = layer->m_context;
            const bool ownMessage = layer->cause == nullptr || layer->cause->message != layer->message;
            if (ownMessage && !layer->message.empty()) {
                part += part.empty() ? layer->message : " (" + layer->message + ")";
            }
            if (part.empty()) {
                continue;
            }
            text += text.empty() ? part : ": " + part;
        }
        return text;
    }

    const std::string& context() const { return m_context; }

private:
    std::string m_context;
};

} // namespace engine
