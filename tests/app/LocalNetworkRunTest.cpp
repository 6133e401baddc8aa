// The run command's local network answers on every loopback port the packaged files name.
#include "app/LocalNetworkRun.h"

#include "tests/support/ClientFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using LocalNetworkRunTest = testsupport::ClientFixture;

// The skin's fallback addresses are served too: a start-up whose attribute request fails turns
// to them, and its game connection then reaches the fallback game server.
TEST_F(LocalNetworkRunTest, ThePackagedAddressesAndTheSkinsFallbackAddressesAreServed)
{
    EXPECT_EQ(LocalNetworkRun::servedPorts(engine.services().packagedFiles()),
        (std::set<uint16_t> {18080, 18081, 18090, 18091}));
    EXPECT_EQ(LocalNetworkRun::loopbackPort("ws://127.0.0.1:18091/gs"), 18091);
    EXPECT_EQ(LocalNetworkRun::loopbackPort("wss://example.com:18091/gs"), 0);
}

} // namespace
