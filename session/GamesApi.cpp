// The failure handler of table requests.
#include "session/GamesApi.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "platform/log/Log.h"
#include "popups/CommonUiPopup.h"
#include "server/RestConfiguration.h"
#include "session/AccountApi.h"
#include "session/FailureCode.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <optional>

// Turns a refused table request into the message box of the table it concerns. A text reason is
// wrapped as an object and joins the object overload, which settles the slot, finds the table's
// models and box, and has FailureCode read the number that selects text and button. No code is
// acted on until the table and its box are found. Code 752 takes a path of its own: it changes the
// preferences shared through Global, has them saved, and then has the game server told.
GamesApi* GamesApi::gamesApi = nullptr;

namespace {

using engine::Json;

// Button kinds of the table's message box.
constexpr inc_mode::PopupKind kClose = inc_mode::ONE_CLOSE;
constexpr inc_mode::PopupKind kCloseTable = inc_mode::ONE_WINDOWCLOSE;
constexpr inc_mode::PopupKind kReloadTables = inc_mode::ONE_RELOAD;
constexpr inc_mode::PopupKind kBackToLogin = inc_mode::ONE_WINDOWCLOSE_LOGOUT;

std::string disconnectedText(int32_t code)
{
    return "You have become disconnected. Check your network connection and tap ok to reconnect. (error code: "
        + std::to_string(code) + ")";
}

// Rush tables count as cash here, so both get the cash wording for the 600 group of codes.
bool isCashCategory(const gameModel& game)
{
    return game.category == inc_mode::CATEGORY_CASH || game.category == inc_mode::CATEGORY_RUSH;
}

} // namespace

void GamesApi::awake()
{
    keepInstanceIn(gamesApi);
}

void GamesApi::receiveMessage_callback_failure(const std::string& reason, int32_t slot)
{
    Json payload = Json::object();
    payload.set("reason", reason);
    // This context never equals kReadyForNextHand, so a plain "100" passed as text shows the
    // disconnected box instead of being ignored.
    payload.set("context", "-1");
    receiveMessage_callback_failure(payload, slot);
}

void GamesApi::receiveMessage_callback_failure(const Json& payload, int32_t slot)
{
    Tessary* root = Tessary::tessary;
    if (slot == -1) {
        slot = root != nullptr ? root->gameChannel : -1;
    }
    // Still negative when there is no scene root or no table has the focus.
    if (slot < 0) {
        return;
    }
    GameView* view = root != nullptr ? root->viewAt(slot) : nullptr;
    gameModel* game = view != nullptr ? view->model() : nullptr;
    tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    CommonUiPopup* box = view != nullptr ? view->messagePopup() : nullptr;
    // Without these three there is nowhere to show a message, so the failure is just logged. The
    // switch below relies on this check and uses them without testing again.
    if (game == nullptr || tournament == nullptr || box == nullptr) {
        engine::log::warn("failure: " + payload.dump() + " for slot " + std::to_string(slot) + ", which has no table");
        return;
    }
    // The code is the text's leading number; digits later in a message never count.
    const bool hasReason = payload.isObject() && payload.has("reason");
    // An object such as {"reason": "616 duplicate ip"} gives 616. An object without a reason is
    // passed whole and yields no code.
    const std::optional<int32_t> parsed = FailureCode::leadingCode(hasReason ? payload["reason"] : payload);
    // No case matches -1, so a failure without a readable code, such as "Error 5031", ends in the
    // default branch and offers a reload.
    const int32_t code = parsed.value_or(-1);
    const auto show = [&](const std::string& text, inc_mode::PopupKind kind) { box->openPopUpWithOneButton(text, kind); };
    const auto showText = [&](std::string_view key, inc_mode::PopupKind kind) { show(LanguageText::commonMessage(key), kind); };

    switch (code) {
    case 100:
        // The one form of code 100 that is no disconnection: the table just waits, and a box would
        // offer a needless reload.
        if (payload.isObject() && PacketFields::textOf(payload["context"]) == kReadyForNextHand) {
            return;
        }
        show(disconnectedText(code), kReloadTables);
        return;
    case 200:
        show(LanguageText::commonMessage("ML-connection-limit") + " (error code: " + std::to_string(code) + ")",
            kBackToLogin);
        return;
    case 201:
    case 202:
    case 214:
        show(disconnectedText(code), kBackToLogin);
        return;
    case 400:
    case 401:
    case 402:
    case 403:
    case 404:
        showText(tournament->isFleetorSatellite ? "WL-not-enough-for-ftw" : "GC-buyin-v2-fail", kClose);
        return;
    // These codes end silently on purpose of the switch: without cases of their own they would
    // reach the default branch and open a reload box.
    case 405:
    case 432:
    case 602:
    case 604:
    case 617:
        return;
    case 450:
        showText("GC-failure-rematch-error", kClose);
        return;
    case 500:
    case 501:
    case 502:
    case 503:
    case 504:
    case 505:
    case 506:
        showText("WL-interrupted", kReloadTables);
        return;
    case 600:
    case 601:
    case 603:
    case 605:
    case 606:
    case 607:
    case 608:
    case 609:
        // The table's category decides before the code does. Code 608 at a cash table gives the
        // network text with a reload, while at a tournament table it gives the already-registered
        // text and closes the table.
        if (isCashCategory(*game)) {
            showText("GC-error-network", kReloadTables);
        } else if (code == 608) {
            showText("WL-already-registered-tournament", kCloseTable);
        } else if (code == 605) {
            showText("WL-transaction-cannot-be-completed", kCloseTable);
        } else {
            showText("ML-registration-period-fail", kCloseTable);
        }
        return;
    case 613:
        showText("ML-seat-reserved", kClose);
        return;
    case 616:
        showText("GC-same-ip-buyin-error", kClose);
        return;
    case 623:
        showText("GC-railbird-high-traffic", kCloseTable);
        return;
    case 624:
        // The flag is set even when there is no CtrUI, and before the button's handler runs.
        tournament->isReservedFtw = true;
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->clickFtwBtn(slot, true);
        }
        showText("GC-ftw-not-allowed", kClose);
        return;
    case 626:
        showText("GC-buyin-obligation-fetcherror", kClose);
        return;
    case 628:
    case 637:
        showText("WL-alone-table-per-stake-alert", kClose);
        return;
    case 632:
        showText("WL-alone-table-alert", kClose);
        return;
    case 703:
        showText("GC-notice-another", kBackToLogin);
        // The box was handed resolved text, so the language key is stored beside it separately.
        box->mlKey = "GC-notice-another";
        return;
    case 714:
        show(Format::replaceNewLine(LanguageText::commonMessage("WL-714-error")), kClose);
        return;
    case 752:
        // No box is opened here, because switchAutoTopUpOff shows its own message.
        switchAutoTopUpOff(slot);
        return;
    default:
        showText("WL-interrupted", kReloadTables);
        return;
    }
}

void GamesApi::switchAutoTopUpOff(int32_t slot)
{
    Global* state = Global::global;
    // Without a "buyInTopUp" section there is nothing to switch off or save, but the message below
    // can still appear.
    if (state != nullptr && state->preference["buyInTopUp"].isObject()) {
        state->preference["buyInTopUp"].set("isAutoTopUp", false);
        if (RestConfiguration::restConfiguration != nullptr) {
            // The game server hears of the change only once the back-end has kept it.
            RestConfiguration::restConfiguration->setPreference(state->preference).then([](const Json&) {
                // Checked inside the callback because it runs later, when the save has been
                // answered.
                if (AccountApi::accountApi != nullptr) {
                    AccountApi::accountApi->setUpdatePreferenceToGs();
                }
            });
        } else {
            engine::log::warn("failure: no configuration client to save the automatic top-up switch");
        }
    }
    // The box is opened only if the language table holds a text for this key; otherwise the switch
    // goes off without a message.
    if (Global::global == nullptr || !Global::global->langCommonMessage[kAutoTopUpRefusedKey].isString()) {
        return;
    }
    GameView* view = Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
    if (CommonUiPopup* box = view != nullptr ? view->messagePopup() : nullptr) {
        box->openPopUpWithOneButton(Format::replaceNewLine(LanguageText::commonMessage(kAutoTopUpRefusedKey)), kClose);
    }
}
