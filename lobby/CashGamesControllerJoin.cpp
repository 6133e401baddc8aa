// The cash list's entries: the fast-fold pool entry with its checks, the automatic buy-in amount or
// the buy-in sheet, and the take-my-seat button.
#include "core/ClampedMath.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "core/inc_mode.h"
#include "lobby/CashGamesController.h"
#include "lobby/FleetorBuyIn.h"
#include "platform/log/Log.h"
#include "platform/routines/PromiseAwait.h"
#include "popups/CommonUiBuyInPopup.h"
#include "popups/CommonUiPopup.h"
#include "server/RestCash.h"
#include "session/PaymentSplit.h"
#include "session/RegisteredGamesController.h"
#include "session/gameTable.h"
#include "session/ws_cash.h"

#include <exception>

namespace {

using engine::Json;

// The most tables and games a player holds at once.
constexpr int32_t kMaxRunningGames = 4;

// Only the exact text "RealToReal" counts as real money. Any other value selects the play-money
// balance and the play-money format, so a new real-money type must be added here first.
bool isRealMoney(const Json& row)
{
    return Format::ToString(row["buyInToPayout"]) == "RealToReal";
}

// The balance of the row's currency.
int64_t balanceFor(const Json& row)
{
    const Global* state = Global::global;
    // Without the global state the balance reads as 0, so any buy-in above zero is refused as
    // unaffordable instead of being sent.
    if (state == nullptr) {
        return 0;
    }
    return isRealMoney(row) ? state->cashAmount : state->playMoney;
}

// May be null, so each caller tests the result, and a message with no popup to show it is dropped.
CommonUiPopup* popupBox()
{
    return CommonUiPopup::popup;
}

void showError(const std::string& code)
{
    if (CommonUiPopup* box = popupBox()) {
        box->onErrorPopupRequest(code);
    }
}

// The last step of both ways into the pool: the automatic amount sends one entry, the buy-in sheet
// as many as the player chose. A row without a usable game number goes out as -1, and without a
// request builder nothing is sent and only the log tells.
void sendTryJoin(const Json& row, const Json& currency, int32_t entries)
{
    if (ws_cash::wcash == nullptr) {
        engine::log::warn("cash list: no request builder to join the pool");
        return;
    }
    ws_cash::wcash->tryJoinForRush(PacketFields::intOr(row["gameNumber"], -1), currency, entries);
}

} // namespace

void CashGamesController::showMoneyError() const
{
    if (CommonUiPopup* box = popupBox()) {
        box->openPopUpWithOneButton(LanguageText::commonMessage("WL-money-error"), inc_mode::ONE_BUTTON_DEFAULT);
    }
}

void CashGamesController::openTable(const Json& row, const Json& entryIndexes) const
{
    if (gameTable::gtable == nullptr) {
        engine::log::warn("cash list: no table opener in the lobby scene");
        return;
    }
    gameTable::gtable->gameStart(row, entryIndexes, false);
}

// Despite its name this returns the games the player already has, not how many more are possible;
// the callers subtract it from the limit or pass it on as the running count. It reads the
// tracker's last total without asking the server, and 0 without a tracker.
int32_t CashGamesController::GetPossibleGames() const
{
    const RegisteredGamesController* tracker = RegisteredGamesController::rgames;
    return tracker != nullptr ? tracker->totalRegisteredAndRunningCnt : 0;
}

// Builds the sheet's title from stakes, limit and game. A No Limit "Holdem" row gives its small
// and big blind joined by " / ", then "NO LIMIT HOLD'EM". Fixed Limit rows take minStakes and
// maxStakes in place of the blinds. An unknown limit type adds no text but keeps both spaces
// around it.
std::string CashGamesController::GetFleetorBuyInPopupTitle(const Json& row)
{
    const bool isReal = isRealMoney(row);
    const std::string limit = Format::ToString(row["betLimitType"]);
    const bool isFixed = limit == "Fixed Limit";
    const auto blind = [&](const char* key) { return Format::CentFixFormat(CashGameRules::requireLong(row[key]), isReal); };
    std::string limitText;
    if (limit == "No Limit") {
        limitText = "NO LIMIT";
    } else if (isFixed) {
        limitText = "FIXED LIMIT";
    } else if (limit == "Pot Limit") {
        limitText = "POT LIMIT";
    }
    const std::string game = Format::ToString(row["gameType"]);
    const std::string gameText = Format::ToUpperAscii(game == "Holdem" ? std::string("Hold'em") : game);
    return blind(isFixed ? "minStakes" : "smallBlind") + " / " + blind(isFixed ? "maxStakes" : "bigBlind") + " "
        + limitText + " " + gameText;
}

void CashGamesController::OnClickedFleetorGame(const Json& row)
{
    startRoutine(enterFleetorGame(row));
}

// The row is taken by value because the routine outlives the click: its frame keeps this parameter
// across the awaits, while a reference could dangle once the caller has returned. The order
// matters: the entry count is settled first, then the balance, and only then is an amount worked
// out.
engine::Routine CashGamesController::enterFleetorGame(Json row)
{
    spinOn();
    RegisteredGamesController* tracker = RegisteredGamesController::rgames;
    if (tracker == nullptr) {
        engine::log::warn("cash list: no registered-games tracker to count the player's games");
        spinOff();
        co_return;
    }
    const engine::Settled<int32_t> count = co_await tracker->GetRegisteredCount();
    // A failed count ends the entry without a popup, unlike a failed balance request below, which
    // shows the default error.
    if (!count) {
        spinOff();
        co_return;
    }
    // A count equal to the limit still passes; only a larger one is refused.
    if (*count > RegisteredGamesController::kMostEntriesBeforeJoin) {
        spinOff();
        showError("-10101");
        co_return;
    }
    RestCash* cash = RestCash::restCash;
    if (cash == nullptr) {
        spinOff();
        showError("defaultError");
        co_return;
    }
    const engine::Settled<Json> balance = co_await cash->getCashBalance();
    spinOff();
    // The answer is checked for success only. The amounts used afterwards come from the global
    // state through balanceFor.
    if (!balance) {
        showError("defaultError");
        co_return;
    }
    // Reading the row's amounts can throw when a field is unusable. Catching it here ends this one
    // entry with a log line, and the player sees no message.
    try {
        calculateTryJoinMethod(row);
    } catch (const std::exception& failure) {
        spinOff();
        engine::log::warn(std::string("cash list: the fast-fold entry stopped: ") + failure.what());
    }
}

// Chooses between joining at once and asking the player. It relies on the caller having just
// refreshed the balance, because it reads the stored figure and makes no request of its own.
void CashGamesController::calculateTryJoinMethod(const Json& row)
{
    const int64_t balance = balanceFor(row);
    const Json methods = row["buyInMethods"];
    const Json buyInTopUp = Global::global != nullptr ? Global::global->preference["buyInTopUp"] : Json();
    // No value means that no automatic rule applies, and the sheet is opened further down. A value
    // settles the matter: if the rule gives 2000 and the balance is 1500, the player gets the
    // money error and not the sheet.
    if (const std::optional<int64_t> amount = FleetorBuyIn::automaticAmount(buyInTopUp, row, balance)) {
        if (balance >= *amount) {
            sendTryJoin(row, PaymentSplit::currency(inc_mode::BUYIN_CASH, *amount), 1);
        } else {
            spinOff();
            showMoneyError();
        }
        return;
    }
    // A balance equal to the minimum is enough to open the sheet.
    if (balance < CashGameRules::requireLong(methods["min"])) {
        spinOff();
        showMoneyError();
        return;
    }
    Json data = Json::object();
    data.set("runningCnt", GetPossibleGames());
    data.set("displayMin", Format::ToString(methods["min"]));
    data.set("displayMax", Format::ToString(methods["max"]));
    data.set("defaultBuyin", methods["default"]);
    data.set("mode", isRealMoney(row) ? "real" : "fun");
    data.set("userAmount", balance);
    data.set("tableName", GetFleetorBuyInPopupTitle(row));
    spinOff();
    CommonUiBuyInPopup* sheet = CommonUiBuyInPopup::buyInPopup;
    if (sheet == nullptr) {
        engine::log::warn("cash list: no buy-in sheet to enter the pool with");
        return;
    }
    // The answer can come after the list is gone, so the callback holds a weak reference and then
    // does nothing. It captures the row itself, so the answer is applied to the pool that was
    // clicked even if the list has changed since.
    sheet->OpenBuyInPopupForFleetor(data, [weak = weakRef(this), row](const Json& buyInData) {
        if (CashGamesController* list = weak.get()) {
            list->onFleetorBuyInAnswer(row, buyInData);
        }
    });
}

void CashGamesController::onFleetorBuyInAnswer(const Json& row, const Json& buyInData)
{
    // An empty or null answer carries no choice, so it ends the entry quietly.
    if (buyInData.isEmpty() || buyInData.isNull()) {
        return;
    }
    startRoutine(answerFleetorBuyIn(row, buyInData));
}

engine::Routine CashGamesController::answerFleetorBuyIn(Json row, Json buyInData)
{
    // A missing table count becomes 0. That passes the room and money checks and reaches the
    // default error at the end, so nothing is sent for it.
    const int32_t tables = PacketFields::intOr(buyInData["numberOfTables"], 0);
    // With 3 games already held, 4 - 3 leaves room for 1: asking for 1 goes on, asking for 2 shows
    // the limit message with 4 in place of "%1".
    if (kMaxRunningGames - GetPossibleGames() < tables) {
        spinOff();
        if (CommonUiPopup* box = popupBox()) {
            box->openPopUpWithOneButton(
                TextReplace::replaceAll(LanguageText::commonMessage("WL-maxgc-alert"), "%1", std::to_string(kMaxRunningGames)),
                inc_mode::ONE_BUTTON_DEFAULT);
        }
        co_return;
    }
    RestCash* cash = RestCash::restCash;
    if (cash == nullptr) {
        spinOff();
        co_return;
    }
    // The balance is asked again because the sheet may have stayed open for a while and the figure
    // it was opened with may be old. A failure here ends without a popup.
    const engine::Settled<Json> refreshed = co_await cash->getCashBalance();
    if (!refreshed) {
        spinOff();
        co_return;
    }
    const Json currency = buyInData["currencyPayload"];
    const int64_t amount = PacketFields::longOr(currency["value"], 0);
    // The payload's value is the price of one table, so the whole order is compared: 3 tables at
    // 500 need 1500, and a balance of 1499 gives the money error. This runs before the check that
    // both fields are present, which is why the reads above have defaults.
    if (balanceFor(row) < ClampedMath::times(tables, amount)) {
        showMoneyError();
    } else if (buyInData.has("currencyPayload") && buyInData.has("numberOfTables") && tables >= 1) {
        // A number of tables below one asks for nothing the server could seat.
        sendTryJoin(row, currency, tables);
    } else {
        showError("defaultError");
    }
}

void CashGamesController::OnClickTakeMySeatsForFleetor()
{
    if (registeredFleetorGames.size() == 0) {
        return;
    }
    // Only the first registered pool is used. Its number is looked up in the cash list because the
    // table is opened with the list's row, while the entry indexes come from the registration.
    const Json first = registeredFleetorGames[0];
    const std::string gameNumber = Format::ToString(first["gameNumber"]);
    for (const Json& row : cashListItem) {
        if (Format::ToString(row["gameNumber"]) != gameNumber) {
            continue;
        }
        if (Global::global != nullptr) {
            Global::global->selectedItem = row;
        }
        openTable(row, first["entryIndexes"]);
    }
}
