// The registered-games tracker.
#include "session/RegisteredGamesController.h"

#include "core/Broadcasts.h"
#include "core/DateFormat.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/SceneNames.h"
#include "core/inc_mode.h"
#include "lobby/CashGamesController.h"
#include "lobby/HeaderController.h"
#include "lobby/LobbyController.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "popups/CommonUi.h"
#include "popups/CommonUiPopup.h"
#include "server/SocketController.h"
#include "session/gameTable.h"
#include "session/ws_cash.h"
#include "session/ws_tournament.h"
#include "tournaments/lists/JackpotsController.h"
#include "tournaments/lists/MyTournamentsController.h"
#include "tournaments/lists/TournamentGamesController.h"
#include "tournaments/page/LobbyperController.h"

#include <algorithm>
#include <utility>

// Sorts the player's registered and running games into lists by play type and state, counts them
// and passes them to the lobby's screens. Each "RegisteredGames" answer replaces the lists first;
// the counts, the waiting promises, the screens and the table-limit warning follow from them. A
// request merely sends the question, and the next processed answer settles it, whoever asked. In
// the lobby every processed answer also schedules one delayed question, which keeps the poll
// going. The same lists later tell which games and waiting lists to leave when everything is
// withdrawn.
RegisteredGamesController* RegisteredGamesController::rgames = nullptr;

namespace {

using engine::Json;
using GameList = RegisteredGamesController::GameList;

constexpr std::string_view kLog = "registered games: ";

bool holds(const Json& displayGroup, std::string_view word)
{
    // The type is tested first, so a group that is missing or a plain text counts as not holding
    // the word.
    return displayGroup.isArray() && Format::indexOf(displayGroup, word) >= 0;
}

// The fields of one answer entry that decide its list.
struct EntryFacts {
    std::string playType;
    std::string gameState;
    // False when the answer does not say, which keeps an announced SitGo out of the lists of games
    // that can still be left.
    bool unjoiningAllowed = false;
    // "entryIndexes" is an array; with at least one element the player has entries.
    bool hasIndexList = false;
    // Must stay declared after hasIndexList: members are initialised in order of declaration, and
    // this one's initialiser reads that flag.
    bool hasEntries = false;
    Json displayGroup;

    explicit EntryFacts(const Json& entry)
        : playType(Format::ToString(entry["playType"]))
        , gameState(Format::ToString(entry["gameState"]))
        , unjoiningAllowed(PacketFields::boolOr(entry["unjoiningAllowed"], false))
        , hasIndexList(entry["entryIndexes"].isArray())
        , hasEntries(hasIndexList && entry["entryIndexes"].size() > 0)
        , displayGroup(entry["displayGroup"])
    {
    }

    // An empty index list and a missing one differ: [] makes this true, while without an array
    // both this and hasEntries are false, and the branches that ask for either one pass the entry
    // by.
    bool hasNoEntryLeft() const { return hasIndexList && !hasEntries; }
    bool isPooled() const { return gameTable::isPooledInstance(displayGroup); }
    bool isLottery() const { return gameTable::isLotteryInstance(displayGroup); }
    bool isZone() const { return gameTable::isFleetorInstance(displayGroup); }
};

// The lists of one answer, built before they replace the tracker's.
struct SortedGames {
    // They start empty for each answer, so a game the new answer no longer names disappears from
    // the tracker without being removed one by one.
    GameList sng, scheduled, scheduledWithoutTimeLimit, sngRunning, scheduledRunning, fleetorSatellite, rankedSng,
        rankedScheduled, pooled, pooledRunning, fleetor, cash, waitCash;
    std::vector<std::string> gameNumbers;
    Json gamePlayType = Json::object();
};

// An entry that a late registration still lists as a game of its own is not one of the player's.
bool isSkipped(const Json& entry)
{
    if (!entry.has("playType")) {
        return true;
    }
    const Json inner = entry["elements"];
    // The first inner element decides for the whole entry; the ones after it are not looked at.
    return inner.isArray() && inner.size() > 0 && inner[0].has("lateRegisterableExpiryTime");
}

// A scheduled registration that has no start time, or starts within the hour (or has started).
bool startsSoon(const Json& entry)
{
    if (!entry.has("startTime")) {
        return true;
    }
    return DateFormat::getLongDiffSecFromNow(Format::ToString(entry["startTime"]))
        <= RegisteredGamesController::kStartingSoonMillis;
}

// The first matching branch wins, so the order of the tests is part of the rule. Just a scheduled
// game that is not running can enter two lists. An entry that fits no branch, such as an announced
// SitGo that may not be left, enters none, but its game number is still recorded at the end.
void sortEntry(const Json& entry, SortedGames& sorted)
{
    const EntryFacts facts(entry);
    const bool isSitGo = facts.playType == "SitGo";
    const bool isScheduled = facts.playType == "Scheduled";
    const bool isRunning = facts.gameState == "Running";
    // Picks the target list first and then adds to it: pooled and lottery games share one list
    // before they run, though they part ways once running.
    if (isSitGo && facts.unjoiningAllowed && facts.gameState == "Announced" && facts.hasEntries) {
        (facts.isPooled() || facts.isLottery() ? sorted.pooled : sorted.sng).push_back(entry);
    } else if (isSitGo && isRunning && facts.isLottery() && facts.hasEntries) {
        sorted.pooledRunning.push_back(entry);
    } else if (isSitGo && isRunning && !facts.isLottery() && facts.hasNoEntryLeft()) {
        sorted.rankedSng.push_back(entry);
    } else if (isSitGo && isRunning && facts.hasEntries) {
        // Lottery games with entries were taken by an earlier branch, so here the second test
        // holds back pooled games. A running pooled game that is neither zone nor lottery is put
        // in no list.
        if (facts.isZone()) {
            sorted.fleetorSatellite.push_back(entry);
        } else if (!facts.isPooled() && !facts.isLottery()) {
            sorted.sngRunning.push_back(entry);
        }
    } else if (isScheduled && !isRunning) {
        // The narrow list takes just games with "entranceFrom" that start soon and are not
        // multi-day; the wide one below takes every game of this branch. Counts and screens use
        // the wide list, unRegegisterAllForced() the narrow one. A game three hours away is
        // therefore counted but not withdrawn.
        if (!holds(facts.displayGroup, "MultiDay") && entry.has("entranceFrom") && startsSoon(entry)) {
            sorted.scheduled.push_back(entry);
        }
        sorted.scheduledWithoutTimeLimit.push_back(entry);
    } else if (isScheduled && isRunning && facts.hasEntries) {
        sorted.scheduledRunning.push_back(entry);
    } else if (isScheduled && isRunning && facts.hasNoEntryLeft()) {
        sorted.rankedScheduled.push_back(entry);
    } else if (facts.playType == "Cash" && !entry.has("tableNumber") && facts.hasEntries) {
        sorted.fleetor.push_back(entry);
    } else if (facts.playType == "Cash" && entry.has("tableNumber") && !entry.has("waitingRank")) {
        // A table number without a waiting rank is enough here, whatever the entry indexes say.
        // With a waiting rank the entry belongs to the next branch, which also wants an empty
        // index list.
        sorted.cash.push_back(entry);
    } else if (facts.playType == "Cash" && facts.hasNoEntryLeft() && entry.has("waitingRank")) {
        sorted.waitCash.push_back(entry);
    }
    // Recorded for every game that is not cash, even when no list above took the entry.
    if (facts.playType != "Cash") {
        const std::string gameNumber = Format::ToString(entry["gameNumber"]);
        sorted.gameNumbers.push_back(gameNumber);
        sorted.gamePlayType.set(gameNumber, facts.playType);
    }
}

int32_t entriesOf(const GameList& list)
{
    return RegisteredGamesController::GetRegisteredEntryIndexsCountWithList(list);
}

int32_t sizeOf(const GameList& list)
{
    return static_cast<int32_t>(list.size());
}

// Without the global state the account counts as not being in the next phase, which leaves the
// satellite games out of both counts.
bool isNextPhaseAccount()
{
    return Global::global != nullptr && Global::global->isNextPahseAccount();
}

// Gives null both for a view that is not set and for one without the component, so a caller needs
// a single check before it uses the result.
template <class T>
T* componentOf(engine::Node* view)
{
    return view != nullptr ? view->getComponent<T>() : nullptr;
}

} // namespace

void RegisteredGamesController::awake()
{
    keepInstanceIn(rgames);
    // The lobby asks the player's games as soon as its connection is up; every answer keeps
    // the poll going from there.
    onMessage(std::string(Broadcasts::kInitWsPageLoad), [this](const std::any&) {
        if (isInLobby() && SocketController::socketManager != nullptr && SocketController::socketManager->isConnected) {
            askRegisteredGames();
        }
    });
}

void RegisteredGamesController::onDisable()
{
    // Callers wait with their spinners shown; a tracker that stops answering tells them so.
    defferedForRegisteredCount.timeOut();
    defferedForRunningGamesCount.timeOut();
    defferedForFetchRegisteredGames.timeOut();
}

bool RegisteredGamesController::isInLobby() const
{
    return engine().scenes().activeSceneName() == SceneNames::kLobbyScene;
}

// Sends the question and returns; the answer arrives through onSocketMessage(). Without a bridge
// nothing is sent, and a promise begun by the caller stays open until a later answer settles it or
// until onDisable() or one of the Reject_ methods times it out.
void RegisteredGamesController::askRegisteredGames()
{
    if (SocketController::socketManager == nullptr) {
        engine::log::warn(std::string(kLog) + "no bridge to ask the registered games");
        return;
    }
    SocketController::socketManager->fetchRegisteredGames();
}

// ---- Packets ----

void RegisteredGamesController::onSocketMessage(const Json& packet)
{
    const std::string type = Format::ToString(packet["header"]["type"]);
    if (type == "RegisteredGames") {
        // While this is set, an answer changes no list, settles no promise and does not restart
        // the poll. OnInitRegisteredTournamentData() clears it.
        if (isFullSet) {
            return;
        }
        const Json payload = packet["payload"];
        if (!payload.isObject() || !payload.has("elements")) {
            engine::log::warn(std::string(kLog) + "an answer without elements was ignored");
            return;
        }
        processRegisteredGames(payload["elements"]);
    } else if (type == "JoinResult" || type == "UnjoinResult") {
        // The result is not used to patch the lists; a fresh answer rebuilds them, so sorting has
        // one path only.
        askRegisteredGames();
    }
}

void RegisteredGamesController::processRegisteredGames(const Json& elements)
{
    registeredGames = elements;
    // Sorted aside and moved into the members after the loop, so the lists are exchanged together
    // and do not show a half-sorted answer.
    SortedGames sorted;
    for (const Json& entry : elements.items()) {
        if (!entry.isObject() || isSkipped(entry)) {
            continue;
        }
        sortEntry(entry, sorted);
    }
    registeredSngGames = std::move(sorted.sng);
    registeredScheduledGames = std::move(sorted.scheduled);
    registeredScheduledGamesWithoutTimeLimit = std::move(sorted.scheduledWithoutTimeLimit);
    registeredSngRunningGames = std::move(sorted.sngRunning);
    registeredScheduledRunningGames = std::move(sorted.scheduledRunning);
    registeredFleetorSatelliteGames = std::move(sorted.fleetorSatellite);
    rankedSngGames = std::move(sorted.rankedSng);
    rankedScheduledGames = std::move(sorted.rankedScheduled);
    registeredPooledGames = std::move(sorted.pooled);
    registeredPooledRunningGames = std::move(sorted.pooledRunning);
    registeredFleetorGames = std::move(sorted.fleetor);
    registeredCashGames = std::move(sorted.cash);
    registeredWaitCashGames = std::move(sorted.waitCash);
    registeredGameNumbers = std::move(sorted.gameNumbers);
    registeredGamePlayType = sorted.gamePlayType;

    // Counted after the exchange, because the count methods read the members. Both counts are also
    // settled outside the lobby, unlike the fetch promise further down.
    totalRegisteredAndRunningCnt = GetRegisteredEntryIndexsCount();
    CallbackRegisteredCount(totalRegisteredAndRunningCnt);
    totalRunningCnt = GetRunningEntryIndexsCount();
    CallBackRunningCount(totalRunningCnt);
    if (isInLobby()) {
        handToLobbyScreens();
        // Comes after the screens have received their lists, so whoever waits for the fetch finds
        // them up to date. In another scene the promise stays open.
        CallbackFetchRegisteredGames(true);
        warnAboutTableLimit();
    }
    // Every processed answer ends by arming the next question; a return before this line would end
    // the poll until something else asks.
    callPollingDataSet();
}

void RegisteredGamesController::handToLobbyScreens()
{
    if (auto* cash = componentOf<CashGamesController>(cashGameView)) {
        cash->OnRegisteredWaitCashGames(registeredWaitCashGames);
        cash->OnRegisteredCashGames(registeredCashGames);
        cash->OnRegisteredFleetorGames(registeredFleetorGames);
    }
    if (auto* jackpots = componentOf<JackpotsController>(jackpotsView)) {
        jackpots->OnRegisteredPooledGames(registeredPooledGames);
        jackpots->OnRegisteredPooledRunningGames(registeredPooledRunningGames);
    }
    if (auto* tournaments = componentOf<TournamentGamesController>(tournamentView)) {
        tournaments->OnRegisteredTournamentGames(registeredSngGames, registeredScheduledGamesWithoutTimeLimit,
            registeredSngRunningGames, registeredScheduledRunningGames, registeredFleetorSatelliteGames, rankedSngGames,
            rankedScheduledGames);
    }
    if (auto* mine = componentOf<MyTournamentsController>(myTournamentsView)) {
        mine->OnRegisteredAndRunningGames(registeredSngGames, registeredScheduledGamesWithoutTimeLimit,
            registeredSngRunningGames, registeredScheduledRunningGames, registeredFleetorSatelliteGames,
            registeredPooledGames, registeredPooledRunningGames, registeredCashGames, registeredFleetorGames);
    }
    if (auto* page = componentOf<LobbyperController>(bigTournamentLobbyView)) {
        page->OnRegisteredTournamentGames(registeredSngGames, registeredScheduledGamesWithoutTimeLimit,
            registeredSngRunningGames, registeredScheduledRunningGames);
    }
    if (auto* header = componentOf<HeaderController>(headerView)) {
        header->OnRegisteredTournamentGames(registeredCashGames, registeredFleetorGames, registeredPooledRunningGames,
            registeredSngRunningGames, registeredScheduledRunningGames, registeredFleetorSatelliteGames);
    }
}

void RegisteredGamesController::warnAboutTableLimit()
{
    Global* state = Global::global;
    // In any view but the intro the flag is not yet set, so the check is tried again with the next
    // answer instead of being used up.
    if (isGetFirstItems || state == nullptr || state->targetIntroView != LobbyMenu::Intro) {
        return;
    }
    // Set before the counts are looked at: the first answer seen in the intro view decides, and
    // going over the limit later brings no warning until the flag is reset.
    isGetFirstItems = true;
    // Running games are tested apart because they lead to a different box. If the limit were 4, 5
    // running games would give the log-out box, while 3 running and 2 registered ones would give
    // the box that leads to My Tournaments.
    const bool tooManyRunning = totalRunningCnt > kTableLimit;
    if (!tooManyRunning && totalRegisteredAndRunningCnt <= kTableLimit) {
        return;
    }
    CommonUiPopup* box = CommonUi::frontPopup(engine());
    if (box == nullptr) {
        engine::log::warn(std::string(kLog) + "no popup for the table-limit warning");
        return;
    }
    const std::string text = LanguageText::commonMessage("ML-mobile-limit-tables-alert-login");
    if (tooManyRunning) {
        // The box's own button returns to the login view.
        box->openPopUpWithOneButton(text, inc_mode::ONE_WINDOWCLOSE_LOGOUT);
        return;
    }
    // Held weakly because the box may still be open when the lobby is gone; the button then does
    // nothing instead of calling a destroyed object.
    auto root = weakRef(LobbyController::find(node()));
    box->openPopUpWithOneButton(text, inc_mode::ONE_BUTTON_DEFAULT, [root] {
        if (LobbyController* lobby = root.get()) {
            lobby->OnClickMyTournaments();
        }
    });
}

// ---- The poll ----

void RegisteredGamesController::callPollingDataSet()
{
    SocketController* bridge = SocketController::socketManager;
    if (bridge == nullptr || !bridge->isConnected || !isInLobby()) {
        return;
    }
    // The old wait is dropped before a new one starts, so at most one question is pending. An
    // answer that a join or a screen asked for thus postpones the next poll instead of adding a
    // second one.
    pollingObj.stop();
    pollingObj = startRoutine(poll());
}

// Asks once and ends. The loop closes through the answer, which starts a new routine; if none
// comes, there is no repeat until another request is made.
engine::Routine RegisteredGamesController::poll()
{
    co_await engine::WaitSeconds(kPollSeconds);
    askRegisteredGames();
}

// ---- Requests ----

engine::Promise<int32_t> RegisteredGamesController::GetRegisteredCount()
{
    // The promise is not tied to this question: any processed answer settles it, including one
    // that the poll had already asked for.
    askRegisteredGames();
    return defferedForRegisteredCount.begin();
}

engine::Promise<int32_t> RegisteredGamesController::GetRunningGamesCount()
{
    askRegisteredGames();
    return defferedForRunningGamesCount.begin();
}

engine::Promise<bool> RegisteredGamesController::fetchRegisteredGamesPromise()
{
    // Resolved with true, and just by an answer processed in the lobby; the lists themselves are
    // then read from the tracker.
    askRegisteredGames();
    return defferedForFetchRegisteredGames.begin();
}

void RegisteredGamesController::CallbackRegisteredCount(int32_t count)
{
    defferedForRegisteredCount.resolve(count);
}

void RegisteredGamesController::CallBackRunningCount(int32_t count)
{
    defferedForRunningGamesCount.resolve(count);
}

void RegisteredGamesController::CallbackFetchRegisteredGames(bool result)
{
    defferedForFetchRegisteredGames.resolve(result);
}

void RegisteredGamesController::Reject_defferedForRegisteredCount()
{
    // Ends the waiting alone. The question already sent is not taken back, and its answer still
    // updates the lists.
    defferedForRegisteredCount.timeOut();
}

void RegisteredGamesController::Reject_defferedForRunningGamesCount()
{
    defferedForRunningGamesCount.timeOut();
}

void RegisteredGamesController::Reject_defferedForFetchRegisteredGames()
{
    defferedForFetchRegisteredGames.timeOut();
}

// ---- Counts ----

int32_t RegisteredGamesController::GetRegisteredEntryIndexsCountWithList(const GameList& list)
{
    int32_t count = 0;
    for (const Json& entry : list) {
        const int32_t entries = static_cast<int32_t>(entry["entryIndexes"].size());
        if (entry["entryIndexes"].isArray() && entries > 0) {
            // Counts entries, not games: a game with "entryIndexes" [1, 2, 3] adds 3, and one
            // without an array adds nothing.
            count += entries;
        }
    }
    return count;
}

int32_t RegisteredGamesController::GetRegisteredEntryIndexsCount() const
{
    // Two measures are mixed on purpose of the formula: pooled and Fleetor games count by entry,
    // the other lists by game. With three entries each, one pooled game adds 3 and one SitGo adds
    // 1. Ranked games and waiting lists are not counted.
    int32_t count = sizeOf(registeredSngGames) + sizeOf(registeredScheduledGamesWithoutTimeLimit)
        + entriesOf(registeredPooledGames) + entriesOf(registeredPooledRunningGames) + entriesOf(registeredFleetorGames)
        + sizeOf(registeredSngRunningGames) + sizeOf(registeredCashGames) + sizeOf(registeredScheduledRunningGames);
    if (isNextPhaseAccount()) {
        count += entriesOf(registeredFleetorSatelliteGames);
    }
    return count;
}

int32_t RegisteredGamesController::GetRunningEntryIndexsCount() const
{
    // The same terms as in GetRegisteredEntryIndexsCount() without the three lists of games not
    // yet running. A running list added to one method belongs in the other too, or the running
    // count could exceed the total.
    int32_t count = entriesOf(registeredPooledRunningGames) + entriesOf(registeredFleetorGames)
        + sizeOf(registeredSngRunningGames) + sizeOf(registeredCashGames) + sizeOf(registeredScheduledRunningGames);
    if (isNextPhaseAccount()) {
        count += entriesOf(registeredFleetorSatelliteGames);
    }
    return count;
}

// ---- Invitations and log-out ----

void RegisteredGamesController::OnSngJackpotInvite(const Json& payload)
{
    // An invitation without a usable game number is still kept, as -1, and repeated invitations
    // are not merged.
    invitedGames.push_back(PacketFields::intOr(payload["gameNumber"], -1));
}

void RegisteredGamesController::OnInitRegisteredTournamentData()
{
    isFullSet = false;
    // Lets warnAboutTableLimit() run once more with the next answer.
    isGetFirstItems = false;
    sngDataList = Json::object();
    scheduledDataList = Json::object();
    registeredGames = Json();
    requestedDataSetGames = Json::object();
    // Listed by pointer so that the loop empties the members themselves.
    for (GameList* list : {&registeredSngGames, &registeredScheduledGames, &registeredScheduledGamesWithoutTimeLimit,
             &rankedSngGames, &rankedScheduledGames, &registeredSngRunningGames, &registeredScheduledRunningGames,
             &registeredFleetorSatelliteGames, &registeredPooledGames, &registeredPooledRunningGames}) {
        list->clear();
    }
    invitedGames.clear();
    invitedCnt = 0;
    unJoinRequestedCnt = 0;
    unJoinResponseCnt = 0;
    unJoinFailure = 0;
    requestType.reset();
    isRegisteredSngGamesAll = true;
    isRegisteredScheduledGamesAll = false;
}

void RegisteredGamesController::unRegegisterAllForced(bool /*isExit*/)
{
    // Entries per game number, in order of first appearance.
    struct Counted {
        // Games are matched by the text of their number, because the numeric form is -1 for every
        // number that cannot be read and would merge unrelated games.
        std::string key;
        int32_t gameNumber = -1;
        int32_t entries = 0;
    };
    std::vector<Counted> counted;
    for (const GameList* list : {&registeredPooledGames, &registeredSngGames, &registeredScheduledGames}) {
        for (const Json& entry : *list) {
            const std::string key = Format::ToString(entry["gameNumber"]);
            // A linear search over a vector keeps the order in which the games first appear; a map
            // would sort them by key.
            auto found = std::find_if(counted.begin(), counted.end(), [&key](const Counted& item) { return item.key == key; });
            if (found == counted.end()) {
                counted.push_back(Counted{key, PacketFields::intOr(entry["gameNumber"], -1), 1});
            } else {
                // Two list entries with the same game number become one request for 2 entries, not
                // two requests.
                ++found->entries;
            }
        }
    }
    ws_tournament* tournaments = ws_tournament::wtournament;
    for (const Counted& game : counted) {
        // Tested inside the loop so that an error is logged only when there is something to
        // withdraw. It ends this loop alone; the waiting lists below are still handled.
        if (tournaments == nullptr) {
            engine::log::error(std::string(kLog) + "no tournament requests to withdraw game " + game.key);
            break;
        }
        tournaments->unJoinForMultiEntries(game.gameNumber, game.entries);
        // Counts one per game, however many entries the request withdraws.
        ++unJoinRequestedCnt;
    }
    // The waiting lists are left even when the player held nothing else, so no seat is offered
    // to a player who has logged out.
    ws_cash* cash = ws_cash::wcash;
    for (const Json& entry : registeredWaitCashGames) {
        if (cash == nullptr) {
            engine::log::error(std::string(kLog) + "no cash requests to leave the waiting lists");
            break;
        }
        cash->unJoin(PacketFields::intOr(entry["gameNumber"], -1), PacketFields::intOr(entry["tableNumber"], -1));
    }
}
