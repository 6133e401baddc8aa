// The pre-action boxes drawn under a seated player's table: every label fits its box, and the
// boxes stand clear of each other, of the sit-out book and of the player's own seat.
#include "RenderRects.h"
#include "SeatedTableFixture.h"
#include "tests/support/TextFit.h"

#include "platform/json/Json.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "table/controls/PreCheckButton.h"
#include "table/controls/padViewController.h"
#include "table/seats/PlayerBox.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testtable {
namespace {

using Pad = padViewController;

// The checks are made on a drawn frame: a test sets up the pad, runs a frame, draws, and then
// measures nodes through the renderer.
class PreActionRenderTest : public SeatedTableFixture {
protected:
    void SetUp() override
    {
        SeatedTableFixture::SetUp();
        // A failed ASSERT here ends SetUp, and GoogleTest then skips the test body, so no test
        // goes on to draw into an invalid target.
        ASSERT_TRUE(target.isValid());
        sendTableState(1);
        runner.frame();
    }

    SDL_FRect rectOf(const engine::Node* node) const { return rectOn(renderer, node); }

    // The shown boxes of the pad's pre-action row and of the book.
    std::vector<const engine::Node*> shown(const engine::Node* group) const
    {
        // Only direct children are looked at, so a label inside a box is not counted as a box of
        // its own.
        std::vector<const engine::Node*> found;
        for (const engine::Node* child : group->children()) {
            if (child->activeInHierarchy()) {
                found.push_back(child);
            }
        }
        return found;
    }

    // The target must stay declared before the renderer, because members are built in declaration
    // order and the renderer takes the target.
    engine::render::OffscreenTarget target{kScreenWidth, kScreenHeight};
    engine::render::SceneRenderer renderer{engine, target};
};

TEST_F(PreActionRenderTest, TheOfferedBoxesFitTheirLabelsAndStandClearOfTheBookAndTheSeat)
{
    struct Case {
        const char* offered;
        std::size_t boxes;
    };
    // The first offer has three entries and gives three boxes. The second also has three, but its
    // Call entry has no box, which leaves Fold and RaiseTo: two.
    for (const Case& each : {Case{R"([[{"flag":"Fold"},{"flag":"Check"}],[{"flag":"Check"}],[{"flag":"Bet","chip":100}]])", 3},
             Case{R"([[{"flag":"Fold"}],[{"flag":"Call","chip":200}],[{"flag":"RaiseTo","chip":400}]])", 2}}) {
        SCOPED_TRACE(each.offered);
        pad()->setPButtons(engine::Json::parse(each.offered));
        book()->setBButton();
        runner.frame();
        renderer.draw(true);

        const engine::Node* row = pad()->node()->find(Pad::kPreActionButtons);
        ASSERT_NE(row, nullptr);
        const std::vector<const engine::Node*> boxes = shown(row);
        ASSERT_EQ(boxes.size(), each.boxes);
        std::vector<SDL_FRect> taken;
        for (const engine::Node* box : boxes) {
            SCOPED_TRACE(box->name());
            const auto* label = box->find("Label")->getComponent<engine::Text>();
            // An empty text would fit a box of any size, so it is ruled out before the fit is
            // measured.
            ASSERT_FALSE(label->text().empty());
            EXPECT_EQ(testsupport::expectTextsFit(renderer, box), 1);
            const SDL_FRect at = rectOf(box);
            EXPECT_GE(at.x, 0);
            EXPECT_LE(at.x + at.w, static_cast<float>(kScreenWidth));
            EXPECT_LE(at.y + at.h, static_cast<float>(kScreenHeight));
            // Each box is compared only with those before it, so no box meets itself and each pair
            // is tested once: three boxes make 0 + 1 + 2 = 3 comparisons.
            for (const SDL_FRect& other : taken) {
                EXPECT_FALSE(overlap(at, other));
            }
            taken.push_back(at);
        }
        const engine::Node* seatPlate = seats()->player(0)->node()->find(PlayerArea::kPlayerBox)->find(PlayerBox::kInfoBox);
        ASSERT_NE(seatPlate, nullptr);
        std::vector<SDL_FRect> others{rectOf(seatPlate)};
        for (const engine::Node* box : shown(book()->node())) {
            others.push_back(rectOf(box));
        }
        // The seat plate and at least two boxes of the book must be present. Without this check a
        // book that showed nothing would let the loops below pass with little compared.
        EXPECT_GE(others.size(), 3U);
        for (const SDL_FRect& box : taken) {
            for (const SDL_FRect& other : others) {
                EXPECT_FALSE(overlap(box, other)) << box.x << "," << box.y << " " << other.x << "," << other.y;
            }
        }
    }
}

} // namespace
} // namespace testtable
