// The tournament page's model: opening a tournament, the data sets and their polling, the break and
// suspension timers, the player's registrations, the captions and colours, and the clean-up.
#include "tournaments/page/LobbyperController.h"

#include "core/Broadcasts.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiLoading.h"
#include "server/SocketController.h"
#include "session/ws_cash.h"
#include "session/Ws_common.h"
#include "tournaments/lists/SpinToGetInPanelController.h"
#include "tournaments/page/TournamentDetailPanel.h"

#include <algorithm>
#include <random>
#include <string>

namespace {

using engine::Json;

// Tests whether the element's "displayGroup" list names the tag. A missing "displayGroup", or one
// that is not an array, counts as not holding it, so callers can pass an element that has no such
// member.
bool holds(const Json& element, std::string_view tag)
{
    const Json& groups = element.member("displayGroup");
    return groups.isArray() && Format::indexOf(groups, tag) >= 0;
}

// Looks the text up in the given section and adds a colon unless `colon` is false. The row keys
// use the colon form, so a text "Game" shows as "Game:"; button texts and panel labels pass false.
std::string caption(std::string_view section, std::string_view key, bool colon = true)
{
    return LanguageText::websiteView2(section, key) + (colon ? ":" : "");
}

std::string upper(std::string_view section, std::string_view key)
{
    return Format::ToUpperAscii(LanguageText::websiteView2(section, key));
}

// The number of entries a registered or running game holds: its entry indexes, 1 without them.
int32_t entriesOf(const Json& game)
{
    // An entry list such as [0, 2] counts as two entries. An empty or missing list still counts as
    // one, because the game being listed at all means the player is in it.
    const int32_t count = static_cast<int32_t>(game.member("entryIndexes").size());
    return count > 0 ? count : 1;
}

} // namespace

// Prepares the page once. The re-enter defaults, the captions and the colours are set here, while
// tournament data is asked for only when a page-load message or OnMessageInitPageLoad arrives.
void LobbyperController::awake()
{
    onMessage(std::string(Broadcasts::kInitWsPageLoad), [this](const std::any&) { initWsPageLoad(); });
    resetReEnterInfo();
    privatePopupScope.set("privatePassword", Json(nullptr));
    SetLocalizableString();
    UpdateSkinColor();
}

void LobbyperController::onEnable()
{
    _isActive = true;
}

// Hiding the page drops the whole tournament, not just the display. Showing it again therefore
// needs a new OnMessageInitPageLoad, since cleanUp has set `gameNumber` to 0.
void LobbyperController::onDisable()
{
    cleanUp();
}

// Puts back a complete object rather than an empty one, so each field has a value of its usual
// kind before an answer fills it. "maxCount" and "remainingCount" are texts here, while
// "reenteredCount" is a number.
void LobbyperController::resetReEnterInfo()
{
    reEnterInfo = Json::parse(R"({"isReEnterPeriod": true, "reenteredCount": 0, "maxCount": "0", "remainingCount": "0",
        "currency": {}, "displayPlace": "", "displayReBuyin": "", "startingChip": 0, "isWatchingVideoForReEnter": false,
        "buyinText": ""})");
}

// ---- Opening a tournament ----

void LobbyperController::OnMessageInitPageLoad()
{
    // The selection is copied into the page, so later requests use `gameNumber` and `playType` and
    // do not follow a change of the global selection. Without the global state the page keeps the
    // values it had.
    if (const Global* state = Global::global) {
        gameNumber = state->selectedBigLobbyGameNumber;
        playType = state->selectedBigLobbyTournamentType;
    }
    initWsPageLoad();
}

void LobbyperController::initWsPageLoad()
{
    // Nothing is opened without a connected socket or a positive game number. After cleanUp the
    // number is 0, so a page-load broadcast that reaches a page without a tournament ends here.
    if (SocketController::socketManager == nullptr || !SocketController::socketManager->isConnected || gameNumber <= 0) {
        return;
    }
    setScrollUp();
    openTournamentLobby();
    _getPreferenceOfEnableSpinToGetIn();
}

void LobbyperController::setScrollUp()
{
    if (auto* scroll = scrollRectTransform != nullptr ? scrollRectTransform->getComponent<engine::ScrollRect>() : nullptr) {
        // A vertical position of 1 is the top of the content, so a newly opened tournament does
        // not start where the last one was scrolled to.
        scroll->setNormalizedPosition({0, 1});
    }
}

// Asks everything a newly shown tournament needs: the player's registrations, the owned tickets
// and the data sets. The loading spinner is turned on here and is not turned off in this method.
void LobbyperController::openTournamentLobby()
{
    spinOn();
    // A poll still waiting from before would ask the same data sets again shortly after this
    // opening, so it is stopped before the new requests go out.
    pollingObj.stop();
    if (SocketController* bridge = SocketController::socketManager) {
        bridge->fetchRegisteredGames();
    }
    askOwnedTickets();
    getDataSet(false);
}

// Asks the tournament, its ranks, tables, details and prizes in one go; both the opening and each
// poll come through here. `isCall` goes only to the three list requests: the opening passes false,
// polling passes true. Levels, breaks and prize structures are not part of it and have their own
// methods.
void LobbyperController::getDataSet(bool isCall)
{
    SocketController* bridge = SocketController::socketManager;
    if (bridge == nullptr || gameNumber <= 0) {
        return;
    }
    bridge->getDataSetTournamentWithGameNumber(playType, gameNumber);
    bridge->getRanksDataSetForTournamentGamesWithGameNumber(playType, gameNumber, isCall);
    bridge->getTablesDataSetsForTournamentGamesWithGameNumber(playType, gameNumber, isCall);
    bridge->getGameDetailsDataSetTournamentWithGameNumber(playType, gameNumber);
    bridge->getPrizesDataSetsForTournamentGamesWithGameNumber(playType, gameNumber, isCall);
    setDisplaySynkBreak();
}

void LobbyperController::getGameDetails()
{
    if (SocketController* bridge = SocketController::socketManager) {
        bridge->getLevelsDataSetForTournamentGamesWithGameNumber(playType, gameNumber);
        bridge->getBreaksDataSetForTournamentGamesWithGameNumber(playType, gameNumber);
    }
}

void LobbyperController::getPrizeStructure()
{
    if (SocketController* bridge = SocketController::socketManager) {
        bridge->getPrizeStructuresDataSetTournamentWithGameNumber(playType, gameNumber);
    }
}

void LobbyperController::askUpperTournament()
{
    // Its type is not known, so it is asked as both.
    if (SocketController* bridge = SocketController::socketManager; bridge != nullptr && upperTournamentNumber > 0) {
        bridge->getDataSetTournamentWithGameNumber("Scheduled", upperTournamentNumber);
        bridge->getDataSetTournamentWithGameNumber("SitGo", upperTournamentNumber);
    }
}

void LobbyperController::askReentranceState()
{
    if (SocketController* bridge = SocketController::socketManager) {
        Json question = Json::object();
        question.set("gameNumber", gameNumber);
        bridge->sendCorePacket("ReentranceState", question);
    }
}

// Takes the kept list by value and returns the merged one, so the caller must store the result
// back; the payload itself is left unchanged.
Json LobbyperController::mergeDataSet(Json origin, const Json& payload)
{
    return Ws_common::dataSetOriginListItem(std::move(origin), payload);
}

// ---- The watched table ----

void LobbyperController::chooseWatchTable()
{
    if (tableDataSet.empty()) {
        return;
    }
    const auto listed = [&](int32_t table) {
        // A row without a table number reads as -1, which does not match a watched table's number.
        return std::any_of(tableDataSet.begin(), tableDataSet.end(),
            [&](const Json& row) { return PacketFields::intOr(row.member("tableNumber"), -1) == table; });
    };
    if (watchTable != 0 && listed(watchTable)) {
        return;
    }
    ws_cash* sender = ws_cash::wcash;
    // The old table is left before `watchTable` is overwritten, because its number is needed to
    // end the watch.
    if (watchTable != 0 && sender != nullptr) {
        sender->unWatchCashGame(gameNumber, watchTable);
    }
    std::uniform_int_distribution<int32_t> draw(1, 99);
    // The remainder turns the draw into a valid index: a draw of 37 with 5 tables gives index 2,
    // the third row. The empty list was ruled out above, so there is no division by zero.
    const std::size_t chosen = static_cast<std::size_t>(draw(m_watchRandom)) % tableDataSet.size();
    watchTable = PacketFields::intOr(tableDataSet[chosen].member("tableNumber"), 0);
    if (sender != nullptr) {
        sender->watchCashGame(gameNumber, watchTable);
    }
}

// ---- Polling and timers ----

bool LobbyperController::isPollingTimeDelayCondition() const
{
    // Before the first game answer, or when it brings no "buyInMethods", the tournament is not
    // treated as free and the short interval applies.
    if (!gameDataSet.isObject() || !gameDataSet.has("buyInMethods")) {
        return false;
    }
    // A tournament counts as free by its flag, by the "FreeFirstBuy" group or by having no buy-in
    // methods at all. A free one with 1000 registered players polls after 25 seconds, one with 999
    // after 10.
    const bool isFree = isFreeBuy || holds(gameDataSet, "FreeFirstBuy")
        || gameDataSet.member("buyInMethods").member("methods").size() == 0;
    return isFree && PacketFields::longOr(gameDataSet.member("registeredPlayers"), 0) >= kLongPollingPlayers;
}

// Starts one delayed request, replacing any that still waits, so calling it for several answers in
// a row does not multiply the polls.
void LobbyperController::callPollingDataSet()
{
    pollingObj.stop();
    pollingObj = startRoutine(pollingDataSet(true));
}

engine::Routine LobbyperController::pollingDataSet(bool isCall)
{
    // The interval is chosen once, when the wait begins. The routine asks a single time and ends;
    // the next poll needs another callPollingDataSet.
    co_await engine::WaitSeconds(isPollingTimeDelayCondition() ? kLongPollingSeconds : kPollingSeconds);
    // The page may have been hidden during the wait, and asking then would fetch data for a page
    // that shows nothing.
    if (_isActive) {
        getDataSet(isCall);
    }
}

void LobbyperController::breakTimeTimer(int32_t sec)
{
    // The earlier timer must stop first, or it would clear the flag too soon: a 300-second break
    // replaced by a 600-second one would otherwise end halfway.
    breakTimerObj.stop();
    isBreakTime = true;
    breakTimerObj = startRoutine(flagTimer(sec, &isBreakTime));
}

void LobbyperController::suspendTimeTimer(int32_t sec)
{
    suspendTimerObj.stop();
    isSuspended = true;
    suspendTimerObj = startRoutine(flagTimer(sec, &isSuspended));
}

// Shared by the break and suspension timers; `flag` points at a member of this page. Stopping the
// routine early leaves the flag raised, so whoever stops it must restart it or clear the flag, as
// cleanUp does.
engine::Routine LobbyperController::flagTimer(int32_t sec, bool* flag)
{
    // A negative remainder, from a break that is already over, is treated as zero seconds.
    co_await engine::WaitSeconds(std::max(0, sec));
    *flag = false;
}

// ---- The player's registrations ----

void LobbyperController::OnRegisteredTournamentGames(const std::vector<Json>& sngGames,
    const std::vector<Json>& scheduledGames, const std::vector<Json>& sngRunningGames,
    const std::vector<Json>& scheduledRunningGames)
{
    if (!_isActive) {
        return;
    }
    registeredSngGames = sngGames;
    registeredScheduledGames = scheduledGames;
    registeredSngRunningGames = sngRunningGames;
    registeredScheduledRunningGames = scheduledRunningGames;
    registeredGames.clear();
    for (const std::vector<Json>* list : {&sngGames, &scheduledGames, &sngRunningGames, &scheduledRunningGames}) {
        for (const Json& game : *list) {
            // Entries are the same only if both number and state match. Game 500 announced in two
            // lists is kept once, while 500 "Announced" and 500 "Running" are both kept, since
            // they feed different counts.
            const bool listed = std::any_of(registeredGames.begin(), registeredGames.end(), [&](const Json& kept) {
                return kept.member("gameNumber") == game.member("gameNumber")
                    && kept.member("gameState") == game.member("gameState");
            });
            if (!listed) {
                registeredGames.push_back(game);
            }
        }
    }
    registeredCnt = 0;
    runningCnt = 0;
    isRegistered = false;
    unJoinAllowed = false;
    for (const Json& game : registeredGames) {
        // These games stay in `registeredGames` but affect neither the counts nor the button
        // flags.
        if (holds(game, "Lottery") || holds(game, "Pooled")) {
            continue;
        }
        const std::string_view gameState = game.member("gameState").stringView();
        if (PacketFields::intOr(game.member("gameNumber"), -1) == gameNumber) {
            // A player who already has a rank in this tournament is out of it, so a running entry
            // then offers no seat to take.
            if (gameState == "Running" && !isRanked) {
                isTakeMySeat = true;
            }
            if (gameState == "Announced" || game.member("state").stringView() == "Announced") {
                isRegistered = true;
                // With several announced entries, one that allows unjoining is enough to allow it.
                unJoinAllowed = unJoinAllowed || game.member("unjoiningAllowed").asBool();
            }
        }
        if (gameState == "Running") {
            // Counts entries, not games: a running game with three entry indexes adds 3.
            runningCnt += entriesOf(game);
        } else if (gameState == "Announced") {
            registeredCnt += entriesOf(game);
        }
    }
    // A staking offer is dropped once the lists show no registration it could belong to.
    if (isStaking && isStakingOffered && !isRegistered && !unJoinAllowed) {
        isStakingOffered = false;
    }
    // Both updates come last because the flags and counts above must be settled first.
    updateButtonsStatus();
    updateSpinToGetInStatus();
}

// Removes the first entry with this number. The counts and `isRegistered` are not recomputed here;
// that happens with the next OnRegisteredTournamentGames.
void LobbyperController::removeRegisteredElement(int32_t number)
{
    if (!gameDataSet.isObject()) {
        return;
    }
    auto found = std::find_if(registeredGames.begin(), registeredGames.end(),
        [&](const Json& game) { return PacketFields::intOr(game.member("gameNumber"), -1) == number; });
    if (found != registeredGames.end()) {
        registeredGames.erase(found);
    }
}

// ---- Texts and colours ----

void LobbyperController::SetLocalizableString()
{
    setText(gameNumberKeyTransform, caption("global-common", "Id"));
    setText(gameKeyTransform, caption("global-common", "Game"));
    setText(entrantsKeyTransform, caption("global-common", "Entrants"));
    setText(remainingKeyTransform, caption("global-common", "Remaining"));
    setText(reEntriesKeyTransform, caption("tournament", "re-entries"));
    setText(speedKeyTransform, caption("global-common", "Speed"));
    setText(buyInKeyTransform, caption("global-common", "Buy-In"));
    setText(bountyKeyTransform, caption("tournament", "Bounty"));
    setText(rebuyKeyTransform, caption("tournament", "Rebuys"));
    setText(addonKeyTransform, caption("tournament", "Add-ons"));
    setText(finishKeyTransform, caption("global-common", "Finish"));
    setText(smallestStackKeyTransform, caption("tournament", "SmallestStack"));
    setText(averageStackKeyTransform, caption("tournament", "AverageStack"));
    setText(largestStackKeyTransform, caption("tournament", "LargestStack"));
    setText(registerBtnTextTransform, caption("tournament", "Register", false));
    setText(unRegisterBtnTextTransform, caption("tournament", "Unregister", false));
    setText(reEnterBtnTextTransform, caption("tournament", "ReEnter", false));
    setText(takeMySeatBtnTextTransform, caption("tournament", "TakeMySeat", false));
    setText(middleAreaPrizePoolLabel, upper("tournament", "PrizePool"));
    setText(middleAreaStructureLabel, upper("tournament", "Structure"));
    setText(middleAreaMoreInfoLabel, upper("tournament", "more-info"));
    // This text comes from a different lookup that may find nothing, in which case the label is
    // empty.
    setText(middleAreaSpinToGetInLabel,
        Format::ToUpperAscii(LanguageText::findWebsiteView1("table-options_new", "spin-to-get-in").value_or("")));
    setText(tablesAndPlayersLabel, caption("global-common", "Tables", false) + "/" + caption("global-common", "Players", false));
    setText(qualifiersLabel, caption("tournament", "Qualifiers", false));
    setText(rankingLabel, caption("tournament", "ranking", false));
}

// Paints the page from the configured colours. Without a colour configuration it returns early and
// the present colours stay.
void LobbyperController::UpdateSkinColor()
{
    const Global* state = Global::global;
    if (state == nullptr || !state->colorConfig.isObject()) {
        return;
    }
    const Json& common = state->colorConfig.member("common");
    // The fallback works at two levels: it is used when there is no "common" object, and again
    // when the configured text is not a readable colour. The fallback texts must themselves be
    // valid, as they are read without a check.
    const auto colourOf = [&](std::string_view key, std::string_view fallback) {
        const std::string text = common.isObject() ? PacketFields::textOf(common.member(key)) : std::string(fallback);
        return engine::Color::fromHtml(text).value_or(*engine::Color::fromHtml(fallback));
    };
    const engine::Color main = colourOf("mainBg", "#102544");
    const engine::Color button = colourOf("buttonBg", "#ff0000");
    const auto paint = [](engine::Node* node, engine::Color colour) {
        if (auto* image = node != nullptr ? node->getComponent<engine::Image>() : nullptr) {
            image->setColor(colour);
        }
    };
    for (engine::Node* node : {lobbyperRootTransform, contentsTransform, scrollRectTransform, headerPanelTransform,
             footerPanelTransform}) {
        paint(node, main);
    }
    for (engine::Node* node : {registerBtnTransform, unRegisterBtnBgTransform, reEnterBtnBgTransform}) {
        paint(node, button);
    }
}

// ---- Clean-up when hidden ----

void LobbyperController::resetKindFlags()
{
    // Every flag the game and details answers set is cleared, so the next tournament shows
    // nothing of this one.
    isLiveEvent = isTimeBased = isMultiday = isCashBack = isPrivateZephra = isFreeBuy = isTargetBounty = false;
    isStaking = isOndemand = isSatellite = isGuaranteedTT = isFlightPrize = isSavingPrize = false;
    isStakingOffered = false;
    // True is the resting value of this flag, unlike the others, so it cannot join the chains
    // above.
    isNotFreeRoll = true;
    chipLeaderFlightPool.clear();
    displayBreakTime.clear();
    multiDay1Rank.clear();
    multiDay1Prize.clear();
    selectedStructure.clear();
}

// Returns the page to its state before a tournament was opened. Ending the watch and the routines
// comes before the data is cleared, and a new data member that belongs to one tournament needs its
// reset here too.
void LobbyperController::cleanUp()
{
    // Lowered first, so continuations that check it do nothing from here on.
    _isActive = false;
    closeAllPanels();
    // Must run while `gameNumber` and `watchTable` still hold their values; both are zeroed
    // further down.
    if (gameNumber > 0 && watchTable > 0 && ws_cash::wcash != nullptr) {
        ws_cash::wcash->unWatchCashGame(gameNumber, watchTable);
    }
    // A stopped flow cannot reach its own end, so its spinner is turned off here.
    if (m_registerFlow.isRunning()) {
        m_registerFlow.stop();
        spinOff();
    }
    m_registrationCheck.stop();
    pollingObj.stop();
    breakTimerObj.stop();
    suspendTimerObj.stop();
    pollingLevelObj.stop();
    m_nextLevelSeconds = 0;
    gameDataSet = Json();
    gameDetailSet = Json();
    gameNumber = 0;
    upperTournamentNumber = 0;
    isReqPrizeStruecure = requestedReEnter = isOwnedRequested = false;
    isGetFirstGameData = isGetFirstGameDetail = isGetFirstPrizes = false;
    // The timers that would lower the suspension and break flags were stopped above, so they are
    // cleared by hand.
    isTakeMySeat = isRanked = isRegistered = unJoinAllowed = isSuspended = isBreakTime = false;
    isReEnterPossible = isReEnterNotAllowed = false;
    isPossibleToRegister = true;
    rankedCount = 0;
    hasFlight = false;
    resetKindFlags();
    reEnterOriginInfo = Json();
    // Restores the default object instead of leaving an empty one, as awake does.
    resetReEnterInfo();
    watchTable = 0;
    nextLevelPayloadByWatch = Json();
    nextLevelRemainedTimeByWatch.clear();
    for (engine::Text* text : {titleTransform, gameNumberValueTransform, gameValueTransform, entrantsValueTransform,
             remainingValueTransform, reEntriesValueTransform, speedValueTransform, buyInValueTransform,
             rebuyValueTransform, addonValueTransform, bountyValueTransform, finishValueTransform,
             statusValueTransform, promoFeeKeyTransform, promoFeeValueTransform, prizePoolLabel, prizePoolAmount,
             startValueTransform, levelValueTransform, smallestStackValueTransform, averageStackValueTransform,
             largestStackValueTransform, NextLevelText, NextBreakText, breakTimeValueTransform}) {
        setText(text, "");
    }
    setShown(NextLevelText != nullptr ? NextLevelText->node() : nullptr, false);
    setShown(startIconImgTransform, false);
    levelDataSet.clear();
    levelDataSetOrigin.clear();
    startLevelInfo = Json();
    upperTournamentInfo = Json();
    prizeStructureList.clear();
    prizeStructureKeys.clear();
    displayRatesPerEnrollments = Json::object();
    prizeDataSetOrigin = Json::object();
    prizeDataSet.clear();
    prizeOrderDataSet.clear();
    tableDataSetOrigin = Json::object();
    tableDataSet.clear();
    breakDataSet.clear();
    rankDataSetOrigin = Json::object();
    rankDataSet.clear();
    rankDataSetKeys.clear();
    rankOrderDataSet.clear();
    m_stackFigures = Json();
    isSameChips = isParticipated = dealMakingDealt = false;
    lowerTournaments.clear();
    lowerTournamentKeys.clear();
    for (engine::Node* panel : {moreInfoPanelTransform, structurePanelTransform, qualifiersPanelTransform,
             prizePoolPanelTransform, allPrizesPanelTransform, tablesAndPlayersPanelTransform, rankingTransform}) {
        if (auto* controller = panel != nullptr ? panel->getComponent<TournamentDetailPanel>() : nullptr) {
            controller->closePanel(true);
        }
    }
    if (auto* spin = spinToGetInPanelTransform != nullptr ? spinToGetInPanelTransform->getComponent<SpinToGetInPanelController>() : nullptr) {
        spin->closePanel(true);
    }
    for (engine::Node* button : {registerBtnTransform, unRegisterBtnTransform, reEnterBtnTransform,
             takeMySeatBtnTransform, spinToGetInPanelTransform, spinToGetInBtnTransform, promoFeeGroupTransform}) {
        // The action buttons start hidden for the next tournament, so none of this one's actions
        // can be pressed before its answers arrive.
        setShown(button, false);
    }
    combinedJoinAmount = Json();
    // The last buy-in choice belongs to the tournament it was made for.
    ttEntryJoinCnt = stEntryJoinCnt = cashEntryJoinCnt = tdEntryJoinCnt = entryJoinCnt = 0;
    buyInAmount = 0;
    // Serial -1 stands for no chosen entry, matching the member's initial value.
    sttEntrySerialNumber = -1;
    selectedTicketSerial.clear();
    selectedTicetDisplayName.clear();
    afterTryOfferStaking = false;
}

// ---- Small helpers ----

void LobbyperController::setShown(engine::Node* node, bool shown) const
{
    if (node != nullptr) {
        node->setActive(shown);
    }
}

void LobbyperController::setText(engine::Text* text, const std::string& value) const
{
    if (text != nullptr) {
        text->setText(value);
    }
}

void LobbyperController::spinOn() const
{
    if (CommonUiLoading* loading = CommonUiLoading::loading) {
        loading->spinOn();
    }
}

void LobbyperController::spinOff() const
{
    if (CommonUiLoading* loading = CommonUiLoading::loading) {
        loading->spinOff();
    }
}
