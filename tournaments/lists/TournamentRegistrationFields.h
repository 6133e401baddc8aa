// What the tournament list's registration reads of a tournament element and of its own records.
#pragma once

#include "core/PacketFields.h"
#include "platform/json/Json.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace TournamentRegistrationFields {

using engine::Json;

inline bool flagOf(const Json& element, std::string_view key)
{
    return element.member(key).asBool();
}

inline bool isRegistering(const Json& element)
{
    return element.member("registrationState").stringView() == "Registering";
}

inline const Json& methodsOf(const Json& element)
{
    return element.member("buyInMethods").member("methods");
}

inline bool hasNoMethods(const Json& element)
{
    return methodsOf(element).size() == 0;
}

inline int64_t listedPrice(const Json& element)
{
    const Json& methods = element.member("buyInMethods");
    return PacketFields::longOr(methods.member("buyIn"), 0) + PacketFields::longOr(methods.member("buyInFee"), 0);
}

inline int64_t currencyValueOf(const Json& reEnterOriginInfo)
{
    return PacketFields::longOr(reEnterOriginInfo.member("currency").member("value"), 0);
}

// The staking record of the serial among the game's staking tickets; empty when none.
inline Json stakingRecordOf(const std::map<std::string, Json>& stakingTickets, int32_t game, int32_t serial)
{
    if (serial == -1) {
        return {};
    }
    auto found = stakingTickets.find(std::to_string(game));
    return found != stakingTickets.end() ? found->second.member(std::to_string(serial)) : Json();
}

} // namespace TournamentRegistrationFields
