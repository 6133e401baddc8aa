// The table controller: the table's title, amounts in big blinds and the hand-strength texts.
#include "table/scene/CtrUI.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "table/controls/padViewController.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// The key of the limit's name in the "status" section, or none.
std::string_view limitKey(std::string_view limitType)
{
    if (limitType == inc_mode::LIMIT_NORMAL) {
        return "normal";
    }
    if (limitType == inc_mode::LIMIT_NOLIMIT) {
        return "no_limit";
    }
    if (limitType == inc_mode::LIMIT_POTLIMIT) {
        return "pot_limit";
    }
    if (limitType == inc_mode::LIMIT_ALLINORFOLD) {
        return "all-in-or-fold";
    }
    if (limitType == inc_mode::LIMIT_NOBETTING) {
        return "no-betting";
    }
    // An unlisted limit type gives an empty key, which statusText turns into empty text without a
    // lookup.
    return {};
}

// An empty key skips the lookup and a key without a text gives an empty string, so the title can
// append the result unchecked.
std::string statusText(std::string_view key)
{
    return key.empty() ? std::string() : LanguageText::findGameView("status", key).value_or("");
}

} // namespace

// Builds the two title lines from the slot's model: the first holds the table name and the limit,
// the second the stakes, the game type and the game number. The pieces are prepared up front
// because the tournament and cash branches below combine them differently.
std::pair<std::string, std::string> CtrUI::getTableTitle(int32_t slot) const
{
    GameView* view = viewAt(slot);
    const gameModel* model = view != nullptr ? view->model() : nullptr;
    const tournamentModel* tournament = view != nullptr ? view->tournament() : nullptr;
    if (model == nullptr) {
        return {"error", "error"};
    }
    const bool isReal = model->mode == "real";
    // Amounts formatted through this lambda share the real-money flag and the slot, so stakes,
    // ante and cap come out in the same style.
    const auto money = [&](int64_t amount) { return Format::CentLongFlexFormatWithCent(amount, isReal, slot); };
    const bool isRush = model->category == inc_mode::CATEGORY_RUSH;

    // A rush table puts its entry index before the limit, so entry 2 starts this part with "2 - ".
    std::string limit = isRush ? std::to_string(model->entryIndex) + " - " : std::string();
    limit += statusText(limitKey(model->limitType));

    std::string stakes = model->mode == "fun" ? statusText("fun_mode") : std::string();
    // The two sides fall back separately: a zero minStakes takes the small blind even when
    // maxStakes is set. If either side is still zero, the whole pair is left out.
    const int64_t small = model->minStakes != 0 ? model->minStakes : model->sblindAmount;
    const int64_t big = model->maxStakes != 0 ? model->maxStakes : model->bblindAmount;
    if (small != 0 && big != 0) {
        stakes += money(small) + " / " + money(big);
    }
    // A cash table without ante shows none, whatever the model still holds; drawing the title
    // leaves the model as it is.
    const bool hasNoAnte = lib_pokerrule::isCashGame(slot) && !lib_pokerrule::is7Card(model->gameType) && !model->isAnte;
    const int64_t ante = hasNoAnte ? 0 : model->anteAmount;
    if (ante > 0) {
        stakes += ", " + LanguageText::websiteView2("global-common", "Ante") + " " + money(ante);
    }

    std::string name = model->tableTitle;
    if (lib_pokerrule::isCapGame(slot)) {
        name += " CAP " + money(model->capAmount);
    }
    const std::string gameType = lib_pokerrule::getTypeByGameType(model->gameType);

    std::string first;
    std::string second;
    if (lib_pokerrule::isTournament(slot) || isRush) {
        // Rush tables and jackpot tournaments show no table number. A tournament table whose
        // tournament model is absent still gets one.
        if (!isRush && (tournament == nullptr || !tournament->isJackpot)) {
            name += ", Table " + std::to_string(model->tableNumber);
        }
        first = name + " - " + limit;
        // Without betting there are no stakes to name, so the line starts with the game type.
        second = model->limitType == inc_mode::LIMIT_NOBETTING ? gameType : stakes + " " + gameType;
        // Zero is a valid game number and is shown; a negative one leaves the brackets out.
        if (model->gameNumber >= 0) {
            second += " (" + std::to_string(model->gameNumber) + ")";
        }
    } else {
        first = name + " - " + limit;
        second = stakes + " " + gameType;
        if (model->gameNumber >= 0) {
            // In a cash game the table number joins the game number: game 12 at table 3 ends in "
            // (12T3)". Other categories show " (12)".
            second += model->category == inc_mode::CATEGORY_CASH
                ? " (" + std::to_string(model->gameNumber) + "T" + std::to_string(model->tableNumber) + ")"
                : " (" + std::to_string(model->gameNumber) + ")";
        }
    }
    // The prefix is added last so that it stands before the stakes. The test looks at buyIn, while
    // the amount shown is the original buy-in plus the original fee.
    if (lib_pokerrule::isTournament(slot) && tournament != nullptr && tournament->buyIn > 0) {
        second = Format::CentLongFlexFormatWithCent(tournament->buyInOrigin + tournament->buyInFeeOrigin, isReal)
            + " - " + second;
    }
    return {first, second};
}

// Looks in order at the upper stake, the big blind and the level list. Zero means that no big
// blind is known, and the conversions below then refuse to divide or multiply by it.
int64_t CtrUI::getCurrentBigBlind(int32_t slot) const
{
    const gameModel* model = modelAt(slot);
    if (model == nullptr) {
        return 0;
    }
    if (model->maxStakes != 0) {
        return model->maxStakes;
    }
    if (model->bblindAmount != 0) {
        return model->bblindAmount;
    }
    const engine::Json& levels = model->levelArray;
    if (!levels.isArray() || levels.size() == 0) {
        return 0;
    }
    const auto count = static_cast<int64_t>(levels.size());
    // Levels count from one and are clamped to the list: with ten entries, level 0 or 1 reads
    // index 0, level 4 reads index 3 and level 12 reads index 9.
    const int64_t index = model->level <= 0 ? 0 : std::min<int64_t>(model->level, count) - 1;
    const engine::Json entry = levels[static_cast<std::size_t>(index)];
    return PacketFields::longOr(entry.has("maxStakes") ? entry["maxStakes"] : entry["bigBlind"], 0);
}

// Gives empty text for a negative amount or an unknown big blind. At a big blind of 100, 200 reads
// "2", 250 reads "2.5" and 205 reads "2.05".
std::string CtrUI::getBigBlindAmount(int32_t slot, int64_t amount, bool isBbText) const
{
    const int64_t bigBlind = getCurrentBigBlind(slot);
    if (amount < 0 || bigBlind < 1) {
        return "";
    }
    // On whole cents: the whole big blinds and the hundredths, cut, so 115 cents at a big blind
    // of 100 read 1.15 and never 1.14.
    const int64_t whole = amount / bigBlind;
    // The remainder is multiplied in 128 bits because a large one times 100 could overflow 64. It
    // is smaller than the big blind, so the result stays within 0 to 99 and fits two digits.
    const auto hundredths = static_cast<int64_t>(static_cast<__int128>(amount % bigBlind) * 100 / bigBlind);
    std::string text = std::to_string(whole);
    if (hundredths > 0) {
        text += '.';
        text += static_cast<char>('0' + hundredths / 10);
        // A trailing zero is dropped, so 50 hundredths give ".5", while 5 hundredths keep their
        // leading zero as ".05".
        if (hundredths % 10 != 0) {
            text += static_cast<char>('0' + hundredths % 10);
        }
    }
    return isBbText ? text + " BB" : text;
}

double CtrUI::getRevertBigBlindAmount(int32_t slot, int64_t count) const
{
    return getRevertBigBlindAmount(slot, static_cast<double>(count));
}

// Takes a count of big blinds and returns currency units, whereas getBigBlindAmount takes cents. A
// count of 2.5 at a big blind of 200 gives 500 cents, returned as 5.0.
double CtrUI::getRevertBigBlindAmount(int32_t slot, double count) const
{
    const int64_t bigBlind = getCurrentBigBlind(slot);
    // The negated comparison also catches NaN, which a plain "count < 0" would let through.
    if (!(count >= 0) || bigBlind <= 0) {
        return 0;
    }
    // Cents first, then currency units.
    return static_cast<double>(bigBlind) * count / 100.0;
}

// Passes the call on to the seats, the board and the pad, skipping whichever the view does not
// have yet.
void CtrUI::setAllAmountWithShowChipsModel(int32_t slot)
{
    GameView* view = viewAt(slot);
    if (slot < 0 || view == nullptr) {
        return;
    }
    if (PlayView* seats = view->playerView()) {
        seats->setAllAmountWithShowChipsModel();
    }
    if (BoardCardLayer* board = view->boardCardLayer()) {
        board->setAllAmountWithShowChipsModel();
    }
    if (padViewController* pad = view->padView()) {
        pad->setAllAmountWithShowChipsModel();
    }
}

void CtrUI::setHandStrengthText(int32_t slot, const std::string& text)
{
    GameView* view = viewAt(slot);
    if (padViewController* pad = view != nullptr ? view->padView() : nullptr) {
        pad->setHandStrengthText(text);
    }
}

void CtrUI::setLowHandStrengthText(int32_t slot, const std::string& text)
{
    GameView* view = viewAt(slot);
    if (padViewController* pad = view != nullptr ? view->padView() : nullptr) {
        pad->setLowHandStrengthText(text);
    }
}

// Acts on hiding alone: passing false does not bring the text back, so the caller has to set it
// again. The low-hand text stays as it is.
void CtrUI::setHandStrengthHidden(int32_t slot, bool isHidden)
{
    if (isHidden) {
        setHandStrengthText(slot, "");
    }
}

// Clears both the high and the low text; the low one has its own clearing call on the pad.
void CtrUI::setClearHandStrengthText(int32_t slot)
{
    GameView* view = viewAt(slot);
    if (padViewController* pad = view != nullptr ? view->padView() : nullptr) {
        pad->setHandStrengthText("");
        pad->setLowHandStrengthTextClear();
    }
}
