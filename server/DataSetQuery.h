// One data-set query: the class path of the rows, a filter and a row limit, as the game server
// reads it: {"classes", "viewport": {"where", "size", "buffer"}, "useCache"}.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class DataSetQuery {
public:
    // Row limits: a whole list, one row, the staking lists, a table's waiting list.
    static constexpr int32_t kWholeList = 50000;
    static constexpr int32_t kOneRow = 1;
    static constexpr int32_t kStakingList = 1000;
    static constexpr int32_t kWaitingList = 10000;

    // The query object, keys in the order the server expects; "buffer" is always 0.
    static engine::Json build(
        std::initializer_list<std::string_view> classes, const engine::Json& where, int32_t size, bool useCache);

    // The filters: none (the number 0), or a key and its value.
    static engine::Json noFilter();
    static engine::Json where(std::string_view key, const engine::Json& value);
    // ["gameNumber", the game number as text].
    static engine::Json whereGameNumber(int32_t gameNumber);

    // The tournament class word of a play type: "scheduled" for "Scheduled", "sit-and-go" for
    // every other play type.
    static std::string_view tournamentKind(std::string_view playType);
};
