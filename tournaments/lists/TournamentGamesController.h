// The lobby's tournament list: the scheduled and sit-and-go tabs with their data sets, chips,
// detail filter, order keys, binding in steps and polling.
#pragma once

#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "tournaments/lists/TournamentListRules.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class Text;
} // namespace engine

// One component serves both tabs, chosen by `tournamentType`: "scheduled" or "sitgo". The data
// sets of all classes are merged into per-class caches and listed together; each tab's basic
// filter picks its share. The elements that pass the chips are keyed, sorted by their keys
// descending and bound to pooled rows: 15 at once, then 6 more every 0.2 s; the list asks again
// 10 s after its last binding step. The list of the last showing of each tab stays in the global
// state, so the next showing starts from it. Everything runs on the main thread.
class TournamentGamesController : public engine::Component {
public:
    static constexpr int32_t DEFAULT_TABLE_LIST_ROW = 15;
    static constexpr int32_t DEFAULT_TABLE_ADD_ROW = 6;
    static constexpr double kBindingStepSeconds = 0.2;
    static constexpr double kPollingSeconds = 10.0;

    // Makes one row (with its TournamentBodyRowController) under the content node.
    using RowBuilder = std::function<engine::Node*(engine::Node* contents)>;

    // One listed element with its order key.
    struct ListEntry {
        std::string key;
        engine::Json element;
    };

    // ---- The view's parts, set when the lobby is built ----

    engine::Node* contents = nullptr;
    RowBuilder bodyRow;
    engine::Node* tableBodyTransform = nullptr;
    engine::Node* scrollRectTransform = nullptr;
    engine::Node* filterTransform = nullptr;
    engine::Node* filterStakesTransform = nullptr;
    engine::Node* filterStateTransform = nullptr;
    engine::Node* stateFilterContents = nullptr;
    engine::Node* stakesFilterContents = nullptr;
    engine::Node* tourneyDetailFilter = nullptr;
    engine::Node* sngDetailFilter = nullptr;
    engine::Node* playNow = nullptr;

    // ---- The list ----

    // The rows in display order; row i shows sorted entry i.
    std::vector<engine::Node*> tableList;
    // Every element of the last answer, of all classes.
    std::vector<engine::Json> tournamentListItem;
    // The merged elements of the scheduled, sit-and-go, on-demand and zone sit-and-go data sets.
    engine::Json scheduledOriginListItem = engine::Json::object();
    engine::Json sngOriginListItem = engine::Json::object();
    engine::Json ondemandOriginListItem = engine::Json::object();
    engine::Json fleetorOriginListItem = engine::Json::object();
    // The elements that passed the chips at the last rebuild, by descending key.
    std::vector<ListEntry> sortedList;
    // The tab on screen: "scheduled" or "sitgo".
    std::string tournamentType = "scheduled";
    engine::RoutineHandle pollingObj;
    engine::RoutineHandle pollingFirstLoadObj;
    // An answer has been handled since the view was last shown.
    bool isGetFirstData = false;
    int32_t targetBindingIndex = DEFAULT_TABLE_LIST_ROW;
    // The game option numbers the scheduled tab sorts first; empty without any.
    engine::Json agentAttributes;
    // The distinct buy-ins (buy-in plus fee) below 1,000 dollars of every listed element, in cents,
    // for the detail filters' drop-downs.
    std::vector<int64_t> buyinValues;

    // ---- The chips ----

    // The basic filter document of the tab; `originalFilter` is the copy taken when play-now was
    // switched on (an empty handle before), `filterDetail` the detail filter (empty while none is
    // stored).
    engine::Json filter = engine::Json::object();
    engine::Json originalFilter;
    engine::Json filterDetail;
    // Each chip node carries a CategoryButtonController.
    engine::Node* stakesHighBtn = nullptr;
    engine::Text* stakesHighText = nullptr;
    engine::Node* stakesMediumBtn = nullptr;
    engine::Text* stakesMediumText = nullptr;
    engine::Node* stakesLowBtn = nullptr;
    engine::Text* stakesLowText = nullptr;
    engine::Node* stakesMicroBtn = nullptr;
    engine::Text* stakesMicroText = nullptr;
    engine::Node* stakesFreeRollBtn = nullptr;
    engine::Text* stakesFreeRollText = nullptr;
    engine::Node* lateRegisteringStateButton = nullptr;
    engine::Text* lateRegisteringStateText = nullptr;
    engine::Node* registeringStateButton = nullptr;
    engine::Text* registeringStateText = nullptr;
    engine::Node* announcedStateButton = nullptr;
    engine::Text* announcedStateText = nullptr;
    engine::Node* runningStateButton = nullptr;
    engine::Text* runningStateText = nullptr;
    engine::Node* finishedStateButton = nullptr;
    engine::Text* finishedStateText = nullptr;
    engine::Node* displayAllBtn = nullptr;
    engine::Node* displayGuaranteedBtn = nullptr;
    engine::Node* displaySatelliteBtn = nullptr;
    engine::Node* displayKrellisBtn = nullptr;
    engine::Node* displayFreerollBtn = nullptr;
    engine::Node* displayStepsBtn = nullptr;
    engine::Node* displayPrivateBtn = nullptr;
    // The play-now switch's two looks and its caption.
    engine::Node* playNowOn = nullptr;
    engine::Node* playNowOff = nullptr;
    engine::Text* playNowText = nullptr;
    engine::Text* filterBtnText = nullptr;

    // ---- The player's games and tickets ----

    std::vector<engine::Json> registeredSngGames;
    std::vector<engine::Json> registeredScheduledGames;
    std::vector<engine::Json> registeredSngRunningGames;
    std::vector<engine::Json> registeredScheduledRunningGames;
    std::vector<engine::Json> registeredFleetorSatelliteGames;
    std::vector<engine::Json> rankedSngGames;
    std::vector<engine::Json> rankedScheduledGames;
    // The lists above, one after the other; an empty handle until the tracker first hands them.
    engine::Json registeredGames;
    // The player's entries in announced and in running tournaments.
    int32_t registeredCnt = 0;
    int32_t runningCnt = 0;
    // The active tickets by serial, and their serials by the game number they are good for.
    std::map<std::string, engine::Json> useableTicketToDetails;
    engine::Json useableTicketToGames;
    std::map<std::string, engine::Json> useableGameToTickets;
    // The element of the last pressed row.
    engine::Json selectedItem;

    // ---- Called by the lobby ----

    // Takes the tab from `selectedPlayView` of the global state (11 scheduled, 12 sit-and-go) and
    // loads the list.
    void OnMessageInitPageLoad();
    // The page load; also the receiver of the bridge's "initWsPageLoad" broadcast.
    void initWsPageLoad();
    // A lobby packet while a tab is on screen: the data-set answer and the ticket answers.
    void onSocketMessage(const engine::Json& packet);
    // The player's games from the registered-games tracker; ignored while the view is hidden.
    void OnRegisteredTournamentGames(const std::vector<engine::Json>& sngGames,
        const std::vector<engine::Json>& scheduledGames, const std::vector<engine::Json>& sngRunningGames,
        const std::vector<engine::Json>& scheduledRunningGames, const std::vector<engine::Json>& fleetorSatelliteGames,
        const std::vector<engine::Json>& rankedSngGames, const std::vector<engine::Json>& rankedScheduledGames);
    // A row was pressed.
    void OnClickRow(const engine::Json& element);
    // The selected element's page.
    void GoToBigLobby();
    void SetLocalizableString();
    void UpdateSkinColor();
    void UpdateViewWithReferenceResolution();
    // Sizes each chip to its caption and places the chips of both strips.
    void layoutChipStrips();

    // ---- The list ----

    // Filters, keys, sorts and binds `tournamentListItem`. On a first load (or `isInitLoad`) the
    // first rows are created; on a refresh the rows there are rebound and the rest come in steps.
    void setFilteredData(bool isInitLoad);
    // Whether the player holds a live entry in the game; false before the tracker answered.
    bool checkMyRunningGame(int64_t gameNumber) const;
    const std::vector<int64_t>& GetBuyinValues() const { return buyinValues; }
    void setScrollUp();
    void callPollingDataSet();
    void callAddFilteredDataForDynamicLoad();
    // What the rules read besides the element, for the tab on screen.
    TournamentListRules::Context context() const;
    // The number of rows that show (bound and passing the detail filter).
    int32_t shownRowCount() const;

    // ---- The chips and the detail filter ----

    // Reads the tab's basic document (storing the defaults when none is readable) and the tab's
    // detail document (keeping the one held when the tab has none).
    void loadFilterInfo();
    void saveFilterToFile();
    // A stakes chip: "high", "medium", "low", "micro" or "freeroll"; one at a time.
    void setFilterStakesType(const std::string& stakesType);
    // A state chip: "Late Reg", "Registering", "Announced", "Running" or "Finished"; one at a time.
    void setFilterStateType(const std::string& stateType);
    // A display chip, toggled; "all" comes back when no other is on.
    void setFilterDisplayType(const std::string& displayType);
    void OnCLickPlayNowBtn();
    void setFilterStakesView();
    void setFilterStateView();
    void setFilterDisplayView();
    void setFilterPlayNowView();
    // Draws each stakes and state chip as (enabled and the document's value).
    void SetEnableButtons(bool enabled, const engine::Json& document);
    // With false every stakes (state) chip of the tab goes off; with true they come back from
    // `originalFilter`.
    void setStakesTypeV2Fields(bool restore);
    void setStateTypeFields(bool restore);
    static bool checkFilterTypesIfAllFalse(const engine::Json& section);
    // The filter panels' apply: scrolls up, reads the documents again and rebuilds.
    void OnApplyDetailFilter();
    // The detail filter panels open through their own controllers.
    void openTournamentFilter() {}
    // The tab's section of a group of the basic document.
    engine::Json section(std::string_view group) const;

protected:
    void awake() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Routine pollingDataSet();
    engine::Routine addFilteredDataForDynamicLoad();
    engine::Routine reSetFilteredData();

    // The data-set answer: each result merged into the cache of its classes.
    void onDataSetsResult(const engine::Json& payload);
    void onOwnedTicketsResult(const engine::Json& payload);
    void onTicketUsableGamesResult(const engine::Json& payload);
    // Keys and sorts the elements that pass the chips; skips (and logs) unreadable elements.
    void rebuildSortedList();
    // The view is left: no rows, the list kept as the tab's cache.
    void leaveList();
    std::vector<engine::Json>& cachedItems() const;
    bool& cachedFlag() const;
    engine::Node* createRow();
    void bindRow(std::size_t index);
    // Places the shown rows one under the other and sizes the scrolled content.
    void layoutRows();
    // Starts the rebuild after one frame, when the view is on screen.
    void rebuildNextFrame();
    // The layout for screens no taller than the small tablet's ratio.
    bool isCompactLayout() const;
    void spinOn() const;
    void spinOff() const;

    // What the rules read, as of the last rebuild.
    TournamentListRules::Context m_rules;
};
