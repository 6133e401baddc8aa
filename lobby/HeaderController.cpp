// The lobby header.
#include "lobby/HeaderController.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/SceneNames.h"
#include "lobby/HeaderTitle.h"
#include "lobby/LobbyBackNavigation.h"
#include "lobby/LobbyController.h"
#include "lobby/LobbyLayout.h"
#include "lobby/SideNaviController.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/routines/PromiseAwait.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "server/RestCash.h"
#include "session/gameTable.h"

#include <string>
#include <vector>

namespace {

// Runs the lobby header: the title or logo for the current view, the back and multi-table buttons,
// the balance label and the dim behind panels. Most decisions are made elsewhere or in static
// helpers (HeaderTitle for titles, LobbyBackNavigation for the back step), and the code here
// gathers their input from Global and carries out the result. The multi-table button depends on
// the tracker's last report, which fills registeredRunningGames. Missing nodes, state or services
// make a step do nothing, in some cases with a warning in the log.
bool hasToken()
{
    return Global::global != nullptr && !Global::global->internalToken.empty();
}

} // namespace

// ---- Start ----

void HeaderController::start()
{
    const Global* state = Global::global;
    if (state != nullptr && state->colorConfig.isObject()) {
        if (auto* background = node()->getComponent<engine::Image>()) {
            const engine::Json common = state->colorConfig["common"];
            // The fixed colour is used only when the configuration exists but has no "common"
            // object. Without a configuration the background is not touched.
            background->setColor(Format::ParseColor(common.isObject() ? common["mainBg"].asString() : "#102544"));
        }
    }
    const engine::DeviceInfo& device = engine().services().device();
    // iPads also report iOS, so the model name is what keeps them out of the shift.
    if (device.isIOS() && device.model().find("iPad") == std::string::npos) {
        for (engine::Node* moved : {logo != nullptr ? logo->node() : nullptr,
                 headerTitle != nullptr ? headerTitle->node() : nullptr}) {
            if (moved != nullptr) {
                moved->transform().localPosition.y -= kIPhoneOffset;
            }
        }
    }
}

void HeaderController::onEnable()
{
    // The balance is asked for again each time the header is enabled, so it is refreshed on return
    // to the lobby.
    setAvatarBalanceText();
}

// ---- Title ----

void HeaderController::SetHeaderTitle(LobbyMenu view)
{
    const HeaderTitle::Choice choice = HeaderTitle::choiceFor(view, Global::global);
    switch (choice.kind) {
    // The title or logo of the previous view stays up.
    case HeaderTitle::Choice::Kind::Unchanged:
        break;
    case HeaderTitle::Choice::Kind::Logo:
        _SetTitle(false, {});
        break;
    case HeaderTitle::Choice::Kind::Title:
        _SetTitle(true, choice.title);
        break;
    }
}

void HeaderController::_SetTitle(bool isShow, const std::string& title)
{
    // The logo is switched before the check for a title label, so it still follows the view when
    // there is no label.
    if (logo != nullptr) {
        logo->node()->setActive(!isShow);
    }
    if (headerTitle == nullptr) {
        return;
    }
    headerTitle->node()->setActive(isShow);
    // The title arrives in English and is translated here. The logo case passes an empty title,
    // which clears the label without a lookup.
    headerTitle->setText(title.empty() ? std::string() : HeaderTitle::shownText(title));
}

std::string HeaderController::_GetSubTournamentCategoryText(TournamentCategory /*category*/) const
{
    return HeaderTitle::categoryText(
        Global::global != nullptr ? Global::global->selectedTournamentCategory : TournamentCategory::None);
}

// ---- Buttons ----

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

void HeaderController::OnClickSideNavigationButton()
{
    auto* navigation = sideNavigationView != nullptr ? sideNavigationView->getComponent<SideNaviController>() : nullptr;
    if (navigation == nullptr) {
        engine::log::warn("lobby: the header has no side navigation to open");
        return;
    }
    navigation->openSideNavigation();
}

// ---- Multi-table button ----

void HeaderController::OnRegisteredTournamentGames(const std::vector<engine::Json>& registeredCashGames,
    const std::vector<engine::Json>& registeredFleetorGames, const std::vector<engine::Json>& registeredPooledRunningGames,
    const std::vector<engine::Json>& registeredSngRunningGames,
    const std::vector<engine::Json>& registeredScheduledRunningGames,
    const std::vector<engine::Json>& registeredFleetorSatelliteGames)
{
    // Built from nothing on each report, so a game missing from the new lists drops out. The order
    // of the add calls matters: the first entry is what the multi-table button falls back to, so
    // cash games come before fast-fold pools, and those before the tournaments.
    std::vector<engine::Json> games;
    const auto add = [&games](const std::vector<engine::Json>& list) {
        for (const engine::Json& entry : list) {
            bool seen = false;
            for (const engine::Json& kept : games) {
                // One game can be reported in several lists. Lists A, B and B, C give A, B, C,
                // with B kept where it first appeared. The comparison covers the whole entry, so
                // two entries for the same game with different contents both stay.
                seen = seen || kept.sameNode(entry) || kept == entry;
            }
            if (!seen) {
                games.push_back(entry);
            }
        }
    };
    add(registeredCashGames);
    add(registeredFleetorGames);
    add(registeredPooledRunningGames);
    add(registeredSngRunningGames);
    add(registeredScheduledRunningGames);
    if (Global::global != nullptr && Global::global->isNextPahseAccount()) {
        add(registeredFleetorSatelliteGames);
    }
    registeredRunningGames = std::move(games);
}

engine::Json HeaderController::runningGameToOpen(const std::vector<engine::Json>& games, int32_t gameNumber,
    const std::string& playType, int32_t selectedLastGameNumber)
{
    if (games.empty()) {
        return {};
    }
    // gameNumber and playType only tell whether a game has been played; the match itself is on
    // selectedLastGameNumber. With running games 11 and 12 and a last game of 12, entry 12 is
    // opened; with a last game of 99, or before any game, entry 11 is.
    if (gameNumber >= 1 && !playType.empty()) {
        for (const engine::Json& entry : games) {
            // The type is checked first, so an entry without a numeric game number is passed over
            // instead of being read as a number.
            if (entry["gameNumber"].isNumber() && entry["gameNumber"].asInt() == selectedLastGameNumber) {
                return entry;
            }
        }
    }
    return games.front();
}

void HeaderController::OnClickMultitableButton()
{
    const Global* state = Global::global;
    if (state == nullptr) {
        return;
    }
    const engine::Json entry
        = runningGameToOpen(registeredRunningGames, state->gameNumber, state->playType, state->selectedLastGameNumber);
    // An empty entry means no game is running, and the tap has no effect.
    if (entry.isEmpty()) {
        return;
    }
    if (gameTable::gtable == nullptr) {
        engine::log::warn("lobby: no table opener for the multi-table button");
        return;
    }
    // Entries without "entryIndexes" pass an empty value in its place.
    gameTable::gtable->gameStart(entry, entry.has("entryIndexes") ? entry["entryIndexes"] : engine::Json(), false);
}

// ---- Balance ----

void HeaderController::setAvatarBalanceText()
{
    // Without a token no request is made and the label keeps its present text.
    if (!hasToken()) {
        return;
    }
    if (RestCash::restCash == nullptr) {
        engine::log::warn("lobby: no balance client for the header");
        return;
    }
    startRoutine(askBalance());
}

engine::Routine HeaderController::askBalance()
{
    // A failed request leaves the label as it is.
    const engine::Settled<engine::Json> answer = co_await RestCash::restCash->getCashBalance();
    // Only the success of the request is tested here. The amount shown is read from
    // Global::cashAmount, not from this answer.
    if (answer) {
        showBalance();
    }
}

void HeaderController::showBalance()
{
    if (avatarBalanceText != nullptr && Global::global != nullptr) {
        avatarBalanceText->setText(Format::ToDollarFormat(Global::global->cashAmount, 1, true));
    }
}

void HeaderController::updateBalanceText(bool justUpdating)
{
    if (!hasToken()) {
        return;
    }
    if (justUpdating) {
        showBalance();
    } else {
        setAvatarBalanceText();
    }
}

// ---- Dim ----

void HeaderController::activateDim()
{
    if (dim != nullptr) {
        dim->node()->setActive(true);
    }
}

void HeaderController::deactivateDim(bool immediateClose)
{
    if (dim == nullptr) {
        return;
    }
    // Without immediateClose the image keeps the alpha that applyDimColor last gave it, and the
    // next activateDim shows it at that strength.
    dim->node()->setActive(false);
    if (immediateClose) {
        dim->setAlpha(0);
    }
}

void HeaderController::applyDimColor(float r, float g, float b, float a)
{
    if (dim != nullptr) {
        dim->setColor(engine::Color(r, g, b, a));
    }
}

LobbyController* HeaderController::lobbyRoot() const
{
    // Looks exactly one level up, so the header has to remain a direct child of the node that
    // carries LobbyController.
    engine::Node* parent = node()->parent();
    return parent != nullptr ? parent->getComponent<LobbyController>() : nullptr;
}

namespace {

// Every descendant in hierarchy order, hidden ones included.
void collectDescendants(engine::Node* node, std::vector<engine::Node*>& found)
{
    for (engine::Node* child : node->children()) {
        // A node is stored before its own children: A with child A1, followed by B, gives A, A1,
        // B. An outer panel container is therefore tried before one nested in it.
        found.push_back(child);
        collectDescendants(child, found);
    }
}

} // namespace

engine::Node* HeaderController::bigLobbyDim() const
{
    const LobbyController* lobby = lobbyRoot();
    // Inactive nodes are included because the dim is hidden while no panel is open and must still
    // be found then.
    return lobby != nullptr && lobby->bigLobbyView != nullptr
        ? lobby->bigLobbyView->find(lobby_layout::kBigLobbyDimName, engine::Lookup::IncludeInactive)
        : nullptr;
}

bool HeaderController::_closeBigLobbyDimIfOpened()
{
    const LobbyController* lobby = lobbyRoot();
    // While another view is showing, panels left open on the hidden tournament page do not count,
    // and the back button navigates as usual.
    if (lobby == nullptr || lobby->bigLobbyView == nullptr || !lobby->bigLobbyView->activeInHierarchy()) {
        return false;
    }
    // The first open panel container of the tournament page closes its panel.
    std::vector<engine::Node*> below;
    collectDescendants(lobby->bigLobbyView, below);
    for (engine::Node* candidate : below) {
        auto* container = candidate->getComponent<TournamentPanelsContainerController>();
        // The list holds hidden nodes too, so both the container and its panel must be switched on
        // themselves.
        if (container == nullptr || !candidate->activeSelf() || container->childPanel == nullptr || !container->childPanel->activeSelf()) {
            continue;
        }
        bool closed = false;
        for (const auto& component : container->childPanel->components()) {
            // The panel node may carry several components; each one that implements ClosablePanel
            // is told to close.
            if (auto* panel = dynamic_cast<ClosablePanel*>(component.get())) {
                panel->closePanel(false);
                closed = true;
            }
        }
        // An open panel without a ClosablePanel component does not end the search. Returning true
        // for it would use up the back tap with nothing closed.
        if (closed) {
            return true;
        }
    }
    return false;
}

void HeaderController::closeBigLobbyDimIfOpened()
{
    _closeBigLobbyDimIfOpened();
}

void HeaderController::OnClickBackButton()
{
    // A tap that closed a panel ends here, so leaving the tournament page with a panel open takes
    // two taps: one for the panel, one for the view.
    if (_closeBigLobbyDimIfOpened()) {
        return;
    }
    LobbyController* lobby = lobbyRoot();
    Global* state = Global::global;
    if (lobby == nullptr || state == nullptr) {
        engine::log::warn("lobby: the back button found no lobby root");
        return;
    }
    // The step is decided from the current view and a copy of these four selections. The switch
    // below only carries it out, so changes to Global made there cannot alter the decision.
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
        // Marking is left to the step, since a view switch by itself does not say whether the
        // footer should return to Home.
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
        // Cleared only now, after the step was chosen from the copied value, and before the load
        // so that the table scene starts with the flag off.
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
