// The table scene "GameScene".
#include "table/scene/GameScene.h"

#include "core/EffectManager.h"
#include "core/SceneNames.h"
#include "core/lib_sound.h"
#include "packets/GamesApiCo.h"
#include "packets/GamesApiPlay.h"
#include "packets/GamesApiPlayerNote.h"
#include "packets/GamesApiSelection.h"
#include "packets/GamesApiSys.h"
#include "packets/GamesApiTournament.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Camera.h"
#include "server/CtrLog.h"
#include "server/RestCash.h"
#include "server/RestConfiguration.h"
#include "server/SessionController.h"
#include "server/SocketController.h"
#include "server/restAccount.h"
#include "session/AccountApi.h"
#include "session/GamesApiBalance.h"
#include "session/GamesApi.h"
#include "session/GamesApiBuy.h"
#include "session/GamesApiConnect.h"
#include "session/GamesApiDataSet.h"
#include "session/Login.h"
#include "session/MessageController.h"
#include "session/RegisteredGamesController.h"
#include "table/controls/TableInfoViewBuilder.h"
#include "table/controls/TableInfoViewController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/CtrUIAniCombination.h"
#include "table/scene/CtrUiCondition.h"
#include "table/scene/CtrUiPopup.h"
#include "table/scene/CtrUiPreference.h"
#include "table/scene/CtrUiSeat.h"
#include "table/scene/GameViewBuilder.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/MultiTableBuilder.h"
#include "table/scene/PokerModel.h"
#include "table/scene/Tessary.h"
#include "table/seats/AvatarWheel.h"

// Builds the table scene's node tree, puts the controllers side by side on its root and hands the
// main pieces back as Parts. The controllers go through Options::add, so a double registered for a
// type takes that type's place in the order and nothing else changes. registerIn keeps the
// builder, its options and a callback under the scene name, and each load runs them again. The
// avatar wheel's static save hooks are pointed at the back-end clients on the way. The assertion
// ties this name to the one in SceneNames, so changing only one of them fails to compile.
static_assert(GameScene::kName == SceneNames::kTableScene);

GameScene::Parts GameScene::build(engine::Engine& engine)
{
    // Empty options hold no makers and no quiet flag, so each add falls back to the plain
    // component and the bridge stays switched on.
    return build(engine, Options());
}

GameScene::Parts GameScene::build(engine::Engine& engine, const Options& options)
{
    // Parts holds plain pointers and owns nothing; they are good only while the scene's nodes
    // live.
    Parts parts;
    engine::Node* root = engine.scenes().createRoot("GameRoot");
    parts.root = root;
    // The root's parts come first: the scene root takes them up when it is created.
    root->createChild("Main Camera")->addComponent<engine::Camera>();
    // The view builder makes the nodes first and the component is added to the finished node, so a
    // double finds the same nodes as the real controller.
    parts.tableInfoView = options.add<TableInfoViewController>(*TableInfoViewBuilder::build(root));
    parts.multiTableBar = options.add<MultiTableBarView>(*MultiTableBuilder::buildBar(root));
    // The scene's own table view is slot 0.
    GameViewBuilder::build(root, "GameView")->transform().localPosition = {Tessary::kTableOffsetX, Tessary::kTableY};
    parts.tessary = options.add<Tessary>(*root);
    parts.pokerModel = options.add<PokerModel>(*root);
    parts.messages = options.add<MessageController>(*root);
    parts.connect = options.add<GamesApiConnect>(*root);
    parts.ctrUI = options.add<CtrUI>(*root);
    options.add<CtrUIAniCombination>(*root);
    options.add<CtrUiPopup>(*root);
    options.add<CtrUiCondition>(*root);
    options.add<CtrUiPreference>(*root);
    options.add<CtrUiSeat>(*root);
    options.add<GamesApi>(*root);
    options.add<GamesApiDataSet>(*root);
    options.add<RegisteredGamesController>(*root);
    options.add<Login>(*root);
    options.add<AccountApi>(*root);
    options.add<GamesApiPlay>(*root);
    options.add<GamesApiCo>(*root);
    options.add<GamesApiSelection>(*root);
    options.add<GamesApiTournament>(*root);
    options.add<GamesApiBuy>(*root);
    options.add<GamesApiBalance>(*root);
    options.add<GamesApiSys>(*root);
    options.add<GamesApiPlayerNote>(*root);
    options.add<RestConfiguration>(*root);
    options.add<RestCash>(*root);
    options.add<restAccount>(*root);
    // The table's avatar wheel saves through the back-end's profile and preference calls.
    AvatarWheel::saveProfile = [](const engine::Json& profile, std::function<void(bool)> done) {
        // The hook captures nothing from this build and looks the client up at each save, so it
        // follows whichever client exists then. With none, the save is reported as failed at once
        // instead of leaving the wheel waiting.
        if (restAccount::raccount == nullptr) {
            done(false);
            return;
        }
        // Both handlers hold their own copy of the callback because the reply arrives after this
        // function has returned. Only success or failure is passed on, not the reply's content.
        restAccount::raccount->SetProfile(profile).then([done](const engine::Json&) { done(true); }).catchError([done](const auto&) {
            done(false);
        });
    };
    AvatarWheel::savePreference = [](const engine::Json& preference, std::function<void(bool)> done) {
        // The same pattern as for the profile: no client means an immediate failure.
        if (RestConfiguration::restConfiguration == nullptr) {
            done(false);
            return;
        }
        RestConfiguration::restConfiguration->setPreference(preference)
            .then([done](const engine::Json&) { done(true); })
            .catchError([done](const auto&) { done(false); });
    };
    options.add<SessionController>(*root);
    options.add<CtrLog>(*root);
    // The sound manager keeps its own root across scene loads; the one the lobby made first stays
    // and this one removes itself.
    options.add<lib_sound>(*engine.scenes().createRoot("Sound"));
    options.add<EffectManager>(*root);
    parts.bridge = options.add<SocketController>(*root);
    // A quiet bridge is disabled rather than left out, so parts.bridge is set either way. A double
    // standing in for the bridge is switched off too.
    if (options.isBridgeQuiet()) {
        parts.bridge->setEnabled(false);
    }
    // Needs both the table view built near the top and the Tessary component, so it can only be
    // read after they exist.
    parts.firstView = parts.tessary->viewAt(0);
    return parts;
}

void GameScene::registerIn(engine::Engine& engine)
{
    // The empty braces make an empty callback, which the builder tests for and skips.
    registerIn(engine, Options(), {});
}

void GameScene::registerIn(engine::Engine& engine, Options options, std::function<void(const Parts&)> onBuilt)
{
    // The stored function takes over the options and the callback, so the caller's own may go away
    // after this call. The makers run again on every load with copies of the same arguments; a
    // pointer among them must therefore stay valid for later loads too.
    engine.scenes().registerScene(
        std::string(kName), [options = std::move(options), onBuilt = std::move(onBuilt)](engine::Engine& owner) {
            // These parts live only for this load. The callback gets them by reference and has to
            // copy the pointers it wants to keep.
            const Parts parts = build(owner, options);
            if (onBuilt) {
                onBuilt(parts);
            }
        });
}

bool GameScene::isGameServerConnected()
{
    // A bridge that does not exist counts as not connected, so this can be asked before the scene
    // is built.
    return SocketController::socketManager != nullptr && SocketController::socketManager->isConnected;
}
