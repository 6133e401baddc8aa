// A watched six-seat table of the local network's dealer: the seats stand at their rows with
// their players' names and stacks, drawn off-screen so that every text fits its box, and a tap on
// the free seat takes it through the dealer (reserved, bought in, seated at the bottom).
#include "core/Global.h"
#include "localnet/dealer/Dealer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/webview/ConnectorPageSettings.h"
#include "session/GamesApiBuy.h"
#include "table/scene/GameScene.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/seats/PlayView.h"
#include "table/seats/PlayerBox.h"
#include "table/seats/inc_position.h"

#include "tests/integration/DealerTableFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace testintegration {
namespace {

using engine::Json;

const char* kScenario = R"({
    "accounts": [{"id": "demo", "internalToken": "internal-demo", "profile": {"externalId": "ext-1001", "nickname": "Demo"}}],
    "gameServer": {
        "rules": [{"on": "packet", "type": "RegisteredGames", "actions": [{"packet": {"header": {"type": "RegisteredGames"},
            "payload": {"elements": [{"gameNumber": 100, "tableNumber": 7, "playType": "Cash"}]}}}]}],
        "dealer": {"seed": 41, "tables": [{
        "gameNumber": 100, "tableNumber": 7, "title": "Mistvale 7", "seats": 6, "userSeat": 0, "seatOnEnter": false,
        "smallBlind": 50, "bigBlind": 100, "buyIn": 10000, "handPause": 30, "dealPause": 30,
        "opponents": [{"name": "Ava", "chip": 12550}, {"name": "Bram", "chip": 8000}, {"name": "Cato", "chip": 23375},
            {"name": "Dita", "chip": 10000}, {"name": "Elin", "chip": 5025}]}]}}})";

class SeatNetworkTest : public DealerTableFixture {
protected:
    PlayerArea* seat(int32_t number) const { return view()->playerView()->player(number); }
    // The lookup includes inactive nodes, so a label in a part of the box that is switched off is
    // found as well. The result is null when the path leads to no node or to a node without a
    // Text. The seat must already exist, so call this only after the wait at the start of the
    // test.
    engine::Text* text(int32_t number, std::string_view path) const
    {
        const engine::Node* node = seat(number)->playerBox()->node()->find(path, engine::Lookup::IncludeInactive);
        return node != nullptr ? node->getComponent<engine::Text>() : nullptr;
    }
};

TEST_F(SeatNetworkTest, AWatchedTableShowsItsPlayersAtTheirSeatsAndATapTakesTheFreeOne)
{
    openTheTable(kScenario);
    // Seat 5 belongs to the last opponent in the scenario, so the test waits for that seat to be
    // built and occupied as well as for all six places. The null checks come first because the
    // view and the seats do not exist in the first frames.
    ASSERT_TRUE(frameUntil([&] {
        return view() != nullptr && view()->playerView()->seatPlaceCount() == 6 && seat(5) != nullptr && seat(5)->model_isSeat;
    }, 10));
    // -1 means that the player holds no seat; the same field turns to 0 once the free seat is
    // taken.
    EXPECT_EQ(view()->model()->mySeat, -1);
    runner.advance(0.5);

    // The opponents sit on seats 1 to 5 at rows 1 to 5, each box with its name and stack.
    const char* names[] = {"Ava", "Bram", "Cato", "Dita", "Elin"};
    // Whole amounts lose their decimals: 8000 is shown as 80, while 5025 is shown as 50.25.
    const char* stacks[] = {"125.50", "80", "233.75", "100", "50.25"};
    for (int32_t number = 1; number <= 5; ++number) {
        EXPECT_EQ(seat(number)->positionNum, number);
        EXPECT_EQ(seat(number)->node()->transform().localPosition, inc_position::getPlayerAreaPosition(6, number, 0));
        EXPECT_EQ(text(number, PlayerBox::kNickNameText)->text(), names[number - 1]) << "seat " << number;
        // The stack is searched for inside the text rather than compared with all of it, so other
        // words in the same label do not fail the test.
        EXPECT_NE(text(number, PlayerBox::kInfoText)->text().find(stacks[number - 1]), std::string::npos)
            << text(number, PlayerBox::kInfoText)->text();
    }
    EXPECT_EQ(text(0, PlayerBox::kJoinTableTxt)->text(), "JOIN");

    // Drawn, every name and stack fits inside its box, and the free seat's box shows its colour.
    engine::render::OffscreenTarget target{kWidth, kHeight};
    engine::render::SceneRenderer renderer{engine, target};
    ASSERT_TRUE(target.isValid());
    renderer.draw(true);
    const engine::render::PixelBuffer pixels = target.readPixels();
    // Setting SEAT_SCREENSHOT to a file path saves the drawn table there for a look by eye; the
    // checks are the same without it.
    if (const char* file = std::getenv("SEAT_SCREENSHOT")) {
        pixels.savePng(file);
    }
    for (int32_t number = 1; number <= 5; ++number) {
        for (std::string_view path : {PlayerBox::kNickNameText, PlayerBox::kInfoText}) {
            const engine::Text* label = text(number, path);
            // The width the text asks for must not exceed the width of its own node, otherwise a
            // name or stack would spill over or be cut.
            EXPECT_LE(label->preferredWidth(), label->node()->transform().size.x) << "seat " << number << " " << path;
        }
        const auto centre = renderer.centreOf(seat(number)->playerBox()->node()->find(PlayerBox::kInfoBox));
        ASSERT_TRUE(centre.has_value());
        EXPECT_GT(centre->x, 0);
        EXPECT_LT(centre->x, kWidth);
        EXPECT_GT(centre->y, 0);
        EXPECT_LT(centre->y, kHeight);
    }
    const engine::Node* freeBox = seat(0)->playerBox()->node()->find(PlayerBox::kEmptyBox);
    const auto freeCentre = renderer.centreOf(freeBox);
    ASSERT_TRUE(freeCentre.has_value());
    const engine::Color expected = freeBox->getComponent<engine::Image>()->color();
    // The sample lies 30 pixels left of the centre, because a label drawn over the middle, such as
    // JOIN, would hide the colour of the box.
    const engine::Color drawn = pixels.pixel(static_cast<int>(freeCentre->x) - 30, static_cast<int>(freeCentre->y));
    EXPECT_NEAR(drawn.r, expected.r, 0.02) << drawn.toHtml();
    EXPECT_NEAR(drawn.g, expected.g, 0.02) << drawn.toHtml();

    // A tap on the free seat: the count, the reservation, the buy-in and the seat at the bottom.
    const engine::Camera* camera = tessary->mainCamera();
    // The seat's world position is projected with the same width and height as the drawing target,
    // so the touch lands on the box. One frame runs between press and release so that the press is
    // handled before it ends.
    engine.services().events().touchBegan(camera->worldToScreenPoint(seat(0)->playerBox()->node()->worldPosition(), {kWidth, kHeight}));
    runner.frame();
    engine.services().events().touchEnded({0, 0});
    ASSERT_TRUE(frameUntil([&] { return !network.receivedPackets("TryJoin").empty(); }, 5));
    EXPECT_EQ(network.receivedPackets("TryJoin")[0]["payload"]["request"]["tableSeat"].asInt(), 0);
    // The buy-in is sent only after the stamp has arrived in the model, by which time seat 0 must
    // be the reserved one.
    ASSERT_TRUE(frameUntil([&] { return !view()->model()->buytimpStamp.empty(); }, 5));
    EXPECT_EQ(view()->model()->reservedSeat, 0);
    // This is exactly the table's buyIn, so the stack checked at the end reads 100.
    GamesApiBuy::gamesApiBuy->sendMessage_BuyChip(0, 10000);
    ASSERT_TRUE(frameUntil([&] { return view()->model()->mySeat == 0; }, 5));
    // Row 0 is the player's own place at the bottom; seat and row are both 0 here, so the table
    // does not have to turn.
    EXPECT_EQ(seat(0)->positionNum, 0);
    EXPECT_EQ(text(0, PlayerBox::kNickNameText)->text(), "Demo");
    EXPECT_NE(text(0, PlayerBox::kInfoText)->text().find("100"), std::string::npos);
}

} // namespace
} // namespace testintegration
