// Tests of the engine's service registry: defaults, scoped replacement and one set per engine.
#include "platform/engine/Services.h"

#include "platform/device/DeviceInfo.h"
#include "platform/device/RecordingVibrator.h"
#include "platform/device/Vibrator.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Checks how an engine's services are made, found, replaced and ended. An engine owns one set, a
// service is created when first asked for, and Services::current() follows the most recently made
// engine that is still alive. A ScopedService swaps one slot and restores it at the end of its
// block, so nested scopes must unwind in reverse. The witness types log their own destruction to
// show the order in which an engine ends its services.
TEST(ServicesTest, EachEngineHasItsOwnServicesMadeOnFirstUse)
{
    Engine first;
    first.services().device().setPlatformKind(PlatformKind::IOS);
    // The same address twice means the second request reuses the object made by the first.
    EXPECT_EQ(&first.services().device(), &first.services().device());
    {
        Engine second;
        // The platform set on the first engine does not carry over; a new engine's device starts
        // as Android.
        EXPECT_TRUE(second.services().device().isAndroid());
        EXPECT_EQ(&Services::current(), &second.services());
    }
    // The end of the second engine makes the first one current again.
    EXPECT_EQ(&Services::current(), &first.services());
    EXPECT_TRUE(first.services().device().isIOS());
}

TEST(ServicesTest, AScopedServiceReplacesTheSlotAndPutsThePreviousOneBack)
{
    Engine engine;
    Vibrator* desktop = &engine.services().vibrator();
    EXPECT_FALSE(desktop->hasVibrator());
    {
        ScopedService<Vibrator, RecordingVibrator> outer(engine.services());
        {
            ScopedService<Vibrator, RecordingVibrator> inner(engine.services());
            EXPECT_TRUE(engine.services().vibrator().vibrateOneShot(100));
            // Only the innermost replacement receives the request; the outer one stays in place
            // but unused until the inner scope ends.
            EXPECT_EQ(inner->requests().size(), 1u);
            EXPECT_TRUE(outer->requests().empty());
        }
        EXPECT_EQ(&engine.services().vibrator(), outer.get());
    }
    EXPECT_EQ(&engine.services().vibrator(), desktop);
}

// Records its own end, so the order of the ends can be checked.
struct Witness {
    std::vector<std::string>* ends = nullptr;
    std::string name;
    ~Witness()
    {
        // A default-made witness has no list to write to, so it ends silently.
        if (ends != nullptr) {
            ends->push_back(name);
        }
    }
};
// Separate types because get looks a service up by its type; two plain Witness requests would
// share one slot.
struct FirstWitness : Witness {};
struct SecondWitness : Witness {};

TEST(ServicesTest, ServicesEndWithTheirEngineInTheReverseOrderOfTheirMaking)
{
    // Outside the engine's block, since the witnesses write to it while the engine ends.
    std::vector<std::string> ends;
    {
        Engine engine;
        engine.services().get<FirstWitness>() = FirstWitness{{&ends, "first"}};
        engine.services().get<SecondWitness>() = SecondWitness{{&ends, "second"}};
        // The temporaries assigned above have already recorded their own ends; clearing leaves
        // only what the engine's end adds.
        ends.clear();
    }
    EXPECT_EQ(ends, (std::vector<std::string>{"second", "first"}));
}

TEST(ServicesTest, WithoutARunningEngineThereAreNoServices)
{
    // Holds only while no engine is alive, so an engine leaked by another test in the same process
    // would break it.
    EXPECT_THROW(Services::current(), std::logic_error);
}

} // namespace
} // namespace engine
