// The "TryJoin" payload that joins another game of a jackpot lobby.
#include "session/JackpotRejoinRequest.h"
#include "core/PacketFields.h"

#include <algorithm>
#include <string_view>

namespace {

using engine::Json;

Json currencyEntry(std::string_view type, int64_t value)
{
    Json entry = Json::object();
    entry.set("type", type);
    entry.set("value", value);
    return entry;
}

} // namespace

std::optional<Json> JackpotRejoinRequest::build(
    int32_t lobbyGameNumber, const Json& currency, int64_t tournamentDollars)
{
    if (!currency.isObject() || !currency.has("type")) {
        return std::nullopt;
    }
    const int64_t price = PacketFields::longOr(currency["value"], 0);
    if (price < 0) {
        return std::nullopt;
    }
    Json request = Json::object();
    if (currency["type"].asString() == "Cash" && tournamentDollars > 0) {
        const int64_t tournamentPart = std::min(tournamentDollars, price);
        const int64_t cashPart = price - tournamentPart;
        if (cashPart > 0) {
            Json currencies = Json::array();
            currencies.push(currencyEntry("Cash", cashPart));
            currencies.push(currencyEntry("Tournament Dollars", tournamentPart));
            request.set("currencies", currencies);
        } else {
            // The tournament dollars cover the whole price.
            request.set("currency", currencyEntry("Tournament Dollars", price));
            request.set("entriesToBeJoin", 1);
        }
    } else {
        request.set("currency", currency);
        request.set("entriesToBeJoin", 1);
    }
    Json payload = Json::object();
    payload.set("gameNumber", lobbyGameNumber);
    payload.set("request", request);
    return payload;
}
