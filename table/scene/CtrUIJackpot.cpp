// The table controller's part of a jackpot sit-and-go: the result of the prize multiplier once the
// jackpot frame stops, the outcome of a deal vote and the join of the next jackpot game.
#include "table/scene/CtrUI.h"

#include "core/Format.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "core/inc_mode.h"
#include "platform/log/Log.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiJackpotDealMakingPopup.h"
#include "popups/CommonUiPopup.h"
#include "popups/CommonUiSystemWidePopup.h"
#include "session/GamesApiConnect.h"
#include "table/controls/tableView.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

using engine::Json;

namespace {

// Compared with the whole-number result of jackpotMultiplier: a prize of 999 at a buy-in of 100
// gives 9 and shows no prize box, a prize of 1000 gives 10 and does.
constexpr int64_t kPrizeStructureMultiplier = 10;
constexpr int32_t kDealOutcomeSeconds = 20;

GameView* jackpotViewOf(int32_t slot)
{
    return Tessary::tessary != nullptr ? Tessary::tessary->viewAt(slot) : nullptr;
}

// A prize text in whole cents, also when written with a point and zeros ("0.0"); none for a text
// that is not a whole number.
std::optional<int64_t> prizeCents(const std::string& text)
{
    // A view into the text, so cutting off the fraction copies nothing; it is valid only as long
    // as the text is.
    std::string_view whole = text;
    // Only zeros may follow the point: "1500.00" goes on as "1500", while "15.5" gives none
    // instead of being rounded.
    if (const std::size_t point = whole.find('.'); point != std::string_view::npos) {
        if (whole.find_first_not_of('0', point + 1) != std::string_view::npos) {
            return std::nullopt;
        }
        whole = whole.substr(0, point);
    }
    int64_t cents = 0;
    const char* end = whole.data() + whole.size();
    const auto [stop, error] = std::from_chars(whole.data(), end, cents);
    // The number must fill the whole text. "12a" stops at the letter and fails, as do an empty
    // text, ".0" (nothing is left before the point) and a number too big for 64 bits.
    if (whole.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return cents;
}

// A prize text as money; a text that is not a whole number is shown as it came.
std::string prizeMoney(const std::string& text, bool isReal)
{
    const std::optional<int64_t> cents = prizeCents(text);
    return cents.has_value() ? Format::CentLongFlexFormatWithCent(*cents, isReal) : text;
}

// The language text of a key, or the fall-back when it is missing or empty.
std::string ordinal(std::string_view key, const char* fallback)
{
    const std::optional<std::string> text = LanguageText::findCommonMessage(key);
    return text.has_value() && !text->empty() ? *text : std::string(fallback);
}

} // namespace

int64_t CtrUI::jackpotMultiplier(int64_t prize, int64_t buyIn)
{
    // The division drops the remainder, so 5000 at a buy-in of 600 gives 8. A buy-in of zero or
    // less gives 0 instead of dividing.
    return buyIn > 0 ? prize / buyIn : 0;
}

std::vector<std::string> CtrUI::jackpotPrizeTexts(const std::vector<Json>& dealPrizes)
{
    // All places are flattened into one list in the order they are stored. The callers read
    // meaning from the position alone: 0 to 2 are the first three prizes, 3 to 5 the second set
    // used by showDealMakingAccomplished.
    std::vector<std::string> texts;
    for (const Json& places : dealPrizes) {
        for (const auto& [place, prize] : places.members()) {
            texts.push_back(PacketFields::textOf(prize));
        }
    }
    return texts;
}

std::string CtrUI::jackpotPrizeStructureMessage(int32_t slot) const
{
    const GameView* view = jackpotViewOf(slot);
    if (view == nullptr || view->model() == nullptr || view->tournament() == nullptr) {
        return {};
    }
    const bool isReal = view->model()->mode == inc_mode::REAL;
    std::vector<std::string> prizes = jackpotPrizeTexts(view->tournament()->jackpotDealPrize);
    // Pads the list with empty texts so that the indexes 0 to 2 exist; a longer list keeps its
    // length.
    prizes.resize(std::max<std::size_t>(prizes.size(), 3));
    const std::string first = ordinal("GC-ordinal-first", "1st");
    const std::string second = ordinal("GC-ordinal-second", "2nd");
    const std::string third = ordinal("GC-ordinal-third", "3rd");
    const std::string heading = LanguageText::findGameView("whirloRankPrize", "prize-structure").value_or("");
    const std::string goodLuck = LanguageText::findGameView("whirloRankPrize", "good-luck").value_or("");
    // The text stops inside the second place's bold tag, which both returns below close in their
    // own way.
    std::string message = heading + "\n\n<b>" + first + " - " + prizeMoney(prizes[0], isReal) + "</b>,\n<b>" + second
        + " - " + prizeMoney(prizes[1], isReal);
    // The third place is left out only when its prize reads as zero, such as "0" or "0.0". A text
    // that isn't a whole number gives none, which doesn't equal 0, so its line stays.
    if (prizeCents(prizes[2]) == 0) {
        return message + "</b>\n\n<b>" + goodLuck;
    }
    return message + "</b>,\n<b>" + third + " - " + prizeMoney(prizes[2], isReal) + "</b>\n\n" + goodLuck;
}

void CtrUI::finishJackpotAnimation(int32_t slot, bool isRankPercentage, engine::Completion done)
{
    GameView* view = jackpotViewOf(slot);
    tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (tournament == nullptr) {
        return; // dropped: the table's lock goes with its table
    }
    // With a deal vote pending, done runs at once, even if the popup isn't there, so the table
    // isn't held up by the vote. The payout isn't set on this path.
    if (tournament->jackpotDealMaking && tournament->dealMakingWaiting && tournament->isDealMaking) {
        if (auto* deal = CommonUi::ofChannel<CommonUiJackpotDealMakingPopup>(slot)) {
            deal->openPopup();
        }
        std::move(done)();
        return;
    }
    // The box only informs: its button does nothing and done doesn't wait for it.
    if (jackpotMultiplier(tournament->jackpotPrize, tournament->rebuyIn) >= kPrizeStructureMultiplier && isRankPercentage) {
        if (CommonUiPopup* box = CommonUi::ofChannel<CommonUiPopup>(slot)) {
            box->openPopUpWithOneButton(jackpotPrizeStructureMessage(slot), inc_mode::ONE_CLOSE, [] {},
                LanguageText::findGameView("whirloRankPrize", "whirlo-title").value_or(""));
        }
    }
    // done is handed over or called, never both: the felt receives it with the payout, and without
    // a felt it is called here, so that whoever waits for it isn't left waiting.
    if (::tableView* felt = view->tableView()) {
        felt->setJackpotPayout(std::move(done).share<>());
    } else {
        std::move(done)();
    }
}

void CtrUI::showDealMakingAccomplished(int32_t slot)
{
    GameView* view = jackpotViewOf(slot);
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (tournament == nullptr || view->model() == nullptr) {
        return;
    }
    const bool isReal = view->model()->mode == inc_mode::REAL;
    std::vector<std::string> prizes = jackpotPrizeTexts(tournament->jackpotDealPrize);
    // Exactly six entries, two sets of three: missing ones become empty texts and extra ones are
    // cut, so from + 2 stays in range for both values of from.
    prizes.resize(6);
    // An accomplished deal shows the second set, a rejected one the first. With prizes A to F, the
    // deal's text lists D, E and F, the rejection's A, B and C.
    const std::size_t from = tournament->isDealMakingAccomplished ? 3 : 0;
    const std::string places = "1st - " + prizeMoney(prizes[from], isReal) + ", 2nd - "
        + prizeMoney(prizes[from + 1], isReal) + ", 3rd - " + prizeMoney(prizes[from + 2], isReal);
    const std::string key = tournament->isDealMakingAccomplished ? "GT-jackpot-all-deal" : "GT-jackpot-rejact-deal";
    const std::string text = TextReplace::replaceAll(LanguageText::commonMessage(key), "%1", places);
    if (auto* banner = CommonUi::ofChannel<CommonUiSystemWidePopup>(slot)) {
        banner->SetAlertMsg(true, text, kDealOutcomeSeconds, "", {});
    }
    if (auto* deal = CommonUi::ofChannel<CommonUiJackpotDealMakingPopup>(slot)) {
        deal->closePopup();
    }
    if (::tableView* felt = view->tableView()) {
        // Nothing waits for the payout on this path, so an empty completion is passed, unlike in
        // finishJackpotAnimation.
        felt->setJackpotPayout({});
    }
}

void CtrUI::reJackpotGame(int32_t slot)
{
    // Without a session the request is dropped with a warning; it isn't kept for later.
    if (GamesApiConnect::gamesApiConnect == nullptr) {
        engine::log::warn("table: no game-server session to join another jackpot game from slot " + std::to_string(slot));
        return;
    }
    GamesApiConnect::gamesApiConnect->sendMessage_TryJoinWithJackpot(slot);
}
