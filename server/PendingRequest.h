// One pending slot of a request whose caller waits on a promise for its one answer packet.
#pragma once

#include "platform/promise/Error.h"
#include "platform/promise/Promise.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// A slot holds at most one promise. Beginning a request while one is pending replaces it; the
// replaced promise is rejected at once, as a time-out would, so no caller is left waiting. The
// time-out is a keyed delayed call on the owner named after its time-out operation, so it ends
// with the owner.
template <class T>
class PendingRequest {
public:
    // Seconds a request waits for its answer.
    static constexpr double kTimeOutSeconds = 10.0;

    PendingRequest(engine::Component& owner, std::string_view timeOutName)
        : m_owner(owner)
        , m_timeOutName(timeOutName)
    {
    }
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;

    // A new promise in the slot, its time-out started again.
    engine::Promise<T> begin()
    {
        std::optional<engine::Promise<T>> replaced = take();
        engine::Promise<T> promise;
        m_pending = promise;
        m_owner.invoke(m_timeOutName, kTimeOutSeconds, [this] { timeOut(); });
        if (replaced) {
            replaced->reject(timeOutError());
        }
        return promise;
    }

    // Resolves the pending promise; false when none was pending.
    template <class V>
    bool resolve(V&& value)
    {
        std::optional<engine::Promise<T>> pending = take();
        if (!pending) {
            return false;
        }
        pending->resolve(std::forward<V>(value));
        return true;
    }

    // Rejects the pending promise with the empty message; false when none was pending.
    bool timeOut()
    {
        std::optional<engine::Promise<T>> pending = take();
        if (!pending) {
            return false;
        }
        pending->reject(timeOutError());
        return true;
    }

    bool isPending() const { return m_pending.has_value(); }
    const std::string& timeOutName() const { return m_timeOutName; }

    // The error of a request that got no answer.
    static engine::Error timeOutError() { return engine::Error("timeout", ""); }

private:
    // Empties the slot and stops its time-out; the slot is free again before any continuation runs.
    std::optional<engine::Promise<T>> take()
    {
        std::optional<engine::Promise<T>> pending = std::move(m_pending);
        m_pending.reset();
        m_owner.cancelInvoke(m_timeOutName);
        return pending;
    }

    engine::Component& m_owner;
    std::string m_timeOutName;
    std::optional<engine::Promise<T>> m_pending;
};
