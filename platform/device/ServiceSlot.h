// The replaceable shared instance behind each device service's current().
#pragma once

#include <memory>

namespace engine {

// Holds one instance of a service interface, created as Default on first use; tests replace it
// with a recording implementation and reset it afterwards.
template <typename Interface, typename Default>
class ServiceSlot {
public:
    static Interface& get()
    {
        std::unique_ptr<Interface>& instance = slot();
        if (!instance)
            instance = std::make_unique<Default>();
        return *instance;
    }
    static void set(std::unique_ptr<Interface> instance) { slot() = std::move(instance); }
    static void reset() { slot().reset(); }

private:
    static std::unique_ptr<Interface>& slot()
    {
        static std::unique_ptr<Interface> instance;
        return instance;
    }
};

} // namespace engine
