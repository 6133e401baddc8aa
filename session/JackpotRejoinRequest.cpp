// The "TryJoin" payload that joins another game of a jackpot lobby.
#include "session/JackpotRejoinRequest.h"
#include "core/PacketFields.h"

#include "session/PaymentSplit.h"

using engine::Json;

// Uses tournament dollars first when the price is in cash and some are available; any other
// currency is passed on unchanged. A currency without a type gives none.
std::optional<Json> JackpotRejoinRequest::build(
    int32_t lobbyGameNumber, const Json& currency, int64_t tournamentDollars)
{
    if (!currency.isObject() || !currency.has("type")) {
        return std::nullopt;
    }
    // A missing amount counts as 0 and is allowed; only a negative price is refused.
    const int64_t price = PacketFields::longOr(currency["value"], 0);
    if (price < 0) {
        return std::nullopt;
    }
    Json request = Json::object();
    if (currency["type"].asString() == "Cash" && tournamentDollars > 0) {
        // If cash remains to be paid, both parts go out under "currencies", without
        // "entriesToBeJoin". A single "currency" is sent with it.
        if (PaymentSplit::of(price, tournamentDollars).cash > 0) {
            request.set("currencies", PaymentSplit::currencies(price, tournamentDollars));
        } else {
            // The tournament dollars cover the whole price.
            request.set("currency", PaymentSplit::currency("Tournament Dollars", price));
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
