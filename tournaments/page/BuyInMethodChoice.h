// How a tournament or jackpot entry is paid: tickets, tournament dollars, cash, a split of the two,
// a free entry or a staking ticket, worked out from the balances, the accepted methods and the
// player's usable tickets; and the register sheet's payload made from the result.
#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// Pure rules without state; the screens that register (the tournament list, the tournament page,
// the jackpot view) hold the result in their own fields.
class BuyInMethodChoice {
public:
    using TicketDetails = std::map<std::string, engine::Json>;

    // Which screen makes the choice; they differ in the balance texts and in what stops a
    // registration that nothing pays for.
    enum class Screen { Page, List };

    struct Input {
        // The tournament element: "gameNumber", "buyInToPayout", "buyInMethods" {"buyIn",
        // "buyInFee", "methods"}, "displayGroup".
        engine::Json element;
        int64_t cashAmount = 0;
        int64_t tournamentDollars = 0;
        int64_t playMoney = 0;
        // The serials usable for this game (an array or empty), their tickets by serial, and the
        // player's staking tickets for this game (serial to record; empty without any).
        engine::Json usableTickets;
        const TicketDetails* ticketDetails = nullptr;
        engine::Json stakingTickets;
        // The re-entry state: whether one is possible, whether the tournament is in its re-entry
        // period, and the last re-entrance answer ("currency", "firstStakingTicket").
        bool isReEnterPossible = false;
        bool isReEnterPeriod = false;
        engine::Json reEnterOriginInfo;
        Screen screen = Screen::List;
    };

    struct Result {
        int32_t ttEntryJoinCnt = 0;
        int32_t stEntryJoinCnt = 0;
        int32_t cashEntryJoinCnt = 0;
        int32_t tdEntryJoinCnt = 0;
        int32_t entryJoinCnt = 0;
        // The jackpot view's entries beyond the first.
        int32_t entryCnt = 0;
        std::string selectedTicketSerial;
        // {"cashAmount", "tdAmount"} in cents, or an empty handle.
        engine::Json combinedJoinAmount;
        int32_t sttEntrySerialNumber = -1;
        int32_t buyInAmount = 0;
        std::string buyInToPayout;
        std::string cashGameBalanceText;
        std::string cashGameBucksText;
        int64_t userBalance = 0;
        int64_t userTourneyBucks = 0;
    };

    // One entry, as the tournament page and the list choose it.
    static Result choose(const Input& input);
    // `entries` entries (1 to 4; 0 counts as 1) of a jackpot sit-and-go: tickets first, then
    // tournament dollars, then cash with the tournament dollars left over.
    static Result chooseJackpotEntries(const Input& input, int32_t entries);

    // The page's refusal when nothing pays: true when the player would be told "WL-money-error".
    // `isRegisteredOrUnjoinable` and `isStaking` are the page's own state.
    static bool isNothingPayableOnPage(
        const Input& input, const Result& result, bool isRegisteredOrUnjoinable, bool isStaking);
    // The list's refusal of a ticket-only tournament that no ticket pays for: the message to show,
    // or none when the sheet may open.
    static std::optional<std::string> ticketOnlyRefusalInList(const Input& input, const Result& result);

    // The price of one entry in cents: buy-in and fee, or a free-buy re-entry's own price.
    static int64_t entryPrice(const Input& input);

    // Whether a re-entry is under way (possible and in its period).
    static bool isReEntry(const Input& input) { return input.isReEnterPossible && input.isReEnterPeriod; }
};
