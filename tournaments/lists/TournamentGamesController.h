// The lobby's tournament list: the scheduled and sit-and-go tabs with their data sets, chips,
// detail filter, order keys, binding in steps and polling.
#pragma once

#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "server/PendingRequest.h"
#include "tournaments/lists/TournamentListRules.h"
#include "tournaments/page/BuyInMethodChoice.h"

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

class LobbyController;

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
    // Bounded satellite tickets and staking tickets (serial to staking record) by game number.
    std::map<std::string, engine::Json> useableGameToStructureTickets;
    std::map<std::string, engine::Json> useableGameToStakingTicketsObj;
    // The element of the last pressed row.
    engine::Json selectedItem;
    // The selected tournament runs and the player still has a seat in it.
    bool isTakeMySeat = false;

    // ---- Registration ----

    // A register flow waits for the ticket answers.
    bool isOwnedRequested = false;
    // The payment of the last buy-in method choice.
    int32_t buyInAmount = 0;
    int32_t ttEntryJoinCnt = 0;
    int32_t stEntryJoinCnt = 0;
    int32_t cashEntryJoinCnt = 0;
    int32_t tdEntryJoinCnt = 0;
    int32_t entryJoinCnt = 0;
    int32_t sttEntrySerialNumber = -1;
    std::string selectedTicketSerial;
    engine::Json combinedJoinAmount;
    std::string buyInToPayout;
    std::string cashGameBalanceText;
    std::string cashGameBucksText;
    int64_t userBalance = 0;
    int64_t userTourneyBucks = 0;
    // Re-entry offered, re-entry refused, a re-entry join under way.
    bool isReEnterPossible = false;
    bool isReEnterNotAllowed = false;
    bool requestedReEnter = false;
    // The re-entry display record and the last re-entrance answer's result.
    engine::Json reEnterInfo = engine::Json::object();
    engine::Json reEnterOriginInfo;
    // "privatePassword": the typed password until the join that carries it is sent.
    engine::Json privatePopupScope = engine::Json::object();
    // The pending re-entrance question; it rejects after 10 s.
    PendingRequest<bool> defferedForReentranceStateResult{*this, "Reject_defferedForReentranceStateResult"};
    // The name of the ticket the last join spent.
    std::string selectedTicetDisplayName;
    bool isCoroutineExecuting = false;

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
    // A row was pressed: the page, a zone satellite's table or the register flow.
    void OnClickRow(const engine::Json& element);
    // With `isShowPopup` the register flow up to the register sheet; without, the join itself
    // (the sheet's confirmation).
    void ShowRegisterPopup(bool isShowPopup, bool isReEnter);
    // Fetches the balance, chooses how the entry is paid and opens the register sheet.
    void calculateTryJoinMethod();
    void tryJoin();
    void tryJoinForProtected();
    void tryJoinForFreeRoll();
    void showPrivatePopup(bool show);
    void onClickPrivateRegisterBtn();
    // The re-entrance question: resolved by its answer, rejected by a failed one or after 10 s.
    engine::Promise<bool> GetReentranceStateResult();
    void CallbackReentranceStateResult(bool value);
    void Reject_defferedForReentranceStateResult();
    void updateBalanceText();
    std::string GetTicketDisplayName() const;
    std::string GetTicketCount(const std::string& gameNumber) const;
    void removeRegisteredElement(int64_t gameNumber);
    // Runs the action once after the delay; nothing while one waits.
    void ExecuteAfterTime(double seconds, std::function<void()> action);
    // The lobby's dispatcher has shown a join failure that does not come here: a re-entry that
    // was under way is over.
    void onJoinFailureShown();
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
    // How many times the list has been rebuilt since the view was made.
    int32_t rebuildCount() const { return m_rebuildCount; }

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
    void onJoinResult(const engine::Json& payload);
    void onUnjoinResult(const engine::Json& payload);
    void onReentranceStateResult(const engine::Json& payload);
    // The marks of the selected element from the lists just handed in.
    void markSelectedElement();
    engine::Routine pressRow(engine::Json element);
    engine::Routine registerFlow(bool isShowPopup, bool isReEnter);
    engine::Routine chooseTryJoinMethod(engine::Json element);
    engine::Routine askReentranceState();
    void onRegisterSheetAnswer(const engine::Json& answer);
    BuyInMethodChoice::Input choiceInput(const engine::Json& element) const;
    void takeChoice(const BuyInMethodChoice::Result& choice);
    engine::Json registerPayload() const;
    void openPasswordBox();
    void showJoinConfirmation();
    void refreshBalance();
    bool isReEntryUnderWay() const;
    int32_t selectedGameNumber() const;
    // The re-entry record and the password scope as the view starts.
    void resetReEnterInfo();
    // The register flow's latest wait (the entry count, the tickets, the balance).
    engine::RoutineHandle m_registerFlow;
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
    // The lobby root above this view; null outside a lobby.
    LobbyController* lobbyRoot() const;
    // The cashier view, marked in the footer.
    void openCashier();
    // Asks whether the player may enter the game again.
    void askReentranceState(int64_t gameNumber);

    // What the rules read, as of the last rebuild.
    TournamentListRules::Context m_rules;
    int32_t m_rebuildCount = 0;
};
