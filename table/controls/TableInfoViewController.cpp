// The table scene's top bar.
#include "table/controls/TableInfoViewController.h"

#include "core/Broadcasts.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/SceneNames.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "core/lib_sound.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "table/controls/TableInfoViewBuilder.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <any>
#include <array>
#include <string>

// Serves the one top bar through a static instance, which its buttons call when pressed. Most
// actions first ask which table is shown, then read that table's model. Leaving runs in a fixed
// order: sounds are stopped, the lobby page is written into the global state, and only then is the
// lobby scene loaded. The settings route adds its own marks to the global state and then takes the
// same way out. The seat and balance methods only change what the bar displays.
TableInfoViewController* TableInfoViewController::tableInfoViewController = nullptr;

namespace {

// The sounds a table may still be playing when the player leaves for the lobby, in the order they
// are stopped.
constexpr std::array<int32_t, 7> kTableSounds = {inc_mode::SOUND_ALL_IN_SUSPENSE, inc_mode::SOUND_JACKPOTLAST,
    inc_mode::SOUND_MYSTERY_BOUNTY_BACKGROUND, inc_mode::SOUND_MYSTERY_BOUNTY_BOX, inc_mode::SOUND_MYSTERY_BOUNTY_INTRO_COIN,
    inc_mode::SOUND_MYSTERY_BOUNTY_PLAYER_COIN, inc_mode::SOUND_MYSTERY_BOUNTY_SPIN_COIN};

// The shown table's view, or null when none is shown or its view is gone.
const GameView* shownTable(int32_t& slot)
{
    // The slot is set even when null is returned: -1 without a root, otherwise the root's current
    // channel. A caller should therefore test the returned view and not the slot.
    const Tessary* root = Tessary::tessary;
    slot = root != nullptr ? root->gameChannel : -1;
    const GameView* view = root != nullptr && slot >= 0 ? root->viewAt(slot) : nullptr;
    // A view without a model counts as no table, so callers may use the model of a returned view
    // without testing it again.
    return view != nullptr && view->model() != nullptr ? view : nullptr;
}

// Turns a game type into the lobby's filter text. The last line catches whatever the tests above
// did not match, so a new game type would be filed under "7Stud H/L" unless it gets a test of its
// own.
std::string otherGameFilter(const std::string& gameType)
{
    if (lib_pokerrule::isOmahaHi(gameType)) {
        return "Omaha";
    }
    if (lib_pokerrule::isOmahaHiLo(gameType)) {
        return "Omaha H/L";
    }
    if (lib_pokerrule::is5CardOmahaHi(gameType)) {
        return "5Card Omaha";
    }
    if (lib_pokerrule::is5CardOmahaHiLo(gameType)) {
        return "5Card Omaha H/L";
    }
    if (lib_pokerrule::is7CardHi(gameType)) {
        return "7Stud";
    }
    return "7Stud H/L";
}

} // namespace

// Registers the instance first, then listens for balance changes, and writes the balance once
// directly so that the text does not stay empty until the first message.
void TableInfoViewController::awake()
{
    keepInstanceIn(tableInfoViewController);
    onMessage(std::string(Broadcasts::kOnUpdatedBalance), [this](const std::any&) { OnUpdatedBalance(); });
    OnUpdatedBalance();
}

void TableInfoViewController::OnUpdatedBalance()
{
    // Without the global state the amount is taken as 0, so the text still gets a value.
    const int64_t cash = Global::global != nullptr ? Global::global->cashAmount : 0;
    const engine::Node* balance = node() != nullptr ? node()->find(TableInfoViewBuilder::kBalanceText) : nullptr;
    if (auto* text = balance != nullptr ? balance->getComponent<engine::Text>() : nullptr) {
        text->setText(Format::ToDollarFormat(cash, 1, true));
    }
}

// The first matching branch wins, so the order of the tests matters. The global state is used
// without a null test here; leaveForLobby calls this only after making that test.
void TableInfoViewController::chooseLobbyView(bool isGameList) const
{
    Global* state = Global::global;
    int32_t slot = -1;
    const GameView* view = shownTable(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    // Cleared before the choice so that a page without a stakes chip does not inherit the stakes
    // of an earlier table.
    state->selectedLastSmallStakes = 0;
    // With no table to come from the cash page is chosen, and the last game number keeps its
    // earlier value because the method returns before writing it.
    if (model == nullptr) {
        state->targetIntroView = LobbyMenu::CashGames;
        return;
    }
    const std::string& category = model->category;
    // The cash lists open at the stakes chip of the table the player comes from.
    const int64_t smallStakes = model->minStakes != 0 ? model->minStakes : model->sblindAmount;
    // Tested ahead of the categories, so a tournament with this flag leads to the sit-and-go list
    // on both routes.
    if (tournament != nullptr && tournament->isFleetorSatellite) {
        state->targetIntroView = LobbyMenu::SngGames;
    } else if (!lib_pokerrule::isTournament(slot) && category == inc_mode::CATEGORY_RUSH) {
        state->targetIntroView = LobbyMenu::FleetorGames;
        state->selectedLastSmallStakes = smallStakes;
    } else if (category == inc_mode::CATEGORY_CASH && lib_pokerrule::isHoldem(model->gameType)) {
        state->targetIntroView = LobbyMenu::CashGames;
        state->selectedLastSmallStakes = smallStakes;
        state->selectedPlayView = LobbyMenu::CashGames;
        // Only "fixed" and "pot" are told apart; any other limit type, an empty one included,
        // selects "No Limit".
        state->selecedLimitType = model->limitType == "fixed" ? "Fixed Limit" : model->limitType == "pot" ? "Pot Limit" : "No Limit";
    } else if (category == inc_mode::CATEGORY_CASH) {
        // All cash games other than hold'em share this page, stud included; the filter text tells
        // them apart.
        state->targetIntroView = LobbyMenu::OmahaGames;
        state->selectedPlayView = LobbyMenu::OmahaGames;
        state->selectedLastSmallStakes = smallStakes;
        state->seletedGameType = otherGameFilter(model->gameType);
    } else if (tournament != nullptr && tournament->isJackpot) {
        // Stands before the sit-and-go and scheduled tests, so a jackpot tournament of either
        // category goes to the jackpot list.
        state->targetIntroView = LobbyMenu::Jackpots;
    } else if (category == inc_mode::CATEGORY_SITNGO) {
        if (isGameList) {
            state->targetIntroView = LobbyMenu::SngGames;
        } else {
            state->targetIntroView = LobbyMenu::BigLobby;
            // The tournament's own page is identified by its game number together with the type
            // text, so both are written with the target.
            state->selectedBigLobbyGameNumber = model->gameNumber;
            state->selectedBigLobbyTournamentType = "SitGo";
            state->selectedPlayView = LobbyMenu::SngGames;
        }
    } else if (category == inc_mode::CATEGORY_SCHEDULED) {
        if (isGameList) {
            state->targetIntroView = LobbyMenu::TournamentGames;
        } else {
            state->targetIntroView = LobbyMenu::BigLobby;
            state->selectedBigLobbyGameNumber = model->gameNumber;
            state->selectedBigLobbyTournamentType = "Scheduled";
        }
        state->selectedPlayView = LobbyMenu::TournamentGames;
    } else {
        state->targetIntroView = LobbyMenu::CashGames;
    }
    // Reached from every branch above, so the game number is kept whichever page was chosen.
    state->selectedLastGameNumber = model->gameNumber;
}

void TableInfoViewController::leaveForLobby(bool isGameList)
{
    // Goes through the fixed list and stops just those that are playing; sounds outside the list
    // are left alone.
    if (lib_sound* sound = lib_sound::sound) {
        for (const int32_t playing : kTableSounds) {
            if (sound->isSoundPlaying(playing)) {
                sound->stopSound(playing);
            }
        }
    }
    // The page has to be in the global state before the lobby scene is loaded. Without a global
    // state the choice is skipped, but the scene is still loaded.
    if (Global* state = Global::global) {
        chooseLobbyView(isGameList);
        state->isFromGC = true;
    }
    engine().scenes().loadScene(std::string(SceneNames::kLobbyScene));
}

void TableInfoViewController::goLobby()
{
    leaveForLobby(false);
}

void TableInfoViewController::goGameList()
{
    leaveForLobby(true);
}

void TableInfoViewController::goSettings()
{
    Global* state = Global::global;
    // Unlike goLobby, nothing happens at all without the global state, since the request to open
    // the settings could not be passed on.
    if (state == nullptr) {
        return;
    }
    state->isSettingClicked = true;
    int32_t slot = -1;
    const GameView* view = shownTable(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model != nullptr && lib_pokerrule::isCashGame(slot) && !lib_pokerrule::isRushPoker(slot)) {
        state->gameNumber = model->gameNumber;
        state->tableNumber = model->tableNumber;
        // A cash table has no tournament entry, so both entry fields are overwritten to keep
        // values of an earlier table from going along with this one.
        state->entryIndexes = engine::Json();
        state->entryIndex = -1;
        state->playType = "Cash";
    }
    // The marks must be set before this call, because it loads the lobby. It also chooses the
    // lobby page, so the shown table's page is set on this route too.
    goLobby();
}

void TableInfoViewController::openPopUpForCloseTable()
{
    if (Tessary::tessary != nullptr) {
        Tessary::tessary->closeTable();
    }
}

void TableInfoViewController::toggleXButton()
{
    int32_t slot = -1;
    const GameView* view = shownTable(slot);
    if (view == nullptr) {
        return;
    }
    // A negative seat means that the player is not seated; seat 0 is a real seat and brings up the
    // leave button.
    if (view->model()->mySeat < 0) {
        showAvatar();
    } else {
        showXButton();
    }
}

// Inactive nodes are included in the search because one of the two parts is normally hidden and
// could not be found again otherwise.
void TableInfoViewController::showXButton()
{
    if (engine::Node* avatar = node()->find(TableInfoViewBuilder::kAvatar, engine::Lookup::IncludeInactive)) {
        avatar->setActive(false);
    }
    if (engine::Node* leave = node()->find(TableInfoViewBuilder::kXButton, engine::Lookup::IncludeInactive)) {
        leave->setActive(true);
    }
}

void TableInfoViewController::showAvatar()
{
    if (engine::Node* avatar = node()->find(TableInfoViewBuilder::kAvatar, engine::Lookup::IncludeInactive)) {
        avatar->setActive(true);
    }
    if (engine::Node* leave = node()->find(TableInfoViewBuilder::kXButton, engine::Lookup::IncludeInactive)) {
        leave->setActive(false);
    }
}

// Reads the table of the given slot, which need not be the shown one.
std::string TableInfoViewController::GetStakesText(int32_t slot) const
{
    const GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        return {};
    }
    // Each side falls back to its blind on its own. With both stakes at 0 and blinds of 25 and 50
    // cents, a real-money table gives "$0.25 / $0.50".
    const int64_t small = model->minStakes != 0 ? model->minStakes : model->sblindAmount;
    const int64_t big = model->maxStakes != 0 ? model->maxStakes : model->bblindAmount;
    if (small == 0 || big == 0) {
        return {};
    }
    const bool isReal = model->mode == inc_mode::REAL;
    return Format::CentFixFormat(small, isReal) + " / " + Format::CentFixFormat(big, isReal);
}
