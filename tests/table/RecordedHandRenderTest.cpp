// One recorded hand at a cash table: the hand scenario's packets go to the dispatcher at their
// times, and the table is drawn off-screen at the dealt flop and at the showdown.
#include "RenderRects.h"
#include "TableFixture.h"

#include "platform/json/Json.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/Card.h"
#include "table/scene/ChipAmount.h"
#include "table/seats/PlayView.h"
#include "table/controls/tableView.h"
#include "table/seats/PlayerArea.h"
#include "table/seats/DealerChip.h"
#include "table/seats/PlayerBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace testtable {
namespace {

using engine::Json;

// What the pixels of a drawn card show.
struct CardInk {
    int white = 0;
    int red = 0;
    int black = 0;
    int back = 0;

    bool isRedFace() const { return white > back && red > 0 && black == 0; }
    bool isBlackFace() const { return white > back && black > 0 && red == 0; }
    bool isBack() const { return back > white && red == 0; }
};

class RecordedHandRenderTest : public TableFixture {
protected:
    static constexpr int32_t kServerChannel = 40;

    void SetUp() override
    {
        ASSERT_TRUE(target.isValid());
        openTables(1);
        // The table's game data set, which the recording leaves out, makes it a real-money table.
        model(0)->mode = "real";
        const std::optional<std::string> text = engine.services().packagedFiles().readText("localnet/scenarios/hand.json");
        ASSERT_TRUE(text.has_value());
        const Json rules = Json::parse(*text)["gameServer"]["rules"];
        for (const Json& rule : rules.items()) {
            if (rule["on"].asString() == "packet" && rule["type"].asString() == "Enter") {
                recorded = rule["actions"];
            }
        }
        ASSERT_GT(recorded.size(), 5U);
    }

    // Hands the recorded packets that are due by `seconds` to the dispatcher, each in the frame of
    // its time, on the table's own server channel.
    void playUntil(double seconds)
    {
        for (; next < recorded.size(); ++next) {
            const Json action = recorded[next];
            const double at = action["delay"].asDouble();
            if (at > seconds) {
                break;
            }
            runner.advance(at - played);
            played = at;
            const Json packet = action["packet"];
            deliver(packet["header"]["type"].asString(), kServerChannel, packet["payload"]);
        }
        runner.advance(seconds - played);
        played = seconds;
    }

    BoardCardLayer* board() const { return view(0)->boardCardLayer(); }
    PlayerArea* seat(int32_t number) const { return view(0)->playerView()->player(number); }

    CardInk inkOf(const engine::render::PixelBuffer& pixels, const Card* card) const
    {
        CardInk ink;
        const std::optional<SDL_FPoint> centre = renderer.centreOf(card->node());
        if (!centre) {
            return ink;
        }
        // The middle of the card: its centre label and the face or back round it.
        const float halfWidth = 100 * Card::kSize.x * std::abs(card->scale().x) * 0.4F;
        const float halfHeight = 100 * Card::kSize.y * card->scale().y * 0.4F;
        for (float y = centre->y - halfHeight; y <= centre->y + halfHeight; y += 1) {
            for (float x = centre->x - halfWidth; x <= centre->x + halfWidth; x += 1) {
                const engine::Color colour = pixels.pixel(static_cast<int>(x), static_cast<int>(y));
                if (colour.r > 0.95F && colour.g > 0.95F && colour.b > 0.95F) {
                    ++ink.white;
                } else if (colour.r > 0.6F && colour.g < 0.3F && colour.b < 0.3F) {
                    ++ink.red;
                } else if (colour.r < 0.2F && colour.g < 0.2F && colour.b < 0.2F) {
                    ++ink.black;
                } else if (colour.b > 0.45F && colour.r < 0.3F) {
                    ++ink.back;
                }
            }
        }
        return ink;
    }

    const Card* holeCard(int32_t seatNumber, std::size_t index) const
    {
        return seat(seatNumber)->playercards[index].get();
    }

    engine::render::PixelBuffer drawn()
    {
        renderer.draw(true);
        return target.readPixels();
    }

    // The box a label's text takes on the target: its rectangle narrowed to the text's width as
    // its alignment places it.
    static SDL_FRect textBoxOn(const engine::render::SceneRenderer& on, const engine::Text* label)
    {
        SDL_FRect box = rectOn(on, label->node());
        const float share = std::min(1.0F, label->preferredWidth() / label->node()->transform().size.x);
        const float width = box.w * share;
        const int column = static_cast<int>(label->alignment()) % 3;
        box.x += column == 0 ? 0 : column == 1 ? (box.w - width) / 2 : box.w - width;
        box.w = width;
        return box;
    }

    engine::render::OffscreenTarget target{kScreenWidth, kScreenHeight};
    engine::render::SceneRenderer renderer{engine, target};
    Json recorded;
    std::size_t next = 0;
    double played = 0;
};

TEST_F(RecordedHandRenderTest, TheFlopAndTheShowdownShowTheirCardsPotsAndChips)
{
    // The flop has been dealt and turned; the table waits before the turn card.
    playUntil(4.5);
    EXPECT_EQ(board()->cardCount, 3);
    engine::render::PixelBuffer pixels = drawn();
    for (int32_t place = 0; place < 3; ++place) {
        SCOPED_TRACE(place);
        ASSERT_NE(board()->boardCard(place), nullptr);
        const CardInk ink = inkOf(pixels, board()->boardCard(place));
        // Qs, Jh, 2c.
        EXPECT_TRUE(place == 1 ? ink.isRedFace() : ink.isBlackFace()) << ink.white << " " << ink.red << " " << ink.black;
    }
    for (std::size_t index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        ASSERT_NE(holeCard(0, index), nullptr);
        ASSERT_NE(holeCard(3, index), nullptr);
        // The player's own Ah Kd face up, the other seat's cards face down.
        EXPECT_TRUE(inkOf(pixels, holeCard(0, index)).isRedFace());
        EXPECT_TRUE(inkOf(pixels, holeCard(3, index)).isBack());
    }
    EXPECT_TRUE(board()->totalPotGroup()->activeInHierarchy());
    EXPECT_EQ(board()->totalPotText()->text(), "$3");
    EXPECT_EQ(board()->mainPotText()->text(), "Pot: $3");

    // The river's pots: 2,100 less 100 rake in the main pot, 600 in a side pot.
    playUntil(10.2);
    EXPECT_EQ(board()->cardCount, 5);
    EXPECT_EQ(board()->mainPotText()->text(), "Pot: $20");
    EXPECT_TRUE(board()->sidePotGroup()->activeInHierarchy());
    EXPECT_EQ(board()->sidePotLabel(0)->text()->text(), "$6");
    EXPECT_EQ(board()->totalPotText()->text(), "$26");

    // The showdown: the losing hand turns up and the winner's chip flies with both pots, once.
    playUntil(10.5);
    for (int frame = 0; frame < 600 && board()->winChipNode() == nullptr; ++frame) {
        runner.frame();
    }
    ASSERT_NE(board()->winChipNode(), nullptr);
    runner.advance(0.2);
    pixels = drawn();
    for (std::size_t index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(inkOf(pixels, holeCard(3, index)).isBlackFace());
    }
    for (int32_t place = 0; place < 5; ++place) {
        EXPECT_FALSE(inkOf(pixels, board()->boardCard(place)).isBack()) << place;
    }
    EXPECT_EQ(board()->mainPotText()->text(), "");
    const ChipAmount* chip = board()->winChipNode()->getComponent<ChipAmount>();
    EXPECT_EQ(chip->text()->text(), "$26");
    const std::optional<SDL_FPoint> chipAt = renderer.centreOf(board()->winChipNode());
    ASSERT_TRUE(chipAt.has_value());
    int yellow = 0;
    for (int dy = -6; dy <= 6; ++dy) {
        for (int dx = -30; dx <= 30; ++dx) {
            const engine::Color colour = pixels.pixel(static_cast<int>(chipAt->x) + dx, static_cast<int>(chipAt->y) + dy);
            yellow += std::abs(colour.r - ChipAmount::kYellow.r) < 0.05F && std::abs(colour.g - ChipAmount::kYellow.g) < 0.05F
                    && std::abs(colour.b - ChipAmount::kYellow.b) < 0.05F
                ? 1
                : 0;
        }
    }
    EXPECT_GT(yellow, 20);

    // One flight for the one winner; the hand's finish clears the board and hands the turn on.
    runner.advance(3);
    EXPECT_EQ(board()->winChipNode(), nullptr);
    EXPECT_EQ(board()->cardCount, 0);
    EXPECT_EQ(board()->totalPotAmount, -1);
    EXPECT_TRUE(view(0)->delayQueue.empty());
}

TEST_F(RecordedHandRenderTest, AtTheRiverTheHandNumberAndThePotsStandApartAndClearOfTheSeats)
{
    playUntil(10.2);
    const engine::Node* felt = view(0)->tableView()->node();
    const engine::Text* hand = view(0)->tableView()->currentHand()->getComponent<engine::Text>();
    ASSERT_TRUE(hand->node()->activeInHierarchy());
    ASSERT_FALSE(hand->text().empty());
    const engine::Text* pot = board()->mainPotText();
    const engine::Text* sidePotTitle
        = board()->sidePotGroup()->find("SidePotMLText", engine::Lookup::IncludeInactive)->getComponent<engine::Text>();
    ASSERT_NE(felt, nullptr);
    // A phone upright and a taller one: the camera fits the table's width to both.
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{540, 1170}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine.services().device().setScreenSize({width, height});
        runner.frame();
        engine::render::OffscreenTarget screen(width, height);
        engine::render::SceneRenderer on(engine, screen);
        const SDL_FRect handBox = textBoxOn(on, hand);
        const std::vector<SDL_FRect> texts = {textBoxOn(on, pot), textBoxOn(on, sidePotTitle)};
        for (const SDL_FRect& other : texts) {
            EXPECT_FALSE(overlap(handBox, other)) << handBox.x << "," << handBox.y << " " << other.x << "," << other.y;
        }
        EXPECT_FALSE(overlap(texts[0], texts[1]));
        for (int32_t place = 0; place < 6; ++place) {
            // The name box's taken-seat and free-seat plates, the parts of the seat that are drawn.
            const engine::Node* box = seat(place)->node()->find(PlayerArea::kPlayerBox, engine::Lookup::IncludeInactive);
            ASSERT_NE(box, nullptr);
            for (std::string_view part : {PlayerBox::kInfoBox, PlayerBox::kEmptyBox}) {
                const engine::Node* plate = box->find(part, engine::Lookup::IncludeInactive);
                if (plate == nullptr || !plate->activeInHierarchy()) {
                    continue;
                }
                SCOPED_TRACE(std::to_string(place) + " " + std::string(part));
                const SDL_FRect seatBox = rectOn(on, plate);
                EXPECT_FALSE(overlap(handBox, seatBox));
                for (const SDL_FRect& other : texts) {
                    EXPECT_FALSE(overlap(other, seatBox));
                }
            }
        }
        // The table's rail lies inside the screen's width.
        const SDL_FRect rail = rectOn(on, felt);
        EXPECT_GE(rail.x, 0);
        EXPECT_LE(rail.x + rail.w, static_cast<float>(width));
    }
}

TEST_F(RecordedHandRenderTest, AtTheRiverTheSeatsShowTheirCardsTheBetTheRingAndTheDealerButton)
{
    // The player has bet 600 on the river and the other seat is to act.
    playUntil(9.7);
    // The other seat takes its time: four seconds of its ring, with no packet in between.
    runner.advance(4);
    engine::render::PixelBuffer pixels = drawn();
    for (std::size_t index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(inkOf(pixels, holeCard(0, index)).isRedFace());
        EXPECT_TRUE(inkOf(pixels, holeCard(3, index)).isBack());
    }
    const ChipAmount* bet = seat(0)->chipAmountGroup();
    ASSERT_TRUE(bet->node()->activeInHierarchy());
    EXPECT_EQ(bet->text()->text(), "$6");
    EXPECT_EQ(seat(0)->chipColorType, "Yellow");

    // Pixels of a colour round a node's centre on the drawn table.
    auto countNear = [&](const engine::Node* node, engine::Color colour, int reach) {
        const std::optional<SDL_FPoint> centre = renderer.centreOf(node);
        int found = 0;
        for (int dy = -reach; centre && dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const engine::Color at = pixels.pixel(static_cast<int>(centre->x) + dx, static_cast<int>(centre->y) + dy);
                found += std::abs(at.r - colour.r) < 0.06F && std::abs(at.g - colour.g) < 0.06F && std::abs(at.b - colour.b) < 0.06F ? 1 : 0;
            }
        }
        return found;
    };
    // The acting seat's ring fills round its avatar in the action colour; the player's has none.
    EXPECT_TRUE(seat(3)->isRunningTimer());
    EXPECT_FALSE(seat(0)->isRunningTimer());
    const engine::Node* ring = seat(3)->node()->find(PlayerArea::kProgressBar);
    ASSERT_NE(ring, nullptr);
    EXPECT_GT(countNear(ring, engine::Color::fromBytes(0x27, 0x7A, 0xF6), 40), 20);
    EXPECT_EQ(seat(0)->node()->find(PlayerArea::kProgressBar), nullptr);
    // The hand's numbers go into the bet's chips and the bet's yellow is drawn.
    EXPECT_GT(countNear(bet->node(), ChipAmount::kYellow, 20), 20);

    // The dealer button beside the dealer's seat, drawn.
    const DealerChip* button = view(0)->playerView()->dealerChip();
    ASSERT_TRUE(button->isShown());
    const engine::Vec2 avatar = seat(3)->node()->find(PlayerArea::kAvatarBox)->worldPosition();
    EXPECT_LT((button->node()->worldPosition() - avatar).length(), 1.0F);
    EXPECT_GT(countNear(button->node(), engine::Color::fromBytes(0xF4, 0xF1, 0xE8), 12), 40);
}

} // namespace
} // namespace testtable
