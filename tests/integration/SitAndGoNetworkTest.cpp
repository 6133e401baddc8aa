// The dealer's sit-and-go through the real stack against its shipped scenario: the player finds
// it in the lobby's sit-and-go list, registers from its row, and the dealer, its last seat taken,
// starts it and invites the player, whose client opens the table and is dealt in.
#include "core/Global.h"
#include "localnet/dealer/Dealer.h"
#include "lobby/LobbyBuilder.h"
#include "lobby/LobbyController.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "popups/CommonUiZephraRegisterPopup.h"
#include "table/scene/GameScene.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "tournaments/lists/TournamentBodyRowController.h"
#include "tournaments/lists/TournamentGamesController.h"

#include "tests/integration/NetworkFixture.h"
#include "tests/support/ScopedSettingsStore.h"

#include <gtest/gtest.h>

namespace testintegration {
namespace {

using testsupport::sourceDir;

// Joins the lobby and table scenes to a real HTTP client, and keeps pointers to what each scene
// builds. The network is not started here; the test does that with its own scenario file.
class SitAndGoNetworkTest : public NetworkFixture {
protected:
    SitAndGoNetworkTest()
    {
        engine.scenes().registerScene("IntroScene", [this](engine::Engine& owner) { lobby = LobbyBuilder::buildScene(owner); });
        // Runs when the table scene is built, which happens only after the dealer's invitation, so
        // tessary is null throughout the lobby part.
        GameScene::registerIn(engine, GameScene::Options(), [this](const GameScene::Parts& parts) { tessary = parts.tessary; });
    }

    // Clears the scenes while the HTTP client and settings store they may use are still
    // registered; those members are destroyed after this body.
    ~SitAndGoNetworkTest() override { engine.scenes().destroyAll(); }

    // Gives the first table's view, or null before the table scene exists, so it can be polled
    // from the lobby onwards.
    GameView* view() const { return tessary != nullptr ? tessary->viewAt(0) : nullptr; }

    engine::ScopedService<engine::HttpClient, engine::CurlHttpClient> http{engine.services(), engine};
    testsupport::ScopedSettingsStore stores{engine.services()};
    LobbyController* lobby = nullptr;
    Tessary* tessary = nullptr;
};

TEST_F(SitAndGoNetworkTest, RegisteringFromTheListSeatsThePlayerAndItsTableOpensWhenItStarts)
{
    // The server has to be running before the engine is attached and the login form is used.
    ASSERT_TRUE(network.startFile(sourceDir() / "localnet/scenarios/sit-and-go.json"));
    network.attach(engine);
    packageForNetwork();
    // A failed ASSERT inside a helper returns only from that helper. This wrapper ends the test
    // too, before the lobby is used without a login.
    ASSERT_NO_FATAL_FAILURE(logInThroughTheForm(lobby));
    lobby->OnClickSngGames();
    lobby->OnClickAll();
    auto* list = lobby->tournamentGamesView->getComponent<TournamentGamesController>();
    ASSERT_TRUE(frameUntil([&] { return list->isGetFirstData; }));

    // The dealer's sit-and-go ($1.80 + $0.20) among the registering micro-stakes ones.
    list->setFilterStakesType("micro");
    list->setFilterStateType("Registering");
    TournamentBodyRowController* row = nullptr;
    ASSERT_TRUE(frameUntil([&] {
        // Cleared on each frame so that a row found earlier is not kept after the list has
        // changed.
        row = nullptr;
        for (engine::Node* node : list->tableList) {
            auto* shown = node->getComponent<TournamentBodyRowController>();
            // Rows that are not active are passed over, because only a showing row can be pressed.
            if (node->activeSelf() && shown->getDataSet()["gameNumber"].asInt() == 300) {
                row = shown;
            }
        }
        return row != nullptr;
    }));
    EXPECT_EQ(row->getDataSet()["title"]["text"].asString(), "Turbo Six");
    // The dealer's own object, read directly, so the start and the seating are checked on the
    // server's side and not through what the client shows.
    localnet::dealer::SitAndGo& tournament = *network.dealer()->sitAndGo(300);
    EXPECT_FALSE(tournament.hasStarted());

    ASSERT_TRUE(engine.services().events().press(row->btnFrame->node()));
    CommonUiZephraRegisterPopup* sheet = CommonUiZephraRegisterPopup::zephraRegisterPopup;
    ASSERT_TRUE(frameUntil([&] { return sheet->isOpend(); }));
    sheet->onClickRegisterBtn();
    // No further player action is needed: this registration takes the last seat, and that starts
    // the tournament.
    ASSERT_TRUE(frameUntil([&] { return tournament.hasStarted(); }));
    // Exactly one join must arrive; a press that registered twice would show here.
    ASSERT_EQ(network.receivedPackets("TryJoin").size(), 1U);
    EXPECT_EQ(network.receivedPackets("TryJoin")[0]["payload"]["gameNumber"].asInt(), 300);
    const int seat = tournament.table().seatOf("ext-1001");
    // A negative seat would mean the player was not seated, and the waits below compare against
    // this number.
    ASSERT_GE(seat, 0);

    // Invited, the client opens the sit-and-go's table, enters it and is dealt in.
    ASSERT_TRUE(frameUntil([&] { return view() != nullptr && view()->model()->mySeat == seat; }, 15));
    ASSERT_EQ(network.receivedPackets("Enter").size(), 1U);
    EXPECT_EQ(network.receivedPackets("Enter")[0]["payload"]["gameNumber"].asInt(), 300);
    EXPECT_EQ(Global::global->playType, "SitGo");
    // The hand is fetched anew on each frame, as there may be none or a later one. Comparing hand
    // numbers within the same frame shows that the client follows the hand being dealt, not an
    // earlier one.
    ASSERT_TRUE(frameUntil([&] {
        const localnet::dealer::Hand* hand = tournament.table().hand();
        return hand != nullptr && hand->isDealt(seat) && view()->model()->handNumber == tournament.table().handNumber();
    }, 15));
}

} // namespace
} // namespace testintegration
