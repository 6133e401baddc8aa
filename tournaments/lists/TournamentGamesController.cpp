// The lobby's tournament list: page load, data sets, rebuild, binding in steps, polling, the
// player's games and tickets, and the view's look.
#include "tournaments/lists/TournamentGamesController.h"

#include "core/Broadcasts.h"
#include "core/Format.h"
#include "core/FormatError.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "lobby/CategoryButtonController.h"
#include "lobby/ListRows.h"
#include "lobby/LobbyController.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiLoading.h"
#include "server/SocketController.h"
#include "session/Ws_common.h"
#include "session/ws_tournament.h"
#include "tournaments/lists/TournamentBasicFilter.h"
#include "tournaments/lists/TournamentBodyRowController.h"

#include <algorithm>

namespace {

using engine::Json;
using Rules = TournamentListRules;

// A caption measured by the text metric is widened to the drawn font's capitals, by at least the
// first factor (a strip whose chips need more scrolls) and at most the second; the room around it.
constexpr float kLeastWidening = 1.3F;
// Used where the captions leave much spare room: five captions of 300 in total in a strip of 572
// would ask for 1.64 and get 1.6.
constexpr float kMostWidening = 1.6F;
// Added once to each widened caption, while the gap follows each chip: a caption of 50 at factor
// 1.3 gives a chip of 75, and the next chip starts 81 after its left edge.
constexpr float kChipPadding = 10;
constexpr float kChipGap = 6;

// A chip and its looks and caption take the width.
void resizeChip(engine::Node* chip, float width)
{
    // The child is told apart by its node name: for a chip of 75, the child named "Text" gets 67
    // and the others get 75. Renaming that child would let the caption run to the chip's edges.
    chip->transform().size.x = width;
    for (engine::Node* part : chip->children()) {
        part->transform().size.x = part->name() == "Text" ? width - 8 : width;
    }
}

// Buy-ins from this many cents on are written with a thousands comma and are not offered.
constexpr int64_t kOfferedBuyInLimit = 100000;

// Compares one position exactly. The index is not checked here, so a caller tests the size of the
// array first.
bool isClass(const Json& classes, std::size_t index, std::string_view word)
{
    return classes[index].stringView() == word;
}

// Unlike isClass, finds the word at any position, so neither the order nor the size of the array
// matters.
bool holdsClass(const Json& classes, std::string_view word)
{
    return Format::indexOf(classes, word) >= 0;
}

// Keeps the values and drops the keys of the cache. The order of appending counts: of two elements
// with one order key, rebuildSortedList keeps the one appended first.
void appendAll(std::vector<Json>& list, const Json& cache)
{
    for (const auto& [key, element] : cache.members()) {
        list.push_back(element);
    }
}

// A null node or one without an image is passed over, so callers can hand in view parts that were
// not set.
void setImageColor(engine::Node* node, engine::Color color)
{
    if (auto* image = node != nullptr ? node->getComponent<engine::Image>() : nullptr) {
        image->setColor(color);
    }
}

} // namespace

void TournamentGamesController::awake()
{
    onMessage(std::string(Broadcasts::kInitWsPageLoad), [this](const std::any&) { initWsPageLoad(); });
    resetReEnterInfo();
}

void TournamentGamesController::start()
{
    UpdateViewWithReferenceResolution();
    UpdateSkinColor();
    SetLocalizableString();
}

void TournamentGamesController::onDisable()
{
    // A register flow that stops with the view leaves no spinner behind.
    if (m_registerFlow.isRunning()) {
        // A stopped routine does not get to its own spinner call, so the spinner is put out here
        // by hand.
        m_registerFlow.stop();
        spinOff();
    }
    // Comes last: it destroys the rows and keeps the elements for the next showing of this tab.
    leaveList();
}

void TournamentGamesController::onDestroy()
{
    // Drops the pointers without destroying the nodes; destroying rows is the work of leaveList.
    tableList.clear();
}

// ---- Page load ----

void TournamentGamesController::OnMessageInitPageLoad()
{
    // With no global state, or with any other view selected, the tab stays as it was and the page
    // load still runs.
    const LobbyMenu view = Global::global != nullptr ? Global::global->selectedPlayView : LobbyMenu::None;
    if (view == LobbyMenu::TournamentGames) {
        tournamentType = std::string(Rules::kScheduled);
    } else if (view == LobbyMenu::SngGames) {
        tournamentType = std::string(Rules::kSitGo);
    }
    initWsPageLoad();
}

void TournamentGamesController::initWsPageLoad()
{
    if (contents != nullptr) {
        contents->transform().localPosition = {0, 0};
    }
    // The filter documents are read before the chips are drawn from them, and both come before the
    // connection test, so the chips are right even when no list can be loaded.
    loadFilterInfo();
    setFilterPlayNowView();
    setFilterStakesView();
    setFilterStateView();
    setScrollUp();
    SocketController* bridge = SocketController::socketManager;
    Global* state = Global::global;
    if (bridge == nullptr || !bridge->isConnected || state == nullptr) {
        return;
    }
    // Must stay below the null test above, because cachedItems and cachedFlag dereference the
    // global state unchecked.
    tournamentListItem = cachedItems();
    // A list kept from an earlier showing is bound at once, so the player sees rows while the new
    // answer is on its way. Passing true makes the first rows even though no answer has come.
    if (cachedFlag()) {
        spinOn();
        setFilteredData(true);
        spinOff();
    }
    const Json order = state->attributes.member("customSortOrder").member("scheduled");
    // Anything but an array becomes an empty handle, which the rules receive as no custom order.
    agentAttributes = order.isArray() ? order : Json();
    // With nothing kept to show, the spinner covers the wait; onDataSetsResult turns it off at the
    // first answer.
    if (!isGetFirstData && !cachedFlag()) {
        spinOn();
    }
    if (ws_tournament::wtournament != nullptr) {
        ws_tournament::wtournament->getOwnedTickets();
    }
    // The answer comes back through onSocketMessage as "DataSetsResult". The page load passes
    // false here and the polling passes true.
    bridge->getDataSetsForTournamentGames(false);
    bridge->fetchRegisteredGames();
    if (filterStakesTransform != nullptr) {
        // The stakes strip is hidden while the freeroll category is selected.
        filterStakesTransform->setActive(state->selectedTournamentCategory != TournamentCategory::Freeroll);
    }
}

// ---- Packets ----

void TournamentGamesController::onSocketMessage(const Json& packet)
{
    const std::string_view type = packet.member("header").member("type").stringView();
    const Json& payload = packet.member("payload");
    if (type == "DataSetsResult") {
        onDataSetsResult(payload);
    } else if (type == "OwnedTicketsResult") {
        onOwnedTicketsResult(payload);
    } else if (type == "TicketUsableGamesResult") {
        onTicketUsableGamesResult(payload);
    } else if (type == "JoinResult") {
        onJoinResult(payload);
    } else if (type == "UnjoinResult") {
        onUnjoinResult(payload);
    } else if (type == "ReentranceStateResult") {
        onReentranceStateResult(payload);
    }
}

void TournamentGamesController::onDataSetsResult(const Json& payload)
{
    // One answer can hold results for several classes. Each is merged into its own cache, and a
    // result whose classes match no branch is ignored.
    for (const Json& result : payload.member("results").items()) {
        const Json& classes = result.member("classes");
        Json* cache = nullptr;
        // The order of the tests decides. Three leading words are enough here, so ["games",
        // "tournament", "scheduled", "on-demand"] lands in the scheduled cache, while the
        // sit-and-go test takes exactly three words.
        if (classes.size() > 2 && isClass(classes, 0, "games") && isClass(classes, 1, "tournament")
            && isClass(classes, 2, "scheduled")) {
            cache = &scheduledOriginListItem;
        } else if (classes.size() == 3 && isClass(classes, 0, "games") && isClass(classes, 1, "tournament")
            && isClass(classes, 2, "sit-and-go")) {
            cache = &sngOriginListItem;
        } else if (classes.size() == 4 && holdsClass(classes, "on-demand")) {
            cache = &ondemandOriginListItem;
        } else if (holdsClass(classes, "zone-sit-and-go")) {
            cache = &fleetorOriginListItem;
        }
        if (cache != nullptr) {
            *cache = Ws_common::dataSetOriginListItem(*cache, result);
        }
    }
    // The list is built anew from all the caches, not from this answer alone, so classes missing
    // from the answer keep the elements merged earlier.
    tournamentListItem.clear();
    tournamentListItem.reserve(scheduledOriginListItem.size() + sngOriginListItem.size() + ondemandOriginListItem.size()
        + fleetorOriginListItem.size());
    appendAll(tournamentListItem, scheduledOriginListItem);
    appendAll(tournamentListItem, sngOriginListItem);
    appendAll(tournamentListItem, ondemandOriginListItem);
    // The zone elements are merged for every account but listed for these accounts alone.
    if (Global::global != nullptr && Global::global->isNextPahseAccount()) {
        appendAll(tournamentListItem, fleetorOriginListItem);
    }
    // Runs before the flag below is set: while isGetFirstData is still false, the rebuild counts
    // as a first load and creates the first rows at once.
    setFilteredData(false);
    if (!isGetFirstData) {
        spinOff();
        isGetFirstData = true;
    }
}

// An entry without entry indexes does not count, the same test context() uses for its running
// games. A missing game number reads as -1.
bool TournamentGamesController::checkMyRunningGame(int64_t gameNumber) const
{
    for (const Json& entry : registeredGames.items()) {
        if (PacketFields::longOr(entry.member("gameNumber"), -1) == gameNumber && entry.member("entryIndexes").size() > 0) {
            return true;
        }
    }
    return false;
}

// ---- Rows ----

void TournamentGamesController::GoToBigLobby()
{
    // The spinner goes off even when nothing is selected and the call ends here.
    spinOff();
    if (selectedItem.isEmpty()) {
        return;
    }
    // The number and type are stored before the lobby is told to open the page, so they are
    // already in the global state when it does.
    if (Global* state = Global::global) {
        state->selectedBigLobbyGameNumber = PacketFields::intOr(selectedItem.member("gameNumber"), 0);
        state->selectedBigLobbyTournamentType = PacketFields::textOf(selectedItem.member("playType"));
    }
    if (LobbyController* lobby = lobbyRoot()) {
        lobby->OnClickBigLobby();
    }
}

// The answer arrives later as "ReentranceStateResult" in onSocketMessage. With no socket
// controller nothing is sent.
void TournamentGamesController::askReentranceState(int64_t gameNumber)
{
    if (SocketController* bridge = SocketController::socketManager) {
        Json question = Json::object();
        question.set("gameNumber", static_cast<long long>(gameNumber));
        bridge->sendCorePacket("ReentranceState", question);
    }
}

void TournamentGamesController::openCashier()
{
    if (LobbyController* lobby = lobbyRoot()) {
        lobby->setActiveView(LobbyMenu::Cashier);
        lobby->markFooterTab("Cashier");
    }
}

LobbyController* TournamentGamesController::lobbyRoot() const
{
    // Starts at this component's own node and climbs, so the nearest LobbyController wins.
    for (engine::Node* at = node(); at != nullptr; at = at->parent()) {
        if (auto* lobby = at->getComponent<LobbyController>()) {
            return lobby;
        }
    }
    return nullptr;
}

// ---- Rebuild and binding ----

std::vector<Json>& TournamentGamesController::cachedItems() const
{
    // The caller must have tested the global state for null. The result is a reference into it, so
    // leaveList can store a list by assigning to it; any type but "scheduled" uses the sit-and-go
    // list.
    Global& state = *Global::global;
    return tournamentType == Rules::kScheduled ? state.cachedScheduledListItem : state.cachedSngListItem;
}

bool& TournamentGamesController::cachedFlag() const
{
    Global& state = *Global::global;
    return tournamentType == Rules::kScheduled ? state.isCachedScheduledData : state.isCachedSngData;
}

// Gathers everything the rules need in one value, so a rebuild and the rows bound after it judge
// elements by the same settings.
Rules::Context TournamentGamesController::context() const
{
    Rules::Context made;
    made.tournamentType = tournamentType;
    if (Global* state = Global::global) {
        made.isNextPhaseAccount = state->isNextPahseAccount();
        made.category = state->selectedTournamentCategory;
        made.cashAmount = state->cashAmount;
    }
    made.stakes = section(TournamentBasicFilter::kStakes);
    made.states = section(TournamentBasicFilter::kState);
    made.customSortOrder = agentAttributes;
    for (const Json& entry : registeredGames.items()) {
        if (entry.member("entryIndexes").size() > 0) {
            made.runningGames.insert(PacketFields::longOr(entry.member("gameNumber"), -1));
        }
    }
    // A pointer to this controller's map, not a copy: tickets that change after the rebuild are
    // seen by rows bound later, and the context must not outlive the controller.
    made.gameTickets = &useableGameToTickets;
    return made;
}

void TournamentGamesController::rebuildSortedList()
{
    // Kept as a member because bindRow still reads it in the later binding steps.
    m_rules = context();
    buyinValues.clear();
    sortedList.clear();
    sortedList.reserve(tournamentListItem.size());
    int skipped = 0;
    std::string firstFailure;
    for (const Json& element : tournamentListItem) {
        try {
            Rules::Listing listing = Rules::listingOf(element, m_rules);
            const int64_t buyIn = listing.buyInWithFee;
            // Collected before the test for passing, so the drop-downs also offer buy-ins of
            // elements the chips hide. Values from 0 to 99999 are taken once each, in order of
            // appearance; a negative one is left out.
            if (buyIn >= 0 && buyIn < kOfferedBuyInLimit
                && std::find(buyinValues.begin(), buyinValues.end(), buyIn) == buyinValues.end()) {
                buyinValues.push_back(buyIn);
            }
            if (listing.passes) {
                sortedList.push_back({std::move(listing.key), element});
            }
        } catch (const std::exception& failure) {
            // One unreadable element leaves the others listed.
            if (skipped++ == 0) {
                // The first message is kept and the rest are counted, so many bad elements give
                // one log line instead of one each.
                firstFailure = failure.what();
            }
        }
    }
    if (skipped > 0) {
        engine::log::warn("tournament list: " + std::to_string(skipped) + " unreadable element(s) left out, the first: "
            + firstFailure);
    }
    // Descending keys; of one key (the same tournament in two classes) the first listed stands.
    std::stable_sort(sortedList.begin(), sortedList.end(),
        [](const ListEntry& first, const ListEntry& second) { return first.key > second.key; });
    // Works only on sorted entries, since std::unique drops neighbours alone: keys b, a, b sort to
    // b, b, a and leave b, a. Keys compare as text, so "9" stands before "10".
    sortedList.erase(std::unique(sortedList.begin(), sortedList.end(),
                         [](const ListEntry& first, const ListEntry& second) { return first.key == second.key; }),
        sortedList.end());
}

void TournamentGamesController::setFilteredData(bool isInitLoad)
{
    if (Global::global == nullptr) {
        return;
    }
    // A loading step still waiting would bind entries of the list this rebuild replaces.
    pollingFirstLoadObj.stop();
    // Read once, so that the spinner call below and its counterpart after the binding depend on
    // the same value.
    const bool usedCache = cachedFlag();
    if (!isGetFirstData && !usedCache) {
        spinOn();
    }
    rebuildSortedList();
    ++m_rebuildCount;

    // Surplus rows go from the back, so the remaining rows keep their places and no row index
    // reaches past the sorted entries.
    while (tableList.size() > sortedList.size()) {
        tableList.back()->destroy();
        tableList.pop_back();
    }
    // Taken before rows are created, to tell rows that can be reused from places that have none
    // yet.
    const std::size_t existing = tableList.size();
    const bool isFirstLoad = isInitLoad || !isGetFirstData;
    const auto firstRows = static_cast<std::size_t>(DEFAULT_TABLE_LIST_ROW);
    bool isLoadingInSteps = false;
    // With 40 entries and no rows, a first load makes and binds rows 0 to 14 and hands over to the
    // steps at 15. A refresh with 9 rows rebinds 0 to 8 and hands over at 9; one with 40 rows
    // rebinds 15 and hands over at 15. With 15 entries or fewer, a first load needs no steps.
    for (std::size_t index = 0; index < sortedList.size(); ++index) {
        if (isFirstLoad && index < firstRows && index >= existing && tableList.size() < firstRows) {
            createRow();
        }
        // Tested because createRow can fail and leave this index without a row.
        if (index < tableList.size()) {
            bindRow(index);
        }
        if (index == firstRows || (!isFirstLoad && index >= existing)) {
            targetBindingIndex = static_cast<int32_t>(index == firstRows ? firstRows : existing);
            callAddFilteredDataForDynamicLoad();
            isLoadingInSteps = true;
            break;
        }
    }
    // Follows the binding, which decides the rows that are active.
    layoutRows();
    if (!usedCache && !isGetFirstData) {
        spinOff();
    }
    // The polling wait is started once per rebuild: here when everything is bound, otherwise by
    // the last binding step.
    if (!isLoadingInSteps) {
        callPollingDataSet();
    }
}

engine::Node* TournamentGamesController::createRow()
{
    engine::Node* row = bodyRow && contents != nullptr ? bodyRow(contents) : nullptr;
    if (row == nullptr) {
        engine::log::warn("tournament list: the view has no row template; the row is left out");
        return nullptr;
    }
    // Appended at the back, so the new row's index is the old size of the list and matches the
    // sorted entry it is bound to next.
    tableList.push_back(row);
    return row;
}

void TournamentGamesController::bindRow(std::size_t index)
{
    // The index must be below the sizes of both tableList and sortedList; the callers see to that.
    engine::Node* row = tableList[index];
    const Json& element = sortedList[index].element;
    // The display fields are written as an element is bound, so only the rows on screen pay for
    // them; nothing else reads them before.
    try {
        Rules::updateFilteredItem(element, m_rules);
    } catch (const std::exception& failure) {
        engine::log::warn(std::string("tournament list: an element is not shown: ") + failure.what());
        // The row is hidden, not removed. Removing it would shift the later rows away from the
        // entries they show.
        row->setActive(false);
        return;
    }
    if (Rules::detailFilterAll(element, filterDetail, m_rules)) {
        row->setActive(true);
        if (auto* controller = row->getComponent<TournamentBodyRowController>()) {
            controller->setDataSet(element);
        }
    } else {
        // An entry refused by the detail filter keeps its hidden row for the same reason, so
        // sortedList can hold more entries than are seen.
        row->setActive(false);
    }
}

void TournamentGamesController::layoutRows()
{
    ListRows::stack(contents, scrollRectTransform, tableList);
}

int32_t TournamentGamesController::shownRowCount() const
{
    return ListRows::shownCount(tableList);
}

void TournamentGamesController::callAddFilteredDataForDynamicLoad()
{
    // Stopping the earlier routine first keeps two of them from moving targetBindingIndex at once.
    pollingFirstLoadObj.stop();
    pollingFirstLoadObj = startRoutine(addFilteredDataForDynamicLoad());
}

engine::Routine TournamentGamesController::addFilteredDataForDynamicLoad()
{
    while (true) {
        co_await engine::WaitSeconds(kBindingStepSeconds);
        const int64_t start = std::max(targetBindingIndex, 0);
        const auto count = static_cast<int64_t>(sortedList.size());
        // A single leftover row joins the last step instead of waiting for its own. With 22
        // entries from 15, 21 is not below 21, so the step takes all seven; with 30 entries the
        // steps end at 21, 27 and 30.
        const int64_t end = start + DEFAULT_TABLE_ADD_ROW < count - 1 ? start + DEFAULT_TABLE_ADD_ROW : count;
        for (int64_t index = start; index < end; ++index) {
            // Places that already have a row are only rebound, so a refresh creates just the
            // missing ones.
            while (tableList.size() <= static_cast<std::size_t>(index)) {
                if (createRow() == nullptr) {
                    co_return;
                }
            }
            bindRow(static_cast<std::size_t>(index));
        }
        layoutRows();
        // True exactly when the shorter end was chosen above; otherwise all entries are bound and
        // the polling wait can begin.
        if (end < count - 1) {
            targetBindingIndex = static_cast<int32_t>(end);
            continue;
        }
        callPollingDataSet();
        co_return;
    }
}

void TournamentGamesController::callPollingDataSet()
{
    // A rebuild during the wait restarts it, so at most one question is pending from this routine.
    pollingObj.stop();
    pollingObj = startRoutine(pollingDataSet());
}

engine::Routine TournamentGamesController::pollingDataSet()
{
    // Asks once and ends. The cycle goes on through the answer, whose rebuild starts the next
    // wait.
    co_await engine::WaitSeconds(kPollingSeconds);
    if (SocketController* bridge = SocketController::socketManager) {
        bridge->getDataSetsForTournamentGames(true);
    }
}

void TournamentGamesController::rebuildNextFrame()
{
    // A routine is started only for a view on screen; a hidden one loads its list when next shown.
    if (node()->activeInHierarchy()) {
        startRoutine(reSetFilteredData());
    }
}

engine::Routine TournamentGamesController::reSetFilteredData()
{
    co_await engine::NextFrame();
    // Moves the list into the tab's cache and clears it here, so it is taken back from there
    // below. As isGetFirstData is then false and the cache is marked, the rebuild makes fresh
    // first rows without a spinner.
    leaveList();
    if (Global::global != nullptr) {
        tournamentListItem = cachedItems();
    }
    setFilteredData(false);
    setScrollUp();
}

void TournamentGamesController::setScrollUp()
{
    ListRows::scrollToTop(scrollRectTransform);
}

void TournamentGamesController::leaveList()
{
    // Both routines stop before the rows are destroyed, so no later step binds into a list being
    // left.
    pollingObj.stop();
    pollingFirstLoadObj.stop();
    isGetFirstData = false;
    while (!tableList.empty()) {
        tableList.back()->destroy();
        tableList.pop_back();
    }
    if (Global::global != nullptr) {
        // Must come before the clearing below, or an empty list would be kept for the tab.
        cachedItems() = tournamentListItem;
        cachedFlag() = true;
    }
    tournamentListItem.clear();
    targetBindingIndex = DEFAULT_TABLE_LIST_ROW;
}

// ---- Look ----

void TournamentGamesController::UpdateSkinColor()
{
    const Global* state = Global::global;
    // Without a colour configuration the parts keep the colours they were built with.
    if (state == nullptr || !state->colorConfig.isObject() || state->colorConfig.size() == 0) {
        return;
    }
    const Json& common = state->colorConfig.member("common");
    // The fixed colour is used when the configuration has no "common" object.
    const engine::Color main
        = Format::ParseColor(common.isObject() ? PacketFields::textOf(common.member("mainBg")) : std::string("#102544"));
    for (engine::Node* part : {node(), tableBodyTransform, scrollRectTransform, filterTransform, filterStakesTransform,
             filterStateTransform}) {
        setImageColor(part, main);
    }
}

bool TournamentGamesController::isCompactLayout() const
{
    const engine::ScreenSize screen = engine().services().device().screenSize();
    const Global* state = Global::global;
    // Height over width, so a squarer screen gives a smaller ratio. If the reference were 1.4,
    // 1536 by 2048 (1.33) would be compact and 1080 by 2400 (2.22) would not. A width of 0 gives
    // ratio 0 instead of a division by zero.
    const float ratio = screen.width > 0 ? static_cast<float>(screen.height) / static_cast<float>(screen.width) : 0;
    return state != nullptr && state->referenceRateForSmallTablet >= ratio;
}

void TournamentGamesController::UpdateViewWithReferenceResolution()
{
    const bool isCompact = isCompactLayout();
    if (filterStateTransform != nullptr) {
        filterStateTransform->transform().localPosition.x = isCompact ? 120.0F : 103.0F;
    }
    // The switch and the stakes strip are moved for the compact layout alone; otherwise they stay
    // where they were built.
    if (isCompact && playNow != nullptr) {
        playNow->transform().localPosition.x = -345.0F;
    }
    if (isCompact && filterStakesTransform != nullptr) {
        filterStakesTransform->transform().localPosition.x = 120.0F;
    }
    // Laid out here too, because the strip width and the offsets depend on the same compact test.
    layoutChipStrips();
}

void TournamentGamesController::layoutChipStrips()
{
    const bool isCompact = isCompactLayout();
    const float stripWidth = isCompact ? 700.0F : 572.0F;
    // A strip's content reaches past its right edge by the offset (or as far as its chips need);
    // each chip is as wide as its caption, and they stand one beside the other from the left.
    const auto place = [stripWidth](engine::Node* strip, engine::Node* content, float rightOffset) {
        if (strip == nullptr || content == nullptr) {
            return;
        }
        strip->transform().size.x = stripWidth;
        std::vector<float> captions;
        float measured = 0;
        for (engine::Node* chip : content->children()) {
            auto* controller = chip->getComponent<CategoryButtonController>();
            // A chip without a caption is entered as 0, which keeps captions, widths and chips
            // aligned by index.
            captions.push_back(controller != nullptr && controller->nameTxt != nullptr ? controller->nameTxt->preferredWidth() : 0);
            measured += captions.back();
        }
        // The chips share the strip's width by their captions, as far as the widening allows.
        const float room = stripWidth - (kChipPadding + kChipGap) * static_cast<float>(captions.size());
        // Five captions of 400 in total in a strip of 572 have room 492, a factor of 1.23 raised
        // to 1.3. The chips then use 600 and the strip scrolls if its content is wider than 572.
        // With nothing measured the least factor avoids dividing by zero.
        const float widening = measured > 0 ? std::clamp(room / measured, kLeastWidening, kMostWidening) : kLeastWidening;
        std::vector<float> widths;
        float used = 0;
        for (float caption : captions) {
            widths.push_back(caption * widening + kChipPadding);
            used += widths.back() + kChipGap;
        }
        // For the wide stakes strip, 572 + 264 = 836 stands unless the chips need more.
        const float width = std::max(stripWidth + rightOffset, used);
        auto* scroll = strip->getComponent<engine::ScrollRect>();
        if (scroll != nullptr) {
            scroll->setHorizontalNormalizedPosition(0);
        }
        content->transform().size.x = width;
        // Positions are taken from centres: content of 836 in a strip of 572 moves to 132, which
        // puts its left edge at -286, the strip's own left edge.
        content->transform().localPosition.x = width / 2 - stripWidth / 2;
        const std::vector<engine::Node*> chips = content->children();
        // The running left edge of the next chip, measured from the content's centre. From -418, a
        // chip of 100 is centred at -368 and the next one starts at -312.
        float x = -width / 2;
        for (std::size_t index = 0; index < chips.size(); ++index) {
            resizeChip(chips[index], widths[index]);
            chips[index]->transform().localPosition.x = x + widths[index] / 2;
            x += widths[index] + kChipGap;
        }
        if (scroll != nullptr) {
            // The content rests at its new place, its left edge on the strip's.
            scroll->setContent(scroll->content());
            scroll->setContentSize(content->transform().size);
        }
    };
    // The stakes content is at least 836 wide in both layouts, 700 + 136 or 572 + 264.
    place(filterStakesTransform, stakesFilterContents, isCompact ? 136.0F : 264.0F);
    place(filterStateTransform, stateFilterContents, isCompact ? 400.0F : 525.0F);
}

void TournamentGamesController::spinOn() const
{
    // The loading object is shared and may be absent, in which case the list works without a
    // spinner.
    if (CommonUiLoading::loading != nullptr) {
        CommonUiLoading::loading->spinOn();
    }
}

void TournamentGamesController::spinOff() const
{
    if (CommonUiLoading::loading != nullptr) {
        CommonUiLoading::loading->spinOff();
    }
}
