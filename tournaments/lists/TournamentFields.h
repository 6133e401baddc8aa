// The members of a tournament game element the list's rules read, found in one pass over its
// members, and the tags of its "displayGroup" as bits.
#pragma once

#include "platform/json/Json.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// Each found member points into the element, which must not change while the fields are in use;
// a member the element lacks is a null pointer. The first member of a name counts, as for a
// lookup. The list reads thousands of elements per refresh, so every rule reads a member once.
class TournamentFields {
public:
    enum class Field {
        GameNumber,
        PlayType,
        DisplayGroup,
        State,
        RegistrationState,
        BetLimitType,
        BuyInMethods,
        IsGuaranteed,
        IsFleetorSatellite,
        UpperTournamentNumber,
        StartTime,
        StartedTime,
        FinishedTime,
        LateRegisterableDuration,
        LevelStartedTime,
        RegisteredPlayers,
        MinRegistrationPlayers,
        MaxRegistrationPlayers,
        Seats,
        GameOptionNumber,
        IsLiveEvent,
        IsRegisteredThisGame,
        IsWendral,
        IsOndemand,
        Count
    };

    // The "displayGroup" tags the rules test.
    enum Tag : uint32_t {
        Lottery = 1U << 0,
        Zone = 1U << 1,
        OnDemand = 1U << 2,
        Steps = 1U << 3,
        PrivateTab = 1U << 4,
        Private = 1U << 5,
        FreeFirstBuy = 1U << 6,
        Special = 1U << 7,
        LiveEvent = 1U << 8,
        TicketPayout = 1U << 9,
        MultiDay = 1U << 10,
        TimeBased = 1U << 11,
        ProgressiveKnockout = 1U << 12,
        RandomBounty = 1U << 13,
    };

    explicit TournamentFields(const engine::Json& element);

    const engine::Json* find(Field field) const { return m_values[static_cast<std::size_t>(field)]; }
    bool has(Field field) const { return find(field) != nullptr; }
    // A text member's text; empty for one that is absent or no text.
    std::string_view text(Field field) const;
    // A member the rule reads without a presence check: FormatError, naming it, when absent.
    const engine::Json& required(Field field) const;
    std::string_view requiredText(Field field) const { return required(field).stringView(); }
    // An integer, or a text that prints as one; FormatError otherwise.
    int64_t requiredLong(Field field) const;
    // A boolean member; absent counts as false.
    bool flag(Field field) const;
    bool holds(Tag tag) const { return (m_tags & tag) != 0; }

    // "buyInMethods"."buyIn" and "buyInFee" in cents (none when absent; FormatError for a value
    // that is no number) and the number of its "methods".
    std::optional<int64_t> buyIn() const;
    std::optional<int64_t> buyInFee() const;
    std::size_t methodCount() const;

    static std::string_view nameOf(Field field);
    // The tag of a "displayGroup" word; 0 for a word the rules do not test.
    static uint32_t tagOf(std::string_view word);

private:
    void take(std::string_view key, const engine::Json& value);
    static std::optional<Field> fieldOf(std::string_view key);

    std::array<const engine::Json*, static_cast<std::size_t>(Field::Count)> m_values{};
    uint32_t m_tags = 0;
};
