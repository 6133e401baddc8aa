// Data-set queries.
#include "server/DataSetQuery.h"

// Assembles queries as nested JSON values and sends nothing itself. The filter helpers produce the
// value that a caller passes to the builder, which places it in the viewport without checking its
// form.
engine::Json DataSetQuery::build(
    std::initializer_list<std::string_view> classes, const engine::Json& where, int32_t size, bool useCache)
{
    engine::Json classList = engine::Json::array();
    for (std::string_view name : classes) {
        classList.push(name);
    }
    engine::Json viewport = engine::Json::object();
    viewport.set("where", where);
    viewport.set("size", size);
    viewport.set("buffer", 0);
    engine::Json query = engine::Json::object();
    query.set("classes", classList);
    query.set("viewport", viewport);
    query.set("useCache", useCache);
    return query;
}

engine::Json DataSetQuery::noFilter()
{
    return engine::Json(0);
}

engine::Json DataSetQuery::where(std::string_view key, const engine::Json& value)
{
    engine::Json filter = engine::Json::array();
    filter.push(key);
    filter.push(value);
    return filter;
}

engine::Json DataSetQuery::whereGameNumber(int32_t gameNumber)
{
    // The number goes in as text: 1234 gives ["gameNumber", "1234"].
    return where("gameNumber", std::to_string(gameNumber));
}

std::string_view DataSetQuery::tournamentKind(std::string_view playType)
{
    // The match is exact and case-sensitive, so "SnG", an empty text and even "scheduled" all give
    // "sit-and-go".
    return playType == "Scheduled" ? "scheduled" : "sit-and-go";
}
