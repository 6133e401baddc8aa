// The engine's service registry.
#include "platform/engine/Services.h"

#include "platform/engine/Engine.h"

#include <stdexcept>

namespace engine {

Services::Services(Engine& engine)
    : m_engine(engine)
{
}

Services::~Services()
{
    // Later services may use earlier ones while they go, so they go in the reverse order.
    // A service may still ask for another one while it goes; emptied slots stay in place.
    for (std::size_t index = m_order.size(); index > 0; --index) {
        m_order[index - 1]->clear();
    }
}

Services& Services::current()
{
    Engine* running = Engine::current();
    if (running == nullptr) {
        throw std::logic_error("services: no engine is running");
    }
    return running->services();
}

} // namespace engine
