// The lobby root's entries: each sets the selection in the global state, checks its gate and
// switches the view.
#include "lobby/LobbyController.h"

#include "core/Global.h"
#include "lobby/CashGamesController.h"
#include "lobby/IntroViewController.h"
#include "lobby/LobbyGate.h"
#include "lobby/MessageCenterController.h"
#include "platform/log/Log.h"
#include "tournaments/lists/JackpotsController.h"
#include "tournaments/lists/TournamentGamesController.h"
#include "tournaments/page/LobbyperController.h"

namespace {

// Game groups of the restriction record and keys of the disable-games record.
constexpr std::string_view kPoker = "Poker";
// The group and the disable key are separate arguments of the gate and differ in case: "Sports" is
// the group, "sports" the key passed beside it.
constexpr std::string_view kSports = "Sports";
constexpr std::string_view kCasino = "Casino";

} // namespace

// Both records are read afresh on each call and no answer is kept here, so a changed record counts
// from the next click. A refusal leaves just a debug line; the callers return on false before they
// touch the selection or the view.
bool LobbyController::isEntryOpen(std::string_view group, std::optional<std::string_view> disableKey) const
{
    const bool open = LobbyGate::isOpen(playerRestrictions, disableGames, group, disableKey);
    if (!open) {
        engine::log::debug("lobby: an entry of " + std::string(group) + " is closed for this player");
    }
    return open;
}

// The cash, Omaha and Fleetor lists share the controller on cashGamesView, so the caller must
// store its selection before calling. The view is switched first and the page load started after
// it; without the controller the switch still happens.
void LobbyController::openCashList(LobbyMenu view)
{
    setActiveView(view);
    if (auto* cash = componentOf<CashGamesController>(cashGamesView)) {
        cash->OnMessageInitPageLoad();
    }
}

// The limit, game-type and tournament-category entries lead to play as much as the group entries
// do, so a self-excluded player is kept out of them too; their game types are not gated here.

void LobbyController::selectLimit(const char* limitType)
{
    // The gate comes before the write, so a refused click leaves the earlier limit selection as it
    // was.
    if (!isEntryOpen(kPoker, std::nullopt)) {
        return;
    }
    if (Global::global != nullptr) {
        Global::global->selecedLimitType = limitType;
    }
    openCashList(LobbyMenu::CashGames);
}

void LobbyController::OnClickNoLimit()
{
    selectLimit("No Limit");
}

void LobbyController::OnClickFixedLimit()
{
    selectLimit("Fixed Limit");
}

void LobbyController::OnClickPotLimit()
{
    selectLimit("Pot Limit");
}

// The stud types open the Omaha list as well: OnClickGame7Stud stores "7Stud" and switches to
// LobbyMenu::OmahaGames. selectedPlayView is not written on this path.
void LobbyController::selectGameType(const char* gameType)
{
    if (!isEntryOpen(kPoker, std::nullopt)) {
        return;
    }
    if (Global::global != nullptr) {
        Global::global->seletedGameType = gameType;
    }
    openCashList(LobbyMenu::OmahaGames);
}

void LobbyController::OnClickGameOmaha()
{
    selectGameType("Omaha");
}

void LobbyController::OnClickGameOmahaHL()
{
    selectGameType("Omaha H/L");
}

void LobbyController::OnClickGame5Omaha()
{
    selectGameType("5Card Omaha");
}

void LobbyController::OnClickGame5OmahaHL()
{
    selectGameType("5Card Omaha H/L");
}

void LobbyController::OnClickGame7Stud()
{
    selectGameType("7Stud");
}

void LobbyController::OnClickGame7StudHL()
{
    selectGameType("7Stud H/L");
}

// Fleetor has no intro step here: the click goes straight to the list, while the hold'em and Omaha
// entries stop at an intro view first.
void LobbyController::OnClickFleetorGames()
{
    if (!isEntryOpen(kPoker, "fleetor")) {
        return;
    }
    if (Global::global != nullptr) {
        Global::global->selectedPlayView = LobbyMenu::FleetorGames;
    }
    openCashList(LobbyMenu::FleetorGames);
}

void LobbyController::OnClickCashGames()
{
    if (!isEntryOpen(kPoker, "holdemCashGames")) {
        return;
    }
    if (Global::global != nullptr) {
        // The stored value names the list, not the intro that is opened two lines further down.
        Global::global->selectedPlayView = LobbyMenu::CashGames;
    }
    setActiveView(LobbyMenu::CashGamesIntro);
}

void LobbyController::OnClickOmahaGames()
{
    if (!isEntryOpen(kPoker, "omahaAndStud")) {
        return;
    }
    if (Global::global != nullptr) {
        Global::global->selectedPlayView = LobbyMenu::OmahaGames;
    }
    setActiveView(LobbyMenu::OmahaGamesIntro);
}

void LobbyController::OnClickTournamentGames()
{
    if (!isEntryOpen(kPoker, "tournaments")) {
        return;
    }
    if (Global::global != nullptr) {
        Global::global->selectedPlayView = LobbyMenu::TournamentGames;
    }
    setActiveView(LobbyMenu::TournamentGamesIntro);
    if (auto* intro = componentOf<IntroViewController>(introView)) {
        intro->setScrollUp();
    }
}

// Shares the gate key and the intro view with OnClickTournamentGames; selectedPlayView is the one
// difference. GoTournamentList reads it later: this click followed by OnClickSatellite opens
// SngGames with the Satellite category.
void LobbyController::OnClickSngGames()
{
    if (!isEntryOpen(kPoker, "tournaments")) {
        return;
    }
    if (Global::global != nullptr) {
        Global::global->selectedPlayView = LobbyMenu::SngGames;
    }
    setActiveView(LobbyMenu::TournamentGamesIntro);
    if (auto* intro = componentOf<IntroViewController>(introView)) {
        intro->setScrollUp();
    }
}

// Gated by the same key as the tournament entries, but selectedPlayView keeps its earlier value.
void LobbyController::OnClickBigLobby()
{
    if (!isEntryOpen(kPoker, "tournaments")) {
        return;
    }
    setActiveView(LobbyMenu::BigLobby);
    if (auto* page = componentOf<LobbyperController>(bigLobbyView)) {
        page->OnMessageInitPageLoad();
    }
}

void LobbyController::OnClickJackpots()
{
    if (!isEntryOpen(kPoker, "jackpots")) {
        return;
    }
    setActiveView(LobbyMenu::Jackpots);
    if (auto* jackpots = componentOf<JackpotsController>(jackpotsView)) {
        jackpots->initWsPageLoad();
    }
}

void LobbyController::OnClickSports()
{
    if (isEntryOpen(kSports, "sports")) {
        setActiveView(LobbyMenu::Sports);
    }
}

void LobbyController::OnClickCasino()
{
    if (isEntryOpen(kCasino, "casino")) {
        setActiveView(LobbyMenu::Casino);
    }
}

// The three casino entries pass the same group and key, so they open and close together and differ
// only in the target view.
void LobbyController::OnClickVelocor()
{
    if (isEntryOpen(kCasino, "casino")) {
        setActiveView(LobbyMenu::Velocor);
    }
}

void LobbyController::OnClickCindrel()
{
    if (isEntryOpen(kCasino, "casino")) {
        setActiveView(LobbyMenu::Cindrel);
    }
}

// The number is cast back without a range check, so it must come from a TournamentCategory value,
// as it does in the callers below. Without a Global nothing is switched, because GoTournamentList
// returns early.
void LobbyController::selectTournamentCategory(int32_t category)
{
    if (!isEntryOpen(kPoker, std::nullopt)) {
        return;
    }
    if (Global::global != nullptr) {
        Global::global->selectedTournamentCategory = static_cast<TournamentCategory>(category);
    }
    GoTournamentList();
}

void LobbyController::OnClickAll()
{
    selectTournamentCategory(static_cast<int32_t>(TournamentCategory::All));
}

void LobbyController::OnClickGuaranteed()
{
    selectTournamentCategory(static_cast<int32_t>(TournamentCategory::Guaranteed));
}

void LobbyController::OnClickSatellite()
{
    selectTournamentCategory(static_cast<int32_t>(TournamentCategory::Satellite));
}

void LobbyController::OnClickKrellis()
{
    selectTournamentCategory(static_cast<int32_t>(TournamentCategory::Krellis));
}

// selectTournamentCategory returns nothing, so the switch id shows whether the view was switched.
// If the gate refuses at id 7, the id is still 7 afterwards and the stakes filter stays untouched.
// On success the filter is set after the list's page load has been started.
void LobbyController::OnClickFreeroll()
{
    const uint64_t switchesBefore = m_viewSwitchId;
    selectTournamentCategory(static_cast<int32_t>(TournamentCategory::Freeroll));
    if (m_viewSwitchId == switchesBefore) {
        return;
    }
    if (auto* list = componentOf<TournamentGamesController>(tournamentGamesView)) {
        list->setFilterStakesType("freeroll");
    }
}

void LobbyController::OnClickSteps()
{
    selectTournamentCategory(static_cast<int32_t>(TournamentCategory::Steps));
}

void LobbyController::OnClickPrivate()
{
    selectTournamentCategory(static_cast<int32_t>(TournamentCategory::Private));
}

void LobbyController::OnClickEtc()
{
    selectTournamentCategory(static_cast<int32_t>(TournamentCategory::Etc));
}

void LobbyController::GoTournamentList()
{
    Global* state = Global::global;
    if (state == nullptr) {
        return;
    }
    // Any other play view, such as CashGames left by OnClickCashGames, becomes SngGames. The
    // choice is written back, so the global state agrees with the view opened below.
    if (state->selectedPlayView != LobbyMenu::TournamentGames && state->selectedPlayView != LobbyMenu::SngGames) {
        state->selectedPlayView = LobbyMenu::SngGames;
    }
    // Only an unset category is replaced; one picked earlier survives and is used again.
    if (state->selectedTournamentCategory == TournamentCategory::None) {
        state->selectedTournamentCategory = TournamentCategory::All;
    }
    setActiveView(state->selectedPlayView);
    // Both play views are served by this one controller, so the view and category must be settled
    // before its page load.
    if (auto* list = componentOf<TournamentGamesController>(tournamentGamesView)) {
        list->OnMessageInitPageLoad();
    }
}

// No gate is asked, so a player excluded from the games still reaches the messages.
void LobbyController::OnClickMessageCenter()
{
    setActiveView(LobbyMenu::MessageCenter);
    if (auto* messages = componentOf<MessageCenterController>(messageCenterView)) {
        messages->setScrollUp();
        messages->updateData();
    }
}

void LobbyController::OnClickMyTournaments()
{
    setActiveView(LobbyMenu::MyTournaments);
}

// Bypasses setActiveView, so this click itself neither closes an open site page nor changes the
// switch id that page-address answers are compared with.
void LobbyController::OnClickSettings()
{
    // Shown over the lobby; the current view stays.
    if (settingView != nullptr) {
        settingView->setActive(true);
    }
}

// From here on the entries check no gate and store no selection; whatever the target needs is left
// to the view switch.
void LobbyController::OnClickSignUp()
{
    setActiveView(LobbyMenu::CreateAccount);
}

void LobbyController::OnClickForgotPassword()
{
    setActiveView(LobbyMenu::ForgotPassword);
}

void LobbyController::onClickDeposit()
{
    setActiveView(LobbyMenu::Deposit);
}

void LobbyController::onClickProfile()
{
    setActiveView(LobbyMenu::Profile);
}

void LobbyController::OnClickCashier()
{
    setActiveView(LobbyMenu::Cashier);
}

void LobbyController::OnClickRefer()
{
    setActiveView(LobbyMenu::Refer);
}

void LobbyController::OnClickRewards()
{
    setActiveView(LobbyMenu::Rewards);
}
