// The glow of a table's jackpot frame: three fades in and out, frame by frame, its stop and its
// completion wait.
#include "tournaments/lists/JackpotGlowController.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class JackpotGlowControllerTest : public testsupport::EngineFixture {
protected:
    JackpotGlowControllerTest()
    {
        picture = root->addComponent<engine::Image>();
        picture->setColor(engine::Color::fromBytes(0xF4, 0xC4, 0x30));
        glow = root->addComponent<JackpotGlowController>();
        runner.frames(1);
    }

    engine::Image* picture = nullptr;
    JackpotGlowController* glow = nullptr;
};

TEST_F(JackpotGlowControllerTest, AtSixTenthsOfASecondAFrameEveryFadeTakesOneFrame)
{
    engine::TestRunner slow(engine, 0.6);
    glow->startJackpotGlowAnimation();
    slow.frame();
    // The first frame of a run only sets it up.
    EXPECT_EQ(glow->jackpotGlowCount, 3);
    std::vector<float> alphas;
    while (glow->isJackpotGlowAnimationOn && alphas.size() < 10) {
        slow.frame();
        alphas.push_back(picture->color().a);
    }
    ASSERT_EQ(alphas.size(), 6U);
    for (std::size_t index = 0; index < alphas.size(); ++index) {
        EXPECT_NEAR(alphas[index], index % 2 == 0 ? 1.2F : 0.0F, 1e-5F) << index;
    }
    // The colour stays the picture's own.
    EXPECT_NEAR(picture->color().r, 0xF4 / 255.0F, 1e-5F);
}

TEST_F(JackpotGlowControllerTest, ARunTakesAboutThreeSecondsAndItsEndCallsTheWaitingCompletion)
{
    int completed = 0;
    glow->startJackpotGlowAnimation();
    glow->onCompleteJackpotGlowAnimation([&] { ++completed; });
    int frames = 0;
    while (glow->isJackpotGlowAnimationOn && frames < 400) {
        runner.frame();
        ++frames;
    }
    EXPECT_GE(frames, 175);
    EXPECT_LE(frames, 185);
    EXPECT_LE(picture->color().a, 0.0F);
    runner.frames(1);
    EXPECT_EQ(completed, 1);

    // A wait begun while the glow is off calls back without a run.
    glow->onCompleteJackpotGlowAnimation([&] { ++completed; });
    runner.frames(1);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(glow->isJackpotGlowAnimationOn);
}

TEST_F(JackpotGlowControllerTest, AStoppedGlowRestsAtItsPictureAndAStartFinishesTheGlowsLeft)
{
    glow->startJackpotGlowAnimation();
    // A start while it runs changes nothing.
    runner.advance(1.2);
    glow->startJackpotGlowAnimation();
    EXPECT_EQ(glow->jackpotGlowCount, 2);
    glow->stopTimersAndAnimations();
    EXPECT_FALSE(glow->isJackpotGlowAnimationOn);
    // Not painted black: the frame shows its own picture while it rests.
    EXPECT_EQ(picture->color().toHtml(), "#F4C430FF");
    runner.advance(1);
    EXPECT_EQ(picture->color().toHtml(), "#F4C430FF");

    glow->startJackpotGlowAnimation();
    int frames = 0;
    while (glow->isJackpotGlowAnimationOn && frames < 400) {
        runner.frame();
        ++frames;
    }
    // Two glows were left: about two seconds, not three.
    EXPECT_GE(frames, 100);
    EXPECT_LE(frames, 120);
    EXPECT_EQ(glow->jackpotGlowCount, 0);
}

} // namespace
