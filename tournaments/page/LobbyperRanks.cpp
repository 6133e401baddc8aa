// The tournament page's levels, breaks and ranks answers (blind levels with the first level's
// figures, the break line, the ranking with awards and stack figures) and the timer packets of
// the watched table that restart the page's next-level, break and suspension timers.
#include "core/ClampedMath.h"
#include "core/Common.h"
#include "core/Global.h"
#include "core/TextReplace.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "tournaments/lists/SpinToGetInPanelController.h"
#include "tournaments/page/LobbyperBuilder.h"
#include "tournaments/page/LobbyperController.h"
#include "tournaments/page/LobbyperFields.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

using engine::Json;
using namespace lobbyper_fields;

// Blinds, stakes and antes all pass through here, so the figures of a level read alike in the list
// and in the start-level line.
std::string chipText(const Json& value)
{
    return Format::CentLongFlexFormatWithCent(cents(value), false, -1);
}

// Lets numbers be compared as text: 7 at width 5 becomes "00007". A minus sign would upset that
// order, which is why the chip sort key clamps its values to 0 first.
std::string padded(int64_t value, int32_t width)
{
    return Common::pad(std::to_string(value), width, '0');
}

// A pause's remaining seconds; none when it is absent, "Inf" or below 1, which ends the pause.
std::optional<int32_t> remainingSeconds(const Json* value)
{
    // The pointer comes straight from a find, so null stands for an absent field.
    if (value == nullptr || value->stringView() == "Inf") {
        return std::nullopt;
    }
    const int64_t seconds = PacketFields::longOr(*value, 0);
    if (seconds < 1) {
        return std::nullopt;
    }
    // A longer pause is capped at the largest int32_t; a plain cast could turn it into a negative
    // time.
    return static_cast<int32_t>(std::min<int64_t>(seconds, std::numeric_limits<int32_t>::max()));
}

// The award's text for display, and the middle piece of the orderRank key, which sits between the
// padded rank and the padded row index. The piece points at a string literal, so nothing has to be
// freed.
struct Award {
    std::string text;
    const char* middle;
};

// The award a finished player's prizes read as, and where it sorts among the finished rows.
Award awardOf(const Json& row, bool isCurrency)
{
    const Json& prizes = row.member("prizes");
    const std::size_t count = prizes.size();
    const auto typeAt = [&](std::size_t index) { return prizes[index].member("type").stringView(); };
    const auto valueAt = [&](std::size_t index) { return cents(prizes[index].member("value")); };
    const std::string entry = tournamentText("Entry");
    // The branches run from the most specific prize mix to the most general, and the first match
    // wins; the single-prize fallbacks further down would otherwise swallow the combinations.
    if (count == 1 && typeAt(0) == "Ticket") {
        return {entry, "-2"};
    }
    // Two cash prizes show as one sum, so 500 and 250 read as 750 cents. The addition clamps
    // instead of overflowing.
    if (count == 2 && typeAt(0) == "Cash" && typeAt(1) == "Cash") {
        return {moneyText(ClampedMath::plus(valueAt(0), valueAt(1)), isCurrency), "-3"};
    }
    // Has to stand before the ticket-and-cash branches: when the row carries a cashBack, that
    // amount replaces the "entry + cash" text they would give.
    if (count > 1 && (typeAt(0) == "Ticket" || typeAt(1) == "Ticket") && row.has("cashBack")) {
        return {moneyText(cents(row.member("cashBack")), isCurrency), "-3"};
    }
    if (count == 2 && typeAt(0) == "Cash" && typeAt(1) == "Ticket") {
        return {entry + "+" + moneyText(valueAt(0), isCurrency), "-1"};
    }
    // The same pair in the other order; the cash is now the second prize, while the text still
    // puts the entry first.
    if (count == 2 && typeAt(0) == "Ticket" && typeAt(1) == "Cash") {
        return {entry + "+" + moneyText(valueAt(1), isCurrency), "-1"};
    }
    // Reached by a single cash prize and by longer lists that begin with cash; only the first
    // amount is shown.
    if (typeAt(0) == "Cash") {
        return {moneyText(valueAt(0), isCurrency), "-3"};
    }
    if (typeAt(0) == "TournamentDollars") {
        return {Format::centToTournamentDollor(valueAt(0)), "-3"};
    }
    // Prizes of other kinds, or in other mixes, read as plain "Finished".
    return {tournamentText("Finished"), "-1"};
}

} // namespace

// ---- Levels ----

void LobbyperController::onLevelsResult(const Json& payload)
{
    if (!isForGame(payload, gameNumber) || !gameDataSet.isObject()) {
        return;
    }
    // The levels are asked once a page load; a second answer replaces them rather than doubling them.
    levelDataSet.clear();
    // A live event keeps an empty level list and skips the display updates below.
    if (isLiveEvent) {
        return;
    }
    const bool isRoundup = gameDataSet.member("matchType").stringView() == "Roundup";
    for (const auto& [key, element] : payload.member("elements").members()) {
        if (!element.isObject()) {
            continue;
        }
        // Works on a copy, so the display fields added below stay out of the payload.
        Json level = element.clone();
        // A level without blinds is described by its stakes: minStakes and maxStakes then fill the
        // small and big blind texts.
        const bool hasBlinds = level.has("smallBlind");
        // Handles, not references: setting the display fields below may move the members.
        const Json small = hasBlinds ? level.member("smallBlind") : level.member("minStakes");
        const Json big = hasBlinds ? level.member("bigBlind") : level.member("maxStakes");
        // Only the opening level of the first round feeds the start-level line. An absent ordinal
        // or matchRound reads as 0 and does not match.
        if (PacketFields::longOr(level.member("ordinal"), 0) == 1 && PacketFields::longOr(level.member("matchRound"), 0) == 1) {
            Json blinds = Json::object();
            blinds.set("smallBlind", chipText(level.member("smallBlind")));
            blinds.set("bigBlind", chipText(level.member("bigBlind")));
            if (level.has("ante")) {
                blinds.set("ante", chipText(level.member("ante")));
            }
            startLevelInfo = Json::object();
            startLevelInfo.set("displayStartLevel", blinds);
            startLevelInfo.set("displayLevelInterval",
                TextReplace::replaceAll(tournamentText("blind-interval"), "{INTERVAL}", PacketFields::textOf(level.member("interval"))));
            startLevelInfo.set("startLevel", level.member("interval").clone());
        }
        level.set("displaySmallBlind", chipText(small));
        level.set("displayBigBlind", chipText(big));
        if (level.has("ante")) {
            level.set("displayAnte", chipText(level.member("ante")));
        } else {
            // Gives each level an ante, so a reader of levelDataSet finds 0 rather than a missing
            // field.
            level.set("ante", 0);
        }
        // In a Roundup the ordinal is prefixed with the round: round 2, ordinal 3 shows as "2-3";
        // elsewhere it is just "3".
        level.set("displayLevel", isRoundup && level.has("matchRound")
                ? PacketFields::textOf(level.member("matchRound")) + "-" + PacketFields::textOf(level.member("ordinal"))
                : PacketFields::textOf(level.member("ordinal")));
        levelDataSet.push_back(level);
    }
    setDisplayLevel();
    // A next-level payload and time may already be held from the watched table; they are shown
    // again now that levelDataSet is filled.
    if (!nextLevelPayloadByWatch.isEmpty() && !nextLevelRemainedTimeByWatch.empty()) {
        setDisplayNextLevel(nextLevelPayloadByWatch, nextLevelRemainedTimeByWatch);
    }
    updateStackDisplay();
    bindDisplayMemo();
    if (auto* spin = spinToGetInPanelTransform != nullptr ? spinToGetInPanelTransform->getComponent<SpinToGetInPanelController>()
                                                          : nullptr) {
        spin->updateSpinData(gameNumber, gameDataSet.member("buyInMethods"));
    }
    // Comes last, after the texts above have been set, so the rows are laid out around their new
    // content.
    LobbyperBuilder::layoutRows(this);
}

// ---- Breaks ----

void LobbyperController::onBreaksResult(const Json& payload)
{
    if (!isForGame(payload, gameNumber)) {
        return;
    }
    // Breaks are replaced by each answer, unlike the ranks, which are merged with the earlier
    // ones.
    breakDataSet.clear();
    for (const auto& [key, element] : payload.member("elements").members()) {
        breakDataSet.push_back(element);
    }
    // Once displayBreakTime has a text, later answers refresh breakDataSet but leave the line as
    // it is.
    if (!gameDataSet.isObject() || !gameDataSet.has("displayGroup") || !displayBreakTime.empty()) {
        return;
    }
    if (holds(gameDataSet, "SyncBreak")) {
        setDisplaySynkBreak();
        return;
    }
    std::string text;
    // The line describes the first break only; its duration and interval fill the two placeholders
    // one after the other.
    if (!breakDataSet.empty() && gameDataSet.member("displayState").stringView() != "Late Registering") {
        text = TextReplace::replaceAll(tournamentText("break-time"), "{DURATION}",
            PacketFields::textOf(breakDataSet.front().member("duration")));
        text = TextReplace::replaceAll(text, "{INTERVAL}", PacketFields::textOf(breakDataSet.front().member("interval")));
    } else {
        text = tournamentText("break-not-configured");
    }
    displayBreakTime = text;
    setText(breakTimeValueTransform, text);
    setText(NextBreakText, text);
    LobbyperBuilder::layoutRows(this);
}

// ---- Ranks ----

void LobbyperController::onRanksResult(const Json& payload)
{
    if (!isForGame(payload, gameNumber)) {
        return;
    }
    // Answers gather in rankDataSetOrigin, and the keyed rows and their order are rebuilt from it
    // each time, so no stale key survives.
    rankDataSetOrigin = mergeDataSet(rankDataSetOrigin, payload);
    rankDataSet.clear();
    rankDataSetKeys.clear();
    int64_t position = 0;
    for (const auto& [key, row] : rankDataSetOrigin.members()) {
        if (!row.isObject()) {
            continue;
        }
        // Chips, then rank, then position, each padded so that the text order is the numbers'.
        const std::string sortKey = padded(std::max<int64_t>(0, cents(row.member("chip"))), 20) + "-"
            + padded(std::max<int64_t>(0, PacketFields::longOr(row.member("rank"), 0)), 10) + "-" + padded(position++, 10);
        // The position at the end of the key keeps it unique: two players with equal chips and
        // rank would otherwise overwrite each other.
        rankDataSet[sortKey] = row;
        rankDataSetKeys.push_back(sortKey);
    }
    // Ascending text order, then reversed, puts the biggest stack first: 3000, 1500, 0.
    std::sort(rankDataSetKeys.begin(), rankDataSetKeys.end());
    std::reverse(rankDataSetKeys.begin(), rankDataSetKeys.end());
    rankOrderDataSet.clear();
    for (const std::string& sortKey : rankDataSetKeys) {
        rankOrderDataSet.push_back(rankDataSet[sortKey]);
    }
    // Without the game's data the rows are sorted but get no display fields, and the counters and
    // flags keep their former values.
    if (!gameDataSet.isObject()) {
        return;
    }
    const bool isCurrency = isCurrencyOf(gameDataSet);
    const bool isRoundup = gameDataSet.member("matchType").stringView() == "Roundup";
    const std::string limit = PacketFields::textOf(gameDataSet.member("betLimitType"));
    const bool asBigBlinds = getPreferenceShowAsBB();
    const int64_t bigBlind = asBigBlinds ? getCurrentBigBlind() : 0;
    // Stays empty when there is no global object; the isMine test then fails for each row, so a
    // nameless row is not taken for the player.
    const std::string me = Global::global != nullptr ? PacketFields::textOf(Global::global->profile.member("externalName")) : "";
    isRanked = false;
    isParticipated = false;
    hasFlight = false;
    bool isMeFinished = false;
    bool isMePlaying = false;
    int32_t finished = 0;
    // Seeded with the opposite extremes so that the first counted chip replaces both.
    int64_t largest = std::numeric_limits<int64_t>::min();
    int64_t smallest = std::numeric_limits<int64_t>::max();
    int64_t sum = 0;
    int64_t counted = 0;
    Json previousChip;
    bool hasPrevious = false;
    int64_t index = 0;
    for (const std::string& sortKey : rankDataSetKeys) {
        Json& row = rankDataSet[sortKey];
        const bool isMine = !me.empty() && PacketFields::textOf(row.member("name")) == me;
        // The presence of a rank field, not its value, marks a player as out.
        const bool isFinished = row.has("rank");
        if (isFinished) {
            ++finished;
            row.remove("tableNumber");
            const int64_t rank = PacketFields::longOr(row.member("rank"), 0);
            std::string middle = "-1";
            row.set("displayChip", tournamentText("Finished"));
            row.set("displayRank", rank);
            row.set("isFinished", true);
            isMeFinished = isMeFinished || isMine;
            if (row.member("prizes").size() > 0) {
                const Award award = awardOf(row, isCurrency);
                row.set("displayAward", award.text);
                middle = award.middle;
            }
            // Rank 3 with a cash award at index 7 gives "00003-300007". Within one rank, text
            // order puts "-1" before "-2" before "-3", and the index settles what is left.
            row.set("orderRank", padded(rank, 5) + middle + padded(index, 5));
        } else {
            isMePlaying = isMePlaying || isMine;
            const int64_t chip = cents(row.member("chip"));
            row.set("displayChip", formatChipValue(chip, limit, asBigBlinds, bigBlind));
            if (isRoundup) {
                row.set("displayRank", "-");
            } else {
                // The index starts at 0 and places at 1. Rows run from the biggest stack down, so
                // the index is the player's current place.
                row.set("displayRank", index + 1);
                row.set("orderRank", padded(index + 1, 5) + "-3" + padded(index, 5));
            }
            row.set("isFinished", false);
            // A row without a chip field stays out of the figures, where it would distort the
            // smallest and average stack.
            if (row.has("chip")) {
                largest = std::max(largest, chip);
                smallest = std::min(smallest, chip);
                sum = ClampedMath::plus(sum, chip);
                ++counted;
            }
        }
        isParticipated = isParticipated || isMine;
        // Rows are in chip order, so comparing each with the one before it is enough to find a
        // difference; one finished player also rules out equal stacks.
        if (isFinished || (hasPrevious && !(previousChip == row.member("chip")))) {
            isSameChips = false;
        }
        previousChip = row.member("chip");
        hasPrevious = true;
        row.set("displayBounty", row.has("acquiredBounty") ? moneyText(cents(row.member("acquiredBounty")), isCurrency) : std::string());
        if (row.has("flight")) {
            row.set("displayFlight", moneyText(cents(row.member("flight")), isCurrency));
            hasFlight = true;
        }
        const std::string name = PacketFields::textOf(row.member("name"));
        // The count leaves out the first entry, so a reEnterCount of 2 shows as "name * 3".
        row.set("displayName", row.has("reEnterCount")
                ? name + " * " + std::to_string(ClampedMath::plus(PacketFields::longOr(row.member("reEnterCount"), 0), 1))
                : name);
        dealMakingDealt = PacketFields::boolOr(row.member("dealt"), false);
        ++index;
    }
    // Guards the division below, and keeps the seed extremes from being shown when no row had
    // chips.
    if (counted > 0) {
        m_stackFigures = Json::object();
        m_stackFigures.set("largestStack", largest);
        m_stackFigures.set("smallestStack", smallest);
        m_stackFigures.set("averageStack", sum / counted);
        // The figures are kept in m_stackFigures even when the details are not there yet; they are
        // copied into the details only once those are an object.
        if (gameDetailSet.isObject()) {
            for (const auto& [key, figure] : m_stackFigures.members()) {
                gameDetailSet.set(key, figure.clone());
            }
            updateStackDisplay();
        }
    }
    // With re-entries a player can have a finished row and a playing one; being still in play
    // anywhere outweighs having finished.
    if (isMeFinished && !isMePlaying) {
        isTakeMySeat = false;
        isRanked = true;
        if (gameDataSet.member("registrationState").stringView() == "Registering") {
            // A busted player may buy in again: ask whether a re-entry is open.
            askReentranceState();
        }
    }
    // Also read by OnClickStructureBtn for its entrant count. Here 50 rows with 12 finished leave
    // 38 remaining.
    rankedCount = finished;
    setText(remainingValueTransform, std::to_string(static_cast<int64_t>(rankDataSetKeys.size()) - rankedCount));
    updateButtonsStatus();
    LobbyperBuilder::layoutRows(this);
}

// ---- Timer packets of the watched table ----

void LobbyperController::onTableState(const Json& payload)
{
    // A packet without a game number reads as -1, so it does not match the page's game and is
    // dropped.
    const Json* states = payload.find("states");
    if (states == nullptr || PacketFields::intOr(payload.member("gameNumber"), -1) != gameNumber) {
        return;
    }
    // Handled apart from the pauses below, since one packet may carry both a level change and a
    // pause.
    if (const Json* levelUp = states->find("LevelUpReady")) {
        setDisplayNextLevel(payload.member("nextLevel"), PacketFields::textOf(*levelUp));
    }
    // A multi-day suspension takes precedence: when it is present, the ordinary break states in
    // the same packet are not looked at. An ended pause reaches the timer as 0 seconds.
    if (const Json* suspension = states->find("MultiDayBreakTime")) {
        suspendTimeTimer(remainingSeconds(suspension).value_or(0));
    } else if (const Json* pause = states->find("BreakTime") != nullptr ? states->find("BreakTime") : states->find("TobrinEventBreakTime")) {
        breakTimeTimer(remainingSeconds(pause).value_or(0));
    }
}

void LobbyperController::onBreakTime(const Json& payload)
{
    const bool isMultiDay = PacketFields::boolOr(payload.member("isMultiDay"), false);
    const std::optional<int32_t> seconds = remainingSeconds(payload.find("remainedTime"));
    // No remaining time means the pause is over; only the timer and flag of the kind named by
    // isMultiDay are cleared, and the other keeps running.
    if (!seconds) {
        if (isMultiDay) {
            suspendTimerObj.stop();
            isSuspended = false;
        } else {
            breakTimerObj.stop();
            isBreakTime = false;
        }
        return;
    }
    if (isMultiDay) {
        suspendTimeTimer(*seconds);
    } else if (!isSuspended) {
        // A break does not start its timer during a suspension, while a suspension starts
        // regardless of a running break.
        breakTimeTimer(*seconds);
    }
}

// Event breaks share the timer and flag of ordinary breaks, so the end of one also ends a running
// ordinary break. As there, a suspension keeps a new one from starting.
void LobbyperController::onEventBreakTime(const Json& payload)
{
    const std::optional<int32_t> seconds = remainingSeconds(payload.find("remainedTime"));
    if (!seconds) {
        breakTimerObj.stop();
        isBreakTime = false;
    } else if (!isSuspended) {
        breakTimeTimer(*seconds);
    }
}
