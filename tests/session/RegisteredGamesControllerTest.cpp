// The registered-games tracker's count requests: the packet they send, their answer, their
// time-out, a replaced request and a disabled tracker.
#include "session/RegisteredGamesController.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/RecordingBridge.h"

#include "platform/promise/Promise.h"

#include <gtest/gtest.h>

namespace {

class RegisteredGamesControllerTest : public testsupport::ClientFixture {
protected:
    RegisteredGamesControllerTest()
    {
        engine::Node* lobby = root->createChild("Lobby");
        bridge.attach(lobby->addComponent<SocketController>());
        tracker = lobby->addComponent<RegisteredGamesController>();
    }

    testsupport::RecordingBridge bridge;
    RegisteredGamesController* tracker = nullptr;
};

TEST_F(RegisteredGamesControllerTest, ACountRequestAsksTheGamesAndSettlesOnItsAnswerOrAfterTenSeconds)
{
    engine::Promise<int32_t> registered = tracker->GetRegisteredCount();
    engine::Promise<int32_t> running = tracker->GetRunningGamesCount();
    EXPECT_EQ(bridge.types(), (std::vector<std::string>{"RegisteredGames", "RegisteredGames"}));
    tracker->CallbackRegisteredCount(3);
    EXPECT_TRUE(registered.isResolved());
    EXPECT_EQ(registered.value(), 3);
    EXPECT_TRUE(running.isPending());
    runner.advance(9.9);
    EXPECT_TRUE(running.isPending());
    runner.advance(0.2);
    EXPECT_TRUE(running.isRejected());
    EXPECT_EQ(running.error().message, "");
    // A late answer settles nothing.
    tracker->CallBackRunningCount(2);
    tracker->CallbackRegisteredCount(5);
    EXPECT_EQ(registered.value(), 3);
}

TEST_F(RegisteredGamesControllerTest, ANewRequestReplacesThePendingOneWithItsOwnTimeOut)
{
    engine::Promise<int32_t> first = tracker->GetRegisteredCount();
    runner.advance(6);
    engine::Promise<int32_t> second = tracker->GetRegisteredCount();
    runner.advance(6);
    EXPECT_TRUE(second.isPending());
    tracker->CallbackRegisteredCount(1);
    EXPECT_TRUE(second.isResolved());
    EXPECT_TRUE(first.isPending());
}

} // namespace
