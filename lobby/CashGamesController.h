// The lobby's cash-game list: the hold'em, Omaha-and-stud and fast-fold lists of one view, with
// their data sets, filters, sorting, binding in steps, polling, and the table and pool entries.
#pragma once

#include "lobby/CashGameRules.h"
#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Node;
class ScrollRect;
class Text;
} // namespace engine

// One component serves the three lists, chosen by `cashType`: "holdem" (one limit type), "omaha"
// (one game type) and "rush" (fast-fold pools). The merged rows of the last showing stay in the
// global state's cache of the list type, so the next showing starts from them. Rows are created
// lazily from the row builder, reused across refreshes and hidden in place when the detail filter
// drops them; the first 15 are bound at once and the rest 10 at a time, 0.2 s apart, and the list
// asks again 10 s after each complete binding. Everything runs on the main thread.
class CashGamesController : public engine::Component {
public:
    // Rows bound at once, and per dynamic-loading step.
    static constexpr int32_t DEFAULT_TABLE_LIST_ROW = 15;
    static constexpr int32_t DEFAULT_TABLE_ADD_ROW = 10;
    static constexpr double kBindingStepSeconds = 0.2;
    static constexpr double kPollingSeconds = 10.0;

    // Makes one row (with its BodyRowController) under the content node.
    using RowBuilder = std::function<engine::Node*(engine::Node* contents)>;

    // The view's layout, set when the lobby is built.
    engine::Node* contents = nullptr;
    RowBuilder bodyRow;
    engine::Node* tableBodyTransform = nullptr;
    engine::Node* scrollRectTransform = nullptr;
    engine::Node* filterTransform = nullptr;
    engine::Node* filterStakesTransform = nullptr;
    engine::Node* headerFilterBtn = nullptr;

    // The created rows in display order; row i shows sorted key i.
    std::vector<engine::Node*> tableList;
    // The merged elements of the "tables"/"cash" and "games"/"zone-cash" data sets, by key.
    engine::Json cashOriginListItem = engine::Json::object();
    engine::Json fleetorOriginListItem = engine::Json::object();
    // Every row: the cash tables, then the fast-fold pools.
    std::vector<engine::Json> cashListItem;
    // The rows that passed the basic filters, with their sort keys, in display order.
    std::vector<CashGameRules::ListEntry> sortedList;
    // The player's fast-fold registrations, seated cash tables and waiting-list entries.
    engine::Json registeredFleetorGames;
    engine::Json registeredCashGames;
    engine::Json registeredWaitCashGames;
    std::string cashType;
    engine::RoutineHandle pollingObj;
    engine::RoutineHandle pollingFirstLoadObj;
    // A data-set answer has arrived since the view was last shown.
    bool isGetFirstData = false;
    int32_t targetBindingIndex = DEFAULT_TABLE_LIST_ROW;
    // The stakes chips per list type ("pokerCashBasicFilter7").
    engine::Json filter = engine::Json::object();

    // The four stakes chips (each with a CategoryButtonController) and their captions, and the
    // filter button's caption.
    engine::Node* stakesHighBtn = nullptr;
    engine::Text* stakesHighText = nullptr;
    engine::Node* stakesMediumBtn = nullptr;
    engine::Text* stakesMediumText = nullptr;
    engine::Node* stakesLowBtn = nullptr;
    engine::Text* stakesLowText = nullptr;
    engine::Node* stakesMicroBtn = nullptr;
    engine::Text* stakesMicroText = nullptr;
    engine::Text* filterBtnText = nullptr;
    // Shown on the filter button while the detail filter can leave tables out.
    engine::Node* filterActiveMark = nullptr;
    // The detail filter ("pokerCashFilter7"); an empty handle while nothing is stored.
    engine::Json filterDetail;
    // The fast-fold list's take-my-seat button.
    engine::Node* takeMySeatBtn = nullptr;
    engine::Image* takeMySeatBtnBorder = nullptr;
    engine::Image* takeMySeatBtnBg = nullptr;
    engine::Text* takeMySeatBtnTxt = nullptr;

    // ---- Called by the lobby ----

    // The list the lobby's selection names (hold'em, Omaha and stud, or fast-fold), loaded.
    void OnMessageInitPageLoad();
    // Receiver of the bridge's "initWsPageLoad" broadcast, and the second half of the page load.
    void initWsPageLoad();
    // A lobby packet while a cash list is on screen.
    void onSocketMessage(const engine::Json& packet);
    // The registered-games tracker's lists; ignored while the view is hidden.
    void OnRegisteredCashGames(const std::vector<engine::Json>& games);
    void OnRegisteredWaitCashGames(const std::vector<engine::Json>& games);
    void OnRegisteredFleetorGames(const std::vector<engine::Json>& games);
    // A stakes chip ("high", "medium", "low" or "micro").
    void setFilterStakesType(const std::string& chip);
    // The cash filter panel's apply button.
    void OnApplyDetailFilter();
    void SetLocalizableString();

    // ---- The view's controls ----

    void OnClickTakeMySeatsForFleetor();
    // Asks the cash data sets as the poll does.
    void getcashOriginListItem(bool useCache);
    // Rebinds the existing rows with the detail filter, creating none.
    void setFilteredDataForStakes();
    // The filter panel opens by its own button; this does nothing.
    void OnClickFilterButton();

    // ---- Entries (fast-fold pools) ----

    // A fast-fold row was pressed: the count and balance checks, then the amount choice.
    void OnClickedFleetorGame(const engine::Json& row);
    // Enters the pool with the automatic buy-in amount, or opens the fast-fold buy-in sheet.
    void calculateTryJoinMethod(const engine::Json& row);
    // The player's registered and running entries, from the tracker.
    int32_t GetPossibleGames() const;
    // "0.5 / 1 NO LIMIT HOLD'EM" with "$" for real money.
    static std::string GetFleetorBuyInPopupTitle(const engine::Json& row);

    // ---- The list ----

    void loadFilterInfo();
    void saveFilterToFile();
    // Turns the chip on and the list's other chips off and stores the document; false when it
    // was on already (nothing written).
    bool turnOnlyChipOn(std::string_view chip);
    // Back from a cash table: the chip of that table's stakes, once.
    void selectReturnedTableStakes();
    void setFilterStakesView();
    // Filters, keys, sorts and binds `cashListItem`; on a first showing (or a chip change) the
    // first rows are created, on a refresh the existing rows are rebound.
    void setFilteredData(bool isInitLoad);
    std::optional<engine::Json> checkRunningGameWithType(std::string_view type, int32_t gameNumber, int32_t tableNumber) const;
    void setScrollUp();
    void callPollingDataSet();
    void callAddFilteredDataForDynamicLoad();
    // The registrations the rows are marked with.
    CashGameRules::Registered registered() const;
    // The number of rows that show (bound and passing the detail filter).
    int32_t shownRowCount() const;

protected:
    void awake() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Routine pollingDataSet();
    engine::Routine addFilteredDataForDynamicLoad();
    engine::Routine reSetFilteredData();
    engine::Routine enterFleetorGame(engine::Json row);
    engine::Routine answerFleetorBuyIn(engine::Json row, engine::Json buyInData);
    void onFleetorBuyInAnswer(const engine::Json& row, const engine::Json& buyInData);

    // The list is left: no rows, the rows kept as the cache of the list type.
    void leaveList();
    // The cache of the list type and its flag.
    std::vector<engine::Json>& cachedItems() const;
    bool& cachedFlag() const;
    void applyLayoutForType();
    void bindRow(std::size_t index);
    engine::Node* createRow();
    // Places the shown rows one under the other and sizes the scrolled content.
    void layoutRows();
    void applyTakeMySeatColors(bool isOn);
    void UpdateSkinColor();
    void spinOn() const;
    void spinOff() const;
    void showMoneyError() const;
    // Opens the table scene for the row through the lobby's table opener.
    void openTable(const engine::Json& row, const engine::Json& entryIndexes) const;

    bool m_isColorApplied = false;
};
