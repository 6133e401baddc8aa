// The jackpot sit-and-go lobby: the list of jackpot games by category, cheapest first, asked
// again every 10 s; the registration of up to four entries through a queue of joins; the player's
// waiting list and take-my-seat button; and the auto-registration options.
#pragma once

#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Dropdown;
class Image;
class Node;
class Text;
class Toggle;
} // namespace engine

// The list asks the whole sit-and-go data set and keeps the games whose display groups hold both
// "Lottery" and "Pooled". Each category shows at most seven games, the cheapest first; its rows
// are reused and only the surplus is destroyed. Everything runs on the main thread.
class JackpotsController : public engine::Component {
public:
    enum class JackpotItemType { CashHoldem = 0, CashOmaha = 1, SpecialHoldem = 2, SpecialOmaha = 3 };

    // One kept game while a category is built; ordered by its buy-in only.
    struct JackpotKeyItem {
        std::string key;
        std::string gameNumber;
        int64_t buyIn = 0;
        engine::Json element;
    };

    static constexpr std::size_t kRowsPerCategory = 7;
    static constexpr double kPollingSeconds = 10.0;
    static constexpr double kJoinSpacingSeconds = 0.4;

    // Makes one row (with its controller) under the content node.
    using RowBuilder = std::function<engine::Node*(engine::Node* contents)>;

    // ---- The view's parts, set when the lobby is built ----

    engine::Node* filterPanel = nullptr;
    engine::Node* filterDisplayPanel = nullptr;
    engine::Node* tableBodyPanel = nullptr;
    RowBuilder bodyRow;
    engine::Node* contents = nullptr;
    engine::Node* contentsForWaitingList = nullptr;
    engine::Node* scrollRectForRegister = nullptr;
    engine::Node* scrollRectForZulvane = nullptr;
    engine::Node* scrollRectForWaitingList = nullptr;
    engine::Dropdown* optionLimitType = nullptr;
    RowBuilder waitingToStartRow;
    engine::Text* cashGamesTitle = nullptr;
    engine::Text* waitingToStartText = nullptr;
    engine::Image* takeMySeatBtnBorder = nullptr;
    engine::Image* takeMySeatBtnBg = nullptr;
    engine::Text* takeMySeatBtnTxt = nullptr;
    engine::Node* registerMenuBtn = nullptr;
    engine::Node* waitingListMenuBtn = nullptr;
    // The auto-registration tab's chip: never drawn selected.
    engine::Node* zulvaneMenuBtn = nullptr;

    // The auto-registration tab.
    engine::Dropdown* optionGameFormat = nullptr;
    engine::Dropdown* optionMaxBuyIn = nullptr;
    engine::Dropdown* optionFavouriteBuyIn = nullptr;
    engine::Dropdown* optionMaxMultiTableNum = nullptr;
    engine::Toggle* optionIsSaveForPreferredStake = nullptr;
    engine::Text* labelOptionGameFormat = nullptr;
    engine::Text* labelOptionMaxBuyIn = nullptr;
    engine::Text* labelOptionFavouriteBuyIn = nullptr;
    engine::Text* labelOptionMaxMultiTableNum = nullptr;
    engine::Image* arrowOptionGameFormat = nullptr;
    engine::Image* arrowOptionMaxBuyIn = nullptr;
    engine::Image* arrowOptionFavouriteBuyIn = nullptr;
    engine::Image* arrowOptionMaxMultiTableNum = nullptr;
    engine::Image* imgOptionIsSaveForPreferredStake = nullptr;
    engine::Node* zulvaneRealMoneyOnPanel = nullptr;
    engine::Node* zulvaneTourneyBucksOnPanel = nullptr;
    engine::Image* zulvaneRealMoneyOnRealImg = nullptr;
    engine::Image* zulvaneRealMoneyOnTourneyBucksImg = nullptr;
    engine::Image* zulvaneTourneyBucksOnRealImg = nullptr;
    engine::Image* zulvaneTourneyBucksOnTourneyBucksImg = nullptr;
    engine::Text* zulvaneRealMoneyText = nullptr;
    engine::Text* zulvaneTourneyBucksText = nullptr;
    engine::Image* zulvaneTurnOnOffButtonImg = nullptr;
    engine::Text* zulvaneTurnOnOffButtonText = nullptr;
    engine::Text* zulvaneInfoText = nullptr;
    engine::Text* gameFormatText = nullptr;
    engine::Text* maxBuyInPerGameText = nullptr;
    engine::Text* myFavouriteBuyInText = nullptr;
    engine::Text* maximumMultTableText = nullptr;
    engine::Text* saveForPreferredStakeText = nullptr;
    engine::Text* learnMoreText = nullptr;

    // ---- The list ----

    // The merged sit-and-go data set, keyed by element id.
    engine::Json tableListData = engine::Json::object();
    std::vector<engine::Node*> jackpotCashHoldemItems;
    std::vector<engine::Node*> jackpotCashOmahaItems;
    std::vector<engine::Node*> jackpotEventHoldemItems;
    std::vector<engine::Node*> jackpotEventOmahaItems;
    engine::RoutineHandle pollingObj;
    bool isGetFirstItem = false;

    // ---- Registration ----

    engine::Json selectedBuyInItem;
    bool isOwnedRequested = false;
    std::map<std::string, engine::Json> useableTicketToDetails;
    std::map<std::string, engine::Json> useableGameToTickets;
    engine::Json useableTicketToGames;
    std::string buyInToPayout;
    int32_t ttEntryJoinCnt = 0;
    int32_t stEntryJoinCnt = 0;
    int32_t cashEntryJoinCnt = 0;
    int32_t tdEntryJoinCnt = 0;
    int32_t entryJoinCnt = 1;
    int32_t entryCnt = 0;
    std::string selectedTicketSerial;
    // {"cashAmount", "tdAmount"}: one entry paid from both; empty when none.
    engine::Json combinedJoinAmount;
    int32_t registeredCnt = 0;
    int32_t runningCnt = 0;
    std::string cashGameBalanceText;
    std::string cashGameBucksText;
    int64_t userBalance = 0;
    int64_t userTourneyBucks = 0;
    std::vector<std::string> priorityArray;
    // The joins still to send; worked from its end.
    std::vector<engine::Json> tryJoinQueue;

    // ---- The player's jackpot games ----

    std::vector<engine::Json> registeredPooledGames;
    std::vector<engine::Json> registeredPooledRunningGames;
    bool hasRunningList = false;
    // One copy of a waiting game per entry, with "realEntryIndex".
    std::vector<engine::Json> waitingToStartList;
    std::vector<engine::Node*> waitingToStartInstanceList;

    // ---- Auto-registration ----

    bool balanceSwitch = false;
    std::string maxBalanceType = "Cash";
    static const std::vector<std::string> gameFormatOptionDic;
    static const std::vector<int64_t> maxBuyInOptionDic;
    static const std::vector<int64_t> favoriteBuyInOptionDic;
    static const std::vector<int64_t> maxMultiTableNumOptionDic;

    // ---- The view ----

    void initWsPageLoad();
    void OnMessageInitPageLoad() { initWsPageLoad(); }
    void onSocketMessage(const engine::Json& packet);
    // "Register", "Zulvane" or (any other) the waiting list.
    void setMenuFilter(const std::string& menu);
    void OnChangeLimitTypeOption();
    void setJackpotItems(bool isInitLoad, JackpotItemType type);
    // Every category, in their order.
    void setAllJackpotItems(bool isInitLoad);
    static void updateFilteredItem(engine::Json& item);
    static bool cashGamesFilter(const engine::Json& item);
    static bool specialEventFilter(const engine::Json& item);
    static bool holdemFilter(const engine::Json& item);
    static bool omahaFilter(const engine::Json& item);
    // The games of a category in the data's order, cheapest first (stable), at most seven.
    static std::vector<JackpotKeyItem> categoryItems(const engine::Json& data, JackpotItemType type);
    std::vector<engine::Node*>& itemsOf(JackpotItemType type);
    // Whether the limit-type option shows the category.
    bool isShownCategory(JackpotItemType type) const;
    void callPollingDataSet();
    void UpdateSkinColor();
    void SetLocalizableString();

    // ---- Registration ----

    void OnClickedJackpotGame(const engine::Json& item);
    void calculateTryJoinMethod();
    // The payment of that many entries of the selected game, without fetching balances.
    virtual engine::Promise<engine::Json> ReCalculateTryJoinMethod(int32_t entryJoinCnt);
    void _calculateTryJoinMethod();
    void onClickRegisterBtn();
    void popTryJoin();
    void RunPopTryJoinCoroutine();
    void _joinSngJackpot(const engine::Json& item, const std::string& registerType, int32_t entryCount,
        const std::string& serialNumber);
    void _joinSngJackpotForMultipleCurrency(const engine::Json& item, int64_t cashAmount, int64_t tdAmount);
    void tryOpenWhirloWaitingListTab(const engine::Json& packet);
    void OnRegisteredPooledGames(const std::vector<engine::Json>& games);
    void OnRegisteredPooledRunningGames(const std::vector<engine::Json>& games);
    void setGameStates();
    void OnClickTakeMySeats();
    std::string GetTicketDisplayName() const;
    std::string GetTicketCount(const std::string& gameNumberText) const;

    // ---- Auto-registration ----

    void initZulvaneOptions();
    void OnClickZulvaneButton();
    void OnClickZulvaneRealMoney();
    void OnClickZulvaeTourneyBucks();
    void OnClickLearnMore();
    void setZulvaneTransformDisplay();
    void saveZulvaneOptions();
    // The options as the stored document.
    engine::Json zulvaneDocument() const;

protected:
    void awake() override;
    void start() override;
    void onDisable() override;

private:
    engine::Routine pollingDataSet();
    engine::Routine popTryJoinLater();
    void onDataSetResult(const engine::Json& payload);
    void onOwnedTicketsResult(const engine::Json& payload);
    void onTicketUsableGamesResult(const engine::Json& payload);
    void runPendingChoice();
    void queueRegistrations();
    void rebuildWaitingRows();
    void layoutRows();
    void spinOn() const;
    void spinOff() const;
    bool isActive() const;
    // The account's auto-registration store key.
    std::string zulvaneKey() const;

    engine::RoutineHandle m_popTryJoin;
    engine::RoutineHandle m_countRequest;
};
