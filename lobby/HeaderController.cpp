// The lobby header.
#include "lobby/HeaderController.h"

#include "core/Global.h"
#include "lobby/LobbyBackNavigation.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLayout.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "core/SceneNames.h"
#include "tournaments/page/TournamentDetailPanel.h"

#include <string>
#include <vector>

void HeaderController::SetHeaderTitle(LobbyMenu /*view*/)
{
    engine::log::debug("lobby: the header's titles are not built yet");
    if (logo != nullptr) {
        logo->node()->setActive(true);
    }
    if (headerTitle != nullptr) {
        headerTitle->setText({});
        headerTitle->node()->setActive(false);
    }
}

void HeaderController::setActiveSideNaviIcon(bool isActive)
{
    if (sideNaviButton != nullptr) {
        sideNaviButton->setActive(isActive);
    }
    if (backButton != nullptr) {
        backButton->setActive(!isActive);
    }
}

void HeaderController::setActiveMultitableIcon(bool isActive)
{
    if (MultitableButton != nullptr) {
        MultitableButton->setActive(isActive);
    }
}

void HeaderController::updateBalanceText(bool /*justUpdating*/)
{
    engine::log::debug("lobby: the header's balance text is not built yet");
}

LobbyController* HeaderController::lobbyRoot() const
{
    engine::Node* parent = node()->parent();
    return parent != nullptr ? parent->getComponent<LobbyController>() : nullptr;
}

namespace {

// Every descendant in hierarchy order, hidden ones included.
void collectDescendants(engine::Node* node, std::vector<engine::Node*>& found)
{
    for (engine::Node* child : node->children()) {
        found.push_back(child);
        collectDescendants(child, found);
    }
}

} // namespace

engine::Node* HeaderController::bigLobbyDim() const
{
    const LobbyController* lobby = lobbyRoot();
    return lobby != nullptr && lobby->bigLobbyView != nullptr
        ? lobby->bigLobbyView->find(lobby_layout::kBigLobbyDimName, engine::Lookup::IncludeInactive)
        : nullptr;
}

bool HeaderController::_closeBigLobbyDimIfOpened()
{
    engine::Node* dim = bigLobbyDim();
    if (dim == nullptr || !dim->activeSelf() || dim->parent() == nullptr) {
        return false;
    }
    std::vector<engine::Node*> below;
    collectDescendants(dim->parent(), below);
    for (engine::Node* container : below) {
        if (container->name().find("Container") == std::string::npos || !container->activeSelf()) {
            continue;
        }
        std::vector<engine::Node*> inside;
        collectDescendants(container, inside);
        for (engine::Node* candidate : inside) {
            if (candidate->name().find("Panel") == std::string::npos) {
                continue;
            }
            if (auto* panel = candidate->getComponent<TournamentDetailPanel>()) {
                panel->closePanel(false);
                return true;
            }
        }
    }
    return false;
}

void HeaderController::OnClickBackButton()
{
    if (_closeBigLobbyDimIfOpened()) {
        return;
    }
    LobbyController* lobby = lobbyRoot();
    Global* state = Global::global;
    if (lobby == nullptr || state == nullptr) {
        engine::log::warn("lobby: the back button found no lobby root");
        return;
    }
    LobbyBackNavigation::Selections selections;
    selections.selectedPlayView = state->selectedPlayView;
    selections.isSystemWideInCashGame = state->isSystemWideInCashGame;
    selections.selectedBigLobbyTournamentType = state->selectedBigLobbyTournamentType;
    selections.selectedBigLobbyGameNumber = state->selectedBigLobbyGameNumber;
    const LobbyBackNavigation::Step step = LobbyBackNavigation::stepFrom(state->currentIntroView, selections);
    using Action = LobbyBackNavigation::Action;
    switch (step.action) {
    case Action::Nothing:
        break;
    case Action::SwitchView:
        lobby->setActiveView(step.view);
        if (step.markHomeTab) {
            lobby->markFooterTab("Home");
        }
        break;
    case Action::OpenMyTournaments:
        lobby->OnClickMyTournaments();
        break;
    case Action::OpenMessageCenter:
        lobby->OnClickMessageCenter();
        break;
    case Action::LoadTableScene:
        state->isSystemWideInCashGame = false;
        engine().scenes().loadScene(std::string(SceneNames::kTableScene));
        break;
    case Action::GoTournamentList:
        lobby->GoTournamentList();
        break;
    case Action::OpenBigLobby:
        lobby->OnClickBigLobby();
        break;
    }
}

void HeaderController::OnRegisteredTournamentGames(const std::vector<engine::Json>& /*cashGames*/,
    const std::vector<engine::Json>& /*fleetorGames*/, const std::vector<engine::Json>& /*pooledRunningGames*/,
    const std::vector<engine::Json>& /*sngRunningGames*/, const std::vector<engine::Json>& /*scheduledRunningGames*/,
    const std::vector<engine::Json>& /*fleetorSatelliteGames*/)
{
    engine::log::debug("lobby: the header's multi-table choice is not built yet");
}
