// The tournament list's rules on the data sets' game elements.
#include "tournaments/lists/TournamentListRules.h"

#include "core/CivilTime.h"
#include "core/ClampedMath.h"
#include "core/DateFormat.h"
#include "core/Format.h"
#include "core/FormatError.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "lobby/TournamentFilterDocument.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using engine::Json;
using Rules = TournamentListRules;

constexpr std::string_view kAllinOrFold = "All-in or Fold Limit";
constexpr std::string_view kRegistering = "Registering";
constexpr std::string_view kRunning = "Running";
constexpr std::string_view kAnnounced = "Announced";
constexpr std::string_view kFinished = "Finished";
constexpr std::string_view kCancelled = "Cancelled";
// A start within this many milliseconds is near enough for play-now.
constexpr int64_t kPlayNowStartMillis = 600001;

// A member every element carries; its absence makes the element unreadable.
const Json& required(const Json& element, std::string_view key)
{
    const Json* value = element.find(key);
    if (value == nullptr) {
        throw FormatError("a tournament element has no \"" + std::string(key) + "\"");
    }
    return *value;
}

std::string_view textOf(const Json& element, std::string_view key)
{
    return element.member(key).stringView();
}

std::string_view requiredText(const Json& element, std::string_view key)
{
    return required(element, key).stringView();
}

// A number the rule reads without a presence check: an integer, or a text that prints as one.
int64_t requiredLong(const Json& element, std::string_view key)
{
    const Json& value = required(element, key);
    return value.isInt() ? value.asInt() : Format::ToLong(value);
}

std::optional<int64_t> optionalLong(const Json& value)
{
    if (value.isInt()) {
        return value.asInt();
    }
    if (value.isEmpty() || value.isNull()) {
        return std::nullopt;
    }
    return Format::ToLong(value);
}

bool flagOf(const Json& element, std::string_view key)
{
    const Json* value = element.find(key);
    return value != nullptr && value->asBool();
}

bool isOn(const Json& section, std::string_view key)
{
    return section.member(key).asBool();
}

bool holdsIn(const Json& displayGroup, std::string_view word)
{
    for (const Json& item : displayGroup.items()) {
        if (item.stringView() == word) {
            return true;
        }
    }
    return false;
}

std::string padded(int64_t number, std::size_t width)
{
    std::string text = std::to_string(number);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

std::string tournamentText(std::string_view key)
{
    return LanguageText::websiteView2("tournament", key);
}

std::string commonText(std::string_view key)
{
    return LanguageText::websiteView2("global-common", key);
}

std::string numberText(const Json& value)
{
    return value.isString() ? value.asString() : value.dump();
}

std::string commaText(const Json& value)
{
    return Format::KeyPadCommmaFormat(numberText(value), false, -1, false);
}

bool isRegisteringState(const Json& element)
{
    return requiredText(element, "registrationState") == kRegistering;
}

// The marks the order keys read, as the display preparation writes them.
struct OrderMarks {
    bool isRegistered = false;
    bool isWendral = false;
    bool isOndemand = false;
    bool hasOndemand = false;
    bool isLiveEvent = false;

    explicit OrderMarks(const Json& element)
        : isRegistered(flagOf(element, "isRegisteredThisGame"))
        , isWendral(flagOf(element, "isWendral"))
        , isOndemand(flagOf(element, "isOndemand"))
        , hasOndemand(element.has("isOndemand"))
        , isLiveEvent(flagOf(element, "isLiveEvent"))
    {
    }
};

// The first of "startTime", "startedTime" and "finishedTime" the element has.
const Json* firstTimeOf(const Json& element)
{
    for (std::string_view key : {"startTime", "startedTime", "finishedTime"}) {
        if (const Json* time = element.find(key)) {
            return time;
        }
    }
    return nullptr;
}

} // namespace

bool TournamentListRules::Context::isPlayNow() const
{
    return stakes.member("playNow").asBool();
}

// ---- Element facts ----

bool TournamentListRules::holds(const Json& element, std::string_view word)
{
    return holdsIn(element.member("displayGroup"), word);
}

bool TournamentListRules::isPrivate(const Json& element)
{
    return holds(element, "PrivateTab") || holds(element, "Private");
}

bool TournamentListRules::isTicketSatellite(const Json& element)
{
    return flagOf(element, "isGuaranteed") && holds(element, "TicketPayout") && !holds(element, "MultiDay");
}

bool TournamentListRules::isLateRegistration(const Json& element)
{
    return requiredText(element, "state") == kRunning && isRegisteringState(element);
}

bool TournamentListRules::isTimedLateRegistration(const Json& element)
{
    return element.has("lateRegisterableDuration") && element.has("levelStartedTime") && textOf(element, "state") == kRunning
        && textOf(element, "registrationState") == kRegistering;
}

bool TournamentListRules::isDayOneFlight(const Json& element)
{
    return isRegisteringState(element) && !element.has("upperTournamentNumber") && holds(element, "MultiDay");
}

int64_t TournamentListRules::buyInOf(const Json& element)
{
    return optionalLong(element.member("buyInMethods").member("buyIn")).value_or(0);
}

int64_t TournamentListRules::buyInWithFeeOf(const Json& element)
{
    const int64_t fee = optionalLong(element.member("buyInMethods").member("buyInFee")).value_or(0);
    return ClampedMath::plus(buyInOf(element), std::max<int64_t>(fee, 0));
}

// ---- The basic filters ----

bool TournamentListRules::isBasicFilter(const Json& element, const Context& context)
{
    const std::string_view playType = textOf(element, "playType");
    const bool isAllinOrFold = textOf(element, "betLimitType") == kAllinOrFold;
    if (context.isSitGoTab()) {
        return ((!isAllinOrFold || context.isNextPhaseAccount) && playType == "SitGo" && !holds(element, "Lottery"))
            || holds(element, "Zone");
    }
    if (context.isNextPhaseAccount) {
        return playType == "Scheduled" || (playType == "SitGo" && holds(element, "OnDemand"));
    }
    return !isAllinOrFold
        && (playType == "Scheduled" || (playType == "SitGo" && holds(element, "OnDemand") && holds(element, "Steps")));
}

bool TournamentListRules::filterDisplayType(const Json& element, const Context& context)
{
    const bool isOpen = context.isSitGoTab() || !isPrivate(element);
    switch (context.category) {
    case TournamentCategory::All:
        if (isOpen) {
            return true;
        }
        break;
    case TournamentCategory::Freeroll: {
        const Json& methods = element.member("buyInMethods");
        const bool isFree = methods.member("methods").size() == 0 || buyInOf(element) == 0 || holds(element, "FreeFirstBuy");
        if (isFree && isOpen) {
            return true;
        }
        break;
    }
    case TournamentCategory::Krellis:
        if (holds(element, "Special") || holds(element, "LiveEvent")) {
            return true;
        }
        break;
    case TournamentCategory::Private:
        if (isPrivate(element)) {
            return true;
        }
        break;
    case TournamentCategory::Guaranteed: {
        // A live event counts by its group as well as by the mark the display preparation writes,
        // so an element counts from its first listing on.
        const bool isLiveEvent = flagOf(element, "isLiveEvent") || holds(element, "LiveEvent");
        const bool isGuaranteed = flagOf(element, "isGuaranteed") && !holds(element, "TicketPayout");
        if (isOpen && (isLiveEvent || isGuaranteed || holds(element, "MultiDay"))) {
            return true;
        }
        break;
    }
    case TournamentCategory::Satellite:
        if (isTicketSatellite(element)) {
            return true;
        }
        break;
    case TournamentCategory::Steps:
        if (holds(element, "Steps")) {
            return true;
        }
        break;
    default:
        break;
    }
    // A category whose test failed falls through to the rules after it, which hold only for Etc.
    return context.category == TournamentCategory::Etc;
}

std::string_view TournamentListRules::stateWordOf(const Json& element)
{
    const std::string_view state = requiredText(element, "state");
    const bool isRegistering = isRegisteringState(element);
    required(element, "displayGroup");
    if (state == kRunning && isRegistering) {
        return "Late Reg";
    }
    if (isRegistering && !element.has("upperTournamentNumber") && holds(element, "MultiDay")) {
        return kAnnounced;
    }
    if (isRegistering
        || (state == kAnnounced && requiredLong(element, "registeredPlayers") == requiredLong(element, "maxRegistrationPlayers"))) {
        return kRegistering;
    }
    if (state == kAnnounced || state == kRunning || state == kFinished || state == kCancelled) {
        return state;
    }
    return {};
}

bool TournamentListRules::filterStateType(const Json& element, const Context& context)
{
    const std::string_view word = stateWordOf(element);
    if (context.isPlayNow()) {
        return true;
    }
    return !word.empty() && isOn(context.states, word);
}

bool TournamentListRules::filterStakesType(const Json& element, const Context& context)
{
    if (context.isPlayNow()) {
        return true;
    }
    const Json& methods = element.member("buyInMethods");
    const std::optional<int64_t> buyIn = optionalLong(methods.member("buyIn"));
    if (isOn(context.stakes, "freeroll")
        && (methods.member("methods").size() == 0 || buyIn == 0 || holds(element, "FreeFirstBuy"))) {
        return true;
    }
    if (!buyIn) {
        return false;
    }
    const int64_t b = *buyIn;
    return (isOn(context.stakes, "high") && b > 9998) || (isOn(context.stakes, "medium") && b > 1650 && b < 9999)
        || (isOn(context.stakes, "low") && b > 450 && b <= 1650) || (isOn(context.stakes, "micro") && b >= 0 && b <= 450);
}

bool TournamentListRules::filterPlayNowType(const Json& element, const Context& context)
{
    if (!context.isPlayNow()) {
        return true;
    }
    const int64_t price = buyInWithFeeOf(element);
    const bool isRegistering = isRegisteringState(element);
    const bool isTicket = isTicketSatellite(element);
    if (context.isSitGoTab()) {
        if (isPrivate(element)) {
            return false;
        }
        const bool isSatellite = flagOf(element, "isFleetorSatellite") || holds(element, "Steps") || isTicket;
        if (isSatellite && !(holds(element, "OnDemand") && !isTicket)) {
            return false;
        }
        const int64_t needed = (requiredLong(element, "minRegistrationPlayers") + 1) / 2;
        return context.cashAmount >= price && isRegistering && requiredLong(element, "registeredPlayers") >= needed;
    }
    const bool isLate = isLateRegistration(element);
    const bool isOpenDay = !holds(element, "MultiDay") || (isLate && !element.has("upperTournamentNumber"));
    const bool startsSoon = !element.has("startTime")
        || DateFormat::getDiffSecFromNow(textOf(element, "startTime")) < kPlayNowStartMillis;
    return !isTicket && !holds(element, "OnDemand") && !isPrivate(element) && isOpenDay
        && context.cashAmount >= price && startsSoon && (isLate || isRegistering);
}

bool TournamentListRules::passesBasicFilters(const Json& element, const Context& context)
{
    return isBasicFilter(element, context) && filterDisplayType(element, context) && filterStateType(element, context)
        && filterStakesType(element, context) && filterPlayNowType(element, context);
}

// ---- Display fields ----

void TournamentListRules::updateFilteredItem(Json element, const Context& context)
{
    const bool isRealMoney = textOf(element, "buyInToPayout") == "RealToReal";
    const Json& gameNumber = required(element, "gameNumber");
    const std::string gameText = numberText(gameNumber);
    const bool isOwnedTicket = context.gameTickets != nullptr && [&] {
        const auto found = context.gameTickets->find(gameText);
        return found != context.gameTickets->end() && found->second.size() > 0;
    }();
    const bool isWendral = holds(element, "Zone");
    const bool isOndemand = holds(element, "OnDemand");
    element.set("tournamentType", context.tournamentType);
    element.set("isOwnedTicket", isOwnedTicket);
    element.set("isLiveEvent", holds(element, "LiveEvent"));
    element.set("isWendral", isWendral);
    element.set("isOndemand", isOndemand);

    const std::string players = commonText("Players");
    std::string startText;
    if (isWendral) {
        startText = numberText(required(element, "registeredPlayers")) + " " + players;
    } else if (element.has("startedTime")) {
        const std::string_view started = textOf(element, "startedTime");
        startText = DateFormat::getCommonDateStringForMcAll(started);
        element.set("displayRunningTime", DateFormat::getDiffTime(DateFormat::getDiffSecFromNow(started), false));
    } else if (element.has("startTime")) {
        const std::string_view start = textOf(element, "startTime");
        const int64_t until = DateFormat::getDiffSecFromNow(start);
        const Json parts = DateFormat::getDiffEachTime(until + 59000);
        const int64_t days = parts["days"].asInt();
        const int64_t hours = parts["hours"].asInt();
        const int64_t minutes = parts["minutes"].asInt();
        if (days == 0 && (hours == 0 || (hours == 1 && minutes == 0))) {
            startText = TextReplace::replaceAll(
                tournamentText("starts-in-min"), "%1", hours == 1 ? std::string("60") : std::to_string(minutes));
        } else {
            startText = DateFormat::getCommonDateStringForMcAll(start);
        }
        element.set("displayRunningTime", DateFormat::getDiffTime(until, false));
    } else {
        const int64_t minimum = requiredLong(element, "minRegistrationPlayers");
        element.set("displayWaitingPlayers", ClampedMath::minus(minimum, requiredLong(element, "registeredPlayers")));
        startText = std::to_string(minimum) + " " + players;
    }
    if (element.has("finishedTime")) {
        element.set(
            "displayRunningTime", DateFormat::getDiffTime(DateFormat::getDiffSecFromNow(textOf(element, "finishedTime")), false));
    }
    element.set("displayStartTime", startText);
    element.set("displayBuyIn", Format::CentLongFlexFormatWithCent(buyInWithFeeOf(element), isRealMoney, -1));

    const std::string_view state = requiredText(element, "state");
    const bool isRegistering = isRegisteringState(element);
    const bool isFlight = isDayOneFlight(element);
    const Json& registered = required(element, "registeredPlayers");
    const bool countsPlayersLeft = !context.isSitGoTab() || isWendral
        || requiredLong(element, "minRegistrationPlayers") < requiredLong(element, "maxRegistrationPlayers");
    if (countsPlayersLeft) {
        element.set("displayEnrolled", state == kRunning && !isRegistering
                ? commaText(required(element, "players")) + " / " + commaText(registered)
                : commaText(registered));
    } else {
        element.set("displayEnrolled", commaText(registered) + " / " + commaText(required(element, "minRegistrationPlayers")));
    }

    const bool isLive = state == kRunning || isRegistering;
    const bool mayBeRegistered = context.isSitGoTab() || isOndemand || !isFlight;
    const bool isRegisteredThisGame
        = isLive && mayBeRegistered && context.runningGames.count(requiredLong(element, "gameNumber")) > 0;
    element.set("isRegisteredThisGame", isRegisteredThisGame);

    std::string displayState;
    std::string mlState;
    if (isWendral) {
    } else if (state == kRunning && isRegistering) {
        displayState = "Late Reg";
        mlState = tournamentText("LateReg");
    } else if (isFlight) {
        element.set("registrationState", "Registering Closed");
        displayState = kAnnounced;
        mlState = tournamentText(kAnnounced);
    } else if (isRegistering
        || (state == kAnnounced && requiredLong(element, "registeredPlayers") == requiredLong(element, "maxRegistrationPlayers"))) {
        displayState = kRegistering;
        mlState = tournamentText(isRegisteredThisGame ? "Registered" : "Registering");
    } else if (state == kAnnounced || state == kRunning || state == kFinished || state == kCancelled) {
        displayState = state;
        mlState = tournamentText(state);
    }
    const std::string_view runningState = textOf(element, "runningState");
    if (runningState == "Paused") {
        mlState = tournamentText("Break");
    } else if (runningState == "Suspended") {
        mlState = tournamentText("Suspend");
        if (element.has("level")) {
            mlState += ": Lvl " + numberText(element.member("level"));
        }
    }
    element.set("displayState", displayState);
    element.set("displayMlState", mlState);

    if (isOndemand) {
        const int64_t missing
            = ClampedMath::minus(requiredLong(element, "minRegistrationPlayers"), requiredLong(element, "registeredPlayers"));
        element.set("displayMlStateForOndemand",
            TextReplace::replaceAll(tournamentText("tournament-will-move-lr-after"), "%1", std::to_string(missing)));
    }
    if (flagOf(element, "bountyEnable")) {
        element.set("isBounty", true);
        if (holds(element, "ProgressiveKnockout")) {
            element.set("isPko", true);
        }
    }
    if (holds(element, "RandomBounty")) {
        element.set("isRandomBounty", true);
    }
    if ((state != kRunning && state != kFinished) || isWendral) {
        element.set("level", "");
    }

    const bool isFixedLimit = textOf(element, "betLimitType") == "Fixed Limit";
    if (element.has("minStakes") || element.has("smallBlind")) {
        element.set("pureMinStakes", optionalLong(element.member(isFixedLimit ? "minStakes" : "smallBlind")).value_or(0));
        element.set("pureMaxStakes", optionalLong(element.member(isFixedLimit ? "maxStakes" : "bigBlind")).value_or(0));
    } else {
        element.set("pureMinStakes", 0);
        element.set("pureMaxStakes", 0);
    }

    std::string prizePool;
    if (const Json* pool = element.find("prizePool")) {
        const int64_t value = optionalLong(pool->member("value")).value_or(0);
        prizePool = pool->member("type").stringView() == "Tournament Dollars"
            ? Format::centToTournamentDollor(value)
            : Format::CentLongFlexFormatWithCent(value, isRealMoney, -1);
    }
    element.set("displayPrizePool", prizePool);
    element.set("tournamentType", context.tournamentType);
}

// ---- Order keys ----

int64_t TournamentListRules::instantMillis(std::string_view instant)
{
    const std::optional<CivilTime> parsed = CivilTime::parseServerTime(instant);
    const int64_t ticks = parsed ? parsed->ticks() : 0;
    return (ticks - CivilTime::kUnixEpochTicks) / CivilTime::kTicksPerMillisecond;
}

int64_t TournamentListRules::remainingLateRegistration(const Json& element)
{
    const int64_t duration = ClampedMath::times(requiredLong(element, "lateRegisterableDuration"), 1000);
    const int64_t elapsed = DateFormat::getDiffSecToNow(textOf(element, "levelStartedTime"));
    return std::max<int64_t>(0, ClampedMath::minus(duration, elapsed));
}

std::string TournamentListRules::getOrderKeyForScheduled(const Json& element, const Context& context)
{
    const OrderMarks marks(element);
    const std::string_view state = requiredText(element, "state");
    const bool isRegistering = isRegisteringState(element);
    const bool isLate = state == kRunning && isRegistering;
    const bool isFleetorSatellite = flagOf(element, "isFleetorSatellite");
    const bool isTimeBased = holds(element, "TimeBased");

    std::string key;
    key.reserve(64);
    const Json* option = element.find("gameOptionNumber");
    const bool isCustom = context.customSortOrder.isArray() && option != nullptr
        && Format::indexOf(context.customSortOrder, numberText(*option)) >= 0;
    key += isCustom ? "10-" : "09-";

    if (marks.isRegistered) {
        key += "10";
    } else if (isTimeBased) {
        key += "09";
    } else if (isFleetorSatellite || marks.isWendral) {
        key += "08";
    } else if (marks.isOndemand && isRegistering && state != kRunning) {
        key += "07";
    } else if (isLate) {
        key += "06";
    } else if (marks.hasOndemand && !marks.isOndemand && isRegistering && state != kRunning) {
        key += "05";
    } else if (state == kAnnounced) {
        key += "04";
    } else if (state == kRunning) {
        key += "03";
    } else if (state == kFinished) {
        key += "02";
    } else if (state == kCancelled) {
        key += "01";
    } else {
        key += "00";
    }

    if (marks.isRegistered) {
        key += isFleetorSatellite ? "-7" : isLate ? "-6" : state == kRunning ? "-5" : isRegistering ? "-4" : "-3";
    } else if (!isTimeBased) {
        key += "-0";
    } else if (isLate) {
        key += "-7";
    } else if (marks.isLiveEvent && isRegistering) {
        key += "-6";
    } else if (isRegistering) {
        key += "-5";
    } else if (state == kAnnounced) {
        key += "-4";
    } else if (state == kRunning) {
        key += "-3";
    } else if (state == kFinished) {
        key += "-2";
    } else if (state == kCancelled) {
        key += "-1";
    }

    key += '-';
    if (isFleetorSatellite) {
        key += "100000";
    } else if (isTimedLateRegistration(element)) {
        key += std::to_string(kThirteenNines - remainingLateRegistration(element));
    } else if (const Json* time = firstTimeOf(element)) {
        key += std::to_string(kThirteenNines - instantMillis(time->stringView()));
    } else {
        key += padded(ClampedMath::minus(ClampedMath::minus(100000, requiredLong(element, "minRegistrationPlayers")),
                          requiredLong(element, "registeredPlayers")),
            6);
    }

    const int64_t buyIn = buyInOf(element);
    key += '-';
    key += std::to_string(isFleetorSatellite ? ClampedMath::minus(kThirteenNines, buyIn) : buyIn);
    key += '-';
    key += padded(isFleetorSatellite ? requiredLong(element, "registeredPlayers") : 1, 10);
    key += '-';
    key += padded(requiredLong(element, "gameNumber"), 12);
    return key;
}

std::string TournamentListRules::getOrderKeyForSnG(const Json& element, const Context& /*context*/)
{
    const OrderMarks marks(element);
    const std::string_view state = requiredText(element, "state");
    const bool isRegistering = isRegisteringState(element);
    const bool isLate = state == kRunning && isRegistering;
    const bool isFleetorSatellite = flagOf(element, "isFleetorSatellite");
    const int64_t buyIn = std::max<int64_t>(buyInOf(element), 0);

    std::string key;
    key.reserve(64);
    if (marks.isRegistered) {
        key += '8';
    } else if (isFleetorSatellite) {
        key += '7';
    } else if (isLate) {
        key += '5';
    } else if (isRegistering) {
        key += '6';
    } else if (state == kAnnounced) {
        key += '2';
    } else if (state == kRunning) {
        key += '4';
    } else if (state == kFinished) {
        key += '3';
    } else if (state == kCancelled) {
        key += '1';
    }

    if (!marks.isRegistered) {
        key += marks.isOndemand ? "-1" : "-0";
    } else {
        key += isLate ? "-6" : state == kRunning ? "-5" : isRegistering ? "-4" : "-3";
    }

    key += '-';
    key += isTimedLateRegistration(element)
        ? std::to_string(kThirteenNines - std::min<int64_t>(remainingLateRegistration(element), INT32_MAX))
        : std::string("100000");
    if (isFleetorSatellite) {
        key += '-';
        key += std::to_string(ClampedMath::minus(kTenNines, buyIn));
    }
    key += '-';
    key += padded(isRegistering ? requiredLong(element, "registeredPlayers") : buyIn, 10);
    key += '-';
    key += isRegistering ? padded(buyIn, 10) : std::to_string(ClampedMath::minus(9, requiredLong(element, "seats")));
    if (isRegistering && marks.isOndemand) {
        key += '-';
        key += std::to_string(ClampedMath::minus(9, requiredLong(element, "seats")));
    }
    key += '-';
    key += padded(requiredLong(element, "gameNumber"), 12);
    return key;
}

std::string TournamentListRules::orderKeyOf(const Json& element, const Context& context)
{
    return context.isSitGoTab() ? getOrderKeyForSnG(element, context) : getOrderKeyForScheduled(element, context);
}

// ---- The detail filter ----

namespace {

// A switch of a section of the detail document.
bool isSwitchOn(const Json& filterDetail, std::string_view section, std::string_view key)
{
    return filterDetail.member(section).member(key).asBool();
}

std::string lowerText(const Json& value)
{
    return Format::ToLowerAscii(PacketFields::textOf(value));
}

} // namespace

bool TournamentListRules::detailFilterTitle(const Json& element, const Json& filterDetail)
{
    const std::string wanted = lowerText(filterDetail.member("title"));
    return wanted.empty() || lowerText(element.member("title").member("text")).find(wanted) != std::string::npos;
}

bool TournamentListRules::detailFilterNumber(const Json& element, const Json& filterDetail)
{
    const std::string wanted = lowerText(filterDetail.member("tournamentId"));
    return wanted.empty() || lowerText(element.member("gameNumber")).find(wanted) != std::string::npos;
}

bool TournamentListRules::detailFilterGameType(const Json& element, const Json& filterDetail)
{
    if (!filterDetail.has("gameType")) {
        return true;
    }
    const std::string_view game = textOf(element, "gameType");
    if ((isSwitchOn(filterDetail, "gameType", "Holdem") && game == "Holdem")
        || (isSwitchOn(filterDetail, "gameType", "Omaha") && (game == "Omaha" || game == "5Card Omaha"))
        || (isSwitchOn(filterDetail, "gameType", "OmahaH/L") && (game == "Omaha H/L" || game == "5Card Omaha H/L"))) {
        return true;
    }
    return isSwitchOn(filterDetail, "gameType", "Other") && (game == "7Stud" || game == "7Stud H/L");
}

bool TournamentListRules::detailFilterSpeed(const Json& element, const Json& filterDetail)
{
    if (!filterDetail.has("speed")) {
        return true;
    }
    const std::string_view speed = textOf(element, "betSpeedType");
    return (isSwitchOn(filterDetail, "speed", "Normal") && speed == "Normal")
        || (isSwitchOn(filterDetail, "speed", "Turbo") && speed == "Turbo")
        || (isSwitchOn(filterDetail, "speed", "Hyper") && speed == "Super Turbo");
}

bool TournamentListRules::detailFilterPlayersPerTable(const Json& element, const Json& filterDetail)
{
    if (!filterDetail.has("playersPerTable")) {
        return true;
    }
    const std::optional<int64_t> seats = optionalLong(element.member("seats"));
    constexpr std::array<std::pair<std::string_view, int64_t>, 4> kTables = {
        {{"4Max", 4}, {"6Max", 6}, {"8Max", 8}, {"9Max", 9}}};
    bool isAllOn = true;
    for (const auto& [key, count] : kTables) {
        const bool on = isSwitchOn(filterDetail, "playersPerTable", key);
        isAllOn = isAllOn && on;
        if (on && seats == count) {
            return true;
        }
    }
    return isAllOn && (seats == 2 || seats == 3);
}

bool TournamentListRules::detailFilterBuyIn(const Json& element, const Json& filterDetail)
{
    if (!filterDetail.has("buyin")) {
        return true;
    }
    const Json& bounds = filterDetail.member("buyin");
    const bool isMinOn = bounds.member("Min").asBool();
    const bool isMaxOn = bounds.member("Max").asBool();
    const int64_t minimum = TournamentFilterDocument::boundCents(bounds.member("MinValue")).value_or(0);
    const std::optional<int64_t> maximum = TournamentFilterDocument::boundCents(bounds.member("MaxValue"));
    const Json& methods = element.member("buyInMethods");
    if (!methods.has("buyIn") || !methods.has("buyInFee")) {
        return !(isMinOn && minimum > 0);
    }
    const int64_t total = ClampedMath::plus(optionalLong(methods.member("buyIn")).value_or(0),
        optionalLong(methods.member("buyInFee")).value_or(0));
    if (isMinOn && total < minimum) {
        return false;
    }
    return !(isMaxOn && maximum && *maximum != TournamentFilterDocument::kNoUpperBound && total > *maximum);
}

bool TournamentListRules::detailFilterFormat(const Json& element, const Json& filterDetail)
{
    if (!filterDetail.has("gameFormat") || !filterDetail.has("entryFormat")) {
        return true;
    }
    const bool isPko = holds(element, "ProgressiveKnockout");
    const bool isMystery = holds(element, "RandomBounty");
    const bool isBounty = flagOf(element, "bountyEnable");
    const bool gameFormat = (isSwitchOn(filterDetail, "gameFormat", "Regular") && !isPko && !isMystery && !isBounty)
        || (isSwitchOn(filterDetail, "gameFormat", "PKO") && isPko)
        || (isSwitchOn(filterDetail, "gameFormat", "MysteryBounty") && isMystery)
        || (isSwitchOn(filterDetail, "gameFormat", "BountyKnockout") && isBounty && !isPko && !isMystery);
    const bool isReEntry = flagOf(element, "reEntryEnable");
    const bool isRebuy = flagOf(element, "rebuyEnable");
    const bool isAddon = flagOf(element, "addonEnable");
    const bool entryFormat = (isSwitchOn(filterDetail, "entryFormat", "ReEntry") && isReEntry)
        || (isSwitchOn(filterDetail, "entryFormat", "FreezeOut") && !isRebuy && !isAddon && !isReEntry)
        || (isSwitchOn(filterDetail, "entryFormat", "ReBuy") && (isRebuy || isAddon));
    return gameFormat && entryFormat;
}

bool TournamentListRules::detailFilterType(const Json& element, const Json& filterDetail, const Context& context)
{
    if (!filterDetail.has("type")) {
        return true;
    }
    const bool isPrivateOne = isPrivate(element);
    const bool isSteps = holds(element, "Steps");
    const bool isTicket = isTicketSatellite(element);
    const bool isOndemand = holds(element, "OnDemand");
    const bool isFleetorSatellite = flagOf(element, "isFleetorSatellite");
    const bool isRegular = !isPrivateOne && !isSteps && !isTicket && !isOndemand
        && (context.isNextPhaseAccount || !isFleetorSatellite);
    return (isSwitchOn(filterDetail, "type", "Regular") && isRegular)
        || (isSwitchOn(filterDetail, "type", "Satellites") && !isPrivateOne && (isTicket || isFleetorSatellite || isSteps))
        || (isSwitchOn(filterDetail, "type", "On Demand") && !isPrivateOne && isOndemand && !isTicket && !isSteps)
        || ((isSwitchOn(filterDetail, "type", "Private") || context.category == TournamentCategory::Private) && isPrivateOne);
}

bool TournamentListRules::detailFilterAll(const Json& element, const Json& filterDetail, const Context& context)
{
    if (filterDetail.isEmpty() || filterDetail.isNull()) {
        return true;
    }
    const bool shared = detailFilterTitle(element, filterDetail) && detailFilterNumber(element, filterDetail)
        && detailFilterGameType(element, filterDetail) && detailFilterSpeed(element, filterDetail)
        && detailFilterPlayersPerTable(element, filterDetail) && detailFilterBuyIn(element, filterDetail);
    if (!shared) {
        return false;
    }
    return context.isSitGoTab() ? detailFilterType(element, filterDetail, context) : detailFilterFormat(element, filterDetail);
}
