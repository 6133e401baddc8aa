// The game-row and game-details answers of the tables: the fields they set, the set-up of a table
// being opened and the jackpot amounts.
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/inc_mode.h"
#include "core/lib_pokerrule.h"
#include "lobby/CashGameRules.h"
#include "platform/log/Log.h"
#include "popups/CommonUiPopup.h"
#include "session/GamesApiConnect.h"
#include "session/GamesApiDataSet.h"
#include "session/JackpotDealRates.h"
#include "table/controls/padViewController.h"
#include "table/controls/tableView.h"
#include "table/scene/BoardCardLayer.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/PokerModel.h"
#include "table/scene/Tessary.h"
#include "table/scene/gameModel.h"
#include "table/scene/tournamentModel.h"
#include "table/seats/PlayView.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::Json;

// The entry the player asked to open, shared through the tessary model between the request and its
// answers; -1 means no particular entry, and so does a missing model. Callers test for `>= 0`.
int32_t requestedEntryIndex()
{
    return PokerModel::tessaryModel != nullptr ? PokerModel::tessaryModel->reqEntryIndex : -1;
}

// Setting -1 ends the request. Do it only after the index has been handed to `enterGame`, which
// reads it as an argument.
void setRequestedEntryIndex(int32_t entryIndex)
{
    if (PokerModel::tessaryModel != nullptr) {
        PokerModel::tessaryModel->reqEntryIndex = entryIndex;
    }
}

// A member's value when present; absent or null members leave their field as it is.
std::optional<Json> given(const Json& row, std::string_view key)
{
    // Absent and null are treated alike here, whereas `row.has` elsewhere in these functions tests
    // the key itself.
    const Json value = row[key];
    if (value.isEmpty() || value.isNull()) {
        return std::nullopt;
    }
    return value;
}

// The readers keep the field when the value is present but no number or flag, and say so.
void readLong(const Json& row, std::string_view key, int64_t& field)
{
    if (const auto value = given(row, key)) {
        // INT64_MIN serves as the marker for "not a number", so a field can hold 0 or -1 from the
        // server, but a real INT64_MIN would be refused too.
        constexpr int64_t kNoValue = INT64_MIN;
        const int64_t number = PacketFields::longOr(*value, kNoValue);
        if (number == kNoValue) {
            engine::log::warn("data set: \"" + std::string(key) + "\" of " + value->dump() + " is no number");
            return;
        }
        field = number;
    }
}

// Reads through 64 bits so that a value too large for the field is noticed instead of wrapped:
// 3000000000 is logged and the field keeps its old value.
void readInt(const Json& row, std::string_view key, int32_t& field)
{
    // Starting from the current value makes an absent or unreadable member harmless: `readLong`
    // leaves `number` alone, it passes the range check and the field is written back unchanged.
    int64_t number = field;
    readLong(row, key, number);
    if (number < INT32_MIN || number > INT32_MAX) {
        engine::log::warn("data set: \"" + std::string(key) + "\" is beyond 32 bits");
        return;
    }
    field = static_cast<int32_t>(number);
}

void readBool(const Json& row, std::string_view key, bool& field)
{
    if (const auto value = given(row, key)) {
        // The field is its own fallback, so a value that is no flag changes nothing; unlike the
        // number readers this one logs nothing.
        field = PacketFields::boolOr(*value, field);
    }
}

// A money member of an object: its cents, 0 when absent or no number.
int64_t centsOr0(const Json& object, std::string_view key)
{
    // Differs from the `read` functions: a missing amount becomes 0 and overwrites what the field
    // held, so use it only where the enclosing object is known to have come.
    return PacketFields::longOr(object[key], 0);
}

// The server's limit names to the table's limit types; an unknown name gives none.
std::optional<std::string_view> limitTypeOf(std::string_view betLimitType)
{
    // The match is exact, including capitals and the hyphen. The caller keeps the table's earlier
    // limit type when nothing matches.
    if (betLimitType == "No Limit") {
        return inc_mode::LIMIT_NOLIMIT;
    }
    if (betLimitType == "Fixed Limit") {
        return inc_mode::LIMIT_NORMAL;
    }
    if (betLimitType == "Pot Limit") {
        return inc_mode::LIMIT_POTLIMIT;
    }
    if (betLimitType == "All-in or Fold Limit") {
        return inc_mode::LIMIT_ALLINORFOLD;
    }
    if (betLimitType == "No Betting") {
        return inc_mode::LIMIT_NOBETTING;
    }
    return std::nullopt;
}

// The display-group words that only switch a flag on; a row without the word leaves it on.
struct GroupFlag {
    // Exactly one of the two member pointers is set in each row. `applyGameRow` takes the
    // tournament pointer whenever the game pointer is null, so a row with neither would
    // dereference a null member pointer.
    std::string_view word;
    bool gameModel::*game = nullptr;
    bool tournamentModel::*tournament = nullptr;
};

// To support another switch-on word, add a row with its flag in one column and nullptr in the
// other; the loop in `applyGameRow` needs no change.
constexpr GroupFlag kGroupFlags[] = {
    {"RunItMore", &gameModel::isRunItMore, nullptr},
    {"ReshufflePlay", &gameModel::isReShuffle, nullptr},
    {"RepetitiveDealMaking", nullptr, &tournamentModel::isDealMaking},
    {"MultiDay", nullptr, &tournamentModel::isMultiDay},
    {"CashBack", nullptr, &tournamentModel::isCashBack},
    {"FreeBuy", nullptr, &tournamentModel::isFreeBuy},
    {"Private", nullptr, &tournamentModel::isPrivateZephra},
    {"ProgressiveKnockout", nullptr, &tournamentModel::isPKO},
    {"OnDemand", nullptr, &tournamentModel::isOndemand},
    {"RandomBounty", nullptr, &tournamentModel::isMysteryBounty},
    {"Krellis", nullptr, &tournamentModel::isKrellis},
    {"Dornwick", nullptr, &tournamentModel::isDornwick},
};

// The second level of an "allowedLevel" pair, 0 when absent.
int32_t allowedLevelOf(const Json& option)
{
    // The pair is indexed from 0, so [1, 6] gives 6. An option without the pair gives 0, the same
    // value a frozen prize pool forces.
    return PacketFields::intOr(option["allowedLevel"][1], 0);
}

} // namespace

// ---- The game row ----

void GamesApiDataSet::receiveMessage_DataSetResultForGames(const Json& payload)
{
    // Applies the rows first and decides afterwards what the answer was for: no match goes to
    // `onGameRowWithoutTable`, a pending refresh ends here, and anything else sets up the table.
    // The order matters because `applyGameRow` still has to see the refresh flag.
    Tessary* root = Tessary::tessary;
    if (root == nullptr) {
        engine::log::warn("data set: a game row outside the table scene");
        return;
    }
    bool found = false;
    int32_t slot = -1;
    // Read once before the loops, so every row is filtered by the same request.
    const int32_t entryIndex = requestedEntryIndex();
    const Json elements = payload["elements"];
    for (const auto& [position, row] : elements.members()) {
        if (!row.has("gameNumber")) {
            continue;
        }
        const std::string rowGame = Format::ToString(row["gameNumber"]);
        // A copy: the set-up of one table may change the registry.
        const std::vector<ChannelEntry> entries = root->channelList.entries();
        for (const ChannelEntry& entry : entries) {
            if (rowGame != std::to_string(entry.gameNumber)) {
                continue;
            }
            // The same game can be open under several entries. With a requested entry of 2,
            // entries 0 and 1 of that game are passed over; with -1, all entries of the game take
            // the row.
            if (entryIndex >= 0 && entry.entryIndex != entryIndex) {
                continue;
            }
            const int32_t entrySlot = entry.channel;
            if (slotView(entrySlot) == nullptr || slotView(entrySlot)->model() == nullptr) {
                engine::log::error("data set: the game row of game " + rowGame + " names slot "
                    + std::to_string(entrySlot) + ", which has no table view");
                // Skipping leaves `found` unset, so an answer whose only matches lack a view or
                // model is handled like one without a table.
                continue;
            }
            applyGameRow(row, entrySlot);
            found = true;
            // The last match wins: every matching table receives the row, but only this slot's
            // refresh flag is checked and only this slot is set up.
            slot = entrySlot;
        }
    }

    if (!found) {
        onGameRowWithoutTable(elements);
        return;
    }
    // Only slots with a table view match, so the slot found is one of them.
    gameModel* model = slotView(slot)->model();
    // The flag covers one answer. It is cleared only now because `applyGameRow` uses it to protect
    // the mode, currency and balance; returning here keeps a refresh from entering the table a
    // second time.
    if (model->reqGameDataForStatistics) {
        model->reqGameDataForStatistics = false;
        return;
    }
    setUpTable(payload["classes"], slot);
}

// Relies on the caller having checked that the table scene exists. It is reached when the game is
// not open, when the requested entry did not match, when the slot has no view, or when the answer
// holds no usable row.
void GamesApiDataSet::onGameRowWithoutTable(const Json& elements)
{
    Tessary* root = Tessary::tessary;
    // A row of a game that no open table holds answers a query of a table closed meanwhile (or
    // of a slot that now holds another game): it is dropped and closes nothing.
    for (const auto& [position, row] : elements.members()) {
        // Rows without a game number are passed over, so an empty answer falls through to the
        // handling of a failed opening below.
        if (!row.has("gameNumber")) {
            continue;
        }
        const std::string rowGame = Format::ToString(row["gameNumber"]);
        const bool isOpen = std::any_of(root->channelList.begin(), root->channelList.end(),
            [&](const ChannelEntry& entry) { return std::to_string(entry.gameNumber) == rowGame; });
        if (!isOpen) {
            engine::log::info("data set: the game row of game " + rowGame + " came after its table closed");
            // One row of a game that is not open ends the whole handling, and the requested entry
            // index stays set, since it may belong to another table still being opened.
            return;
        }
    }

    // With no table open, any numbered row has already returned above, so the message box appears
    // only for an answer that names no game at all.
    if (root->registeredGames.empty() && root->channelList.empty()) {
        GameView* front = Tessary::focusedTable();
        CommonUiPopup* box = front != nullptr ? front->messagePopup() : nullptr;
        if (box != nullptr) {
            // The button closes the table that could not be opened.
            box->openPopUpWithOneButton(
                LanguageText::commonMessage("GC-error-network"), inc_mode::ONE_WINDOWCLOSE, [] {}, std::string());
        } else {
            engine::log::warn("data set: no message box to report a game that is gone");
        }
    } else if (CtrUI::ctrUI != nullptr) {
        for (int32_t candidate = 0; candidate < Tessary::kSlotCount; ++candidate) {
            GameView* view = slotView(candidate);
            // A negative channel marks a view whose game row has not been applied, since
            // `applyGameRow` sets the channel to the slot. The first such slot is taken as the one
            // being opened, and only that one is left.
            if (view != nullptr && view->model() != nullptr && view->model()->channel < 0) {
                CtrUI::ctrUI->leaveChannel(candidate, false);
                break;
            }
        }
    }
    setRequestedEntryIndex(-1);
}

// Runs for the first row and for each refresh alike, so most absent members keep their field. The
// caller guarantees a view and a game model; the tournament model is checked here.
void GamesApiDataSet::applyGameRow(const Json& row, int32_t slot)
{
    GameView* view = slotView(slot);
    gameModel& game = *view->model();
    tournamentModel* tournamentPart = view->tournament();
    if (tournamentPart == nullptr) {
        engine::log::error("data set: slot " + std::to_string(slot) + " has no tournament model");
        return;
    }
    tournamentModel& tournament = *tournamentPart;
    Global* state = Global::global;

    // From here on the slot counts as taken: `onGameRowWithoutTable` looks for channels below 0
    // when it picks a slot to leave.
    game.channel = slot;
    view->broadcastOnChannel(slot);
    game.tableNumber = PacketFields::intOr(row["tableNumber"], -1);

    // Observing and invitations apply to the first slot only; other tables opened beside it are
    // ordinary ones.
    if (state != nullptr && state->isObserved && slot == 0) {
        game.isObserved = true;
        if (padViewController* pad = view->padView()) {
            pad->inActivePadActionBtnForObserver();
        }
    }
    if (state != nullptr && state->isInvite && slot == 0) {
        game.isInvite = true;
        game.inviteWaitTimeout = state->inviteWaitTimeout;
        // The invitation is used up by the first row applied to slot 0. Left set, it would mark
        // the next table opened there as invited too.
        state->isInvite = false;
    }
    if (requestedEntryIndex() >= 0) {
        game.entryIndex = requestedEntryIndex();
    }

    if (const auto limit = limitTypeOf(PacketFields::textOf(row["betLimitType"]))) {
        game.limitType = std::string(*limit);
    }
    // Derived from the stored limit type, not from the row, so a row with an unknown or missing
    // limit keeps the earlier answer. The flag also guards the blinds further down, where the
    // row's values would otherwise replace 50 and 100.
    tournament.isSurvivorSates = game.limitType == inc_mode::LIMIT_NOBETTING;
    if (tournament.isSurvivorSates) {
        // Tables without betting show fixed blinds, whatever the row names.
        game.sblindAmount = 50;
        game.bblindAmount = 100;
    }

    if (row.has("gameType")) {
        // Lowercased before it is stored, and both the seven-card test and the slot name below use
        // this stored form.
        game.gameType = Format::ToLowerAscii(PacketFields::textOf(row["gameType"]));
        if (lib_pokerrule::is7Card(game.gameType)) {
            if (BoardCardLayer* board = view->boardCardLayer()) {
                board->setHiddenBoardCardBgForStud();
            }
        }
    }
    game.multitableSlotName = gameModel::multitableSlotNameOf(game.gameType, game.limitType);
    game.tableTitle = PacketFields::textOf(row["title"]["text"]);

    // A refresh must skip this block: `setUpTable` changes a tournament's currency to "TOURN" and
    // does not run again on a refresh, so the row would turn it back into "USD" or "PLAY".
    if (row.has("buyInToPayout") && !game.reqGameDataForStatistics) {
        if (PacketFields::textOf(row["buyInToPayout"]) == "RealToReal") {
            game.mode = "real";
            game.currencyType = "USD";
            game.userAmount = state != nullptr ? state->cashAmount : 0;
        } else {
            // Any payout kind other than "RealToReal" counts as play money.
            game.mode = "fun";
            game.currencyType = "PLAY";
            game.userAmount = state != nullptr ? state->playMoney : 0;
        }
    }

    readBool(row, "bountyEnable", tournament.bountyEnable);
    readInt(row, "level", game.level);
    if (!tournament.isSurvivorSates) {
        readLong(row, "smallBlind", game.sblindAmount);
        readLong(row, "bigBlind", game.bblindAmount);
    }
    readInt(row, "minStakes", game.minStakes);
    readInt(row, "maxStakes", game.maxStakes);
    if (const auto expiry = given(row, "ratholingExpiryTime")) {
        // Only an expiry of exactly seven days sets the flag; any other value given clears it,
        // while an absent one leaves it alone.
        game.isSevenRatholeGame = PacketFields::longOr(*expiry, 0) == CashGameRules::kSevenDaysSeconds;
    }

    // The presence of the member turns the flag on, even for an ante of 0; the amount is tested
    // separately before the felt is redrawn.
    if (given(row, "ante")) {
        game.isAnte = true;
        readLong(row, "ante", game.anteAmount);
        if (lib_pokerrule::isRushPoker(slot) && game.anteAmount > 0) {
            if (::tableView* felt = view->tableView()) {
                felt->setStatus();
            }
        }
    }

    const Json buyInMethods = row["buyInMethods"];
    if (buyInMethods.isObject()) {
        // The current and the original amounts are both overwritten by each row that carries the
        // object, and an amount missing inside it becomes 0. Without the object all four stay.
        tournament.buyIn = tournament.buyInOrigin = centsOr0(buyInMethods, "buyIn");
        tournament.buyInFee = tournament.buyInFeeOrigin = centsOr0(buyInMethods, "buyInFee");
        if (PacketFields::textOf(buyInMethods["type"]) == "CashBuyInMethods") {
            game.originDisplayMin = centsOr0(buyInMethods, "min");
            game.originDisplayMax = centsOr0(buyInMethods, "max");
        }
    }

    const Json group = row["displayGroup"];
    const auto inGroup = [&](std::string_view word) { return group.isArray() && Format::indexOf(group, word) >= 0; };
    // Kept apart from the text because a row without a play type would also pass the `!= "SitGo"`
    // test and be taken for a fast-fold cash table.
    const bool hasPlayType = given(row, "playType").has_value();
    const std::string playType = PacketFields::textOf(row["playType"]);
    // These words exclude each other by order: a row with both "Lottery" and "Zone" is a jackpot
    // only, and "TimeBased" counts only when no earlier branch took the row.
    if (inGroup("Lottery")) {
        tournament.isJackpot = true;
        // The jackpot's buy-in is stored as its rebuy amount. `applyGameDetails` divides the prize
        // by it to find the drawn multiplier, and since it is no longer -1 the rebuy option does
        // not replace it.
        tournament.rebuyIn = centsOr0(buyInMethods, "buyIn");
        tournament.rebuyInFee = centsOr0(buyInMethods, "buyInFee");
    } else if (playType == "SitGo" && inGroup("Zone")) {
        tournament.isFleetorSatellite = true;
        // Must follow the payout block above, which may just have set "USD" or "PLAY".
        game.currencyType = "TOURN";
    } else if (hasPlayType && playType != "SitGo" && inGroup("Zone")) {
        game.tableTitle = "Fleetor Poker";
        // A default only: a `betSpeedType` in the row replaces it near the end of this function.
        game.betSpeedType = "Normal";
    } else if (inGroup("TimeBased")) {
        tournament.isTimeBasedPlayOption = true;
    }
    for (const GroupFlag& flag : kGroupFlags) {
        if (!inGroup(flag.word)) {
            continue;
        }
        if (flag.game != nullptr) {
            game.*flag.game = true;
        } else {
            tournament.*flag.tournament = true;
        }
    }

    if (row.has("bombPotMultiplier")) {
        game.isBombPotGame = true;
    }
    readBool(row, "passwordProtected", game.isPrivate);
    if (CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->OnChangeBackGround(slot);
    }
    readBool(row, "reEntryEnable", tournament.reEntryEnableOrigin);
    readBool(row, "rebuyEnable", tournament.rebuyEnable);
    readBool(row, "addonEnable", tournament.addonEnable);
    const Json levelSummary = row["levelSummary"];
    if (levelSummary.has("interval") && !levelSummary["interval"].isArray()) {
        // The interval is a number of seconds; a text is no number and keeps the interval.
        if (levelSummary["interval"].isString()) {
            engine::log::warn("data set: the level interval " + levelSummary["interval"].dump() + " is no number");
        } else {
            readInt(levelSummary, "interval", game.levelInterval);
        }
    }
    if (row.has("betSpeedType")) {
        game.betSpeedType = PacketFields::textOf(row["betSpeedType"]);
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->updateTimeToShowTimerBySpeedType(slot);
        }
    }
    // Assigned from every row, so unlike the group flags it goes back to false when the member is
    // missing.
    tournament.isLowerSatellite = row.has("upperTournamentNumber");
}

// Runs once the row is applied and no refresh was pending. A cash table is entered here; a
// tournament or fast-fold satellite only sends its queries and is entered by `applyGameDetails`.
void GamesApiDataSet::setUpTable(const Json& classes, int32_t slot)
{
    GameView* view = slotView(slot);
    gameModel& game = *view->model();
    tournamentModel* tournament = view->tournament();

    // `hasClass` compares whole words, so "zone-cash" does not also count as "cash". With none of
    // these words the category stays as it was.
    if (hasClass(classes, "sit-and-go")) {
        game.category = inc_mode::CATEGORY_SITNGO;
    } else if (hasClass(classes, "scheduled")) {
        game.category = inc_mode::CATEGORY_SCHEDULED;
    } else if (hasClass(classes, "zone-cash")) {
        game.category = inc_mode::CATEGORY_RUSH;
        if (::tableView* felt = view->tableView()) {
            felt->setBgImg();
        }
    } else if (hasClass(classes, "zone-sit-and-go")) {
        game.category = inc_mode::CATEGORY_RUSH;
    } else if (hasClass(classes, "cash")) {
        game.category = inc_mode::CATEGORY_CASH;
        // The fourth class word carries the table number. With three words or fewer, or a word
        // that is no number, the number from the row stays.
        if (classes.size() > 3) {
            game.tableNumber = PacketFields::intOr(classes[3], game.tableNumber);
        }
    }

    if (Global::global != nullptr && Global::global->isNextPahseAccount() && lib_pokerrule::isAllinOrFold(slot)
        && CtrUI::ctrUI != nullptr) {
        CtrUI::ctrUI->setAOFLButton(slot);
    }

    // The tournament model can be null here, because `applyGameRow` returns early without one and
    // the slot still counts as found.
    const bool isSatellite = tournament != nullptr && tournament->isFleetorSatellite;
    if (lib_pokerrule::isTournament(slot) || isSatellite) {
        game.currencyType = "TOURN";
        game.tableNumber = -1;
        // The requested entry index is deliberately not cleared in this branch: the details answer
        // still passes it to `enterGame`.
        sendMessage_GameDetails(slot);
        sendMessage_PrizeStructure(slot);
        if (PlayView* seats = view->playerView()) {
            seats->setViewForTournament();
        }
        if (::tableView* felt = view->tableView()) {
            felt->setViewForTournament();
        }
        setScheduleWaitList(slot, false);
        sendMessage_Levels(slot);
        game.donModel.set("status", "No");
    } else {
        if (GamesApiConnect::gamesApiConnect != nullptr) {
            GamesApiConnect::gamesApiConnect->enterGame(slot, requestedEntryIndex());
        } else {
            engine::log::error("data set: no game-server session to enter slot " + std::to_string(slot));
        }
        // Cleared after `enterGame` has received it, so that later answers are no longer filtered
        // by this entry.
        setRequestedEntryIndex(-1);
    }

    if (PlayView* seats = view->playerView()) {
        seats->updatePlayerBalance();
    }
    if (::tableView* felt = view->tableView()) {
        felt->setStatus();
    }
}

// ---- The game details ----

void GamesApiDataSet::receiveMessage_DataSetResultForGamesDetails(const Json& payload)
{
    Tessary* root = Tessary::tessary;
    if (root == nullptr) {
        return;
    }
    // Unlike the game row, the details are not filtered by the requested entry: every open entry
    // of the game takes them.
    for (const auto& [position, row] : payload["elements"].members()) {
        if (!row.has("gameNumber")) {
            continue;
        }
        const std::string rowGame = Format::ToString(row["gameNumber"]);
        const std::vector<ChannelEntry> entries = root->channelList.entries();
        for (const ChannelEntry& entry : entries) {
            const int32_t entrySlot = entry.channel;
            if (rowGame != std::to_string(entry.gameNumber) || slotView(entrySlot) == nullptr) {
                continue;
            }
            // The details can bring a table into play through `enterGame`, so tables that are
            // neither a tournament nor a satellite are skipped; `setUpTable` has entered those
            // already.
            if (!lib_pokerrule::isTournament(entrySlot) && !lib_pokerrule::isFleetorSatellite(entrySlot)) {
                continue;
            }
            applyGameDetails(row, entrySlot);
        }
    }
}

// Called for the first answer and for each refresh. Prices are taken once, option levels and chips
// every time, and the jackpot lists are rebuilt from nothing.
void GamesApiDataSet::applyGameDetails(const Json& row, int32_t slot)
{
    GameView* view = slotView(slot);
    gameModel* game = view->model();
    tournamentModel* tournament = view->tournament();
    if (game == nullptr || tournament == nullptr) {
        return;
    }

    const Json rebuy = row["rebuyOption"];
    if (rebuy.isObject()) {
        tournament->isRebuyOption = true;
        tournament->chipToCharge = PacketFields::longOr(rebuy["chipToCharge"], 0);
        // -1 means the price is not known yet. The first answer fills it and later ones leave it;
        // a jackpot already has its price from the game row.
        if (tournament->rebuyIn == -1) {
            tournament->rebuyIn = centsOr0(rebuy["buyInMethods"], "buyIn");
            tournament->rebuyInFee = centsOr0(rebuy["buyInMethods"], "buyInFee");
        }
        tournament->rebuyAllowedLevel = allowedLevelOf(rebuy);
    }
    const Json addon = row["addonOption"];
    if (addon.isObject()) {
        // Amount and fee are tested separately, so one can be filled while the other is already
        // known.
        if (tournament->addonAmount == -1) {
            tournament->addonAmount = centsOr0(addon["buyInMethods"], "buyIn");
        }
        if (tournament->addonFee == -1) {
            tournament->addonFee = centsOr0(addon["buyInMethods"], "buyInFee");
        }
        tournament->addonChipToCharge = PacketFields::intOr(addon["chipToCharge"], 0);
        tournament->addonAllowedLevel = allowedLevelOf(addon);
    }
    // Has to come after both options are read, or their levels would overwrite the zeros.
    if (tournament->isFrozenPrizePool) {
        tournament->rebuyAllowedLevel = 0;
        tournament->addonAllowedLevel = 0;
    }

    readLong(row, "zonePrizeChip", tournament->zonePrizeChip);
    if (row.has("zonePrizeItem")) {
        tournament->zonePrizeItem = row["zonePrizeItem"];
    }
    readLong(row, "bountyPool", tournament->bountyPool);

    // A distribution replaces the whole stored list, and an empty array empties it; a row without
    // one keeps the list shown so far.
    const Json distribution = row["randomBountyDistribution"];
    if (distribution.isArray()) {
        std::vector<Json> bounties;
        for (const Json& element : distribution.items()) {
            if (!element.isObject()) {
                continue;
            }
            Json bounty = element;
            // The display text is stored beside the amount, which stays a number for the sort
            // below.
            bounty.set("displayBounty",
                Format::CentLongFlexFormatWithCent(PacketFields::longOr(bounty["bounty"], 0), true, -1));
            bounties.push_back(bounty);
        }
        // Highest bounty first, with equal ones left in the server's order: 500, 2000, 500 becomes
        // 2000, 500, 500.
        std::stable_sort(bounties.begin(), bounties.end(), [](const Json& left, const Json& right) {
            return PacketFields::longOr(left["bounty"], 0) > PacketFields::longOr(right["bounty"], 0);
        });
        Json list = Json::array();
        for (const Json& bounty : bounties) {
            list.push(bounty);
        }
        tournament->randomBountyDistribution = list;
        if (CtrUI::ctrUI != nullptr) {
            CtrUI::ctrUI->updateBountyPublishSnapshot(slot);
        }
    }

    const Json timeBased = row["timeBasedPlayOption"];
    if (timeBased.has("isChipsInDecimals")) {
        readBool(timeBased, "isChipsInDecimals", tournament->isChipsInDecimals);
    }

    // Both lists are appended to below, so without clearing them each refresh would add the same
    // entries again.
    tournament->multiplier.clear();
    tournament->jackpotDealPrize.clear();
    if (row.has("prizePool") && tournament->isJackpot) {
        tournament->jackpotPrize = PacketFields::intOr(row["prizePool"]["value"], 0);
        // Whole division recovers the drawn multiplier: a prize of 3000 with a buy-in of 1000
        // gives 3, the fee playing no part. A buy-in of 0 gives 0 instead of dividing by zero.
        const int64_t drawn = tournament->rebuyIn == 0 ? 0 : tournament->jackpotPrize / tournament->rebuyIn;
        for (const Json& lottery : row["lotteries"].items()) {
            const std::optional<int32_t> multiplier
                = JackpotDealRates::multiplierOf(PacketFields::textOf(lottery["multiplier"]));
            if (!multiplier) {
                continue;
            }
            // Every readable multiplier is listed, but only the lottery that equals the drawn one
            // contributes its prize rates.
            tournament->multiplier.push_back(*multiplier);
            if (*multiplier != drawn) {
                continue;
            }
            // The order carries meaning: the primary option's rates go in first and the
            // secondary's, if there are any, directly after.
            tournament->jackpotDealPrize.push_back(lottery["primaryPrizeOption"]["rates"]);
            if (lottery.has("secondaryPrizeOption")) {
                tournament->jackpotDealMaking = true;
                tournament->jackpotDealPrize.push_back(lottery["secondaryPrizeOption"]["rates"]);
            }
        }
    }
    // Taken by reference because the stored entry itself is converted from rates to amounts.
    // Entries without both place 1 and place 2 are not converted, and one successful conversion is
    // enough to mark a split game.
    for (Json& rates : tournament->jackpotDealPrize) {
        if (rates.has("1") && rates.has("2") && JackpotDealRates::toPrizeAmounts(rates, tournament->jackpotPrize)) {
            tournament->isSplitGame = true;
        }
    }

    // Here false means the table has not been entered yet. The first answer enters it and sets the
    // flag, so each later one only updates the fields; the game row's flag works differently and
    // is cleared by every refresh.
    if (!game->reqDetailForStatistics) {
        if (GamesApiConnect::gamesApiConnect != nullptr) {
            GamesApiConnect::gamesApiConnect->enterGame(slot, requestedEntryIndex());
        }
        if (tournament->isFleetorSatellite) {
            setRequestedEntryIndex(-1);
        }
        game->reqDetailForStatistics = true;
    }
}
