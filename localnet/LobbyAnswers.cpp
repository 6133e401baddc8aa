// What the local game server's lobbies build their answers from.
#include "localnet/LobbyAnswers.h"

#include "localnet/PacketFrame.h"

#include <cstdint>

namespace localnet::lobby_answers {

using engine::Json;

// Shapes the JSON that the lobbies send: a framed packet, a list of words and the data-set
// payload.
Json packet(std::string_view type, const Json& payload)
{
    return packetFrame(type, payload);
}

Json words(std::initializer_list<std::string_view> list)
{
    Json array = Json::array();
    for (std::string_view word : list) {
        array.push(word);
    }
    return array;
}

Json dataSetResult(const Json& classes, const Json& elements)
{
    Json result = Json::object();
    result.set("classes", classes.clone());
    // Counts the elements passed in, so an answer about one game says 1, not the size of the whole
    // lobby.
    result.set("totalSize", static_cast<int64_t>(elements.size()));
    result.set("voidElements", Json::array());
    result.set("elements", elements);
    return result;
}

} // namespace localnet::lobby_answers
