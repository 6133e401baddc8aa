// The client's scenes as the fuzz targets build them.
#include "fuzz/FuzzScenes.h"

#include "fuzz/FuzzInput.h"
#include "packets/GamesApiCo.h"
#include "packets/GamesApiPlay.h"
#include "packets/GamesApiPlayerNote.h"
#include "packets/GamesApiSelection.h"
#include "packets/GamesApiSys.h"
#include "packets/GamesApiTournament.h"
#include "platform/engine/Engine.h"
#include "platform/files/PackagedFiles.h"
#include "platform/http/HttpClient.h"
#include "server/RestCash.h"
#include "server/SocketController.h"
#include "session/GamesApi.h"
#include "session/GamesApiBuy.h"
#include "session/GamesApiConnect.h"
#include "session/GamesApiDataSet.h"
#include "session/MessageController.h"
#include "session/RegisteredGamesController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/PokerModel.h"
#include "table/scene/Tessary.h"

namespace fuzz {

void useRepositoryWithoutNetwork()
{
    static const bool done = [] {
        engine::PackagedFiles::setRoot(sourceDir());
        engine::HttpClient::setCurrent(nullptr);
        return true;
    }();
    (void)done;
}

void buildTableScene(engine::Engine& owner, TableBridge bridge)
{
    engine::Node* root = owner.scenes().createRoot("GameRoot");
    Tessary* tessary = root->addComponent<Tessary>();
    root->addComponent<PokerModel>();
    root->addComponent<MessageController>();
    root->addComponent<GamesApiConnect>();
    root->addComponent<CtrUI>();
    root->addComponent<GamesApi>();
    root->addComponent<GamesApiDataSet>();
    root->addComponent<GamesApiBuy>();
    root->addComponent<GamesApiPlay>();
    root->addComponent<GamesApiCo>();
    root->addComponent<GamesApiSelection>();
    root->addComponent<GamesApiTournament>();
    root->addComponent<GamesApiSys>();
    root->addComponent<GamesApiPlayerNote>();
    root->addComponent<RegisteredGamesController>();
    root->addComponent<RestCash>();
    if (bridge == TableBridge::With) {
        root->addComponent<SocketController>();
    }
    tessary->addGameView(0);
}

} // namespace fuzz
