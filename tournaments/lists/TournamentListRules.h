// The tournament list's rules on the data sets' game elements: which tab an element belongs to,
// the lobby category, the state, stakes and play-now chips, the display fields the rows read, the
// order keys and the tests of the detail filter.
#pragma once

#include "core/TournamentCategory.h"
#include "platform/json/Json.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

// Stateless: every rule reads one element (a JSON object of a "games"/"tournament" data set,
// amounts in cents, instants "yyyy-MM-ddTHH:mm:ssZ" in UTC) and the context the list gives it.
// An element that lacks a field a rule must read ("gameNumber", "state", "registrationState",
// "displayGroup", or a player count a rule needs) raises FormatError; the list skips it.
class TournamentListRules {
public:
    static constexpr std::string_view kScheduled = "scheduled";
    static constexpr std::string_view kSitGo = "sitgo";
    // The complement the order keys store times and amounts as, so that a descending sort puts
    // the smallest first; the sit-and-go key's fast-fold buy-in has ten nines.
    static constexpr int64_t kThirteenNines = 9999999999999;
    static constexpr int64_t kTenNines = 9999999999;

    // What the tests of one rebuild read besides the element.
    struct Context {
        // The tab: "scheduled" or "sitgo".
        std::string tournamentType = std::string(kScheduled);
        bool isNextPhaseAccount = false;
        TournamentCategory category = TournamentCategory::All;
        // The player's cash, in cents.
        int64_t cashAmount = 0;
        // The tab's sections of the basic filter document: "stakesTypeV2" (with "playNow") and
        // "stateType".
        engine::Json stakes;
        engine::Json states;
        // The agent attributes' "customSortOrder"."scheduled": game option numbers sorted first.
        engine::Json customSortOrder;
        // The games in which the player holds a live entry.
        std::set<int64_t> runningGames;
        // The usable tickets by game number text.
        const std::map<std::string, engine::Json>* gameTickets = nullptr;

        bool isSitGoTab() const { return tournamentType == kSitGo; }
        bool isPlayNow() const;
    };

    // ---- Element facts ----

    // "displayGroup" has an element equal to the word.
    static bool holds(const engine::Json& element, std::string_view word);
    static bool isPrivate(const engine::Json& element);
    // "isGuaranteed" true, holding "TicketPayout" and not "MultiDay".
    static bool isTicketSatellite(const engine::Json& element);
    // "state" "Running" with "registrationState" "Registering".
    static bool isLateRegistration(const engine::Json& element);
    // The late registration the countdown and the order keys time: as above, with
    // "lateRegisterableDuration" and "levelStartedTime" present.
    static bool isTimedLateRegistration(const engine::Json& element);
    // A multi-day day-one flight: "Registering", no "upperTournamentNumber", holding "MultiDay".
    static bool isDayOneFlight(const engine::Json& element);
    // "buyInMethods"."buyIn" in cents, 0 without one; the fee is not part of it.
    static int64_t buyInOf(const engine::Json& element);
    // The buy-in plus the fee (the fee only when it is above 0).
    static int64_t buyInWithFeeOf(const engine::Json& element);

    // ---- The basic filters, in the order the rebuild runs them ----

    // Which tournaments belong to the tab.
    static bool isBasicFilter(const engine::Json& element, const Context& context);
    // The lobby category.
    static bool filterDisplayType(const engine::Json& element, const Context& context);
    // "Late Reg", "Announced" (a day-one flight), "Registering", "Running", "Finished",
    // "Cancelled" or empty.
    static std::string_view stateWordOf(const engine::Json& element);
    static bool filterStateType(const engine::Json& element, const Context& context);
    static bool filterStakesType(const engine::Json& element, const Context& context);
    static bool filterPlayNowType(const engine::Json& element, const Context& context);
    // All five, stopping at the first failure.
    static bool passesBasicFilters(const engine::Json& element, const Context& context);

    // What the rebuild keeps of one element: whether the chips let it through, its buy-in with
    // the fee, and its order key.
    struct Listing {
        bool passes = false;
        int64_t buyInWithFee = 0;
        std::string key;
    };
    // The five basic filters and, for an element they let through, the order key of the tab,
    // read in one pass over the element's members; the key takes the marks the display
    // preparation would write (the marks are not written: the rows write them when they are
    // bound). A day-one flight's "registrationState" becomes "Registering Closed" here, as the
    // display preparation makes it. Raises FormatError as the tests do.
    static Listing listingOf(engine::Json element, const Context& context);

    // ---- Display fields and order keys ----

    // Writes the display fields into the element (shared with the list's caches, so every
    // holder sees them); the order keys read the marks it writes.
    static void updateFilteredItem(engine::Json element, const Context& context);
    static std::string getOrderKeyForScheduled(const engine::Json& element, const Context& context);
    static std::string getOrderKeyForSnG(const engine::Json& element, const Context& context);
    // The key of the context's tab.
    static std::string orderKeyOf(const engine::Json& element, const Context& context);
    // Milliseconds from 1970-01-01T00:00:00Z to the instant; the start of year 1 for a text that
    // does not read.
    static int64_t instantMillis(std::string_view instant);
    // The late registration left, in milliseconds, never below 0.
    static int64_t remainingLateRegistration(const engine::Json& element);

    // ---- The detail filter ----

    // The tests of the detail filter document (an empty handle shows every element): title,
    // number, game type, speed, players per table and buy-in, with the format tests on the
    // scheduled tab and the type test on the sit-and-go tab.
    static bool detailFilterAll(const engine::Json& element, const engine::Json& filterDetail, const Context& context);
    static bool detailFilterTitle(const engine::Json& element, const engine::Json& filterDetail);
    static bool detailFilterNumber(const engine::Json& element, const engine::Json& filterDetail);
    static bool detailFilterGameType(const engine::Json& element, const engine::Json& filterDetail);
    static bool detailFilterSpeed(const engine::Json& element, const engine::Json& filterDetail);
    static bool detailFilterPlayersPerTable(const engine::Json& element, const engine::Json& filterDetail);
    static bool detailFilterBuyIn(const engine::Json& element, const engine::Json& filterDetail);
    static bool detailFilterFormat(const engine::Json& element, const engine::Json& filterDetail);
    static bool detailFilterType(const engine::Json& element, const engine::Json& filterDetail, const Context& context);
};
