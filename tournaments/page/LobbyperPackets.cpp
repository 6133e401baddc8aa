// The tournament page's packets: which answer is which, and the "games" data set of the shown
// tournament and of its upper tournament with its state, times, buy-in, game, speed and flags.
// The details, levels, breaks, ranks, prizes and tables answers are kept as far as the page's own
// texts, buttons and polling need them.
#include "core/DateFormat.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "server/SocketController.h"
#include "tournaments/lists/SpinToGetInPanelController.h"
#include "tournaments/page/LobbyperBuilder.h"
#include "tournaments/page/LobbyperController.h"

#include <algorithm>
#include <string>

namespace {

using engine::Json;

std::string texts2(std::string_view section, std::string_view key)
{
    return LanguageText::websiteView2(section, key);
}

// An element without a displayGroup array holds no tag, so the kind flags set from it turn out
// false.
bool holds(const Json& element, std::string_view tag)
{
    const Json& groups = element.member("displayGroup");
    return groups.isArray() && Format::indexOf(groups, tag) >= 0;
}

// The classes tell what an answer is about. As read below, the first names the data set, the
// second is "tournament", the third gives the tournament type and the fourth the game number.
const Json& classesOf(const Json& payload)
{
    return payload.member("classes");
}

// The size is tested before the first class is read, so a payload without classes, such as a join
// result, simply doesn't match.
bool isFirstClass(const Json& payload, std::string_view first)
{
    const Json& classes = classesOf(payload);
    return classes.isArray() && classes.size() > 0 && classes[0].stringView() == first;
}

// Requires exactly four classes, which lets the caller read the third one without a test of its
// own.
bool isGamesAnswer(const Json& payload)
{
    const Json& classes = classesOf(payload);
    return classes.isArray() && classes.size() == 4 && classes[0].stringView() == "games"
        && classes[1].stringView() == "tournament" && payload.has("elements");
}

// The first two limits are their own text keys, and two more have keys with a prefix. Any other
// value, an empty one included, is shown as fixed limit.
std::string limitText(std::string_view limit)
{
    if (limit == "No Limit" || limit == "Pot Limit") {
        return texts2("global-common", limit);
    }
    if (limit == "All-in or Fold Limit") {
        return texts2("global-common", "limit_All-in or Fold");
    }
    if (limit == "No Betting") {
        return texts2("global-common", "limit_No Betting");
    }
    return texts2("global-common", "Fixed Limit");
}

// The packet's game names differ from the text keys for stud games: "7Stud" is looked up as
// "7CardStud". A type outside the table is shown as it came.
std::string gameTypeText(const std::string& type)
{
    static const std::pair<std::string_view, std::string_view> kKeys[] = {{"Holdem", "Holdem"}, {"Omaha", "Omaha"},
        {"Omaha H/L", "Omaha H/L"}, {"7Stud", "7CardStud"}, {"7Stud H/L", "7CardStud Hi/Lo"}};
    for (const auto& [game, key] : kKeys) {
        if (type == game) {
            return texts2("global-common", key);
        }
    }
    return type;
}

// How a tournament state is presented: state goes into displayState, key selects the translated
// displayMlState, and colour tints the start icon. A null state leaves both display values unset;
// a null key gives the plain word "Hidden".
struct StateLook {
    const char* state;
    const char* key;
    const char* colour;
};

} // namespace

// Sends each packet to one handler, chosen by the first condition that matches. Data sets are
// recognised by their classes and, for some, by a game number among the elements; the remaining
// answers by the type in the header.
void LobbyperController::onSocketMessage(const Json& packet)
{
    // Packets that arrive while the page is inactive are dropped, not queued, so the page's data
    // sets don't change in that time.
    if (!_isActive || !node()->activeInHierarchy()) {
        return;
    }
    const std::string_view type = packet.member("header").member("type").stringView();
    const Json& payload = packet.member("payload");
    const Json& elements = payload.member("elements");
    // Elements are keyed by the game number as text, so number 4711 is looked up as "4711". The
    // upper tournament's answer has the same classes as the page's own, and the key tells them
    // apart.
    if (type == "DataSetResult" && isGamesAnswer(payload) && upperTournamentNumber > 0
        && elements.has(std::to_string(upperTournamentNumber))) {
        onUpperTournamentResult(elements.member(std::to_string(upperTournamentNumber)), PacketFields::textOf(classesOf(payload)[2]));
    } else if (type == "DataSetResult" && isGamesAnswer(payload) && elements.has(std::to_string(gameNumber))) {
        onGamesResult(elements.member(std::to_string(gameNumber)));
    } else if (type == "DataSetResult" && isFirstClass(payload, "game-details") && classesOf(payload)[1].stringView() == "tournament"
        && elements.has(std::to_string(gameNumber))) {
        onGameDetailsResult(payload);
    } else if (isFirstClass(payload, "prize-structure") && classesOf(payload)[1].stringView() == "tournament"
        && payload.has("elements")) {
        // The prize structures are kept by their own panel, which is not built yet.
    } else if (isFirstClass(payload, "levels")) {
        // From here on the first class decides for the levels, ranks, prizes, breaks and tables,
        // whatever the packet type is.
        onLevelsResult(payload);
    } else if (isFirstClass(payload, "ranks")) {
        onRanksResult(payload);
    } else if (isFirstClass(payload, "prizes")) {
        onPrizesResult(payload);
    } else if (isFirstClass(payload, "breaks")) {
        onBreaksResult(payload);
    } else if (isFirstClass(payload, "tables")) {
        onTablesResult(payload);
    } else if (isFirstClass(payload, "stakings")) {
        // Stakings are the staking panel's, which is not built yet.
    } else if (type == "JoinResult") {
        onJoinResult(payload);
    } else if (type == "UnjoinResult") {
        onUnjoinResult(payload);
    } else if (type == "SpinToJoinResult") {
        // This handler takes the whole packet, header included, where the others get the payload
        // or a part of it.
        onSpinToJoinResult(packet);
    } else if (type == "ReentranceStateResult") {
        onReentranceStateResult(payload);
    } else if (type == "OwnedTicketsResult") {
        onOwnedTicketsResult(payload);
    } else if (type == "TicketUsableGamesResult") {
        onTicketUsableGamesResult(payload);
    }
}

void LobbyperController::onUpperTournamentResult(const Json& element, const std::string& tournamentType)
{
    // The number inside the element must agree with the key it was found under. A missing number
    // reads as -1, which can't match, because the caller has required a number above 0.
    if (PacketFields::intOr(element.member("gameNumber"), -1) != upperTournamentNumber) {
        return;
    }
    upperTournamentInfo = element.clone();
    // The type stands in the answer's classes and not in the element, so it is added to the kept
    // copy.
    upperTournamentInfo.set("tournamentType", tournamentType);
}

// Rebuilds the page's view of its tournament from one element. The display values are derived in
// steps that lean on each other: kinds first, then times, amounts and state, and last the status
// line, which joins the state with the running time. The details, levels and prizes handlers build
// on the data kept here.
void LobbyperController::onGamesResult(const Json& element)
{
    if (PacketFields::intOr(element.member("gameNumber"), -1) != gameNumber) {
        return;
    }
    // The page adds its own display keys to this data set, so it works on a clone and leaves the
    // packet's element as it was. Keys derived from the previous answer are gone and have to be
    // set again below.
    gameDataSet = element.clone();
    // This is a reference, so whatever is set through game is at once visible to methods that read
    // gameDataSet, such as setDisplayLevel.
    Json& game = gameDataSet;
    setText(gameNumberValueTransform, PacketFields::textOf(game.member("gameNumber")));
    if (game.member("title").has("text")) {
        setText(titleTransform, PacketFields::textOf(game.member("title").member("text")));
    }

    // Kinds.
    isLiveEvent = holds(game, "LiveEvent");
    isTimeBased = holds(game, "TimeBased");
    if (game.has("level")) {
        setDisplayLevel();
    }
    isMultiday = holds(game, "MultiDay");
    isCashBack = holds(game, "CashBack");
    isPrivateZephra = holds(game, "Private");
    isFreeBuy = holds(game, "FreeBuy");
    isTargetBounty = holds(game, "TargetBounty");
    isStaking = holds(game, "Staking");

    // Times.
    const std::string_view state = game.member("state").stringView();
    // Running with registration still open is late registration. It changes both the time in the
    // status line and the state's look.
    const bool isLateRegistration = state == "Running" && game.member("registrationState").stringView() == "Registering";
    // With a startTime the running time counts down to the start; with a startedTime it counts up
    // from it. With neither, the tournament waits for players and no running time is set here.
    if (game.has("startTime")) {
        const std::string start = PacketFields::textOf(game.member("startTime"));
        game.set("displayStartTime", DateFormat::getCommonDateStringForMcAll(start));
        game.set("displayRunningTime", DateFormat::getDiffTime(DateFormat::getDiffSecFromNow(start), false));
    } else if (game.has("startedTime")) {
        const std::string started = PacketFields::textOf(game.member("startedTime"));
        game.set("displayStartTime", DateFormat::getCommonDateStringForMcAll(started));
        game.set("displayRunningTime", DateFormat::getDiffTime(DateFormat::getDiffSecToNow(started), false));
    } else {
        game.set("displayStartTime", texts2("tournament", "waitingForPlayers"));
    }
    setText(startValueTransform, Format::ToUpperAscii(texts2("global-common", "Start")) + ": "
            + PacketFields::textOf(game.member("displayStartTime")));
    // Replaces the time set above by the levels left for registration. Until the details are in,
    // the text is empty and the status line has no brackets; setDisplayLevel fills it in once
    // details and levels are there.
    if (isLateRegistration) {
        // The remainder counts from the tournament's own level; the page keeps no level of its own.
        const int64_t level = PacketFields::longOr(game.member("level"), 0);
        game.set("displayRunningTime",
            level > 0 && gameDetailSet.isObject() ? lateRegistrationRemainder(gameDetailSet, level) : std::string());
    }
    // Comes after the other times on purpose: the time since the finish replaces the running time
    // set from the start.
    if (game.has("finishedTime")) {
        const std::string finished = PacketFields::textOf(game.member("finishedTime"));
        setText(finishValueTransform, DateFormat::getCommonDateStringForMcAll(finished));
        game.set("displayRunningTime", DateFormat::getDiffTime(DateFormat::getDiffSecToNow(finished), false));
    } else {
        setText(finishValueTransform, "");
    }

    // Bounty.
    const bool isCurrency = game.member("buyInToPayout").stringView() == "RealToReal";
    // A target bounty tournament keeps the bounty row hidden even when the element carries a
    // bounty.
    if (game.has("bounty") && !isTargetBounty) {
        game.set("displayBounty", Format::CentLongFlexFormatWithCent(PacketFields::longOr(game.member("bounty"), 0), isCurrency, -1));
        setText(bountyValueTransform, PacketFields::textOf(game.member("displayBounty")));
        setShown(bountyGroupTransform, true);
    } else {
        setShown(bountyGroupTransform, false);
    }

    // Buy-in.
    if (game.has("buyInMethods")) {
        const Json& methods = game.member("buyInMethods");
        game.set("displayBuyIn", Format::CentLongFlexFormatWithCent(PacketFields::longOr(methods.member("buyIn"), 0), isCurrency, -1));
        std::string buyIn = PacketFields::textOf(game.member("displayBuyIn"));
        // Buy-in and fee are shown as a sum in parts: the texts "20" and "2" give "20+2". Without
        // a fee the buy-in stands alone.
        if (methods.has("buyInFee")) {
            game.set("displayBuyInFee",
                Format::CentLongFlexFormatWithCent(PacketFields::longOr(methods.member("buyInFee"), 0), isCurrency, -1));
            buyIn += "+" + PacketFields::textOf(game.member("displayBuyInFee"));
        } else {
            game.set("displayBuyInFee", 0);
        }
        setText(buyInValueTransform, buyIn);
        if (methods.has("buyIn") || methods.has("buyInFee")) {
            isNotFreeRoll = false;
        }
        _getPreferenceOfEnableSpinToGetIn();
    }

    // State and its icon colour.
    const std::string_view registration = game.member("registrationState").stringView();
    // The two fallbacks differ on purpose. If both counts are missing, -1 and -2 don't match, so
    // the tournament isn't taken for full.
    const bool isFull = state == "Announced"
        && PacketFields::longOr(game.member("registeredPlayers"), -1) == PacketFields::longOr(game.member("maxRegistrationPlayers"), -2);
    StateLook look{nullptr, nullptr, "#ffffff"};
    // The order of these cases matters. Late registration and the multi-day main event also have
    // the state "Registering", so they must be tested before the general registering case, which
    // would otherwise claim them.
    if (isLateRegistration) {
        look = {"Late Registering", "LateReg", "#c80000"};
    } else if (registration == "Registering" && !game.has("upperTournamentNumber") && holds(game, "MultiDay")) {
        // A multi-day tournament without an upper tournament is the main event, shown as announced
        // and not as registering. The kept data set is changed too, so later readers of
        // registrationState see it as closed.
        game.set("registrationState", "Registering Closed");
        look = {"Announced", "Announced", "#747474"};
    } else if (registration == "Registering" || isFull) {
        look = {"Registering", "Registering", "#0c9730"};
    } else if (state == "Announced") {
        look = {"Announced", "Announced", "#747474"};
    } else if (state == "Running") {
        look = {"Running", "Running", "#3c65ff"};
    } else if (state == "Finished") {
        look = {"Finished", "Finished", "#919191"};
    } else if (state == "Hidden") {
        look = {"Hidden", nullptr, "#919191"};
    }
    // A state that matched no case sets neither display value. The icon is then white, unless the
    // running state below colours it.
    if (look.state != nullptr) {
        game.set("displayState", look.state);
        game.set("displayMlState", look.key != nullptr ? texts2("tournament", look.key) : std::string("Hidden"));
    }
    std::string colour = look.colour;
    const std::string_view running = game.member("runningState").stringView();
    // A paused or suspended tournament changes the icon's colour alone; the state text stays as
    // chosen above.
    if (running == "Paused") {
        colour = "#04ad00";
    } else if (running == "Suspended") {
        colour = "#c20000";
    }
    if (auto* icon = startIconImgTransform != nullptr ? startIconImgTransform->getComponent<engine::Image>() : nullptr) {
        const auto bytes = Format::ParseColor32(colour);
        icon->setColor(engine::Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]));
    }
    setShown(startIconImgTransform, true);
    if (Global::global != nullptr && Global::global->currentIntroView == LobbyMenu::BigLobby && game.has("displayMlState")
        && state == "Cancelled") {
        return;
    }

    // Status line.
    std::string status = PacketFields::textOf(game.member("displayMlState"));
    const std::string runningTime = PacketFields::textOf(game.member("displayRunningTime"));
    // A finished tournament shows its state without a time, even though a running time was stored
    // for it. An empty time adds no brackets either.
    if (game.has("displayRunningTime") && !runningTime.empty() && state != "Finished") {
        status += " (" + runningTime + ")";
    }
    setText(statusValueTransform, status);

    // Game, limit, entrants and speed.
    game.set("displayLimitType", isLiveEvent ? std::string() : limitText(game.member("betLimitType").stringView()));
    game.set("displayGameType", isLiveEvent ? std::string() : gameTypeText(PacketFields::textOf(game.member("gameType"))));
    setText(gameValueTransform,
        PacketFields::textOf(game.member("displayGameType")) + " " + PacketFields::textOf(game.member("displayLimitType")));
    // A sit-and-go that can start with fewer players than it admits, say 6 of 180, is on demand;
    // one with equal numbers, say 9 and 9, is not. nextLevelCountdown reads the flag to apply the
    // hourly break.
    if (playType == "SitGo"
        && PacketFields::longOr(game.member("minRegistrationPlayers"), 0) < PacketFields::longOr(game.member("maxRegistrationPlayers"), 0)) {
        isOndemand = true;
    }
    setText(entrantsValueTransform, PacketFields::textOf(game.member("registeredPlayers")));
    const std::string speed = PacketFields::textOf(game.member("betSpeedType"));
    std::string speedText;
    if (isLiveEvent) {
        speedText.clear();
    } else if (speed == "Turbo") {
        speedText = texts2("global-common", "Turbo");
    } else if (speed == "Super Turbo") {
        // The text for this speed may be missing from its set, in which case the speed line is
        // empty.
        speedText = LanguageText::findWebsiteView1("tournament", "Hyper").value_or("");
    } else {
        speedText = texts2("global-common", "Normal");
    }
    game.set("displaySpeedType", speedText);
    setText(speedValueTransform, speedText);
    if (game.has("satelliteNumber")) {
        isSatellite = true;
    }

    // The memo also needs the details and levels. If they aren't in yet, this call does nothing
    // and their handlers repeat it.
    bindDisplayMemo();
    // Runs for the first games answer alone: the break line is set and the details are requested
    // once. Later answers renew the data without asking again.
    if (!isGetFirstGameData) {
        setDisplaySynkBreak();
        getGameDetails();
    }
    // Set after the block above, which tests it, and before scopeSpinOff, which needs it to take
    // the spinner off.
    isGetFirstGameData = true;
    scopeSpinOff();
    updateButtonsStatus();
    if (auto* spin = spinToGetInPanelTransform != nullptr ? spinToGetInPanelTransform->getComponent<SpinToGetInPanelController>()
                                                          : nullptr) {
        spin->updateSpinData(gameNumber, game.member("buyInMethods"));
    }
    // Comes last, because the steps above have changed texts and shown or hidden rows.
    LobbyperBuilder::layoutRows(this);
}

// ---- The other data sets, as far as the page itself needs them ----

void LobbyperController::onGameDetailsResult(const Json& payload)
{
    // The dispatcher has already made sure that the elements hold this game number. The clone is
    // needed because display values are added to it.
    gameDetailSet = payload.member("elements").member(std::to_string(gameNumber)).clone();
    isGetFirstGameDetail = true;
    // This reference names the kept data set itself, so the displayPrizePool set below can be read
    // back through it.
    const Json& details = gameDetailSet;
    // The currency of the pool follows from the game's buyInToPayout, so without the games answer
    // no prize pool is shown. A pool in tournament dollars has its own format whatever that
    // setting says.
    if (gameDataSet.isObject() && details.has("prizePool")) {
        const Json& pool = details.member("prizePool");
        const bool isCurrency = gameDataSet.member("buyInToPayout").stringView() == "RealToReal";
        const int64_t value = PacketFields::longOr(pool.member("value"), 0);
        gameDetailSet.set("displayPrizePool", pool.member("type").stringView() == "Tournament Dollars"
                ? Format::CentToTournamentDollorCurrencyFlexed(value, -1)
                : Format::CentLongFlexFormatWithCent(value, isCurrency, -1));
        setText(prizePoolLabel, Format::ToUpperAscii(texts2("tournament", "PrizePool")) + ":");
        // Live and time-based events show no amount, though the text is still kept in the data
        // set.
        setText(prizePoolAmount, isLiveEvent || isTimeBased ? std::string() : PacketFields::textOf(details.member("displayPrizePool")));
    }
    if (details.has("players")) {
        setText(remainingValueTransform, PacketFields::textOf(details.member("players")));
    }
    // The presence of the key decides, not its value: a maxReEntryCount of 0 still shows the row.
    setShown(reEntriesGroupTransform, details.has("maxReEntryCount"));
    setShown(rebuyGroupTransform, details.has("rebuyOption"));
    setShown(addonGroupTransform, details.has("addonOption"));
    setShown(promoFeeGroupTransform, false);
    setShown(qualifierRowTransform, false);
    // These three texts draw on the details as well as on the game and levels, so they are renewed
    // now that the details have changed.
    setDisplayLevel();
    updateStackDisplay();
    bindDisplayMemo();
    // The details may arrive repeatedly, but the flag lets the prize structure be requested once.
    if (!isReqPrizeStruecure) {
        isReqPrizeStruecure = true;
        getPrizeStructure();
    }
    scopeSpinOff();
    isPossibleToRegister = true;
    // A check left from the previous details answer is stopped first, so that two of them don't
    // run side by side.
    m_registrationCheck.stop();
    m_registrationCheck = startRoutine(registrationCheck(checkRegistrationIsPossible()));
    updateButtonsStatus();
    LobbyperBuilder::layoutRows(this);
}

void LobbyperController::onLevelsResult(const Json& payload)
{
    // The game must be known first, since isLiveEvent comes from it. Levels that arrive earlier
    // are not kept.
    if (!gameDataSet.isObject()) {
        return;
    }
    // Cleared before the live-event test, so a live event ends up with an empty list, and the
    // texts that need levels stay away.
    levelDataSet.clear();
    if (isLiveEvent) {
        return;
    }
    const auto chips = [](const Json& value) { return Format::CentLongFlexFormatWithCent(PacketFields::longOr(value, 0), false, -1); };
    // Rows are stored in the order of the elements, and setDisplayLevel takes row level - 1. The
    // list must therefore stay in level order, with nothing skipped.
    for (const auto& [key, element] : payload.member("elements").members()) {
        Json level = element.clone();
        // Games with stakes in place of blinds are mapped onto the same two display keys, so
        // readers needn't tell the two kinds apart.
        const bool hasBlinds = level.has("smallBlind");
        level.set("displaySmallBlind", chips(hasBlinds ? level.member("smallBlind") : level.member("minStakes")));
        level.set("displayBigBlind", chips(hasBlinds ? level.member("bigBlind") : level.member("maxStakes")));
        if (level.has("ante")) {
            level.set("displayAnte", chips(level.member("ante")));
        }
        // A level must name ordinal 1 to be the first, as a missing ordinal reads as 0. A missing
        // matchRound reads as 1, so tournaments without rounds qualify too.
        if (PacketFields::longOr(level.member("ordinal"), 0) == 1 && PacketFields::longOr(level.member("matchRound"), 1) == 1) {
            startLevelInfo = Json::object();
            // The key says startLevel, but the value is the level's interval, which
            // bindDisplayMemo puts into the start line.
            startLevelInfo.set("startLevel", level.member("interval").clone());
        }
        levelDataSet.push_back(level);
    }
    setDisplayLevel();
    // A next-level payload may have come before the levels, when the line could only read N/A. It
    // is applied again now that the blinds and the number of levels are known.
    if (!nextLevelPayloadByWatch.isEmpty() && !nextLevelRemainedTimeByWatch.empty()) {
        setDisplayNextLevel(nextLevelPayloadByWatch, nextLevelRemainedTimeByWatch);
    }
    updateStackDisplay();
    bindDisplayMemo();
    LobbyperBuilder::layoutRows(this);
}

void LobbyperController::onBreaksResult(const Json& payload)
{
    for (const auto& [key, element] : payload.member("elements").members()) {
        breakDataSet.push_back(element);
    }
    // A break text that is already set stays. With synchronised breaks it usually comes from the
    // first games answer, through setDisplaySynkBreak.
    if (!gameDataSet.isObject() || !gameDataSet.has("displayGroup") || !displayBreakTime.empty()) {
        return;
    }
    if (holds(gameDataSet, "SyncBreak")) {
        setDisplaySynkBreak();
        return;
    }
    std::string text;
    if (!breakDataSet.empty() && gameDataSet.member("displayState").stringView() != "Late Registering") {
        // The first break row stands for the schedule: a duration of 5 and an interval of 55 fill
        // the two named placeholders.
        text = TextReplace::replaceAll(texts2("tournament", "break-time"), "{DURATION}",
            PacketFields::textOf(breakDataSet.front().member("duration")));
        text = TextReplace::replaceAll(text, "{INTERVAL}", PacketFields::textOf(breakDataSet.front().member("interval")));
    } else {
        text = texts2("tournament", "break-not-configured");
    }
    displayBreakTime = text;
    setText(breakTimeValueTransform, text);
    setText(NextBreakText, text);
    LobbyperBuilder::layoutRows(this);
}

void LobbyperController::onRanksResult(const Json& payload)
{
    rankDataSetOrigin = payload.member("elements").clone();
    if (!gameDataSet.isObject()) {
        return;
    }
    const std::string me = Global::global != nullptr ? PacketFields::textOf(Global::global->profile.member("externalName")) : "";
    bool finished = false;
    bool playing = false;
    rankedCount = 0;
    // Rows with a rank are entries that are out; rows without one are still playing. A player who
    // has entered again can have one of each, so both findings are collected over the whole list
    // before anything is decided.
    for (const auto& [key, row] : rankDataSetOrigin.members()) {
        // Without a known player name no row counts as the player's own; otherwise an empty name
        // could match a row that lacks one.
        const bool isMine = !me.empty() && PacketFields::textOf(row.member("name")) == me;
        if (row.has("rank")) {
            ++rankedCount;
            finished = finished || isMine;
        } else {
            playing = playing || isMine;
        }
    }
    const bool wasRanked = isRanked;
    // The player is out only if no entry still plays. A row ranked 40 beside one without a rank
    // sets both findings, and isRanked stays false.
    isRanked = finished && !playing;
    if (isRanked) {
        isTakeMySeat = false;
    }
    // Asked on the change from playing to ranked, not on each ranks answer, and only while
    // registration is open.
    if (isRanked && !wasRanked && isRegisteringState()) {
        // A busted player may buy in again: ask whether a re-entry is open.
        if (SocketController* bridge = SocketController::socketManager) {
            Json question = Json::object();
            question.set("gameNumber", gameNumber);
            bridge->sendCorePacket("ReentranceState", question);
        }
    }
    updateButtonsStatus();
}

void LobbyperController::onPrizesResult(const Json& payload)
{
    prizeDataSetOrigin = payload.member("elements").clone();
    // The list is rebuilt from the new answer, so rows of an earlier one don't pile up.
    // bindMultiDayPrize reads it by position and must run after it is filled.
    prizeDataSet.clear();
    for (const auto& [key, row] : prizeDataSetOrigin.members()) {
        prizeDataSet.push_back(row);
    }
    // Has to be set before scopeSpinOff below, which waits for this flag along with those of the
    // game and details.
    isGetFirstPrizes = true;
    bindMultiDayPrize();
    scopeSpinOff();
}

void LobbyperController::onTablesResult(const Json& payload)
{
    const Json& classes = classesOf(payload);
    // Tables of another game are ignored. A fourth class that is no number reads as -1 and is
    // refused as well.
    if (classes.size() > 3 && PacketFields::intOr(classes[3], -1) != gameNumber) {
        return;
    }
    tableDataSetOrigin = payload.member("elements").clone();
    tableDataSet.clear();
    for (const auto& [key, row] : tableDataSetOrigin.members()) {
        tableDataSet.push_back(row);
    }
    callPollingDataSet();
}
