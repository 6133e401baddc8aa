// Promise<T>: settles once; continuations run on the main thread when it settles.
#pragma once

#include "platform/promise/Error.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

template <class T>
class Promise;

namespace detail {

template <class T>
struct IsPromise : std::false_type {};
template <class T>
struct IsPromise<Promise<T>> : std::true_type {
    using Value = T;
};

template <class R>
struct Unwrap {
    using Type = R;
};
template <class T>
struct Unwrap<Promise<T>> {
    using Type = T;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// Logs a second settle of a promise; kept out of the header's template code.
void reportSecondSettle();
void reportUnhandledException(const char* what);

} // namespace detail

template <class T>
class Promise {
public:
    using Value = T;
    using StoredValue = detail::Stored<T>;

    Promise()
        : m_state(std::make_shared<State>())
    {
    }

    static Promise resolved()
        requires std::is_void_v<T>
    {
        Promise promise;
        promise.resolve();
        return promise;
    }

    template <class V>
    static Promise resolved(V&& value)
        requires(!std::is_void_v<T>)
    {
        Promise promise;
        promise.resolve(std::forward<V>(value));
        return promise;
    }

    static Promise rejected(Error error)
    {
        Promise promise;
        promise.reject(std::move(error));
        return promise;
    }

    void resolve() const
        requires std::is_void_v<T>
    {
        settle(StoredValue{});
    }

    template <class V>
    void resolve(V&& value) const
        requires(!std::is_void_v<T>)
    {
        settle(StoredValue(std::forward<V>(value)));
    }

    void reject(Error error) const
    {
        if (m_state->status != Status::Pending) {
            detail::reportSecondSettle();
            return;
        }
        m_state->status = Status::Rejected;
        m_state->error = std::move(error);
        runCallbacks();
    }

    bool isPending() const { return m_state->status == Status::Pending; }
    bool isResolved() const { return m_state->status == Status::Resolved; }
    bool isRejected() const { return m_state->status == Status::Rejected; }
    const StoredValue& value() const { return *m_state->value; }
    const Error& error() const { return m_state->error; }

    // onResolved takes the value (nothing for Promise<void>) and returns a value, nothing, or a
    // promise whose outcome the returned promise follows. A rejection skips to the next handler.
    template <class F>
    auto then(F onResolved) const
    {
        using Result = decltype(invokeWithValue(onResolved, std::declval<const StoredValue&>()));
        using Next = typename detail::Unwrap<Result>::Type;
        Promise<Next> next;
        whenSettled([next, onResolved = std::move(onResolved)](const State& state) mutable {
            if (state.status == Status::Rejected) {
                next.reject(state.error);
                return;
            }
            runStep<Result>(next, [&]() -> Result { return invokeWithValue(onResolved, *state.value); });
        });
        return next;
    }

    // onRejected takes the error; its return (nothing, or a promise of nothing) decides the outcome
    // of the returned promise, which resolves when this one resolved.
    template <class F>
    Promise<void> catchError(F onRejected) const
    {
        using Result = std::invoke_result_t<F, const Error&>;
        Promise<void> next;
        whenSettled([next, onRejected = std::move(onRejected)](const State& state) mutable {
            if (state.status == Status::Resolved) {
                next.resolve();
                return;
            }
            runStep<Result>(next, [&]() -> Result { return onRejected(state.error); });
        });
        return next;
    }

    // Runs after either outcome; the returned promise keeps this one's outcome.
    template <class F>
    Promise finally(F onSettled) const
    {
        Promise next;
        whenSettled([next, onSettled = std::move(onSettled)](const State& state) mutable {
            try {
                onSettled();
            } catch (const std::exception& exception) {
                detail::reportUnhandledException(exception.what());
            }
            if (state.status == Status::Resolved) {
                next.settle(*state.value);
            } else {
                next.reject(state.error);
            }
        });
        return next;
    }

    bool sameState(const Promise& other) const { return m_state == other.m_state; }

private:
    template <class>
    friend class Promise;

    enum class Status { Pending, Resolved, Rejected };

    struct State {
        Status status = Status::Pending;
        std::optional<StoredValue> value;
        Error error;
        std::vector<std::function<void(const State&)>> callbacks;
    };

    template <class F>
    static decltype(auto) invokeWithValue(F& function, const StoredValue& value)
    {
        if constexpr (std::is_void_v<T>) {
            (void)value;
            return function();
        } else {
            return function(value);
        }
    }

    // Runs one continuation and settles `next` with its outcome.
    template <class Result, class Next, class Step>
    static void runStep(Promise<Next>& next, Step&& step)
    {
        try {
            if constexpr (detail::IsPromise<Result>::value) {
                Result inner = step();
                inner.whenSettledInto(next);
            } else if constexpr (std::is_void_v<Result>) {
                step();
                next.resolve();
            } else {
                next.resolve(step());
            }
        } catch (const std::exception& exception) {
            next.reject(Error("exception", exception.what()));
        }
    }

    void whenSettledInto(const Promise& target) const
    {
        Promise copy = target;
        whenSettled([copy](const State& state) {
            if (state.status == Status::Resolved) {
                copy.settle(*state.value);
            } else {
                copy.reject(state.error);
            }
        });
    }

    // Continuations receive the settled state instead of holding it, so a pending promise and
    // its continuations never keep each other alive.
    void whenSettled(std::function<void(const State&)> callback) const
    {
        if (m_state->status == Status::Pending) {
            m_state->callbacks.push_back(std::move(callback));
        } else {
            callback(*m_state);
        }
    }

    void settle(StoredValue value) const
    {
        if (m_state->status != Status::Pending) {
            detail::reportSecondSettle();
            return;
        }
        m_state->status = Status::Resolved;
        m_state->value = std::move(value);
        runCallbacks();
    }

    void runCallbacks() const
    {
        // Continuations are released once run, so nothing they hold outlives the settle.
        auto state = m_state;
        auto callbacks = std::move(state->callbacks);
        state->callbacks.clear();
        for (auto& callback : callbacks) {
            callback(*state);
        }
    }

    std::shared_ptr<State> m_state;
};

} // namespace engine
