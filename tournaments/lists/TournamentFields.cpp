// The members of a tournament game element the list's rules read.
#include "tournaments/lists/TournamentFields.h"

#include "core/Format.h"
#include "core/FormatError.h"

#include <string>

namespace {

using engine::Json;
using Field = TournamentFields::Field;

// Indexes one element in a single pass, so later reads are array lookups instead of searches. The
// constructor passes each member to take, which maps its name to a Field by length and then
// spelling and keeps a pointer to the value; the words of "displayGroup" are then folded into
// bits. The accessors read those pointers and differ in how they treat an absent member: some give
// an empty, false, zero or missing result, the required ones throw FormatError. This table is
// indexed by Field, so its order must stay the enum's order.
constexpr std::array<std::string_view, static_cast<std::size_t>(Field::Count)> kNames = {"gameNumber", "playType",
    "displayGroup", "state", "registrationState", "betLimitType", "buyInMethods", "isGuaranteed", "isFleetorSatellite",
    "upperTournamentNumber", "startTime", "startedTime", "finishedTime", "lateRegisterableDuration", "levelStartedTime",
    "registeredPlayers", "minRegistrationPlayers", "maxRegistrationPlayers", "seats", "gameOptionNumber", "isLiveEvent",
    "isRegisteredThisGame", "isWendral", "isOndemand"};

// An absent member and a JSON null both give no value, while a present 0 stays 0. Anything that is
// not an integer goes to Format::ToLong.
std::optional<int64_t> numberOf(const Json* value)
{
    if (value == nullptr || value->isNull()) {
        return std::nullopt;
    }
    return value->isInt() ? value->asInt() : Format::ToLong(*value);
}

} // namespace

TournamentFields::TournamentFields(const Json& element)
{
    for (const auto& [key, value] : element.members()) {
        take(key, value);
    }
    // Must follow the pass above, because find reads the slots it filled. Bits are OR-ed, so the
    // order of the words and repeats do not matter, and an unknown word adds 0.
    if (const Json* groups = find(Field::DisplayGroup)) {
        for (const Json& item : groups->items()) {
            m_tags |= tagOf(item.stringView());
        }
    }
}

void TournamentFields::take(std::string_view key, const Json& value)
{
    const std::optional<Field> field = fieldOf(key);
    // The empty slot check makes the first member of a name win. A member whose value is JSON null
    // still fills its slot, so has() is true for it.
    if (field && m_values[static_cast<std::size_t>(*field)] == nullptr) {
        m_values[static_cast<std::size_t>(*field)] = &value;
    }
}

std::optional<Field> TournamentFields::fieldOf(std::string_view key)
{
    // By length first, so most members of an element cost one comparison of their size.
    const auto is = [key](Field field) { return key == kNames[static_cast<std::size_t>(field)]; };
    const auto pick = [&is](std::initializer_list<Field> fields) -> std::optional<Field> {
        for (Field field : fields) {
            if (is(field)) {
                return field;
            }
        }
        return std::nullopt;
    };
    // Each case is the length of the names under it: "startTime" has 9 characters and is compared
    // with two names only. A new field needs its enum entry, its name in kNames and a place in the
    // case of its length; without the last it reads as absent with no error.
    switch (key.size()) {
    case 5:
        return pick({Field::State, Field::Seats});
    case 8:
        return pick({Field::PlayType});
    case 9:
        return pick({Field::StartTime, Field::IsWendral});
    case 10:
        return pick({Field::GameNumber, Field::IsOndemand});
    case 11:
        return pick({Field::StartedTime, Field::IsLiveEvent});
    case 12:
        return pick({Field::DisplayGroup, Field::BetLimitType, Field::BuyInMethods, Field::IsGuaranteed, Field::FinishedTime});
    case 16:
        return pick({Field::LevelStartedTime, Field::GameOptionNumber});
    case 17:
        return pick({Field::RegistrationState, Field::RegisteredPlayers});
    case 18:
        return pick({Field::IsFleetorSatellite});
    case 20:
        return pick({Field::IsRegisteredThisGame});
    case 21:
        return pick({Field::UpperTournamentNumber});
    case 22:
        return pick({Field::MinRegistrationPlayers, Field::MaxRegistrationPlayers});
    case 24:
        return pick({Field::LateRegisterableDuration});
    default:
        return std::nullopt;
    }
}

uint32_t TournamentFields::tagOf(std::string_view word)
{
    // Words match whole and by case. "PrivateTab" (10 characters) sets its own bit and not that of
    // "Private" (7), so a rule that means both must test both.
    switch (word.size()) {
    case 4:
        return word == "Zone" ? uint32_t{Zone} : 0U;
    case 5:
        return word == "Steps" ? uint32_t{Steps} : 0U;
    case 7:
        if (word == "Lottery") {
            return uint32_t{Lottery};
        }
        if (word == "Special") {
            return uint32_t{Special};
        }
        return word == "Private" ? uint32_t{Private} : 0U;
    case 8:
        if (word == "OnDemand") {
            return uint32_t{OnDemand};
        }
        return word == "MultiDay" ? uint32_t{MultiDay} : 0U;
    case 9:
        if (word == "LiveEvent") {
            return uint32_t{LiveEvent};
        }
        return word == "TimeBased" ? uint32_t{TimeBased} : 0U;
    case 10:
        return word == "PrivateTab" ? uint32_t{PrivateTab} : 0U;
    case 12:
        if (word == "FreeFirstBuy") {
            return uint32_t{FreeFirstBuy};
        }
        if (word == "TicketPayout") {
            return uint32_t{TicketPayout};
        }
        return word == "RandomBounty" ? uint32_t{RandomBounty} : 0U;
    case 19:
        return word == "ProgressiveKnockout" ? uint32_t{ProgressiveKnockout} : 0U;
    default:
        return 0;
    }
}

std::string_view TournamentFields::nameOf(Field field)
{
    return kNames[static_cast<std::size_t>(field)];
}

std::string_view TournamentFields::text(Field field) const
{
    // An empty result does not tell an absent member from an empty text; has() does.
    const Json* value = find(field);
    return value != nullptr ? value->stringView() : std::string_view();
}

const Json& TournamentFields::required(Field field) const
{
    const Json* value = find(field);
    if (value == nullptr) {
        throw FormatError("a tournament element has no \"" + std::string(nameOf(field)) + "\"");
    }
    return *value;
}

int64_t TournamentFields::requiredLong(Field field) const
{
    // Unlike the buy-in readers, this has no null check: a JSON null is handed to Format::ToLong
    // like a text.
    const Json& value = required(field);
    return value.isInt() ? value.asInt() : Format::ToLong(value);
}

bool TournamentFields::flag(Field field) const
{
    const Json* value = find(field);
    return value != nullptr && value->asBool();
}

std::optional<int64_t> TournamentFields::buyIn() const
{
    const Json* methods = find(Field::BuyInMethods);
    return methods != nullptr ? numberOf(methods->find("buyIn")) : std::nullopt;
}

std::optional<int64_t> TournamentFields::buyInFee() const
{
    const Json* methods = find(Field::BuyInMethods);
    return methods != nullptr ? numberOf(methods->find("buyInFee")) : std::nullopt;
}

std::size_t TournamentFields::methodCount() const
{
    const Json* methods = find(Field::BuyInMethods);
    return methods != nullptr ? methods->member("methods").size() : 0;
}
