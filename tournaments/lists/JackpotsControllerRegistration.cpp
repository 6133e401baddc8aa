// The jackpot lobby's registration: tickets, the payment of up to four entries, the limit on the
// player's games, the queue of joins sent one at a time, withdrawals, the waiting list and
// take-my-seat.
#include "tournaments/lists/JackpotsController.h"

#include "core/ClampedMath.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/InvariantNumber.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "core/inc_mode.h"
#include "lobby/ListRows.h"
#include "platform/log/Log.h"
#include "platform/routines/PromiseAwait.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiJackpotRegisterPopup.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "popups/RegistrationAmounts.h"
#include "server/RestCash.h"
#include "server/SocketController.h"
#include "session/RegisteredGamesController.h"
#include "session/TournamentTableService.h"
#include "session/gameTable.h"
#include "session/ws_tournament.h"
#include "tournaments/lists/TicketMaps.h"
#include "tournaments/lists/WaitingToStartRow.h"

#include <algorithm>
#include <exception>

using engine::Json;

namespace {

// These strings are matched against the game's "methods" list and also sent as the "type" of a
// join, so they have to agree exactly with the data on both sides.
constexpr std::string_view kTicketMethod = "Ticket Serial Number";
constexpr std::string_view kTournamentDollars = "Tournament Dollars";
constexpr std::string_view kCash = "Cash";

// indexOf gives a negative number when the method is not in the list, so position 0 still counts
// as held.
bool holdsMethod(const Json& item, std::string_view method)
{
    return Format::indexOf(item.member("buyInMethods").member("methods"), method) >= 0;
}

// The state may stand under either field name, so one match in "gameState" or "state" is enough.
bool isAnnounced(const Json& item)
{
    return item.member("gameState").stringView() == "Announced" || item.member("state").stringView() == "Announced";
}

void showMessage(const std::string& text)
{
    if (CommonUiPopup::popup != nullptr) {
        CommonUiPopup::popup->openPopUpWithOneButton(text, inc_mode::ONE_BUTTON_DEFAULT);
    }
}

// Builds one entry of tryJoinQueue. popTryJoin reads these four keys back by name, so a key
// renamed here must be renamed there too. Joins paid without a ticket carry the text "null" as
// their serial, which _joinSngJackpot does not parse for them.
Json queued(const Json& item, std::string_view method, int32_t joinCount, const std::string& serial)
{
    Json request = Json::object();
    request.set("buyinItem", item);
    request.set("buyinMethod", method);
    request.set("joinCnt", joinCount);
    request.set("serialNumber", serial);
    return request;
}

} // namespace

// ---- Starting a registration ----

void JackpotsController::OnClickedJackpotGame(const Json& item)
{
    // The choice is stored before the tickets are asked for, because the payment is worked out
    // later, when the answers arrive. isOwnedRequested marks that a click is waiting;
    // runPendingChoice picks it up once the tickets are known.
    selectedBuyInItem = item;
    isOwnedRequested = true;
    if (ws_tournament::wtournament != nullptr) {
        ws_tournament::wtournament->getOwnedTickets();
    }
    spinOn();
}

// First of two possible steps: with active tickets, their usable games are requested and the
// pending choice waits for onTicketUsableGamesResult. With none, the choice goes on at once.
void JackpotsController::onOwnedTicketsResult(const Json& payload)
{
    const Json serials = TicketMaps::readActiveTickets(payload, useableTicketToDetails);
    if (serials.size() > 0 && ws_tournament::wtournament != nullptr) {
        ws_tournament::wtournament->getTicketUsableGames(serials);
        return;
    }
    // Without an active ticket no game can use one.
    useableGameToTickets.clear();
    runPendingChoice();
}

// The answer maps tickets to games, while the payment looks tickets up by game number, so the map
// is turned round before the pending choice runs.
void JackpotsController::onTicketUsableGamesResult(const Json& payload)
{
    useableTicketToGames = payload.member("ticketGames");
    useableGameToTickets = TicketMaps::gamesToTickets(useableTicketToGames);
    runPendingChoice();
}

// Both ticket answers end here. The flag lets a ticket answer that no click is waiting for update
// the maps without opening the register sheet, and clearing it makes each click count once.
void JackpotsController::runPendingChoice()
{
    if (!isOwnedRequested) {
        return;
    }
    spinOff();
    isOwnedRequested = false;
    calculateTryJoinMethod();
}

// ---- The payment ----

void JackpotsController::calculateTryJoinMethod()
{
    if (selectedBuyInItem.isEmpty()) {
        return;
    }
    // The spinner was just stopped by runPendingChoice; it is started again for the balance
    // request, and each way out of the steps below stops it.
    spinOn();
    RestCash* cash = RestCash::restCash;
    if (cash == nullptr) {
        spinOff();
        if (CommonUiPopup::popup != nullptr) {
            CommonUiPopup::popup->onErrorPopupRequest("defaultError");
        }
        return;
    }
    // The payment is worked out in the callback, after the balance request has been answered. The
    // weak reference covers a lobby destroyed while the request is under way.
    cash->getCashBalance()
        .then([weak = weakRef(this)](const Json&) {
            JackpotsController* list = weak.get();
            if (list == nullptr) {
                return;
            }
            // The sheet opens with one entry whatever was chosen before. _calculateTryJoinMethod
            // then overwrites entryJoinCnt with the number that can be paid, so 0 afterwards means
            // that neither a ticket nor a balance covers a single entry.
            list->entryJoinCnt = 1;
            list->_calculateTryJoinMethod();
            if (list->entryJoinCnt == 0) {
                showMessage(LanguageText::commonMessage("WL-money-error"));
                list->spinOff();
                return;
            }
            Json payload = Json::object();
            payload.set("cashEntryJoinCnt", list->cashEntryJoinCnt);
            payload.set("tdEntryJoinCnt", list->tdEntryJoinCnt);
            payload.set("ttEntryJoinCnt", list->ttEntryJoinCnt);
            payload.set("stEntryJoinCnt", list->stEntryJoinCnt);
            payload.set("entryJoinCnt", list->entryJoinCnt);
            payload.set("selectedBuyInItem", list->selectedBuyInItem);
            payload.set("ticketDisplayName", list->GetTicketDisplayName());
            payload.set("cashGameBalanceText", list->cashGameBalanceText);
            payload.set("cashGameBucksText", list->cashGameBucksText);
            payload.set(
                "availableTicketCnt", list->GetTicketCount(PacketFields::textOf(list->selectedBuyInItem.member("gameNumber"))));
            payload.set("registeredCnt", list->registeredCnt);
            payload.set("runningCnt", list->runningCnt);
            // The key is left out when no entry is shared between two currencies, whereas
            // ReCalculateTryJoinMethod always sets it and uses null for that case.
            if (list->combinedJoinAmount.isObject()) {
                payload.set("combinedJoinAmount", list->combinedJoinAmount);
            }
            list->spinOff();
            if (CommonUiJackpotRegisterPopup* sheet = CommonUiJackpotRegisterPopup::jackpotRegisterPopup) {
                // The sheet may outlive the lobby, so its confirm callback holds a weak reference
                // of its own. The counts it registers are those stored in this object at that
                // moment, not those in the payload.
                sheet->showJackpotRegiPopup(payload, [weak = list->weakRef(list)](const Json&) {
                    if (JackpotsController* target = weak.get()) {
                        target->onClickRegisterBtn();
                    }
                });
            }
        })
        .catchError([weak = weakRef(this)](const engine::Error&) {
            if (JackpotsController* list = weak.get()) {
                list->spinOff();
            }
            if (CommonUiPopup::popup != nullptr) {
                CommonUiPopup::popup->onErrorPopupRequest("defaultError");
            }
        });
}

// Reworks the split for another number of entries from the balances already held. It overwrites
// the same count fields that queueRegistrations reads later, so the last call decides what is
// registered.
engine::Promise<Json> JackpotsController::ReCalculateTryJoinMethod(int32_t entries)
{
    if (selectedBuyInItem.isEmpty()) {
        return engine::Promise<Json>::rejected(engine::Error::make("selectedBuyInItem is null"));
    }
    // Requests outside the range are pulled to its ends. A result of 0 is then treated as 1 by
    // _calculateTryJoinMethod.
    entryJoinCnt = std::clamp(entries, 0, CommonUiJackpotRegisterPopup::MAX_ENTRY_NUMBER);
    _calculateTryJoinMethod();
    Json payment = Json::object();
    payment.set("cashEntryJoinCnt", cashEntryJoinCnt);
    payment.set("tdEntryJoinCnt", tdEntryJoinCnt);
    payment.set("ttEntryJoinCnt", ttEntryJoinCnt);
    payment.set("stEntryJoinCnt", stEntryJoinCnt);
    payment.set("combinedJoinAmount", combinedJoinAmount.isObject() ? combinedJoinAmount : Json(nullptr));
    return engine::Promise<Json>::resolved(payment);
}

// Splits the wanted entries in a fixed order: tickets, then tournament dollars, then cash. Example
// with a price of 500, one ticket, 700 tournament dollars, 1000 cash and 4 wanted entries: 1 by
// ticket, 1 by tournament dollars, 2 by cash. The 200 tournament dollars left go into one of the
// cash entries, which then costs 300 in cash.
void JackpotsController::_calculateTryJoinMethod()
{
    if (selectedBuyInItem.isEmpty()) {
        return;
    }
    const Global* global = Global::global;
    const int64_t cash = global != nullptr ? global->cashAmount : 0;
    const int64_t bucks = global != nullptr ? global->tournamentDollars : 0;
    const int64_t play = global != nullptr ? global->playMoney : 0;
    buyInToPayout = PacketFields::textOf(selectedBuyInItem.member("buyInToPayout"));
    // Only "RealToReal" games use tickets' serials, tournament dollars and the cash balance here;
    // for other values the play money balance is shown and spent.
    const bool isReal = buyInToPayout == "RealToReal";
    cashGameBalanceText = isReal ? Format::KeyPadCommmaFormat(Format::CentFixFormat(cash, false), true, -1, false)
                                 : Format::CentLongFlexFormatWithCent(play, false, -1);
    cashGameBucksText = Format::CentToTournamentDollorCurrencyFlexed(bucks);
    userBalance = cash;
    userTourneyBucks = bucks;
    const int64_t price = RegistrationAmounts::entryPrice(selectedBuyInItem);
    // Counts whole entries, rounding down: 1200 at a price of 500 gives 2. The test on the price
    // also prevents a division by zero, so a price of 0 gives no entries by money.
    const auto entriesFor = [price](int64_t amount) { return price > 0 && amount > 0 ? amount / price : 0; };

    const int64_t affordableByBucks = isReal ? entriesFor(bucks) : 0;
    const std::string gameNumber = PacketFields::textOf(selectedBuyInItem.member("gameNumber"));
    const auto tickets = useableGameToTickets.find(gameNumber);
    const int32_t ticketCount = tickets != useableGameToTickets.end() ? static_cast<int32_t>(tickets->second.size()) : 0;
    if (isReal && ticketCount > 0) {
        // This serial is kept for the sheet, where GetTicketDisplayName turns it into a name. The
        // tickets really spent are chosen later in queueRegistrations.
        if (std::optional<Json> ticket = TournamentTableService::getPriorityTicket(tickets->second, useableTicketToDetails)) {
            selectedTicketSerial = PacketFields::textOf((*ticket)["serial"]);
        }
    }
    // entryJoinCnt is both input and output of this method. After a run that could pay nothing it
    // is 0, and asking for 1 instead lets the next run try again.
    int32_t wanted = entryJoinCnt == 0 ? 1 : entryJoinCnt;
    ttEntryJoinCnt = 0;
    tdEntryJoinCnt = 0;
    cashEntryJoinCnt = 0;
    stEntryJoinCnt = 0;
    // With more tickets than wanted entries the tickets pay for everything; otherwise they are all
    // used and only the rest moves on to tournament dollars. With 3 wanted and 1 ticket, up to 2
    // entries remain.
    if (wanted < ticketCount) {
        ttEntryJoinCnt = wanted;
    } else {
        ttEntryJoinCnt = ticketCount;
        if (wanted - ticketCount > 0) {
            tdEntryJoinCnt = static_cast<int32_t>(std::min<int64_t>(wanted - ticketCount, affordableByBucks));
        }
    }
    // Cleared on each run, since callers and queueRegistrations take its being an object as the
    // sign that one entry is shared.
    combinedJoinAmount = Json();
    // Capped at the 32-bit maximum, as a large balance over a small price could give more entries
    // than the int32_t counts hold.
    int64_t affordableByCash = std::min<int64_t>(entriesFor(isReal ? cash : play), INT32_MAX);
    // What remains after the entries paid wholly in tournament dollars: 700 less one entry of 500
    // leaves 200.
    const int64_t bucksLeft = bucks - ClampedMath::times(price, tdEntryJoinCnt);
    const bool canShare = bucksLeft > 0 && holdsMethod(selectedBuyInItem, kTournamentDollars) && isReal;
    // The two balances are added together only when cash alone cannot buy an entry. With 300 in
    // cash, 200 tournament dollars left and a price of 500, the sum buys one entry; without
    // sharing it would be none.
    if (affordableByCash == 0) {
        affordableByCash = canShare ? entriesFor(ClampedMath::plus(cash, bucksLeft)) : 0;
    }
    if (ttEntryJoinCnt + tdEntryJoinCnt < wanted) {
        // The cast cannot overflow, because the result is at most the number of entries still
        // unpaid.
        cashEntryJoinCnt = static_cast<int32_t>(std::min<int64_t>(wanted - ttEntryJoinCnt - tdEntryJoinCnt, affordableByCash));
    }
    if (holdsMethod(selectedBuyInItem, kTournamentDollars) && bucksLeft > 0 && cashEntryJoinCnt > 0) {
        combinedJoinAmount = Json::object();
        // The shared entry pays every tournament dollar left, never more than its price.
        const int64_t fromBucks = std::min(bucksLeft, price);
        // The two parts add up to exactly one price. With 200 left and a price of 500, tdAmount is
        // 200 and cashAmount is 300. This entry is already counted in cashEntryJoinCnt.
        combinedJoinAmount.set("cashAmount", price - fromBucks);
        combinedJoinAmount.set("tdAmount", fromBucks);
    }
    // The total may be lower than what was asked for. With 4 wanted but money for 3, entryJoinCnt
    // becomes 3 and entryCnt, the entries beyond the first, becomes 2.
    entryJoinCnt = ttEntryJoinCnt + tdEntryJoinCnt + cashEntryJoinCnt;
    entryCnt = std::max(entryJoinCnt - 1, 0);
}

// ---- Registering ----

void JackpotsController::onClickRegisterBtn()
{
    spinOn();
    // Joins left from an earlier attempt are dropped. queueRegistrations relies on an empty queue,
    // as it compares the queue's size with the number of ticket entries.
    tryJoinQueue.clear();
    RegisteredGamesController* tracker = RegisteredGamesController::rgames;
    if (tracker == nullptr) {
        spinOff();
        return;
    }
    // The number of games is asked for again at the moment of registering, since it may have
    // changed while the sheet was open. Nothing is queued before the answer.
    tracker->GetRegisteredCount()
        .then([weak = weakRef(this)](const int32_t& count) {
            JackpotsController* list = weak.get();
            if (list == nullptr) {
                return;
            }
            const int32_t limit = Global::global != nullptr ? Global::global->MAX_RUNNING_CNT : 4;
            const std::string alert
                = TextReplace::replaceAll(LanguageText::commonMessage("WL-maxgc-alert"), "%1", std::to_string(limit));
            // At the limit no entry fits, so entryJoinCnt is left alone.
            if (count >= limit) {
                showMessage(alert);
                list->spinOff();
                return;
            }
            // Either all entries fit or none is sent. With a limit of 4, 2 games held and 3
            // entries, 5 is over the limit: the alert is shown and entryJoinCnt is lowered to 2.
            if (count + list->entryJoinCnt > limit) {
                showMessage(alert);
                list->spinOff();
                list->entryJoinCnt = limit - count;
                return;
            }
            list->queueRegistrations();
            list->popTryJoin();
        })
        .catchError([weak = weakRef(this)](const engine::Error&) {
            if (JackpotsController* list = weak.get()) {
                list->spinOff();
            }
        });
}

// Turns the counts into requests: one per ticket, one for all tournament dollar entries, one for
// the shared entry and one for the remaining cash entries. popTryJoin takes from the end, so cash
// goes out first and tickets last.
void JackpotsController::queueRegistrations()
{
    const Json& item = selectedBuyInItem;
    if (ttEntryJoinCnt > 0) {
        const auto tickets = useableGameToTickets.find(PacketFields::textOf(item.member("gameNumber")));
        priorityArray = tickets != useableGameToTickets.end()
            ? TournamentTableService::getPriorityTicketArray(tickets->second, useableTicketToDetails)
            : std::vector<std::string>{};
        for (const std::string& serial : priorityArray) {
            // There may be more usable tickets than entries to pay with them. The queue holds
            // nothing but tickets at this point, so its size is the number already taken.
            if (static_cast<int32_t>(tryJoinQueue.size()) >= ttEntryJoinCnt) {
                break;
            }
            tryJoinQueue.push_back(queued(item, kTicketMethod, 1, serial));
        }
    }
    if (tdEntryJoinCnt > 0) {
        tryJoinQueue.push_back(queued(item, kTournamentDollars, tdEntryJoinCnt, "null"));
    }
    if (cashEntryJoinCnt > 0) {
        if (holdsMethod(item, kTournamentDollars) && combinedJoinAmount.isObject()) {
            // The shared entry has no "buyinMethod" or "joinCnt"; isMultipleCurrency is what sends
            // it down the other path in popTryJoin.
            Json mixed = Json::object();
            mixed.set("buyinItem", item);
            mixed.set("isMultipleCurrency", true);
            mixed.set("tdAmount", combinedJoinAmount.member("tdAmount"));
            mixed.set("cashAmount", combinedJoinAmount.member("cashAmount"));
            tryJoinQueue.push_back(mixed);
            // The shared entry was counted as a cash entry, so one is taken off. With
            // cashEntryJoinCnt at 2, one shared and one plain cash entry are queued; with 1, the
            // shared one stands alone.
            if (cashEntryJoinCnt > 1) {
                tryJoinQueue.push_back(queued(item, kCash, cashEntryJoinCnt - 1, "null"));
            }
        } else {
            tryJoinQueue.push_back(queued(item, kCash, cashEntryJoinCnt, "null"));
        }
    }
}

// Sends one join and returns; it does not loop over the queue. Each further join needs another
// call, which RunPopTryJoinCoroutine makes after a pause. The call that finds the queue empty
// stops the spinner.
void JackpotsController::popTryJoin()
{
    try {
        if (RestCash::restCash != nullptr) {
            RestCash::restCash->getCashBalance();
        }
        if (tryJoinQueue.empty()) {
            spinOff();
            return;
        }
        // The request is copied out because pop_back destroys the element. Removing it before
        // sending also means that a join that throws is not tried again by the next call.
        const Json request = tryJoinQueue.back();
        tryJoinQueue.pop_back();
        const Json& item = request.member("buyinItem");
        if (PacketFields::boolOr(request.member("isMultipleCurrency"), false)) {
            _joinSngJackpotForMultipleCurrency(item, PacketFields::longOr(request.member("cashAmount"), 0),
                PacketFields::longOr(request.member("tdAmount"), 0));
        } else {
            _joinSngJackpot(item, PacketFields::textOf(request.member("buyinMethod")),
                PacketFields::intOr(request.member("joinCnt"), 1), PacketFields::textOf(request.member("serialNumber")));
        }
    } catch (const std::exception& error) {
        engine::log::warn(std::string("jackpot lobby: a registration was not sent: ") + error.what());
        spinOff();
    }
}

// Stopping the earlier routine keeps at most one delayed join waiting, so calls in quick
// succession restart the 0.4 s pause and do not send several joins.
void JackpotsController::RunPopTryJoinCoroutine()
{
    m_popTryJoin.stop();
    m_popTryJoin = startRoutine(popTryJoinLater());
}

engine::Routine JackpotsController::popTryJoinLater()
{
    co_await engine::WaitSeconds(kJoinSpacingSeconds);
    popTryJoin();
}

void JackpotsController::_joinSngJackpot(
    const Json& item, const std::string& registerType, int32_t entryCount, const std::string& serialNumber)
{
    ws_tournament* requests = ws_tournament::wtournament;
    if (requests == nullptr) {
        spinOff();
        return;
    }
    // An absent or unreadable number falls back to 0.
    const int32_t gameNumber = PacketFields::intOr(item.member("gameNumber"), 0);
    Json currency = Json::object();
    currency.set("type", registerType);
    // A ticket join carries the serial as its "value" and pays for one entry, so entryCount is not
    // used. For the other methods "value" is the price of a single entry, and the count is passed
    // separately.
    if (registerType == kTicketMethod) {
        // The serial is kept as text in the maps but sent as a number, so text that does not parse
        // ends the attempt before anything is sent.
        const std::optional<int64_t> serial = InvariantNumber::parseInteger(serialNumber);
        if (!serial) {
            engine::log::warn("jackpot lobby: a ticket without a readable serial is not sent");
            spinOff();
            return;
        }
        currency.set("value", *serial);
        requests->tryJoin(gameNumber, currency);
        return;
    }
    currency.set("value", RegistrationAmounts::entryPrice(item));
    requests->tryJoinForMultiEntries(gameNumber, currency, entryCount);
}

void JackpotsController::_joinSngJackpotForMultipleCurrency(const Json& item, int64_t cashAmount, int64_t tdAmount)
{
    if (ws_tournament::wtournament == nullptr) {
        spinOff();
        return;
    }
    ws_tournament::wtournament->tryJoinForMultiCurrencies(
        PacketFields::intOr(item.member("gameNumber"), 0), cashAmount, tdAmount);
}

// Moves to the waiting list only for an answer whose payload is an object without a "failure" key.
// When Global is absent, the jackpot view is taken to be on.
void JackpotsController::tryOpenWhirloWaitingListTab(const Json& packet)
{
    const bool isJackpotUi = Global::global == nullptr || Global::global->isJackpotUiOn;
    if (isJackpotUi && packet.member("payload").isObject() && !packet.member("payload").has("failure")) {
        setMenuFilter("WaitingList");
    }
}

// ---- The player's jackpot games ----

void JackpotsController::OnRegisteredPooledGames(const std::vector<Json>& games)
{
    if (!isActive()) {
        return;
    }
    registeredPooledGames = games;
    waitingToStartList.clear();
    // Searches the list while it is being built, so a game is compared only with those before it
    // in the answer; the order of the games matters.
    const auto holdsGame = [this](const Json& number) {
        return std::any_of(waitingToStartList.begin(), waitingToStartList.end(),
            [&](const Json& entry) { return PacketFields::textOf(entry.member("gameNumber")) == PacketFields::textOf(number); });
    };
    for (const Json& element : games) {
        // A game that came from one already listed is left out, so the same entry is not shown
        // twice, unless its "gameState" is "Running", in which case the checks below decide.
        if (element.has("entranceFrom") && holdsGame(element.member("entranceFrom"))
            && element.member("gameState").stringView() != "Running") {
            continue;
        }
        // For a repeated game number the later element wins if it has entry indexes: the earlier
        // copies are removed first. Without indexes it would add no rows, so the earlier copies
        // stay.
        if (holdsGame(element.member("gameNumber"))) {
            if (!element.member("entryIndexes").isArray() || element.member("entryIndexes").size() == 0) {
                continue;
            }
            const std::string number = PacketFields::textOf(element.member("gameNumber"));
            std::erase_if(waitingToStartList,
                [&](const Json& entry) { return PacketFields::textOf(entry.member("gameNumber")) == number; });
        }
        // The waiting list keeps only games that are announced and can still be left. A missing
        // "unjoiningAllowed" counts as not allowed.
        if (!isAnnounced(element) || !PacketFields::boolOr(element.member("unjoiningAllowed"), false)) {
            continue;
        }
        if (!element.has("title")) {
            continue;
        }
        // A game with entryIndexes [1, 3] gives two rows, one with realEntryIndex 1 and one with
        // 3. Cloning keeps the index of one copy out of the others and out of the source.
        for (const Json& entry : element.member("entryIndexes").items()) {
            Json copy = element.clone();
            copy.set("realEntryIndex", entry.clone());
            waitingToStartList.push_back(copy);
        }
    }
    rebuildWaitingRows();
    setGameStates();
}

// Brings the rows in line with waitingToStartList by position: surplus rows are destroyed from the
// end, the others are reused with new data, and missing ones are built. Going from 3 entries to 5
// refills 3 rows and makes 2.
void JackpotsController::rebuildWaitingRows()
{
    while (waitingToStartInstanceList.size() > waitingToStartList.size()) {
        waitingToStartInstanceList.back()->destroy();
        waitingToStartInstanceList.pop_back();
    }
    for (std::size_t index = 0; index < waitingToStartList.size(); ++index) {
        if (index >= waitingToStartInstanceList.size()) {
            // Without a builder or a parent node no further row can be made, so the method ends
            // before the rows are stacked.
            if (!waitingToStartRow || contentsForWaitingList == nullptr) {
                return;
            }
            waitingToStartInstanceList.push_back(waitingToStartRow(contentsForWaitingList));
        }
        if (auto* row = waitingToStartInstanceList[index]->getComponent<WaitingToStartRow>()) {
            row->setDataSet(waitingToStartList[index]);
        }
    }
    if (contentsForWaitingList != nullptr) {
        ListRows::stack(contentsForWaitingList, contentsForWaitingList->parent(), waitingToStartInstanceList);
    }
}

void JackpotsController::setGameStates()
{
    // waitingToStartList holds one copy per entry, so this counts entries and not games: two
    // entries in one game count as 2.
    registeredCnt = static_cast<int32_t>(std::count_if(waitingToStartList.begin(), waitingToStartList.end(), isAnnounced));
    // Until a running list has arrived, an empty vector says nothing about the player's games, so
    // runningCnt is left as it is.
    if (hasRunningList) {
        runningCnt = static_cast<int32_t>(registeredPooledRunningGames.size());
    }
}

void JackpotsController::OnRegisteredPooledRunningGames(const std::vector<Json>& games)
{
    if (!isActive()) {
        return;
    }
    registeredPooledRunningGames = games;
    hasRunningList = true;
    if (games.empty()) {
        return;
    }
    const Json config = Global::global != nullptr ? Global::global->colorConfig : Json();
    const Json buttons = config["gameList"]["takeMySeatButton"];
    // Takes a colour from the configuration only when the button section is an object and the
    // value is a string; otherwise the built-in colour is used, so an absent Global or section
    // still gives a visible button.
    const auto colour = [&](std::string_view key, std::string_view fallback) {
        const Json value = buttons[key];
        return Format::ParseColor(buttons.isObject() && value.isString() ? value.stringView() : fallback);
    };
    if (takeMySeatBtnBg != nullptr) {
        takeMySeatBtnBg->setColor(colour("bgOn", "#b51b1b"));
    }
    if (takeMySeatBtnBorder != nullptr) {
        takeMySeatBtnBorder->setColor(colour("borderOn", "#ff0000"));
    }
    if (takeMySeatBtnTxt != nullptr) {
        takeMySeatBtnTxt->setColor(colour("textOn", "#ffffff"));
    }
}

void JackpotsController::OnClickTakeMySeats()
{
    if (registeredPooledRunningGames.empty()) {
        return;
    }
    // With several running games the first in the list is opened. It is copied, so it stays valid
    // if the list is replaced while the game starts.
    const Json first = registeredPooledRunningGames.front();
    if (Global::global != nullptr) {
        Global::global->selectedItem = first;
    }
    if (gameTable::gtable != nullptr) {
        gameTable::gtable->gameStart(first, Json(), false);
    }
}

// Depends on selectedTicketSerial, set by _calculateTryJoinMethod, so it is called after that. A
// serial without details gives an empty text.
std::string JackpotsController::GetTicketDisplayName() const
{
    const auto found = useableTicketToDetails.find(selectedTicketSerial);
    return found != useableTicketToDetails.end() ? PacketFields::textOf(found->second.member("displayName")) : std::string();
}

// The count is returned as text for the sheet. An empty game number or a game without usable
// tickets gives "0".
std::string JackpotsController::GetTicketCount(const std::string& gameNumberText) const
{
    const auto found = gameNumberText.empty() ? useableGameToTickets.end() : useableGameToTickets.find(gameNumberText);
    return found != useableGameToTickets.end() ? std::to_string(found->second.size()) : std::string("0");
}
