// The table controller's one-time top-up and chip setting: the balance first, then the buy-in
// sheet, then the packet that the sheet's answer calls for.
#include "table/scene/CtrUI.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiBuyInPopup.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "session/AccountApi.h"
#include "session/GamesApiBalance.h"
#include "session/GamesApiBuy.h"
#include "table/controls/TableInfoViewController.h"
#include "table/scene/GameView.h"
#include "table/scene/SlotTable.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <exception>
#include <string>
#include <utility>

using engine::Json;

namespace {

// Returns null when the scene, the view or its model is absent, so callers need a single check.
gameModel* gameModelOf(int32_t slot)
{
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    return view != nullptr ? view->model() : nullptr;
}

void spinnerOf(int32_t slot, bool isOn)
{
    if (CommonUiLoading* spinner = CommonUi::ofChannel<CommonUiLoading>(slot)) {
        isOn ? spinner->spinOn() : spinner->spinOff();
    }
}

} // namespace

// Collects what the buy-in sheet needs from the table's model. The result is an empty object when
// the slot has no model.
Json CtrUI::oneTimeTopUpData(int32_t slot, bool isAllinOrFold) const
{
    Json data = Json::object();
    const gameModel* model = gameModelOf(slot);
    if (model == nullptr) {
        return data;
    }
    // No null check is needed here: gameModelOf found a model, which it can do only through an
    // existing scene and view.
    const GameView* view = Tessary::tessary->viewAt(slot);
    const TableInfoViewController* topBar = view->tableInfoView.get();
    data.set("channel", slot);
    // The display limits go in as text, while the stack and the big blind below stay numbers.
    data.set("displayMin", std::to_string(model->originDisplayMin));
    data.set("displayMax", std::to_string(model->originDisplayMax));
    data.set("stakesText", topBar != nullptr ? topBar->GetStakesText(slot) : std::string());
    data.set("tableName", model->tableTitle);
    data.set("mode", model->mode);
    data.set("userAmount", model->userAmount);
    data.set("bblindAmount", model->bblindAmount);
    data.set("buytimpStamp", model->buytimpStamp);
    // These fields go in just for the all-in-or-fold sheet, whose answer is handled by
    // answerChipSetting.
    if (isAllinOrFold) {
        data.set("isAllinOrFold", true);
        data.set("isOneTimeTopUp", model->isOneTimeTopUp);
        data.set("currentBalance", model->currentBalance);
        data.set("currencyType", model->currencyType);
        data.set("isAlwaysReduceChip", model->isAlwaysReduceChip);
    }
    return data;
}

// Starts the top-up for a seated player; a negative mySeat means no seat and ends it at once. The
// sheet opens from the balance callback, not from here.
void CtrUI::OnBuyChipClickedForOneTimeTopUp(int32_t slot)
{
    gameModel* model = gameModelOf(slot);
    if (model == nullptr || model->mySeat < 0) {
        return;
    }
    // Set before the balance is requested because later steps read it: oneTimeTopUpData hands it
    // to the all-in-or-fold sheet, and answerChipSetting uses it to decide whether to store the
    // reduce-chip choice.
    model->isOneTimeTopUp = true;
    if (GamesApiBalance::gamesApiBalance == nullptr) {
        engine::log::warn("table: no balance service for the top-up of slot " + std::to_string(slot));
        return;
    }
    // Turned on after the service check, since the early return above has no callback that would
    // turn it off again. Both callbacks below do so while the table is held.
    spinnerOf(slot, true);
    // The callbacks run after the request is made, so they carry this handle and ask isHeld before
    // they touch the slot's spinner, popup or sheet.
    const SlotTable table = SlotTable::of(slot);
    GamesApiBalance::gamesApiBalance->RequestBalanceForCustomCallback(
        slot,
        [table] {
            if (table.isHeld() && CtrUI::ctrUI != nullptr) {
                spinnerOf(table.slot(), false);
                CtrUI::ctrUI->openOneTimeTopUpSheet(table.slot());
            }
        },
        // A failed balance must not leave the table blocked under the spinner.
        [table] {
            if (!table.isHeld()) {
                return;
            }
            spinnerOf(table.slot(), false);
            engine::log::warn("table: the balance for the top-up of slot " + std::to_string(table.slot()) + " failed");
            if (CommonUiPopup* box = CommonUi::ofChannel<CommonUiPopup>(table.slot())) {
                box->openPopUpWithOneButton(LanguageText::commonMessage("WL-interrupted"), inc_mode::ONE_CLOSE);
            }
        });
}

// Chooses the sheet and the handler of its answer. All-in-or-fold cash tables go to
// answerChipSetting, other cash tables and rush tables to answerOneTimeTopUp, and the remaining
// categories open nothing.
void CtrUI::openOneTimeTopUpSheet(int32_t slot)
{
    const gameModel* model = gameModelOf(slot);
    CommonUiBuyInPopup* sheet = CommonUi::ofChannel<CommonUiBuyInPopup>(slot);
    if (model == nullptr || sheet == nullptr) {
        return;
    }
    const SlotTable table = SlotTable::of(slot);
    const bool isCash = model->category == inc_mode::CATEGORY_CASH;
    if (isCash && lib_pokerrule::isAllinOrFold(slot)) {
        // An exception while the sheet opens is logged and stops here instead of travelling on
        // into the balance callback that called this method.
        try {
            sheet->OpenBuyInPopup(oneTimeTopUpData(slot, true), [table](const Json& answer) {
                if (table.isHeld() && CtrUI::ctrUI != nullptr) {
                    CtrUI::ctrUI->answerChipSetting(table.slot(), answer);
                }
            });
        } catch (const std::exception& error) {
            engine::log::warn("table: the chip setting of slot " + std::to_string(slot) + " did not open: " + error.what());
        }
        // Needed even after a failed opening: isCash is still true, so without this return the
        // ordinary top-up sheet would open as well.
        return;
    }
    if (isCash || model->category == inc_mode::CATEGORY_RUSH) {
        sheet->OpenBuyInPopup(oneTimeTopUpData(slot, false), [table](const Json& answer) {
            if (table.isHeld() && CtrUI::ctrUI != nullptr) {
                CtrUI::ctrUI->answerOneTimeTopUp(table.slot(), answer);
            }
        });
    }
}

// An absent count reads as 0, and a count of zero or less sends nothing.
void CtrUI::answerOneTimeTopUp(int32_t slot, const Json& answer)
{
    const int64_t chips = PacketFields::longOr(answer["requestBuyChip"], 0);
    if (chips > 0 && AccountApi::accountApi != nullptr) {
        AccountApi::accountApi->SetOneTimeTopup(slot, chips);
    }
}

// Unlike the top-up answer, this one is sent even when the chips to carry are 0, because the
// continuous flag is a setting in its own right.
void CtrUI::answerChipSetting(int32_t slot, const Json& answer)
{
    gameModel* model = gameModelOf(slot);
    if (model == nullptr) {
        return;
    }
    const bool continuous = PacketFields::boolOr(answer["continuous"], false);
    const int64_t chipToCarry = PacketFields::longOr(answer["chipToCarry"], 0);
    // Outside a one-time top-up the stored choice is left alone, though the packet below still
    // carries the new value.
    if (model->isOneTimeTopUp) {
        // The table keeps the stack reduced from hand to hand.
        model->isAlwaysReduceChip = continuous;
    }
    if (GamesApiBuy::gamesApiBuy != nullptr) {
        GamesApiBuy::gamesApiBuy->sendMessage_CashOut(slot, continuous, chipToCarry);
    }
}

void CtrUI::sendBuyChip(int32_t slot, int64_t amount)
{
    if (GamesApiBuy::gamesApiBuy != nullptr) {
        GamesApiBuy::gamesApiBuy->sendMessage_BuyChip(slot, amount);
    }
}

// Requests the balance, checks that it covers the amount and then buys: directly for a normal buy,
// after a confirmation for an add-on. onBought runs right after sendBuyChip returns, without
// waiting for a server reply, and does not run when the balance is short or the add-on is
// declined.
void CtrUI::buyChipsAfterBalance(int32_t slot, int64_t amount, bool isAddOn, std::function<void()> onBought)
{
    GamesApiBalance* balance = GamesApiBalance::gamesApiBalance;
    if (balance == nullptr) {
        engine::log::warn("table: no balance service for the buy on slot " + std::to_string(slot));
        return;
    }
    // Captures the slot by value because both balance callbacks take a copy of this lambda and use
    // it after this method may have returned.
    const auto popup = [slot](std::string_view key) {
        if (CommonUiPopup* box = CommonUi::ofChannel<CommonUiPopup>(slot)) {
            box->openPopUpWithOneButton(LanguageText::commonMessage(key), inc_mode::ONE_BUTTON_DEFAULT);
        }
    };
    balance->RequestBalanceForCustomCallbackRetry(
        slot,
        [this, slot, amount, isAddOn, popup, onBought = std::move(onBought)] {
            // The view and the model are looked up again when the balance arrives, since the ones
            // from the time of the request may be gone.
            const GameView* table = viewAt(slot);
            const gameModel* model = table != nullptr ? table->model() : nullptr;
            if (model == nullptr || Global::global == nullptr) {
                return;
            }
            const int64_t money = model->mode == "real" ? Global::global->cashAmount : Global::global->playMoney;
            // Either purse is enough by itself. For an amount of 500, money of 300 with 500
            // tournament dollars passes, while 300 with 400 is refused.
            if (money < amount && Global::global->tournamentDollars < amount) {
                popup("WL-not-enough-error");
                return;
            }
            if (!isAddOn) {
                sendBuyChip(slot, amount);
                if (onBought) {
                    onBought();
                }
                return;
            }
            const GameView* view = viewAt(slot);
            const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
            std::string question = LanguageText::commonMessage("GT-confirm-addon-buy-chips");
            // Replaces the first occurrence of the mark and leaves the question unchanged when a
            // translation lacks it.
            const auto replace = [&question](std::string_view mark, const std::string& with) {
                if (const size_t at = question.find(mark); at != std::string::npos) {
                    question.replace(at, mark.size(), with);
                }
            };
            // The first mark takes the price and the second the add-on chips, which read as a
            // formatted zero when there is no tournament model.
            replace("%1", Format::CentFixFormat(amount));
            replace("%2", Format::CentFixFormat(static_cast<int64_t>(tournament != nullptr ? tournament->addonChipToCharge : 0)));
            if (CommonUiPopup* box = CommonUi::ofChannel<CommonUiPopup>(slot)) {
                // The first handler buys and the second is empty, so declining sends nothing and
                // skips onBought.
                box->openPopUpWithTwoButtons(
                    question, inc_mode::TWO_CASH_CANCEL,
                    [this, slot, amount, onBought] {
                        sendBuyChip(slot, amount);
                        if (onBought) {
                            onBought();
                        }
                    },
                    [] {}, 0);
            }
        },
        [popup] { popup("WL-interrupted"); });
}
