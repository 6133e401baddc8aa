// The tournament page's game-details answer (prize pool and its parts, re-entries, rebuys,
// add-ons, promotion fee, start chips, the upper and the qualifying tournaments) and its
// prize-structure answer (the shares per range of entrants).
#include "core/CivilTime.h"
#include "core/ClampedMath.h"
#include "core/Common.h"
#include "core/DateFormat.h"
#include "core/TextReplace.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "tournaments/lists/SpinToGetInPanelController.h"
#include "tournaments/page/LobbyperBuilder.h"
#include "tournaments/page/LobbyperController.h"
#include "tournaments/page/LobbyperFields.h"
#include "tournaments/page/PrizeShares.h"

#include <algorithm>
#include <string>

namespace {

using engine::Json;
using namespace lobbyper_fields;

// The largest signed 32-bit value. A details answer whose maxReEntryCount equals it gets the
// translated unlimited wording; other counts are shown as their text.
constexpr int64_t kUnlimitedReEntries = 2147483647;
// Compared with the upper end of a range of entrants. It changes only the shown text to
// "Unlimited"; the stored keys and the numeric end keep the number.
constexpr int64_t kUnlimitedPlayers = 999999;
constexpr int64_t kLastKeyDigits = 9999999999999;
constexpr const char* kTimeBased = "Time Based";
// The figures the ranks answer works out; a details answer that brings none keeps them.
constexpr const char* kStackKeys[] = {"largestStack", "smallestStack", "averageStack"};

// The two named limits are looked up under their own text. Anything else, an absent betLimitType
// included, falls through to the fixed limit wording.
std::string limitText(std::string_view limit)
{
    if (limit == "No Limit" || limit == "Pot Limit") {
        return commonText(limit);
    }
    return commonText("Fixed Limit");
}

// The state of a qualifying tournament, as its row shows it.
void setQualifierState(Json& lower)
{
    // displayState receives a fixed English word for code to compare, and displayMlState the
    // translated text for the player.
    const std::string_view state = lower.member("state").stringView();
    const std::string_view registration = lower.member("registrationState").stringView();
    // The fallbacks differ (-1 and -2) so that two absent counts do not compare equal and make a
    // qualifier look full.
    const bool isFull = state == "Announced"
        && PacketFields::longOr(lower.member("registeredPlayers"), -1) == PacketFields::longOr(lower.member("maxRegistrationPlayers"), -2);
    std::string shown;
    std::string key;
    // Must be tested before the plain Registering case, which would also match a running
    // tournament that still takes entries and would hide that it is late registration.
    if (state == "Running" && registration == "Registering") {
        shown = "Late Reg";
        key = "LateReg";
    } else if (registration == "Registering" || isFull) {
        shown = key = "Registering";
    } else if (state == "Announced" || state == "Running" || state == "Finished" || state == "Cancelled") {
        shown = key = std::string(state);
    } else {
        // A state outside the known ones is marked Hidden and its raw text is kept untranslated.
        // The early return keeps the two lines at the end from overwriting this with empty text.
        lower.set("displayState", "Hidden");
        lower.set("displayMlState", std::string(state));
        return;
    }
    lower.set("displayState", shown);
    lower.set("displayMlState", tournamentText(key));
}

// Milliseconds since 1970 of a server time; 0 for a text of another form. Times stay within the
// thirteen digits the qualifiers' order keys give them.
int64_t unixMillisOf(std::string_view serverTime)
{
    const std::optional<CivilTime> time = CivilTime::parseServerTime(serverTime);
    if (!time) {
        return 0;
    }
    // Ticks are counted from the calendar's own start, so the Unix epoch is taken off before
    // dividing down to milliseconds. The clamp turns times before 1970 into 0 and caps late ones
    // at thirteen digits.
    return std::clamp<int64_t>((time->ticks() - CivilTime::kUnixEpochTicks) / CivilTime::kTicksPerMillisecond, 0, kLastKeyDigits);
}

} // namespace

// ---- Game details ----

void LobbyperController::onGameDetailsResult(const Json& payload)
{
    // Kept before the set is replaced, because the stack figures of the former answer may still be
    // needed below.
    const Json previous = gameDetailSet;
    gameDetailSet = payload.member("elements").member(std::to_string(gameNumber)).clone();
    // An answer without this game's element becomes an empty object, so the rest can run: optional
    // rows are hidden and the has() checks take their absent branches.
    if (!gameDetailSet.isObject()) {
        gameDetailSet = Json::object();
    }
    Json& details = gameDetailSet;
    // The order of preference for each figure is the new answer, then the figures worked out from
    // the ranks, then the previous details. A figure found in none of them stays absent.
    for (const char* key : kStackKeys) {
        if (!details.has(key) && m_stackFigures.has(key)) {
            details.set(key, m_stackFigures.member(key).clone());
        } else if (!details.has(key) && previous.isObject() && previous.has(key)) {
            details.set(key, previous.member(key).clone());
        }
    }
    const bool isCurrency = isCurrencyOf(gameDataSet);
    const auto money = [&](int64_t amount) { return moneyText(amount, isCurrency); };

    // Re-entries.
    if (const Json* reEntries = details.find("maxReEntryCount")) {
        setText(reEntriesValueTransform, PacketFields::longOr(*reEntries, 0) == kUnlimitedReEntries
                ? tournamentText("UnlimitedReEntry")
                : PacketFields::textOf(*reEntries));
    }
    setShown(reEntriesGroupTransform, details.has("maxReEntryCount"));

    // The prize pool's parts. Each answer says afresh whether a flight or saving pool is there.
    isFlightPrize = details.has("flightPool");
    isSavingPrize = details.has("savingPool");
    const Json pool = details.member("prizePool");
    // Without a pool value there is nothing to subtract from, so the bounty and saving branches
    // below leave the regular part unset.
    const bool hasValue = pool.has("value");
    const int64_t value = cents(pool.member("value"));
    const bool isDollarPool = pool.member("type").stringView() == "Tournament Dollars";
    if (details.has("prizePool")) {
        details.set("displayPrizePool", isDollarPool ? Format::centToTournamentDollor(value) : money(value));
    }
    const int64_t flight = cents(details.member("flightPool"));
    if (isFlightPrize) {
        details.set("displayFlightPrizePool", money(flight));
    }
    if (details.has("bountyPool")) {
        const int64_t bounty = cents(details.member("bountyPool"));
        details.set("displayBountyPrizePool", money(bounty));
        // The regular part is what remains after the bounty and, where present, the flight pool.
        // With a value of 100000, a bounty of 30000 and a flight pool of 20000, it is 50000;
        // without the flight pool it is 70000.
        if (hasValue) {
            const int64_t regular = ClampedMath::minus(value, bounty);
            details.set("displayRegularPrizePool", isFlightPrize ? money(ClampedMath::minus(regular, flight))
                    : isDollarPool                                ? Format::centToTournamentDollor(regular)
                                                                  : money(regular));
        }
    }
    // Runs after the bounty branch and overwrites its total and regular texts, so with both pools
    // present the saving figures are the ones shown.
    if (isSavingPrize && hasValue) {
        const int64_t saving = cents(details.member("savingPool"));
        const std::string_view purpose = details.member("savingPurpose").stringView();
        details.set("displayPrizePool", money(value));
        // A promotion fee is not taken out of the regular pool. With a value of 100000 and a
        // saving pool of 5000, PromotionFee shows 100000 and any other purpose shows 95000.
        details.set("displayRegularPrizePool", money(purpose == "PromotionFee" ? value : ClampedMath::minus(value, saving)));
        details.set("displaySavingPrizePool", money(saving));
        if (purpose == "Promotion") {
            details.set("displaySavingPrizePoolText", tournamentText("PromoPrizePool"));
        } else if (purpose == "PromotionFee") {
            // The presence of displayPromoFee is also the signal used further down: it switches
            // the prize pool line to the regular amount and shows the promotion fee row.
            details.set("displayPromoFee",
                Common::getRationalToPercentage(PacketFields::textOf(details.member("savingRate")), true) + "%");
        } else if (purpose == "Day2" || purpose == "Jackpot" || purpose == "Leaderboard") {
            details.set("displaySavingPrizePoolText", tournamentText(std::string(purpose) + "PrizePool"));
        }
    }

    // The page's prize pool line.
    if (gameDataSet.isObject()) {
        const bool bountyEnable = gameDataSet.member("bountyEnable").asBool();
        const char* labelKey = bountyEnable ? "TotalPrizePool" : "PrizePool";
        const char* amountKey = "displayPrizePool";
        // The regular amount replaces the total only in games without bounties, either for a
        // cash-back game with a flight pool or for a saving pool that carries a promotion fee.
        if (!bountyEnable && ((isCashBack && isFlightPrize) || (isSavingPrize && details.has("displayPromoFee")))) {
            amountKey = "displayRegularPrizePool";
        }
        setText(prizePoolLabel, Format::ToUpperAscii(tournamentText(labelKey)) + ":");
        // The amount is blanked, while the label stays, for live events, time-based games and
        // answers that brought no prize pool.
        setText(prizePoolAmount, isLiveEvent || isTimeBased || !details.has("displayPrizePool")
                ? std::string()
                : PacketFields::textOf(details.member(amountKey)));
    }

    // Start chips.
    if (details.has("startChip")) {
        details.set("displayStartChip", Format::CentLongFlexFormatWithCent(cents(details.member("startChip")), false, -1));
    }
    updateStackDisplay();
    bindDisplayMemo();

    // Rebuys and add-ons.
    for (const auto& [option, count, row, text] :
        {std::tuple{"rebuyOption", "totalRebuyCount", rebuyGroupTransform, rebuyValueTransform},
            std::tuple{"addonOption", "totalAddonCount", addonGroupTransform, addonValueTransform}}) {
        if (details.has(option)) {
            if (!details.has(count)) {
                details.set(count, 0);
            }
            setText(text, PacketFields::textOf(details.member(count)));
        }
        setShown(row, details.has(option));
    }

    // Promotion fee.
    if (details.has("displayPromoFee")) {
        setText(promoFeeKeyTransform, commonText("PromoFee") + ":");
        setText(promoFeeValueTransform, PacketFields::textOf(details.member("displayPromoFee")));
        setShown(promoFeeGroupTransform, true);
        adjustPromoFeeValuePosX();
    } else {
        setShown(promoFeeGroupTransform, false);
    }

    // The tournament this one qualifies for, asked in both types since its type is not known.
    if (upperTournamentNumber == 0 && details.has("upperTournamentNumber")) {
        upperTournamentNumber = PacketFields::intOr(details.member("upperTournamentNumber"), 0);
        askUpperTournament();
    }

    bindQualifiers(details);

    if (isMultiday && upperTournamentNumber != 0 && details.has("flightPrize")) {
        chipLeaderFlightPool = tournamentText("chip-leader-flight-prize") + " " + money(cents(details.member("flightPrize")));
    } else {
        chipLeaderFlightPool.clear();
    }

    // A flight of a multi-day event has no prize structure of its own.
    const bool isFlight = gameDataSet.isObject() && gameDataSet.has("upperTournamentNumber") && holds(gameDataSet, "MultiDay");
    // Details answers can come repeatedly, so the structure is requested only while no table is
    // built and no earlier request has been noted.
    if (prizeStructureList.empty() && !isReqPrizeStruecure && !isFlight) {
        getPrizeStructure();
        isReqPrizeStruecure = true;
    }

    setDisplayLevel();
    isGetFirstGameDetail = true;
    scopeSpinOff();
    isPossibleToRegister = true;
    // The check from an earlier answer is stopped before a new one starts, so repeated answers do
    // not leave several checks running.
    m_registrationCheck.stop();
    m_registrationCheck = startRoutine(registrationCheck(checkRegistrationIsPossible()));
    updateButtonsStatus();
    if (auto* spin = spinToGetInPanelTransform != nullptr ? spinToGetInPanelTransform->getComponent<SpinToGetInPanelController>()
                                                          : nullptr) {
        spin->updateSpinData(gameNumber, gameDataSet.member("buyInMethods"));
    }
    // Comes last because the steps above decide which rows are shown, and the layout has to work
    // from their final visibility.
    LobbyperBuilder::layoutRows(this);
}

// Rebuilds the qualifier list from the details: each entry gets its display texts and a numeric
// order key, is stored under that key as text, and the sorted keys give the display order.
void LobbyperController::bindQualifiers(const Json& details)
{
    setShown(qualifierRowTransform, false);
    const Json lowers = details.member("lowerTournaments");
    // With the field absent the row is hidden but the stored qualifiers stay. A present but empty
    // list goes on to clear them.
    if (!details.has("lowerTournaments")) {
        return;
    }
    lowerTournaments.clear();
    lowerTournamentKeys.clear();
    const std::string players = commonText("Players");
    bool isFirst = true;
    for (const Json& item : lowers.items()) {
        if (!item.isObject()) {
            continue;
        }
        Json lower = item;
        // Only the first usable entry decides on the row, so a list without any object leaves it
        // hidden. The test looks at this tournament's own state, not at the qualifier's.
        if (isFirst) {
            isFirst = false;
            const bool isOpen = gameDataSet.isObject() && gameDataSet.has("state")
                && gameDataSet.member("state").stringView() != "Finished"
                && gameDataSet.member("displayState").stringView() != "Running";
            setShown(qualifierRowTransform, isOpen);
        }
        const bool isZone = holds(lower, "Zone");
        const Json* start = lower.find("startTime");
        if (start == nullptr) {
            start = lower.find("startedTime");
        }
        // On-demand qualifiers ("1..."), then zone ones ("2..."), then scheduled ones by time ("3...").
        std::string keyText;
        // The leading digit fixes the group, because the keys are later sorted as text. The start
        // text differs too: zone qualifiers show how many players are registered, scheduled ones
        // their date, on-demand ones the players needed to start.
        if (isZone) {
            keyText = "2" + std::to_string(kLastKeyDigits);
            lower.set("displayStartTime", Format::appendComma(PacketFields::intOr(lower.member("registeredPlayers"), 0)) + " " + players);
        } else if (start != nullptr) {
            const std::string time = PacketFields::textOf(*start);
            // Adding the constant gives real times equal length, so text order is time order:
            // 1700000000000 becomes 11699999999999 and the key 311699999999999. An unreadable time
            // counts as 0 and gives 39999999999999, which sorts behind them.
            keyText = "3" + std::to_string(ClampedMath::plus(unixMillisOf(time), kLastKeyDigits));
            lower.set("displayStartTime", DateFormat::getCommonDateStringForMcAll(time));
        } else {
            keyText = "1" + std::to_string(kLastKeyDigits);
            lower.set("displayStartTime", PacketFields::textOf(lower.member("minRegistrationPlayers")) + " " + players);
        }
        int64_t key = PacketFields::longOr(Json(keyText), 0);
        Json methods = lower.member("buyInMethods");
        if (!methods.isObject()) {
            methods = Json::object();
            lower.set("buyInMethods", methods);
        }
        // Taking off the full price puts the dearer of two otherwise equal qualifiers first. A
        // zone qualifier at 1000 plus 100 goes from 29999999999999 to 29999999998899.
        if (methods.has("buyIn") && methods.has("buyInFee")) {
            key = ClampedMath::minus(key, ClampedMath::plus(cents(methods.member("buyIn")), cents(methods.member("buyInFee"))));
        }
        lower.set("orderStartTime", std::to_string(key));
        // Missing prices are filled in only after the key is worked out; done earlier, the check
        // above would pass for a qualifier that names just one of the two.
        for (const char* field : {"buyIn", "buyInFee"}) {
            if (!methods.has(field)) {
                methods.set(field, 0);
            }
        }
        const bool isReal = lower.member("buyInToPayout").stringView() == "RealToReal";
        const int64_t fee = cents(methods.member("buyInFee"));
        // The fee is joined to the buy-in with a plus sign and left out when it is zero.
        lower.set("displayBuyIn", moneyText(cents(methods.member("buyIn")), isReal) + (fee > 0 ? "+" + moneyText(fee, isReal) : ""));
        lower.set("displayLimitType", limitText(lower.member("betLimitType").stringView()));
        if (isZone) {
            lower.set("displayState", "");
            lower.set("displayMlState", "");
        } else {
            setQualifierState(lower);
        }
        const std::string enrolled = Format::appendComma(PacketFields::intOr(lower.member("registeredPlayers"), 0));
        // Where the minimum is below the maximum, only the enrolled count is shown. A fixed-size
        // on-demand game with 3 of 9 players shows "3 / 9".
        const bool isOpenEnded = PacketFields::longOr(lower.member("minRegistrationPlayers"), 0)
            < PacketFields::longOr(lower.member("maxRegistrationPlayers"), 0);
        lower.set("displayEnrolled", lower.member("playType").stringView() == "Scheduled" || isOpenEnded || isZone
                ? enrolled
                : enrolled + " / " + Format::appendComma(PacketFields::intOr(lower.member("minRegistrationPlayers"), 0)));
        // Equal keys step down one at a time, so no qualifier replaces another.
        while (lowerTournaments.count(std::to_string(key)) != 0) {
            key = ClampedMath::minus(key, 1);
        }
        lowerTournaments[std::to_string(key)] = lower;
    }
    for (const auto& [key, lower] : lowerTournaments) {
        lowerTournamentKeys.push_back(key);
    }
    std::sort(lowerTournamentKeys.begin(), lowerTournamentKeys.end());
}

// ---- Prize structure ----

void LobbyperController::onPrizeStructureResult(const Json& element)
{
    // Accepts both an element that wraps the structure and one that is the structure itself.
    const Json structure = element.has("prizeStructure") ? element.member("prizeStructure") : element;
    if (gameDetailSet.isObject()) {
        gameDetailSet.set("prizeStructure", structure);
    }
    // The tables are built once a page load; later answers only refresh the stored structure.
    if (!prizeStructureList.empty()) {
        return;
    }
    isGuaranteedTT = false;
    const Json& prize = structure.member("prize");
    // The order matters: a live event shows no rates whatever the answer holds, and a ticket prize
    // takes precedence over any rates sent with it.
    if (isLiveEvent) {
        displayRatesPerEnrollments = Json::object();
    } else if (prize.member("type").stringView() == "Ticket") {
        bindTicketStructure(prize);
    } else if (structure.has("ratesPerEnrollments") && gameDataSet.isObject()) {
        bindRatesPerEnrollments(structure.member("ratesPerEnrollments"));
    }
    prizeStructureKeys.clear();
    for (const auto& [key, entry] : prizeStructureList) {
        prizeStructureKeys.push_back(key);
    }
    // Range keys are start numbers padded with zeros to six characters, so text order matches
    // numeric order: "000020" comes before "000100", whereas "100" would sort before "20".
    std::sort(prizeStructureKeys.begin(), prizeStructureKeys.end());
}

// A ticket prize has one range, the tournament's own minimum to maximum, and one row naming the
// ticket or seat. For 2 to 999999 the key is "2 - 999999" and the shown text "2 - Unlimited".
void LobbyperController::bindTicketStructure(const Json& prize)
{
    const int64_t minimum = PacketFields::longOr(gameDataSet.member("minRegistrationPlayers"), 0);
    const int64_t maximum = PacketFields::longOr(gameDataSet.member("maxRegistrationPlayers"), 0);
    // The key keeps the maximum as the server writes it, as every range does, so the structure
    // panel finds an unlimited range again from its shown text.
    const std::string key = std::to_string(minimum) + " - " + std::to_string(maximum);
    const std::string shown = std::to_string(minimum) + " - "
        + (maximum == kUnlimitedPlayers ? std::string("Unlimited") : std::to_string(maximum));
    Json entry = Json::object();
    entry.set("start", minimum);
    entry.set("end", maximum);
    entry.set("key", key);
    entry.set("displayKey", shown);
    prizeStructureList[Common::pad(std::to_string(minimum), 6, '0')] = entry;
    // Holds the range key, not the padded list key, because the rows in displayRatesPerEnrollments
    // are stored under the range key.
    selectedStructure = key;
    isGuaranteedTT = true;
    const Json& value = prize.member("value");
    // A boundedGameTitle marks a seat in a particular tournament; otherwise the prize is a ticket
    // and its name is used. A title that is not found leaves the placeholder's place empty.
    const bool isSeat = value.has("boundedGameTitle");
    const Json* title = titleText(value.member(isSeat ? "boundedGameTitle" : "name"));
    Json row = Json::object();
    row.set("order", 1);
    row.set("rate", TextReplace::replaceAll(tournamentText(isSeat ? "seatTo" : "ticketTo"), "%1",
                        title != nullptr ? PacketFields::textOf(*title) : std::string()));
    row.set("prizePool", "");
    row.set("isGuaranteed", false);
    Json rows = Json::array();
    rows.push(row);
    displayRatesPerEnrollments = Json::object();
    displayRatesPerEnrollments.set(key, rows);
    // Called last, once the range entry, the selected key and the rows are all in place.
    setDisplayPrizeStructureForGuaranteedTT();
}

void LobbyperController::bindRatesPerEnrollments(const Json& rates)
{
    displayRatesPerEnrollments = Json::object();
    // Time-based games ignore the rates sent: one made-up range with a single announcement row
    // stands in for the table and is selected at once.
    if (isTimeBased) {
        Json entry = Json::object();
        entry.set("start", 0);
        entry.set("end", 2);
        entry.set("key", kTimeBased);
        entry.set("displayKey", "TimeBased");
        prizeStructureList[kTimeBased] = entry;
        selectedStructure = kTimeBased;
        Json row = Json::object();
        row.set("order", 1);
        row.set("rate", tournamentText("timebased-prize-announce"));
        Json rows = Json::array();
        rows.push(row);
        displayRatesPerEnrollments.set(kTimeBased, rows);
        return;
    }
    const int64_t registered = PacketFields::longOr(gameDataSet.member("registeredPlayers"), 0);
    // The amounts are worked out from the stored details, which is why the details handler saves
    // its answer before it requests the structure.
    const Json& pool = gameDetailSet.member("prizePool");
    const int64_t poolValue = cents(pool.member("value"));
    const bool isDollarPool = pool.member("type").stringView() == "Tournament Dollars";
    const bool isGuaranteed = gameDataSet.member("isGuaranteed").asBool();
    std::string firstKey;
    bool hasMatched = false;
    for (const auto& [rangeKey, places] : rates.members()) {
        const Range range = rangeOf(rangeKey);
        const int64_t start = PacketFields::longOr(Json(range.first), 0);
        const int64_t end = PacketFields::longOr(Json(range.last), 0);
        Json entry = Json::object();
        entry.set("start", start);
        entry.set("end", end);
        entry.set("key", rangeKey);
        entry.set("displayKey", end == kUnlimitedPlayers ? range.first + " - Unlimited" : rangeKey);
        prizeStructureList[Common::pad(std::to_string(start), 6, '0')] = entry;
        if (firstKey.empty()) {
            firstKey = rangeKey;
        }
        // Both ends are inclusive. With ranges 1 to 10 and 11 to 20, 15 registered players select
        // the second.
        if (start <= registered && registered <= end) {
            selectedStructure = rangeKey;
            hasMatched = true;
        }
        Json rows = Json::array();
        for (const auto& [placeKey, share] : places.members()) {
            // A share that cannot be read as a ratio costs only its own row; the warning is logged
            // and the other places of the range are still built.
            const std::optional<int64_t> scaled = PrizeShares::scaledShare(PacketFields::textOf(share));
            if (!scaled) {
                engine::log::warn("tournament page: a prize share that is no ratio is left out: " + share.dump());
                continue;
            }
            const int64_t amount = PrizeShares::amountOf(*scaled, poolValue);
            const Range placesRange = rangeOf(placeKey);
            Json row = Json::object();
            // A range whose two ends are the same place is reduced to that number, so "3-3"
            // becomes 3, while "4-6" stays as text.
            if (placesRange.hasDash && placesRange.first == placesRange.last) {
                row.set("order", PacketFields::longOr(Json(placesRange.first), 0));
            } else {
                row.set("order", placeKey);
            }
            row.set("rate", PrizeShares::rateText(*scaled));
            row.set("prizePool", isDollarPool ? Format::centToTournamentDollor(amount) : moneyText(amount, true));
            row.set("isGuaranteed", isGuaranteed);
            rows.push(row);
        }
        displayRatesPerEnrollments.set(rangeKey, rows);
        // Until a range matches, the first one stays selected, which also covers a count outside
        // every range. With nobody registered the first range is forced even if another one
        // contains 0.
        if (registered == 0 || !hasMatched) {
            selectedStructure = firstKey;
        }
    }
}
