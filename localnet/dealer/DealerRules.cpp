// Reading the dealer's tables from a scenario.
#include "localnet/dealer/DealerRules.h"

#include <algorithm>
#include <set>

namespace localnet::dealer {

using engine::Json;

namespace {

// Ten billion in cents: far above any table's stakes, and far from the range where sums of
// stacks could overflow.
constexpr int64_t kLargestAmount = 1'000'000'000'000;

// Fallback names, taken in turn by index, for opponents and pool players the scenario leaves
// unnamed. There are nine, as many as the largest seat count readTable accepts, so a table filled
// with defaults repeats no name; a shorter list would wrap around and do so.
constexpr const char* kOpponentNames[] = {"Ava", "Bram", "Cato", "Dita", "Elin", "Fenn", "Gus", "Hale", "Iris"};

// Turns scenario objects into rules and keeps the reason when one is not valid. A method that
// returns false may leave its output partly filled, so the caller has to drop it, as
// readDealerRules does by returning nullopt.
struct Reader {
    std::string error;

    // Returns false so that a check can leave with "return fail(...)". The first reason is kept;
    // one reported later does not replace it.
    bool fail(std::string reason)
    {
        if (error.empty()) {
            error = std::move(reason);
        }
        return false;
    }

    // The order of the reads matters, as later defaults build on earlier fields: the game picks
    // the limit, the big blind the buy-in, the buy-in its bounds, and the seat count the number of
    // opponents. The same method serves cash tables, sit-and-gos and fast-fold pools.
    bool readTable(const Json& json, TableKind kind, TableRules& table)
    {
        table.kind = kind;
        table.gameNumber = json["gameNumber"].asInt(0);
        table.tableNumber = json["tableNumber"].asInt(1);
        const std::string where = "dealer table " + std::to_string(table.gameNumber);
        // A missing or non-integer number has been read as 0 for the text in `where`; this check
        // then turns it down, since the game number is what tells the dealer's games apart.
        if (!json["gameNumber"].isInt() || table.gameNumber <= 0) {
            return fail("a dealer table needs a positive gameNumber");
        }
        table.title = json["title"].asString((kind == TableKind::Cash ? "Table " : "Sit & Go ") + std::to_string(table.gameNumber));
        const std::string game = json["game"].asString("holdem");
        if (game != "holdem" && game != "omaha") {
            return fail(where + ": game is \"holdem\" or \"omaha\"");
        }
        table.game = game == "omaha" ? Game::Omaha : Game::Holdem;
        const std::string limit = json["limit"].asString(game == "omaha" ? "pot" : "no");
        if (limit != "no" && limit != "pot") {
            return fail(where + ": limit is \"no\" or \"pot\"");
        }
        table.limit = limit == "pot" ? Limit::PotLimit : Limit::NoLimit;
        table.seats = static_cast<int>(json["seats"].asInt(6));
        if (table.seats < 2 || table.seats > 9) {
            return fail(where + ": 2 to 9 seats");
        }
        const std::string chips = json["chips"].asString(kind == TableKind::SitAndGo ? "whole" : "cents");
        if (chips != "cents" && chips != "whole") {
            return fail(where + ": chips are \"cents\" or \"whole\"");
        }
        table.wholeChips = chips == "whole";
        // A sit-and-go starts at 10 and 20 chips unless its levels say otherwise.
        const bool tournament = kind == TableKind::SitAndGo;
        table.smallBlind = json["smallBlind"].asInt(tournament ? 1000 : table.smallBlind);
        table.bigBlind = json["bigBlind"].asInt(tournament ? 2000 : table.bigBlind);
        table.ante = json["ante"].asInt(0);
        // For a sit-and-go the starting stack is under "chip", because its "buyIn" is the price of
        // entry that readSitAndGo takes. A cash table defaults to 100 big blinds: a big blind of
        // 100 gives a buy-in of 10000, then a minimum of max(100, 10000 / 5) = 2000 and a maximum
        // of 10000.
        table.buyIn = json[kind == TableKind::SitAndGo ? "chip" : "buyIn"].asInt(kind == TableKind::SitAndGo ? 150000 : 100 * table.bigBlind);
        table.minBuyIn = json["minBuyIn"].asInt(std::max<int64_t>(table.bigBlind, table.buyIn / 5));
        table.maxBuyIn = json["maxBuyIn"].asInt(table.buyIn);
        // Runs after the defaults are filled in, so a derived amount has to pass the same checks
        // as one written in the scenario.
        if (!amountsValid(table, where)) {
            return false;
        }
        table.userSeat = static_cast<int>(json["userSeat"].asInt(-1));
        if (table.userSeat < -1 || table.userSeat >= table.seats) {
            return fail(where + ": userSeat is a seat of the table");
        }
        table.seatOnEnter = json["seatOnEnter"].asBool(true);
        table.timeout = json["timeout"].asDouble(table.timeout);
        table.timeBank = json["timeBank"].asDouble(table.timeBank);
        table.dealPause = json["dealPause"].asDouble(table.dealPause);
        table.actionPause = json["actionPause"].asDouble(table.actionPause);
        table.streetPause = json["streetPause"].asDouble(table.streetPause);
        table.handPause = json["handPause"].asDouble(table.handPause);
        for (double seconds : {table.timeout, table.timeBank, table.dealPause, table.actionPause, table.streetPause, table.handPause}) {
            // Written as a negated comparison so that NaN, which fails every comparison, is turned
            // down too.
            if (!(seconds >= 0) || seconds > 3600) {
                return fail(where + ": times are 0 to 3600 seconds");
            }
        }
        // A negative count becomes 0, which means a player is not sat out for time-outs.
        table.sitOutAfterTimeouts = static_cast<int>(std::max<int64_t>(0, json["sitOutAfterTimeouts"].asInt(0)));
        table.refillOpponents = json["refillOpponents"].asBool(true);
        // Read last: the opponents are checked against the table's seat count and its whole-chip
        // setting, so both must be known by now.
        return readOpponents(json["opponents"], table, where);
    }

    // Shared by whole tables and by each blind level of a sit-and-go. The buy-in itself need not
    // lie between its bounds; DealerTable::askForBuyIn clamps the amount it suggests.
    bool amountsValid(const TableRules& table, const std::string& where)
    {
        if (table.smallBlind <= 0 || table.bigBlind < table.smallBlind || table.ante < 0) {
            return fail(where + ": blinds above 0, the small one not above the big one, no negative ante");
        }
        if (table.buyIn <= 0 || table.minBuyIn <= 0 || table.minBuyIn > table.maxBuyIn) {
            return fail(where + ": the buy-in and its bounds are above 0, the minimum not above the maximum");
        }
        // Only the upper bound is left to test here, since the checks above have already turned
        // down amounts that are too small.
        for (int64_t amount : {table.smallBlind, table.bigBlind, table.ante, table.buyIn, table.minBuyIn, table.maxBuyIn}) {
            if (amount > kLargestAmount) {
                return fail(where + ": amounts up to " + std::to_string(kLargestAmount) + " cents");
            }
        }
        if (table.wholeChips) {
            for (int64_t amount : {table.smallBlind, table.bigBlind, table.ante, table.buyIn, table.minBuyIn, table.maxBuyIn}) {
                if (amount % 100 != 0) {
                    return fail(where + ": a whole-chip table's amounts are multiples of 100 cents");
                }
            }
        }
        return true;
    }

    // "opponents" is either a list of entries or a plain number of default ones. Without it the
    // table gets one opponent fewer than it has seats, so 6 seats give 5 opponents and leave one
    // seat for the player. A negative number counts as 0.
    bool readOpponents(const Json& json, TableRules& table, const std::string& where)
    {
        const std::size_t count = json.isArray() ? json.size() : static_cast<std::size_t>(std::max<int64_t>(0, json.asInt(table.seats - 1)));
        if (count > static_cast<std::size_t>(table.seats)) {
            return fail(where + ": more opponents than seats");
        }
        std::set<int> seats;
        for (std::size_t index = 0; index < count; ++index) {
            // With a plain number there is no entry to read, so an empty object stands in and each
            // field below takes its default.
            const Json entry = json.isArray() ? json[index] : Json::object();
            OpponentRules opponent;
            opponent.name = entry["name"].asString(kOpponentNames[index % std::size(kOpponentNames)]);
            opponent.seat = static_cast<int>(entry["seat"].asInt(-1));
            opponent.chip = entry["chip"].asInt(0);
            // Unnamed styles alternate, beginning with "loose" at index 0, so a default table has
            // both kinds.
            const std::string style = entry["style"].asString(index % 2 == 0 ? "loose" : "steady");
            const std::optional<OpponentStyle> named = opponentStyleNamed(style);
            if (!named) {
                return fail(where + ": an opponent's style is \"steady\" or \"loose\"");
            }
            opponent.style = *named;
            // The set holds the fixed seats taken so far. An opponent with seat -1 is not entered
            // in it, so several may leave the choice of seat to the table.
            if (opponent.seat < -1 || opponent.seat >= table.seats || (opponent.seat >= 0 && !seats.insert(opponent.seat).second)) {
                return fail(where + ": each opponent has a seat of its own");
            }
            if (opponent.chip < 0 || opponent.chip > kLargestAmount || (table.wholeChips && opponent.chip % 100 != 0)) {
                return fail(where + ": an opponent's chips are 0 or more (whole chips at a whole-chip table)");
            }
            table.opponents.push_back(std::move(opponent));
        }
        return true;
    }

    // Reads the table part first, then the levels, prizes and prices around it. The table's blinds
    // end up as those of the first level, whatever "smallBlind" and "bigBlind" said.
    bool readSitAndGo(const Json& json, SitAndGoRules& sitAndGo)
    {
        if (!readTable(json, TableKind::SitAndGo, sitAndGo.table)) {
            return false;
        }
        const std::string where = "sit-and-go " + std::to_string(sitAndGo.table.gameNumber);
        for (const Json& entry : json["levels"].items()) {
            BlindLevel level{entry["smallBlind"].asInt(0), entry["bigBlind"].asInt(0), entry["ante"].asInt(0)};
            // Each level is put into a copy of the table's rules, so amountsValid applies the same
            // limits and whole-chip rule to it, with the level's number, counted from 1, in the
            // message.
            TableRules check = sitAndGo.table;
            check.smallBlind = level.smallBlind;
            check.bigBlind = level.bigBlind;
            check.ante = level.ante;
            if (!amountsValid(check, where + " level " + std::to_string(sitAndGo.levels.size() + 1))) {
                return false;
            }
            sitAndGo.levels.push_back(level);
        }
        // Without "levels" the table's own blinds become the single level. The list is therefore
        // not empty from here on, which the reads of levels[0] below rely on.
        if (sitAndGo.levels.empty()) {
            sitAndGo.levels.push_back(BlindLevel{sitAndGo.table.smallBlind, sitAndGo.table.bigBlind, sitAndGo.table.ante});
        }
        sitAndGo.table.smallBlind = sitAndGo.levels[0].smallBlind;
        sitAndGo.table.bigBlind = sitAndGo.levels[0].bigBlind;
        sitAndGo.table.ante = sitAndGo.levels[0].ante;
        sitAndGo.levelSeconds = json["levelSeconds"].asDouble(180);
        if (!(sitAndGo.levelSeconds > 0)) {
            return fail(where + ": levelSeconds above 0");
        }
        for (const Json& prize : json["prizes"].items()) {
            if (!prize.isObject() || !prize["type"].isString()) {
                return fail(where + ": a prize is an object with a \"type\"");
            }
            sitAndGo.prizes.push_back(prize);
        }
        // Prizes go by finishing place and there are no more places than seats, so a longer list
        // could not be paid out.
        if (sitAndGo.prizes.size() > static_cast<std::size_t>(sitAndGo.table.seats)) {
            return fail(where + ": more prizes than seats");
        }
        sitAndGo.buyIn = json["buyIn"].asInt(0);
        sitAndGo.buyInFee = json["buyInFee"].asInt(0);
        if (json.has("mysteryBounty")) {
            return readMysteryBounty(json["mysteryBounty"], where, sitAndGo);
        }
        return true;
    }

    // All three amounts and the distribution must be given, apart from announceSeconds, which
    // falls back to 15. The bounty is moved into the rules after the last check, so a failure
    // leaves mysteryBounty unset.
    bool readMysteryBounty(const Json& json, const std::string& where, SitAndGoRules& sitAndGo)
    {
        MysteryBountyRules bounty;
        bounty.bountyPool = json["bountyPool"].asInt(0);
        bounty.announceSeconds = json["announceSeconds"].asInt(15);
        bounty.seatBounty = json["seatBounty"].asInt(0);
        bounty.distribution = json["randomBountyDistribution"];
        if (bounty.bountyPool <= 0 || bounty.announceSeconds <= 0 || bounty.seatBounty <= 0) {
            return fail(where + ": mysteryBounty needs a bountyPool, announceSeconds and seatBounty above 0");
        }
        if (!bounty.distribution.isArray() || bounty.distribution.size() == 0) {
            return fail(where + ": mysteryBounty needs a randomBountyDistribution");
        }
        for (const Json& entry : bounty.distribution.items()) {
            if (!entry.isObject() || entry["bounty"].asInt(0) <= 0) {
                return fail(where + ": each random bounty is an object with a \"bounty\" above 0");
            }
        }
        sitAndGo.mysteryBounty = std::move(bounty);
        return true;
    }

    // A pool's table is read as a cash table, with the same defaults and checks.
    bool readFastFoldPool(const Json& json, FastFoldPoolRules& pool)
    {
        if (!readTable(json, TableKind::Cash, pool.table)) {
            return false;
        }
        const std::string where = "fast-fold pool " + std::to_string(pool.table.gameNumber);
        if (!pool.table.seatOnEnter) {
            return fail(where + ": a pool seats every player who enters");
        }
        for (const Json& name : json["players"].items()) {
            if (!name.isString() || name.asString().empty()) {
                return fail(where + ": players are names");
            }
            pool.players.push_back(name.asString());
        }
        // The names come from "players", else from the table's opponents, else from the default
        // list. As a missing "opponents" already yields default opponents, the last step is
        // reached when the scenario asks for none, for example with an empty list.
        if (pool.players.empty()) {
            for (const OpponentRules& opponent : pool.table.opponents) {
                pool.players.push_back(opponent.name);
            }
        }
        if (pool.players.empty()) {
            pool.players.assign(std::begin(kOpponentNames), std::end(kOpponentNames));
        }
        return true;
    }
};

} // namespace

// Reads the three lists in turn and stops at the first error, so the result is either the complete
// set of rules or nullopt.
std::optional<DealerRules> readDealerRules(const Json& dealer, std::string* error)
{
    DealerRules rules;
    Reader reader;
    // The caller may pass no error string, so the reason is copied out only when there is
    // somewhere to put it.
    const auto failed = [&]() -> std::optional<DealerRules> {
        if (error != nullptr) {
            *error = reader.error;
        }
        return std::nullopt;
    };
    if (dealer.isEmpty() || dealer.isNull()) {
        return rules;
    }
    if (!dealer.isObject()) {
        reader.fail("dealer is an object with \"tables\" and \"sitAndGos\"");
        return failed();
    }
    rules.seed = dealer["seed"].asUnsigned(1);
    // One set for cash tables, sit-and-gos and pools together: a game number used in one list may
    // not appear again in another.
    std::set<int64_t> games;
    for (const Json& entry : dealer["tables"].items()) {
        TableRules table;
        if (!reader.readTable(entry, TableKind::Cash, table)) {
            return failed();
        }
        if (!games.insert(table.gameNumber).second) {
            reader.fail("dealer game " + std::to_string(table.gameNumber) + " is listed twice");
            return failed();
        }
        rules.tables.push_back(std::move(table));
    }
    for (const Json& entry : dealer["sitAndGos"].items()) {
        SitAndGoRules sitAndGo;
        if (!reader.readSitAndGo(entry, sitAndGo)) {
            return failed();
        }
        if (!games.insert(sitAndGo.table.gameNumber).second) {
            reader.fail("dealer game " + std::to_string(sitAndGo.table.gameNumber) + " is listed twice");
            return failed();
        }
        rules.sitAndGos.push_back(std::move(sitAndGo));
    }
    for (const Json& entry : dealer["fastFoldPools"].items()) {
        FastFoldPoolRules pool;
        if (!reader.readFastFoldPool(entry, pool)) {
            return failed();
        }
        if (!games.insert(pool.table.gameNumber).second) {
            reader.fail("dealer game " + std::to_string(pool.table.gameNumber) + " is listed twice");
            return failed();
        }
        rules.fastFoldPools.push_back(std::move(pool));
    }
    return rules;
}

std::string_view roundName(Street street)
{
    // The river leaves the switch for the return below it, so the function returns a name on each
    // path.
    switch (street) {
    case Street::PreFlop:
        return "FirstBet";
    case Street::Flop:
        return "SecondBet";
    case Street::Turn:
        return "ThirdBet";
    case Street::River:
        break;
    }
    return "FourthBet";
}

} // namespace localnet::dealer
