// The tournament page's information panel buttons: each hands its panel the page's data.
#include "tournaments/page/LobbyperController.h"

#include "core/PacketFields.h"
#include "platform/scene/Node.h"
#include "tournaments/page/TournamentDetailPanel.h"

using engine::Json;

namespace {

// Gives null both for a missing node and for a node without the wanted component, so each button
// handler needs a single check before it touches its panel.
template <class Panel>
Panel* panelOn(engine::Node* node)
{
    return node != nullptr ? node->getComponent<Panel>() : nullptr;
}

} // namespace

void LobbyperController::OnClickMoreInfoBtn()
{
    if (auto* panel = panelOn<TournamentMoreInfoPanelController>(moreInfoPanelTransform)) {
        panel->openPanel();
    }
}

void LobbyperController::OnClickPrizePoolBtn()
{
    auto* panel = panelOn<TournamentPrizePoolPanelController>(prizePoolPanelTransform);
    if (panel == nullptr) {
        return;
    }
    // Runs before the arguments below are read, so the multi-day rank and prize handed over are
    // the ones it leaves on the controller.
    bindMultiDayPrize();
    // prizeOrderDataSet goes by address: bindPrizeOrder clears and refills this same member on
    // each prizes answer.
    panel->bindDataSets(gameDataSet, gameDetailSet, &prizeOrderDataSet, isFlightPrize, isCashBack, isLiveEvent, isTimeBased,
        chipLeaderFlightPool, multiDay1Rank, multiDay1Prize, isSavingPrize);
    panel->openPanel();
}

void LobbyperController::OnClickStructureBtn()
{
    // A finished tournament shows its full prize list instead of the structure, and returns even
    // when that panel is missing, so the structure panel never opens for it.
    if (gameDataSet.member("state").stringView() == "Finished") {
        if (auto* panel = panelOn<TournamentAllPrizesPanelController>(allPrizesPanelTransform)) {
            panel->bindDataSets(prizeOrderDataSet);
            panel->openPanel();
        }
        return;
    }
    auto* panel = panelOn<TournamentStructurePanelController>(structurePanelTransform);
    if (panel == nullptr) {
        return;
    }
    int64_t entrants = PacketFields::longOr(gameDataSet.member("registeredPlayers"), 0);
    // rankedCount is the number of finished rows from the last ranks answer: with 9 registered and
    // 3 finished, the panel gets 6 entrants.
    if (playType == "SitGo" && !isOndemand) {
        entrants -= rankedCount;
    }
    panel->bindDataSets(levelDataSet, gameDataSet, gameDetailSet, prizeStructureKeys, prizeStructureList,
        displayRatesPerEnrollments, static_cast<int32_t>(std::clamp<int64_t>(entrants, INT32_MIN, INT32_MAX)));
    panel->openPanel();
}

void LobbyperController::OnClickQualifiersBtn()
{
    if (auto* panel = panelOn<TournamentQualifiersPanelController>(qualifiersPanelTransform)) {
        panel->bindDataSets(lowerTournamentKeys, lowerTournaments);
        panel->openPanel();
    }
}

void LobbyperController::OnClickRankingBtn()
{
    auto* panel = panelOn<TournamentRankingPanelController>(rankingTransform);
    if (panel == nullptr) {
        return;
    }
    // Refreshes the rows ahead of the bind, and only once a panel is known to exist.
    refreshRanksDisplayData();
    // Registration can stay open while play goes on, so the state must be checked as well.
    const bool isBeforeRunning = gameDataSet.member("registrationState").stringView() == "Registering"
        && gameDataSet.member("state").stringView() != "Running";
    panel->bindDataSets(rankDataSet, rankDataSetKeys, isBeforeRunning, isCashBack, hasFlight,
        PacketFields::boolOr(gameDataSet.member("bountyEnable"), false));
    // Set as a field rather than a bind argument, so it has to be in place before the panel opens.
    panel->dealMakingDealt = dealMakingDealt;
    panel->openPanel();
}

void LobbyperController::OnClickTablesAndPlayersBtn()
{
    auto* panel = panelOn<TournamentTablesAndPlayersPanelController>(tablesAndPlayersPanelTransform);
    if (panel == nullptr) {
        return;
    }
    refreshTablesDisplayData();
    refreshRanksDisplayData();
    panel->bindDataSets(&tableDataSet, rankDataSetKeys, rankDataSet, gameDataSet.member("state").stringView() == "Finished");
    panel->openPanel();
}

void LobbyperController::closeAllPanels()
{
    // Looking each panel up as TournamentDetailPanel lets one loop close all seven kinds; unset
    // nodes are skipped.
    for (engine::Node* panel : {moreInfoPanelTransform, prizePoolPanelTransform, allPrizesPanelTransform, qualifiersPanelTransform,
             rankingTransform, structurePanelTransform, tablesAndPlayersPanelTransform}) {
        if (auto* shown = panelOn<TournamentDetailPanel>(panel)) {
            shown->closePanel(true);
        }
    }
}
