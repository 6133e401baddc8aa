// The buy-in, top-up, cash-out and prize packets of a table.
#include "session/GamesApiBuy.h"

#include "core/ClampedMath.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "platform/log/Log.h"
#include "platform/routines/PromiseAwait.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiBuyInPopup.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "server/CtrLog.h"
#include "server/SocketController.h"
#include "session/AccountApi.h"
#include "session/AutoBuyIn.h"
#include "session/GamesApi.h"
#include "session/GamesApiBalance.h"
#include "session/GamesApiConnect.h"
#include "session/TableRoutes.h"
#include "session/PacketLog.h"
#include "session/PaymentSplit.h"
#include "table/controls/TableInfoViewController.h"
#include "table/controls/padViewController.h"
#include "table/controls/tableView.h"
#include "table/scene/FrameView.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <algorithm>
#include <limits>
#include <utility>

// Carries a table's purchases between the game server, the slot's models and the popups. A buy
// request stores its limits and time stamp in the gameModel, asks for a balance, and then leads to
// an automatic amount, the buy-in popup, or rebuy and add-on buttons on the pad.
// sendMessage_BuyChip spends the stored stamp, so the stamp has to be in the model before it runs.
// The result handler resets the state left by the request, such as isTryBuyMore. Code that waits
// for a balance, an answer or a timer holds a SlotTable and looks the table up again afterwards.
GamesApiBuy* GamesApiBuy::gamesApiBuy = nullptr;

const TableRoutes& GamesApiBuy::routes()
{
    // Built once, on the first call, and shared by later calls. The rows mix three handler shapes:
    // a plain slot, a slot with an unfinished flag, and a TableTurn for packets taken from the
    // delayed queue. A new packet type handled by this class needs its row here.
    static const TableRoutes routes = TableRoutes::of(gamesApiBuy, {
        {"UseRailTableTicketResult", &GamesApiBuy::receiveMessage_UseRailTableTicketResult},
        {"AdvancedPayout", &GamesApiBuy::receiveMessage_AdvancedPayout},
        {"RequestBuyChip", &GamesApiBuy::receiveMessage_RequestBuyChip},
        {"BuyChipResult", &GamesApiBuy::receiveMessage_BuyChipResult},
        {"CashOutResult", &GamesApiBuy::receiveMessage_CashOutResult},
        {"BuyPrizeResult", &GamesApiBuy::receiveMessage_BuyPrizeResult},
        {"OneTimeTopUpResult", &GamesApiBuy::ReceiveMessage_OneTimeTopUpResult},
    });
    return routes;
}

namespace {

using engine::Json;

constexpr std::string_view kRebuyConfirmPopup = "rebuyConfirmPopup";

GameView* viewAt(int32_t slot)
{
    // Null before the scene root exists. Callers that start from a bare slot number test the
    // result; the private helpers that use it without a test are called after their caller has
    // already found the slot's models.
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

// A count less some taken, kept within 32 bits.
int32_t lessClamped(int32_t count, int32_t taken)
{
    // The subtraction is done in 64 bits, because in 32 bits it could overflow before the clamp
    // saw it. For example, 5 less 2 gives 3, while the lowest 32-bit value less 1 stays at the
    // lowest value.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{count} - taken, std::numeric_limits<int32_t>::min(),
        std::numeric_limits<int32_t>::max()));
}

CommonUiPopup* popupOf(int32_t slot)
{
    // Each slot has its own message box, so a popup appears at the table it concerns. A missing
    // box is logged and returned as null, and the two show helpers below then drop the message.
    CommonUiPopup* box = CommonUi::ofChannel<CommonUiPopup>(slot);
    if (box == nullptr) {
        engine::log::warn("buy: no message box for slot " + std::to_string(slot));
    }
    return box;
}

void showOneButton(int32_t slot, const std::string& text, inc_mode::PopupKind kind)
{
    if (CommonUiPopup* box = popupOf(slot)) {
        box->openPopUpWithOneButton(text, kind);
    }
}

void showTwoButtons(int32_t slot, std::string_view key, inc_mode::PopupKind kind)
{
    if (CommonUiPopup* box = popupOf(slot)) {
        box->openPopUpWithTwoButtons(LanguageText::commonMessage(key), kind, {}, {}, 0);
    }
}

void handFailure(int32_t slot, const Json& failure)
{
    if (GamesApi::gamesApi == nullptr) {
        // The failure is written to the log in full here, since without GamesApi nothing else
        // would report it.
        engine::log::error("buy: no failure handler for " + failure.dump() + " at slot " + std::to_string(slot));
        return;
    }
    GamesApi::gamesApi->receiveMessage_callback_failure(failure, slot);
}

// Chips as the tournament texts write them: no currency sign, grouped by thousands.
std::string chipsText(int64_t amount, int32_t slot, bool isCurrency = false)
{
    // The amount is formatted without a sign first, and isCurrency then decides in the grouping
    // step whether the text reads as money. Only the top-up result passes that flag, for tables
    // played in real mode.
    return Format::KeyPadCommmaFormat(Format::CentFixFormat(amount, false), isCurrency, slot, false);
}

} // namespace

void GamesApiBuy::awake()
{
    keepInstanceIn(gamesApiBuy);
}

void GamesApiBuy::sendOnChannel(int32_t slot, const std::string& type, const Json& payload) const
{
    // Both objects are needed: the socket controller sends, and GamesApiConnect knows which server
    // channel belongs to the slot. With either one absent the packet is logged as an error and
    // dropped, and the caller is not told.
    if (SocketController::socketManager == nullptr || GamesApiConnect::gamesApiConnect == nullptr) {
        engine::log::error("buy: no game-server session to send \"" + type + "\" for slot " + std::to_string(slot));
        return;
    }
    // Callers use client slots, while the server knows a table by its own channel, so the slot is
    // translated here at the last moment. getConnectChannel gives -1 for a slot that has no
    // registry entry.
    SocketController::socketManager->sendCorePacketWithChannel(
        GamesApiConnect::gamesApiConnect->getConnectChannel(slot), type, payload);
}

// ---- Senders ----

Json GamesApiBuy::buyChipCurrency(const std::string& category, int64_t amount, int64_t tournamentDollars)
{
    if (amount == 0) {
        // A purchase of zero is a real answer to the server, used to take no chips now. It carries
        // a JSON null in place of a currency object.
        return Json(nullptr);
    }
    const bool isTournamentTable = category != inc_mode::CATEGORY_CASH && category != inc_mode::CATEGORY_RUSH;
    // The price is never split between the two currencies. For a price of 1100 at a tournament
    // table, a player holding 1100 tournament dollars pays all of it with them, and a player
    // holding 1099 pays all of it in cash.
    return PaymentSplit::currency(isTournamentTable && tournamentDollars >= amount ? inc_mode::BUYIN_TournamentDollar
                                                                              : inc_mode::BUYIN_CASH,
        amount);
}

void GamesApiBuy::sendMessage_BuyChip(int32_t slot, int64_t amount)
{
    GameView* view = viewAt(slot);
    gameModel* model = view != nullptr ? view->model() : nullptr;
    if (model == nullptr) {
        engine::log::warn("buy: no table in slot " + std::to_string(slot) + " to buy chips for");
        return;
    }
    // Without the global state the holding counts as 0, so a purchase above zero falls back to
    // cash.
    const int64_t tournamentDollars = Global::global != nullptr ? Global::global->tournamentDollars : 0;
    Json payload = Json::object();
    payload.set("currency", buyChipCurrency(model->category, amount, tournamentDollars));
    // The stamp ties this answer to the request that the server made, which is why the request
    // handlers store it before they call this method.
    payload.set("timestamp", model->buytimpStamp);
    sendOnChannel(slot, "BuyChip", payload);
    // Each stamp answers one request, so it is dropped once used. This has to come after the
    // payload is filled, and the log entry below still shows the stamp because it reuses that
    // payload.
    model->buytimpStamp.clear();

    Json header = Json::object();
    header.set("type", "BuyChip");
    header.set("isTryBuyMore", model->isTryBuyMore);
    header.set("channel", slot);
    Json logged = Json::object();
    logged.set("header", header);
    logged.set("payload", payload);
    // The entry is put at the front of the table's buffer. receiveMessage_BuyChipResult sends the
    // text of this buffer along when it reports a refused purchase, so the report shows what was
    // asked.
    view->messageBuffer.prepend(logged);
}

void GamesApiBuy::sendMessage_CashOut(int32_t slot, bool continuous, int64_t chipToCarry)
{
    Json payload = Json::object();
    payload.set("continuous", continuous);
    // An amount of zero or less leaves the field out of the packet altogether, so the server sees
    // no carry request instead of a zero.
    if (chipToCarry > 0) {
        payload.set("chipToCarry", chipToCarry);
    }
    sendOnChannel(slot, "CashOut", payload);
}

void GamesApiBuy::sendMessage_BuyPrize(int32_t slot, int64_t amount)
{
    // The work runs as a routine because the balance has to be awaited. The slot is wrapped in a
    // SlotTable first, so that the routine can find out afterwards which table, if any, it still
    // concerns.
    startRoutine(runBuyPrize(SlotTable::of(slot), amount));
}

engine::Routine GamesApiBuy::runBuyPrize(SlotTable table, int64_t amount)
{
    // Both parameters are taken by value, so they live in the routine's own frame across this
    // wait. The view and the model are looked up after it, not before, because the table may have
    // changed in the meantime.
    const engine::Settled<Json> answer = co_await GamesApiBalance::getCashBalance();
    GameView* view = table.view();
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    // A failed balance request, a table that is gone or a missing global state ends the purchase
    // silently, without a packet or a popup.
    if (!answer || model == nullptr || Global::global == nullptr) {
        co_return;
    }
    // The balance compared is the one for the table's mode: cash for real tables, play money for
    // the rest. A balance equal to the price is enough; with 499 against a price of 500 the popup
    // appears and nothing is sent.
    const int64_t balance = model->mode == inc_mode::REAL ? Global::global->cashAmount : Global::global->playMoney;
    if (balance < amount) {
        showOneButton(table.slot(), LanguageText::commonMessage("WL-not-enough-for-ftw"), inc_mode::ONE_CLOSE);
        co_return;
    }
    Json payload = Json::object();
    payload.set("currency", PaymentSplit::currency(inc_mode::BUYIN_CASH, amount));
    sendOnChannel(table.slot(), "BuyPrize", payload);
}

void GamesApiBuy::OpenBuyInPopup(int32_t slot)
{
    GameView* view = viewAt(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    CommonUiBuyInPopup* popup = CommonUi::ofChannel<CommonUiBuyInPopup>(slot);
    if (model == nullptr || popup == nullptr) {
        engine::log::warn("buy: no buy-in popup for slot " + std::to_string(slot));
        return;
    }
    // The top bar may be absent, in which case the popup gets an empty stakes text instead of not
    // opening.
    const TableInfoViewController* topBar = view->tableInfoView.get();
    Json data = Json::object();
    data.set("channel", slot);
    data.set("displayMin", std::to_string(model->displayMin));
    data.set("displayMax", std::to_string(model->displayMax));
    data.set("defaultBuyin", model->defaultBuyin);
    data.set("stakesText", topBar != nullptr ? topBar->GetStakesText(slot) : std::string());
    data.set("tableName", model->tableTitle);
    data.set("mode", model->mode);
    data.set("userAmount", model->userAmount);
    data.set("bblindAmount", model->bblindAmount);
    data.set("buytimpStamp", model->buytimpStamp);
    data.set("currentBalance", model->currentBalance);
    data.set("currencyType", model->currencyType);
    data.set("isAllinOrFold", lib_pokerrule::isAllinOrFold(slot));
    const SlotTable table = SlotTable::of(slot);
    try {
        // The answer can come long after this method has returned, so the callback keeps the
        // SlotTable by value and fetches the model again. Capturing the model pointer from above
        // could leave it pointing at a table that has been closed.
        popup->OpenBuyInPopup(data, [table](const Json& result) {
            const int64_t amount = PacketFields::longOr(result["requestBuyChip"], 0);
            GameView* shown = table.view();
            gameModel* answered = shown != nullptr ? shown->model() : nullptr;
            // A missing amount reads as 0, so a popup answered without a positive amount ends here
            // and changes nothing.
            if (amount <= 0 || answered == nullptr) {
                return;
            }
            // A seated player already has chips in play, so the amount becomes a one-time top-up
            // through AccountApi, and requestBuyChip stays untouched.
            if (isSeated(answered->sitState)) {
                if (AccountApi::accountApi != nullptr) {
                    AccountApi::accountApi->SetOneTimeTopup(table.slot(), amount);
                }
                return;
            }
            // The amount is parked in the model before the balance is requested, so that it is in
            // place when the balance comes back. receiveMessage_BuyChipResult sets it back to 0.
            answered->requestBuyChip = amount;
            if (GamesApiBalance::gamesApiBalance != nullptr) {
                GamesApiBalance::gamesApiBalance->RequestBalance(table.slot());
            }
        });
    } catch (const std::exception& error) {
        // A popup that throws while opening is logged and goes no further, so the failure does not
        // reach the packet handler or callback that asked for it.
        engine::log::warn("buy: the buy-in popup of slot " + std::to_string(slot) + " did not open: " + error.what());
    }
}

// ---- Buy-in requests ----

bool GamesApiBuy::isAutoBuyIn(int32_t slot) const
{
    // The model is used without a test, so the caller must already know that the slot has one.
    const gameModel* model = viewAt(slot)->model();
    const Json settings = Global::global != nullptr ? Global::global->preference["buyInTopUp"] : Json();
    // A player who asked for more chips personally, marked by isTryBuyMore, is not served
    // automatically even with the preference on. A missing preference counts as off.
    if (!PacketFields::boolOr(settings["isAutoBuyIn"], false) || model->isTryBuyMore) {
        return false;
    }
    const Json buyIn = settings["buyIn"];
    const bool isFixed = model->limitType == inc_mode::LIMIT_NORMAL;
    // The preference is split by betting structure: LIMIT_NORMAL tables follow isFixedLimit, and
    // the others follow isNLPL. With just isNLPL switched on, a LIMIT_NORMAL table gets no
    // automatic buy-in.
    const bool applies = isFixed ? PacketFields::boolOr(buyIn["isFixedLimit"], false)
                                 : PacketFields::boolOr(buyIn["isNLPL"], false);
    // Tournament categories are excluded whatever the preferences say; their requests are offered
    // as rebuys and add-ons instead.
    return applies && (model->category == inc_mode::CATEGORY_CASH || model->category == inc_mode::CATEGORY_RUSH);
}

void GamesApiBuy::receiveMessage_RequestBuyChip(TableTurn turn, const Json& payload)
{
    const int32_t slot = turn.slot();
    GameView* view = turn.view();
    gameModel* model = turn.model();
    tournamentModel* tournament = turn.tournament();
    if (model == nullptr || tournament == nullptr) {
        return;
    }
    CommonUiPopup* box = view->messagePopup();
    // A visible message box at a private table is told that the password was not refused, because
    // a buy request means the table has let the player in.
    if (model->isPrivate && box != nullptr && !box->getHidden()) {
        box->invalidPrivatePopup(false);
    }
    const bool isFocused = Tessary::tessary != nullptr && Tessary::tessary->gameChannel == slot;
    if (model->category == inc_mode::CATEGORY_RUSH && !isFocused && !model->isTryBuyMore) {
        // A pool table in the background takes its chips without asking.
        model->buytimpStamp = PacketFields::textOf(payload["timestamp"]);
        sendMessage_BuyChip(slot, 0);
        return;
    }

    // Each limit below is replaced only when the request names it, and a value that cannot be read
    // falls back to the one held. A partial request therefore leaves the other limits as they
    // were.
    const Json methods = payload["buyInMethods"];
    if (methods.has("min")) {
        // The minimum is a 32-bit amount; a value beyond that keeps the one held.
        const int64_t minimum = PacketFields::longOr(methods["min"], model->displayMin);
        if (minimum >= std::numeric_limits<int32_t>::min() && minimum <= std::numeric_limits<int32_t>::max()) {
            model->displayMin = minimum;
        }
    }
    if (methods.has("max")) {
        model->displayMax = PacketFields::longOr(methods["max"], model->displayMax);
    }
    if (methods.has("default")) {
        model->defaultBuyin = PacketFields::intOr(methods["default"], model->defaultBuyin);
    }
    if (payload.has("timeout")) {
        model->timeout = PacketFields::intOr(payload["timeout"], model->timeout);
    }
    if (payload.has("timestamp")) {
        model->buytimpStamp = PacketFields::textOf(payload["timestamp"]);
    }
    if (payload.has("remainedRatholingTimeout")) {
        model->remainedRatholingTimeout = PacketFields::intOr(payload["remainedRatholingTimeout"], model->remainedRatholingTimeout);
    }
    // The flag is set anew with each request, so it also goes back to false. When both timeouts
    // are given, the sit-out one wins because it is written last: with 30 in the first field and
    // 90 in the second, the model ends up holding 90.
    model->isSitOutTimeBankRathole = payload.has("remainedSitOutTimeBankTimeout");
    if (model->isSitOutTimeBankRathole) {
        model->remainedRatholingTimeout
            = PacketFields::intOr(payload["remainedSitOutTimeBankTimeout"], model->remainedRatholingTimeout);
    }

    // The spinner is for ring tables, where the player waits for the balance before the buy-in can
    // go on. Tournament requests lead to pad buttons and get no spinner.
    if (!lib_pokerrule::isTournament(slot)) {
        if (CommonUiLoading* spinner = view->loadingSpinner()) {
            spinner->spinOn();
        }
    }
    if (GamesApiBalance::gamesApiBalance != nullptr) {
        GamesApiBalance::gamesApiBalance->RequestBalance(slot);
    }

    // Either mark is enough to make this a cash buy-in. Everything else is treated as a tournament
    // offer and leaves through requestRebuyOrAddon.
    const bool isCashBuyIn = PacketFields::textOf(methods["specification"]) == inc_mode::BUYIN_DEFAULT
        || PacketFields::textOf(methods["type"]) == "CashBuyInMethods";
    if (!isCashBuyIn) {
        requestRebuyOrAddon(slot, payload);
        return;
    }
    if (isAutoBuyIn(slot)) {
        model->buytimpStamp = PacketFields::textOf(payload["timestamp"]);
        if (GamesApiBalance::gamesApiBalance != nullptr) {
            const SlotTable table = SlotTable::of(slot);
            auto self = weakRef(this);
            // The two callbacks are alternatives: the first chooses an amount from the
            // preferences, the second falls back to asking the player. The request is copied into
            // the first one because the payload reference need not outlive this handler. Both
            // check that this component still exists and that the table is still held, so a late
            // balance cannot buy chips at a different table.
            GamesApiBalance::gamesApiBalance->RequestBalanceForCustomCallback(
                slot,
                [self, table, request = payload] {
                    if (self && table.isHeld()) {
                        self->autoBuyIn(table.slot(), request);
                    }
                },
                [self, table] {
                    if (self && table.isHeld()) {
                        self->OpenBuyInPopup(table.slot());
                    }
                });
        }
        return;
    }
    tournament->rebuyType = inc_mode::BUYIN_DEFAULT;
    if (CommonUiBuyInPopup* popup = CommonUi::ofChannel<CommonUiBuyInPopup>(slot)) {
        // A popup left open from an earlier request still shows the old limits, so it is closed
        // before the new timeout is set.
        if (popup->getBuyInPopupOpened()) {
            popup->CloseBuyInPopup(false, true);
        }
        popup->openTime = static_cast<float>(model->timeout);
    }
}

void GamesApiBuy::autoBuyIn(int32_t slot, const Json& request)
{
    const gameModel* model = viewAt(slot)->model();
    AutoBuyIn::Facts facts;
    // The preferences and the balance are read now, after the balance answer, so the choice works
    // with fresh numbers.
    if (Global::global != nullptr) {
        facts.balance = model->mode == inc_mode::REAL ? Global::global->cashAmount : Global::global->playMoney;
        facts.buyIn = Global::global->preference["buyInTopUp"]["buyIn"];
    }
    facts.displayMin = model->displayMin;
    facts.displayMax = model->displayMax;
    facts.isFixedLimit = model->limitType == inc_mode::LIMIT_NORMAL;
    facts.bigBlind = model->bblindAmount;
    facts.maxStakes = model->maxStakes;
    // The limits of this very request are passed beside those held in the model, which may come
    // from an earlier packet. Limits that the request does not name are passed as 0.
    facts.requestMin = PacketFields::longOr(request["buyInMethods"]["min"], 0);
    facts.requestMax = PacketFields::longOr(request["buyInMethods"]["max"], 0);
    const AutoBuyIn::Choice choice = AutoBuyIn::choose(facts);
    // AutoBuyIn decides without touching the table, and this method carries the decision out. A
    // step other than Send or OpenPopup leaves the request unanswered here.
    if (choice.step == AutoBuyIn::Step::Send) {
        sendMessage_BuyChip(slot, choice.amount);
    } else if (choice.step == AutoBuyIn::Step::OpenPopup) {
        OpenBuyInPopup(slot);
    }
}

void GamesApiBuy::requestRebuyOrAddon(int32_t slot, const Json& payload)
{
    GameView* view = viewAt(slot);
    gameModel* model = view->model();
    tournamentModel* tournament = view->tournament();
    CommonUiPopup* box = view->messagePopup();
    // The rebuy confirmation belongs to a purchase the player started, and the server's new
    // request overtakes it. Its flag has to be reset together with the popup, because the check
    // further down would otherwise return before offering the buttons.
    if (model->isTryBuyMore && box != nullptr && !box->getHidden() && box->mlKey == kRebuyConfirmPopup) {
        box->closePopUpIgnoreCallback(std::string(CommonUiPopup::TYPE_CLOSE));
        model->isTryBuyMore = false;
    }
    if (payload.has("timestamp")) {
        model->buytimpStamp = PacketFields::textOf(payload["timestamp"]);
    }
    const Json methods = payload["buyInMethods"];
    if (methods.isObject()) {
        if (methods.has("methods")) {
            tournament->buyInMethods = methods["methods"];
        }
        if (tournament->rebuyType == inc_mode::BUYIN_ADD) {
            tournament->addonAmount = PacketFields::longOr(methods["buyIn"], 0);
            tournament->addonFee = PacketFields::longOr(methods["buyInFee"], 0);
        } else if (tournament->rebuyType == inc_mode::BUYIN_REBUY) {
            tournament->rebuyIn = PacketFields::longOr(methods["buyIn"], 0);
            tournament->rebuyInFee = PacketFields::longOr(methods["buyInFee"], 0);
        }
        tournament->buyInPoint = PacketFields::longOr(methods["buyInPoint"], 0);
        if (methods.has("specification")) {
            tournament->rebuyType = PacketFields::textOf(methods["specification"]);
        }
    }
    // A missing count becomes -1, which fails the tests for more than 0 and more than 1 below, so
    // no purchase button is offered for it.
    tournament->remainedRebuyOrAddonCount = PacketFields::intOr(payload["remainedRebuyOrAddonCount"], -1);

    padViewController* pad = view->padView();
    // The buttons pay in cash, so an offer whose methods do not include cash shows none. A
    // purchase the player is already making is left alone as well.
    if (model->isTryBuyMore || pad == nullptr || Format::indexOf(tournament->buyInMethods, inc_mode::BUYIN_CASH) < 0) {
        return;
    }
    const int32_t timeout = PacketFields::intOr(payload["timeout"], 0);
    const int32_t count = tournament->remainedRebuyOrAddonCount;
    if (tournament->rebuyType == inc_mode::BUYIN_ADD) {
        if (count > 0) {
            pad->setSButtons("AddOn", timeout);
            pad->setSButtons("Skip", timeout);
            pad->updateShowBtnAmount("AddOn", ClampedMath::plus(tournament->addonAmount, tournament->addonFee));
        }
    } else if (tournament->rebuyType == inc_mode::BUYIN_REBUY) {
        if (model->currentBalance != 0) {
            // Still holding chips: nothing to buy now.
            sendMessage_BuyChip(slot, 0);
            return;
        }
        const int64_t price = ClampedMath::plus(tournament->rebuyIn, tournament->rebuyInFee);
        // With a count of 2 the player gets both the single and the double button, with 1 just the
        // single one, and with 0 or -1 neither. The button for leaving is set in each of these
        // cases.
        if (count > 0) {
            pad->setSButtons("Rebuy-In", timeout);
            pad->updateShowBtnAmount("Rebuy-In", price);
        }
        if (count > 1) {
            pad->setSButtons("DoubleRebuy-In", timeout);
            // The double price is written while the AddOn button is hidden. With a rebuy of 1000
            // and a fee of 100, the single button shows 1100 and the double one 2200.
            if (pad->isHiddenShowBtn("AddOn")) {
                pad->updateShowBtnAmount("DoubleRebuy-In", ClampedMath::times(2, price));
            }
        }
        pad->setSButtons("LeaveTournament", 0);
    }
}

// ---- Results ----

void GamesApiBuy::receiveMessage_BuyChipResult(TableTurn turn, const Json& payload)
{
    const int32_t slot = turn.slot();
    if (gameModel* model = turn.model()) {
        // The pending amount is dropped before the turn is handed back, so the next packet of this
        // table does not find it still set.
        model->requestBuyChip = 0;
    }
    turn.handBack();
    // The view and the models are fetched after the hand-back, so nothing below depends on a
    // pointer taken before other packets were allowed to run.
    GameView* view = turn.view();
    gameModel* model = turn.model();
    tournamentModel* tournament = turn.tournament();
    if (model == nullptr || tournament == nullptr) {
        return;
    }
    if (!payload.isObject() || payload.size() == 0) {
        model->isTryBuyMore = false;
        return;
    }
    if (payload.has("failure")) {
        model->isTryBuyMore = false;
        const std::string failure = PacketFields::textOf(payload["failure"]);
        // The codes are searched for inside the text, so a failure that carries more than the bare
        // number is still recognised. Both lead to the cashier popup instead of the general
        // failure handler.
        if (failure.find("901") != std::string::npos || failure.find("902") != std::string::npos) {
            showTwoButtons(slot, "GC-autotopup-insufficient-fund", inc_mode::TWO_OK_CASHIER);
            // The table whose buy-in was refused, whichever table is shown now.
            if (AccountApi::accountApi != nullptr) {
                AccountApi::accountApi->setDisableAutoTopUp(slot);
            }
        } else {
            handFailure(slot, payload["failure"]);
        }
        if (CtrLog::ctr != nullptr) {
            CtrLog::ctr->requestErrorLogToServer(
                slot, kBuyChipFailureReport, "BuyChipResult failure. Message Buffer => " + view->messageBuffer.text());
        }
        tournament->rebuyType.clear();
        return;
    }

    padViewController* pad = turn.pad();
    // Chips that arrive for a player who is not seated yet put the table into the waiting state
    // and prepare the matching pre-action on the pad.
    if (payload.has("amount") && !isSeated(model->sitState)) {
        model->isWaitFor = true;
        if (pad != nullptr) {
            pad->setCustomPreActionForWaitForBB();
        }
    }
    if (payload.has("entryNumber")) {
        model->entryNumber = PacketFields::longOr(payload["entryNumber"], model->entryNumber);
    }
    if (pad != nullptr) {
        pad->hideRebuyBtn();
        if (model->sitState == SitState::SitOut) {
            pad->setSButtons("ImBack", -1);
        }
    }
    if (lib_pokerrule::isTournament(slot)) {
        // This has to run before rebuyType is cleared below, because that value tells it whether a
        // rebuy or an add-on has been paid. Once cleared, it would show no popup.
        showRebuyOrAddonDone(slot, PacketFields::longOr(payload["amount"], 0));
    } else if (::tableView* felt = view->tableView()) {
        felt->setStatus();
    }
    model->isTryBuyMore = false;
    tournament->rebuyType.clear();
}

void GamesApiBuy::showRebuyOrAddonDone(int32_t slot, int64_t amount)
{
    tournamentModel* tournament = viewAt(slot)->tournament();
    const std::string chips = chipsText(amount, slot);
    const int32_t count = tournament->remainedRebuyOrAddonCount;
    std::string text;
    if (tournament->rebuyType == inc_mode::BUYIN_REBUY) {
        // Chips beyond twice what one rebuy gives were two rebuys.
        const int32_t times = tournament->chipToCharge > 0 && amount / tournament->chipToCharge >= 2 ? 2 : 1;
        tournament->remainedRebuyCount = lessClamped(count, times);
        const int64_t paid = ClampedMath::times(times, ClampedMath::plus(tournament->rebuyIn, tournament->rebuyInFee));
        // The limit is tested on the count before this purchase, so 1001 reads as unlimited even
        // though the stored remainder is then 1000 or less.
        const std::string left = count > kUnlimitedRebuys ? LanguageText::findGameView("reenter", "unlimited").value_or("")
                                                          : std::to_string(tournament->remainedRebuyCount);
        text = LanguageText::commonMessage("GT-success-rebuy-transaction");
        TextReplace::replaceAllIn(text, "%1", std::to_string(times));
        TextReplace::replaceAllIn(text, "%2", left);
        TextReplace::replaceAllIn(text, "%3", chips);
        // The price covers both the rebuys and their fees: two rebuys of 1000 with a fee of 100
        // each give 2200.
        TextReplace::replaceAllIn(text, "%4", Format::CentFixFormat(paid, true));
    } else if (tournament->rebuyType == inc_mode::BUYIN_ADD) {
        tournament->remainedAddonCount = lessClamped(count, 1);
        text = LanguageText::commonMessage("GT-success-addon-transaction");
        TextReplace::replaceAllIn(text, "%1", chips);
        TextReplace::replaceAllIn(text, "%2", Format::CentFixFormat(ClampedMath::plus(tournament->addonAmount, tournament->addonFee), true));
    } else {
        return;
    }
    // The finished sentence is itself put into the %1 of a general message, so its own
    // placeholders must be filled before this point.
    showOneButton(slot, TextReplace::replaceAll(LanguageText::commonMessage("GC-message"), "%1", text),
        inc_mode::ONE_BUTTON_DEFAULT);
}

void GamesApiBuy::ReceiveMessage_OneTimeTopUpResult(TableTurn turn, const Json& payload)
{
    // The turn passes on when the handler has returned, whatever it showed.
    const int32_t slot = turn.slot();
    const gameModel* model = turn.model();
    const int64_t amount = PacketFields::longOr(payload["amount"], 0);
    if (model == nullptr || payload.has("failure") || amount == 0) {
        return;
    }
    std::string text = LanguageText::commonMessage("GC-add-chip-success");
    TextReplace::replaceAllIn(text, "%1", chipsText(amount, slot, model->mode == inc_mode::REAL));
    showOneButton(slot, text, inc_mode::ONE_BUTTON_DEFAULT);
}

void GamesApiBuy::receiveMessage_CashOutResult(TableTurn turn, const Json& payload)
{
    const int32_t slot = turn.slot();
    if (!payload.has("failure")) {
        // A successful cash-out needs no reaction here; only refusals are shown.
        return;
    }
    const std::string failure = PacketFields::textOf(payload["failure"]);
    if (failure == "901" || failure == "902") {
        showTwoButtons(slot, "GC-add-chip-nomoney-fail", inc_mode::TWO_OK_CASHIER);
    } else {
        handFailure(slot, payload["failure"]);
    }
}

void GamesApiBuy::receiveMessage_BuyPrizeResult(TableTurn turn, const Json& payload)
{
    const int32_t slot = turn.slot();
    turn.handBack();
    GameView* view = turn.view();
    const tournamentModel* tournament = turn.tournament();
    if (tournament == nullptr) {
        return;
    }
    if (payload.has("failure")) {
        handFailure(slot, payload["failure"]);
        return;
    }
    if (CommonUiSystemWidePopup* notice = CommonUi::ofChannel<CommonUiSystemWidePopup>(slot)) {
        notice->SetAlertMsg(false, "", 0, "", {});
    }
    if (FrameView* frames = view->frameView()) {
        frames->setAtmItmAnimationForFleetorSatellite();
    }
    std::string prize;
    // Prizes other than tickets leave the text empty. A ticket name that lists several parts
    // separated by three spaces is joined with plus signs, so a name of two such parts reads as
    // the first + the second.
    if (PacketFields::textOf(tournament->zonePrizeItem["type"]) == "Ticket") {
        prize = TextReplace::replaceAll(
            PacketFields::textOf(tournament->zonePrizeItem["value"]["name"]["text"]), "   ", " + ");
    }
    // The popup is delayed in a routine, which leaves time for the frame animation started above.
    // The text is moved into it because this handler returns before it is shown.
    startRoutine(openWendralPrizePopup(SlotTable::of(slot), std::move(prize)));
}

engine::Routine GamesApiBuy::openWendralPrizePopup(SlotTable table, std::string prizeText)
{
    co_await engine::WaitSeconds(kPrizePopupSeconds);
    // The player can leave or change tables during the wait. The popup is then dropped, since it
    // would otherwise appear at a table that did not win the prize.
    if (!table.isHeld()) {
        co_return;
    }
    if (CommonUiSystemWidePopup* notice = CommonUi::ofChannel<CommonUiSystemWidePopup>(table.slot())) {
        notice->SetAlertMsg(false, "", 0, "", {});
    }
    std::string text = LanguageText::commonMessage("GT-fleetor-satellite-win-no-confirm");
    TextReplace::replaceAllIn(text, "%1", prizeText);
    showOneButton(table.slot(), text, inc_mode::ONE_WINDOWCLOSE);
}

void GamesApiBuy::receiveMessage_UseRailTableTicketResult(int32_t /*slot*/, const Json& /*payload*/)
{
}

void GamesApiBuy::receiveMessage_AdvancedPayout(int32_t slot, const Json& payload, bool isUnfinished)
{
    GameView* view = viewAt(slot);
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (tournament == nullptr || !payload.has("payout") || tournament->isTimeBasedPlayOption) {
        return;
    }
    int64_t sum = 0;
    std::optional<bool> isTournamentDollars;
    for (const auto& [key, entry] : payload["payout"].members()) {
        if (key == "BountyPayout") {
            continue;
        }
        if (!isTournamentDollars) {
            // The first entry that counts decides the currency for the whole sum. Bounties are
            // skipped before this point, so they affect neither the sum nor the currency: entries
            // of 500 and 250 beside a bounty of 100 give 750.
            isTournamentDollars = PacketFields::textOf(entry["type"]) == inc_mode::BUYIN_TournamentDollar;
        }
        sum = ClampedMath::plus(sum, PacketFields::longOr(entry["value"], 0));
    }
    // A sum of 0 also covers a payout that holds nothing but bounties. An unfinished payout and a
    // fast-fold satellite, which has its own prize popup, show nothing here.
    if (sum == 0 || isUnfinished || tournament->isFleetorSatellite) {
        return;
    }
    const std::string amount = isTournamentDollars.value_or(false) ? Format::centToTournamentDollor(sum)
                                                                   : Format::CentLongFlexFormatWithCent(sum, true);
    showOneButton(slot, LanguageText::findGameView("atm", "atm-info").value_or("") + " " + amount,
        inc_mode::ONE_BUTTON_DEFAULT);
}
