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
#include "tournaments/lists/TournamentFields.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using engine::Json;
using Rules = TournamentListRules;

// Decides which tournaments the list shows, in what order and with which texts. The tests and keys
// read an element through TournamentFields and Facts, and most public methods are thin wrappers
// that build those two and call a function of the same purpose. listingOf runs the basic filters
// and builds the order key in one pass, and updateFilteredItem later writes the display fields.
// Both take their marks from derivedMarks, so key and row agree. The two finish reading before
// they write, because the fields point into the element. The detail filter is separate and reads
// the JSON directly.
constexpr std::string_view kAllinOrFold = "All-in or Fold Limit";
constexpr std::string_view kRegistering = "Registering";
constexpr std::string_view kRunning = "Running";
constexpr std::string_view kAnnounced = "Announced";
constexpr std::string_view kFinished = "Finished";
constexpr std::string_view kCancelled = "Cancelled";
// A start within this many milliseconds is near enough for play-now.
constexpr int64_t kPlayNowStartMillis = 600001;

using Field = TournamentFields::Field;
using Tag = TournamentFields::Tag;

// Keeps "no value" apart from 0: empty and null give nothing, an integer is taken as it is and
// other values go through Format::ToLong. Callers choose the fallback with value_or.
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

std::string_view textOf(const Json& element, std::string_view key)
{
    return element.member(key).stringView();
}

// For members the display cannot do without. The exception names the missing key, where member
// lookups in the filters simply find nothing.
const Json& requiredMember(const Json& element, std::string_view key)
{
    const Json* value = element.find(key);
    if (value == nullptr) {
        throw FormatError("a tournament element has no \"" + std::string(key) + "\"");
    }
    return *value;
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

// Left zeros make text comparison agree with the order of the numbers: 42 in width 6 becomes
// "000042", which sorts below "000100". A number longer than the width is appended whole, not cut.
void appendPadded(std::string& out, int64_t number, std::size_t width)
{
    const std::string text = std::to_string(number);
    if (text.size() < width) {
        out.append(width - text.size(), '0');
    }
    out += text;
}

std::string tournamentText(std::string_view key)
{
    return LanguageText::websiteView2("tournament", key);
}

std::string commonText(std::string_view key)
{
    return LanguageText::websiteView2("global-common", key);
}

// A string is taken without its quotes, which dump would add. The number 77 and the text "77"
// therefore both give 77, as the lookups by game number need.
std::string numberText(const Json& value)
{
    return value.isString() ? value.asString() : value.dump();
}

std::string commaText(const Json& value)
{
    return Format::KeyPadCommmaFormat(numberText(value), false, -1, false);
}

// The facts of an element the tests share.
struct Facts {
    // Held by reference, so the TournamentFields must outlive the Facts. That is why the public
    // methods keep the fields in a local variable first.
    const TournamentFields& fields;
    std::string_view state;
    bool isRegistering;

    explicit Facts(const TournamentFields& read)
        : fields(read)
        , state(read.requiredText(Field::State))
        , isRegistering(read.requiredText(Field::RegistrationState) == kRegistering)
    {
        // The value is dropped; the call is there for the check on a required field. It is made up
        // front because the tests on tags rest on the display group.
        read.required(Field::DisplayGroup);
    }

    bool holds(Tag tag) const { return fields.holds(tag); }
    bool isPrivate() const { return holds(TournamentFields::PrivateTab) || holds(TournamentFields::Private); }
    // A guaranteed tournament that pays tickets. Multi-day ones are left out although they may
    // carry both marks.
    bool isTicketSatellite() const
    {
        return fields.flag(Field::IsGuaranteed) && holds(TournamentFields::TicketPayout) && !holds(TournamentFields::MultiDay);
    }
    bool isLate() const { return state == kRunning && isRegistering; }
    // A registering multi-day tournament that belongs to no upper tournament. It may be in late
    // registration at the same time, so code that tells the two apart has to test isLate first.
    bool isDayOneFlight() const
    {
        return isRegistering && !fields.has(Field::UpperTournamentNumber) && holds(TournamentFields::MultiDay);
    }
    // A day-one flight's registration the display preparation closes: not while it is in late
    // registration, which its state text shows first.
    bool isFlightClosed() const { return isDayOneFlight() && !isLate(); }
    bool isTimedLate() const
    {
        return fields.has(Field::LateRegisterableDuration) && fields.has(Field::LevelStartedTime) && isLate();
    }
    int64_t buyIn() const { return fields.buyIn().value_or(0); }
    // A negative fee counts as 0, so a buy-in of 1000 with a fee of -50 costs 1000, not 950.
    int64_t buyInWithFee() const { return ClampedMath::plus(buyIn(), std::max<int64_t>(fields.buyInFee().value_or(0), 0)); }
};

// The marks the order keys read, as the display preparation writes them; `isRegistering` is the
// registration state after a day-one flight's was closed.
struct OrderMarks {
    bool isRegistered = false;
    bool isWendral = false;
    bool isOndemand = false;
    // Tells a mark that was written as false from one that was never written. scheduledKey needs
    // the difference for its rank 05.
    bool hasOndemand = false;
    bool isLiveEvent = false;
    bool isRegistering = false;
};

// The marks as written on a prepared element.
OrderMarks writtenMarks(const Facts& facts)
{
    // Takes the marks from the element as they stand, so it suits elements that updateFilteredItem
    // has already gone through. On others the missing marks read as false.
    const TournamentFields& fields = facts.fields;
    return {fields.flag(Field::IsRegisteredThisGame), fields.flag(Field::IsWendral), fields.flag(Field::IsOndemand),
        fields.has(Field::IsOndemand), fields.flag(Field::IsLiveEvent), facts.isRegistering};
}

// Whether the player holds a live entry the row marks: in a tournament that runs or registers,
// on the sit-and-go tab, on demand, or not a day-one flight.
bool isRegisteredIn(const Facts& facts, const Rules::Context& context)
{
    // The player's entry counts while the tournament runs or registers. A day-one flight on the
    // scheduled tab is not marked unless it is on demand, even when its game number is among the
    // running games.
    const bool isLive = facts.state == kRunning || facts.isRegistering;
    const bool mayBeRegistered = context.isSitGoTab() || facts.holds(TournamentFields::OnDemand) || !facts.isDayOneFlight();
    return isLive && mayBeRegistered && context.runningGames.count(facts.fields.requiredLong(Field::GameNumber)) > 0;
}

// The marks the display preparation will write.
OrderMarks derivedMarks(const Facts& facts, const Rules::Context& context)
{
    // Works the marks out from the raw fields, so a key can be built before anything is written to
    // the element. A day-one flight that is not late counts as no longer registering, in line with
    // the closed state written later. hasOndemand is true because the preparation writes that mark
    // for every element.
    return {isRegisteredIn(facts, context), facts.holds(TournamentFields::Zone), facts.holds(TournamentFields::OnDemand), true,
        facts.holds(TournamentFields::LiveEvent), facts.isRegistering && !facts.isFlightClosed()};
}

// The first of "startTime", "startedTime" and "finishedTime" the element has.
const Json* firstTimeOf(const TournamentFields& fields)
{
    // The order matters when several times are present: the planned start wins over the actual
    // start, and that over the finish.
    for (Field field : {Field::StartTime, Field::StartedTime, Field::FinishedTime}) {
        if (const Json* time = fields.find(field)) {
            return time;
        }
    }
    return nullptr;
}

// Counts in milliseconds: a duration of 3600 seconds becomes 3600000, and with 600000 elapsed
// 3000000 remain. Once the time has run out the result stays at 0, so it never adds to the number
// it is subtracted from.
int64_t remainingOf(const TournamentFields& fields)
{
    const int64_t duration = ClampedMath::times(fields.requiredLong(Field::LateRegisterableDuration), 1000);
    const int64_t elapsed = DateFormat::getDiffSecToNow(fields.text(Field::LevelStartedTime));
    return std::max<int64_t>(0, ClampedMath::minus(duration, elapsed));
}

bool basicFilter(const Facts& facts, const Rules::Context& context)
{
    const std::string_view playType = facts.fields.text(Field::PlayType);
    const bool isAllinOrFold = facts.fields.text(Field::BetLimitType) == kAllinOrFold;
    if (context.isSitGoTab()) {
        // All-in or fold games are kept for next-phase accounts and lottery games are left out. An
        // element with the Zone tag passes on its own, whatever its play type.
        return ((!isAllinOrFold || context.isNextPhaseAccount) && playType == "SitGo" && !facts.holds(TournamentFields::Lottery))
            || facts.holds(TournamentFields::Zone);
    }
    const bool isOndemand = playType == "SitGo" && facts.holds(TournamentFields::OnDemand);
    // Next-phase accounts see every scheduled and on-demand game. Other accounts lose the all-in
    // or fold games and see on-demand ones only when they are also Steps.
    if (context.isNextPhaseAccount) {
        return playType == "Scheduled" || isOndemand;
    }
    return !isAllinOrFold && (playType == "Scheduled" || (isOndemand && facts.holds(TournamentFields::Steps)));
}

bool displayFilter(const Facts& facts, const Rules::Context& context)
{
    // Private tournaments are hidden from the open categories on the scheduled tab, while the
    // sit-and-go tab lists them along with the rest.
    const bool isOpen = context.isSitGoTab() || !facts.isPrivate();
    bool passes = false;
    switch (context.category) {
    case TournamentCategory::All:
        passes = isOpen;
        break;
    case TournamentCategory::Freeroll:
        // Three ways to be free: no buy-in methods at all, a buy-in of 0, or a free first buy.
        // buyIn() also gives 0 when the buy-in is unknown.
        passes = isOpen
            && (facts.fields.methodCount() == 0 || facts.buyIn() == 0 || facts.holds(TournamentFields::FreeFirstBuy));
        break;
    case TournamentCategory::Krellis:
        passes = facts.holds(TournamentFields::Special) || facts.holds(TournamentFields::LiveEvent);
        break;
    case TournamentCategory::Private:
        passes = facts.isPrivate();
        break;
    case TournamentCategory::Guaranteed: {
        // A live event counts by its group as well as by the mark the display preparation writes,
        // so an element counts from its first listing on.
        const bool isLiveEvent = facts.fields.flag(Field::IsLiveEvent) || facts.holds(TournamentFields::LiveEvent);
        // A guarantee paid in tickets belongs to the Satellite category, so it does not count as
        // guaranteed here.
        const bool isGuaranteed = facts.fields.flag(Field::IsGuaranteed) && !facts.holds(TournamentFields::TicketPayout);
        passes = isOpen && (isLiveEvent || isGuaranteed || facts.holds(TournamentFields::MultiDay));
        break;
    }
    case TournamentCategory::Satellite:
        passes = facts.isTicketSatellite();
        break;
    case TournamentCategory::Steps:
        passes = facts.holds(TournamentFields::Steps);
        break;
    default:
        break;
    }
    // A category whose test failed falls through to the rules after it, which hold only for Etc.
    return passes || context.category == TournamentCategory::Etc;
}

// Gives the word looked up among the state switches, so the words must match the keys of
// context.states. Late registration comes first because a late day-one flight would otherwise be
// called Announced. An unknown state gives an empty word.
std::string_view stateWord(const Facts& facts)
{
    if (facts.isLate()) {
        return "Late Reg";
    }
    if (facts.isDayOneFlight()) {
        return kAnnounced;
    }
    // An announced tournament that is already full is listed as registering, for example 200
    // registered with a maximum of 200.
    if (facts.isRegistering
        || (facts.state == kAnnounced
            && facts.fields.requiredLong(Field::RegisteredPlayers) == facts.fields.requiredLong(Field::MaxRegistrationPlayers))) {
        return kRegistering;
    }
    if (facts.state == kAnnounced || facts.state == kRunning || facts.state == kFinished || facts.state == kCancelled) {
        return facts.state;
    }
    return {};
}

bool stateFilter(const Facts& facts, const Rules::Context& context)
{
    const std::string_view word = stateWord(facts);
    // Play-now ignores the state switches, as playNowFilter makes its own tests. An empty word is
    // refused before the lookup.
    return context.isPlayNow() || (!word.empty() && isOn(context.states, word));
}

bool stakesFilter(const Facts& facts, const Rules::Context& context)
{
    if (context.isPlayNow()) {
        return true;
    }
    const std::optional<int64_t> buyIn = facts.fields.buyIn();
    // Checked before the missing buy-in is refused, so a tournament without buy-in methods can
    // still show as a freeroll. A missing buy-in does not equal 0 in this comparison.
    if (isOn(context.stakes, "freeroll")
        && (facts.fields.methodCount() == 0 || buyIn == 0 || facts.holds(TournamentFields::FreeFirstBuy))) {
        return true;
    }
    if (!buyIn) {
        return false;
    }
    // The bands meet without gaps: micro 0 to 450, low 451 to 1650, medium 1651 to 9998, high from
    // 9999. The buy-in is compared without its fee, so 1650 plus a fee of 150 is still low. A
    // change to one bound must be matched in its neighbour.
    const int64_t b = *buyIn;
    return (isOn(context.stakes, "high") && b > 9998) || (isOn(context.stakes, "medium") && b > 1650 && b < 9999)
        || (isOn(context.stakes, "low") && b > 450 && b <= 1650) || (isOn(context.stakes, "micro") && b >= 0 && b <= 450);
}

bool playNowFilter(const Facts& facts, const Rules::Context& context)
{
    if (!context.isPlayNow()) {
        return true;
    }
    const int64_t price = facts.buyInWithFee();
    const bool isTicket = facts.isTicketSatellite();
    const bool isOndemand = facts.holds(TournamentFields::OnDemand);
    if (context.isSitGoTab()) {
        if (facts.isPrivate()) {
            return false;
        }
        const bool isSatellite = facts.fields.flag(Field::IsFleetorSatellite) || facts.holds(TournamentFields::Steps) || isTicket;
        // Satellites are no play-now offer, with one exception: an on-demand one stays unless it
        // pays tickets.
        if (isSatellite && !(isOndemand && !isTicket)) {
            return false;
        }
        // At least half of the required players must have registered, rounded up: 9 needs 5, 6
        // needs 3.
        const int64_t needed = (facts.fields.requiredLong(Field::MinRegistrationPlayers) + 1) / 2;
        return context.cashAmount >= price && facts.isRegistering
            && facts.fields.requiredLong(Field::RegisteredPlayers) >= needed;
    }
    const bool isLate = facts.isLate();
    // A multi-day tournament is offered only in late registration and only when it has no upper
    // tournament.
    const bool isOpenDay
        = !facts.holds(TournamentFields::MultiDay) || (isLate && !facts.fields.has(Field::UpperTournamentNumber));
    // The bound is exclusive, so a start exactly 600000 ms away still counts. A start in the past
    // gives a negative difference and passes too, as does a missing start time.
    const bool startsSoon = !facts.fields.has(Field::StartTime)
        || DateFormat::getDiffSecFromNow(facts.fields.text(Field::StartTime)) < kPlayNowStartMillis;
    return !isTicket && !isOndemand && !facts.isPrivate() && isOpenDay && context.cashAmount >= price && startsSoon
        && (isLate || facts.isRegistering);
}

bool basicFilters(const Facts& facts, const Rules::Context& context)
{
    // The chain stops at the first test that fails, so fields that only a later test requires are
    // not read for an element already refused.
    return basicFilter(facts, context) && displayFilter(facts, context) && stateFilter(facts, context)
        && stakesFilter(facts, context) && playNowFilter(facts, context);
}

// Joins parts with dashes into one text to be compared from the left, so an earlier part outweighs
// all later ones. An announced game without times, with buy-in 500, minimum 9, 4 registered and
// number 77, that is not time-based, registered or in the custom order, gives
// "09-04-0-099987-500-0000000001-000000000077".
std::string scheduledKey(const Facts& facts, const OrderMarks& marks, const Rules::Context& context)
{
    const TournamentFields& fields = facts.fields;
    const std::string_view state = facts.state;
    const bool isRegistering = marks.isRegistering;
    const bool isLate = state == kRunning && isRegistering;
    const bool isFleetorSatellite = fields.flag(Field::IsFleetorSatellite);
    const bool isTimeBased = facts.holds(TournamentFields::TimeBased);

    std::string key;
    key.reserve(64);
    const Json* option = fields.find(Field::GameOptionNumber);
    // Only membership in the custom order counts, not the position in it: a listed option gets 10,
    // all others get 09.
    const bool isCustom = context.customSortOrder.isArray() && option != nullptr
        && Format::indexOf(context.customSortOrder, numberText(*option)) >= 0;
    key += isCustom ? "10-" : "09-";

    // The first rank that fits is taken, so the player's own tournaments get 10 even when they are
    // also time-based or late. Two digits are needed in each rank, as "9" would compare above
    // "10".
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
        // Needs the on-demand mark to have been written as false. An element without the mark
        // passes by here and is ranked by its state below.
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

    // Splits up two of the ranks above, the player's own tournaments and the time-based ones; the
    // rest share "-0". Late registration is tested ahead of the running and registering states
    // because it is both at once.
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
        // Less time left gives a larger number: with 60000 ms remaining the part is above that of
        // a tournament with 3000000 remaining.
        key += "100000";
    } else if (fields.has(Field::LateRegisterableDuration) && fields.has(Field::LevelStartedTime) && isLate) {
        // Read from the clock on each call, so two keys of the same late tournament built at
        // different moments can differ.
        key += std::to_string(Rules::kThirteenNines - remainingOf(fields));
    } else if (const Json* time = firstTimeOf(fields)) {
        // Subtracting turns the order round, so an earlier time gives the larger part.
        key += std::to_string(Rules::kThirteenNines - Rules::instantMillis(time->stringView()));
    } else {
        // Without a time the player counts decide: minimum 9 with 4 registered gives 100000 - 9 -
        // 4 = 99987, written as "099987" to keep the width.
        appendPadded(key,
            ClampedMath::minus(ClampedMath::minus(100000, fields.requiredLong(Field::MinRegistrationPlayers)),
                fields.requiredLong(Field::RegisteredPlayers)),
            6);
    }

    const int64_t buyIn = facts.buyIn();
    key += '-';
    // For satellites the buy-in is turned round, so a cheaper one gets the larger part. Others
    // carry the plain amount.
    key += std::to_string(isFleetorSatellite ? ClampedMath::minus(Rules::kThirteenNines, buyIn) : buyIn);
    key += '-';
    appendPadded(key, isFleetorSatellite ? fields.requiredLong(Field::RegisteredPlayers) : 1, 10);
    key += '-';
    // The game number comes last, so it matters only between rows that are equal in all other
    // parts and gives them a fixed order.
    appendPadded(key, fields.requiredLong(Field::GameNumber), 12);
    return key;
}

// The sit-and-go counterpart of scheduledKey, with other ranks and parts. A registering game with
// 3 players, buy-in 1000 and number 12345, that is neither the player's own, on demand nor a
// satellite, gives "6-0-100000-0000000003-0000001000-000000012345".
std::string sitAndGoKey(const Facts& facts, const OrderMarks& marks)
{
    const TournamentFields& fields = facts.fields;
    const std::string_view state = facts.state;
    const bool isRegistering = marks.isRegistering;
    const bool isLate = state == kRunning && isRegistering;
    const bool isFleetorSatellite = fields.flag(Field::IsFleetorSatellite);
    // A negative buy-in is raised to 0, since a minus sign behind the padding zeros would upset
    // the text order.
    const int64_t buyIn = std::max<int64_t>(facts.buyIn(), 0);

    std::string key;
    key.reserve(64);
    if (marks.isRegistered) {
        key += '8';
    } else if (isFleetorSatellite) {
        // Late registration has to be tested before plain registration, because a late game is
        // registering as well. It ranks at 5, below the 6 of a game that has not started.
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
    if (fields.has(Field::LateRegisterableDuration) && fields.has(Field::LevelStartedTime) && isLate) {
        // Counted in 32 bits, as the sit-and-go list always counted it.
        key += std::to_string(Rules::kThirteenNines - std::min<int64_t>(remainingOf(fields), INT32_MAX));
    } else {
        key += "100000";
    }
    // This extra part shifts the later ones by one place. It does not upset the comparison as long
    // as the leading rank already sets satellites apart.
    if (isFleetorSatellite) {
        key += '-';
        key += std::to_string(ClampedMath::minus(Rules::kTenNines, buyIn));
    }
    key += '-';
    // While a game registers, the number of players comes before the buy-in, so fuller games get
    // the larger part. Afterwards the buy-in comes first and the seats follow.
    appendPadded(key, isRegistering ? fields.requiredLong(Field::RegisteredPlayers) : buyIn, 10);
    key += '-';
    if (isRegistering) {
        appendPadded(key, buyIn, 10);
    } else {
        // Fewer seats give a larger digit: 6 seats give 3, 2 seats give 7.
        key += std::to_string(ClampedMath::minus(9, fields.requiredLong(Field::Seats)));
    }
    if (isRegistering && marks.isOndemand) {
        key += '-';
        key += std::to_string(ClampedMath::minus(9, fields.requiredLong(Field::Seats)));
    }
    key += '-';
    appendPadded(key, fields.requiredLong(Field::GameNumber), 12);
    return key;
}

} // namespace

bool TournamentListRules::Context::isPlayNow() const
{
    // Play-now is a switch in the stakes section. When it is on, the state and stakes tests let
    // everything through and playNowFilter decides.
    return stakes.member("playNow").asBool();
}

// ---- Element facts ----

bool TournamentListRules::holds(const Json& element, std::string_view word)
{
    // Compares whole words, so "PrivateTab" does not answer for "Private"; isPrivate has to ask
    // for both.
    for (const Json& item : element.member("displayGroup").items()) {
        if (item.stringView() == word) {
            return true;
        }
    }
    return false;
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
    const TournamentFields fields(element);
    return Facts(fields).isLate();
}

bool TournamentListRules::isTimedLateRegistration(const Json& element)
{
    // Reads the JSON directly instead of going through Facts, so an element without a state gives
    // false here and does not meet the required fields' check.
    return element.has("lateRegisterableDuration") && element.has("levelStartedTime")
        && element.member("state").stringView() == kRunning && element.member("registrationState").stringView() == kRegistering;
}

bool TournamentListRules::isDayOneFlight(const Json& element)
{
    const TournamentFields fields(element);
    return Facts(fields).isDayOneFlight();
}

int64_t TournamentListRules::buyInOf(const Json& element)
{
    return TournamentFields(element).buyIn().value_or(0);
}

int64_t TournamentListRules::buyInWithFeeOf(const Json& element)
{
    const TournamentFields fields(element);
    return ClampedMath::plus(fields.buyIn().value_or(0), std::max<int64_t>(fields.buyInFee().value_or(0), 0));
}

// ---- The basic filters ----

bool TournamentListRules::isBasicFilter(const Json& element, const Context& context)
{
    const TournamentFields fields(element);
    return basicFilter(Facts(fields), context);
}

bool TournamentListRules::filterDisplayType(const Json& element, const Context& context)
{
    const TournamentFields fields(element);
    return displayFilter(Facts(fields), context);
}

std::string_view TournamentListRules::stateWordOf(const Json& element)
{
    const TournamentFields fields(element);
    return stateWord(Facts(fields));
}

bool TournamentListRules::filterStateType(const Json& element, const Context& context)
{
    const TournamentFields fields(element);
    return stateFilter(Facts(fields), context);
}

bool TournamentListRules::filterStakesType(const Json& element, const Context& context)
{
    const TournamentFields fields(element);
    return stakesFilter(Facts(fields), context);
}

bool TournamentListRules::filterPlayNowType(const Json& element, const Context& context)
{
    const TournamentFields fields(element);
    return playNowFilter(Facts(fields), context);
}

bool TournamentListRules::passesBasicFilters(const Json& element, const Context& context)
{
    // One TournamentFields serves all five tests. Calling the single filters one after the other
    // gives the same answer but reads the element anew each time.
    const TournamentFields fields(element);
    return basicFilters(Facts(fields), context);
}

TournamentListRules::Listing TournamentListRules::listingOf(Json element, const Context& context)
{
    const TournamentFields fields(element);
    Listing listing;
    // Filled in before the filters run, so a refused element still reports its price, with its key
    // left empty.
    listing.buyInWithFee
        = ClampedMath::plus(fields.buyIn().value_or(0), std::max<int64_t>(fields.buyInFee().value_or(0), 0));
    const Facts facts(fields);
    if (!basicFilters(facts, context)) {
        return listing;
    }
    // The display fields are not written yet at this point, so the marks are derived and not read
    // from the element.
    const OrderMarks marks = derivedMarks(facts, context);
    listing.key = context.isSitGoTab() ? sitAndGoKey(facts, marks) : scheduledKey(facts, marks, context);
    listing.passes = true;
    // The two differ for a day-one flight outside late registration. Its state is closed here, as
    // updateFilteredItem would do it.
    if (marks.isRegistering != facts.isRegistering) {
        // Last, as the keys read the fields in place.
        element.set("registrationState", "Registering Closed");
    }
    return listing;
}

// ---- Display fields ----

void TournamentListRules::updateFilteredItem(Json element, const Context& context)
{
    const TournamentFields fields(element);
    const Facts facts(fields);
    const bool isRealMoney = element.member("buyInToPayout").stringView() == "RealToReal";
    const std::string gameText = numberText(fields.required(Field::GameNumber));
    // An empty ticket list does not count as owning one, and neither does a missing ticket map.
    // The map is searched by the game number as text.
    const bool isOwnedTicket = context.gameTickets != nullptr && [&] {
        const auto found = context.gameTickets->find(gameText);
        return found != context.gameTickets->end() && found->second.size() > 0;
    }();
    // The same derivation that listingOf uses for the key, so a row marked as registered is also
    // ordered as registered.
    const OrderMarks marks = derivedMarks(facts, context);
    const bool isWendral = marks.isWendral;
    const bool isOndemand = marks.isOndemand;
    const std::string_view state = facts.state;
    const bool isRegistering = facts.isRegistering;
    const bool isFlight = facts.isDayOneFlight();
    const int64_t registered = fields.requiredLong(Field::RegisteredPlayers);
    const Json registeredValue = fields.required(Field::RegisteredPlayers);
    const std::optional<int64_t> minimum
        = fields.has(Field::MinRegistrationPlayers) ? std::optional(fields.requiredLong(Field::MinRegistrationPlayers)) : std::nullopt;
    // The minimum is demanded only where a text needs it. An element without one can still be
    // prepared if it has a start time and is not on demand or on the sit-and-go tab; elsewhere
    // this throws.
    const auto requiredMinimum = [&minimum] {
        if (!minimum) {
            throw FormatError("a tournament element has no \"minRegistrationPlayers\"");
        }
        return *minimum;
    };
    const std::optional<std::string_view> startedTime
        = fields.has(Field::StartedTime) ? std::optional(fields.text(Field::StartedTime)) : std::nullopt;
    const std::optional<std::string_view> startTime
        = fields.has(Field::StartTime) ? std::optional(fields.text(Field::StartTime)) : std::nullopt;
    const std::optional<std::string_view> finishedTime
        = fields.has(Field::FinishedTime) ? std::optional(fields.text(Field::FinishedTime)) : std::nullopt;
    const bool isLevelShown = (state == kRunning || state == kFinished) && !isWendral;
    const std::string levelText = element.has("level") ? numberText(element.member("level")) : std::string();
    const bool hasLevel = element.has("level");

    const std::string players = commonText("Players");
    // The fields point into the element, so nothing is written into it before the end.
    std::string startText;
    std::optional<std::string> runningText;
    std::optional<int64_t> waitingPlayers;
    if (isWendral) {
        startText = std::to_string(registered) + " " + players;
    } else if (startedTime) {
        startText = DateFormat::getCommonDateStringForMcAll(*startedTime);
        runningText = DateFormat::getDiffTime(DateFormat::getDiffSecFromNow(*startedTime), false);
    } else if (startTime) {
        const int64_t until = DateFormat::getDiffSecFromNow(*startTime);
        // Adding 59 seconds rounds up to the next whole minute: 90000 ms become 149000, shown as 2
        // minutes, while exactly 60000 become 119000 and stay at 1.
        const Json parts = DateFormat::getDiffEachTime(until + 59000);
        const int64_t days = parts["days"].asInt();
        const int64_t hours = parts["hours"].asInt();
        const int64_t minutes = parts["minutes"].asInt();
        // Minutes are shown up to an hour. One hour and no minutes, as from 59 minutes 30 seconds
        // after the rounding, is written as 60; beyond that the date is shown.
        if (days == 0 && (hours == 0 || (hours == 1 && minutes == 0))) {
            startText = TextReplace::replaceAll(
                tournamentText("starts-in-min"), "%1", hours == 1 ? std::string("60") : std::to_string(minutes));
        } else {
            startText = DateFormat::getCommonDateStringForMcAll(*startTime);
        }
        runningText = DateFormat::getDiffTime(until, false);
    } else {
        // With no time set, the start depends on the players: minimum 9 with 4 registered leaves 5
        // to wait for, and the start text shows the 9.
        waitingPlayers = ClampedMath::minus(requiredMinimum(), registered);
        startText = std::to_string(requiredMinimum()) + " " + players;
    }
    // A finish time replaces the running text set above, so a finished tournament shows the time
    // since its end and not since its start.
    if (finishedTime) {
        runningText = DateFormat::getDiffTime(DateFormat::getDiffSecFromNow(*finishedTime), false);
    }

    std::string enrolled;
    // False for a sit-and-go whose minimum is not below its maximum; that one shows how full it
    // is, such as "4 / 9". The order of the tests keeps the minimum from being demanded on the
    // scheduled tab.
    const bool countsPlayersLeft
        = !context.isSitGoTab() || isWendral || requiredMinimum() < fields.requiredLong(Field::MaxRegistrationPlayers);
    if (countsPlayersLeft) {
        // Once registration is over, the players left are shown against all who registered, such
        // as "35 / 120". The "players" member is required in this case alone.
        enrolled = state == kRunning && !isRegistering ? commaText(requiredMember(element, "players")) + " / " + commaText(registeredValue)
                                                       : commaText(registeredValue);
    } else {
        enrolled = commaText(registeredValue) + " / " + commaText(fields.required(Field::MinRegistrationPlayers));
    }

    std::string displayState;
    std::string mlState;
    // Leaves both texts empty for these rows. The other branches follow the order of stateWord, so
    // the shown state fits the switch that let the row in.
    if (isWendral) {
    } else if (state == kRunning && isRegistering) {
        displayState = "Late Reg";
        mlState = tournamentText("LateReg");
    } else if (isFlight) {
        displayState = kAnnounced;
        mlState = tournamentText(kAnnounced);
    } else if (isRegistering || (state == kAnnounced && registered == fields.requiredLong(Field::MaxRegistrationPlayers))) {
        displayState = kRegistering;
        // Only the translated text tells that the player is registered. displayState keeps the
        // plain word, since OnClickRow compares it with "Announced".
        mlState = tournamentText(marks.isRegistered ? "Registered" : "Registering");
    } else if (state == kAnnounced || state == kRunning || state == kFinished || state == kCancelled) {
        displayState = state;
        mlState = tournamentText(state);
    }
    // A pause or suspension replaces the translated text and leaves displayState alone, so filters
    // and presses still see the underlying state. A suspended tournament at level 7 gets ": Lvl 7"
    // added.
    const std::string_view runningState = element.member("runningState").stringView();
    if (runningState == "Paused") {
        mlState = tournamentText("Break");
    } else if (runningState == "Suspended") {
        mlState = tournamentText("Suspend");
        if (hasLevel) {
            mlState += ": Lvl " + levelText;
        }
    }
    std::string ondemandText;
    if (isOndemand) {
        // Tells how many more players are needed: minimum 9 with 4 registered puts 5 in place of
        // %1.
        ondemandText = TextReplace::replaceAll(tournamentText("tournament-will-move-lr-after"), "%1",
            std::to_string(ClampedMath::minus(requiredMinimum(), registered)));
    }

    const bool isFixedLimit = element.member("betLimitType").stringView() == "Fixed Limit";
    int64_t pureMin = 0;
    int64_t pureMax = 0;
    if (element.has("minStakes") || element.has("smallBlind")) {
        // Fixed-limit games read the stakes, all others the blinds. A missing value becomes 0,
        // also when the element has just the other pair.
        pureMin = optionalLong(element.member(isFixedLimit ? "minStakes" : "smallBlind")).value_or(0);
        pureMax = optionalLong(element.member(isFixedLimit ? "maxStakes" : "bigBlind")).value_or(0);
    }
    std::string prizePool;
    if (const Json* pool = element.find("prizePool")) {
        // The pool's own type selects the format for tournament dollars. Otherwise the text
        // depends on whether the tournament is played for real money, and an element without a
        // pool gets an empty text.
        const int64_t value = optionalLong(pool->member("value")).value_or(0);
        prizePool = pool->member("type").stringView() == "Tournament Dollars"
            ? Format::centToTournamentDollor(value)
            : Format::CentLongFlexFormatWithCent(value, isRealMoney, -1);
    }

    // Every field read, the element is written in one go.
    Json written = Json::object();
    written.set("tournamentType", context.tournamentType);
    written.set("isOwnedTicket", isOwnedTicket);
    written.set("isLiveEvent", marks.isLiveEvent);
    written.set("isWendral", isWendral);
    written.set("isOndemand", isOndemand);
    if (runningText) {
        written.set("displayRunningTime", *runningText);
    }
    if (waitingPlayers) {
        written.set("displayWaitingPlayers", *waitingPlayers);
    }
    written.set("displayStartTime", startText);
    written.set("displayBuyIn", Format::CentLongFlexFormatWithCent(facts.buyInWithFee(), isRealMoney, -1));
    written.set("displayEnrolled", enrolled);
    written.set("isRegisteredThisGame", marks.isRegistered);
    // The same condition by which derivedMarks stops counting a flight as registering. The two
    // must change together, or a key built from the written marks would differ from the first one.
    if (isFlight && !facts.isLate()) {
        written.set("registrationState", "Registering Closed");
    }
    written.set("displayState", displayState);
    written.set("displayMlState", mlState);
    if (isOndemand) {
        written.set("displayMlStateForOndemand", ondemandText);
    }
    if (flagOf(element, "bountyEnable")) {
        written.set("isBounty", true);
        // The knockout mark is set only on a bounty tournament, while the random bounty mark below
        // does not depend on bountyEnable.
        if (facts.holds(TournamentFields::ProgressiveKnockout)) {
            written.set("isPko", true);
        }
    }
    if (facts.holds(TournamentFields::RandomBounty)) {
        written.set("isRandomBounty", true);
    }
    // The level is blanked for rows that do not show one. Its text was taken before, so the
    // suspended state can still name it.
    if (!isLevelShown) {
        written.set("level", "");
    }
    written.set("pureMinStakes", pureMin);
    written.set("pureMaxStakes", pureMax);
    written.set("displayPrizePool", prizePool);
    element.setAll(written);
}

// ---- Order keys ----

int64_t TournamentListRules::instantMillis(std::string_view instant)
{
    const std::optional<CivilTime> parsed = CivilTime::parseServerTime(instant);
    // Text that cannot be parsed counts as tick 0, which gives a large negative result, far before
    // 1970, instead of an error.
    const int64_t ticks = parsed ? parsed->ticks() : 0;
    return (ticks - CivilTime::kUnixEpochTicks) / CivilTime::kTicksPerMillisecond;
}

int64_t TournamentListRules::remainingLateRegistration(const Json& element)
{
    return remainingOf(TournamentFields(element));
}

std::string TournamentListRules::getOrderKeyForScheduled(const Json& element, const Context& context)
{
    // Uses the marks written on the element, so it is meant for one that updateFilteredItem has
    // prepared. For raw elements listingOf derives them.
    const TournamentFields fields(element);
    const Facts facts(fields);
    return scheduledKey(facts, writtenMarks(facts), context);
}

std::string TournamentListRules::getOrderKeyForSnG(const Json& element, const Context& /*context*/)
{
    const TournamentFields fields(element);
    const Facts facts(fields);
    return sitAndGoKey(facts, writtenMarks(facts));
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
    // Ignores ASCII case and matches anywhere in the title, so "deep" finds "Sunday Deepstack". An
    // empty search lets everything through.
    const std::string wanted = lowerText(filterDetail.member("title"));
    return wanted.empty() || lowerText(element.member("title").member("text")).find(wanted) != std::string::npos;
}

bool TournamentListRules::detailFilterNumber(const Json& element, const Json& filterDetail)
{
    const std::string wanted = lowerText(filterDetail.member("tournamentId"));
    // Matches any part of the number, so searching for 123 also finds 51234.
    return wanted.empty() || lowerText(element.member("gameNumber")).find(wanted) != std::string::npos;
}

bool TournamentListRules::detailFilterGameType(const Json& element, const Json& filterDetail)
{
    // A document without this section does not filter at all, whereas a section with all switches
    // off lets nothing through. The speed and table filters treat their sections alike.
    if (!filterDetail.has("gameType")) {
        return true;
    }
    const std::string_view game = textOf(element, "gameType");
    // The two Omaha switches each cover the five-card game too, and the high-low games answer only
    // to their own switch.
    if ((isSwitchOn(filterDetail, "gameType", "Holdem") && game == "Holdem")
        || (isSwitchOn(filterDetail, "gameType", "Omaha") && (game == "Omaha" || game == "5Card Omaha"))
        || (isSwitchOn(filterDetail, "gameType", "OmahaH/L") && (game == "Omaha H/L" || game == "5Card Omaha H/L"))) {
        return true;
    }
    // "Other" stands for the two stud games named here, not for whatever the switches above leave
    // over. A new game type has to be added to one of these tests to show up.
    return isSwitchOn(filterDetail, "gameType", "Other") && (game == "7Stud" || game == "7Stud H/L");
}

bool TournamentListRules::detailFilterSpeed(const Json& element, const Json& filterDetail)
{
    if (!filterDetail.has("speed")) {
        return true;
    }
    const std::string_view speed = textOf(element, "betSpeedType");
    // The switch called Hyper selects the speed that elements call "Super Turbo".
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
    // Tables of 2 or 3 seats have no switch of their own, so they show only when all four are on.
    // The flag is complete only after the whole loop, which holds because an early return no
    // longer needs it.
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
    // A missing lower bound counts as 0, while a missing upper bound stays empty so that it is not
    // mistaken for a maximum of 0.
    const int64_t minimum = TournamentFilterDocument::boundCents(bounds.member("MinValue")).value_or(0);
    const std::optional<int64_t> maximum = TournamentFilterDocument::boundCents(bounds.member("MaxValue"));
    const Json& methods = element.member("buyInMethods");
    // Without a buy-in and a fee there is no price to compare. Such an element passes unless a
    // minimum above 0 is switched on, and the maximum cannot exclude it.
    if (!methods.has("buyIn") || !methods.has("buyInFee")) {
        return !(isMinOn && minimum > 0);
    }
    // The bounds apply to the price with its fee, unlike the stakes filter: 900 plus 100 meets a
    // minimum of 1000, as both bounds are inclusive.
    const int64_t total = ClampedMath::plus(optionalLong(methods.member("buyIn")).value_or(0),
        optionalLong(methods.member("buyInFee")).value_or(0));
    if (isMinOn && total < minimum) {
        return false;
    }
    return !(isMaxOn && maximum && *maximum != TournamentFilterDocument::kNoUpperBound && total > *maximum);
}

bool TournamentListRules::detailFilterFormat(const Json& element, const Json& filterDetail)
{
    // Both sections must be present. With one missing, the other is not applied either.
    if (!filterDetail.has("gameFormat") || !filterDetail.has("entryFormat")) {
        return true;
    }
    const bool isPko = holds(element, "ProgressiveKnockout");
    const bool isMystery = holds(element, "RandomBounty");
    const bool isBounty = flagOf(element, "bountyEnable");
    // A progressive or random bounty tournament may also have bountyEnable set, so BountyKnockout
    // leaves those two out and they answer to their own switches. Regular means none of the three.
    const bool gameFormat = (isSwitchOn(filterDetail, "gameFormat", "Regular") && !isPko && !isMystery && !isBounty)
        || (isSwitchOn(filterDetail, "gameFormat", "PKO") && isPko)
        || (isSwitchOn(filterDetail, "gameFormat", "MysteryBounty") && isMystery)
        || (isSwitchOn(filterDetail, "gameFormat", "BountyKnockout") && isBounty && !isPko && !isMystery);
    const bool isReEntry = flagOf(element, "reEntryEnable");
    const bool isRebuy = flagOf(element, "rebuyEnable");
    const bool isAddon = flagOf(element, "addonEnable");
    // Re-entry and rebuy may both hold, and one matching switch is enough. An add-on counts under
    // ReBuy, and FreezeOut means that none of the three is enabled.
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
    // What no other kind claims. For next-phase accounts an element flagged isFleetorSatellite
    // still counts as regular, and it can then match both Regular and Satellites.
    const bool isRegular = !isPrivateOne && !isSteps && !isTicket && !isOndemand
        && (context.isNextPhaseAccount || !isFleetorSatellite);
    // Private tournaments match no switch but Private, and choosing the Private category works as
    // if that switch were on. Without this the category would show an empty list whenever the
    // switch is off.
    return (isSwitchOn(filterDetail, "type", "Regular") && isRegular)
        || (isSwitchOn(filterDetail, "type", "Satellites") && !isPrivateOne && (isTicket || isFleetorSatellite || isSteps))
        || (isSwitchOn(filterDetail, "type", "On Demand") && !isPrivateOne && isOndemand && !isTicket && !isSteps)
        || ((isSwitchOn(filterDetail, "type", "Private") || context.category == TournamentCategory::Private) && isPrivateOne);
}

bool TournamentListRules::detailFilterAll(const Json& element, const Json& filterDetail, const Context& context)
{
    // No document means no detail filter, so the list shows what the basic filters let through.
    if (filterDetail.isEmpty() || filterDetail.isNull()) {
        return true;
    }
    const bool shared = detailFilterTitle(element, filterDetail) && detailFilterNumber(element, filterDetail)
        && detailFilterGameType(element, filterDetail) && detailFilterSpeed(element, filterDetail)
        && detailFilterPlayersPerTable(element, filterDetail) && detailFilterBuyIn(element, filterDetail);
    if (!shared) {
        return false;
    }
    // The last test depends on the tab: sit-and-go games are filtered by type, scheduled ones by
    // game and entry format. Settings for the other tab in the same document have no effect.
    return context.isSitGoTab() ? detailFilterType(element, filterDetail, context) : detailFilterFormat(element, filterDetail);
}
