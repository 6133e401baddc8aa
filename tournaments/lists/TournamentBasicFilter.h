// The stored chips of the tournament lists: the stakes (with play-now), state and display groups
// of each tab, under "pokerTournamentBasicFilter9" for the scheduled tab and
// "pokerSngBasicFilter9" for the sit-and-go tab.
#pragma once

#include "platform/json/Json.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {
class KeyValueStore;
}

// Each document holds both tab sections of every group; a tab reads and changes only its own.
class TournamentBasicFilter {
public:
    TournamentBasicFilter() = delete;

    static constexpr std::string_view kScheduledKey = "pokerTournamentBasicFilter9";
    static constexpr std::string_view kSngKey = "pokerSngBasicFilter9";
    static constexpr std::string_view kStakes = "stakesTypeV2";
    static constexpr std::string_view kDisplay = "displayTypeV2";
    static constexpr std::string_view kState = "stateType";
    static constexpr std::string_view kPlayNow = "playNow";
    // The chips of each group, in their order on screen ("playNow" is a stakes key of its own).
    static constexpr std::array<std::string_view, 5> kStakesKeys = {"high", "medium", "low", "micro", "freeroll"};
    static constexpr std::array<std::string_view, 5> kStateKeys = {"Late Reg", "Registering", "Announced", "Running", "Finished"};
    static constexpr std::array<std::string_view, 7> kDisplayKeys
        = {"all", "guaranteed", "satellite", "special", "freeroll", "tnqk", "private"};

    // The key of the tab ("scheduled" or "sitgo").
    static std::string_view keyOf(std::string_view tournamentType);
    // High stakes, every display and late registration on, in both tab sections.
    static engine::Json defaults();
    // A stored text as a document; none for an empty text or one that is no JSON object. A group,
    // a tab section or a chip that is missing or no boolean takes its default, so every chip reads.
    static std::optional<engine::Json> parse(std::string_view text);
    // The stored document of the key, read as `parse` reads it (an unreadable one is logged).
    static std::optional<engine::Json> read(engine::KeyValueStore& store, std::string_view key);
    static void write(engine::KeyValueStore& store, std::string_view key, const engine::Json& document);
};
