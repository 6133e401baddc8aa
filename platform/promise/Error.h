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

    // The message with every layer's context, outermost first.
    std::string describe() const
    {
        std::string text = m_context.empty() ? message : m_context + ": " + message;
        return text;
    }

    const std::string& context() const { return m_context; }

private:
    std::string m_context;
};

} // namespace engine
