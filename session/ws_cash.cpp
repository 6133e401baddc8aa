// The lobby's cash-game packets.
#include "session/ws_cash.h"

#include "session/LobbyPacket.h"

// Builds the lobby's cash-game packets as JSON and sends them through LobbyPacket, keeping nothing
// between calls. The watch and topic operations send nothing when a number is zero or negative,
// while tryJoinForRush() and unJoin() pass on whatever they are given. watchCashGame() is made of
// unWatchCashGame() and tableNumber(), in that order.
ws_cash* ws_cash::wcash = nullptr;

namespace {

using engine::Json;

Json gameAndTable(int32_t gameNumber, int32_t tableNumber)
{
    Json payload = Json::object();
    payload.set("gameNumber", gameNumber);
    payload.set("tableNumber", tableNumber);
    return payload;
}

} // namespace

void ws_cash::awake()
{
    keepInstanceIn(wcash);
}

void ws_cash::tryJoinForRush(int32_t gameNumber, const Json& currency, int32_t entryCnt)
{
    Json request = Json::object();
    request.set("currency", currency);
    request.set("entriesToBeJoin", entryCnt);
    LobbyPacket::send("TryJoin", LobbyPacket::withRequest(gameNumber, request));
}

void ws_cash::unJoin(int32_t gameNumber, int32_t tableNumber)
{
    Json request = Json::object();
    request.set("tableNumber", tableNumber);
    LobbyPacket::send("Unjoin", LobbyPacket::withRequest(gameNumber, request));
}

void ws_cash::watchCashGame(int32_t gameNumber, int32_t tableNumber)
{
    if (gameNumber <= 0 || tableNumber <= 0) {
        return;
    }
    // The order matters: both packets name the same table, so an "Unwatch" sent second would ask
    // to end the watch just requested.
    unWatchCashGame(gameNumber, tableNumber);
    // The "this->" is required, because the int parameter tableNumber hides the method of the same
    // name.
    this->tableNumber(gameNumber, tableNumber);
}

void ws_cash::unWatchCashGame(int32_t gameNumber, int32_t tableNumber)
{
    if (gameNumber <= 0 || tableNumber <= 0) {
        return;
    }
    LobbyPacket::send("Unwatch", gameAndTable(gameNumber, tableNumber));
}

void ws_cash::tableNumber(int32_t gameNumber, int32_t tableNumber)
{
    if (gameNumber <= 0 || tableNumber <= 0) {
        return;
    }
    LobbyPacket::send("Watch", gameAndTable(gameNumber, tableNumber));
}

void ws_cash::subscribeTopic(int32_t gameNumber)
{
    if (gameNumber <= 0) {
        return;
    }
    LobbyPacket::send("SubscribeTopic", LobbyPacket::ofGame(gameNumber));
}

void ws_cash::unSubscribeTopic(int32_t gameNumber)
{
    if (gameNumber <= 0) {
        return;
    }
    LobbyPacket::send("UnsubscribeTopic", LobbyPacket::ofGame(gameNumber));
}

void ws_cash::sendMessage_FetchRailTableTickets()
{
    LobbyPacket::send("FetchRailTableTickets", Json());
}
