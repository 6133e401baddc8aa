// The lobby's cash-game list: page load, data sets, filters, sorting, binding in steps, polling.
#include "lobby/CashGamesController.h"

#include "core/Broadcasts.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "lobby/BodyRowController.h"
#include "lobby/CashFilterDocuments.h"
#include "lobby/CategoryButtonController.h"
#include "lobby/ListRows.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiLoading.h"
#include "server/SocketController.h"
#include "session/Ws_common.h"
#include "session/gameTable.h"

#include <algorithm>
#include <array>

namespace {

using engine::Json;

// The names double as the keys of a list type's chip object in the filter document, and their
// order matches the button array in setFilterStakesView, which pairs the two by index. Reordering
// one side alone would light the wrong chip.
constexpr std::array<std::string_view, 4> kChips = {"high", "medium", "low", "micro"};

void setTextIfFound(engine::Text* label, const std::optional<std::string>& text, bool upper)
{
    // A text the language data lacks leaves the label with the caption it already has.
    if (label != nullptr && text) {
        label->setText(upper ? Format::ToUpperAscii(*text) : *text);
    }
}

void setImageColor(engine::Node* node, engine::Color color)
{
    if (auto* image = node != nullptr ? node->getComponent<engine::Image>() : nullptr) {
        image->setColor(color);
    }
}

// Places the node's top edge `topOffset` below the top of its parent and lets it reach down to
// the parent's bottom edge.
void placeFromTop(engine::Node* node, float topOffset)
{
    // Both the position and the size derive from the parent's height, so a node without a parent
    // is left as it is.
    if (node == nullptr || node->parent() == nullptr) {
        return;
    }
    const float parentHeight = node->parent()->transform().size.y;
    engine::RectTransform& transform = node->transform();
    // Offsets are negative downwards and positions count from the parent's centre. With a parent
    // 1000 high and an offset of -160, the height becomes 840 and y becomes 500 - 160 - 420 = -80,
    // which puts the top edge at 340 and the bottom at -500. The clamp keeps a parent shorter than
    // the offset from giving a negative height.
    transform.size.y = std::max(0.0F, parentHeight + topOffset);
    transform.localPosition.y = parentHeight / 2 + topOffset - transform.size.y / 2;
}

// Places the node's top edge `topOffset` below the top of its parent, keeping its height.
void placeTopAt(engine::Node* node, float topOffset)
{
    if (node == nullptr || node->parent() == nullptr) {
        return;
    }
    const float parentHeight = node->parent()->transform().size.y;
    // For a parent 1000 high, an offset of -135 and a node 100 high, y is 500 - 135 - 50 = 315, so
    // the top edge lies at 365, which is 135 below the parent's top. The node's own height must be
    // final before this runs.
    node->transform().localPosition.y = parentHeight / 2 + topOffset - node->transform().size.y / 2;
}

} // namespace

void CashGamesController::awake()
{
    onMessage(std::string(Broadcasts::kInitWsPageLoad), [this](const std::any&) { initWsPageLoad(); });
}

void CashGamesController::start()
{
    if (filterStakesTransform != nullptr) {
        const engine::ScreenSize screen = engine().services().device().screenSize();
        const Global* state = Global::global;
        // A screen width of zero gives the ratio 0, which avoids the division and selects the
        // wider strip of 835.
        const float ratio = screen.width > 0 ? static_cast<float>(screen.height) / static_cast<float>(screen.width) : 0;
        const bool isNarrow = state != nullptr && ratio > state->referenceRateForSmallTablet;
        filterStakesTransform->transform().size.x = isNarrow ? 800.0F : 835.0F;
    }
    UpdateSkinColor();
    SetLocalizableString();
    // The button starts in its off colours; OnRegisteredFleetorGames switches them once the
    // tracker reports a fast-fold registration.
    applyTakeMySeatColors(false);
}

void CashGamesController::onDisable()
{
    leaveList();
}

void CashGamesController::onDestroy()
{
    // This drops the pointers without destroying the nodes; the destroying of rows is done in
    // leaveList and, for surplus rows, in setFilteredData.
    tableList.clear();
}

// ---- Page load ----

void CashGamesController::OnMessageInitPageLoad()
{
    // A selection that is none of the three cash lists keeps the previous cashType, and the page
    // load still runs with it.
    const LobbyMenu view = Global::global != nullptr ? Global::global->selectedPlayView : LobbyMenu::None;
    switch (view) {
    case LobbyMenu::CashGames:
        cashType = CashGameRules::kHoldem;
        break;
    case LobbyMenu::OmahaGames:
        cashType = CashGameRules::kOmaha;
        break;
    case LobbyMenu::FleetorGames:
        cashType = CashGameRules::kRush;
        break;
    default:
        break;
    }
    initWsPageLoad();
}

// The order matters: the filter is loaded first, the returned table's chip is then turned on in
// it, and the chip buttons are painted last from the result. With no connection the method stops
// after that, so layout and chips are right but no rows are built or asked for.
void CashGamesController::initWsPageLoad()
{
    applyLayoutForType();
    setScrollUp();
    loadFilterInfo();
    selectReturnedTableStakes();
    setFilterStakesView();
    SocketController* bridge = SocketController::socketManager;
    if (bridge == nullptr || !bridge->isConnected) {
        return;
    }
    cashListItem = cachedItems();
    // Cached rows are shown at once, before the server is asked, and the answer later replaces
    // them. Without a cache the spinner stays on until the first answer reaches onSocketMessage.
    if (cachedFlag()) {
        spinOn();
        setFilteredData(true);
        spinOff();
    } else if (!isGetFirstData) {
        spinOn();
    }
    bridge->getDataSetsForCashGames(false);
    bridge->fetchRegisteredGames();
}

// Sizes are handed down from the table body to the scroll area and then to the content node, so
// the body has to be placed first. The fast-fold list starts 60 units lower than the others and is
// the one that shows the take-my-seat button. layoutRows comes last because it sizes the content
// again for the rows that exist.
void CashGamesController::applyLayoutForType()
{
    const bool isRush = cashType == CashGameRules::kRush;
    placeTopAt(headerFilterBtn, isRush ? -135.0F : 0.0F);
    placeTopAt(filterTransform, isRush ? -135.0F : 0.0F);
    placeFromTop(tableBodyTransform, isRush ? -220.0F : -160.0F);
    if (scrollRectTransform != nullptr && tableBodyTransform != nullptr) {
        scrollRectTransform->transform().size = tableBodyTransform->transform().size;
    }
    if (contents != nullptr && scrollRectTransform != nullptr) {
        contents->transform().size = scrollRectTransform->transform().size;
    }
    if (takeMySeatBtn != nullptr) {
        takeMySeatBtn->setActive(isRush);
    }
    layoutRows();
}

void CashGamesController::loadFilterInfo()
{
    engine::KeyValueStore& store = engine().services().keyValueStore();
    if (std::optional<Json> stored = CashFilterDocuments::read(store, CashFilterDocuments::kBasicFilterKey)) {
        filter = *stored;
    } else {
        // On a first use the defaults are stored straight away, so the next load finds a document.
        CashFilterDocuments::addBasicDefaults(filter);
        saveFilterToFile();
    }
    // When no detail filter is stored, the one already in memory stays in force, and the mark
    // below follows that one.
    if (std::optional<Json> detail = CashFilterDocuments::read(store, CashFilterDocuments::kDetailFilterKey)) {
        filterDetail = *detail;
    }
    if (filterActiveMark != nullptr) {
        filterActiveMark->setActive(CashGameRules::detailFilterNarrows(filterDetail));
    }
}

// Back from a cash table, the list opens at the chip that holds that table's stakes, so its row is
// among the rows shown. The hand-over is used once: a later showing keeps the player's own chip.
void CashGamesController::selectReturnedTableStakes()
{
    Global* state = Global::global;
    // Zero or less means that no table handed over its stakes.
    if (state == nullptr || state->selectedLastSmallStakes <= 0) {
        return;
    }
    // The chip has to be worked out before the stakes are reset on the next line. The result of
    // turnOnlyChipOn can be ignored: if the chip was on already, nothing needs to change.
    const std::string_view chip = CashGameRules::stakesChipOf(state->selectedLastSmallStakes);
    state->selectedLastSmallStakes = 0;
    turnOnlyChipOn(chip);
}

// Makes the chips of the current list type exclusive: with "high" on, a call with "low" leaves
// only "low" true. The argument must be one of kChips, since another name would turn all four off.
// It also returns false, without writing, when the document has no chip object for this list type.
bool CashGamesController::turnOnlyChipOn(std::string_view chip)
{
    // The changed chips are never assigned back to `filter`, so the save below depends on this
    // handle referring to the same data as the document.
    Json chips = filter["stakesTypeV2"][cashType];
    if (!chips.isObject() || chips[chip].asBool()) {
        return false;
    }
    for (std::string_view each : kChips) {
        chips.set(each, each == chip);
    }
    saveFilterToFile();
    return true;
}

void CashGamesController::saveFilterToFile()
{
    CashFilterDocuments::write(engine().services().keyValueStore(), CashFilterDocuments::kBasicFilterKey, filter);
}

void CashGamesController::setFilterStakesView()
{
    const Json chips = filter["stakesTypeV2"][cashType];
    const std::array<engine::Node*, 4> buttons = {stakesHighBtn, stakesMediumBtn, stakesLowBtn, stakesMicroBtn};
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        if (auto* chip = buttons[index] != nullptr ? buttons[index]->getComponent<CategoryButtonController>() : nullptr) {
            chip->setEnableButton(chips[kChips[index]].asBool());
        }
    }
}

// ---- Packets ----

void CashGamesController::onSocketMessage(const Json& packet)
{
    const std::string type = packet["header"]["type"].asString();
    if (type == "DataSetsResult") {
        for (const Json& result : packet["payload"]["results"].items()) {
            const Json classes = result["classes"];
            // The kind is read from the second class, so a result with fewer than two is passed
            // over.
            if (classes.size() < 2) {
                continue;
            }
            const std::string kind = Format::ToString(classes[1]);
            if (kind == "cash") {
                // Results are merged into the keyed rows gathered so far, and these survive
                // leaveList, so an answer adds to what earlier ones brought.
                cashOriginListItem = Ws_common::dataSetOriginListItem(cashOriginListItem, result);
            } else if (kind == "zone-cash") {
                fleetorOriginListItem = Ws_common::dataSetOriginListItem(fleetorOriginListItem, result);
            }
        }
        // The flat list is rebuilt from both keyed sets on each answer; without the clear, a
        // refresh would add each row again. It holds the rows of all list types, and the selection
        // in setFilteredData narrows them to cashType.
        cashListItem.clear();
        cashListItem.reserve(cashOriginListItem.size() + fleetorOriginListItem.size());
        for (const auto& [key, row] : cashOriginListItem.members()) {
            cashListItem.push_back(row);
        }
        for (const auto& [key, row] : fleetorOriginListItem.members()) {
            cashListItem.push_back(row);
        }
        // This has to run before isGetFirstData is set. While the flag is false, setFilteredData
        // creates the first rows itself; once it is true, missing rows are left to the
        // dynamic-loading routine.
        setFilteredData(false);
        if (!isGetFirstData) {
            spinOff();
            isGetFirstData = true;
        }
    } else if (type == "JoinResult" && node()->activeInHierarchy() && cashType == CashGameRules::kRush
        && !packet["payload"].has("failure")) {
        // A refused join is the bridge's to report; it never opens the pool.
        const Json selected = Global::global != nullptr ? Global::global->selectedItem : Json();
        // The packet supplies just the entry indexes; the row comes from the selection kept in the
        // global state.
        openTable(selected, packet["payload"]["result"]["entryIndexes"]);
    }
}

namespace {

// The tracker's entries as one array; `copy` keeps copies instead of the tracker's own entries.
Json arrayOf(const std::vector<Json>& games, bool copy)
{
    Json list = Json::array();
    for (const Json& game : games) {
        list.push(copy ? game.clone() : game);
    }
    return list;
}

} // namespace

void CashGamesController::OnRegisteredCashGames(const std::vector<Json>& games)
{
    if (node()->activeInHierarchy()) {
        // Rows already on screen are not rebound here; they take the new registrations the next
        // time bindRow runs for them.
        registeredCashGames = arrayOf(games, true);
    }
}

void CashGamesController::OnRegisteredWaitCashGames(const std::vector<Json>& games)
{
    if (node()->activeInHierarchy()) {
        registeredWaitCashGames = arrayOf(games, true);
    }
}

void CashGamesController::OnRegisteredFleetorGames(const std::vector<Json>& games)
{
    if (!node()->activeInHierarchy()) {
        return;
    }
    registeredFleetorGames = arrayOf(games, false);
    applyTakeMySeatColors(!games.empty());
}

CashGameRules::Registered CashGamesController::registered() const
{
    return {registeredFleetorGames, registeredCashGames, registeredWaitCashGames};
}

std::optional<Json> CashGamesController::checkRunningGameWithType(
    std::string_view type, int32_t gameNumber, int32_t tableNumber) const
{
    return CashGameRules::checkRunningGameWithType(registered(), type, gameNumber, tableNumber);
}

// ---- Rebuild and binding ----

std::vector<Json>& CashGamesController::cachedItems() const
{
    // Needs a live global state. A cashType other than hold'em or Omaha, even an empty one, falls
    // through to the fast-fold cache, which is why leaveList tests for an empty type before
    // writing. The result is a reference, so assigning to it changes the global cache.
    Global& state = *Global::global;
    if (cashType == CashGameRules::kHoldem) {
        return state.cachedHoldemItem;
    }
    return cashType == CashGameRules::kOmaha ? state.cachedOmahaItem : state.cachedFleetorItem;
}

bool& CashGamesController::cachedFlag() const
{
    Global& state = *Global::global;
    if (cashType == CashGameRules::kHoldem) {
        return state.isCachedHoldemData;
    }
    return cashType == CashGameRules::kOmaha ? state.isCachedOmahaData : state.isCachedFleetorData;
}

// Sorts the rows anew and fits the existing row nodes to them. A first showing creates up to 15
// rows here, while a later refresh rebinds the nodes it has and leaves new ones to
// addFilteredDataForDynamicLoad. The poll is restarted at the end of the binding, either here or
// by that routine, never by both.
void CashGamesController::setFilteredData(bool isInitLoad)
{
    if (Global::global == nullptr) {
        return;
    }
    // A dynamic-loading step still waiting would bind keys of the list this rebuild replaces.
    pollingFirstLoadObj.stop();
    const bool usedCache = cachedFlag();
    if (!usedCache && !isGetFirstData) {
        spinOn();
    }
    const CashGameRules::Selection selection{
        cashType, Global::global->selecedLimitType, Global::global->seletedGameType, Global::global->isNextPahseAccount()};
    sortedList = CashGameRules::sortedForDisplay(cashListItem, filter, selection);

    // Surplus rows go from the back, so node i still belongs to entry i. With 15 nodes and 8
    // entries, the last 7 are destroyed.
    while (tableList.size() > sortedList.size()) {
        tableList.back()->destroy();
        tableList.pop_back();
    }
    const std::size_t existing = tableList.size();
    bool isDynamicLoading = false;
    // True for a cached showing, a chip change and the first answer after the view was shown;
    // false for later refreshes.
    const bool createsRows = isInitLoad || !isGetFirstData;
    for (std::size_t index = 0; index < sortedList.size(); ++index) {
        if (createsRows && index < static_cast<std::size_t>(DEFAULT_TABLE_LIST_ROW) && index >= existing
            && tableList.size() < static_cast<std::size_t>(DEFAULT_TABLE_LIST_ROW)) {
            createRow();
        }
        if (index < tableList.size()) {
            bindRow(index);
        }
        // On a first showing of 40 entries, indexes 0 to 14 get rows in this pass, index 16 ends
        // the loop, and the routine goes on from index 15.
        if (index == static_cast<std::size_t>(DEFAULT_TABLE_LIST_ROW) + 1) {
            targetBindingIndex = DEFAULT_TABLE_LIST_ROW;
            callAddFilteredDataForDynamicLoad();
            isDynamicLoading = true;
            break;
        }
        // A refresh that brings more entries than there are nodes continues in the routine at the
        // first entry without one: with 12 nodes and 14 entries, that is index 12.
        if (!isInitLoad && isGetFirstData && index >= existing) {
            targetBindingIndex = static_cast<int32_t>(existing);
            callAddFilteredDataForDynamicLoad();
            isDynamicLoading = true;
            break;
        }
    }
    layoutRows();
    if (!isGetFirstData && !usedCache) {
        spinOff();
    }
    // While the routine is still binding, the poll waits for it, because the routine starts the
    // poll after its last step.
    if (!isDynamicLoading) {
        callPollingDataSet();
    }
}

engine::Node* CashGamesController::createRow()
{
    engine::Node* row = bodyRow && contents != nullptr ? bodyRow(contents) : nullptr;
    if (row == nullptr) {
        engine::log::warn("cash list: the view has no row template; the row is left out");
        return nullptr;
    }
    tableList.push_back(row);
    return row;
}

// The index must be valid in both tableList and sortedList. A row the detail filter drops is
// hidden, not removed, because removing it would shift the pairing of nodes and entries.
void CashGamesController::bindRow(std::size_t index)
{
    engine::Node* row = tableList[index];
    const Json& item = sortedList[index].row;
    // The display fields are written as a row is bound, so only the rows on screen pay for them.
    CashGameRules::enrichForDisplay(item, registered());
    if (CashGameRules::detailFilterAll(item, filterDetail)) {
        if (auto* controller = row->getComponent<BodyRowController>()) {
            controller->setDataSet(item);
        }
        row->setActive(true);
    } else {
        row->setActive(false);
    }
}

void CashGamesController::setFilteredDataForStakes()
{
    // The two lists can differ in length while dynamic loading is under way, so the loop stops at
    // the shorter one.
    for (std::size_t index = 0; index < tableList.size() && index < sortedList.size(); ++index) {
        bindRow(index);
    }
    layoutRows();
}

void CashGamesController::layoutRows()
{
    ListRows::stack(contents, scrollRectTransform, tableList);
}

int32_t CashGamesController::shownRowCount() const
{
    return ListRows::shownCount(tableList);
}

void CashGamesController::callAddFilteredDataForDynamicLoad()
{
    // Stopping the earlier routine first keeps two of them from advancing targetBindingIndex at
    // once.
    pollingFirstLoadObj.stop();
    pollingFirstLoadObj = startRoutine(addFilteredDataForDynamicLoad());
}

engine::Routine CashGamesController::addFilteredDataForDynamicLoad()
{
    while (true) {
        co_await engine::WaitSeconds(kBindingStepSeconds);
        const std::size_t start = static_cast<std::size_t>(std::max(targetBindingIndex, 0));
        const std::size_t count = sortedList.size();
        // With 40 entries and a start of 15, the steps bind 15 to 24, 25 to 34 and 35 to 39. A
        // remainder of 11 or fewer is taken in one step, so no single row is left over for a step
        // of its own: a start of 15 with 26 entries binds 15 to 25 at once.
        const std::size_t end = start + DEFAULT_TABLE_ADD_ROW + 1 < count ? start + DEFAULT_TABLE_ADD_ROW : count;
        for (std::size_t index = start; index < end; ++index) {
            while (tableList.size() <= index) {
                // Without this exit, a missing row template would keep the loop running forever,
                // since tableList would not grow.
                if (createRow() == nullptr) {
                    co_return;
                }
            }
            bindRow(index);
        }
        layoutRows();
        if (end + 1 < count) {
            targetBindingIndex = static_cast<int32_t>(end);
            continue;
        }
        callPollingDataSet();
        co_return;
    }
}

void CashGamesController::callPollingDataSet()
{
    // Just one wait is pending at a time; a rebuild from any cause starts the ten seconds afresh.
    pollingObj.stop();
    pollingObj = startRoutine(pollingDataSet());
}

engine::Routine CashGamesController::pollingDataSet()
{
    // This asks once and ends. The next poll is scheduled when the answer passes through
    // onSocketMessage and setFilteredData and the binding is complete.
    co_await engine::WaitSeconds(kPollingSeconds);
    getcashOriginListItem(true);
}

void CashGamesController::getcashOriginListItem(bool useCache)
{
    if (SocketController* bridge = SocketController::socketManager) {
        bridge->getDataSetsForCashGames(useCache);
    }
}

void CashGamesController::OnClickFilterButton() {}

// ---- Chips and the detail filter ----

void CashGamesController::setFilterStakesType(const std::string& chip)
{
    // Pressing the chip that is already on does nothing: no write and no rebuild.
    if (!turnOnlyChipOn(chip)) {
        return;
    }
    setFilterStakesView();
    startRoutine(reSetFilteredData());
}

engine::Routine CashGamesController::reSetFilteredData()
{
    co_await engine::NextFrame();
    // leaveList stores the current rows in the cache and clears cashListItem, so the next line
    // must follow it to read them back. It also removes the nodes and resets isGetFirstData, which
    // makes setFilteredData build the first rows from scratch under the new chip. The chip change
    // sends no request of its own.
    leaveList();
    cashListItem = cachedItems();
    setFilteredData(true);
    setScrollUp();
}

void CashGamesController::OnApplyDetailFilter()
{
    setScrollUp();
    // The filters are read again from the store, so the panel's choices must be written there
    // before this is called.
    loadFilterInfo();
    setFilteredData(false);
}

void CashGamesController::setScrollUp()
{
    ListRows::scrollToTop(scrollRectTransform);
}

// Used both when the view is hidden and when a chip changes. The routines are stopped first, so
// none binds rows that are being destroyed.
void CashGamesController::leaveList()
{
    pollingObj.stop();
    pollingFirstLoadObj.stop();
    // The next answer counts as a first one again and may create rows directly.
    isGetFirstData = false;
    while (!tableList.empty()) {
        tableList.back()->destroy();
        tableList.pop_back();
    }
    if (Global::global != nullptr && !cashType.empty()) {
        // The rows must be copied to the cache before cashListItem is cleared below.
        cachedItems() = cashListItem;
        cachedFlag() = true;
    }
    cashListItem.clear();
    targetBindingIndex = DEFAULT_TABLE_LIST_ROW;
}

// ---- Skin and texts ----

void CashGamesController::SetLocalizableString()
{
    setTextIfFound(stakesHighText, LanguageText::findWebsiteView2("global-common", "high"), true);
    setTextIfFound(stakesMediumText, LanguageText::findWebsiteView2("global-common", "medium"), true);
    setTextIfFound(stakesLowText, LanguageText::findWebsiteView2("global-common", "low"), true);
    setTextIfFound(stakesMicroText, LanguageText::findWebsiteView2("global-common", "micro"), true);
    setTextIfFound(filterBtnText, LanguageText::findWebsiteView2("global-common", "Filters"), false);
    setTextIfFound(takeMySeatBtnTxt, LanguageText::findWebsiteView2("tournament", "TakeMySeat"), true);
}

void CashGamesController::UpdateSkinColor()
{
    const Global* state = Global::global;
    // Without a colour configuration the parts keep the colours they were built with.
    if (state == nullptr || !state->colorConfig.isObject() || state->colorConfig.size() == 0) {
        return;
    }
    const Json common = state->colorConfig["common"];
    const engine::Color main = Format::ParseColor(common.has("mainBg") ? Format::ToString(common["mainBg"]) : "#102544");
    for (engine::Node* part : {node(), tableBodyTransform, scrollRectTransform, filterTransform, filterStakesTransform}) {
        setImageColor(part, main);
    }
}

void CashGamesController::applyTakeMySeatColors(bool isOn)
{
    const Global* state = Global::global;
    const Json colors = state != nullptr ? state->colorConfig["gameList"]["takeMySeatButton"] : Json();
    // Each colour falls back on its own, so a configuration that sets only some of the keys still
    // gives a complete button.
    const auto pick = [&colors](std::string_view key, std::string_view fallback) {
        return Format::ParseColor(colors.has(key) ? Format::ToString(colors[key]) : std::string(fallback));
    };
    if (takeMySeatBtnBg != nullptr) {
        takeMySeatBtnBg->setColor(isOn ? pick("bgOn", "#b51b1b") : pick("bgOff", "#a3a3a3"));
    }
    if (takeMySeatBtnBorder != nullptr) {
        takeMySeatBtnBorder->setColor(isOn ? pick("borderOn", "#ff0000") : pick("borderOff", "#a3a3a3"));
    }
    if (takeMySeatBtnTxt != nullptr) {
        takeMySeatBtnTxt->setColor(isOn ? pick("textOn", "#ffffff") : pick("textOff", "#666666"));
    }
}

void CashGamesController::spinOn() const
{
    if (CommonUiLoading::loading != nullptr) {
        CommonUiLoading::loading->spinOn();
    }
}

void CashGamesController::spinOff() const
{
    if (CommonUiLoading::loading != nullptr) {
        CommonUiLoading::loading->spinOff();
    }
}
