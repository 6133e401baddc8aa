// The lobby's tournament and sit-and-go packets.
#include "session/ws_tournament.h"

#include "core/Format.h"
#include "core/inc_mode.h"
#include "session/LobbyPacket.h"
#include "session/PaymentSplit.h"

// Builds the packets for joining and leaving tournaments and for asking about tickets, and sends
// them through LobbyPacket. Most joins differ only in their request object: small helpers build
// it, a password or an entry count is added to it, and sendTryJoin() wraps it with the game
// number. tryJoinForSpin() takes another path and puts the currency straight into the payload.
// Game numbers and amounts are not checked before sending.
ws_tournament* ws_tournament::wtournament = nullptr;

namespace {

using engine::Json;

// The currency given, or a cash join of nothing.
Json currencyOrDefault(const Json& currency)
{
    // Two tests cover the two ways of giving no currency: a default-constructed value, as
    // tryJoin() gets when its caller passes none, and an explicit null.
    return currency.isEmpty() || currency.isNull() ? PaymentSplit::currency(inc_mode::BUYIN_CASH, 0) : currency;
}

Json requestWithCurrency(const Json& currency)
{
    Json request = Json::object();
    request.set("currency", currency);
    return request;
}

// The parts go out as an array under "currencies", not under "currency", with cash first. A part
// of zero is still listed: (500, 0) sends cash 500 and tournament dollars 0.
Json twoCurrencies(int64_t cashAmount, int64_t tdAmount)
{
    Json currencies = Json::array();
    currencies.push(PaymentSplit::currency(inc_mode::BUYIN_CASH, cashAmount));
    currencies.push(PaymentSplit::currency(inc_mode::BUYIN_TournamentDollar, tdAmount));
    Json request = Json::object();
    request.set("currencies", currencies);
    return request;
}

Json stakingTicket(int64_t serialNumber)
{
    // The serial number takes the place an amount has for cash: ticket 812 goes out as a ticket
    // currency with the value 812.
    return requestWithCurrency(PaymentSplit::currency(inc_mode::BUYIN_TournamentTicket, serialNumber));
}

// Changes the caller's request in place, so it has to run before sendTryJoin(). "AbC1" is sent as
// "abc1".
void setPassword(Json& request, const std::string& pwd)
{
    request.set("password", Format::ToLowerAscii(pwd));
}

void sendTryJoin(int32_t gameNumber, const Json& request)
{
    LobbyPacket::send("TryJoin", LobbyPacket::withRequest(gameNumber, request));
}

} // namespace

void ws_tournament::awake()
{
    keepInstanceIn(wtournament);
}

void ws_tournament::unJoin(int32_t gameNumber)
{
    LobbyPacket::send("Unjoin", LobbyPacket::ofGame(gameNumber));
}

void ws_tournament::unJoinForMultiEntries(int32_t gameNumber, int32_t entryCnt)
{
    Json request = Json::object();
    request.set("entriesToBeUnjoin", entryCnt);
    LobbyPacket::send("Unjoin", LobbyPacket::withRequest(gameNumber, request));
}

void ws_tournament::tryJoin(int32_t gameNumber, const Json& currency)
{
    sendTryJoin(gameNumber, requestWithCurrency(currencyOrDefault(currency)));
}

void ws_tournament::tryJoinForMultiCurrencies(int32_t gameNumber, int64_t cashAmount, int64_t tdAmount)
{
    sendTryJoin(gameNumber, twoCurrencies(cashAmount, tdAmount));
}

void ws_tournament::tryJoinForStakingTicket(int32_t gameNumber, int64_t /*cashAmount*/, int64_t serialNumber)
{
    sendTryJoin(gameNumber, stakingTicket(serialNumber));
}

void ws_tournament::tryJoinForStakingTicketProtected(
    int32_t gameNumber, int64_t /*cashAmount*/, int64_t serialNumber, const std::string& pwd)
{
    Json request = stakingTicket(serialNumber);
    setPassword(request, pwd);
    sendTryJoin(gameNumber, request);
}

// The currency is sent as given, not multiplied by entryCnt; the count travels beside it in the
// same request.
void ws_tournament::tryJoinForMultiEntries(int32_t gameNumber, const Json& currency, int32_t entryCnt)
{
    Json request = requestWithCurrency(currencyOrDefault(currency));
    request.set("entriesToBeJoin", entryCnt);
    sendTryJoin(gameNumber, request);
}

void ws_tournament::tryJoinForFreeRoll(int32_t gameNumber)
{
    // Here the currency is a plain text, where the cash and ticket joins send an object.
    sendTryJoin(gameNumber, requestWithCurrency(Json("Free")));
}

void ws_tournament::tryJoinProtected(int32_t gameNumber, const Json& currency, const std::string& pwd)
{
    Json request = requestWithCurrency(currency);
    setPassword(request, pwd);
    sendTryJoin(gameNumber, request);
}

void ws_tournament::tryJoinProtected(int32_t gameNumber, const std::string& currency, const std::string& pwd)
{
    // Wrapping the text in Json selects the overload above. Passing the string itself would pick
    // this overload again and recurse without end.
    tryJoinProtected(gameNumber, Json(currency), pwd);
}

void ws_tournament::tryJoinForMultiCurrenciesAndProtected(
    int32_t gameNumber, int64_t cashAmount, int64_t tdAmount, const std::string& pwd)
{
    Json request = twoCurrencies(cashAmount, tdAmount);
    setPassword(request, pwd);
    sendTryJoin(gameNumber, request);
}

void ws_tournament::tryJoinForSpin(int32_t gameNumber, const Json& currency)
{
    Json payload = LobbyPacket::ofGame(gameNumber);
    payload.set("currency", currency);
    LobbyPacket::send("TrySpinToJoin", payload);
}

void ws_tournament::getOwnedTickets()
{
    LobbyPacket::send("OwnedTickets", Json::object());
}

void ws_tournament::getTicketUsableGames(const Json& tickets)
{
    Json payload = Json::object();
    payload.set("ticketSerialNumbers", tickets);
    LobbyPacket::send("TicketUsableGames", payload);
}
