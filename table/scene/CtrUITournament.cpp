// The table controller's tournament table states: the final-table background, the final heads-up,
// the ordinary felt of other tables and the pay-for-the-win offer of fast-fold satellites.
#include "table/scene/CtrUI.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "core/inc_mode.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiPopup.h"
#include "platform/log/Log.h"
#include "session/GamesApiBuy.h"
#include "table/controls/FtwView.h"
#include "table/controls/padViewController.h"
#include "table/controls/tableView.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"

#include <string>

using engine::Json;

namespace {

// Serves both as the key of the message text and as the tag of the popup, so the two stay in step.
constexpr std::string_view kConfirmFtwKey = "GC-confirm-ftw";

GameView* tournamentViewOf(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

// Counts as on just for a boolean true. A missing preference or a value of another type reads as
// off.
bool usesFinalTable()
{
    if (Global::global == nullptr) {
        return false;
    }
    const Json& choice = Global::global->preference["general"]["game-options"]["use-final-table"];
    return choice.isBool() && choice.asBool();
}

// Ends the confirmation either way: the reservation and its check mark go, the box loses its tag.
void endZonePrizeOffer(int32_t slot)
{
    GameView* view = tournamentViewOf(slot);
    if (view == nullptr || view->tournament() == nullptr) {
        return;
    }
    // Cleared before clickFtwBtn, so the reservation is already gone when the button is switched
    // off.
    view->tournament()->isReservedFtw = false;
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->clickFtwBtn(slot, false);
    }
    if (CommonUiPopup* box = CommonUi::ofChannel<CommonUiPopup>(slot)) {
        box->mlKey.clear();
    }
}

} // namespace

// The lower bound of the middle band is inclusive: 1999 gives the low background, 2000 to 9999 the
// medium one and 10000 the high one.
std::string CtrUI::finalTableBackground(int64_t buyIn)
{
    if (buyIn < 2000) {
        return "FINAL_TABLE_LOW";
    }
    return buyIn <= 9999 ? "FINAL_TABLE_MEDIUM" : "FINAL_TABLE_HIGH";
}

// Either paints the final-table felt or withdraws the tournament's finalTable flag.
// OnChangeBackGround reads that flag, so the outcome here decides whether the ordinary felt may be
// drawn later.
void CtrUI::setFinalTable(int32_t slot)
{
    GameView* view = tournamentViewOf(slot);
    tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    if (tournament == nullptr || model == nullptr) {
        return;
    }
    // Besides the flag, there must be at least as many prizes as seats: a table of nine needs nine
    // or more entries in prizeArray. The size is cast to a signed type so that the comparison with
    // maxSeat does not mix signedness.
    const bool isFinal = tournament->finalTable
        && static_cast<int64_t>(tournament->prizeArray.size()) >= static_cast<int64_t>(model->maxSeat) && usesFinalTable()
        && !tournament->isDornwick;
    if (isFinal) {
        if (::tableView* felt = view->tableView()) {
            felt->setFinalTableBg(finalTableBackground(tournament->buyIn));
        }
        return;
    }
    // A player who has the final-table look turned off also ends up here. isFinalTableOrigin is
    // not touched, so isFinalHeadsUp still recognises the final table.
    tournament->finalTable = false;
}

// Relies on isFinalTableOrigin rather than finalTable, because setFinalTable may clear the latter
// for reasons of display.
bool CtrUI::isFinalHeadsUp(int32_t slot) const
{
    const GameView* view = tournamentViewOf(slot);
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    const PlayView* seats = view != nullptr ? view->playerView() : nullptr;
    return tournament != nullptr && seats != nullptr && tournament->isFinalTableOrigin && seats->getSeatPlayerCount() == 2;
}

void CtrUI::OnChangeBackGround(int32_t slot)
{
    GameView* view = tournamentViewOf(slot);
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    ::tableView* felt = view != nullptr ? view->tableView() : nullptr;
    if (tournament == nullptr || felt == nullptr) {
        return;
    }
    // Jackpot, time-based and final tables keep their own background, and a felt that is already
    // filled is not painted again.
    if (tournament->isJackpot || tournament->isTimeBasedPlayOption || tournament->finalTable || felt->isTableFilled()) {
        return;
    }
    felt->setBgImg();
}

std::string CtrUI::zonePrizeConfirmMessage(int32_t slot) const
{
    const GameView* view = tournamentViewOf(slot);
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (tournament == nullptr) {
        return {};
    }
    std::string ticket;
    const Json& prize = tournament->zonePrizeItem;
    // For a prize of another type the ticket text stays empty, and the second mark is simply
    // removed from the message.
    if (prize.isObject() && PacketFields::textOf(prize["type"]) == "Ticket") {
        // Runs of three spaces in the name separate its parts: "A   B" becomes "A + B".
        ticket = TextReplace::replaceAll(PacketFields::textOf(prize["value"]["name"]["text"]), "   ", " + ");
    }
    std::string message = LanguageText::commonMessage(kConfirmFtwKey);
    message = TextReplace::replaceAll(message, "%1", Format::CentLongFlexFormatWithCent(tournament->ftwValue, true));
    return TextReplace::replaceAll(message, "%2", ticket);
}

// Opens the confirmation for a fast-fold satellite whose player has reserved the offer. Without
// that reservation nothing is shown.
void CtrUI::buyZonePrize(int32_t slot)
{
    GameView* view = tournamentViewOf(slot);
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    CommonUiPopup* box = CommonUi::ofChannel<CommonUiPopup>(slot);
    if (tournament == nullptr || box == nullptr || !tournament->isFleetorSatellite || !tournament->isReservedFtw) {
        return;
    }
    // A table without a price has nothing to sell.
    if (tournament->ftwValue <= 0) {
        engine::log::warn("table: no pay-for-the-win price at slot " + std::to_string(slot) + "; nothing is offered");
        return;
    }
    // Tags the box before it opens; endZonePrizeOffer clears the tag again on both answers.
    box->mlKey = std::string(kConfirmFtwKey);
    // The order of the handlers matters: the first ends the offer without buying, the second sends
    // the purchase.
    box->openPopUpWithTwoButtons(
        zonePrizeConfirmMessage(slot), inc_mode::TWO_BUTTON_DEFAULT, [slot] { endZonePrizeOffer(slot); },
        [slot] {
            // Looked up again at the press, because the view and its tournament may have gone
            // while the box was open.
            GameView* shown = tournamentViewOf(slot);
            if (shown == nullptr || shown->tournament() == nullptr) {
                return;
            }
            if (padViewController* pad = shown->padView()) {
                if (FtwView* ftw = pad->ftwLayer()) {
                    ftw->setPayBackgroundShown(false);
                }
            }
            if (GamesApiBuy::gamesApiBuy != nullptr) {
                GamesApiBuy::gamesApiBuy->sendMessage_BuyPrize(slot, shown->tournament()->ftwValue);
            }
            // Comes after the packet, since it drops the reservation that led to this purchase.
            endZonePrizeOffer(slot);
        },
        0);
}
