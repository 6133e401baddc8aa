// A cash table's buy-in through the real stack: the local game server of the buy-in scenario
// asks for a buy-in once the table is entered, the table's sheet slides up with the table's
// limits and the balance from the back-end, and the amount the player buys goes back as a
// buy-chip request whose result arrives; closing the sheet instead withdraws the buy-in.
#include "core/Global.h"
#include "platform/device/DeviceInfo.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "popups/BuyInSheetLayout.h"
#include "popups/CommonUiBuyInPopup.h"
#include "table/scene/GameScene.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"

#include "tests/integration/NetworkFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace testintegration {
namespace {

using engine::Json;

class BuyInNetworkTest : public NetworkFixture {
protected:
    BuyInNetworkTest()
    {
        engine.services().device().setScreenSize({540, 960});
        engine.scenes().registerScene("IntroScene", [](engine::Engine&) {});
        GameScene::registerIn(engine, GameScene::Options(), [this](const GameScene::Parts& parts) { tessary = parts.tessary; });
    }

    ~BuyInNetworkTest() override { engine.scenes().destroyAll(); }

    void openTheTable()
    {
        std::ifstream file(testsupport::sourceDir() / "localnet/scenarios/buy-in.json", std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        startNetwork(text.str().c_str());
        packageForNetwork();
        Global* state = engine.scenes().createRoot("Global")->addComponent<Global>();
        runner.frame();
        state->internalToken = "internal-demo";
        state->gameNumber = 100;
        state->tableNumber = 7;
        state->playType = "Cash";
        engine.scenes().loadScene("GameScene");
    }

    CommonUiBuyInPopup* sheet() const
    {
        GameView* view = tessary != nullptr ? tessary->viewAt(0) : nullptr;
        return view != nullptr ? view->buyInPopup() : nullptr;
    }

    engine::ScopedService<engine::HttpClient, engine::CurlHttpClient> http{engine.services(), engine};
    Tessary* tessary = nullptr;
};

TEST_F(BuyInNetworkTest, TheTablesBuyInRequestOpensTheSheetAndTheAmountBoughtGoesBack)
{
    openTheTable();
    ASSERT_TRUE(frameUntil([&] { return sheet() != nullptr && sheet()->isCompletelyOpened; }, 10));
    CommonUiBuyInPopup* buyIn = sheet();
    EXPECT_EQ(buyIn->form(), CommonUiBuyInPopup::Form::CashBuyIn);
    EXPECT_EQ(buyIn->minBalance, 2000);
    EXPECT_EQ(buyIn->maxBalance, 10000);
    EXPECT_EQ(buyIn->userAmount, 250000);
    EXPECT_EQ(buyIn->buyInAmountValueInput()->text(), "40");
    EXPECT_EQ(buyIn->label(buyin_sheet::kTableValue)->text(), "Mistvale 7");

    // The player types 55.5 over the default amount and leaves the field.
    engine::InputField* field = buyIn->buyInAmountValueInput();
    field->select();
    field->setCaretPosition(static_cast<int>(field->text().size()));
    while (field->backspace()) {
    }
    ASSERT_TRUE(field->typeText("55.5"));
    field->deselect();
    EXPECT_EQ(buyIn->requestBuyChip, 5550);
    ASSERT_TRUE(engine.services().events().press(buyIn->sheetPart(buyin_sheet::kBuyInBtn)));
    ASSERT_TRUE(frameUntil([&] { return !network.receivedPackets("BuyChip").empty(); }));
    const Json sent = network.receivedPackets("BuyChip").front();
    EXPECT_EQ(sent["payload"].dump(), R"({"currency":{"type":"Cash","value":5550},"timestamp":"1767225601000"})");
    EXPECT_EQ(sent["header"]["channel"].asInt(), 0);
    // The buy-in result clears the amount asked for.
    ASSERT_TRUE(frameUntil([&] { return tessary->viewAt(0)->model()->requestBuyChip == 0; }));
    EXPECT_TRUE(buyIn->getHidden());
}

TEST_F(BuyInNetworkTest, ClosingTheSheetWithdrawsTheBuyInWithANullCurrency)
{
    openTheTable();
    ASSERT_TRUE(frameUntil([&] { return sheet() != nullptr && sheet()->isCompletelyOpened; }, 10));
    ASSERT_TRUE(engine.services().events().press(sheet()->sheetPart(buyin_sheet::kCloseBtn)));
    ASSERT_TRUE(frameUntil([&] { return !network.receivedPackets("BuyChip").empty(); }));
    EXPECT_EQ(network.receivedPackets("BuyChip").front()["payload"].dump(),
        R"({"currency":null,"timestamp":"1767225601000"})");
    ASSERT_TRUE(frameUntil([&] { return sheet()->getHidden(); }));
    EXPECT_FALSE(sheet()->isCompletelyOpened);
}

} // namespace
} // namespace testintegration
