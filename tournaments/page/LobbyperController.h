// One tournament's lobby page: its model, the data sets it asks and polls, its display texts, its
// register, unregister, re-enter and take-my-seat actions, and the answers that come back to it.
#pragma once

#include "platform/json/Json.h"
#include "platform/promise/Promise.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"
#include "tournaments/page/BuyInMethodChoice.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Node;
class Text;
} // namespace engine

// There is one page for the lobby scene's life; it shows one tournament at a time. The lobby
// routes lobby packets to it while it is the active view; everything runs on the main thread, and
// the continuations that come later (balance answers, popups, timers) check `_isActive`.
class SpinToGetInPanelController;

class LobbyperController : public engine::Component {
public:
    static constexpr double kPollingSeconds = 10.0;
    static constexpr double kLongPollingSeconds = 25.0;
    static constexpr double kNextLevelTickSeconds = 10.0;
    // Free tournaments with at least this many players poll at the long interval.
    static constexpr int64_t kLongPollingPlayers = 1000;

    // ---- Identity ----

    // "Scheduled", "SitGo" or an element's "playType"; "Scheduled" asks the "scheduled" class.
    std::string playType;
    int32_t gameNumber = 0;

    // ---- Display references, set by the page's builder ----

    engine::Text* titleTransform = nullptr;
    engine::Text* gameNumberKeyTransform = nullptr;
    engine::Text* gameNumberValueTransform = nullptr;
    engine::Text* gameKeyTransform = nullptr;
    engine::Text* gameValueTransform = nullptr;
    engine::Text* entrantsKeyTransform = nullptr;
    engine::Text* entrantsValueTransform = nullptr;
    engine::Text* remainingKeyTransform = nullptr;
    engine::Text* remainingValueTransform = nullptr;
    engine::Node* reEntriesGroupTransform = nullptr;
    engine::Text* reEntriesKeyTransform = nullptr;
    engine::Text* reEntriesValueTransform = nullptr;
    engine::Text* speedKeyTransform = nullptr;
    engine::Text* speedValueTransform = nullptr;
    engine::Text* buyInKeyTransform = nullptr;
    engine::Text* buyInValueTransform = nullptr;
    engine::Node* rebuyGroupTransform = nullptr;
    engine::Text* rebuyKeyTransform = nullptr;
    engine::Text* rebuyValueTransform = nullptr;
    engine::Node* addonGroupTransform = nullptr;
    engine::Text* addonKeyTransform = nullptr;
    engine::Text* addonValueTransform = nullptr;
    engine::Node* bountyGroupTransform = nullptr;
    engine::Text* bountyKeyTransform = nullptr;
    engine::Text* bountyValueTransform = nullptr;
    engine::Text* finishKeyTransform = nullptr;
    engine::Text* finishValueTransform = nullptr;
    engine::Text* statusValueTransform = nullptr;
    engine::Node* promoFeeGroupTransform = nullptr;
    engine::Text* promoFeeKeyTransform = nullptr;
    engine::Text* promoFeeValueTransform = nullptr;
    engine::Node* promoFeeInfoBtnTransform = nullptr;
    engine::Text* prizePoolLabel = nullptr;
    engine::Text* prizePoolAmount = nullptr;
    engine::Text* startValueTransform = nullptr;
    engine::Node* startIconImgTransform = nullptr;
    engine::Text* levelValueTransform = nullptr;
    engine::Text* smallestStackKeyTransform = nullptr;
    engine::Text* smallestStackValueTransform = nullptr;
    engine::Text* averageStackKeyTransform = nullptr;
    engine::Text* averageStackValueTransform = nullptr;
    engine::Text* largestStackKeyTransform = nullptr;
    engine::Text* largestStackValueTransform = nullptr;
    engine::Node* qualifierRowTransform = nullptr;
    engine::Text* breakTimeValueTransform = nullptr;
    engine::Text* middleAreaPrizePoolLabel = nullptr;
    engine::Text* middleAreaStructureLabel = nullptr;
    engine::Text* middleAreaMoreInfoLabel = nullptr;
    engine::Text* middleAreaSpinToGetInLabel = nullptr;
    engine::Node* moreInfoPanelTransform = nullptr;
    engine::Node* spinToGetInBtnTransform = nullptr;
    // The information panels' buttons.
    engine::Node* panelButtonsTransform = nullptr;
    engine::Node* spinToGetInPanelTransform = nullptr;
    engine::Node* structurePanelTransform = nullptr;
    engine::Text* qualifiersLabel = nullptr;
    engine::Node* qualifiersPanelTransform = nullptr;
    engine::Node* prizePoolPanelTransform = nullptr;
    engine::Node* allPrizesPanelTransform = nullptr;
    engine::Text* tablesAndPlayersLabel = nullptr;
    engine::Node* tablesAndPlayersPanelTransform = nullptr;
    engine::Text* rankingLabel = nullptr;
    engine::Node* rankingTransform = nullptr;
    engine::Node* lobbyperRootTransform = nullptr;
    engine::Node* contentsTransform = nullptr;
    engine::Node* scrollRectTransform = nullptr;
    engine::Node* headerPanelTransform = nullptr;
    engine::Node* footerPanelTransform = nullptr;
    engine::Node* registerBtnTransform = nullptr;
    engine::Text* registerBtnTextTransform = nullptr;
    engine::Node* reEnterBtnTransform = nullptr;
    engine::Node* reEnterBtnBgTransform = nullptr;
    engine::Text* reEnterBtnTextTransform = nullptr;
    engine::Node* unRegisterBtnTransform = nullptr;
    engine::Node* unRegisterBtnBgTransform = nullptr;
    engine::Text* unRegisterBtnTextTransform = nullptr;
    engine::Node* takeMySeatBtnTransform = nullptr;
    engine::Text* takeMySeatBtnTextTransform = nullptr;
    engine::Text* NextLevelText = nullptr;
    engine::Text* NextBreakText = nullptr;

    // ---- Data sets ----

    // The shown tournament's "games" element with the display fields the page adds; empty when
    // no tournament is shown.
    engine::Json gameDataSet;
    engine::Json gameDetailSet;
    std::vector<engine::Json> levelDataSet;
    std::vector<engine::Json> levelDataSetOrigin;
    engine::Json startLevelInfo;
    engine::Json upperTournamentInfo;
    std::map<std::string, engine::Json> prizeStructureList;
    std::vector<std::string> prizeStructureKeys;
    engine::Json displayRatesPerEnrollments = engine::Json::object();
    engine::Json prizeDataSetOrigin = engine::Json::object();
    std::vector<engine::Json> prizeDataSet;
    std::vector<engine::Json> prizeOrderDataSet;
    engine::Json tableDataSetOrigin = engine::Json::object();
    std::vector<engine::Json> tableDataSet;
    std::vector<engine::Json> breakDataSet;
    engine::Json rankDataSetOrigin = engine::Json::object();
    std::map<std::string, engine::Json> rankDataSet;
    std::vector<std::string> rankDataSetKeys;
    std::map<std::string, engine::Json> lowerTournaments;
    std::vector<std::string> lowerTournamentKeys;
    // Awarded prizes by rank of a finished time-based tournament, from the ranking.
    std::vector<engine::Json> rankOrderDataSet;

    // ---- The player's registrations and entries ----

    std::vector<engine::Json> registeredSngGames;
    std::vector<engine::Json> registeredScheduledGames;
    std::vector<engine::Json> registeredSngRunningGames;
    std::vector<engine::Json> registeredScheduledRunningGames;
    std::vector<engine::Json> registeredGames;
    bool isReqPrizeStruecure = false;
    std::string selectedStructure;
    // Compared with the level count by the next-level text; the page itself never moves it.
    int32_t currentLevel = 0;
    int32_t upperTournamentNumber = 0;
    int32_t rankedCount = 0;
    std::string multiDay1Rank;
    std::string multiDay1Prize;
    std::string displayBreakTime;
    bool isRanked = false;
    // From the ranks answer; held for the panels.
    bool isSameChips = false;
    bool isParticipated = false;
    bool dealMakingDealt = false;
    bool hasFlight = false;
    bool isTakeMySeat = false;
    int32_t registeredCnt = 0;
    int32_t runningCnt = 0;
    bool isRegistered = false;
    bool unJoinAllowed = false;
    bool isStakingOffered = false;
    std::string isStakingAction;
    std::string originStakingAction;
    engine::Json offeredStakingDataSet;
    bool afterTryOfferStaking = false;
    bool joinActionFlag = false;
    bool isReEnterPossible = false;
    bool isReEnterNotAllowed = false;
    engine::Json reEnterInfo = engine::Json::object();
    engine::Json reEnterOriginInfo;
    bool requestedReEnter = false;
    bool isPossibleToRegister = true;
    int32_t watchTable = 0;
    bool isSuspended = false;
    bool isBreakTime = false;
    engine::RoutineHandle breakTimerObj;
    engine::RoutineHandle suspendTimerObj;

    // ---- Tournament kind flags, from the game element ----

    bool isLiveEvent = false;
    bool isTimeBased = false;
    bool isMultiday = false;
    bool isCashBack = false;
    bool isPrivateZephra = false;
    bool isFreeBuy = false;
    bool isTargetBounty = false;
    bool isStaking = false;
    bool isNotFreeRoll = true;
    bool isOndemand = false;
    bool isSatellite = false;
    bool isGuaranteedTT = false;
    bool isFlightPrize = false;
    bool isSavingPrize = false;
    std::string chipLeaderFlightPool;

    // ---- Next level and the buy-in choice ----

    engine::Json nextLevelPayloadByWatch;
    std::string nextLevelRemainedTimeByWatch;
    std::string buyInToPayout;
    int32_t buyInAmount = 0;
    int32_t ttEntryJoinCnt = 0;
    int32_t stEntryJoinCnt = 0;
    int32_t cashEntryJoinCnt = 0;
    int32_t tdEntryJoinCnt = 0;
    int32_t entryJoinCnt = 0;
    int32_t sttEntrySerialNumber = -1;
    std::string selectedTicketSerial;
    std::string cashGameBalanceText;
    std::string cashGameBucksText;
    int64_t userBalance = 0;
    int64_t userTourneyBucks = 0;
    std::string selectedTicetDisplayName;
    engine::Json combinedJoinAmount;
    bool enableSpinToGetIn = false;

    // ---- Owned tickets ----

    std::map<std::string, engine::Json> useableTicketToDetails;
    engine::Json useableTicketToGames;
    std::map<std::string, engine::Json> useableGameToTickets;
    std::map<std::string, engine::Json> useableGameToStructureTickets;
    std::map<std::string, engine::Json> useableGameToStakingTicketsObj;
    bool isOwnedRequested = false;

    // ---- Routines and first answers ----

    engine::RoutineHandle pollingObj;
    engine::RoutineHandle pollingLevelObj;
    bool isGetFirstGameData = false;
    bool isGetFirstGameDetail = false;
    bool isGetFirstPrizes = false;
    // {"privatePassword": the typed password until the join that carries it is sent, or null}.
    engine::Json privatePopupScope = engine::Json::object();
    bool _isActive = false;

    // Builds the page's texts, rows and buttons inside its view of the given size.
    void buildLayout(engine::Vec2 size);

    // ---- Model and data sets ----

    void initWsPageLoad();
    // Opens the tournament of `selectedBigLobbyGameNumber` and `selectedBigLobbyTournamentType`.
    void OnMessageInitPageLoad();
    void setScrollUp();
    void openTournamentLobby();
    void getDataSet(bool isCall);
    void getGameDetails();
    void getPrizeStructure();
    void callPollingDataSet();
    bool isPollingTimeDelayCondition() const;
    void breakTimeTimer(int32_t sec);
    void suspendTimeTimer(int32_t sec);
    // The player's registrations and running games, from the registered-games tracker.
    void OnRegisteredTournamentGames(const std::vector<engine::Json>& sngGames,
        const std::vector<engine::Json>& scheduledGames, const std::vector<engine::Json>& sngRunningGames,
        const std::vector<engine::Json>& scheduledRunningGames);
    void removeRegisteredElement(int32_t number);
    void SetLocalizableString();
    void UpdateSkinColor();

    // ---- Display ----

    void setDisplayLevel();
    void setDisplayNextLevel(const engine::Json& payload, const std::string& remainedTime);
    void setDisplaySynkBreak();
    bool getPreferenceShowAsBB() const;
    int64_t getCurrentBigBlind() const;
    static std::string formatChipValue(
        int64_t chipValue, const std::string& betLimitType, bool isShowAsBigBlinds, int64_t currentBigBlind);
    void updateStackDisplay();
    void refreshTablesDisplayData();
    void refreshRanksDisplayData();
    void bindDisplayMemo();
    void setDisplayPrizeStructureForGuaranteedTT();
    void bindMultiDayPrize();
    void adjustPromoFeeValuePosX();
    void scopeSpinOff();
    // The next-level line for the seconds left (hidden at 0).
    void setNextLevelText(int64_t seconds);
    // The seconds the next-level countdown shows now; 0 while none runs.
    int64_t nextLevelSeconds() const { return m_nextLevelSeconds; }
    // The late-registration remainder at a level: the levels left, or the last level's text;
    // empty without the details' "lateRegistrableLevel".
    static std::string lateRegistrationRemainder(const engine::Json& details, int64_t level);
    // The memo as the more-information panel gets it: the anchors' labels turned into links.
    static std::string linkedMemo(const std::string& memo);

    // ---- Actions ----

    void OnClickRegisterBtn() { OnClickRegisterBtn(true, false); }
    void OnClickReEnterBtn() { OnClickRegisterBtn(true, true); }
    void OnClickRegisterBtn(bool isShowPopup, bool isReEnter);
    void OnClickUnRegisterBtn() { unJoin(); }
    void OnClickTakeMySeatBtn() { goTakeMySeat(); }
    void goTakeMySeat();
    void OnClickTable(int32_t tableNumber);
    // The information panels' buttons: each hands its panel the page's data and opens it.
    void OnClickMoreInfoBtn();
    void OnClickPrizePoolBtn();
    void OnClickStructureBtn();
    void OnClickQualifiersBtn();
    void OnClickRankingBtn();
    void OnClickTablesAndPlayersBtn();
    // Opens another tournament's page (a qualifier's) in place of this one.
    void openTournamentPage(int32_t number, const std::string& tournamentType);
    // Closes every information panel at once.
    void closeAllPanels();
    void goGameUrl(int32_t tableNumber);
    engine::Promise<bool> checkRegistrationIsPossible();
    void tryJoin();
    void tryJoinForProtected();
    void tryJoinForFreeRoll();
    void onClickPrivateRegisterBtn();
    void showPrivatePopup(bool isShow);
    void unJoin();
    void updateButtonsStatus();
    void updateSpinToGetInStatus();
    // Gives the slot-machine panel its spin request, balance, boxes and spinner.
    void bindSpinPanel(SpinToGetInPanelController* panel);
    void _getPreferenceOfEnableSpinToGetIn();
    void onClickPromoIBtn();
    // Fetches the balance, chooses how the entry is paid and opens the register sheet.
    void calculateTryJoinMethod();
    std::string GetTicketDisplayName() const;
    std::string GetTicketCount(const std::string& gameNumberStr) const;
    // Whether a register or re-enter flow waits on an answer (a second press starts nothing).
    bool isRegisterFlowPending() const { return m_registerFlow.isRunning() || isOwnedRequested; }

    // ---- Packets ----

    // A lobby packet for this page.
    void onSocketMessage(const engine::Json& packet);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine pollingDataSet(bool isCall);
    engine::Routine flagTimer(int32_t sec, bool* flag);
    engine::Routine nextLevelCountdown();
    engine::Routine registerFlow(bool isShowPopup, bool isReEnter);
    engine::Routine chooseTryJoinMethod();
    engine::Routine registrationCheck(engine::Promise<bool> check);
    void resetReEnterInfo();
    void cleanUp();
    void resetKindFlags();
    void setShown(engine::Node* node, bool shown) const;
    void setText(engine::Text* text, const std::string& value) const;
    void spinOn() const;
    void spinOff() const;
    BuyInMethodChoice::Input choiceInput() const;
    void takeChoice(const BuyInMethodChoice::Result& choice);
    engine::Json registerPayload() const;
    void onRegisterSheetAnswer(const engine::Json& answer);
    void openPasswordBox();
    bool isReEntryUnderWay() const;
    bool isReEntryNow() const;
    bool couldRegisterNow() const;
    bool isRegisteringState() const;
    void sendUnjoin();
    void showOutcome(const std::string& message, const char* dontShowKey);
    void refreshBalance() const;

    // Answers.
    void onGamesResult(const engine::Json& element);
    void onUpperTournamentResult(const engine::Json& element, const std::string& tournamentType);
    void onGameDetailsResult(const engine::Json& payload);
    void askUpperTournament();
    void askReentranceState();
    void askOwnedTickets();
    // A list answer merged into the list the page keeps.
    static engine::Json mergeDataSet(engine::Json origin, const engine::Json& payload);
    void bindQualifiers(const engine::Json& details);
    void onPrizeStructureResult(const engine::Json& element);
    void bindTicketStructure(const engine::Json& prize);
    void bindRatesPerEnrollments(const engine::Json& rates);
    void onLevelsResult(const engine::Json& payload);
    void onBreaksResult(const engine::Json& payload);
    void onRanksResult(const engine::Json& payload);
    void onPrizesResult(const engine::Json& payload);
    void bindPrizeOrder();
    void onTablesResult(const engine::Json& payload);
    void chooseWatchTable();
    void onTableState(const engine::Json& payload);
    void onBreakTime(const engine::Json& payload);
    void onEventBreakTime(const engine::Json& payload);
    void onJoinResult(const engine::Json& payload);
    void onUnjoinResult(const engine::Json& payload);
    void onSpinToJoinResult(const engine::Json& packet);
    void onReentranceStateResult(const engine::Json& payload);
    void onOwnedTicketsResult(const engine::Json& payload);
    void onTicketUsableGamesResult(const engine::Json& payload);

    engine::RoutineHandle m_registerFlow;
    engine::RoutineHandle m_registrationCheck;
    int64_t m_nextLevelSeconds = 0;
    // The stack figures of the last ranks answer, kept for details answers that bring none.
    engine::Json m_stackFigures;
    std::minstd_rand m_watchRandom{std::random_device{}()};
};
