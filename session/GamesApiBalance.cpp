// The balance requests of a table.
#include "session/GamesApiBalance.h"

#include "core/Broadcasts.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "core/ZulvaneStore.h"
#include "core/inc_mode.h"
#include "core/lib_path.h"
#include "core/lib_pokerrule.h"
#include "packets/GamesApiTournament.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/routines/PromiseAwait.h"
#include "platform/store/KeyValueStore.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiOpenSimilarPopup.h"
#include "popups/CommonUiPopup.h"
#include "server/RestCash.h"
#include "session/GamesApiBuy.h"
#include "table/controls/TableInfoViewController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <exception>
#include <string>
#include <utility>

// Fetches the player's balance for a table and then carries on with whatever that table was
// waiting for. Each request remembers its table in a SlotTable, waits in a routine, and checks
// that the table is still held before it touches anything. The plain request copies the balance
// into the model, lets RequestBalanceAll choose the next step and notifies the top bar; the
// callback requests copy it and leave the next step to the caller. The amounts themselves are read
// from Global, not from the answer.
GamesApiBalance* GamesApiBalance::gamesApiBalance = nullptr;

namespace {

using engine::Json;

GameView* viewAt(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

// Runs a caller's callback; one that fails is logged and ends there.
void runCallback(const std::function<void()>& callback, const char* what)
{
    // Callers may pass an empty function, and calling one would throw std::bad_function_call.
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (const std::exception& error) {
        engine::log::error(std::string("balance: the ") + what + " callback failed: " + error.what());
    }
}

// The player has switched on the automatic registration for jackpot games.
bool isAutoRegistrationOn(engine::Engine& engine)
{
    const std::string name = Global::global != nullptr ? PacketFields::textOf(Global::global->profile["externalName"]) : "";
    engine::KeyValueStore& store = engine.services().keyValueStore();
    // The setting is stored under a key built from the player's name, so players sharing a device
    // can differ. A missing entry counts as off.
    const std::string key = ZulvaneStore::key(name);
    if (!store.has(key)) {
        return false;
    }
    const Json setting = Json::parse(store.get(key));
    return PacketFields::boolOr(setting["enabled"], false);
}

// The price of another jackpot game as the offer shows it.
std::string priceText(const gameModel& model, const Json& currency)
{
    const std::string type = PacketFields::textOf(currency["type"]);
    // The same field has two readings: an amount in cents for money, and further down the ticket's
    // key for the lookup of its name.
    const int64_t value = PacketFields::longOr(currency["value"], 0);
    // Practice tables are tested first, so their price takes the play-money format whatever the
    // currency type says.
    if (model.mode == inc_mode::PRACTICE) {
        return Format::CentFixFormatWithCent(value, false);
    }
    if (type == inc_mode::BUYIN_TournamentDollar) {
        return Format::CentToTournamentDollorCurrencyFlexed(value);
    }
    if (type == inc_mode::BUYIN_CASH) {
        return Format::CentFixFormatWithCent(value, true);
    }
    std::string ticketName;
    if (Global::global != nullptr) {
        const auto found = Global::global->useableTicketToDetails.find(PacketFields::textOf(currency["value"]));
        if (found != Global::global->useableTicketToDetails.end()) {
            ticketName = PacketFields::textOf(found->second["name"]["text"]);
        }
    }
    // A ticket that is not among the usable ones still gives a text, "Ticket()".
    return "Ticket(" + ticketName + ")";
}

} // namespace

void GamesApiBalance::awake()
{
    keepInstanceIn(gamesApiBalance);
}

engine::Promise<Json> GamesApiBalance::getCashBalance()
{
    // A rejected promise sends this case down the same path as a refusal by the back-end, so
    // spinners stop and failure callbacks run.
    if (RestCash::restCash == nullptr) {
        return engine::Promise<Json>::rejected(engine::Error("balance", "no balance client in the scene"));
    }
    return RestCash::restCash->getCashBalance();
}

void GamesApiBalance::stopSpinner(int32_t channel)
{
    if (CommonUiLoading* spinner = CommonUi::ofChannel<CommonUiLoading>(channel)) {
        spinner->spinOff();
    }
}

void GamesApiBalance::PatchDataOfRequestBalance(int32_t channel)
{
    GameView* view = viewAt(channel);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr || Global::global == nullptr) {
        return;
    }
    // Every mode other than REAL takes the play money.
    model->userAmount = model->mode == inc_mode::REAL ? Global::global->cashAmount : Global::global->playMoney;
}

void GamesApiBalance::RequestBalance(int32_t channel)
{
    // The table is captured before the wait; looking it up after the answer could find a different
    // table in the same slot.
    startRoutine(runRequestBalance(SlotTable::of(channel)));
}

engine::Routine GamesApiBalance::runRequestBalance(SlotTable table)
{
    const int32_t channel = table.slot();
    const engine::Settled<Json> answer = co_await getCashBalance();
    // The spinner is left alone here, since the slot may by now belong to another table.
    if (!table.isHeld()) {
        engine::log::debug("balance: the answer for slot " + std::to_string(channel) + " outlived its table");
        co_return;
    }
    if (!answer) {
        engine::log::warn("balance: slot " + std::to_string(channel) + ": " + answer.error().describe());
        stopSpinner(channel);
        co_return;
    }
    try {
        // The copy comes first so that the model holds the new balance before any buy-in step or
        // top bar handler runs.
        PatchDataOfRequestBalance(channel);
        RequestBalanceAll(channel);
        const GameView* view = viewAt(channel);
        if (TableInfoViewController* topBar = view != nullptr ? view->tableInfoView.get() : nullptr) {
            topBar->node()->broadcastMessage(Broadcasts::kOnUpdatedBalance, channel);
        }
    } catch (const std::exception& error) {
        engine::log::error("balance: the steps after the balance of slot " + std::to_string(channel)
            + " failed: " + error.what());
        // The exception may have come before RequestBalanceAll reached its own stopSpinner, so the
        // spinner is stopped here as well.
        stopSpinner(channel);
    }
}

void GamesApiBalance::RequestBalanceForCustomCallback(
    int32_t channel, CallbackRequestBalance_success success, CallbackRequestBalance_failure failure)
{
    startRoutine(runRequestBalanceForCustomCallback(SlotTable::of(channel), std::move(success), std::move(failure), 1));
}

void GamesApiBalance::RequestBalanceForCustomCallbackRetry(
    int32_t channel, CallbackRequestBalance_success success, CallbackRequestBalance_failure failure)
{
    // The last argument counts requests in total: 2 means the first one and a single repeat.
    startRoutine(runRequestBalanceForCustomCallback(SlotTable::of(channel), std::move(success), std::move(failure), 2));
}

engine::Routine GamesApiBalance::runRequestBalanceForCustomCallback(SlotTable table,
    CallbackRequestBalance_success success, CallbackRequestBalance_failure failure, int32_t tries)
{
    const int32_t channel = table.slot();
    for (int32_t attempt = 1; attempt <= tries; ++attempt) {
        const engine::Settled<Json> answer = co_await getCashBalance();
        // A lost table ends the routine with neither callback called, so callers must not count on
        // hearing back.
        if (!table.isHeld()) {
            engine::log::debug("balance: the answer for slot " + std::to_string(channel) + " outlived its table");
            co_return;
        }
        if (!answer) {
            engine::log::warn("balance: slot " + std::to_string(channel) + ", try " + std::to_string(attempt) + ": "
                + answer.error().describe());
            // Only a refused request is repeated. With two tries and two refusals there are two
            // warnings and one failure callback, made after the loop.
            continue;
        }
        try {
            PatchDataOfRequestBalance(channel);
            if (success) {
                success();
            }
        } catch (const std::exception& error) {
            engine::log::error("balance: the steps after the balance of slot " + std::to_string(channel)
                + " failed: " + error.what());
            // An exception from the success callback also lands here, so a caller can get both
            // callbacks for one request. It is not retried, because the balance itself did arrive.
            runCallback(failure, "failure");
        }
        co_return;
    }
    runCallback(failure, "failure");
}

// The order of the tests decides which step wins: a pending replay, an open re-entry view, the end
// of a jackpot game, a pending chip purchase, and last the buy-in popup. At most one of the replay
// offer, the purchase and the buy-in popup follows from one call.
void GamesApiBalance::RequestBalanceAll(int32_t channel)
{
    GameView* view = viewAt(channel);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (model == nullptr || tournament == nullptr) {
        return;
    }
    const bool isTournament = lib_pokerrule::isTournament(channel);
    if (isTournament && !tournament->reGameType.empty() && !tournament->isJackpot) {
        if (tournament->reGameType == inc_mode::BUYIN_REPLAY) {
            if (CommonUiOpenSimilarPopup* offer = CommonUi::ofChannel<CommonUiOpenSimilarPopup>(channel)) {
                offer->openPopup();
            }
        }
        // Cleared for every value, not just a replay, so the next balance answer passes this
        // branch and can reach the steps below.
        tournament->reGameType.clear();
        return;
    }
    if (isTournament && tournament->isShowReEnterView) {
        return;
    }
    // The call comes last in the condition because it opens popups; it must not run for other
    // tables. A false result does not mean that nothing was shown: the result box may be open
    // while the flow goes on.
    if (isTournament && tournament->isJackpot && offerAnotherJackpot(channel)) {
        return;
    }
    stopSpinner(channel);
    // A waiting purchase replaces the popup, as its amount is already known; 0 means none is
    // waiting.
    if (model->requestBuyChip > 0) {
        if (GamesApiBuy::gamesApiBuy != nullptr) {
            GamesApiBuy::gamesApiBuy->sendMessage_BuyChip(channel, model->requestBuyChip);
        }
        return;
    }
    // Tables with a rebuy type other than the default, and rush tables, get no buy-in popup from
    // here.
    if (tournament->rebuyType != inc_mode::BUYIN_DEFAULT || model->category == inc_mode::CATEGORY_RUSH) {
        return;
    }
    if (GamesApiBuy::gamesApiBuy != nullptr) {
        GamesApiBuy::gamesApiBuy->OpenBuyInPopup(channel);
    }
}

// Uses the view, its models and Tessary without null checks, relying on RequestBalanceAll having
// found them just before.
bool GamesApiBalance::offerAnotherJackpot(int32_t channel)
{
    GameView* view = viewAt(channel);
    const gameModel* model = view->model();
    const tournamentModel* tournament = view->tournament();
    std::string result = LanguageText::commonMessage(tournament->prizeType.empty() ? "GT-jackpot-lose" : "GT-jackpot-win");
    TextReplace::replaceAllIn(result, "%1", tournament->prizeType);

    // Three open tables still allow the offer, four do not.
    const bool fewTables = Tessary::tessary->channelList.size() <= static_cast<std::size_t>(kMostTablesForAnotherJackpot);
    Json currency;
    // If any of these conditions fails, currency stays without a type and the plain result box
    // below is used.
    if (!isAutoRegistrationOn(engine()) && fewTables && GamesApiTournament::gamesApiTournament != nullptr) {
        currency = GamesApiTournament::gamesApiTournament->getCurrency(channel, false, false);
    }
    if (currency.isObject() && currency.has("type")) {
        std::string charged = LanguageText::gameViewCommon("will-be-charged");
        TextReplace::replaceAllIn(charged, "%1", priceText(*model, currency));
        const std::string message = result + "\r\n\r\n" + LanguageText::commonMessage("GT-jackpot-again") + "\r\n" + charged;
        const SlotTable table = SlotTable::of(channel);
        // The offer appears on the focused table, which may be another one, while the buttons act
        // on the captured table whose game ended.
        if (CommonUiPopup* shown = CommonUi::ofFocusedTable<CommonUiPopup>()) {
            shown->openPopUpWithTwoButtons(
                message, inc_mode::TWO_BUTTON_DEFAULT,
                [table] {
                    // The button can be pressed long after the offer opened, so the table is
                    // checked again before its window is closed.
                    if (table.isHeld()) {
                        lib_path::closeWindow(table.slot());
                    }
                },
                [table] {
                    if (table.isHeld() && CtrUI::ctrUI != nullptr) {
                        CtrUI::ctrUI->reJackpotGame(table.slot());
                    }
                },
                0);
        }
        return true;
    }
    // With no offer to make, the result is shown on the table's own box, whose button closes the
    // table.
    if (CommonUiPopup* box = CommonUi::ofChannel<CommonUiPopup>(channel)) {
        box->openPopUpWithOneButton(result, inc_mode::ONE_WINDOWCLOSE);
    }
    return false;
}
