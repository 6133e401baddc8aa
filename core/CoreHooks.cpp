// The hooks that core calls upward, held by the engine.
#include "core/CoreHooks.h"

#include "platform/engine/Engine.h"

CoreHooks& CoreHooks::of(engine::Engine& engine)
{
    return engine.services().get<CoreHooks>();
}

const CoreHooks& CoreHooks::current()
{
    engine::Engine* running = engine::Engine::current();
    if (running == nullptr) {
        static const CoreHooks kNone;
        return kNone;
    }
    return of(*running);
}
