// The tournament page's actions: which buttons show, the register and re-enter flow with its entry
// count, tickets, buy-in choice and password box, the joins, unregistering, taking the seat,
// watching a table, the panel buttons and the registration check.
#include "core/Common.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "lobby/FooterController.h"
#include "lobby/LobbyController.h"
#include "platform/device/BrowserOpener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/routines/PromiseAwait.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "popups/CommonUiPopup.h"
#include "popups/CommonUiZephraRegisterPopup.h"
#include "server/RestCash.h"
#include "server/SocketController.h"
#include "session/RegisteredGamesController.h"
#include "session/TournamentTableService.h"
#include "session/gameTable.h"
#include "session/ws_tournament.h"
#include "tournaments/lists/SpinToGetInPanelController.h"
#include "tournaments/lists/TournamentRegistrationFields.h"
#include "tournaments/page/LobbyperController.h"
#include "tournaments/page/TournamentDetailPanel.h"

#include <string>

namespace {

using engine::Json;
using namespace TournamentRegistrationFields;

// Prefixes the warnings logged by this page.
constexpr std::string_view kLog = "tournament page: ";
// These two strings go out as the "type" of the currency object in a join request, and
// kTournamentDollars is also compared with the tournament's buy-in methods, so their spelling is
// part of the protocol.
constexpr std::string_view kTicketSerial = "Ticket Serial Number";
constexpr std::string_view kTournamentDollars = "Tournament Dollars";
// Key in the key-value store; unJoin skips its question only when the stored text is exactly
// "True".
constexpr std::string_view kDontShowUnjoin = "isDontShowCheckBox_unJoin";

void errorPopup(const std::string& code)
{
    if (CommonUiPopup* box = CommonUiPopup::popup) {
        box->onErrorPopupRequest(code);
    }
}

// Returns the shared request builder, or null after logging a warning. Callers have to test the
// result, and those that have the spinner running must also stop it on null.
ws_tournament* requests()
{
    if (ws_tournament::wtournament == nullptr) {
        engine::log::warn(std::string(kLog) + "no tournament request builder in the scene");
    }
    return ws_tournament::wtournament;
}

// Builds the object that names how an entry is paid, for instance type "Cash" with value 1100, or
// the ticket type with a serial as its value.
Json currencyOf(std::string_view type, const Json& value)
{
    Json currency = Json::object();
    currency.set("type", type);
    currency.set("value", value);
    return currency;
}

// Sends a serial as a number when it parses as one and as text otherwise: "12345" becomes 12345,
// while "AB12" falls back to -1 and stays the string "AB12". A negative number also stays text.
Json serialValue(const std::string& serial)
{
    const int64_t number = PacketFields::longOr(Json(serial), -1);
    return number >= 0 ? Json(static_cast<long long>(number)) : Json(serial);
}

// Does nothing for a null node or a node without a Button, so callers can pass a transform that
// was not built.
void setInteractable(engine::Node* node, bool interactable)
{
    if (auto* button = node != nullptr ? node->getComponent<engine::Button>() : nullptr) {
        button->setInteractable(interactable);
    }
}

} // namespace

// ---- Which buttons show ----

bool LobbyperController::isRegisteringState() const
{
    return isRegistering(gameDataSet);
}

// True for a first entry only: each flag that speaks of an existing registration, a re-entry, a
// seat or a rank rules it out. registerFlow clears isRanked and isTakeMySeat just before joining,
// so the answer can change during a join.
bool LobbyperController::couldRegisterNow() const
{
    return isRegisteringState() && !isReEnterNotAllowed && !isReEnterPossible && !isRegistered && !unJoinAllowed
        && !isTakeMySeat && !isRanked;
}

// Stricter than isReEntryUnderWay: the tournament must still be registering, the player must be
// ranked, and isReEnterPeriod must be true, not merely present.
bool LobbyperController::isReEntryNow() const
{
    return isReEnterPossible && isRegisteringState() && isRanked && reEnterInfo.member("isReEnterPeriod").asBool();
}

// Tests that isReEnterPeriod is present, whatever its value. The join methods use this to pick the
// re-entry price, and since it does not read isRanked it still holds after registerFlow has
// cleared that flag.
bool LobbyperController::isReEntryUnderWay() const
{
    return isReEnterPossible && reEnterInfo.has("isReEnterPeriod");
}

// Recomputes the visibility of the action buttons from the page's flags. isReEnterPossible keeps
// register and re-enter apart, unJoinAllowed keeps register and unregister apart, and the
// "Running" state separates unregister from taking the seat. Without tournament data the buttons
// stay as they were.
void LobbyperController::updateButtonsStatus()
{
    if (!gameDataSet.isObject()) {
        return;
    }
    const std::string_view state = gameDataSet.member("state").stringView();
    setShown(registerBtnTransform, couldRegisterNow());
    // An entry that cannot be paid leaves the register button visible but disabled;
    // registrationCheck sets the flag and then calls this method again.
    setInteractable(registerBtnTransform, isPossibleToRegister);
    setShown(unRegisterBtnTransform, unJoinAllowed && !isReEnterPossible
            && gameDataSet.member("displayState").stringView() == "Registering" && state != "Running");
    setShown(reEnterBtnTransform, isReEnterPossible && isRegisteringState() && isRanked && reEnterInfo.has("isReEnterPeriod"));
    setShown(takeMySeatBtnTransform, isTakeMySeat && state == "Running");
    updateSpinToGetInStatus();
}

// The spin button accompanies the register or re-enter button, so one of those two states must
// hold. Private tournaments, a payout other than "RealToReal" and a disabled preference hide it. A
// tournament with isNotFreeRoll set passes only when isFreeBuy is set and a re-entry is open now.
void LobbyperController::updateSpinToGetInStatus()
{
    if (!gameDataSet.isObject()) {
        setShown(spinToGetInBtnTransform, false);
        return;
    }
    const bool reEntryNow = isReEntryNow();
    const bool shown = !isPrivateZephra && (!isNotFreeRoll || (isFreeBuy && reEntryNow))
        && gameDataSet.member("buyInToPayout").stringView() == "RealToReal" && enableSpinToGetIn
        && (methodsOf(gameDataSet).size() > 0 || isFreeBuy) && (couldRegisterNow() || reEntryNow);
    setShown(spinToGetInBtnTransform, shown);
}

// Hands the panel its links to the rest of the program as callbacks. Each one looks up its
// singleton when called rather than when bound, so a service that appears or goes away after
// binding is handled.
void LobbyperController::bindSpinPanel(SpinToGetInPanelController* panel)
{
    SpinToGetInPanelController::Services& services = panel->services;
    services.sendSpin = [](int32_t number, const Json& currency) {
        if (ws_tournament* sender = ws_tournament::wtournament) {
            sender->tryJoinForSpin(number, currency);
        }
    };
    services.cashBalance = [] {
        if (RestCash* cash = RestCash::restCash) {
            return cash->getCashBalance();
        }
        // A rejected promise lets the panel's waiting code continue down its failure path; a
        // promise left unsettled would keep it waiting.
        engine::Promise<Json> none;
        none.reject(engine::Error("state", "no balance service"));
        return none;
    };
    services.errorBox = [](const std::string& code) {
        if (CommonUiPopup* box = CommonUiPopup::popup) {
            box->onErrorPopupRequest(code);
        }
    };
    services.oneButtonBox = [](const std::string& message) {
        if (CommonUiPopup* box = CommonUiPopup::popup) {
            box->openPopUpWithOneButton(message, inc_mode::ONE_BUTTON_DEFAULT);
        }
    };
    services.confirm = [](const std::string& text, const std::string& checkText, std::function<void(bool)> onChecked,
                           std::function<void()> onSpin, std::function<void()> onCancel) {
        if (CommonUiPopup* box = CommonUiPopup::popup) {
            box->openPopUpWithCheckBoxTwoButton(text, checkText, inc_mode::TWO_YESNO_TWO_CALLBACK, std::move(onChecked),
                std::move(onSpin), std::move(onCancel));
        } else {
            // With no popup to ask the question, the answer counts as a cancel, so the panel still
            // gets a reply and no spin is sent unconfirmed.
            onCancel();
        }
    };
    // The panel keeps these callbacks, so they hold a weak reference and do nothing once the page
    // is gone.
    auto self = weakRef(this);
    services.spinOff = [self] {
        if (const LobbyperController* page = self.get()) {
            page->spinOff();
        }
    };
    services.headerBalance = [self] {
        if (LobbyperController* page = self.get()) {
            if (LobbyController* lobby = LobbyController::find(page->node())) {
                lobby->updateBalanceText();
            }
        }
    };
}

// Ticket-only and private tournaments turn the spin off whatever the preference says. Otherwise
// the preference lists disabled games, hence the negation: a true "spinToGetIn" entry means off.
// With no such entry enableSpinToGetIn keeps its current value.
void LobbyperController::_getPreferenceOfEnableSpinToGetIn()
{
    const Json& methods = gameDataSet.member("buyInMethods").member("methods");
    if (gameDataSet.isObject() && methods.isArray() && (gameTable::isSupportOnlyTicket(methods) || isPrivateZephra)) {
        enableSpinToGetIn = false;
    } else if (const Global* state = Global::global) {
        const Json& disabled = state->preference.member("disableGames");
        if (disabled.has("spinToGetIn")) {
            enableSpinToGetIn = !disabled.member("spinToGetIn").asBool();
        }
    }
    updateSpinToGetInStatus();
}

// ---- The registration check ----

engine::Promise<bool> LobbyperController::checkRegistrationIsPossible()
{
    engine::Promise<bool> check;
    if (!_isActive) {
        check.resolve(false);
        return check;
    }
    if (!gameDataSet.isObject()) {
        check.reject(engine::Error("state", "gameDataSet is null"));
        return check;
    }
    RestCash* cash = RestCash::restCash;
    if (cash == nullptr) {
        check.resolve(_isActive);
        return check;
    }
    auto self = weakRef(this);
    // The reply itself is not read: choiceInput takes the amounts from Global once the request has
    // finished.
    cash->getCashBalance()
        .then([self, check](const Json&) {
            // The page may have closed or been destroyed while the balance was on its way, so it
            // is looked up again here.
            LobbyperController* page = self.get();
            if (page == nullptr || !page->_isActive) {
                check.resolve(false);
                return;
            }
            // A tournament without buy-in methods costs nothing, so no balance can make it
            // unpayable.
            if (methodsOf(page->gameDataSet).size() == 0) {
                check.resolve(true);
                return;
            }
            // Drops a staking ticket picked earlier, so that a later join does not pay with a
            // serial left over from before this check.
            page->sttEntrySerialNumber = -1;
            BuyInMethodChoice::Input input = page->choiceInput();
            const BuyInMethodChoice::Result choice = BuyInMethodChoice::choose(input);
            // An empty serial from the choice does not erase the one already selected. takeChoice,
            // by contrast, overwrites it in every case.
            page->selectedTicketSerial = choice.selectedTicketSerial.empty() ? page->selectedTicketSerial
                                                                             : choice.selectedTicketSerial;
            check.resolve(!BuyInMethodChoice::isNothingPayableOnPage(
                input, choice, page->isRegistered || page->unJoinAllowed, page->isStaking));
        })
        .catchError([self, check](const engine::Error&) {
            const LobbyperController* page = self.get();
            check.resolve(page != nullptr && page->_isActive);
        });
    return check;
}

// Waits for the check and applies it to the register button. A rejected check counts as possible,
// so a failed lookup does not disable the button. The result is stored even on an inactive page,
// but the buttons are touched only on an active one.
engine::Routine LobbyperController::registrationCheck(engine::Promise<bool> check)
{
    const engine::Settled<bool> possible = co_await check;
    isPossibleToRegister = possible ? *possible : true;
    if (_isActive) {
        updateButtonsStatus();
    }
}

// ---- Register and re-enter ----

void LobbyperController::OnClickRegisterBtn(bool isShowPopup, bool isReEnter)
{
    if (!_isActive || gameDataSet.member("state").stringView() == "Cancelled") {
        return;
    }
    // A press while an earlier one still waits for its answers starts nothing.
    if (isShowPopup && isRegisterFlowPending()) {
        return;
    }
    Global* state = Global::global;
    if ((state == nullptr || !state->isNextPahseAccount())
        && gameDataSet.member("betLimitType").stringView() == "All-in or Fold Limit") {
        if (CommonUiPopup* box = CommonUiPopup::popup) {
            box->openPopUpWithOneButton("This feature(All-in or Fold Limit) is not yet supported.", inc_mode::ONE_BUTTON_DEFAULT);
        }
        return;
    }
    // The spinner starts before the routine, so each path through registerFlow must either stop it
    // or hand it on to a request.
    spinOn();
    m_registerFlow = startRoutine(registerFlow(isShowPopup, isReEnter));
}

// Checks the entry count first, then splits on isShowPopup. For a paid tournament the first pass
// ends by asking for the owned tickets; the payment choice is made in calculateTryJoinMethod, and
// the sheet's answer brings the flow back here with isShowPopup false.
engine::Routine LobbyperController::registerFlow(bool isShowPopup, bool isReEnter)
{
    RegisteredGamesController* tracker = RegisteredGamesController::rgames;
    if (tracker == nullptr) {
        spinOff();
        co_return;
    }
    const engine::Settled<int32_t> count = co_await tracker->GetRegisteredCount();
    // A failed count ends the flow without a message, as does a page that became inactive during
    // the wait.
    if (!count || !_isActive) {
        spinOff();
        co_return;
    }
    // A count equal to the limit still passes; only a larger one is refused.
    if (*count > RegisteredGamesController::kMostEntriesBeforeJoin) {
        spinOff();
        errorPopup("-10101");
        co_return;
    }
    // Checked again after the wait, because the tournament data may have changed while the count
    // was being fetched.
    if (!gameDataSet.isObject()) {
        spinOff();
        co_return;
    }
    const bool isProtected = flagOf(gameDataSet, "passwordProtected");
    // Worked out before isRanked is cleared further down; read after that, it would always be
    // false and a ranked re-entry would be sent to the password box.
    const bool isRankedReEntry = isRegisteringState() && isRanked && reEnterInfo.member("isReEnterPeriod").asBool();
    if (isShowPopup) {
        // A re-entry can cost something even when the tournament lists no methods: with an empty
        // list and a re-entry value of 500 this is true for a re-entry and false for a first
        // entry.
        const bool costs = isReEnter ? (methodsOf(gameDataSet).size() > 0 || currencyValueOf(reEnterOriginInfo) != 0)
                                     : methodsOf(gameDataSet).size() > 0;
        if (costs) {
            if (ws_tournament* sender = requests()) {
                // Set before the request goes out, so the flag is already in place when the answer
                // arrives. The spinner is left running for the wait.
                isOwnedRequested = true;
                sender->getOwnedTickets();
            } else {
                spinOff();
            }
            co_return;
        }
        const bool isFreeReEntryOfRanked
            = !isReEnterPossible && isRegisteringState() && isRanked && reEnterInfo.has("isReEnterPeriod");
        if (!isProtected || isReEnter || isFreeReEntryOfRanked) {
            tryJoinForFreeRoll();
        } else {
            showPrivatePopup(true);
        }
        co_return;
    }
    // From here on the player has confirmed. The staking action is copied so that the test below
    // works on the value held at this moment.
    originStakingAction = isStakingAction;
    if (isProtected && !isRankedReEntry) {
        showPrivatePopup(true);
        co_return;
    }
    if (isStaking && !isReEnterPossible && !originStakingAction.empty()) {
        // A player who is already registered gets no second entry by way of a staking offer.
        if (isRegistered) {
            spinOff();
            co_return;
        }
        afterTryOfferStaking = true;
    }
    // Cleared just before the join so the page no longer treats the player as ranked or seated.
    // tryJoin finds a re-entry through isReEntryUnderWay, which reads neither flag.
    isRanked = false;
    isTakeMySeat = false;
    tryJoin();
}

// Starts the second stage, in which balances and tickets decide how the entry is paid. It shares
// m_registerFlow with the first stage, so there is one handle for whichever stage is running.
void LobbyperController::calculateTryJoinMethod()
{
    if (!gameDataSet.isObject() || !_isActive) {
        spinOff();
        return;
    }
    m_registerFlow = startRoutine(chooseTryJoinMethod());
}

// Refreshes the balance, picks the payment, stores it in the page's fields and opens the register
// sheet. Nothing is joined here; that waits for onRegisterSheetAnswer.
engine::Routine LobbyperController::chooseTryJoinMethod()
{
    spinOn();
    RestCash* cash = RestCash::restCash;
    if (cash == nullptr) {
        spinOff();
        errorPopup("defaultError");
        co_return;
    }
    const engine::Settled<Json> balance = co_await cash->getCashBalance();
    if (!balance) {
        spinOff();
        if (_isActive) {
            errorPopup("defaultError");
        }
        co_return;
    }
    if (!_isActive || !gameDataSet.isObject()) {
        spinOff();
        co_return;
    }
    const BuyInMethodChoice::Input input = choiceInput();
    const BuyInMethodChoice::Result choice = BuyInMethodChoice::choose(input);
    // Must come before registerPayload, which reads the fields filled here. They are updated even
    // when the next test finds that nothing can pay.
    takeChoice(choice);
    if (BuyInMethodChoice::isNothingPayableOnPage(input, choice, isRegistered || unJoinAllowed, isStaking)) {
        spinOff();
        if (CommonUiPopup* box = CommonUiPopup::popup) {
            box->openPopUpWithOneButton(LanguageText::commonMessage("WL-money-error"), inc_mode::ONE_BUTTON_DEFAULT);
        }
        co_return;
    }
    // The refresh is started but not awaited, so the payload below carries the registered and
    // running counts the page holds now.
    if (SocketController* bridge = SocketController::socketManager) {
        bridge->fetchRegisteredGames();
    }
    const Json payload = registerPayload();
    spinOff();
    CommonUiZephraRegisterPopup* sheet = CommonUiZephraRegisterPopup::zephraRegisterPopup;
    if (sheet == nullptr) {
        engine::log::warn(std::string(kLog) + "no register sheet in the scene");
        co_return;
    }
    // The sheet can stay open longer than the page lives; the weak reference turns a late answer
    // into a no-op.
    auto self = weakRef(this);
    sheet->showZephraRegiPopup(payload, [self](const Json& answer) {
        if (LobbyperController* page = self.get()) {
            page->onRegisterSheetAnswer(answer);
        }
    });
}

// Gathers what the choice needs from Global and the page's ticket maps. A tournament with no entry
// in a map leaves that input at its default.
BuyInMethodChoice::Input LobbyperController::choiceInput() const
{
    BuyInMethodChoice::Input input;
    input.element = gameDataSet;
    if (const Global* state = Global::global) {
        input.cashAmount = state->cashAmount;
        input.tournamentDollars = state->tournamentDollars;
        input.playMoney = state->playMoney;
    }
    const std::string game = std::to_string(gameNumber);
    if (auto found = useableGameToTickets.find(game); found != useableGameToTickets.end()) {
        input.usableTickets = found->second;
    }
    // A pointer into the page's own map, not a copy: use the input at once and do not keep it
    // across a wait.
    input.ticketDetails = &useableTicketToDetails;
    if (auto found = useableGameToStakingTicketsObj.find(game); found != useableGameToStakingTicketsObj.end()) {
        input.stakingTickets = found->second;
    }
    input.isReEnterPossible = isReEnterPossible;
    input.isReEnterPeriod = reEnterInfo.member("isReEnterPeriod").asBool();
    input.reEnterOriginInfo = reEnterOriginInfo;
    input.screen = BuyInMethodChoice::Screen::Page;
    return input;
}

void LobbyperController::takeChoice(const BuyInMethodChoice::Result& choice)
{
    ttEntryJoinCnt = choice.ttEntryJoinCnt;
    stEntryJoinCnt = choice.stEntryJoinCnt;
    cashEntryJoinCnt = choice.cashEntryJoinCnt;
    tdEntryJoinCnt = choice.tdEntryJoinCnt;
    entryJoinCnt = choice.entryJoinCnt;
    selectedTicketSerial = choice.selectedTicketSerial;
    combinedJoinAmount = choice.combinedJoinAmount;
    // Only a re-entry takes its staking serial from the choice. For a first entry the serial comes
    // from the sheet's answer and must not be overwritten here.
    if (BuyInMethodChoice::isReEntry(choiceInput())) {
        sttEntrySerialNumber = choice.sttEntrySerialNumber;
    }
    buyInAmount = choice.buyInAmount;
    buyInToPayout = choice.buyInToPayout;
    cashGameBalanceText = choice.cashGameBalanceText;
    cashGameBucksText = choice.cashGameBucksText;
    userBalance = choice.userBalance;
    userTourneyBucks = choice.userTourneyBucks;
}

// Gives an empty string when the selected serial has no details.
std::string LobbyperController::GetTicketDisplayName() const
{
    auto found = useableTicketToDetails.find(selectedTicketSerial);
    return found != useableTicketToDetails.end() ? PacketFields::textOf(found->second.member("displayName")) : std::string();
}

// Returns the count as text for the sheet; an empty or unknown game number gives "0".
std::string LobbyperController::GetTicketCount(const std::string& gameNumberStr) const
{
    auto found = gameNumberStr.empty() ? useableGameToTickets.end() : useableGameToTickets.find(gameNumberStr);
    return found != useableGameToTickets.end() ? std::to_string(found->second.size()) : "0";
}

// Snapshot of the page for the register sheet. Optional parts are left out rather than sent empty:
// staking tickets only when there are some, the staking serial only when it is not -1, and the
// re-entry data only when a re-entry is possible.
Json LobbyperController::registerPayload() const
{
    const std::string game = std::to_string(gameNumber);
    Json payload = Json::object();
    payload.set("popupType", "BigLobby");
    payload.set("entryJoinCnt", entryJoinCnt);
    payload.set("cashEntryJoinCnt", cashEntryJoinCnt);
    payload.set("tdEntryJoinCnt", tdEntryJoinCnt);
    payload.set("ttEntryJoinCnt", ttEntryJoinCnt);
    payload.set("stEntryJoinCnt", stEntryJoinCnt);
    payload.set("selectedBuyInItem", gameDataSet);
    payload.set("entryCnt", 0);
    payload.set("ticketDisplayName", GetTicketDisplayName());
    payload.set("cashGameBalanceText", cashGameBalanceText);
    payload.set("cashGameBucksText", cashGameBucksText);
    payload.set("availableTicketCnt", GetTicketCount(game));
    payload.set("registeredCnt", registeredCnt);
    payload.set("runningCnt", runningCnt);
    // The sheet gets an explicit null when there is no split between cash and tournament dollars.
    payload.set("combinedJoinAmount", combinedJoinAmount.isEmpty() ? Json(nullptr) : combinedJoinAmount);
    if (auto found = useableGameToStakingTicketsObj.find(game);
        found != useableGameToStakingTicketsObj.end() && found->second.size() > 0) {
        payload.set("useableGameToStakingTicketsObj", found->second);
        auto tickets = useableGameToTickets.find(game);
        // When staking tickets are sent, the ordinary tickets always go along, as an empty array
        // if there are none.
        payload.set("useableGameToTickets", tickets != useableGameToTickets.end() ? tickets->second : Json::array());
    }
    if (sttEntrySerialNumber != -1) {
        payload.set("sttEntrySerialNumber", sttEntrySerialNumber);
    }
    payload.set("isReEnterPossible", isReEnterPossible);
    if (isReEnterPossible) {
        payload.set("reEnterInfo", reEnterInfo);
        payload.set("reEnterOriginInfo", reEnterOriginInfo);
    }
    return payload;
}

// Continues the flow from the sheet. The re-entry flag wins; an answer without btnAction is a
// plain confirmation; "Cashier" opens the cashier and marks its footer entry; another btnAction
// does nothing.
void LobbyperController::onRegisterSheetAnswer(const Json& answer)
{
    const std::string staking = PacketFields::textOf(answer.member("stakingTicketSerialNumber"));
    if (!staking.empty()) {
        // Stored before the flow is restarted, because tryJoin reads the serial from this field.
        // Text that is no number becomes -1, meaning no staking ticket.
        sttEntrySerialNumber = PacketFields::intOr(Json(staking), -1);
    }
    if (flagOf(answer, "isReEnterPossible")) {
        OnClickRegisterBtn(false, true);
    } else if (!answer.has("btnAction")) {
        OnClickRegisterBtn(false, false);
    } else if (answer.member("btnAction").stringView() == "Cashier") {
        if (LobbyController* lobby = LobbyController::find(node())) {
            lobby->setActiveView(LobbyMenu::Cashier);
            if (auto* footer = lobby->footerView != nullptr ? lobby->footerView->getComponent<FooterController>() : nullptr) {
                footer->setActiveMenu("Cashier");
            }
        }
    }
}

// ---- Joins ----

void LobbyperController::tryJoin()
{
    if (!_isActive) {
        return;
    }
    spinOn();
    const bool isReEntry = isReEntryUnderWay();
    // A re-entry whose first entry used a staking ticket looks up its serial afresh, replacing
    // whatever the sheet left in the field.
    if (isReEntry && reEnterOriginInfo.has("firstStakingTicket")) {
        sttEntrySerialNumber = TournamentTableService::getStakingTicketSerialNumberForReEnter(
            gameNumber, reEnterOriginInfo, useableGameToStakingTicketsObj);
    }
    ws_tournament* sender = requests();
    if ((entryJoinCnt == 0 && sttEntrySerialNumber < 0) || !gameDataSet.isObject() || sender == nullptr) {
        // Nothing pays for the entry: nothing is sent and the spinner goes.
        spinOff();
        return;
    }
    // A re-entry pays its own price, which may differ from the listed one.
    const int64_t price = isReEntry ? currencyValueOf(reEnterOriginInfo) : listedPrice(gameDataSet);
    const bool isTicket = ttEntryJoinCnt == 1 || stEntryJoinCnt == 1;
    // Tickets come before tournament dollars, and cash is the fallback when neither count is 1.
    const std::string_view type = isTicket ? kTicketSerial : tdEntryJoinCnt == 1 ? kTournamentDollars : "Cash";
    const Json stakingRecord = stakingRecordOf(useableGameToStakingTicketsObj, gameNumber, sttEntrySerialNumber);
    if (sttEntrySerialNumber >= 0 && stakingRecord.isObject()) {
        // The ticket covers part of the price and the request carries the rest: with a price of
        // 1000 and a ticket worth 400, 600 is sent. A missing ticket amount counts as 0.
        sender->tryJoinForStakingTicket(
            gameNumber, price - PacketFields::longOr(stakingRecord.member("ticketBuyInAmount"), 0), sttEntrySerialNumber);
        return;
    }
    // No listed methods means a free entry, except for a re-entry that has a price of its own;
    // that one goes on to the payment branches.
    if (hasNoMethods(gameDataSet) && (!isReEntry || currencyValueOf(reEnterOriginInfo) == 0)) {
        sender->tryJoinForFreeRoll(gameNumber);
        return;
    }
    if (isTicket) {
        selectedTicetDisplayName = GetTicketDisplayName();
        sender->tryJoin(gameNumber, currencyOf(kTicketSerial, serialValue(selectedTicketSerial)));
        return;
    }
    // The split is used only when cash is the chosen method, the tournament accepts tournament
    // dollars and the player has some. A split of 700 and 300 is sent as those two amounts.
    if (gameTable::isSupportBuyInMethod(methodsOf(gameDataSet), kTournamentDollars) && tdEntryJoinCnt == 0
        && cashEntryJoinCnt == 1 && userTourneyBucks > 0 && combinedJoinAmount.isObject()) {
        sender->tryJoinForMultiCurrencies(gameNumber, PacketFields::longOr(combinedJoinAmount.member("cashAmount"), 0),
            PacketFields::longOr(combinedJoinAmount.member("tdAmount"), 0));
        return;
    }
    // The ticket branch has returned by now, so the type here is cash or tournament dollars and
    // the price is a proper value for it.
    sender->tryJoin(gameNumber, currencyOf(type, Json(static_cast<long long>(price))));
}

// The counterpart of tryJoin for a tournament with a password, reached from the password box. It
// tries the staking ticket first as well, but a tournament without methods is sent as "Free"
// without looking at a re-entry price.
void LobbyperController::tryJoinForProtected()
{
    // The password lives only until the packet that carries it is made.
    const std::string password = PacketFields::textOf(privatePopupScope.member("privatePassword"));
    // Cleared before the checks below, so an early return leaves no password behind in the page.
    privatePopupScope.set("privatePassword", Json(nullptr));
    ws_tournament* sender = requests();
    if (!gameDataSet.isObject() || !_isActive || sender == nullptr) {
        return;
    }
    // Started only after the checks: showPrivatePopup has already stopped the spinner, so the
    // early return above has nothing to switch off.
    spinOn();
    const bool isReEntry = isReEntryUnderWay();
    // The re-entry price is used only if its currency carries a value; otherwise the listed price
    // stands in.
    const int64_t price = isReEntry && reEnterOriginInfo.member("currency").has("value") ? currencyValueOf(reEnterOriginInfo)
                                                                                         : listedPrice(gameDataSet);
    const bool isTicket = ttEntryJoinCnt == 1 || stEntryJoinCnt == 1;
    const std::string_view type = isTicket ? kTicketSerial : tdEntryJoinCnt == 1 ? kTournamentDollars : "Cash";
    const Json stakingRecord = stakingRecordOf(useableGameToStakingTicketsObj, gameNumber, sttEntrySerialNumber);
    if (sttEntrySerialNumber >= 0 && stakingRecord.isObject()) {
        sender->tryJoinForStakingTicketProtected(gameNumber,
            price - PacketFields::longOr(stakingRecord.member("ticketBuyInAmount"), 0), sttEntrySerialNumber, password);
    } else if (hasNoMethods(gameDataSet)) {
        sender->tryJoinProtected(gameNumber, "Free", password);
    } else if (isTicket) {
        selectedTicetDisplayName = GetTicketDisplayName();
        sender->tryJoinProtected(gameNumber, currencyOf(kTicketSerial, serialValue(selectedTicketSerial)), password);
    } else if (gameTable::isSupportBuyInMethod(methodsOf(gameDataSet), kTournamentDollars) && tdEntryJoinCnt == 0
        && cashEntryJoinCnt == 1 && userTourneyBucks > 0 && combinedJoinAmount.isObject()) {
        sender->tryJoinForMultiCurrenciesAndProtected(gameNumber,
            PacketFields::longOr(combinedJoinAmount.member("cashAmount"), 0),
            PacketFields::longOr(combinedJoinAmount.member("tdAmount"), 0), password);
    } else {
        sender->tryJoinProtected(gameNumber, currencyOf(type, Json(static_cast<long long>(listedPrice(gameDataSet)))), password);
    }
}

void LobbyperController::tryJoinForFreeRoll()
{
    const std::string password = PacketFields::textOf(privatePopupScope.member("privatePassword"));
    privatePopupScope.set("privatePassword", Json(nullptr));
    ws_tournament* sender = requests();
    if (!gameDataSet.isObject() || !_isActive || sender == nullptr) {
        // registerFlow arrives here with the spinner running, so giving up has to stop it.
        spinOff();
        return;
    }
    spinOn();
    if (!hasNoMethods(gameDataSet)) {
        sender->tryJoinForFreeRoll(gameNumber);
    } else {
        sender->tryJoinProtected(gameNumber, "Free", password);
    }
}

// ---- The password box ----

void LobbyperController::showPrivatePopup(bool isShow)
{
    privatePopupScope.set("privatePassword", Json(nullptr));
    CommonUiPopup* box = CommonUiPopup::popup;
    if (!isShow) {
        if (box != nullptr) {
            box->invalidPrivatePopup(false);
            box->closePrivatePopup(true);
        }
        return;
    }
    // The spinner has to go before the box opens, since the player now has to type;
    // tryJoinForProtected starts it again.
    spinOff();
    openPasswordBox();
}

void LobbyperController::openPasswordBox()
{
    CommonUiPopup* box = CommonUiPopup::popup;
    if (box == nullptr) {
        engine::log::warn(std::string(kLog) + "no password box in the scene");
        return;
    }
    // The box keeps both callbacks, so each must find the page again. Submitting stores the
    // password and joins; cancelling erases it and stops the spinner.
    auto self = weakRef(this);
    box->showPrivatePopup(
        inc_mode::TWO_CONTINUE_CANCEL_CALLBACK,
        [self](const std::string& password) {
            if (LobbyperController* page = self.get()) {
                page->privatePopupScope.set("privatePassword", password);
                page->onClickPrivateRegisterBtn();
            }
        },
        [self] {
            if (LobbyperController* page = self.get()) {
                page->privatePopupScope.set("privatePassword", Json(nullptr));
                page->spinOff();
            }
        });
}

void LobbyperController::onClickPrivateRegisterBtn()
{
    if (!_isActive) {
        privatePopupScope.set("privatePassword", Json(nullptr));
        return;
    }
    tryJoinForProtected();
    // Tells the page that the request just made was a re-entry.
    if (isReEnterPossible) {
        requestedReEnter = true;
    }
}

// ---- Unregister ----

void LobbyperController::unJoin()
{
    const Json& contract = offeredStakingDataSet.member("contract");
    const bool stakingChanged = isStaking && isStakingOffered && contract.has("offered") && contract.has("available")
        && Common::getRationalToPercentage(PacketFields::textOf(contract.member("offered")), false)
            != Common::getRationalToPercentage(PacketFields::textOf(contract.member("available")), false);
    const std::string question = stakingChanged
        ? LanguageText::findWebsiteView1("stakinglobby", "staking-confirm-unregister").value_or("")
        : LanguageText::websiteView2("tournament", "confirm-unregister");
    engine::KeyValueStore& store = engine().services().keyValueStore();
    if (store.get(kDontShowUnjoin) == "True") {
        sendUnjoin();
        return;
    }
    CommonUiPopup* box = CommonUiPopup::popup;
    if (box == nullptr) {
        return;
    }
    auto self = weakRef(this);
    // The check box and the buttons report through separate callbacks that run after this method
    // has returned, so they share the state through a pointer they own together.
    auto checked = std::make_shared<bool>(false);
    box->openPopUpWithCheckBoxTwoButton(
        question, LanguageText::commonMessage("GT-jackpot-rejoin-check"), inc_mode::TWO_BUTTON_DEFAULT,
        [checked](bool isChecked) { *checked = isChecked; },
        [self, checked] {
            if (LobbyperController* page = self.get()) {
                page->engine().services().keyValueStore().set(kDontShowUnjoin, *checked ? "True" : "False");
            }
        },
        [self, checked] {
            // Both button callbacks remember the check box, but only this one sends the request.
            if (LobbyperController* page = self.get()) {
                page->engine().services().keyValueStore().set(kDontShowUnjoin, *checked ? "True" : "False");
                page->sendUnjoin();
            }
        });
}

void LobbyperController::sendUnjoin()
{
    ws_tournament* sender = requests();
    // A game number of zero or less means no tournament is set, so nothing is sent and the spinner
    // does not start.
    if (sender == nullptr || gameNumber <= 0) {
        return;
    }
    spinOn();
    sender->unJoin(gameNumber);
}

// ---- Seats, tables and panels ----

void LobbyperController::goTakeMySeat()
{
    if (gameTable::gtable != nullptr && gameDataSet.isObject()) {
        gameTable::gtable->gameStart(gameDataSet, Json(), false);
    }
}

void LobbyperController::goGameUrl(int32_t tableNumber)
{
    if (gameTable::gtable == nullptr || !gameDataSet.isObject()) {
        return;
    }
    // Works on a clone, so the observer mark and the table number do not end up in the page's own
    // tournament data, which goTakeMySeat passes on.
    Json watched = gameDataSet.clone();
    watched.set("isObserved", true);
    watched.set("tableNumber", tableNumber);
    gameTable::gtable->gameStart(watched, Json(), false);
}

// Opens the player's own table as a seat and another one as a spectator. If the ranking lists the
// player at table 3, a click on 3 takes the seat and a click on 5 watches. A ranking row without a
// table number counts as table -1.
void LobbyperController::OnClickTable(int32_t tableNumber)
{
    const std::string me = Global::global != nullptr ? PacketFields::textOf(Global::global->profile.member("externalName")) : "";
    for (const auto& [key, row] : rankDataSetOrigin.members()) {
        if (PacketFields::textOf(row.member("name")) == me && PacketFields::intOr(row.member("tableNumber"), -1) == tableNumber) {
            goTakeMySeat();
            return;
        }
    }
    goGameUrl(tableNumber);
}

void LobbyperController::onClickPromoIBtn()
{
    const Global* state = Global::global;
    if (state == nullptr) {
        return;
    }
    const Json& address = state->websiteConfig.member("siteUrl").member("desktopWebsite").member("promo-fee-URL");
    if (address.isString() && !address.stringView().empty()) {
        engine().services().browser().open(address.stringView());
    }
}

// Moves the lobby to another tournament. The lobby is searched for from this node upwards, and
// both it and Global must exist before anything changes, so a failed call leaves the open panels
// alone.
void LobbyperController::openTournamentPage(int32_t number, const std::string& tournamentType)
{
    Global* state = Global::global;
    LobbyController* lobby = nullptr;
    for (const engine::Node* at = node(); at != nullptr && lobby == nullptr; at = at->parent()) {
        lobby = LobbyController::find(at);
    }
    if (state == nullptr || lobby == nullptr) {
        return;
    }
    closeAllPanels();
    // OnClickBigLobby takes no arguments, so the number and type have to be in Global before it is
    // called.
    state->selectedBigLobbyGameNumber = number;
    state->selectedBigLobbyTournamentType = tournamentType;
    lobby->OnClickBigLobby();
}
