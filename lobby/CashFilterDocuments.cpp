// The stored documents of the cash lists.
#include "lobby/CashFilterDocuments.h"

#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

#include <string>

using engine::Json;

// Only an exact match counts, with no nearest entry: 200 gives index 9, while 300 gives none.
std::optional<int> CashFilterDocuments::stakesIndexOf(int64_t value)
{
    for (std::size_t index = 0; index < kStakesEntries.size(); ++index) {
        if (kStakesEntries[index].value == value) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

std::optional<Json> CashFilterDocuments::read(engine::KeyValueStore& store, std::string_view key)
{
    const std::string text = store.get(key);
    // Leaving before the parse keeps a key with nothing stored out of the log; only text that
    // fails to read is reported.
    if (text.empty()) {
        return std::nullopt;
    }
    std::string error;
    std::optional<Json> document = Json::parseStrict(text, &error);
    // Text such as [1] parses without an error yet is no object, so the log line needs its own
    // wording for that case.
    if (!document || !document->isObject()) {
        engine::log::warn("cash list: the stored \"" + std::string(key) + "\" is no document and is replaced: "
            + (document ? std::string("not an object") : error));
        return std::nullopt;
    }
    return document;
}

void CashFilterDocuments::write(engine::KeyValueStore& store, std::string_view key, const Json& document)
{
    // A failed write is logged and nothing more; the caller gets no result and goes on with the
    // document it holds in memory.
    if (!store.set(key, document.dump())) {
        engine::log::warn("cash list: \"" + std::string(key) + "\" could not be stored: " + store.lastError());
    }
}

void CashFilterDocuments::addBasicDefaults(Json& filter)
{
    Json types = Json::object();
    // StakesChips looks these names up by list type; a type with no entry here is not narrowed by
    // stakes.
    for (std::string_view type : {"holdem", "omaha", "rush"}) {
        types.set(type, Json::parse(R"({"high":true,"medium":false,"low":false,"micro":false})"));
    }
    filter.set("stakesTypeV2", types);
}

void CashFilterDocuments::initFilter(Json& filter)
{
    filter.set("title", "");
    filter.set("format", Json::parse(R"({"7DaysNoRathole":true,"AllinorFold":true,"BombPot":true,"Cap":true,)"
                                     R"("Short":true,"Standard":true})"));
    // Both default values are entries of kStakesEntries, $0.50/$1 and $1/$2, so stakesIndexOf
    // finds them even while the bounds are off.
    filter.set("stakes", Json::parse(R"({"Min":false,"MinValue":100,"Max":false,"MaxValue":200})"));
    filter.set("hideTables", Json::parse(R"({"FullTable":false,"EmptyTable":false})"));
    filter.set("playersPerTable",
        Json::parse(R"({"HeadsUp":true,"4Max":true,"6Max":true,"8Max":true,"9Max":true})"));
    filter.set("ante", Json::parse(R"({"show":true,"hide":false,"only":false})"));
}
