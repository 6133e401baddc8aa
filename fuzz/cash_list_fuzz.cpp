// The cash list's readers of outside input: the stored detail-filter and stakes-chip documents
// (first and second line) and the data-set rows or a data-set answer (the rest). Every row can be
// judged, enriched and keyed without an error escaping, the default detail document shows every
// row, and a merged answer yields an object.
#include "fuzz/FuzzInput.h"
#include "lobby/CashFilterDocuments.h"
#include "lobby/CashGameRules.h"
#include "platform/json/Json.h"
#include "session/Ws_common.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Json;

std::optional<Json> document(std::string_view text)
{
    std::optional<Json> parsed = Json::parseStrict(text);
    return parsed && parsed->isObject() ? parsed : std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    const std::string_view text = fuzz::asText(data, size);
    const std::vector<std::string_view> parts = fuzz::lines(text);
    const Json detail = parts.size() > 0 ? document(parts[0]).value_or(Json()) : Json();
    const Json chips = parts.size() > 1 ? document(parts[1]).value_or(Json::object()) : Json::object();
    std::string rest;
    for (std::size_t index = 2; index < parts.size(); ++index) {
        rest += parts[index];
        rest += '\n';
    }
    const Json input = Json::parse(rest);

    std::vector<Json> rows;
    if (input.has("elements") || input.has("voidElements")) {
        const Json merged = Ws_common::dataSetOriginListItem(Json::object(), input);
        if (!merged.isObject()) {
            fuzz::fail("a merged answer must be an object", merged.dump());
        }
        for (const auto& [key, row] : merged.members()) {
            rows.push_back(row);
        }
    } else if (input.isArray()) {
        rows = input.items();
    } else {
        rows.push_back(input);
    }

    Json defaults = Json::object();
    CashFilterDocuments::initFilter(defaults);
    const CashGameRules::Registered registered{Json::array(), Json::array(), Json::array()};
    for (const Json& row : rows) {
        if (!row.isObject()) {
            continue;
        }
        for (const char* type : {"holdem", "omaha", "rush"}) {
            CashGameRules::passesBasicFilters(row, chips, {type, "No Limit", "Omaha", true});
        }
        Json enriched = row.clone();
        CashGameRules::updateFilteredItem(enriched, registered);
        const std::string key = CashGameRules::getOrderKeyForCash(enriched);
        if (!(key.starts_with("0-") || key.starts_with("1-"))) {
            fuzz::fail("a sort key starts with the occupancy", key);
        }
        CashGameRules::detailFilterAll(enriched, detail);
        if (!CashGameRules::detailFilterAll(enriched, defaults)) {
            fuzz::fail("the default detail filter shows every row", enriched.dump());
        }
    }
    return 0;
}
