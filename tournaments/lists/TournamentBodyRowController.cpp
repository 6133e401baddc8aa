// One row of the tournament list.
#include "tournaments/lists/TournamentBodyRowController.h"

#include "core/CivilTime.h"
#include "core/DateFormat.h"
#include "core/Format.h"
#include "core/FormatError.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tournaments/lists/TournamentGamesController.h"
#include "tournaments/lists/TournamentListRules.h"

#include <optional>

namespace {

using engine::Json;

// One week is 604800000 milliseconds. The 64-bit type matters once it is multiplied: four weeks
// already exceed the range of a 32-bit integer.
constexpr int64_t kWeekMillis = 7LL * 24 * 3600 * 1000;

void setLabel(engine::Text* label, std::string text)
{
    if (label != nullptr) {
        label->setText(std::move(text));
    }
}

void show(engine::Node* part, bool shown)
{
    if (part != nullptr) {
        part->setActive(shown);
    }
}

// A missing flag counts as off, so callers need no check of their own.
bool flagOf(const Json& item, std::string_view key)
{
    const Json* value = item.find(key);
    return value != nullptr && value->asBool();
}

// A member as printed: a text as it is, another value as JSON; nothing when absent.
std::string printed(const Json& value)
{
    if (value.isEmpty()) {
        return {};
    }
    return value.isString() ? value.asString() : value.dump();
}

// An instant of the badge schedule in milliseconds since 1970; FormatError when it does not read.
int64_t badgeInstant(const Json& value)
{
    const std::optional<CivilTime> parsed = CivilTime::parseServerTime(value.stringView());
    if (!parsed) {
        throw FormatError("a badge time does not read: " + value.dump());
    }
    // Ticks are moved to the 1970 epoch before the division, which makes the result comparable
    // with the wall clock's UTC milliseconds in _checkTitleScheduleTime.
    return (parsed->ticks() - CivilTime::kUnixEpochTicks) / CivilTime::kTicksPerMillisecond;
}

// The element's badge attributes: an object, or a JSON text of one read with the JSON parser.
std::optional<Json> badgeAttributes(const Json& item)
{
    // Absent attributes are an ordinary case and give none, while attributes of the wrong kind
    // throw; setBadges catches that and leaves the row without a badge.
    const Json* attributes = item.find("attributes");
    if (attributes == nullptr) {
        return std::nullopt;
    }
    if (attributes->isObject()) {
        return *attributes;
    }
    if (attributes->isString()) {
        std::optional<Json> parsed = Json::parseStrict(attributes->stringView());
        if (parsed && parsed->isObject()) {
            return parsed;
        }
    }
    throw FormatError("the badge attributes are no object: " + attributes->dump());
}

// The colour code of the first "color:#" of a title style, up to the next ";", in lower case.
std::string styleColourCode(std::string_view styles)
{
    const std::string lower = Format::ToLowerAscii(std::string(styles));
    constexpr std::string_view kMarker = "color:#";
    const std::size_t start = lower.find(kMarker);
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t end = lower.find(';', start + kMarker.size());
    // "Color:#C60000;" gives "c60000". A colour without a closing ";" gives an empty code, and
    // setPotImage then looks for a fallback picture.
    return end == std::string::npos ? std::string() : lower.substr(start + kMarker.size(), end - start - kMarker.size());
}

// The list that owns the row.
TournamentGamesController* owningList(engine::Node* node)
{
    // The search begins at the node itself and climbs through its parents; a row outside a list
    // gets null, and its tap is then ignored.
    for (engine::Node* at = node; at != nullptr; at = at->parent()) {
        if (auto* list = at->getComponent<TournamentGamesController>()) {
            return list;
        }
    }
    return nullptr;
}

} // namespace

void TournamentBodyRowController::start()
{
    SetLocalizableString();
}

void TournamentBodyRowController::onDisable()
{
    // A disabled row must not go on counting; setDataSet can start the countdown again once the
    // row is active.
    pollingObj.stop();
}

void TournamentBodyRowController::SetLocalizableString()
{
    setLabel(buyinLabel, Format::ToLowerAscii(LanguageText::websiteView2("global-common", "Buy-In")));
    ml_level = LanguageText::websiteView2("tournament", "Level");
}

void TournamentBodyRowController::setDataSet(const Json& item)
{
    // The old countdown is stopped before the element changes, because the routine reads dataSet
    // on each tick and would otherwise run on with the new one.
    pollingObj.stop();
    dataSet = item;

    if (title != nullptr) {
        const Json* display = item.find("displayTitle");
        // A displayTitle wins whenever the member exists; the nested title text is read only
        // without one.
        title->setText(PacketFields::textOf(display != nullptr ? *display : item.member("title").member("text")));
        const bool isRegistered = flagOf(item, "isRegisteredThisGame");
        title->setColor(isRegistered ? Format::ParseColor("#0c9730") : engine::Color::kBlack);
        title->setFontStyle(isRegistered ? engine::FontStyle::Italic : engine::FontStyle::Bold);
    }
    // An element can arrive before start() has run, so the level text is loaded here when it is
    // still empty.
    if (ml_level.empty()) {
        SetLocalizableString();
    }
    setLabel(startTime, Format::ToUpperAscii(PacketFields::textOf(item.member("displayStartTime"))));
    setLabel(buyin, PacketFields::textOf(item.member("displayBuyIn")));
    setLabel(players, PacketFields::textOf(item.member("displayEnrolled")));
    setLabel(level, ml_level + ":" + (item.has("level") ? printed(item.member("level")) : std::string("N/A")));

    const bool isWendral = flagOf(item, "isWendral");
    if (!isWendral) {
        show(statusGroup, true);
    }
    const bool isOndemand = flagOf(item, "isOndemand");
    const std::string_view limit = item.member("betLimitType").stringView();
    // The on-demand mark and the survivor mark exclude each other: the "No Betting" limit decides
    // which of the two an on-demand game shows.
    show(ondemandIcon, isOndemand && limit != "No Betting");
    show(survivorSatsIcon, isOndemand && limit == "No Betting");
    // A progressive game may carry both flags, so the plain bounty mark gives way to the other
    // one.
    show(bountyIcon, flagOf(item, "isBounty") && !flagOf(item, "isPko"));
    show(pkoIcon, flagOf(item, "isPko"));
    show(mysteryBountyIcon, flagOf(item, "isRandomBounty"));
    show(aofIcon, limit == "All-in or Fold Limit");
    show(ticketIcon, flagOf(item, "isOwnedTicket"));
    // This has to follow the show calls above, since the layout skips icons that are not active.
    reflowIcons();

    setBadges(item);
    setLabel(statusTxt, Format::ToUpperAscii(PacketFields::textOf(item.member("displayMlState"))));
    setStatusColour(item);
    setPotImage(item);
    // This comes last because a timed late registration replaces the status text written above
    // with its countdown.
    setTimeBindingLateRegisteredGames(true);
}

void TournamentBodyRowController::reflowIcons()
{
    if (level == nullptr) {
        return;
    }
    // The shown marks stand one beside the other after the level.
    const engine::RectTransform& after = level->node()->transform();
    // x is the left edge of the next icon. With the level centred at 100 and 40 wide, it starts at
    // 132; a 20-wide icon is then centred at 142, and the next one starts at 158. Hidden icons
    // take no space.
    float x = after.localPosition.x + after.size.x / 2 + 12;
    for (engine::Node* icon : {bountyIcon, pkoIcon, mysteryBountyIcon, aofIcon, ticketIcon, ondemandIcon, survivorSatsIcon}) {
        if (icon == nullptr || !icon->activeSelf()) {
            continue;
        }
        const float width = icon->transform().size.x;
        icon->transform().localPosition.x = x + width / 2;
        x += width + 6;
    }
}

void TournamentBodyRowController::setBadges(const Json& item)
{
    // A pooled row shows no badge of the element it showed before.
    show(newIcon, false);
    show(starredIcon, false);
    show(freeEntryIcon, false);
    // All three badges are already hidden at this point, so an unreadable attribute or time leaves
    // the row without a badge and the rest of setDataSet still runs.
    try {
        const std::optional<Json> attributes = badgeAttributes(item);
        if (!attributes) {
            return;
        }
        const Json& groups = attributes->member("displayGroup");
        if (!groups.isArray() || groups.size() == 0) {
            return;
        }
        const bool isShown = _checkTitleScheduleTime(item, *attributes);
        // Only the first display group counts; an unknown name there shows no badge, even if a
        // later group is a known one.
        const std::string_view badge = groups[0].stringView();
        if (badge == "LobbyNew") {
            show(newIcon, isShown);
        } else if (badge == "LobbyStarred") {
            show(starredIcon, isShown);
        } else if (badge == "LobbyFreeEntry") {
            show(freeEntryIcon, isShown);
        }
    } catch (const FormatError& failure) {
        engine::log::debug(std::string("tournament row: no badge: ") + failure.what());
    }
}

// Decides whether the badge is still due. A started game keeps it for titleWeeks weeks after its
// start, so a value of 2 means 14 days; a game not yet started keeps it until its start time.
// Without either time there is no badge.
bool TournamentBodyRowController::_checkTitleScheduleTime(const Json& item, const Json& attributes)
{
    // Without titleWeeks the value stays at -1, which puts the limit one week before the actual
    // start, so a game that has started shows no badge.
    int64_t weeks = -1;
    const Json& schedule = attributes.member("lobbyTitleSchedule");
    if (const Json* titleWeeks = schedule.find("titleWeeks")) {
        weeks = titleWeeks->isInt() ? titleWeeks->asInt() : Format::ToLong(*titleWeeks);
        // Zero weeks means no time limit, and neither the clock nor the start times are read.
        if (weeks == 0) {
            return true;
        }
    }
    const engine::Engine* current = engine::Engine::current();
    // The running engine's clock is preferred, and the system clock serves when there is no
    // engine.
    const int64_t now = current != nullptr ? current->wallClock().nowUtcMillis() : engine::SystemWallClock().nowUtcMillis();
    const Json* started = item.find("startedTime");
    // The text "undefined" is treated like a missing time, so the check goes on to the planned
    // start.
    if (started != nullptr && started->stringView() != "undefined") {
        return now < badgeInstant(*started) + weeks * kWeekMillis;
    }
    const Json* start = item.find("startTime");
    if (start != nullptr && start->stringView() != "undefined") {
        return now < badgeInstant(*start);
    }
    return false;
}

void TournamentBodyRowController::setStatusColour(const Json& item)
{
    if (statusBg == nullptr) {
        return;
    }
    const std::string_view running = item.member("runningState").stringView();
    const std::string_view state = item.member("displayState").stringView();
    engine::Color colour = engine::Color::fromBytes(255, 255, 255);
    // The order sets the priority: a paused or suspended game takes that colour whatever its
    // displayState is, so a paused game in late registration is green and not red. An unknown
    // state stays white.
    if (running == "Paused") {
        colour = engine::Color::fromBytes(4, 173, 0);
    } else if (running == "Suspended") {
        colour = engine::Color::fromBytes(194, 0, 0);
    } else if (flagOf(item, "isWendral") || state == "Registering") {
        colour = engine::Color::fromBytes(12, 151, 48);
    } else if (state == "Running") {
        colour = engine::Color::fromBytes(60, 101, 255);
    } else if (state == "Late Reg") {
        colour = engine::Color::fromBytes(200, 0, 0);
    } else if (state == "Announced") {
        colour = engine::Color::fromBytes(116, 116, 116);
    } else if (state == "Finished" || state == "Cancelled") {
        colour = engine::Color::fromBytes(145, 145, 145);
    }
    statusBg->setColor(colour);
}

void TournamentBodyRowController::setPotImage(const Json& item)
{
    if (potImg == nullptr) {
        return;
    }
    // Without a style the pot takes the picture of every other colour, not the last element's.
    const Json* styles = item.member("title").find("styles");
    const std::string code = styles != nullptr ? styleColourCode(PacketFields::textOf(*styles)) : std::string();
    auto found = listBarIconDictionary.find(code);
    if (found == listBarIconDictionary.end()) {
        // A code with no picture of its own takes a shared one: "c60000" uses the entry for
        // "ff0000", and any other code, the empty one included, uses "000000". If that entry is
        // missing too, the sprite name is empty.
        found = listBarIconDictionary.find(code == "c60000" ? "ff0000" : "000000");
    }
    potImg->setSprite(found != listBarIconDictionary.end() ? found->second : std::string());
}

void TournamentBodyRowController::OnClickRow()
{
    if (TournamentGamesController* list = owningList(node())) {
        list->OnClickRow(dataSet);
    }
}

// ---- The late-registration countdown ----

void TournamentBodyRowController::setTimeBindingLateRegisteredGames(bool byServerPolling)
{
    const bool isLate = TournamentListRules::isTimedLateRegistration(dataSet);
    if (byServerPolling && isLate) {
        setLabel(statusTxt, PacketFields::textOf(dataSet.member("displayStartTime")));
    }
    // An element that is not in timed late registration keeps the status text set before, and any
    // countdown still running ends.
    if (!isLate) {
        pollingObj.stop();
        return;
    }
    // The text is written at once, because the routine waits a full second before its first
    // update.
    setTimeBindingLateRegisteredGamesPerSec();
    callPollingExtraTime();
}

void TournamentBodyRowController::callPollingExtraTime()
{
    // Stopping first keeps a single countdown per row, however often new data arrives. A row that
    // is not active in the hierarchy starts none.
    pollingObj.stop();
    if (node() != nullptr && node()->activeInHierarchy()) {
        pollingObj = startRoutine(pollingExtraTime());
    }
}

engine::Routine TournamentBodyRowController::pollingExtraTime()
{
    while (true) {
        co_await engine::WaitSeconds(1);
        // The condition is checked again after each wait, so the routine ends by itself once the
        // element no longer qualifies, without touching the label.
        if (!TournamentListRules::isTimedLateRegistration(dataSet)) {
            co_return;
        }
        setTimeBindingLateRegisteredGamesPerSec();
    }
}

void TournamentBodyRowController::setTimeBindingLateRegisteredGamesPerSec()
{
    const Json* expiry = dataSet.find("lateRegisterableExpiryTime");
    // The difference is handled as milliseconds, despite the method's name. A missing expiry
    // counts as -1 and so leads to the text without a clock.
    const int64_t remaining = expiry != nullptr ? DateFormat::getDiffSecFromNow(expiry->stringView()) : -1;
    const int64_t seconds = (remaining < 0 ? -remaining : remaining) / 1000;
    const std::string lateReg = LanguageText::websiteView2("tournament", "LateReg");
    const std::string levelText = printed(dataSet.member("level"));
    std::string text;
    // With 125400 milliseconds left, seconds is 125, shown as 2 minutes and 5 seconds. With less
    // than one full second left, or after the expiry, only the level is shown.
    if (remaining >= 1000) {
        text = lateReg + ":Lvl " + levelText + " (" + std::to_string(seconds / 60) + ":" + DateFormat::addZero(static_cast<int32_t>(seconds % 60)) + ")";
    } else {
        text = lateReg + ": Lvl " + levelText;
    }
    // The text is also kept in the element, where setTimeBindingLateRegisteredGames reads it and
    // OnClickRow passes it on to the list.
    dataSet.set("displayStartTime", text);
    const std::string_view running = dataSet.member("runningState").stringView();
    // A paused or suspended game shows that state on its label instead of the countdown, while the
    // stored text above is still updated.
    if (running == "Paused" || running == "Suspended") {
        setLabel(statusTxt, Format::ToUpperAscii(PacketFields::textOf(dataSet.member("displayMlState"))));
    } else {
        setLabel(statusTxt, text);
    }
}
