// A fixture with an engine on a controlled clock and the local network attached to it.
#pragma once

#include "localnet/LocalNetwork.h"

#include "tests/support/ClientFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace testintegration {

class NetworkFixture : public testsupport::ClientFixture {
protected:
    NetworkFixture() { wallClock->setFollowsEngine(false); }

    // Starts the local network on a free port, polled by the test's engine.
    void startNetwork(const char* scenario)
    {
        ASSERT_TRUE(network.start(engine::Json::parse(scenario))) << scenario;
        network.attach(engine);
    }

    // Frames until the condition holds; bounded so a dead server fails the test instead of
    // hanging it.
    bool frameUntil(const std::function<bool()>& condition, double maxSeconds = 5.0)
    {
        return runner.advanceUntil(condition, maxSeconds);
    }

    localnet::LocalNetwork network;
};

} // namespace testintegration
