// The tournament list's registration: row presses, the register flow with its entry count, tickets,
// buy-in method choice and password box, the joins, their results, the player's marks and re-entry.
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/routines/PromiseAwait.h"
#include "platform/scene/Node.h"
#include "popups/CommonUiPopup.h"
#include "popups/CommonUiZephraRegisterPopup.h"
#include "server/RestCash.h"
#include "session/RegisteredGamesController.h"
#include "session/TournamentTableService.h"
#include "session/gameTable.h"
#include "session/ws_tournament.h"
#include "tournaments/lists/TournamentGamesController.h"
#include "tournaments/lists/TournamentRegistrationFields.h"

#include <string>

namespace {

using engine::Json;
using Rules = TournamentListRules;
using namespace TournamentRegistrationFields;

// Takes a press on a tournament row through to a join request. The press stores the row in
// selectedItem; pressRow then opens the lobby or starts registerFlow, which checks the entry count
// and asks for the owned tickets. chooseTryJoinMethod picks how to pay and opens the register
// sheet, and the sheet's answer leads back into registerFlow, which ends in a join or in the
// password box. The steps share member state: the joins read the counts and serials that
// takeChoice stored, so a choice must come before a join. Paths that give up turn the spinner off.
constexpr std::string_view kLog = "tournament list: ";
constexpr std::string_view kTicketSerial = "Ticket Serial Number";
constexpr std::string_view kTournamentDollars = "Tournament Dollars";

// With no popup in the scene the code is dropped without a log entry, so callers must not count on
// the player having seen it.
void errorPopup(const std::string& code)
{
    if (CommonUiPopup* box = CommonUiPopup::popup) {
        box->onErrorPopupRequest(code);
    }
}

// May return null after logging a warning. Callers test the result and turn the spinner off
// themselves, as no answer will come to do it.
ws_tournament* requests()
{
    if (ws_tournament::wtournament == nullptr) {
        engine::log::warn(std::string(kLog) + "no tournament request builder in the scene");
    }
    return ws_tournament::wtournament;
}

// Builds the pair the joins send as payment, for example type "Cash" with value 1100, or type
// "Ticket Serial Number" with the serial as value.
Json currencyOf(std::string_view type, const Json& value)
{
    Json currency = Json::object();
    currency.set("type", type);
    currency.set("value", value);
    return currency;
}

// A ticket serial as the join sends it: a number when it reads as one.
Json serialValue(const std::string& serial)
{
    // The fallback of -1 doubles as the sign of failure: "12345" goes out as the number 12345,
    // while a serial that does not read as a number, or reads as a negative one, stays text.
    const int64_t number = PacketFields::longOr(Json(serial), -1);
    return number >= 0 ? Json(static_cast<long long>(number)) : Json(serial);
}

} // namespace

// ---- Row presses ----

void TournamentGamesController::OnClickRow(const Json& element)
{
    // The later steps read selectedItem instead of taking the row as a parameter, so it has to be
    // stored before ShowRegisterPopup, which looks at its state at once.
    selectedItem = element;
    if (Global::global != nullptr) {
        Global::global->selectedItem = element;
    }
    spinOn();
    const std::string_view displayState = element.member("displayState").stringView();
    // Such a row never goes through pressRow: it opens the register flow when checkMyRunningGame
    // says no, and otherwise goes straight to the running table.
    if (flagOf(element, "isWendral")) {
        const int64_t gameNumber = PacketFields::longOr(element.member("gameNumber"), -1);
        if (!checkMyRunningGame(gameNumber)) {
            ShowRegisterPopup(true, false);
            return;
        }
        spinOff();
        // The first entry with this game number and at least one entry index is opened, and the
        // return stops a second one from starting. If no entry matches, the press ends here with
        // the spinner already off.
        for (const Json& entry : registeredGames.items()) {
            if (PacketFields::longOr(entry.member("gameNumber"), -1) == gameNumber && entry.member("entryIndexes").size() > 0) {
                if (gameTable::gtable != nullptr) {
                    gameTable::gtable->gameStart(element, entry.member("entryIndexes"), false);
                }
                return;
            }
        }
    } else if (displayState != "Announced") {
        // Announced rows are kept out of this branch. For them the press opens the lobby of a
        // multi-day tournament without an upper tournament, and otherwise does nothing but stop
        // the spinner.
        m_registerFlow = startRoutine(pressRow(element));
    } else if (!element.has("upperTournamentNumber") && Rules::holds(element, "MultiDay")) {
        GoToBigLobby();
    } else {
        spinOff();
    }
}

// Refreshes the registered games first, then decides. A row open for a first registration gets the
// register popup, a ranked one in its re-entry period asks for the re-entry state, and the rest go
// to the lobby. The element is taken by value so that the coroutine's frame holds it across the
// waits; a reference could dangle by then.
engine::Routine TournamentGamesController::pressRow(Json element)
{
    RegisteredGamesController* tracker = RegisteredGamesController::rgames;
    if (tracker == nullptr) {
        spinOff();
        co_return;
    }
    const engine::Settled<bool> fetched = co_await tracker->fetchRegisteredGamesPromise();
    if (!fetched) {
        spinOff();
        co_return;
    }
    const bool isRegistered = flagOf(element, "isRegistered") || flagOf(element, "isRegisteredThisGame");
    const bool isRanked = flagOf(element, "isRanked");
    // Ranked tournaments are left out even when they are open for registration, so that the next
    // test can look at their re-entry period before they fall through to the lobby.
    if (!flagOf(element, "isReEnterPossible") && !isRegistered && !flagOf(element, "unJoinAllowed")
        && isRegistering(element) && !isRanked) {
        ShowRegisterPopup(true, false);
        co_return;
    }
    if (isRanked && isRegistering(element) && flagOf(reEnterInfo, "isReEnterPeriod")) {
        // The answer to this request writes the element's isReEnterPossible mark, so the mark is
        // read after the wait. Reading it before would use the value from an earlier answer.
        const engine::Settled<bool> asked = co_await GetReentranceStateResult();
        if (asked && flagOf(element, "isReEnterPossible")) {
            ShowRegisterPopup(true, true);
        } else {
            GoToBigLobby();
        }
        co_return;
    }
    GoToBigLobby();
}

// ---- The register flow ----

void TournamentGamesController::ShowRegisterPopup(bool isShowPopup, bool isReEnter)
{
    // The flow runs in two passes. With isShowPopup true it prepares the register sheet, and with
    // false it joins, after the sheet was answered. A cancelled tournament is stopped before
    // either pass.
    if (selectedItem.member("state").stringView() == "Cancelled") {
        spinOff();
        return;
    }
    spinOn();
    m_registerFlow = startRoutine(registerFlow(isShowPopup, isReEnter));
}

// Both passes begin with a fresh entry count, so the limit is checked again right before the join
// and not just when the sheet is prepared.
engine::Routine TournamentGamesController::registerFlow(bool isShowPopup, bool isReEnter)
{
    RegisteredGamesController* tracker = RegisteredGamesController::rgames;
    if (tracker == nullptr) {
        spinOff();
        co_return;
    }
    const engine::Settled<int32_t> count = co_await tracker->GetRegisteredCount();
    if (!count) {
        spinOff();
        co_return;
    }
    // A count equal to the limit still passes; the first count above it is refused.
    if (*count > RegisteredGamesController::kMostEntriesBeforeJoin) {
        spinOff();
        errorPopup("-10101");
        co_return;
    }
    // Bound after the wait and to the member itself, so the flow works on the row that is selected
    // once the count has arrived.
    const Json& element = selectedItem;
    const bool isProtected = flagOf(element, "passwordProtected");
    const bool isRankedReEntry = isRegistering(element) && flagOf(element, "isRanked") && flagOf(reEnterInfo, "isReEnterPeriod");
    if (isShowPopup) {
        // Having no buy-in methods is enough for a first entry. A re-entry must also have cost
        // nothing originally: with an origin value of 500 it is not free, whatever the row says.
        const bool isFree = hasNoMethods(element) && (!isReEnter || currencyValueOf(reEnterOriginInfo) == 0);
        const bool isReEntryOffered = isReEnterPossible && isRegistering(element) && flagOf(element, "isRanked")
            && reEnterInfo.has("isReEnterPeriod");
        // A free, protected tournament has no payment to choose, so it skips the tickets and the
        // sheet and asks for the password directly.
        if (isFree && isProtected && !isReEnter && element.member("buyInMethods").has("buyIn") && !isReEntryOffered) {
            showPrivatePopup(true);
            co_return;
        }
        // The flag goes up before the request is sent, so it is already set when the tickets
        // arrive. Without a sender it is taken down again, or it would wait for an answer that
        // cannot come.
        isOwnedRequested = true;
        if (ws_tournament* sender = requests()) {
            sender->getOwnedTickets();
            spinOn();
        } else {
            isOwnedRequested = false;
            spinOff();
        }
        co_return;
    }
    // A ranked re-entry within its period joins without the password; other protected joins leave
    // here and continue from the password box's callback.
    if (isProtected && !isRankedReEntry) {
        showPrivatePopup(true);
        co_return;
    }
    if (isReEnter) {
        requestedReEnter = true;
    }
    tryJoin();
}

// Starts the choice of payment for the selected row. With no row selected there is nothing to
// choose, so just the spinner is cleared.
void TournamentGamesController::calculateTryJoinMethod()
{
    if (selectedItem.isEmpty()) {
        spinOff();
        return;
    }
    m_registerFlow = startRoutine(chooseTryJoinMethod(selectedItem));
}

engine::Routine TournamentGamesController::chooseTryJoinMethod(Json element)
{
    spinOn();
    RestCash* cash = RestCash::restCash;
    if (cash == nullptr) {
        spinOff();
        errorPopup("defaultError");
        co_return;
    }
    // The returned balance is tested for success and not used further. choiceInput reads the
    // amounts from Global, which is why it has to run after this wait.
    const engine::Settled<Json> balance = co_await cash->getCashBalance();
    if (!balance) {
        spinOff();
        errorPopup("defaultError");
        co_return;
    }
    // The re-entry offer comes from the element's mark, which the re-entrance answer wrote.
    isReEnterPossible = flagOf(element, "isReEnterPossible");
    // choiceInput copies isReEnterPossible, so the member must have been updated from the element
    // before this call.
    const BuyInMethodChoice::Input input = choiceInput(element);
    const BuyInMethodChoice::Result choice = BuyInMethodChoice::choose(input);
    // Stored before the refusal test, so even a refused choice replaces the counts and serials
    // left by an earlier row.
    takeChoice(choice);
    if (std::optional<std::string> refusal = BuyInMethodChoice::ticketOnlyRefusalInList(input, choice)) {
        spinOff();
        if (CommonUiPopup* box = CommonUiPopup::popup) {
            box->openPopUpWithOneButton(*refusal, inc_mode::ONE_BUTTON_DEFAULT);
        }
        co_return;
    }
    const Json payload = registerPayload();
    spinOff();
    CommonUiZephraRegisterPopup* sheet = CommonUiZephraRegisterPopup::zephraRegisterPopup;
    if (sheet == nullptr) {
        engine::log::warn(std::string(kLog) + "no register sheet in the scene");
        co_return;
    }
    // The sheet may answer after the list has gone. The weak reference makes such an answer do
    // nothing instead of calling into a destroyed object.
    auto self = weakRef(this);
    sheet->showZephraRegiPopup(payload, [self](const Json& answer) {
        if (TournamentGamesController* list = self.get()) {
            list->onRegisterSheetAnswer(answer);
        }
    });
}

// Gathers what the choice depends on, with the ticket maps looked up by the game number as text. A
// game without an entry in a map leaves that input at its default, as does a missing Global for
// the three amounts.
BuyInMethodChoice::Input TournamentGamesController::choiceInput(const Json& element) const
{
    BuyInMethodChoice::Input input;
    input.element = element;
    if (const Global* state = Global::global) {
        input.cashAmount = state->cashAmount;
        input.tournamentDollars = state->tournamentDollars;
        input.playMoney = state->playMoney;
    }
    const std::string game = PacketFields::textOf(element.member("gameNumber"));
    if (auto found = useableGameToTickets.find(game); found != useableGameToTickets.end()) {
        input.usableTickets = found->second;
    }
    // This is a pointer to the controller's own map, so the input must not be kept beyond the
    // controller's life.
    input.ticketDetails = &useableTicketToDetails;
    if (auto found = useableGameToStakingTicketsObj.find(game); found != useableGameToStakingTicketsObj.end()) {
        input.stakingTickets = found->second;
    }
    input.isReEnterPossible = isReEnterPossible;
    input.isReEnterPeriod = flagOf(reEnterInfo, "isReEnterPeriod");
    input.reEnterOriginInfo = reEnterOriginInfo;
    input.screen = BuyInMethodChoice::Screen::List;
    return input;
}

// Copies the result into the members that registerPayload, tryJoin and tryJoinForProtected read. A
// field added to the choice has to be copied here as well before a join can use it.
void TournamentGamesController::takeChoice(const BuyInMethodChoice::Result& choice)
{
    ttEntryJoinCnt = choice.ttEntryJoinCnt;
    stEntryJoinCnt = choice.stEntryJoinCnt;
    cashEntryJoinCnt = choice.cashEntryJoinCnt;
    tdEntryJoinCnt = choice.tdEntryJoinCnt;
    entryJoinCnt = choice.entryJoinCnt;
    selectedTicketSerial = choice.selectedTicketSerial;
    combinedJoinAmount = choice.combinedJoinAmount;
    sttEntrySerialNumber = choice.sttEntrySerialNumber;
    buyInAmount = choice.buyInAmount;
    buyInToPayout = choice.buyInToPayout;
    cashGameBalanceText = choice.cashGameBalanceText;
    cashGameBucksText = choice.cashGameBucksText;
    userBalance = choice.userBalance;
    userTourneyBucks = choice.userTourneyBucks;
}

// Describes the selected row and the stored choice to the register sheet. It reads members alone,
// so takeChoice must have run for the same row.
Json TournamentGamesController::registerPayload() const
{
    const std::string game = PacketFields::textOf(selectedItem.member("gameNumber"));
    Json payload = Json::object();
    payload.set("popupType", "Lobby");
    payload.set("entryJoinCnt", entryJoinCnt);
    payload.set("cashEntryJoinCnt", cashEntryJoinCnt);
    payload.set("tdEntryJoinCnt", tdEntryJoinCnt);
    payload.set("ttEntryJoinCnt", ttEntryJoinCnt);
    payload.set("stEntryJoinCnt", stEntryJoinCnt);
    payload.set("selectedBuyInItem", selectedItem);
    payload.set("entryCnt", 0);
    payload.set("ticketDisplayName", GetTicketDisplayName());
    payload.set("cashGameBalanceText", cashGameBalanceText);
    payload.set("cashGameBucksText", cashGameBucksText);
    payload.set("availableTicketCnt", GetTicketCount(game));
    payload.set("registeredCnt", registeredCnt);
    payload.set("runningCnt", runningCnt);
    payload.set("combinedJoinAmount", combinedJoinAmount.isEmpty() ? Json(nullptr) : combinedJoinAmount);
    // Both ticket lists are sent when the game has at least one staking ticket. Ordinary tickets
    // then default to an empty array, so the sheet finds both keys or neither.
    if (auto found = useableGameToStakingTicketsObj.find(game);
        found != useableGameToStakingTicketsObj.end() && found->second.size() > 0) {
        payload.set("useableGameToStakingTicketsObj", found->second);
        auto tickets = useableGameToTickets.find(game);
        payload.set("useableGameToTickets", tickets != useableGameToTickets.end() ? tickets->second : Json::array());
    }
    // -1 stands for no staking ticket, and the key is then left out instead of being sent as -1.
    if (sttEntrySerialNumber != -1) {
        payload.set("sttEntrySerialNumber", sttEntrySerialNumber);
    }
    payload.set("isReEnterPossible", isReEnterPossible);
    if (isReEnterPossible) {
        payload.set("reEnterInfo", reEnterInfo);
        payload.set("reEnterOriginInfo", reEnterOriginInfo);
    }
    if (flagOf(selectedItem, "isWendral")) {
        payload.set("isFleetorSatellite", true);
    }
    return payload;
}

void TournamentGamesController::onRegisterSheetAnswer(const Json& answer)
{
    // Stored before ShowRegisterPopup starts the join pass, since the join takes its staking
    // ticket from this member. An empty answer keeps the serial of the choice, and one that is not
    // a number resets it to -1.
    const std::string staking = PacketFields::textOf(answer.member("stakingTicketSerialNumber"));
    if (!staking.empty()) {
        sttEntrySerialNumber = PacketFields::intOr(Json(staking), -1);
    }
    // Tested ahead of the button action, so a re-entry answer goes to the join pass whatever
    // btnAction holds.
    if (flagOf(answer, "isReEnterPossible")) {
        ShowRegisterPopup(false, true);
        return;
    }
    const std::string_view action = answer.member("btnAction").stringView();
    // An answer without btnAction is the go-ahead for the join. An action other than the two named
    // below ends here with no further step.
    if (!answer.has("btnAction")) {
        ShowRegisterPopup(false, false);
    } else if (action == "Cashier") {
        openCashier();
    } else if (action == "GoToTourney") {
        GoToBigLobby();
    }
}

// ---- Joins ----

bool TournamentGamesController::isReEntryUnderWay() const
{
    // Tests that the isReEnterPeriod key is present, not that it is true. registerFlow's
    // isRankedReEntry reads the value instead, so the two can differ for the same data.
    return isReEnterPossible && reEnterInfo.has("isReEnterPeriod");
}

int32_t TournamentGamesController::selectedGameNumber() const
{
    return PacketFields::intOr(selectedItem.member("gameNumber"), 0);
}


void TournamentGamesController::tryJoin()
{
    // The branches below are in order of priority: staking ticket, free entry, ticket, cash
    // combined with tournament dollars, then one currency for the whole price. Each sends one
    // request and returns, so moving a branch changes how players pay.
    spinOn();
    const int32_t game = selectedGameNumber();
    const bool isTicket = ttEntryJoinCnt == 1 || stEntryJoinCnt == 1;
    const std::string_view type = isTicket ? kTicketSerial : tdEntryJoinCnt == 1 ? kTournamentDollars : "Cash";
    const bool isReEntry = isReEntryUnderWay();
    // A re-entry that began with a staking ticket looks its serial up anew. This has to come
    // before stakingRecordOf, which searches by that serial.
    if (isReEntry && reEnterOriginInfo.has("firstStakingTicket")) {
        sttEntrySerialNumber = TournamentTableService::getStakingTicketSerialNumberForReEnter(
            game, reEnterOriginInfo, useableGameToStakingTicketsObj);
    }
    // A re-entry is charged what the original entry cost, not the price the row lists now.
    const int64_t price = isReEntry ? currencyValueOf(reEnterOriginInfo) : listedPrice(selectedItem);
    const Json stakingRecord = stakingRecordOf(useableGameToStakingTicketsObj, game, sttEntrySerialNumber);
    ws_tournament* sender = requests();
    // Nothing was chosen to pay with: no entry count and no staking serial. A free tournament
    // stops here too when its count is 0.
    if ((entryJoinCnt == 0 && sttEntrySerialNumber == -1) || sender == nullptr) {
        spinOff();
        return;
    }
    // The staking ticket pays its part and the request carries the rest: a price of 1100 with a
    // ticket worth 1000 sends 100. A serial without a record falls through to the other ways of
    // paying.
    if (sttEntrySerialNumber != -1 && stakingRecord.isObject()) {
        sender->tryJoinForStakingTicket(
            game, price - PacketFields::longOr(stakingRecord.member("ticketBuyInAmount"), 0), sttEntrySerialNumber);
        return;
    }
    if (hasNoMethods(selectedItem) && (!isReEntry || currencyValueOf(reEnterOriginInfo) == 0)) {
        sender->tryJoinForFreeRoll(game);
        return;
    }
    if (isTicket) {
        selectedTicetDisplayName = GetTicketDisplayName();
        sender->tryJoin(game, currencyOf(kTicketSerial, serialValue(selectedTicketSerial)));
        return;
    }
    // A split payment needs the tournament to accept tournament dollars, the choice to have landed
    // on cash, a positive tournament dollar balance and the amounts the choice worked out.
    if (gameTable::isSupportBuyInMethod(methodsOf(selectedItem), kTournamentDollars) && tdEntryJoinCnt == 0
        && cashEntryJoinCnt == 1 && userTourneyBucks > 0 && combinedJoinAmount.isObject()) {
        sender->tryJoinForMultiCurrencies(game, PacketFields::longOr(combinedJoinAmount.member("cashAmount"), 0),
            PacketFields::longOr(combinedJoinAmount.member("tdAmount"), 0));
        return;
    }
    // Tickets have returned above, so the type is "Tournament Dollars" or "Cash" here and the
    // value is the full price.
    sender->tryJoin(game, currencyOf(type, Json(static_cast<long long>(price))));
}

void TournamentGamesController::tryJoinForProtected()
{
    spinOn();
    const int32_t game = selectedGameNumber();
    // The password lives only until the packet that carries it is made.
    const std::string password = PacketFields::textOf(privatePopupScope.member("privatePassword"));
    // Cleared before the sender is tested, so the early return leaves no password behind either.
    privatePopupScope.set("privatePassword", Json(nullptr));
    ws_tournament* sender = requests();
    if (sender == nullptr) {
        spinOff();
        return;
    }
    // The order of the branches follows tryJoin, and a change to one usually belongs in the other.
    // The price here is the listed one, with no re-entry price.
    const bool isTicket = ttEntryJoinCnt == 1 || stEntryJoinCnt == 1;
    const std::string_view type = isTicket ? kTicketSerial : tdEntryJoinCnt == 1 ? kTournamentDollars : "Cash";
    const Json stakingRecord = stakingRecordOf(useableGameToStakingTicketsObj, game, sttEntrySerialNumber);
    const int64_t price = listedPrice(selectedItem);
    if (sttEntrySerialNumber != -1 && stakingRecord.isObject()) {
        sender->tryJoinForStakingTicketProtected(game,
            price - PacketFields::longOr(stakingRecord.member("ticketBuyInAmount"), 0), sttEntrySerialNumber, password);
    } else if (hasNoMethods(selectedItem)) {
        // A free entry sends the word "Free" where the paid joins send a type and value.
        sender->tryJoinProtected(game, "Free", password);
    } else if (isTicket) {
        selectedTicetDisplayName = GetTicketDisplayName();
        sender->tryJoinProtected(game, currencyOf(kTicketSerial, serialValue(selectedTicketSerial)), password);
    } else if (gameTable::isSupportBuyInMethod(methodsOf(selectedItem), kTournamentDollars) && tdEntryJoinCnt == 0
        && cashEntryJoinCnt == 1 && userTourneyBucks > 0 && combinedJoinAmount.isObject()) {
        sender->tryJoinForMultiCurrenciesAndProtected(game,
            PacketFields::longOr(combinedJoinAmount.member("cashAmount"), 0),
            PacketFields::longOr(combinedJoinAmount.member("tdAmount"), 0), password);
    } else {
        sender->tryJoinProtected(game, currencyOf(type, Json(static_cast<long long>(price))), password);
    }
}

void TournamentGamesController::tryJoinForFreeRoll()
{
    const std::string password = PacketFields::textOf(privatePopupScope.member("privatePassword"));
    privatePopupScope.set("privatePassword", Json(nullptr));
    ws_tournament* sender = requests();
    if (sender == nullptr) {
        spinOff();
        return;
    }
    spinOn();
    // With no password typed, or with buy-in methods on the row, the request goes out as an
    // ordinary free join.
    if (hasNoMethods(selectedItem) && !password.empty()) {
        sender->tryJoinProtected(selectedGameNumber(), "Free", password);
    } else {
        sender->tryJoinForFreeRoll(selectedGameNumber());
    }
}

// ---- The password box ----

void TournamentGamesController::showPrivatePopup(bool show)
{
    CommonUiPopup* box = CommonUiPopup::popup;
    if (!show) {
        if (box != nullptr) {
            // This also empties the box's field, so the typed password does not stay in it.
            box->invalidPrivatePopup(false);
            box->closePrivatePopup(true);
        }
        return;
    }
    // A password left from an earlier attempt is dropped before the box opens, and the spinner
    // goes off so that the player can type.
    privatePopupScope.set("privatePassword", Json(nullptr));
    spinOff();
    openPasswordBox();
}

void TournamentGamesController::openPasswordBox()
{
    CommonUiPopup* box = CommonUiPopup::popup;
    if (box == nullptr) {
        engine::log::warn(std::string(kLog) + "no password box in the scene");
        return;
    }
    // The box keeps both callbacks while it is open, so they hold the list weakly and do nothing
    // once it is gone.
    auto self = weakRef(this);
    box->showPrivatePopup(
        inc_mode::TWO_CONTINUE_CANCEL_CALLBACK,
        [self](const std::string& password) {
            if (TournamentGamesController* list = self.get()) {
                list->privatePopupScope.set("privatePassword", password);
                list->onClickPrivateRegisterBtn();
            }
        },
        [self] {
            if (TournamentGamesController* list = self.get()) {
                list->privatePopupScope.set("privatePassword", Json(nullptr));
                list->spinOff();
            }
        });
}

void TournamentGamesController::onClickPrivateRegisterBtn()
{
    // The join comes first: it takes the typed password out of privatePopupScope and sends it. The
    // box is closed and emptied after that.
    tryJoinForProtected();
    showPrivatePopup(false);
    if (isReEnterPossible) {
        requestedReEnter = true;
    }
}

void TournamentGamesController::refreshBalance()
{
    // The result is not awaited, so a caller cannot rely on new amounts when this returns.
    if (RestCash* cash = RestCash::restCash) {
        cash->getCashBalance();
    }
}
