// The global state object: packaged configuration, language tables, login state and lobby caches.
#pragma once

#include "core/LobbyMenu.h"
#include "core/TournamentCategory.h"
#include "platform/json/Json.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One instance for the whole run, reached only through `global`. It is placed in the first scene
// and survives scene loads; a copy that a later scene brings along destroys itself at once.
// Texts that the tables call "none" are empty texts here; JSON values that are "none" are empty
// handles. Only the main thread touches it.
class Global : public engine::Component {
public:
    static Global* global;

    // Navigation and selections.
    LobbyMenu targetIntroView = LobbyMenu::Login;
    LobbyMenu currentIntroView = LobbyMenu::Login;
    LobbyMenu selectedPlayView = LobbyMenu::None;
    std::string selecedLimitType;
    std::string seletedGameType;
    TournamentCategory selectedTournamentCategory = TournamentCategory::None;
    std::string selectedBigLobbyTournamentType = "Scheduled";
    int32_t selectedBigLobbyGameNumber = 0;
    int32_t selectedLastGameNumber = 0;
    // The small blind, in cents, of the cash table the player has just left for the lobby (0: none).
    // The cash list opens at the stakes chip that holds it, once.
    int64_t selectedLastSmallStakes = 0;
    bool isSettingClicked = false;
    bool isSystemWideInCashGame = false;
    std::string selectedTournamentStateFilterCategory = "Late Registering";
    std::string selectedTournamentStakesFilterCategory = "high";
    bool isBackPrevousSelectedView = false;
    bool isFromGC = false;

    // The table being opened.
    int32_t gameNumber = -1;
    int32_t tableNumber = -1;
    engine::Json entryIndexes;
    int32_t entryIndex = -1;
    int32_t entranceFrom = -1;
    std::string playType;
    bool isInvite = false;
    int32_t inviteWaitTimeout = 0;
    bool isRush = false;
    bool isObserved = false;
    bool isBSatellite = false;
    engine::Json selectedItem;

    // Login state.
    int32_t reloadGCcnt = 0;
    std::string sessionToken;
    std::string internalToken;
    // Server clock minus device clock, in milliseconds.
    int32_t diffServerTime = 0;

    // Profile and preference.
    std::string externalId;
    engine::Json profile = engine::Json::object();
    engine::Json preference = engine::Json::object();

    // Balances in cents.
    int64_t cashAmount = 0;
    int64_t tournamentDollars = 0;
    int64_t playMoney = 0;
    engine::Json tickets;

    // Packaged configuration.
    engine::Json websiteConfig;
    engine::Json skinInfo;
    bool isTriedToFallbackUrl = false;
    std::string avatar;

    // Language tables.
    engine::Json langCommonMessage;
    engine::Json langDesktopWebsiteView1;
    engine::Json langDesktopWebsiteView2;
    engine::Json langGameView;

    engine::Json attributes;
    bool isDownTime = false;
    engine::Json colorConfig;

    // Layout tuning: height-to-width ratios.
    float referenceRateForBigTablet = 1.5F;
    float referenceRateForSmallTablet = 1.75F;
    float splitRate = 2.45F;
    bool isTablet = false;
    bool isShowChipBB = false;
    int32_t MAX_RUNNING_CNT = 4;

    // Lobby caches.
    std::vector<engine::Json> cachedScheduledListItem;
    std::vector<engine::Json> cachedSngListItem;
    std::vector<engine::Json> cachedHoldemItem;
    std::vector<engine::Json> cachedOmahaItem;
    std::vector<engine::Json> cachedFleetorItem;
    bool isCachedHoldemData = false;
    bool isCachedOmahaData = false;
    bool isCachedFleetorData = false;
    bool isCachedScheduledData = false;
    bool isCachedSngData = false;

    engine::Json playerRestrictions;
    engine::Json railTableTickets;
    engine::Json globalMessageCenterData;
    bool balanceSwitchForZulvane = false;
    std::map<std::string, engine::Json> useableTicketToDetails;
    std::map<std::string, engine::Json> useableGameToTickets;

    bool isMovedForLiveUpdate = false;
    // The published version this run downloaded and checked but could not install; the update
    // is not offered again for it until the next run.
    std::string installUnavailableVersion;
    bool isJackpotUiOn = true;

    // Resets the parameters of the table being opened.
    void initData();
    // True when the player's external id is on the packaged list of next-phase accounts.
    bool isNextPahseAccount();

    // Start-up reads, one packaged file each. A missing or broken file gives a document
    // without members and is logged; nothing stops.
    void getWebsiteConfig();
    void getSkinInfo();
    void GetColorConfigInfo();
    // The four language tables of a language code ("eng", "zho", ...).
    void getLangInfo(const std::string& langLetterCode);
    engine::Json getLangWithPath(const std::string& langLetterCode, const std::string& fileName);
    // Starts the agent-attribute request; on failure switches once to the skin's fallback
    // addresses and asks again.
    void getAttributes();

    // The back key went down (Android only): asks whether to close the application.
    void onBackKeyDown();
    // The application is quitting: leaves the open tables of the table scene.
    void onApplicationQuit();

    // The packaged list of next-phase accounts.
    static constexpr std::string_view kNextPhaseAccountsPath = "/local_www/config/next-phase-accounts.json";

protected:
    void awake() override;
    void start() override;
    void update(double deltaTime) override;
    // The update only looks for the back key, which arrives with input: it keeps no idle client
    // awake.
    bool updateNeedsFrames() const override { return false; }

private:
    void runStartUp();
    void applyNumberCulture();
    // The attribute request and its one fallback try, as one routine.
    engine::Routine askAttributes();
    void spinOff();
    void switchToFallbackAddresses();
    std::vector<std::string> loadNextPhaseAccounts() const;

    bool m_isDuplicate = false;
    std::optional<std::vector<std::string>> m_nextPhaseAccounts;
};
