// The two stored documents of the cash lists: the stakes chips ("pokerCashBasicFilter7") and the
// detail filter of the filter panel ("pokerCashFilter7"), with the stakes entries of its bounds.
#pragma once

#include "platform/json/Json.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class KeyValueStore;
}

class CashFilterDocuments {
public:
    CashFilterDocuments() = delete;

    static constexpr std::string_view kBasicFilterKey = "pokerCashBasicFilter7";
    static constexpr std::string_view kDetailFilterKey = "pokerCashFilter7";

    // One entry of the stakes bounds: its label and its big blind in cents.
    struct StakesEntry {
        std::string_view label;
        int32_t value;
    };
    static constexpr std::array<StakesEntry, 25> kStakesEntries = {{
        {"$0.01/$0.02", 2}, {"$0.02/$0.05", 5}, {"$0.05/$0.10", 10}, {"$0.10/$0.20", 20}, {"$0.10/$0.25", 25},
        {"$0.25/$0.50", 50}, {"$0.50/$1", 100}, {"$0.60/$1.20", 120}, {"$0.75/$1.50", 150}, {"$1/$2", 200},
        {"$2/$4", 400}, {"$3/$6", 600}, {"$4/$8", 800}, {"$5/$10", 1000}, {"$10/$20", 2000}, {"$15/$30", 3000},
        {"$20/$40", 4000}, {"$25/$50", 5000}, {"$30/$60", 6000}, {"$50/$100", 10000}, {"$100/$200", 20000},
        {"$200/$400", 40000}, {"$250/$500", 50000}, {"$500/$1,000", 100000}, {"$1,000/$2,000", 200000},
    }};
    // The index of the entry with that big blind; none when no entry has it.
    static std::optional<int> stakesIndexOf(int64_t value);

    // The stored document under the key: an object, or none when nothing is stored there, the
    // text is empty, or it does not read as a JSON object (which is logged).
    static std::optional<engine::Json> read(engine::KeyValueStore& store, std::string_view key);
    // The document's compact text under the key.
    static void write(engine::KeyValueStore& store, std::string_view key, const engine::Json& document);

    // Adds "stakesTypeV2" with the High chip of each list type on.
    static void addBasicDefaults(engine::Json& filter);
    // Sets the detail filter's sections to their defaults, replacing sections of the same name:
    // no title, every format and seat count shown, no stakes bounds, no tables hidden, ante tables
    // shown with the others.
    static void initFilter(engine::Json& filter);
};
