// Tests of the secure stores: nothing is written when no secret service answers.
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/store/MemorySecureStore.h"
#include "platform/store/SecretServiceStore.h"
#include "platform/store/SecureStore.h"
#include "platform/store/UnavailableSecureStore.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::ScopedEnvironment;
using testsupport::ScratchFolder;

// Checks that secrets are either held by a working store or refused, and never end up in files or
// logs. The fixture redirects the home and data folders into a scratch folder and removes the
// session bus address, so the default store finds no secret service. Counting the entries below
// that folder, at any depth, then shows whether something was written. The in-memory store is
// tested by itself and as a scoped replacement inside an engine.
std::size_t countEntries(const fs::path& folder)
{
    std::size_t count = 0;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it)
        ++count;
    return count;
}

class SecureStoreTest : public ::testing::Test {
protected:
    SecureStoreTest()
        : home("HOME", (scratch / "home").c_str())
        , dataHome("XDG_DATA_HOME", (scratch / "data").c_str())
        , noSession("DBUS_SESSION_BUS_ADDRESS", nullptr)
    {
        fs::create_directories(scratch / "home");
        fs::create_directories(scratch / "data");
    }

    // Declared first because the two folder variables below are built from its path. Members end
    // in reverse order, so the environment is put back before the folder goes.
    ScratchFolder scratch;
    ScopedEnvironment home;
    ScopedEnvironment dataHome;
    ScopedEnvironment noSession;
};

TEST_F(SecureStoreTest, WithoutASessionTheDefaultStoreKeepsNothingAndWritesNothing)
{
    // Started before the store is made, so that messages logged during its creation are searched
    // as well.
    log::LogCapture capture;
    std::unique_ptr<SecureStore> store = SecureStore::createDefault();
    EXPECT_FALSE(store->isAvailable());
    EXPECT_FALSE(store->set("rememberedPassword", "hunter2"));
    EXPECT_FALSE(store->get("rememberedPassword"));
    EXPECT_EQ(countEntries(scratch.path()), 2u); // the empty home and data folders only
    // A refused secret must not leak through the message that reports the refusal.
    for (const auto& line : capture.lines())
        EXPECT_EQ(line.text.find("hunter2"), std::string::npos) << line.text;
}

#ifdef CLIENT_HAVE_LIBSECRET
TEST_F(SecureStoreTest, SecretServiceReportsUnavailableWhenTheBusDoesNotAnswer)
{
    // Nothing is created at this path, so an address is set but no bus can answer on it. That
    // differs from the fixture's case, where there is no address at all.
    const std::string deadBus = "unix:path=" + (scratch / "no-bus-here").string();
    ScopedEnvironment address("DBUS_SESSION_BUS_ADDRESS", deadBus.c_str());
    log::LogCapture capture;
    SecretServiceStore store;
    EXPECT_FALSE(store.isAvailable());
    EXPECT_FALSE(store.set("deviceId", "abc"));
    EXPECT_FALSE(store.get("deviceId"));
    EXPECT_FALSE(store.remove("deviceId"));
}
#endif

TEST_F(SecureStoreTest, MemoryStoreKeepsSecretsUntilMadeUnavailable)
{
    MemorySecureStore store;
    ASSERT_TRUE(store.set("deviceId", "abc"));
    EXPECT_EQ(store.get("deviceId"), "abc");
    store.setAvailable(false);
    // Being unavailable hides the entry without dropping it: remove succeeds once the store is
    // available again.
    EXPECT_FALSE(store.get("deviceId"));
    EXPECT_FALSE(store.set("other", "x"));
    store.setAvailable(true);
    EXPECT_TRUE(store.remove("deviceId"));
    // Zero also shows that the set refused in between left nothing behind.
    EXPECT_EQ(store.size(), 0u);
}

TEST_F(SecureStoreTest, EngineStoreCanBeReplacedForAScope)
{
    Engine engine;
    // Declared after the engine, so it ends first and can put the previous store back while the
    // registry still exists.
    ScopedService<SecureStore, MemorySecureStore> inMemory(engine.services());
    EXPECT_TRUE(engine.services().secureStore().set("k", "v"));
    EXPECT_EQ(inMemory->get("k"), "v");
}

} // namespace
} // namespace engine
