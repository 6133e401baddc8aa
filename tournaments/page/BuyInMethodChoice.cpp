// The payment of tournament and jackpot entries.
#include "tournaments/page/BuyInMethodChoice.h"

#include "core/Format.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"
#include "session/TournamentTableService.h"
#include "session/gameTable.h"

#include <algorithm>

namespace {

using engine::Json;

// Decides what pays for an entry and reports it as a count per payment method. choose settles one
// entry, trying a ticket, then tournament dollars, then cash; chooseJackpotEntries spreads several
// entries over the same sources in turn. Both fill in the balances first and turn money into whole
// affordable entries through perPrice. The two refusal checks read those counts, so they need a
// Result already made from the same Input.
constexpr std::string_view kTournamentDollars = "Tournament Dollars";

bool isRealMoney(const Json& element)
{
    return element.member("buyInToPayout").stringView() == "RealToReal";
}

// A displayGroup that is not an array holds no tag.
bool holdsTag(const Json& element, std::string_view tag)
{
    const Json& groups = element.member("displayGroup");
    return groups.isArray() && Format::indexOf(groups, tag) >= 0;
}

const Json& methodsOf(const Json& element)
{
    return element.member("buyInMethods").member("methods");
}

bool accepts(const Json& element, std::string_view method)
{
    const Json& methods = methodsOf(element);
    return methods.isArray() && gameTable::isSupportBuyInMethod(methods, method);
}

bool hasNoMethods(const Json& element)
{
    return methodsOf(element).size() == 0;
}

// Counts whole entries only: 2500 at a price of 1000 gives 2. A price of zero gives 0 rather than
// a division by zero, so free entries have to be granted by other rules.
int64_t perPrice(int64_t amount, int64_t price)
{
    return price > 0 ? amount / price : 0;
}

int64_t listedPrice(const Json& element)
{
    const Json& methods = element.member("buyInMethods");
    return PacketFields::longOr(methods.member("buyIn"), 0) + PacketFields::longOr(methods.member("buyInFee"), 0);
}

int64_t reEntryPrice(const BuyInMethodChoice::Input& input)
{
    return PacketFields::longOr(input.reEnterOriginInfo.member("currency").member("value"), 0);
}

// The balance texts and balances the sheet shows.
void setBalances(const BuyInMethodChoice::Input& input, BuyInMethodChoice::Result& result)
{
    const bool isReal = isRealMoney(input.element);
    result.buyInToPayout = PacketFields::textOf(input.element.member("buyInToPayout"));
    if (!isReal) {
        result.cashGameBalanceText = Format::CentLongFlexFormatWithCent(input.playMoney, false, -1);
    } else if (input.screen == BuyInMethodChoice::Screen::Page) {
        result.cashGameBalanceText
            = Format::KeyPadCommmaFormat(Format::CentFixFormat(input.cashAmount, false), true, -1, false);
    } else {
        result.cashGameBalanceText = Format::CentLongFlexFormatWithCent(input.cashAmount, true, -1);
    }
    result.cashGameBucksText = Format::CentToTournamentDollorCurrencyFlexed(input.tournamentDollars, -1);
    result.userBalance = input.cashAmount;
    result.userTourneyBucks = input.tournamentDollars;
}

// Needs both the usable serials and their details; without either, the choice moves on to money.
std::optional<Json> priorityTicket(const BuyInMethodChoice::Input& input)
{
    if (input.ticketDetails == nullptr || input.usableTickets.size() == 0) {
        return std::nullopt;
    }
    return TournamentTableService::getPriorityTicket(input.usableTickets, *input.ticketDetails);
}

// The service takes staking tickets grouped by game, so this game's tickets are wrapped in a map
// under its number. Without tickets the map stays empty.
int32_t stakingSerialForReEntry(const BuyInMethodChoice::Input& input)
{
    TournamentTableService::TicketDetails byGame;
    if (input.stakingTickets.size() > 0) {
        byGame[PacketFields::textOf(input.element.member("gameNumber"))] = input.stakingTickets;
    }
    return TournamentTableService::getStakingTicketSerialNumberForReEnter(
        PacketFields::intOr(input.element.member("gameNumber"), 0), input.reEnterOriginInfo, byGame);
}

// Clamps instead of wrapping round: 3000000000 becomes 2147483647.
int32_t narrow(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

// The re-entry's own price applies only when the tournament is tagged FreeBuy, a re-entry is under
// way and the answer carries a currency. Otherwise the listed price stands.
int64_t BuyInMethodChoice::entryPrice(const Input& input)
{
    if (holdsTag(input.element, "FreeBuy") && isReEntry(input) && input.reEnterOriginInfo.has("currency")) {
        return reEntryPrice(input);
    }
    return listedPrice(input.element);
}

BuyInMethodChoice::Result BuyInMethodChoice::choose(const Input& input)
{
    const Json& element = input.element;
    Result result;
    setBalances(input, result);
    const int64_t price = entryPrice(input);
    result.buyInAmount = narrow(price);
    const bool isReal = isRealMoney(element);
    const bool acceptsDollars = accepts(element, kTournamentDollars);

    const int64_t dollarEntries = isReal ? perPrice(input.tournamentDollars, price) : 0;
    int64_t cashEntries = perPrice(isReal ? input.cashAmount : input.playMoney, price);
    // Neither balance covers an entry alone, so they are tried together. With a price of 1000,
    // cash 600 and dollars 500, both counts are 0, but 1100 / 1000 gives one entry.
    if (dollarEntries == 0 && cashEntries == 0 && acceptsDollars && input.tournamentDollars > 0 && isReal) {
        cashEntries = perPrice(input.cashAmount + input.tournamentDollars, price);
    }

    std::optional<Json> ticket = isReal ? priorityTicket(input) : std::nullopt;
    // A ticket goes before money even when the balances would cover the price. Bounded satellite
    // tickets are counted apart from the others.
    if (ticket) {
        if ((*ticket)["ticketType"].stringView() == "boundedSatellite") {
            result.stEntryJoinCnt = 1;
        } else {
            result.ttEntryJoinCnt = 1;
        }
        result.entryJoinCnt = 1;
        result.selectedTicketSerial = PacketFields::textOf((*ticket)["serial"]);
    } else if (dollarEntries >= 1 && (acceptsDollars || holdsTag(element, "FreeBuy"))) {
        result.tdEntryJoinCnt = 1;
        result.entryJoinCnt = 1;
    } else if (cashEntries > 0 && accepts(element, "Cash")) {
        result.cashEntryJoinCnt = 1;
        result.entryJoinCnt = 1;
        // Accepted dollars that covered a whole entry were taken by the branch above, so these
        // fall short of the price and cash pays the rest. In the example of 1000 with 500 dollars,
        // the split is 500 and 500.
        if (acceptsDollars && input.tournamentDollars > 0 && isReal) {
            const int64_t whole = isReEntry(input) ? reEntryPrice(input) : listedPrice(element);
            Json combined = Json::object();
            combined.set("cashAmount", whole - input.tournamentDollars);
            combined.set("tdAmount", input.tournamentDollars);
            result.combinedJoinAmount = combined;
        }
    } else if (hasNoMethods(element)) {
        // An element without payment methods is entered as one cash entry, whatever the balances
        // are.
        result.cashEntryJoinCnt = 1;
        result.entryJoinCnt = 1;
    }

    // Must follow the choice above because it overwrites the counts: the free first entry is
    // always booked as cash.
    if (holdsTag(element, "FreeFirstBuy") && !input.isReEnterPossible) {
        result.entryJoinCnt = 1;
        result.cashEntryJoinCnt = 1;
        result.ttEntryJoinCnt = 0;
        result.stEntryJoinCnt = 0;
        result.tdEntryJoinCnt = 0;
    }
    // Outside a re-entry the serial stays -1, which isNothingPayableOnPage reads as no staking
    // ticket only during a re-entry.
    if (isReEntry(input)) {
        result.sttEntrySerialNumber = stakingSerialForReEntry(input);
    }
    return result;
}

// Each source takes what the one before left over. For 3 entries at 1000 with one ticket, 1500
// dollars and 600 cash, the ticket pays one and the dollars one; the remaining 500 dollars and 500
// cash pay the third.
BuyInMethodChoice::Result BuyInMethodChoice::chooseJackpotEntries(const Input& input, int32_t entries)
{
    const Json& element = input.element;
    Result result;
    setBalances(input, result);
    const int64_t price = listedPrice(element);
    result.buyInAmount = narrow(price);
    const bool isReal = isRealMoney(element);
    const int64_t dollarEntries = isReal ? perPrice(input.tournamentDollars, price) : 0;
    const auto tickets = static_cast<int32_t>(input.usableTickets.size());
    if (isReal) {
        if (std::optional<Json> ticket = priorityTicket(input)) {
            result.selectedTicketSerial = PacketFields::textOf((*ticket)["serial"]);
        }
    }
    // Zero and negative requests count as one entry.
    const int32_t wanted = std::max(entries, 1);
    if (wanted < tickets) {
        result.ttEntryJoinCnt = wanted;
    } else {
        result.ttEntryJoinCnt = tickets;
        if (wanted - tickets > 0) {
            result.tdEntryJoinCnt = narrow(std::min<int64_t>(wanted - tickets, dollarEntries));
        }
    }
    int64_t cashEntries = narrow(perPrice(isReal ? input.cashAmount : input.playMoney, price));
    // Dollars not used for whole entries, which may still pay part of a cash entry.
    const int64_t leftDollars = input.tournamentDollars - price * result.tdEntryJoinCnt;
    const bool acceptsDollars = accepts(element, kTournamentDollars);
    // Pooling is tried only when cash alone buys nothing.
    if (cashEntries == 0) {
        cashEntries = leftDollars > 0 && acceptsDollars && isReal ? perPrice(input.cashAmount + leftDollars, price) : 0;
    }
    const int32_t paid = result.ttEntryJoinCnt + result.tdEntryJoinCnt;
    if (paid < wanted) {
        result.cashEntryJoinCnt = narrow(std::min<int64_t>(wanted - paid, cashEntries));
    }
    // The split describes a single entry, not the total. In real money, reaching a cash entry
    // means the dollars have bought all the whole entries they can, so the remainder is below the
    // price.
    if (acceptsDollars && leftDollars > 0 && result.cashEntryJoinCnt > 0) {
        Json combined = Json::object();
        combined.set("cashAmount", price - leftDollars);
        combined.set("tdAmount", leftDollars);
        result.combinedJoinAmount = combined;
    }
    result.entryJoinCnt = result.ttEntryJoinCnt + result.tdEntryJoinCnt + result.cashEntryJoinCnt;
    // The first entry is left out, and the floor keeps the count at 0 when nothing pays.
    result.entryCnt = std::max(result.entryJoinCnt - 1, 0);
    return result;
}

// Ticket-only tournaments give false here even when no entry was chosen.
bool BuyInMethodChoice::isNothingPayableOnPage(
    const Input& input, const Result& result, bool isRegisteredOrUnjoinable, bool isStaking)
{
    if (result.entryJoinCnt != 0 || gameTable::isSupportOnlyTicket(methodsOf(input.element))) {
        return false;
    }
    if (isRegisteredOrUnjoinable && isStaking) {
        return false;
    }
    // A re-entry needs the staking serial that choose found, while a first entry is content with
    // any staking ticket for the game.
    const bool holdsStakingTicket
        = isReEntry(input) ? result.sttEntrySerialNumber != -1 : input.stakingTickets.size() > 0;
    return !holdsStakingTicket;
}

std::optional<std::string> BuyInMethodChoice::ticketOnlyRefusalInList(const Input& input, const Result& result)
{
    const Json& element = input.element;
    const bool noTicketChosen = result.ttEntryJoinCnt == 0 && result.stEntryJoinCnt == 0;
    if (!gameTable::isSupportOnlyTicket(methodsOf(element)) || !noTicketChosen) {
        return std::nullopt;
    }
    // When the element carries isFleetorSatellite, refusal needs that flag set, no cash and an
    // empty staking object. Without the field, having no staking tickets is enough.
    const bool refused = element.has("isFleetorSatellite")
        ? element.member("isFleetorSatellite").asBool() && input.cashAmount <= 0 && input.stakingTickets.isObject()
            && input.stakingTickets.size() == 0
        : input.stakingTickets.size() == 0;
    if (!refused) {
        return std::nullopt;
    }
    const Json& issuer = element.member("ticketIssuerStaker");
    if (issuer.isObject()) {
        // Only an explicit -1 selects the general message; a missing number reads as 0 and leads
        // to the message naming the staker.
        if (PacketFields::longOr(issuer.member("playerNumber"), 0) == -1) {
            // A missing text still returns an empty string, which counts as a refusal, unlike
            // nullopt.
            return LanguageText::findWebsiteView1("stakinglobby", "register-only").value_or("");
        }
        return TextReplace::replaceAll(LanguageText::findWebsiteView1("stakinglobby", "register-by-staker-only").value_or(""),
            "%1", PacketFields::textOf(issuer.member("playerName")));
    }
    return LanguageText::websiteView2("jackpots", "tournament-ticket-cannot-registration");
}
