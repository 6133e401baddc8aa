// A one-shot completion and the join of a fanned-out operation.
#include "platform/signal/Completion.h"

#include "platform/log/Log.h"

#include <exception>
#include <string>

namespace engine {

Completion& Completion::operator=(Completion&& other) noexcept
{
    if (this != &other) {
        dropNow();
        m_action = std::move(other.m_action);
    }
    return *this;
}

Completion::~Completion()
{
    dropNow();
}

void Completion::operator()() &&
{
    // The action leaves the completion before it runs, so it runs once even when it calls back
    // into its owner, and goes (with what it holds) when it has run or failed.
    const std::unique_ptr<Action> action = std::move(m_action);
    if (action != nullptr) {
        action->run(Ending::Called);
    }
}

void Completion::dropNow() noexcept
{
    const std::unique_ptr<Action> action = std::move(m_action);
    if (action == nullptr) {
        return;
    }
    try {
        action->run(Ending::Dropped);
    } catch (const std::exception& error) {
        log::error(std::string("completion: a dropped completion failed: ") + error.what());
    } catch (...) {
        log::error("completion: a dropped completion failed with an unknown error");
    }
}

// The joined completion runs when the last holder of the state lets it go: the join itself and
// every part still pending.
struct Join::State {
    explicit State(Completion completion)
        : whenAll(std::move(completion))
    {
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State()
    {
        if (isPartDropped) {
            return; // whenAll is dropped with the state
        }
        try {
            std::move(whenAll)();
        } catch (const std::exception& error) {
            log::error(std::string("completion: a joined completion failed: ") + error.what());
        } catch (...) {
            log::error("completion: a joined completion failed with an unknown error");
        }
    }

    Completion whenAll;
    bool isPartDropped = false;
};

Join::Join(Completion whenAll)
    : m_state(std::make_shared<State>(std::move(whenAll)))
{
}

Completion Join::part()
{
    return [state = m_state](Completion::Ending ending) {
        if (ending == Completion::Ending::Dropped) {
            state->isPartDropped = true;
        }
    };
}

} // namespace engine
