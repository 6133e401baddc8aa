// The mystery-bounty publish as drawn off-screen at a seated table: the title and seven prize
// boxes in two columns (four and three), each box's count and amount drawn inside it and fitting
// its label. The picture is written beside the test (mystery-bounty-publish.png).
#include "SeatedTableFixture.h"

#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Text.h"
#include "table/seats/AnimationView.h"
#include "table/seats/MysteryBountyAniBountyPublishController.h"
#include "table/seats/MysteryBountyView.h"

#include <gtest/gtest.h>

#include <string>

namespace testtable {
namespace {

class MysteryBountyRenderTest : public SeatedTableFixture {
protected:
    void SetUp() override
    {
        // Without a usable target nothing can be drawn. A fatal failure in SetUp keeps the test
        // body from running.
        ASSERT_TRUE(target.isValid());
        SeatedTableFixture::SetUp();
        sendTableState(0, 0);
    }

    // Light pixels about a label's centre.
    int inkAt(const engine::render::PixelBuffer& pixels, const engine::Node* label) const
    {
        const std::optional<SDL_FPoint> centre = renderer.centreOf(label);
        // A label without a centre on the screen counts as no ink, so the caller's check fails
        // instead of passing unnoticed.
        if (!centre.has_value()) {
            return 0;
        }
        int ink = 0;
        // The window is 51 pixels wide and 11 high, 561 in all, which takes in the middle of a
        // line of text.
        for (int dy = -5; dy <= 5; ++dy) {
            for (int dx = -25; dx <= 25; ++dx) {
                const int x = static_cast<int>(centre->x) + dx;
                const int y = static_cast<int>(centre->y) + dy;
                // A label near the edge may have part of its window off the picture; those pixels
                // are skipped and never read.
                if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) {
                    continue;
                }
                const engine::Color colour = pixels.pixel(x, y);
                // White gives 1 + 1 = 2 and counts, while a grey of 0.6 gives 1.2 and does not.
                // Blue is left out, so yellow text counts as well.
                ink += colour.r + colour.g > 1.4F ? 1 : 0;
            }
        }
        return ink;
    }

    engine::render::OffscreenTarget target{kScreenWidth, kScreenHeight};
    // Must stay below target: members are built in the order they are declared, and the renderer
    // is given the target.
    engine::render::SceneRenderer renderer{engine, target};
};

TEST_F(MysteryBountyRenderTest, ThePublishDrawsItsTitleAndPrizeBoxesInTwoColumns)
{
    const engine::Json prizes = engine::Json::parse(R"([
        {"entries": 1, "displayBounty": "$5,000"}, {"entries": 2, "displayBounty": "$1,000"},
        {"entries": 4, "displayBounty": "$500"}, {"entries": 8, "displayBounty": "$250"},
        {"entries": 12, "displayBounty": "$100"}, {"entries": 20, "displayBounty": "$50"},
        {"entries": 40, "displayBounty": "$25.50"}])");
    MysteryBountyAniBountyPublishController* publish = view(0)->animationView()->mysteryBountyView()->publishController();
    publish->runAnimation(prizes, true, {});
    // The animation gets one frame before the scene is drawn, and the pixels are read only after
    // the drawing.
    runner.frame();
    renderer.draw(true);
    engine::render::PixelBuffer pixels = target.readPixels();
    // Saved ahead of the checks, so the picture is there to look at when one of them fails.
    pixels.savePng("mystery-bounty-publish.png");

    // A fatal check, because the boxes at 3 and 4 are taken by index below.
    ASSERT_EQ(publish->prizeBoxList().size(), 7U);
    EXPECT_TRUE(publish->bountyTitleObject()->activeInHierarchy());
    const engine::Node* title = publish->bountyTitleObject()->find("Text");
    ASSERT_NE(title, nullptr);
    EXPECT_LE(title->getComponent<engine::Text>()->preferredWidth(), title->transform().size.x);
    // Index 3 is the fourth box, the last of the left column, and index 4 is the first of the
    // right one. The columns lie on either side of x = 0.
    const engine::Node* left = publish->prizeBoxList()[3];
    const engine::Node* right = publish->prizeBoxList()[4];
    EXPECT_LT(left->worldPosition().x, 0);
    EXPECT_GT(right->worldPosition().x, 0);
    for (const engine::Node* box : publish->prizeBoxList()) {
        SCOPED_TRACE(box->name());
        for (std::string_view name : {MysteryBountyPrizeBoxController::kEntries, MysteryBountyPrizeBoxController::kPrize}) {
            const engine::Node* label = box->find(name);
            ASSERT_NE(label, nullptr);
            const auto* text = label->getComponent<engine::Text>();
            // An empty text would fit any label, so the width check below needs this one before
            // it.
            EXPECT_FALSE(text->text().empty());
            EXPECT_LE(text->preferredWidth(), label->transform().size.x);
            // More than 5 light pixels of the 561 are enough to show that text was drawn there,
            // without tying the test to the exact shape of the letters.
            EXPECT_GT(inkAt(pixels, label), 5);
        }
    }
}

} // namespace
} // namespace testtable
