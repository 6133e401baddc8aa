// The lobby's home view: the category tiles with their live player counts, the three intro
// groups, the tournament state and stakes chips, the balance box with its refresh button.
#pragma once

#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Button;
class Image;
class Node;
class ScrollRect;
class Text;
} // namespace engine

class CategoryButtonController;

enum class MainIntroCategory : int32_t {
    None = 0,
    Holdem = 1,
    OmahaStud = 2,
    Fleetor = 3,
    Tourney = 4,
    SitGo = 5,
    Jackpots = 6,
    Casino = 7,
    Sports = 8,
    Velocor = 9,
    Cindrel = 10,
};

// The value's name ("Holdem"), the key of its tile; empty for None.
std::string_view mainIntroCategoryName(MainIntroCategory category);

// The lobby root chooses which tile rows and groups show. Its references are set when the lobby
// canvas is built.
class IntroViewController : public engine::Component {
public:
    engine::Node* contentsPanel = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    engine::Node* mainIntroCategory1 = nullptr;
    engine::Text* holdemPlayers = nullptr;
    engine::Text* omahaStudPlayers = nullptr;
    engine::Text* fleetorPlayers = nullptr;
    engine::Node* mainIntroCategory2 = nullptr;
    engine::Text* toruneyPlayers = nullptr;
    engine::Node* mainIntroCategory3 = nullptr;
    engine::Text* sngPlayers = nullptr;
    // The ten tiles by the names of MainIntroCategory.
    std::map<std::string, engine::Node*, std::less<>> categoryItemTransformDic;

    engine::Node* cashGamesIntroGroup = nullptr;
    engine::Text* noLimitText = nullptr;
    engine::Node* noLimitPlayers = nullptr;
    engine::Text* fixedLimitText = nullptr;
    engine::Node* fixedLimitPlayers = nullptr;
    engine::Text* potLimitText = nullptr;
    engine::Node* potLimitPlayers = nullptr;

    engine::Node* omahaGamesIntroGroup = nullptr;
    engine::Text* omaha = nullptr;
    engine::Text* omahaPlayers = nullptr;
    engine::Text* omahaHL = nullptr;
    engine::Text* omahaHLPlayers = nullptr;
    engine::Text* fiveOmaha = nullptr;
    engine::Text* fiveOmahaPlayers = nullptr;
    engine::Text* fiveOmahaHL = nullptr;
    engine::Text* fiveOmahaHLPlayers = nullptr;
    engine::Text* sevenStud = nullptr;
    engine::Text* sevenStudPlayers = nullptr;
    engine::Text* sevenStudHL = nullptr;
    engine::Text* sevenStudHLPlayers = nullptr;

    engine::Node* tournamentGamesIntroGroup = nullptr;
    engine::Node* tournamentGamesStateFilterGroup = nullptr;
    engine::ScrollRect* tournamentGamesStateFilterContents = nullptr;
    CategoryButtonController* lateRegisteringStateButton = nullptr;
    CategoryButtonController* registeringStateButton = nullptr;
    CategoryButtonController* announcedStateButton = nullptr;
    CategoryButtonController* runningStateButton = nullptr;
    CategoryButtonController* finishedStateButton = nullptr;
    engine::Node* tournamentGamesStakesFilterGroup = nullptr;
    engine::ScrollRect* tournamentGamesStakesFilterContents = nullptr;
    CategoryButtonController* highStakesButton = nullptr;
    CategoryButtonController* mediumStakesButton = nullptr;
    CategoryButtonController* lowStakesButton = nullptr;
    CategoryButtonController* microStakesButton = nullptr;
    CategoryButtonController* playStakesButton = nullptr;
    engine::Text* guranteedText = nullptr;
    engine::Text* satelliteText = nullptr;
    engine::Text* krellisText = nullptr;
    engine::Text* freerollText = nullptr;
    engine::Text* stepsText = nullptr;
    engine::Text* privateText = nullptr;
    engine::Text* allText = nullptr;

    engine::Image* infoBox = nullptr;
    engine::Text* balanceAvailableText = nullptr;
    engine::Text* balanceAvailableDollarSign = nullptr;
    engine::Text* balanceAvailableAmountText = nullptr;
    engine::Text* balanceInPayAmountText = nullptr;
    engine::Text* balanceInPayText = nullptr;
    engine::Button* depositBtn = nullptr;

    engine::Button* refreshButton = nullptr;
    engine::Image* refreshButtonImage = nullptr;
    engine::Image* refreshFillOverlay = nullptr;
    std::string refreshSprite = "refresh";
    std::string refreshFullSprite = "refresh_full";

    bool isUpdated = false;
    bool isRefreshing = false;
    // {"games": {"temporary": {...}, "permanent": {...}}}, created empty at start.
    engine::Json playerRestrictions;
    engine::Json disableGames;

    // How long the live counts wait before they are asked again.
    static constexpr double kPollSeconds = 10;
    static constexpr double kRefreshSeconds = 2;

    // A lobby packet while a home view is on screen: the live counts when it carries them, and
    // in any case the 10 s wait before the next request starts again.
    void onSocketMessage(const engine::Json& packet);
    void onPlayerRestrictions(const engine::Json& restrictionsObj);
    // Re-reads the disable-games record from the preference document.
    void setDisableGames();
    // Scrolls to the top.
    void setScrollUp();
    void SetLocalizableString();
    void UpdateSkinColor();
    // Checks one chip of a row (any other text checks the row's last chip).
    void setTournamentStateFilter(const std::string& categoryType);
    void setTournamentStakesFilter(const std::string& categoryType);
    void OnRefreshButtonClicked();
    void SetHideWithMainIntroCategory(MainIntroCategory category, bool hide);
    void SetDisableWithMainIntroCategory(MainIntroCategory category, bool hide);
    // Shows and hides the tiles by the restriction and disable-games records.
    void UpdateMenu();

    bool isPolling() const;
    bool isRefreshRunning() const { return m_refresh.isRunning(); }

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update(double deltaTime) override;
    // The menu follows the state that input, answers and timers change earlier in the same
    // frame; only the frames that run anyway need it.
    bool updateNeedsFrames() const override { return false; }

private:
    void fetchBalance();
    engine::Routine askBalance();
    // Places the refresh button after the available-balance caption and shows the in-play line
    // only with an amount.
    void layOutBalanceBox();
    void restartPoll();
    void stopPoll();
    engine::Routine refresh();
    void stopRefresh();
    void applyCount(int index, int32_t count);

    engine::RoutineHandle m_refresh;
    bool m_hasStarted = false;
};
