// The stored chips of the tournament lists.
#include "tournaments/lists/TournamentBasicFilter.h"

#include "lobby/CashFilterDocuments.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

#include <string>

namespace {

using engine::Json;
using Filter = TournamentBasicFilter;

// Builds one section with a boolean for each key, so that no chip is missing. Only the key equal
// to onKey is true; an onKey outside the list would leave them all false.
template <std::size_t Count>
Json sectionOf(const std::array<std::string_view, Count>& keys, std::string_view onKey)
{
    Json section = Json::object();
    for (std::string_view key : keys) {
        section.set(key, key == onKey);
    }
    return section;
}

Json groupOf(const Json& section)
{
    Json group = Json::object();
    // Each tab gets its own clone, so that changing a chip in one tab does not change the other.
    group.set("sitgo", section.clone());
    group.set("scheduled", section.clone());
    return group;
}

// Every member of the defaults the document lacks (or holds in another kind) is set to its
// default; what the document holds besides stays.
void fillFrom(Json document, const Json& defaults)
{
    for (const auto& [key, value] : defaults.members()) {
        const Json* present = document.find(key);
        if (value.isObject()) {
            if (present == nullptr || !present->isObject()) {
                document.set(key, value.clone());
            } else {
                fillFrom(*present, value);
            }
        } else if (present == nullptr || present->type() != value.type()) {
            document.set(key, value);
        }
    }
}

} // namespace

std::string_view TournamentBasicFilter::keyOf(std::string_view tournamentType)
{
    // Any type other than "sitgo" falls to the scheduled key.
    return tournamentType == "sitgo" ? kSngKey : kScheduledKey;
}

Json TournamentBasicFilter::defaults()
{
    Json stakes = sectionOf(kStakesKeys, "high");
    // Play-now is not among kStakesKeys, so it is added by hand; fillFrom can only supply keys
    // that stand in these defaults.
    stakes.set(kPlayNow, false);
    Json document = Json::object();
    document.set(kStakes, groupOf(stakes));
    document.set(kDisplay, groupOf(sectionOf(kDisplayKeys, "all")));
    document.set(kState, groupOf(sectionOf(kStateKeys, "Late Reg")));
    return document;
}

std::optional<Json> TournamentBasicFilter::parse(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    std::optional<Json> document = Json::parseStrict(text);
    if (!document || !document->isObject()) {
        return std::nullopt;
    }
    // A text such as {"stakesTypeV2":{"sitgo":{"high":1}}} keeps its structure: the number under
    // "high" becomes true, the other sit-and-go chips are added as false, and the scheduled
    // section and the other groups come whole from the defaults.
    fillFrom(*document, defaults());
    return document;
}

std::optional<Json> TournamentBasicFilter::read(engine::KeyValueStore& store, std::string_view key)
{
    const std::string text = store.get(key);
    std::optional<Json> document = parse(text);
    // An empty text also gives no document, but it is left out of the log because nothing was
    // there to be unreadable. Nothing is written here; the caller receives none and has to supply
    // a document itself.
    if (!document && !text.empty()) {
        engine::log::warn("tournament list: the stored \"" + std::string(key) + "\" is no document and is replaced");
    }
    return document;
}

void TournamentBasicFilter::write(engine::KeyValueStore& store, std::string_view key, const Json& document)
{
    CashFilterDocuments::write(store, key, document);
}
