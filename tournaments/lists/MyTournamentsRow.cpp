// One row of the my-tournaments view.
#include "tournaments/lists/MyTournamentsRow.h"

#include "core/DateFormat.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "lobby/BodyRowController.h"
#include "lobby/LobbyController.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiLoading.h"
#include "session/gameTable.h"
#include "tournaments/lists/JackpotsController.h"
#include "tournaments/lists/TournamentListRules.h"

#include <optional>

namespace {

using engine::Json;

// Turns a field into text whether the packet carries it as a string or a number: a string comes
// back without quotes, the number 6 as "6", and an empty value as empty text.
std::string printed(const Json& value)
{
    if (value.isEmpty()) {
        return {};
    }
    return value.isString() ? value.asString() : value.dump();
}

std::string tournamentText(std::string_view key)
{
    return LanguageText::websiteView2("tournament", key);
}

void spinOff()
{
    if (CommonUiLoading::loading != nullptr) {
        CommonUiLoading::loading->spinOff();
    }
}

// The short start of a scheduled tournament: "starts in" minutes within the hour, else its date.
std::string startText(std::string_view startTime)
{
    // The difference is in milliseconds, so adding 59000 rounds a started minute up: 61 seconds
    // left become 120000 and read 2 minutes, while 60 seconds become 119000 and still read 1.
    const Json parts = DateFormat::getDiffEachTime(DateFormat::getDiffSecFromNow(startTime) + 59000);
    const int64_t days = parts["days"].asInt();
    const int64_t hours = parts["hours"].asInt();
    const int64_t minutes = parts["minutes"].asInt();
    if (days == 0 && hours == 0) {
        return TextReplace::replaceAll(tournamentText("starts-in-min"), "%1", std::to_string(minutes));
    }
    // Rounding up can tip the last minute of the hour over: 59 minutes 30 seconds plus 59 seconds
    // is 1 hour 0 minutes, which still has to read as 60 minutes and not as a date.
    if (days == 0 && hours == 1 && minutes == 0) {
        return TextReplace::replaceAll(tournamentText("starts-in-min"), "%1", "60");
    }
    return DateFormat::getCommonDateStringForMcAll(startTime);
}

// Looks on the node itself first, then up through its parents; null when the row hangs under no
// lobby, so callers test the result.
LobbyController* lobbyAbove(engine::Node* node)
{
    for (engine::Node* at = node; at != nullptr; at = at->parent()) {
        if (auto* lobby = at->getComponent<LobbyController>()) {
            return lobby;
        }
    }
    return nullptr;
}

} // namespace

void MyTournamentsRow::start()
{
    if (btnFrame != nullptr) {
        // The button holds a weak reference, so a press that arrives after the row is gone does
        // nothing.
        btnFrame->onClick.connect([weak = weakRef(this)] {
            if (MyTournamentsRow* row = weak.get()) {
                row->OnClickRow();
            }
        });
    }
}

void MyTournamentsRow::onDisable()
{
    // Showing the row again does not restart the countdown here; the next setDataSet does.
    pollingObj.stop();
}

std::string MyTournamentsRow::GetGameNumber() const
{
    return dataSet.has("gameNumber") ? printed(dataSet.member("gameNumber")) : std::string("NULL");
}

std::string MyTournamentsRow::getLimitAndGameMinimalText(std::string_view limitType, std::string_view gameType)
{
    // The cash rows read an all-in-or-fold table as no limit; here every limit but two is fixed.
    const bool isNamed = limitType == "No Limit" || limitType == "Pot Limit";
    return BodyRowController::getLimitAndGameMinimalText(isNamed ? limitType : "Fixed Limit", gameType);
}

void MyTournamentsRow::setStateLine(const std::string& text, std::string_view colour)
{
    if (state != nullptr) {
        state->setText(text);
        state->setColor(Format::ParseColor(colour));
    }
}

// Runs for the list entry and again for the data-set answer, so it must leave nothing of the
// previous item behind. The state line is chosen by the first case that fits: registering, late
// registration, running level, then stakes.
void MyTournamentsRow::setDataSet(const Json& item)
{
    // Stopped before the new item is stored, or the old countdown would go on writing over the new
    // state line.
    pollingObj.stop();
    dataSet = item;
    // An item without entries leaves the earlier ones in place, because openTable still needs them
    // after a data-set answer that lacks them.
    if (item.has("entryIndexes")) {
        entryIndexes = item.member("entryIndexes");
    }
    const std::string_view playType = item.member("playType").stringView();
    const bool isTournament = playType == "Scheduled" || playType == "SitGo";
    if (tournamentName != nullptr && item.member("title").has("text")) {
        const std::string titleText = PacketFields::textOf(item.member("title").member("text"));
        // Tournaments keep their plain title; other games get the limit and game code added. A
        // six-seat No Limit Holdem item in the "Zone" group reads "Fleetor Poker - 6Seats NLH".
        if (!item.has("betLimitType") || !item.has("gameType") || isTournament) {
            tournamentName->setText(titleText);
        } else {
            const std::string code = getLimitAndGameMinimalText(
                item.member("betLimitType").stringView(), item.member("gameType").stringView());
            tournamentName->setText(TournamentListRules::holds(item, "Zone")
                    ? "Fleetor Poker - " + printed(item.member("seats")) + "Seats " + code
                    : titleText + " - " + code);
        }
    }
    // Cleared up front because several cases below return without writing a state line.
    if (state != nullptr) {
        state->setText({});
    }

    const std::string_view gameState = item.member("state").stringView();
    const bool isSatelliteEntry = item.has("isFleetorSatellite");
    const std::string registering = tournamentText("Registering");
    // Satellite entries skip this case and the late-registration one, so they show a level or
    // stakes at most.
    if (!isSatelliteEntry && gameState == "Announced") {
        if (playType == "SitGo" && item.has("minRegistrationPlayers")) {
            // A "Lottery" game shows 1 registered player whatever its count field says; others
            // show theirs, as in "(3/6)".
            const std::string registered
                = TournamentListRules::holds(item, "Lottery") ? std::string("1") : printed(item.member("registeredPlayers"));
            setStateLine(registering + " \n(" + registered + "/" + printed(item.member("minRegistrationPlayers")) + ")", "#39be00");
        } else if (playType == "Scheduled" && item.has("startTime")) {
            setStateLine(registering + " \n(" + startText(item.member("startTime").stringView()) + ")", "#39be00");
        }
        return;
    }
    // Must come before the plain running case, which would otherwise take these games and show
    // their level without a countdown.
    if (!isSatelliteEntry && gameState == "Running" && item.member("registrationState").stringView() == "Registering") {
        setTimeBindingLateRegisteredGamesPerSec();
        return;
    }
    if (gameState == "Running") {
        if (item.has("level")) {
            setStateLine(tournamentText("Running") + ": Lvl " + printed(item.member("level")), "#3c65ff");
        }
        return;
    }
    const std::string_view gameType = item.member("gameType").stringView();
    const bool showsStakes = gameType == "Holdem" || gameType.find("Omaha") != std::string_view::npos
        || gameType.find("Stud") != std::string_view::npos || playType == "Cash";
    if (!showsStakes) {
        return;
    }
    const std::string_view limit = item.member("betLimitType").stringView();
    const bool isFixedLimit = limit == "Fixed Limit";
    // Fixed-limit games are described by their stakes, all others by their blinds. If one of the
    // needed fields is missing, the line stays blank rather than showing half a pair.
    const Json* small = item.find(isFixedLimit ? "minStakes" : "smallBlind");
    const Json* big = item.find(isFixedLimit ? "maxStakes" : "bigBlind");
    if (!item.has("buyInToPayout") || !item.has("betLimitType") || small == nullptr || big == nullptr) {
        return;
    }
    const bool withSign = item.member("buyInToPayout").stringView() == "RealToReal" || isFixedLimit;
    setStateLine(Format::CentLongFlexFormatWithCent(PacketFields::longOr(*small, 0), withSign, -1) + "/"
            + Format::CentLongFlexFormatWithCent(PacketFields::longOr(*big, 0), withSign, -1),
        "#4350ff");
}

void MyTournamentsRow::setTimeBindingLateRegisteredGamesPerSec()
{
    // Written at once because the routine waits a second before its first write. A row that is not
    // active in the hierarchy gets this one text and no routine.
    writeCountdown();
    pollingObj.stop();
    if (node() != nullptr && node()->activeInHierarchy()) {
        pollingObj = startRoutine(pollingExtraTime());
    }
}

void MyTournamentsRow::writeCountdown()
{
    const Json* expiry = dataSet.find("lateRegisterableExpiryTime");
    // Without an expiry time the remaining time counts as already past, which gives the short
    // form.
    const int64_t remaining = expiry != nullptr ? DateFormat::getDiffSecFromNow(expiry->stringView()) : -1;
    const int64_t seconds = (remaining < 0 ? -remaining : remaining) / 1000;
    std::string text = "LR: Lvl " + printed(dataSet.member("level"));
    // With 725000 ms left, 725 seconds give "LR: Lvl 3 (12:05)" at level 3. Below one full second
    // the time is dropped, so "0:00" does not appear.
    if (remaining >= 1000) {
        text += " (" + std::to_string(seconds / 60) + ":" + DateFormat::addZero(static_cast<int32_t>(seconds % 60)) + ")";
    }
    setStateLine(text, "#c80000");
}

engine::Routine MyTournamentsRow::pollingExtraTime()
{
    // The short form stays after the expiry, until the row is bound again or hidden.
    while (true) {
        co_await engine::WaitSeconds(1);
        writeCountdown();
    }
}

// The order of the cases matters, since one item can fit several: an announced "Lottery"
// sit-and-go must reach the jackpots case before the general announced one.
void MyTournamentsRow::OnClickRow()
{
    Global* global = Global::global;
    const bool hasGroups = dataSet.has("displayGroup");
    const std::string_view playType = dataSet.member("playType").stringView();
    const std::string_view gameState = dataSet.member("state").stringView();
    // A cash item with a display group goes on to the group checks below, and still ends at its
    // table if none of them takes it.
    if (!hasGroups && playType == "Cash") {
        openTable();
        return;
    }
    if (dataSet.has("isFleetorSatellite") || (TournamentListRules::holds(dataSet, "Zone") && playType == "SitGo")) {
        // For other accounts the press ends here without opening anything.
        if (global != nullptr && global->isNextPahseAccount()) {
            openTable();
        }
        return;
    }
    if (TournamentListRules::holds(dataSet, "Lottery") || TournamentListRules::holds(dataSet, "Pooled")) {
        if (gameState == "Running") {
            openTable();
            return;
        }
        if (global != nullptr) {
            global->selectedPlayView = LobbyMenu::Jackpots;
        }
        if (LobbyController* lobby = lobbyAbove(node())) {
            lobby->OnClickJackpots();
            if (auto* jackpots = lobby->jackpotsView != nullptr ? lobby->jackpotsView->getComponent<JackpotsController>() : nullptr) {
                // The filter is set after the jackpots view has been opened through the lobby, and
                // only if that view carries its controller.
                jackpots->setMenuFilter("WaitingList");
            }
        }
        return;
    }
    if ((playType == "SitGo" || playType == "Scheduled") && gameState == "Announced") {
        if (global != nullptr) {
            // The game number, type and view are stored before the lobby is told to switch; a game
            // number that can't be read becomes 0.
            global->selectedBigLobbyGameNumber = PacketFields::intOr(dataSet.member("gameNumber"), 0);
            global->selectedBigLobbyTournamentType = std::string(playType);
            global->selectedPlayView = LobbyMenu::MyTournaments;
        }
        if (LobbyController* lobby = lobbyAbove(node())) {
            lobby->OnClickBigLobby();
        }
        spinOff();
        return;
    }
    // What is left goes to the table, such as a running tournament, including one still in late
    // registration.
    openTable();
}

// Stores the item as the selected one before starting the game with the player's entries, and
// turns the loading spinner off even when there is no table object to start.
void MyTournamentsRow::openTable()
{
    if (Global::global != nullptr) {
        Global::global->selectedItem = dataSet;
    }
    if (gameTable::gtable != nullptr) {
        gameTable::gtable->gameStart(dataSet, entryIndexes, true);
    }
    spinOff();
}
