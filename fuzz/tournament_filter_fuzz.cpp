// A stored tournament detail-filter document and listed buy-ins: a document that reads has every
// section and switch of its tab with the right kinds, its bounds read as amounts, and the
// drop-down entries are ascending, end with "no upper bound" and read back as their amounts.
#include "fuzz/FuzzInput.h"
#include "lobby/TournamentFilterDocument.h"
#include "platform/json/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Document = TournamentFilterDocument;

// The tab's defaults serve as the pattern: their keys say what must be present and their kinds
// what it must be. Keys the defaults lack are not checked.
void checkDocument(const engine::Json& document, Document::Tab tab)
{
    const engine::Json fallbacks = Document::defaults(tab);
    for (const auto& [key, fallback] : fallbacks.members()) {
        const engine::Json stored = document[key];
        // A default that is a string asks for a string; any other default asks for an object.
        if (fallback.isString() ? !stored.isString() : !stored.isObject()) {
            fuzz::fail("a read document has every section", document.dump());
        }
        for (const auto& [member, value] : fallback.members()) {
            // A switch, whose default is a bool, must be a bool; any other member must read as an
            // amount.
            const bool fits = value.isBool() ? stored[member].isBool() : Document::boundCents(stored[member]).has_value();
            if (!fits) {
                fuzz::fail("a read document has every switch and bound", document.dump());
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    const std::vector<std::string_view> parts = fuzz::lines(fuzz::asText(data, size));
    // The first line is the stored document and the second holds the listed buy-ins; a missing
    // line is read as empty text.
    const std::string_view text = parts.empty() ? std::string_view() : parts[0];
    std::optional<engine::Json> document;
    for (Document::Tab tab : {Document::Tab::Scheduled, Document::Tab::SitAndGo}) {
        // The same text is tried for both tabs. When both accept it, the sit-and-go reading
        // replaces the scheduled one and supplies the bounds below.
        if (std::optional<engine::Json> read = Document::parse(text, tab)) {
            checkDocument(*read, tab);
            document = read;
        }
    }
    std::vector<int64_t> listed;
    const engine::Json values = engine::Json::parse(parts.size() > 1 ? parts[1] : std::string_view());
    for (const engine::Json& value : values["listed"].items()) {
        // Values that are no amount are dropped, so the list can be empty although the line named
        // some.
        if (std::optional<int64_t> cents = Document::boundCents(value)) {
            listed.push_back(*cents);
        }
    }
    const engine::Json bounds = document ? (*document)["buyin"] : engine::Json();
    // A bound that gives no amount falls back to its default, which lets the entries be built
    // without a document too.
    const int64_t lower = Document::boundCents(bounds["MinValue"]).value_or(Document::kDefaultLower);
    const int64_t upper = Document::boundCents(bounds["MaxValue"]).value_or(Document::kDefaultUpper);
    const Document::BuyInEntries entries = Document::buyInEntries(listed, lower, upper);
    // The number of entries is not compared with the number listed, since repeated buy-ins must
    // merge and the entry without upper bound is included.
    if (entries.values.size() != entries.labels.size() || (listed.empty() != entries.values.empty())) {
        fuzz::fail("every listed entry has its label, and only listed buy-ins give entries");
    }
    for (size_t index = 0; index < entries.values.size(); ++index) {
        // Equal neighbours fail too, so 500 listed twice may appear only once. The index test
        // keeps the first entry from being compared with one before it.
        if ((index > 0 && entries.values[index] <= entries.values[index - 1])
            || Document::valueOfLabel(entries.labels[index]) != entries.values[index]) {
            fuzz::fail("entries are ascending and read back as their amounts", entries.labels[index]);
        }
    }
    // back() needs a non-empty list, and no entries is a valid result when nothing was listed.
    if (!entries.values.empty() && entries.values.back() != Document::kNoUpperBound) {
        fuzz::fail("the last entry is the one without upper bound");
    }
    for (const std::optional<int>& chosen : {entries.lowerIndex, entries.upperIndex}) {
        // An unset index is allowed. The sign is tested before the cast, which would turn -1 into
        // a huge number.
        if (chosen && (*chosen < 0 || static_cast<size_t>(*chosen) >= entries.values.size())) {
            fuzz::fail("a selected entry is one of the entries");
        }
    }
    return 0;
}
