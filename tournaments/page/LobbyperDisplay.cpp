// The tournament page's display texts: the level line and the late-registration remainder, the
// next-level countdown, the synchronised break, stacks in chips or big blinds, the more-information
// text with its links, the guaranteed-ticket row, the multi-day entry prize and the spinner.
#include "core/ClampedMath.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Node.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Text.h"
#include "popups/CommonUiLoading.h"
#include "popups/CommonUiPopup.h"
#include "popups/CommonUiZephraRegisterPopup.h"
#include "tournaments/page/LobbyperBuilder.h"
#include "tournaments/page/LobbyperController.h"
#include "tournaments/page/TournamentDetailPanel.h"

#include <cmath>
#include <regex>
#include <string>

namespace {

using engine::Json;

// The text comes back with its placeholders, such as %1, still in it. Callers fill them through
// replaceAll, so a placeholder added to a text needs a matching replacement in the method that
// uses it.
std::string tournamentText(std::string_view key)
{
    return LanguageText::websiteView2("tournament", key);
}

// A displayGroup that is missing or no array counts as holding no tag. Zero has to pass the test,
// since a tag at the first index is a match too.
bool holds(const Json& element, std::string_view tag)
{
    const Json& groups = element.member("displayGroup");
    return groups.isArray() && Format::indexOf(groups, tag) >= 0;
}

// The currency flag is false, so stacks and antes read as chips and not as money. The amounts are
// in hundredths, which is why updateStackDisplay rounds to multiples of 100.
std::string chipText(int64_t chips)
{
    return Format::CentLongFlexFormatWithCent(chips, false, -1);
}

// Blinds, antes and start chips inside the translated texts take this form. A value that gives no
// number reads as 0.
std::string wholeUnits(const Json& value)
{
    return Format::playMoneyCurrencyFlex(static_cast<int32_t>(PacketFields::longOr(value, 0)));
}

// The device clock's minute of the hour, in local time.
int32_t deviceMinute(const engine::Engine& owner)
{
    const engine::WallClock& clock = owner.wallClock();
    // The offset is added before the hour is cut off, because time zones are not all whole hours
    // apart: at UTC minute 10 an offset of 330 minutes gives local minute 40.
    const int64_t localMinutes = clock.nowUtcMillis() / 60000 + clock.timeZoneOffsetMinutes();
    // The % operator keeps the sign of its left side, so a negative count would give a negative
    // minute. Adding 60 and reducing again brings the result into 0 to 59; a remainder of -5
    // becomes 55.
    return static_cast<int32_t>(((localMinutes % 60) + 60) % 60);
}

// Stacks rounded to whole units stay within this, where a double still holds every cent.
constexpr int64_t kLargestRounded = int64_t{1} << 50;

// The links of the memo and the final-table replay link are both built here, so they share one
// look.
std::string linkMarkup(const std::string& address, const std::string& label)
{
    return "<link=\"" + address + "\"><color=#00B3ED><u>" + label + "</u></color></link>";
}

} // namespace

// ---- Level, status and late registration ----

std::string LobbyperController::lateRegistrationRemainder(const Json& details, int64_t level)
{
    // The second entry is the last level that still takes registrations. Without two entries the
    // result is empty, and the status line then leaves out its brackets.
    const Json& lateLevels = details.member("lateRegistrableLevel");
    if (!lateLevels.isArray() || lateLevels.size() < 2) {
        return {};
    }
    // The current level counts as remaining, hence the plus 1. With a last level of 8, level 6
    // gives 3 and the counted text, while level 8 gives 1 and the last-level text. A level past
    // the last gives 0 or less and takes the last-level text too.
    const int64_t remaining = ClampedMath::plus(ClampedMath::minus(PacketFields::longOr(lateLevels[1], 0), level), 1);
    return remaining >= 2
        ? TextReplace::replaceAll(tournamentText("n-level-remaining"), "%1", std::to_string(remaining))
        : tournamentText("last-level-remaining");
}

// Needs the game, details and levels answers. The handlers of all three call this, and it leaves
// the page untouched until everything is there, so their order of arrival doesn't matter. Besides
// the level line it renews the late-registration remainder and the status line.
void LobbyperController::setDisplayLevel()
{
    if (!gameDataSet.isObject() || !gameDataSet.has("level") || gameDataSet.member("state").stringView() != "Running"
        || levelDataSet.empty() || !gameDetailSet.isObject()) {
        return;
    }
    const int64_t level = PacketFields::longOr(gameDataSet.member("level"), 0);
    // Levels count from 1 and rows from 0, so level 3 reads row 2. The check keeps out level 0 and
    // a level beyond the list, which bindDisplayMemo may have cut short for a flight.
    if (level <= 0 || level > static_cast<int64_t>(levelDataSet.size())) {
        return;
    }
    const Json& row = levelDataSet[static_cast<std::size_t>(level - 1)];
    if (!row.has("displaySmallBlind")) {
        return;
    }
    const int64_t ante = PacketFields::longOr(row.member("ante"), 0);
    const std::string antePart = ante > 0 ? LanguageText::websiteView2("global-common", "Ante") + " " + chipText(ante)
                                          : LanguageText::websiteView2("global-common", "NO-ANTE");
    setText(levelValueTransform, Format::ToUpperAscii(tournamentText("Level")) + " " + std::to_string(level) + ": "
            + PacketFields::textOf(row.member("displaySmallBlind")) + "/" + PacketFields::textOf(row.member("displayBigBlind"))
            + " (" + antePart + ")");
    // The remainder shrinks as the level rises, so it is worked out again here. It has to be
    // stored before the next block, which reads it back for the status line.
    if (gameDataSet.member("registrationState").stringView() == "Registering") {
        gameDataSet.set("displayRunningTime", lateRegistrationRemainder(gameDetailSet, level));
    }
    // onGamesResult calls this method before it sets displayMlState, and later writes the status
    // line itself. The calls from the details and levels handlers find the state set and renew the
    // line here.
    if (gameDataSet.has("displayMlState")) {
        std::string status = PacketFields::textOf(gameDataSet.member("displayMlState"));
        const std::string running = PacketFields::textOf(gameDataSet.member("displayRunningTime"));
        if (gameDataSet.has("displayRunningTime") && !running.empty() && gameDataSet.member("state").stringView() != "Finished") {
            status += " (" + running + ")";
        }
        setText(statusValueTransform, status);
    }
}

// ---- Next level ----

void LobbyperController::setDisplayNextLevel(const Json& payload, const std::string& remainedTime)
{
    // Both values are kept so that onLevelsResult can call this again when the levels arrive after
    // them.
    nextLevelPayloadByWatch = payload;
    nextLevelRemainedTimeByWatch = remainedTime;
    // The old countdown stops before the counter is replaced; otherwise two routines would
    // subtract from the same seconds.
    pollingLevelObj.stop();
    // "Inf" and text that is no number give 0, and a negative remainder is raised to 0. Zero means
    // that there is nothing to count down.
    m_nextLevelSeconds = remainedTime == "Inf" ? 0 : std::max<int64_t>(0, PacketFields::longOr(Json(remainedTime), 0));
    setNextLevelText(m_nextLevelSeconds);
    // Without a next level ("Inf") nothing counts down, so the hidden line stays hidden.
    if (m_nextLevelSeconds > 0) {
        pollingLevelObj = startRoutine(nextLevelCountdown());
    }
}

// The line is hidden first and shown again for a positive remainder. Each way out lays out the
// rows, because the line's visibility or text may have changed.
void LobbyperController::setNextLevelText(int64_t seconds)
{
    engine::Node* line = NextLevelText != nullptr ? NextLevelText->node() : nullptr;
    setShown(line, false);
    if (seconds <= 0) {
        setText(NextLevelText, "");
        LobbyperBuilder::layoutRows(this);
        return;
    }
    setShown(line, true);
    // bindDisplayMemo cuts a flight's levelDataSet and saves the full list in levelDataSetOrigin.
    // The full list has priority here, so a flight cut from 30 levels to 12 still counts 30.
    const std::size_t levels = levelDataSetOrigin.empty() ? levelDataSet.size() : levelDataSetOrigin.size();
    if (levels == 0) {
        setText(NextLevelText, Format::ToUpperAscii(LanguageText::websiteView2("global-common", "NextLevel")) + ": N/A");
        LobbyperBuilder::layoutRows(this);
        return;
    }
    if (currentLevel >= static_cast<int32_t>(levels)) {
        LobbyperBuilder::layoutRows(this);
        return;
    }
    const Json& payload = nextLevelPayloadByWatch;
    // An ante of 0 is treated like a missing one and selects the texts without an ante.
    const bool hasAnte = payload.has("ante") && PacketFields::longOr(payload.member("ante"), 0) > 0;
    const char* key = seconds >= 60 ? (hasAnte ? "next-level" : "next-level-noante")
                                    : (hasAnte ? "next-level-one" : "next-level-one-noante");
    std::string text = tournamentText(key);
    // Started minutes count as whole ones: 125 seconds give 3 and 60 give 2. From 59 down the
    // result is 1, which matches the one-minute texts chosen above.
    text = TextReplace::replaceAll(text, "%1", std::to_string(seconds / 60 + 1));
    // Levels with stakes in place of blinds carry minStakes and maxStakes, which fill the same two
    // placeholders.
    text = TextReplace::replaceAll(
        text, "%2", wholeUnits(payload.has("smallBlind") ? payload.member("smallBlind") : payload.member("minStakes")));
    text = TextReplace::replaceAll(
        text, "%3", wholeUnits(payload.has("bigBlind") ? payload.member("bigBlind") : payload.member("maxStakes")));
    text = TextReplace::replaceAll(text, "%4", hasAnte ? wholeUnits(payload.member("ante")) : std::string());
    setText(NextLevelText, text);
    LobbyperBuilder::layoutRows(this);
}

// The loop has no end of its own; setDisplayNextLevel ends it by stopping the routine's handle.
// Each continue leads back to the wait, so a pause costs one check per tick.
engine::Routine LobbyperController::nextLevelCountdown()
{
    while (true) {
        co_await engine::WaitSeconds(kNextLevelTickSeconds);
        // During this break the counter and its text stay as they are, and counting goes on from
        // the same seconds afterwards.
        if (isBreakTime) {
            continue;
        }
        // This holds in minutes 56 to 59 of the device clock. The counter is set to 0 here, so the
        // first counted tick afterwards lifts it to 1 and the one-minute text appears.
        if ((playType == "Scheduled" || isOndemand) && deviceMinute(engine()) > 55) {
            // The scheduled break at the top of the hour holds the level clock.
            m_nextLevelSeconds = 0;
            continue;
        }
        // The floor is 1 because setNextLevelText hides the line at 0. From 25 the counter goes to
        // 15, 5 and 1, and stays at 1 until a new next-level payload restarts it.
        m_nextLevelSeconds = std::max<int64_t>(1, ClampedMath::minus(m_nextLevelSeconds, 10));
        setNextLevelText(m_nextLevelSeconds);
    }
}

// ---- Synchronised break ----

void LobbyperController::setDisplaySynkBreak()
{
    if (!gameDataSet.isObject() || !holds(gameDataSet, "SyncBreak")) {
        return;
    }
    std::string text;
    if (gameDataSet.member("state").stringView() == "Running") {
        const int32_t minute = deviceMinute(engine());
        // The break starts at minute 55 of each hour. Minute 20 gives 35 to go; from minute 55 on
        // the next hour's break counts, so minute 57 gives 58. At minute 54 the result is 1 and
        // the singular text is used.
        const int32_t minutes = minute < 55 ? 55 - minute : 115 - minute;
        text = TextReplace::replaceAll(
            tournamentText(minutes <= 1 ? "next-break-one-text" : "next-break-text"), "%1", std::to_string(minutes));
    } else {
        text = tournamentText("synk-break-time");
    }
    // The stored text also tells onBreaksResult that the break line is taken, since that handler
    // leaves a displayBreakTime that isn't empty alone.
    displayBreakTime = text;
    setText(breakTimeValueTransform, text);
    setText(NextBreakText, text);
    LobbyperBuilder::layoutRows(this);
}

// ---- Chips or big blinds ----

bool LobbyperController::getPreferenceShowAsBB() const
{
    // Until the global state exists, stacks are shown in chips.
    const Global* state = Global::global;
    return state != nullptr && state->preference.member("general").member("game-options").member("amount-in-x-bb").asBool();
}

int64_t LobbyperController::getCurrentBigBlind() const
{
    // The result 0 means that no big blind is known, because the level is missing or outside the
    // list. formatChipValue then falls back to chips.
    const int64_t level = PacketFields::longOr(gameDataSet.member("level"), 0);
    if (level <= 0 || level > static_cast<int64_t>(levelDataSet.size())) {
        return 0;
    }
    const Json& row = levelDataSet[static_cast<std::size_t>(level - 1)];
    return PacketFields::longOr(row.has("bigBlind") ? row.member("bigBlind") : row.member("maxStakes"), 0);
}

std::string LobbyperController::formatChipValue(
    int64_t chipValue, const std::string& betLimitType, bool isShowAsBigBlinds, int64_t currentBigBlind)
{
    // Empty stacks give an empty text rather than a zero, and so does any stack in a tournament
    // without betting.
    if (chipValue <= 0 || betLimitType == "No Betting") {
        return {};
    }
    // The preference alone isn't enough. A big blind of 0 can't serve as a unit, so the value is
    // shown in chips instead.
    if (isShowAsBigBlinds && currentBigBlind > 0) {
        return Format::FormatChipsAsBigBlinds(chipValue, currentBigBlind, true);
    }
    return chipText(chipValue);
}

void LobbyperController::updateStackDisplay()
{
    if (!gameDataSet.isObject() || !gameDetailSet.isObject()
        || (smallestStackValueTransform == nullptr && averageStackValueTransform == nullptr
            && largestStackValueTransform == nullptr)) {
        return;
    }
    const bool asBigBlinds = getPreferenceShowAsBB();
    const int64_t bigBlind = asBigBlinds ? getCurrentBigBlind() : 0;
    const std::string limit = PacketFields::textOf(gameDataSet.member("betLimitType"));
    // The shared path of the three stacks: read, round if asked, format, store under the display
    // key and show. When the details lack the key, both the stored and the shown text stay as they
    // were.
    const auto show = [&](std::string_view key, std::string_view displayKey, engine::Text* text, bool roundToUnits) {
        if (!gameDetailSet.has(key)) {
            return;
        }
        int64_t value = PacketFields::longOr(gameDetailSet.member(key), 0);
        if (roundToUnits) {
            // Whole units, halves to the even neighbour; beyond any real stack the value stays.
            if (value > -kLargestRounded && value < kLargestRounded) {
                // With the default rounding mode 12350 becomes 123.5, then 124 and 12400, while
                // 12250 becomes 122.5, then 122 and 12200.
                value = static_cast<int64_t>(std::nearbyint(static_cast<double>(value) / 100.0)) * 100;
            }
        }
        const std::string shown = formatChipValue(value, limit, asBigBlinds, bigBlind);
        gameDetailSet.set(displayKey, shown);
        setText(text, shown);
    };
    show("largestStack", "displayLargestStack", largestStackValueTransform, false);
    show("smallestStack", "displaySmallestStack", smallestStackValueTransform, false);
    show("averageStack", "displayAverageStack", averageStackValueTransform, true);
}

// Stores the texts in the rows and draws nothing itself. The big blind is looked up once for the
// whole list; while it is 0, the rows hold chips even with the big-blind preference on.
void LobbyperController::refreshTablesDisplayData()
{
    if (tableDataSet.empty() || !gameDataSet.isObject()) {
        return;
    }
    const bool asBigBlinds = getPreferenceShowAsBB();
    const int64_t bigBlind = getCurrentBigBlind();
    const std::string limit = PacketFields::textOf(gameDataSet.member("betLimitType"));
    for (Json& row : tableDataSet) {
        row.set("displayLargestStack",
            formatChipValue(PacketFields::longOr(row.member("largestStack"), 0), limit, asBigBlinds, bigBlind));
        row.set("displaySmallestStack",
            formatChipValue(PacketFields::longOr(row.member("smallestStack"), 0), limit, asBigBlinds, bigBlind));
    }
}

void LobbyperController::refreshRanksDisplayData()
{
    if (rankDataSet.empty() || !gameDataSet.isObject()) {
        return;
    }
    const bool asBigBlinds = getPreferenceShowAsBB();
    const int64_t bigBlind = getCurrentBigBlind();
    const std::string limit = PacketFields::textOf(gameDataSet.member("betLimitType"));
    for (auto& [key, row] : rankDataSet) {
        // A row with a rank belongs to an entry that is out, as onRanksResult reads it too, so it
        // gets no chip text.
        if (!row.has("rank")) {
            row.set("displayChip", formatChipValue(PacketFields::longOr(row.member("chip"), 0), limit, asBigBlinds, bigBlind));
        }
    }
}

// ---- More information ----

std::string LobbyperController::linkedMemo(const std::string& memo)
{
    // The static patterns are compiled on first use and kept for later memos. This one decides
    // whether there is work at all: a memo without an anchor that carries an address goes back
    // unchanged.
    static const std::regex anchorWithAddress(R"(<a.+\s*href\s*=\s*['"]?[^'"\s>]+)");
    if (!std::regex_search(memo, anchorWithAddress)) {
        return memo;
    }
    static const std::regex address(R"((https?://|www\.)[A-Za-z0-9\-_./?=&]+)");
    static const std::regex anchor(R"(<a[^>]*>(.*?)</a>)");
    static const std::regex tag(R"(<.*?>)");
    static const std::regex inner(R"(>(.*?)<)");
    static const std::regex lineBreak(R"(\r\n|\r|\n)");
    std::vector<std::string> addresses;
    // Addresses and anchors are collected separately and paired by position. An anchor whose
    // visible label is itself an address yields two addresses for one anchor, so the loop below
    // runs out of anchors and returns the memo unchanged.
    for (auto found = std::sregex_iterator(memo.begin(), memo.end(), address); found != std::sregex_iterator(); ++found) {
        addresses.push_back(found->str());
    }
    std::vector<std::string> anchors;
    for (auto found = std::sregex_iterator(memo.begin(), memo.end(), anchor); found != std::sregex_iterator(); ++found) {
        anchors.push_back(found->str());
    }
    // Formatting tags go together with the anchors. What remains is plain text, in which the
    // labels are looked up and wrapped again.
    std::string text = std::regex_replace(memo, tag, "");
    for (std::size_t index = 0; index < addresses.size(); ++index) {
        if (index >= anchors.size()) {
            // An address without an anchor of its own pairs with nothing: the text stays as it is.
            return memo;
        }
        std::smatch label;
        // The label is the text between the anchor's first closing bracket and the next opening
        // one. If the label sits inside a further tag, that stretch is empty and the label stays
        // plain text.
        if (!std::regex_search(anchors[index], label, inner)) {
            continue;
        }
        const std::string name = std::regex_replace(label[1].str(), lineBreak, "<br>");
        if (!name.empty()) {
            text = TextReplace::replaceAll(text, name, linkMarkup(addresses[index], name));
        }
    }
    return text;
}

// The games, details and levels handlers each call this, and it does nothing until all three data
// sets are there. The memo is built from scratch each time, so a repeated call replaces the text
// instead of adding to it.
void LobbyperController::bindDisplayMemo()
{
    if (!gameDetailSet.isObject() || !gameDataSet.isObject() || levelDataSet.empty()) {
        return;
    }
    const bool isMultiDay = holds(gameDataSet, "MultiDay");
    const bool isFlight = isMultiDay && gameDataSet.has("upperTournamentNumber");
    const bool isMultiDayMain = isMultiDay && !gameDataSet.has("upperTournamentNumber");
    const std::string startChips = wholeUnits(gameDetailSet.member("startChip"));
    // Despite its key, startLevel holds the interval of the first level, stored by onLevelsResult.
    // The fallback is 5.
    int64_t interval = startLevelInfo.has("startLevel") ? PacketFields::longOr(startLevelInfo.member("startLevel"), 5) : 5;
    const Json& dayStarts = gameDetailSet.member("multiDayStartLevel");
    if (isMultiDayMain && dayStarts.isArray() && dayStarts.size() > 1) {
        // For a multi-day main event the interval comes from the level at which the second
        // day-start entry points, in match round 1. Without such a level the first level's
        // interval stays.
        for (const Json& level : levelDataSet) {
            if (level.member("ordinal") == dayStarts[1] && PacketFields::longOr(level.member("matchRound"), 0) == 1) {
                interval = PacketFields::longOr(level.member("interval"), interval);
            }
        }
    }
    const Json& lateLevels = gameDetailSet.member("lateRegistrableLevel");
    const bool hasLateRegistration = gameDetailSet.has("lateRegistrableLevel");
    const char* key = hasLateRegistration ? (isMultiDayMain ? "starting-chip-with-blind-level-multiday" : "starting-chip-with-blind-level")
                                          : (isMultiDayMain ? "starting-chip-with-blind-level-not-lr-multi-day"
                                                            : "starting-chip-with-blind-level-not-lr");
    std::string startLine = tournamentText(key);
    if (hasLateRegistration && lateLevels.size() > 1) {
        startLine = TextReplace::replaceAll(startLine, "%3", PacketFields::textOf(lateLevels[1]));
    }
    startLine = TextReplace::replaceAll(startLine, "%1", startChips);
    startLine = TextReplace::replaceAll(startLine, "%2", std::to_string(interval));
    const Json& lastStanding = gameDetailSet.member("lastStandingLevel");
    if (isFlight && lastStanding.isArray() && lastStanding.size() > 1) {
        const int64_t keep = PacketFields::longOr(lastStanding[1], 0);
        // The full list is saved before the cut. The strict comparison makes repeated calls
        // harmless: with 30 levels and 12 to keep, the first call leaves 12, and the next finds
        // that 12 is not below 12, so the saved list isn't overwritten by the short one.
        if (keep >= 0 && keep < static_cast<int64_t>(levelDataSet.size())) {
            levelDataSetOrigin = levelDataSet;
            levelDataSet.resize(static_cast<std::size_t>(keep));
        }
    }
    std::string memo;
    const std::string limit = PacketFields::textOf(gameDataSet.member("betLimitType"));
    if (gameDataSet.has("betLimitType") && limit != "No Betting" && !isLiveEvent && !startLine.empty()) {
        memo += startLine + "<br><br>";
    }
    if (holds(gameDataSet, "FinalTableReplay")) {
        const std::string address = Global::global != nullptr
            ? PacketFields::textOf(Global::global->websiteConfig.member("siteUrl").member("desktopWebsite").member("streamingFinalTable"))
            : std::string();
        memo += linkMarkup(address, tournamentText("final-table-streaming-available")) + "<br><br>";
    }
    memo += linkedMemo(PacketFields::textOf(gameDetailSet.member("memo").member("text")));
    gameDetailSet.set("displayMemo", memo);
    if (auto* panel = moreInfoPanelTransform != nullptr ? moreInfoPanelTransform->getComponent<TournamentMoreInfoPanelController>()
                                                        : nullptr) {
        panel->bindText(memo);
    }
}

// ---- Prizes ----

void LobbyperController::setDisplayPrizeStructureForGuaranteedTT()
{
    if (!isGuaranteedTT || selectedStructure.empty() || prizeDataSet.empty()) {
        return;
    }
    Json rows = displayRatesPerEnrollments.member(selectedStructure);
    if (!rows.isArray() || rows.size() == 0) {
        return;
    }
    std::string places = PacketFields::textOf(prizeDataSet.front().member("places"));
    const std::size_t dash = places.find(" - ");
    // A range with equal ends is written as one place: "5 - 5" becomes "5", while "5 - 9" stays.
    if (dash != std::string::npos && places.substr(0, dash) == places.substr(dash + 3)) {
        places = places.substr(0, dash);
    }
    Json first = rows[0];
    first.set("order", places);
}

void LobbyperController::bindMultiDayPrize()
{
    if (!isMultiday || !isCashBack) {
        return;
    }
    int64_t total = 0;
    int64_t amount = 0;
    for (std::size_t index = 0; index < prizeDataSet.size(); ++index) {
        const Json& row = prizeDataSet[index];
        const Json& prizes = row.member("prizes");
        // A row counts when its first prize is a ticket and its second is cash. The size is tested
        // before the two entries are read.
        const bool counts = row.has("places") && prizes.isArray() && prizes.size() > 1
            && prizes[0].member("type").stringView() == "Ticket" && prizes[1].member("type").stringView() == "Cash";
        if (!counts) {
            continue;
        }
        const std::string places = PacketFields::textOf(row.member("places"));
        const std::size_t dash = places.find(" - ");
        // The separator is three characters long, hence the offset. Both ends belong to the range,
        // so "1 - 9" adds 9 places and "10 - 18" another 9, which makes the rank text "1 - 18".
        if (dash != std::string::npos) {
            const int64_t first = PacketFields::longOr(Json(places.substr(0, dash)), 0);
            const int64_t last = PacketFields::longOr(Json(places.substr(dash + 3)), 0);
            total = ClampedMath::plus(total, ClampedMath::plus(ClampedMath::minus(last, first), 1));
        }
        if (index == 0) {
            // The cash amount comes from the first row, less the flight prize if the details name
            // one: 50000 less 10000 leaves 40000.
            amount = PacketFields::longOr(prizes[1].member("value"), 0);
            if (gameDetailSet.has("flightPrize")) {
                amount = ClampedMath::minus(amount, PacketFields::longOr(gameDetailSet.member("flightPrize"), 0));
            }
        }
    }
    // Without counted places both texts are cleared, so nothing from an earlier prizes answer
    // lingers.
    if (total > 0) {
        multiDay1Rank = "1 - " + std::to_string(total);
        multiDay1Prize = TextReplace::replaceAll(
            tournamentText("multiday-entry-prize"), "%1", Format::CentLongFlexFormatWithCent(amount, true, -1));
    } else {
        multiDay1Rank.clear();
        multiDay1Prize.clear();
    }
}

void LobbyperController::adjustPromoFeeValuePosX()
{
    if (promoFeeGroupTransform == nullptr || !promoFeeGroupTransform->activeSelf() || promoFeeValueTransform == nullptr
        || promoFeeInfoBtnTransform == nullptr) {
        return;
    }
    engine::Node* value = promoFeeValueTransform->node();
    auto& button = promoFeeInfoBtnTransform->transform();
    // The button follows the value's text width: a value at 120 with a width of 45 puts it at 175.
    // Both are local positions, so the sum holds while the two nodes share the same local space.
    button.localPosition.x = value->transform().localPosition.x + promoFeeValueTransform->preferredWidth() + 10;
}

void LobbyperController::scopeSpinOff()
{
    // The games, details and prizes handlers each set their flag and then call this, so whichever
    // answer comes last takes the spinner off.
    if (!isGetFirstGameData || !isGetFirstGameDetail || !isGetFirstPrizes) {
        return;
    }
    const CommonUiZephraRegisterPopup* sheet = CommonUiZephraRegisterPopup::zephraRegisterPopup;
    const CommonUiPopup* box = CommonUiPopup::popup;
    // An open register sheet or popup leaves the spinner alone. Nothing is scheduled for later
    // here, so another call has to take it off.
    if ((sheet != nullptr && sheet->isOpend()) || (box != nullptr && !box->getHidden())) {
        return;
    }
    spinOff();
}
