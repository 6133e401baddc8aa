// A test fixture that owns an engine on a controlled clock and a small scene root.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Runners.h"
#include "platform/scene/Node.h"
#include "platform/time/WallClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture()
        : wallClock(std::make_shared<engine::ManualWallClock>())
        , engine(wallClock)
        , runner(engine)
        , root(engine.scenes().createRoot("Root"))
    {
    }

    std::shared_ptr<engine::ManualWallClock> wallClock;
    engine::Engine engine;
    engine::TestRunner runner;
    engine::Node* root;
};

} // namespace testsupport
