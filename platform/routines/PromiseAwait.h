// Awaiting a promise inside a routine: `Settled<Json> answer = co_await request;`.
#pragma once

#include "platform/promise/Promise.h"
#include "platform/routines/Routine.h"

#include <coroutine>
#include <optional>
#include <utility>

namespace engine {

// The outcome of an awaited promise: its value, or its error when it was rejected.
template <class T>
class Settled {
public:
    using StoredValue = detail::Stored<T>;

    explicit Settled(const Promise<T>& promise)
    {
        if (promise.isResolved()) {
            m_value = promise.value();
        } else {
            m_error = promise.error();
        }
    }

    bool isResolved() const { return m_value.has_value(); }
    explicit operator bool() const { return isResolved(); }
    // Only for a resolved promise.
    const StoredValue& value() const { return *m_value; }
    const StoredValue& operator*() const { return *m_value; }
    const StoredValue* operator->() const { return &*m_value; }
    // Only for a rejected promise.
    const Error& error() const { return m_error; }

private:
    std::optional<StoredValue> m_value;
    Error m_error;
};

// The routine waits until the promise has settled, checked once per frame like any other wait, so
// it is resumed by the frame loop and never from inside a settle. A routine whose owner goes
// away stops with it and is never resumed; a promise that never settles keeps its routine
// waiting until then.
template <class T>
class PromiseAwaiter {
public:
    explicit PromiseAwaiter(Promise<T> promise)
        : m_promise(std::move(promise))
        , m_wait([watched = m_promise] { return !watched.isPending(); })
    {
    }
    bool await_ready() const { return !m_promise.isPending(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) { m_wait.await_suspend(handle); }
    Settled<T> await_resume() const { return Settled<T>(m_promise); }

private:
    Promise<T> m_promise;
    WaitUntil m_wait;
};

template <class T>
PromiseAwaiter<T> operator co_await(const Promise<T>& promise)
{
    return PromiseAwaiter<T>(promise);
}

} // namespace engine
