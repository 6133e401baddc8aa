// The tournament list's registration answers: the join and unjoin results with their confirmation,
// the re-entrance state, the ticket answers and the player's marks.
#include "core/Common.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "core/inc_mode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"
#include "popups/CommonUiPopup.h"
#include "session/TournamentTableService.h"
#include "session/gameTable.h"
#include "session/ws_tournament.h"
#include "tournaments/lists/TicketMaps.h"
#include "tournaments/lists/TournamentGamesController.h"
#include "tournaments/lists/TournamentRegistrationFields.h"
#include "tournaments/page/OwnedTicketMaps.h"

#include <string>

namespace {

using engine::Json;
using Rules = TournamentListRules;
using namespace TournamentRegistrationFields;

// A "maxCount" above this is an unlimited number of re-entries.
constexpr int64_t kUnlimitedReEntries = 2147483645;
// The stored text is "True" or "False". Only an exact "True" suppresses the confirmation, so a key
// that was never written still shows it.
constexpr std::string_view kDontShowRegistered = "isDontShowCheckBox_successfully_registered";

// Does nothing when no popup instance exists, so callers can report an error without checking for
// one first.
void errorPopup(const std::string& code)
{
    if (CommonUiPopup* box = CommonUiPopup::popup) {
        box->onErrorPopupRequest(code);
    }
}

std::string tournamentText(std::string_view key)
{
    return LanguageText::websiteView2("tournament", key);
}

} // namespace

// ---- Results ----

void TournamentGamesController::onJoinResult(const Json& payload)
{
    // The two fallbacks differ on purpose: if both game numbers are missing, -1 is compared with
    // -2 and the answer is not taken for the selected game.
    const bool isSelected = !selectedItem.isEmpty()
        && PacketFields::longOr(payload.member("gameNumber"), -1) == PacketFields::longOr(selectedItem.member("gameNumber"), -2);
    const Json& entryIndexes = payload.member("result").member("entryIndexes");
    // Runs ahead of the failure check and depends only on the flag, on the presence of
    // entryIndexes and on both globals existing. It does not test isSelected.
    if (flagOf(selectedItem, "isWendral") && payload.member("result").has("entryIndexes") && gameTable::gtable != nullptr
        && Global::global != nullptr) {
        gameTable::gtable->gameStart(Global::global->selectedItem, entryIndexes, false);
    }
    if (payload.has("failure")) {
        spinOff();
        // A failed re-entry ends the re-entry whatever the code, so the next registration is an
        // ordinary one.
        const bool wasReEntry = requestedReEnter;
        // Both flags are cleared together, here and on the success path. A flag left set would
        // make the next plain registration count as a re-entry, and its confirmation would be
        // skipped.
        if (wasReEntry) {
            requestedReEnter = false;
            isReEnterPossible = false;
        }
        // A failed re-entry with stored origin info gets the general error and never reaches the
        // password check. Otherwise only a password-protected game whose failure text contains
        // "614" gets a box here; other failures show nothing from this method.
        if (wasReEntry && !reEnterOriginInfo.isEmpty()) {
            errorPopup("defaultError");
        } else if (flagOf(selectedItem, "passwordProtected")
            && PacketFields::textOf(payload.member("failure")).find("614") != std::string::npos) {
            // The box comes back with its wrong-password line, ready for another try.
            openPasswordBox();
            if (CommonUiPopup* box = CommonUiPopup::popup) {
                box->invalidPrivatePopup(true);
            }
        }
        // A failure ends here, so unJoinAllowed stays as it was, no confirmation opens and the
        // balance is not refreshed.
        return;
    }
    // The mark is set locally so that unjoining is offered at once. markSelectedElement later
    // rebuilds it from the registered games.
    if (isSelected && selectedItem.isObject()) {
        selectedItem.set("unJoinAllowed", true);
    }
    showPrivatePopup(false);
    // The flag is copied before it is cleared below, because it decides whether the confirmation
    // is shown. A re-entry gets none.
    const bool wasReEntry = requestedReEnter;
    spinOff();
    if (!wasReEntry) {
        showJoinConfirmation();
    } else {
        requestedReEnter = false;
        isReEnterPossible = false;
    }
    refreshBalance();
}

// Tells the player what the registration was paid with. The text is chosen in a fixed order:
// staking ticket, other ticket, cash, then tournament currency. The first match wins, so a staking
// record hides a cash entry count of 1. Without a popup instance, or once the player has opted
// out, nothing opens.
void TournamentGamesController::showJoinConfirmation()
{
    CommonUiPopup* box = CommonUiPopup::popup;
    if (box == nullptr || engine().services().keyValueStore().get(kDontShowRegistered) == "True") {
        return;
    }
    // An object here means that the selected game and sttEntrySerialNumber lead to a staking
    // ticket. Any other value falls through to the counters below.
    const Json stakingRecord = stakingRecordOf(useableGameToStakingTicketsObj, selectedGameNumber(), sttEntrySerialNumber);
    const bool isRealMoney = selectedItem.member("buyInToPayout").stringView() == "RealToReal";
    std::string amount;
    if (stakingRecord.isObject()) {
        amount = tournamentText("TournamentTicket") + " - "
            + LanguageText::findWebsiteView1("stakinglobby", "staking-ticket").value_or("") + ": "
            + PacketFields::textOf(stakingRecord.member("stakerExternalName")) + " "
            + PacketFields::textOf(stakingRecord.member("displayRatio"));
    } else if (ttEntryJoinCnt == 1 || stEntryJoinCnt == 1) {
        amount = tournamentText("TournamentTicket") + " - " + selectedTicetDisplayName;
    } else if (cashEntryJoinCnt == 1) {
        amount = Format::CentLongFlexFormatWithCent(static_cast<int64_t>(buyInAmount), isRealMoney, -1);
        // A combined payment keeps the total on the first line and adds the two parts under it. A
        // part missing from the record is shown as 0.
        if (combinedJoinAmount.isObject()) {
            amount += "\n\nTouney Bucks: "
                + Format::CentToTournamentDollorCurrencyFlexed(PacketFields::longOr(combinedJoinAmount.member("tdAmount"), 0), -1)
                + "\nCash: "
                + Format::CentLongFlexFormatWithCent(PacketFields::longOr(combinedJoinAmount.member("cashAmount"), 0), isRealMoney, -1);
        }
    } else {
        amount = Format::CentToTournamentDollorCurrencyFlexed(static_cast<int64_t>(buyInAmount), -1);
    }
    // With a buy-in below 1 or a free first buy, the message without an amount is used and the
    // text built above is dropped. Otherwise the amount replaces "%1" in the translated sentence.
    const std::string message = buyInAmount < 1 || Rules::holds(selectedItem, "FreeFirstBuy")
        ? tournamentText("successfully-registered-nonecashinfo")
        : TextReplace::replaceAll(tournamentText("successfully-registered"), "%1", amount);
    // The popup keeps this callback and may call it after the list is gone, so it holds a weak
    // reference and stores nothing if the list no longer exists.
    auto self = weakRef(this);
    box->openPopUpWithCheckBoxOneButton(message, LanguageText::commonMessage("GT-jackpot-rejoin-check"),
        inc_mode::ONE_BUTTON_DEFAULT,
        [self](bool isChecked) {
            if (TournamentGamesController* list = self.get()) {
                list->engine().services().keyValueStore().set(kDontShowRegistered, isChecked ? "True" : "False");
            }
        },
        {}, 0, false);
}

// Clears the same pair of flags as a failed result in onJoinResult, so the next registration
// starts as an ordinary one.
void TournamentGamesController::onJoinFailureShown()
{
    requestedReEnter = false;
    isReEnterPossible = false;
}

void TournamentGamesController::onUnjoinResult(const Json& payload)
{
    // Only the selected game's mark changes here, and missing game numbers never match. The
    // balance is refreshed whichever game was left. The registered list itself is not touched.
    if (selectedItem.isObject()
        && PacketFields::longOr(payload.member("gameNumber"), -1) == PacketFields::longOr(selectedItem.member("gameNumber"), -2)) {
        selectedItem.set("unJoinAllowed", false);
    }
    refreshBalance();
}

// ---- Re-entry ----

engine::Promise<bool> TournamentGamesController::GetReentranceStateResult()
{
    // Opens the wait that one of the next two methods ends: CallbackReentranceStateResult with a
    // value, or Reject_defferedForReentranceStateResult as a timeout. onReentranceStateResult
    // picks between them.
    return defferedForReentranceStateResult.begin();
}

void TournamentGamesController::CallbackReentranceStateResult(bool value)
{
    defferedForReentranceStateResult.resolve(value);
}

void TournamentGamesController::Reject_defferedForReentranceStateResult()
{
    defferedForReentranceStateResult.timeOut();
}

void TournamentGamesController::onReentranceStateResult(const Json& payload)
{
    // Possible re-entry is withdrawn first, whichever game the answer is for, and only the
    // accepted case below grants it again. A failure or a spent limit therefore leaves it false.
    if (selectedItem.isObject()) {
        selectedItem.set("isReEnterPossible", false);
    }
    const int32_t game = selectedGameNumber();
    const bool isSelected = selectedItem.isObject() && PacketFields::longOr(payload.member("gameNumber"), -1) == game;
    if (isSelected && payload.has("result") && !payload.has("failure")) {
        const Json& result = payload.member("result");
        // Missing counts read as 0. With no maxCount the test 0 < 0 fails, so re-entry is refused
        // rather than treated as unlimited.
        const int64_t reentered = PacketFields::longOr(result.member("reenteredCount"), 0);
        const int64_t most = PacketFields::longOr(result.member("maxCount"), 0);
        const bool isUnlimited = most > kUnlimitedReEntries;
        // When the result names a first staking ticket, re-entry needs a matching staking ticket
        // for this game. A lookup result of -1 refuses it before the counts are considered.
        if (result.has("firstStakingTicket")
            && TournamentTableService::getStakingTicketSerialNumberForReEnter(game, result, useableGameToStakingTicketsObj)
                == -1) {
            isReEnterNotAllowed = true;
        } else if (isUnlimited || reentered < most) {
            selectedItem.set("isReEnterPossible", true);
            // Keeping the result also marks that a re-entry was offered: onJoinResult tests this
            // field for emptiness to choose the error for a failed re-entry.
            reEnterOriginInfo = result;
            const std::string unlimited = LanguageText::websiteView2("global-common", "Unlimited");
            reEnterInfo.set("reenteredCount", static_cast<long long>(reentered));
            reEnterInfo.set("rank", static_cast<long long>(PacketFields::longOr(result.member("rank"), 0)));
            // Both counts are stored as text because they may hold the word for unlimited. With
            // maxCount 3 and reenteredCount 1, maxCount becomes "3" and remainingCount "1" less
            // than that after the used one, that is "2".
            reEnterInfo.set("maxCount", isUnlimited ? unlimited : result.has("maxCount") ? std::to_string(most) : "0");
            reEnterInfo.set("remainingCount", isUnlimited ? unlimited : std::to_string(most - reentered));
            if (result.has("currency")) {
                reEnterInfo.set("currency", result.member("currency").clone());
            }
            reEnterInfo.set("displayPlace",
                TextReplace::replaceAll(LanguageText::commonMessage("ML-finished-tourney-place"), "%1",
                    Common::getOrdinal(PacketFields::intOr(result.member("rank"), 0))));
        } else {
            isReEnterNotAllowed = true;
        }
    }
    // The wait is settled last, after the fields above are written, so whoever continues from it
    // finds them current. A resolved true only means that an answer without a failure came. It is
    // also sent for another game or a refused re-entry, so read isReEnterPossible for the outcome.
    if (payload.has("failure")) {
        Reject_defferedForReentranceStateResult();
    } else {
        CallbackReentranceStateResult(true);
    }
}

// Restores the starting values, with the counts as text "0" to match what onReentranceStateResult
// stores. The password field is set to null rather than left out, so the key exists from the
// start.
void TournamentGamesController::resetReEnterInfo()
{
    reEnterInfo = Json::parse(R"({"isReEnterPeriod": true, "reenteredCount": 0, "maxCount": "0", "remainingCount": "0",
        "currency": {}, "startingChip": 0, "isWatchingVideoForReEnter": false, "displayPlace": "", "displayReBuyin": "",
        "buyinText": ""})");
    privatePopupScope = Json::object();
    privatePopupScope.set("privatePassword", Json(nullptr));
}

// ---- The player's games and tickets ----

void TournamentGamesController::onOwnedTicketsResult(const Json& payload)
{
    const Json serials = TicketMaps::readActiveTickets(payload, useableTicketToDetails);
    // Tickets alone do not say which games accept them, so a second request follows and
    // onTicketUsableGamesResult finishes the work. isOwnedRequested stays set across that gap, so
    // the waiting join calculation is not lost.
    if (serials.size() > 0 && ws_tournament::wtournament != nullptr) {
        ws_tournament::wtournament->getTicketUsableGames(serials);
        return;
    }
    // Reached with no active tickets or no tournament service. The maps are emptied so that
    // tickets from an earlier answer are not offered, and a waiting join calculation still runs.
    useableGameToTickets.clear();
    useableGameToStructureTickets.clear();
    useableGameToStakingTicketsObj.clear();
    if (isOwnedRequested) {
        // Cleared before the call, so one request leads to one calculation even if the answer
        // comes again.
        isOwnedRequested = false;
        calculateTryJoinMethod();
    }
}

void TournamentGamesController::onTicketUsableGamesResult(const Json& payload)
{
    useableTicketToGames = payload.member("ticketGames");
    // Needs useableTicketToDetails, which onOwnedTicketsResult fills from the first answer, so the
    // two answers have to be handled in that order.
    OwnedTicketMaps::mapUsableGames(useableTicketToGames, useableTicketToDetails, useableGameToTickets,
        useableGameToStructureTickets, useableGameToStakingTicketsObj, true);
    if (isOwnedRequested) {
        isOwnedRequested = false;
        calculateTryJoinMethod();
    }
}

void TournamentGamesController::OnRegisteredTournamentGames(const std::vector<Json>& sngGames,
    const std::vector<Json>& scheduledGames, const std::vector<Json>& sngRunningGames,
    const std::vector<Json>& scheduledRunningGames, const std::vector<Json>& fleetorSatelliteGames,
    const std::vector<Json>& rankedSng, const std::vector<Json>& rankedScheduled)
{
    // A hidden list ignores the update completely: the stored games, counts and marks all keep
    // their former values.
    if (!node()->activeInHierarchy()) {
        return;
    }
    registeredSngGames = sngGames;
    registeredScheduledGames = scheduledGames;
    registeredSngRunningGames = sngRunningGames;
    registeredScheduledRunningGames = scheduledRunningGames;
    registeredFleetorSatelliteGames = fleetorSatelliteGames;
    rankedSngGames = rankedSng;
    rankedScheduledGames = rankedScheduled;
    // The seven groups are joined into one array, which the marking and the counting below both
    // read. Nothing removes duplicates, so a game present in two groups is counted twice.
    registeredGames = Json::array();
    for (const std::vector<Json>* list : {&registeredSngGames, &registeredScheduledGames, &registeredSngRunningGames,
             &registeredScheduledRunningGames, &registeredFleetorSatelliteGames, &rankedSngGames, &rankedScheduledGames}) {
        for (const Json& entry : *list) {
            registeredGames.push(entry);
        }
    }
    registeredCnt = 0;
    runningCnt = 0;
    // Reset before markSelectedElement, which only ever sets it to true.
    isTakeMySeat = false;
    markSelectedElement();
    for (const Json& entry : registeredGames.items()) {
        if (Rules::holds(entry, "Lottery") || Rules::holds(entry, "Pooled")) {
            continue;
        }
        const Json& entries = entry.member("entryIndexes");
        const std::string_view gameState = entry.has("gameState") ? entry.member("gameState").stringView()
                                                                  : entry.member("state").stringView();
        if (gameState == "Running") {
            // Counts entries rather than games: a running game with two entry indexes adds 2, one
            // without the field adds 1, and one with an empty array adds 0. An announced game adds
            // at least 1, even with an empty array.
            runningCnt += entry.has("entryIndexes") ? static_cast<int32_t>(entries.size()) : 1;
        } else if (gameState == "Announced") {
            registeredCnt += entries.size() > 0 ? static_cast<int32_t>(entries.size()) : 1;
        }
    }
    // One rebuild shows the marks of every entry, and takes away those of games no longer held.
    setFilteredData(false);
}

// Rebuilds the selected game's marks from registeredGames: first everything is cleared, then each
// matching entry sets its marks again. A game that is no longer registered thus ends up unmarked.
// The array must be filled before the call.
void TournamentGamesController::markSelectedElement()
{
    if (!selectedItem.isObject()) {
        return;
    }
    Json& element = selectedItem;
    element.set("unJoinAllowed", false);
    element.set("isRegistered", false);
    element.set("entryIndexes", Json::array());
    // Blanked only where the field already exists, so an old chip count disappears without adding
    // the field to other games.
    if (element.has("displayPlayingChip")) {
        element.set("displayPlayingChip", "");
    }
    const int64_t game = PacketFields::longOr(element.member("gameNumber"), -1);
    for (const Json& entry : registeredGames.items()) {
        // The fallback numbers differ, so an entry without a number does not match a selected item
        // without one. The loop does not stop at the first match; later matching entries add to or
        // overwrite the marks.
        if (Rules::holds(entry, "Lottery") || Rules::holds(entry, "Pooled")
            || PacketFields::longOr(entry.member("gameNumber"), -2) != game) {
            continue;
        }
        const bool hasEntries = entry.member("entryIndexes").size() > 0;
        // isRanked is settled before the seat check below, which reads it. With no entry indexes
        // and registration closed, it keeps its earlier value.
        if (hasEntries) {
            element.set("isRanked", false);
        } else if (isRegistering(element)) {
            askReentranceState(game);
            element.set("isRanked", true);
        }
        const std::string_view gameState = entry.has("gameState") ? entry.member("gameState").stringView()
                                                                  : entry.member("state").stringView();
        if (entry.member("gameState").stringView() == "Running" && !flagOf(element, "isRanked")) {
            isTakeMySeat = true;
        }
        if (gameState == "Announced" && flagOf(entry, "unjoiningAllowed")) {
            element.set("unJoinAllowed", true);
        }
        // These instances can be unjoined whatever their state. Only they get their entry indexes
        // copied; for others the empty array set above remains.
        if (gameTable::isFleetorInstance(entry.member("displayGroup"))) {
            element.set("unJoinAllowed", true);
            element.set("entryIndexes", entry.member("entryIndexes").clone());
        }
        element.set("isRegistered", true);
        if (entry.has("playingChip")) {
            element.set("displayPlayingChip",
                Format::CentLongFlexFormatWithCent(PacketFields::longOr(entry.member("playingChip"), 0), false, -1));
        }
    }
}

// Drops at most the first entry with this number; later duplicates stay. Nothing happens without a
// selected item. The counts and marks are not recalculated here.
void TournamentGamesController::removeRegisteredElement(int64_t gameNumber)
{
    if (selectedItem.isEmpty()) {
        return;
    }
    Json kept = Json::array();
    bool isRemoved = false;
    for (const Json& entry : registeredGames.items()) {
        if (!isRemoved && PacketFields::longOr(entry.member("gameNumber"), -1) == gameNumber) {
            isRemoved = true;
            continue;
        }
        kept.push(entry);
    }
    registeredGames = kept;
}

// ---- Balances and tickets for the sheet ----

void TournamentGamesController::updateBalanceText()
{
    const Global* state = Global::global;
    if (state == nullptr) {
        return;
    }
    // With nothing selected the real cash balance is shown. The selection only affects the text:
    // userBalance below takes the cash amount even while play money is displayed.
    const bool isPlayMoney = !selectedItem.isEmpty() && selectedItem.member("buyInToPayout").stringView() != "RealToReal";
    cashGameBalanceText = isPlayMoney ? Format::CentLongFlexFormatWithCent(state->playMoney, false, -1)
                                      : Format::CentLongFlexFormatWithCent(state->cashAmount, true, -1);
    cashGameBucksText = Format::CentToTournamentDollorCurrencyFlexed(state->tournamentDollars, -1);
    userBalance = state->cashAmount;
    userTourneyBucks = state->tournamentDollars;
}

// An unknown or unset ticket serial gives an empty string, not an error.
std::string TournamentGamesController::GetTicketDisplayName() const
{
    auto found = useableTicketToDetails.find(selectedTicketSerial);
    return found != useableTicketToDetails.end() ? PacketFields::textOf(found->second.member("displayName")) : std::string();
}

std::string TournamentGamesController::GetTicketCount(const std::string& gameNumber) const
{
    if (gameNumber.empty()) {
        return "0";
    }
    // Counts only this map; structure and staking tickets are held in maps of their own. An
    // unknown game gives "0", like an empty number.
    auto found = useableGameToTickets.find(gameNumber);
    return found != useableGameToTickets.end() ? std::to_string(found->second.size()) : "0";
}

// Allows one delayed action at a time. A call made while another is waiting is dropped, not
// queued, so its action never runs.
void TournamentGamesController::ExecuteAfterTime(double seconds, std::function<void()> action)
{
    if (isCoroutineExecuting) {
        return;
    }
    isCoroutineExecuting = true;
    auto self = weakRef(this);
    invoke("ExecuteAfterTime", seconds, [self, action = std::move(action)] {
        if (TournamentGamesController* list = self.get()) {
            // Cleared before the action runs, so the action may schedule the next one. The action
            // is called even if the list is gone, so it must guard its own use of the list.
            list->isCoroutineExecuting = false;
        }
        if (action) {
            action();
        }
    });
}
