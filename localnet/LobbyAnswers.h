// What the local game server's lobbies build their answers from: a packet frame, a list of
// words and a data-set answer.
#pragma once

#include "platform/json/Json.h"

#include <initializer_list>
#include <string_view>

namespace localnet::lobby_answers {

// {"header": {"type"}, "payload"}.
engine::Json packet(std::string_view type, const engine::Json& payload);
// A JSON array of the texts.
engine::Json words(std::initializer_list<std::string_view> list);
// The payload of a "DataSetResult": the classes asked, the whole set of elements (keyed by id)
// and no void elements.
engine::Json dataSetResult(const engine::Json& classes, const engine::Json& elements);

} // namespace localnet::lobby_answers
