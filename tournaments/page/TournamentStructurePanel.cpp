// The structure panel of the tournament page: game, buy-in, entrants, levels and prize structure.
#include "tournaments/page/TournamentDetailPanel.h"

#include "core/Format.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "tournaments/lists/PanelRows.h"
#include "tournaments/page/LobbyperFields.h"

#include <algorithm>
#include <climits>

using engine::Json;
using namespace lobbyper_fields;

namespace {

// Turns the bound tournament records into the texts, level rows and prize rows of the structure
// panel. bindDataSets clears the old state and stores the new records; fill then writes the
// labels, builds the level rows and prepares one prize table per structure key, choosing the one
// that fits the number of entrants. After that, a change in the dropdown swaps just the prize
// rows, reading from the tables already prepared. Each fill needs a bindDataSets before it,
// because setPrizeStructure rejects a key that is already in the table. Labels may be null, and
// setLabel skips those.
void setLabel(engine::Text* label, const std::string& text)
{
    if (label != nullptr) {
        label->setText(text);
    }
}

} // namespace

void TournamentStructurePanelController::initPanelDataSets()
{
    levelDataSet.clear();
    gameDataSet = Json();
    gameDetailSet = Json();
    // Absent keys and an empty key list are treated differently: setPrizeStructure returns early
    // for the first, and blanks the dropdown's label for the second.
    prizeStructureKeys.reset();
    prizeStructureList.clear();
    prizeStructureTable.clear();
    displayRatesPerEnrollments = Json();
    levelRows.clear();
    prizeRows.clear();
    destroyAllChildren();
    showPrizeRows();
}

void TournamentStructurePanelController::bindDataSets(std::vector<Json> levels, Json game, Json detail,
    std::optional<std::vector<std::string>> keys, std::map<std::string, Json> structures, Json ratesPerEnrollments,
    int32_t entrantCount)
{
    // Clears first, so nothing from the previous tournament is mixed in. The arguments are taken
    // by value, so clearing the members cannot empty what is about to be moved in.
    initPanelDataSets();
    levelDataSet = std::move(levels);
    gameDataSet = std::move(game);
    gameDetailSet = std::move(detail);
    prizeStructureKeys = std::move(keys);
    prizeStructureList = std::move(structures);
    displayRatesPerEnrollments = std::move(ratesPerEnrollments);
    entrants = entrantCount;
}

void TournamentStructurePanelController::fill()
{
    // The blinds heading follows the bound game.
    SetLocalizableString();
    bindSimpleDatas();
    setBlindStructure();
    setPrizeStructure();
}

void TournamentStructurePanelController::bindSimpleDatas()
{
    // Without a game record the labels and the bounty row stay as they were.
    if (!gameDataSet.isObject()) {
        return;
    }
    const Json& game = gameDataSet;
    setLabel(limitType, PacketFields::textOf(game.member("displayGameType")) + " " + PacketFields::textOf(game.member("displayLimitType")));
    std::string buyIn = Format::ToUpperAscii(commonText("Buy-In") + ": " + PacketFields::textOf(game.member("displayBuyIn")));
    const bool isReal = game.member("buyInToPayout").stringView() == "RealToReal";
    if (isReal) {
        // Added after the upper-casing, so the fee keeps its own case. A buy-in of "$10" with a
        // fee of "$1" ends in "$10 + $1".
        buyIn += " + " + PacketFields::textOf(game.member("displayBuyInFee"));
    }
    setLabel(buyInBoxText, buyIn);
    // Both the flag and the field are needed. A bounty that is present but zero still shows the
    // row.
    const bool hasBounty = PacketFields::boolOr(game.member("bountyEnable"), false) && game.has("bounty");
    if (hasBounty) {
        setLabel(bountyPerPlayer, Format::CentLongFlexFormatWithCent(PacketFields::longOr(game.member("bounty"), 0), isReal, -1));
    }
    setShown(divideLine1, hasBounty);
    setShown(bountyPerPlayerTransform, hasBounty);
    setLabel(currentEntrants, PacketFields::textOf(game.member("registeredPlayers")));
    setLabel(minimumEntrants, PacketFields::textOf(game.member("minRegistrationPlayers")));
    const bool noBetting = game.member("betLimitType").stringView() == "No Betting";
    setLabel(startingChips,
        tournamentText("StartingChips") + ": " + (noBetting ? std::string() : PacketFields::textOf(gameDetailSet.member("displayStartChip"))));
}

void TournamentStructurePanelController::setBlindStructure()
{
    levelRows.clear();
    for (const Json& level : levelDataSet) {
        // The ante is shown when both of its fields exist and the number is not zero; otherwise
        // the cell reads "0". Blinds of "100" and "200" become "100/200".
        const bool hasAnte = level.has("ante") && level.has("displayAnte") && PacketFields::longOr(level.member("ante"), 0) != 0;
        levelRows.push_back({{PacketFields::textOf(level.member("displayLevel")),
                                 PacketFields::textOf(level.member("displaySmallBlind")) + "/"
                                     + PacketFields::textOf(level.member("displayBigBlind")),
                                 hasAnte ? PacketFields::textOf(level.member("displayAnte")) : std::string("0"),
                                 PacketFields::textOf(level.member("interval"))},
            {}, {}});
    }
    // The count is passed on after the rows are complete, since the list's callback reads
    // levelRows by index.
    showRows(levelRows.size());
}

// Goes through all keys even after a match, because each needs its dropdown option and its prize
// table. An unknown key, a repeated one or one without a rates array abandons the whole structure
// and empties the prize rows.
void TournamentStructurePanelController::setPrizeStructure()
{
    if (prizeStructureDropdown != nullptr) {
        prizeStructureDropdown->clearOptions();
    }
    if (!prizeStructureKeys) {
        return;
    }
    const std::vector<std::string>& keys = *prizeStructureKeys;
    const auto fail = [&] {
        setLabel(prizeStructureDropdownLabel, "");
        prizeRows.clear();
        showPrizeRows();
    };
    std::size_t selected = 0;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const auto found = prizeStructureList.find(keys[index]);
        if (found == prizeStructureList.end()) {
            fail();
            return;
        }
        const Json& choice = found->second;
        if (prizeStructureDropdown != nullptr) {
            prizeStructureDropdown->addOptions({PacketFields::textOf(choice.member("displayKey"))});
        }
        const std::string key = PacketFields::textOf(choice.member("key"));
        const Json& rates = displayRatesPerEnrollments.member(key);
        if (prizeStructureTable.count(key) != 0 || !rates.isArray()) {
            fail();
            return;
        }
        prizeStructureTable[key] = rates;
        // The defaults are chosen so that a missing bound never matches: no entrant count reaches
        // INT64_MAX or falls to INT64_MIN.
        const int64_t start = PacketFields::longOr(choice.member("start"), INT64_MAX);
        const int64_t end = PacketFields::longOr(choice.member("end"), INT64_MIN);
        // With ranges 2 to 10 and 11 to 20 and 15 entrants, the second is selected. If ranges
        // overlap the last match wins, and if none fits the first key stays selected.
        if (start <= entrants && entrants <= end) {
            selected = index;
        }
    }
    // Has to come before the lookup below, which would index into an empty list.
    if (keys.empty()) {
        fail();
        return;
    }
    const Json& chosen = prizeStructureList[keys[selected]];
    setLabel(prizeStructureDropdownLabel, PacketFields::textOf(chosen.member("displayKey")));
    prizeStructureTableSetter(PacketFields::textOf(chosen.member("key")));
    if (prizeStructureDropdown != nullptr) {
        prizeStructureDropdown->setValue(static_cast<int>(selected));
    }
}

// Gives a numeric sort key, so "2" comes before "10". "3" becomes {3, 3} and "4-6" becomes {4, 6}.
// A missing or unreadable single place goes to the end, while an unreadable end of a dashed range
// counts as 0.
std::pair<int64_t, int64_t> TournamentStructurePanelController::orderOf(const Json& record)
{
    const std::string order = PacketFields::textOf(record.member("order"));
    if (order.empty()) {
        return {INT_MAX, INT_MAX};
    }
    const Range range = rangeOf(order);
    if (range.hasDash) {
        return {wholeNumber(range.first).value_or(0), wholeNumber(range.last).value_or(0)};
    }
    const int64_t place = wholeNumber(order).value_or(INT_MAX);
    return {place, place};
}

void TournamentStructurePanelController::prizeStructureTableSetter(const std::string& key)
{
    prizeRows.clear();
    // A key such as "21-Unlimited" is looked up as "21-999999", and one without that word is used
    // unchanged. This lets the dropdown handler pass a display key, provided the result equals a
    // stored key.
    const auto found = prizeStructureTable.find(TextReplace::replaceAll(key, "Unlimited", "999999"));
    if (found == prizeStructureTable.end() || !found->second.isArray()) {
        showPrizeRows();
        return;
    }
    std::vector<Json> rates;
    for (std::size_t index = 0; index < found->second.size(); ++index) {
        rates.push_back(found->second[index]);
    }
    // The sort is stable, so records with equal places, such as several without one, keep the
    // order they arrived in.
    std::stable_sort(rates.begin(), rates.end(), [](const Json& a, const Json& b) { return orderOf(a) < orderOf(b); });
    for (const Json& rate : rates) {
        std::string award = PacketFields::textOf(rate.member("rate"));
        // A guaranteed prize shows both forms: the rate, the localised "OR" and then the prize
        // pool.
        if (PacketFields::boolOr(rate.member("isGuaranteed"), false)) {
            award += " " + commonText("OR") + " " + PacketFields::textOf(rate.member("prizePool"));
        }
        prizeRows.push_back({{PacketFields::textOf(rate.member("order")), award}, {}, {}});
    }
    showPrizeRows();
}

// Call this after each change to prizeRows, including clearing them, because the list's callback
// reads them by index and relies on this count.
void TournamentStructurePanelController::showPrizeRows()
{
    if (prizeRowList != nullptr) {
        prizeRowList->setCount(prizeRows.size());
    }
}

void TournamentStructurePanelController::onPrizeStructureChanged()
{
    if (prizeStructureDropdown == nullptr || !prizeStructureKeys) {
        return;
    }
    // A negative dropdown value is treated as the first entry; one past the last key is ignored.
    const auto position = static_cast<std::size_t>(std::max(0, prizeStructureDropdown->value()));
    if (position >= prizeStructureKeys->size()) {
        return;
    }
    const Json& choice = prizeStructureList[(*prizeStructureKeys)[position]];
    setLabel(prizeStructureDropdownLabel, PacketFields::textOf(choice.member("displayKey")));
    prizeStructureTableSetter(PacketFields::textOf(choice.member("displayKey")));
}

void TournamentStructurePanelController::onEnable()
{
    // The flag keeps repeated enabling from connecting the handler twice, which would rebuild the
    // prize rows twice per change. It stays false while there is no dropdown, so a later enable
    // can still connect.
    if (m_handlerConnected || prizeStructureDropdown == nullptr) {
        return;
    }
    m_handlerConnected = true;
    prizeStructureDropdown->onValueChanged.connect([self = weakRef(this)](int) {
        if (self) {
            self->onPrizeStructureChanged();
        }
    });
}

// Drops the level rows and returns the dropdown to its first entry. The bound records stay until
// the next bindDataSets.
void TournamentStructurePanelController::clearForClose()
{
    levelRows.clear();
    destroyAllChildren();
    if (prizeStructureDropdown != nullptr) {
        prizeStructureDropdown->setValue(0);
    }
}

void TournamentStructurePanelController::SetLocalizableString()
{
    // Runs first in fill, once the game is bound. Fixed limit games head the column with stakes;
    // any other game, or none at all, uses blinds.
    const bool fixedLimit = gameDataSet.isObject() && gameDataSet.member("betLimitType").stringView() == "Fixed Limit";
    setLabel(blindStructureHeaderBlinds, fixedLimit ? commonText("Stakes") : tournamentText("Blinds"));
    setLabel(titleText, Format::ToUpperAscii(tournamentText("BlindStructure")));
    setLabel(bountyPerPlayerLabel, tournamentText("BountyPerPlayer"));
    setLabel(currentEntrantsLabel, tournamentText("CurrentEntrants"));
    setLabel(minimumEntrantsLabel, tournamentText("Minimum Entrants"));
    setLabel(blindStructureHeaderLevel, tournamentText("Level"));
    setLabel(blindStructureHeaderAnte, commonText("Ante"));
    setLabel(blindStructureHeaderMinutes, commonText("Minutes"));
    setLabel(prizeStructureHeaderPlace, tournamentText("Place"));
    setLabel(prizeStructureHeaderAward, tournamentText("Award"));
}
