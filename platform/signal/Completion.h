// A one-shot completion of an operation that ends later, and the join of a fanned-out operation.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Runs its action exactly once: when its operation calls it, or when it is destroyed uncalled
// (the operation stopped, failed or went with its owner), which is its drop. Move-only, and the
// call consumes it (`std::move(done)()`), so one completion cannot be called from two places; a
// completion that has run, was moved from or is empty does nothing. An action may take the
// `Ending` to tell a call from a drop. An error raised by an action that runs from a destructor is
// logged and goes no further.
class Completion {
public:
    enum class Ending { Called, Dropped };

    Completion() = default;
    template <class Action>
        requires(!std::same_as<std::decay_t<Action>, Completion>
            && (std::invocable<std::decay_t<Action>&> || std::invocable<std::decay_t<Action>&, Ending>))
    Completion(Action&& action) // NOLINT(google-explicit-constructor): a lambda is a completion.
        : m_action(std::make_unique<Holder<std::decay_t<Action>>>(std::forward<Action>(action)))
    {
    }
    Completion(Completion&& other) noexcept = default;
    // A completion still pending here is dropped first.
    Completion& operator=(Completion&& other) noexcept;
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;
    ~Completion();

    void operator()() &&;
    bool isPending() const { return m_action != nullptr; }
    explicit operator bool() const { return isPending(); }

    // A copyable callback for the slots that copy what they keep (std::function): the first call
    // of any copy runs the completion and ignores its arguments; when the last copy goes
    // uncalled, the completion is dropped.
    template <class... Args>
    std::function<void(Args...)> share() &&
    {
        auto shared = std::make_shared<Completion>(std::move(*this));
        return [shared](Args...) { std::move(*shared)(); };
    }

private:
    struct Action {
        virtual ~Action() = default;
        virtual void run(Ending ending) = 0;
    };
    template <class F>
    struct Holder final : Action {
        explicit Holder(F&& function)
            : function(std::move(function))
        {
        }
        explicit Holder(const F& function)
            : function(function)
        {
        }
        void run(Ending ending) override
        {
            if constexpr (std::invocable<F&, Ending>) {
                function(ending);
            } else {
                (void)ending;
                function();
            }
        }
        F function;
    };

    void dropNow() noexcept;

    std::unique_ptr<Action> m_action;
};

// Joins the parts of an operation that fans out (a deal to every seat, the gathering of every
// bet) into one completion. That completion runs once, when every part has ended and the join
// itself is gone, so parts that end while they are still being handed out do not end it early;
// without parts it ends when the join goes. It is called when every part was called, and dropped
// when a part was dropped.
class Join {
public:
    explicit Join(Completion whenAll);
    Join(const Join&) = delete;
    Join& operator=(const Join&) = delete;
    ~Join() = default;

    Completion part();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace engine
