// The tables panel of the tournament page and the players of one table over it.
#include "tournaments/page/TournamentDetailPanel.h"

#include "core/Format.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "tournaments/lists/PanelRows.h"
#include "tournaments/page/LobbyperController.h"
#include "tournaments/page/LobbyperFields.h"

#include <algorithm>
#include <climits>
#include <set>

using engine::Json;
using namespace lobbyper_fields;

// ---- Tables ----

void TournamentTablesAndPlayersPanelController::bindDataSets(std::vector<Json>* tables, std::vector<std::string> keys,
    std::map<std::string, Json> ranks, bool finished)
{
    // The table list is held by pointer, so it must outlive its use here, and setTables reorders
    // it. Keys and ranks are stored as this panel's own, so later changes to them need another
    // call. Nothing is rebuilt until setTables runs.
    tableDataSet = tables;
    rankDataSetKeys = std::move(keys);
    rankDataSet = std::move(ranks);
    isFinished = finished;
}

void TournamentTablesAndPlayersPanelController::setTables()
{
    rows.clear();
    // Rows are already cleared here, so after a finished tournament or with no list bound,
    // openTablePanel refuses every index.
    if (isFinished || tableDataSet == nullptr) {
        showRows(0);
        return;
    }
    std::vector<Json>& tables = *tableDataSet;
    // A missing or unparsable number becomes INT_MAX, which sorts the table to the end and marks
    // it to be skipped below.
    const auto number = [](const Json& table) -> int64_t {
        if (!table.has("tableNumber")) {
            return INT_MAX;
        }
        return wholeNumber(PacketFields::textOf(table.member("tableNumber"))).value_or(INT_MAX);
    };
    if (tables.size() > 1) {
        // This sorts the bound vector itself, so its owner sees the new order. Stability decides
        // which duplicate wins: 7, 3, 7 becomes 3, 7, 7, and the 7 that came first gets the row.
        std::stable_sort(tables.begin(), tables.end(), [&](const Json& a, const Json& b) { return number(a) < number(b); });
    }
    std::set<int64_t> listed;
    for (const Json& table : tables) {
        if (!table.has("tableNumber")) {
            continue;
        }
        const int64_t tableNumber = number(table);
        // The insert comes last in the test so that the two marker values never enter the set. It
        // reports false for a number already listed.
        if (tableNumber == -1 || tableNumber == INT_MAX || !listed.insert(tableNumber).second) {
            continue;
        }
        TableRow row;
        row.tableNumber = static_cast<int32_t>(tableNumber);
        // Walking the key list rather than the map gives the players the order of rankDataSetKeys.
        // Keys without a rank entry are passed over.
        for (const std::string& key : rankDataSetKeys) {
            const auto found = rankDataSet.find(key);
            if (found == rankDataSet.end()) {
                continue;
            }
            const Json& player = found->second;
            // A player counts as seated only with both fields present and isFinished false. The -1
            // fallback cannot match, because a table numbered -1 was skipped above.
            if (player.has("isFinished") && !PacketFields::boolOr(player.member("isFinished"), true)
                && player.has("tableNumber") && PacketFields::longOr(player.member("tableNumber"), -1) == tableNumber) {
                row.rankLists.push_back(player);
            }
        }
        row.players = PacketFields::textOf(table.member("sitters"));
        row.mostChips = PacketFields::textOf(table.member("displayLargestStack"));
        row.leastChips = PacketFields::textOf(table.member("displaySmallestStack"));
        rows.push_back(std::move(row));
    }
    showRows(rows.size());
}

void TournamentTablesAndPlayersPanelController::openTablePanel(std::size_t index)
{
    // The index is a position in rows, not a table number: with tables 3 and 7 listed, index 1
    // opens table 7.
    if (index >= rows.size() || playersPanel == nullptr) {
        return;
    }
    // Binding must come before opening, since openPanel builds its list and title from the bound
    // values.
    playersPanel->bindDataSet(rows[index].rankLists, rows[index].tableNumber);
    playersPanel->openPanel();
}

void TournamentTablesAndPlayersPanelController::clearForClose()
{
    // The bound data stays in place, so setTables can fill the panel again without a new
    // bindDataSet.
    rows.clear();
    destroyAllChildren();
    setShown(innerDim, false);
    if (playersPanel != nullptr) {
        playersPanel->closePanel();
    }
}

void TournamentTablesAndPlayersPanelController::SetLocalizableString()
{
    const std::pair<engine::Text*, std::string> texts[] = {{titleText, commonText("Table") + " / " + commonText("Players")},
        {tblsLabel, tournamentText("tbls")}, {plrsLabel, tournamentText("plrs")}, {mostChipsLabel, tournamentText("MostChips")},
        {leastChipsLabel, tournamentText("LeastChips")}, {panelPlayerLabel, commonText("Player")},
        {panelChipsLabel, commonText("Chips")}, {observeTableLabel, Format::ToUpperAscii(commonText("ObserveTable"))}};
    for (const auto& [label, value] : texts) {
        if (label != nullptr) {
            label->setText(value);
        }
    }
}

// ---- Players of one table ----

void TournamentPlayersPanelController::bindDataSet(std::vector<Json> players, int32_t table)
{
    // The list is taken by value, so an open players panel keeps its own vector when setTables
    // rebuilds the table rows.
    rankLists = std::move(players);
    tableNumber = table;
}

void TournamentPlayersPanelController::openPanel()
{
    if (innerDim != nullptr) {
        innerDim->setActive(true);
    }
    if (playersPanel != nullptr) {
        playersPanel->setActive(true);
    }
    setPlayers();
    setTableTitle();
}

void TournamentPlayersPanelController::closePanel()
{
    // Only the displayed rows go; rankLists and tableNumber remain until the next bindDataSet.
    rows.clear();
    if (rowList != nullptr) {
        rowList->setCount(0);
    }
    if (innerDim != nullptr) {
        innerDim->setActive(false);
    }
    if (playersPanel != nullptr) {
        playersPanel->setActive(false);
    }
}

void TournamentPlayersPanelController::setPlayers()
{
    rows.clear();
    for (const Json& player : rankLists) {
        // Name and chip count fill the first group of the row; the other two groups stay empty.
        rows.push_back({{PacketFields::textOf(player.member("displayName")), PacketFields::textOf(player.member("displayChip"))}, {}, {}});
    }
    if (rowList != nullptr) {
        rowList->setCount(rows.size());
    }
}

void TournamentPlayersPanelController::setTableTitle()
{
    if (playerListTitle != nullptr) {
        playerListTitle->setText(Format::ToUpperAscii("LIST OF " + commonText("Players")));
    }
    if (tableNumberText != nullptr) {
        // For table 12 the text reads "- TABLE 12".
        tableNumberText->setText(TextReplace::replaceAll("- TABLE {0}", "{0}", std::to_string(tableNumber)));
    }
}

void TournamentPlayersPanelController::OnClickObserveTable()
{
    // The number passed on is the one last bound, so it matches the title on show.
    if (page != nullptr) {
        page->OnClickTable(tableNumber);
    }
}
