// The table data sets: the game-row query by play type, the game-row and game-details answers,
// the set-up of a table being opened and the refresh after a hand.
#include "tests/session/TableSceneFixture.h"

#include "core/Format.h"

#include <algorithm>

namespace {

using engine::Json;

// One case of the query table: the play type and entry index handed to the data set, and the exact
// text of the packet that must go out. Game 1205 and table 7 are fixed in the test body, so each
// expected text has to use those numbers.
struct GameRowCase {
    const char* playType;
    // -1 means no entry was chosen; 0 already counts as a chosen entry. "Cash" shows the
    // difference: with 0 it asks the zone-cash row, with -1 it asks table 7 of the game directly.
    int32_t entryIndex;
    const char* expected; // the query as printed, or "" when nothing is sent
};

class GameRowQueryTest : public testsupport::ClientFixture, public ::testing::WithParamInterface<GameRowCase> {};

TEST_P(GameRowQueryTest, AsksTheRowThePlayTypeNames)
{
    const GameRowCase& row = GetParam();
    auto* bridge = root->addComponent<SocketController>();
    auto* dataSet = root->addComponent<GamesApiDataSet>();
    std::vector<std::string> sent;
    // Connected before the query is sent, because a packet sent earlier would be missed and the
    // case that expects silence would pass without proving anything.
    bridge->onPacketSent.connect([&](SocketController::SendForm form, int32_t channel, const std::string& type, const Json& payload) {
        EXPECT_EQ(form, SocketController::SendForm::WithoutChannel);
        EXPECT_EQ(channel, -1);
        EXPECT_EQ(type, "DataSet");
        sent.push_back(payload.dump());
    });
    // The argument order is game number, table number, entry index, play type, which is not the
    // order of the fields in GameRowCase.
    dataSet->sendMessage_DataSetForGames(1205, 7, row.entryIndex, row.playType);
    // Wrapped in a std::string because comparing a const char* with "" would compare addresses,
    // not text.
    if (std::string(row.expected).empty()) {
        EXPECT_TRUE(sent.empty());
    } else {
        // Comparing the whole list checks two things at once: that exactly one packet went out,
        // and that its text matches. The match is on printed JSON, so the order of the keys counts
        // too.
        EXPECT_EQ(sent, std::vector<std::string>{row.expected});
    }
}

// The "Cash" case with -1 is the only one whose classes name the table and whose "where" is 0; the
// other queries pick the row by game number, sent as text. An entry index changes nothing for
// "Jackpot", which is asked like "SitGo".
INSTANTIATE_TEST_SUITE_P(PlayTypes, GameRowQueryTest,
    ::testing::Values(
        GameRowCase{"Wendral", -1,
            R"({"classes":["games","zone-sit-and-go"],"viewport":{"where":["gameNumber","1205"],"size":1,"buffer":0},"useCache":false})"},
        GameRowCase{"Cash", 0,
            R"({"classes":["games","zone-cash"],"viewport":{"where":["gameNumber","1205"],"size":1,"buffer":0},"useCache":false})"},
        GameRowCase{"Fleetor", 3,
            R"({"classes":["games","zone-cash"],"viewport":{"where":["gameNumber","1205"],"size":1,"buffer":0},"useCache":false})"},
        GameRowCase{"Cash", -1,
            R"({"classes":["tables","cash","1205","7"],"viewport":{"where":0,"size":1,"buffer":0},"useCache":false})"},
        GameRowCase{"SitGo", -1,
            R"({"classes":["games","tournament","sit-and-go","1205"],"viewport":{"where":["gameNumber","1205"],"size":1,"buffer":0},"useCache":false})"},
        GameRowCase{"Jackpot", 2,
            R"({"classes":["games","tournament","sit-and-go","1205"],"viewport":{"where":["gameNumber","1205"],"size":1,"buffer":0},"useCache":false})"},
        GameRowCase{"Scheduled", -1,
            R"({"classes":["games","tournament","scheduled","1205"],"viewport":{"where":["gameNumber","1205"],"size":1,"buffer":0},"useCache":false})"},
        GameRowCase{"Unknown", -1, ""}),
    [](const ::testing::TestParamInfo<GameRowCase>& info) {
        // GoogleTest needs a distinct name for each case, and "Cash" appears twice. The suffix
        // separates them as "Cash" and "CashWithEntry"; a second "Cash" case with an entry index
        // would clash.
        return std::string(info.param.playType) + (info.param.entryIndex >= 0 ? "WithEntry" : "");
    });

} // namespace

namespace {

using engine::Json;
using sessiontest::TableSceneFixture;

// The table scene with slot 0 opened for game 100, table 7.
class GamesApiDataSetTest : public TableSceneFixture {
protected:
    // Both arguments are pasted in as raw JSON text, so they must be valid JSON by themselves: an
    // array for the classes, an object keyed "0" for the rows. totalSize stays 1 even when the
    // rows are "{}".
    static Json answer(const std::string& classes, const std::string& rows)
    {
        return Json::parse(R"({"classes":)" + classes + R"(,"elements":)" + rows + R"(,"voidElements":[],"totalSize":1})");
    }

    // The game-details queries that went out.
    std::vector<std::string> detailQueries() const
    {
        // Row queries and details queries both go out as "DataSet" packets, so they are told apart
        // by the "game-details" class. The result keeps the order of sending and the printed form,
        // ready for a text comparison.
        std::vector<std::string> queries;
        for (const sessiontest::SentPacket& packet : sentOf("DataSet")) {
            if (Format::indexOf(packet.payload["classes"], "game-details") >= 0) {
                queries.push_back(packet.payload.dump());
            }
        }
        return queries;
    }

    bool isEntered(int32_t slot) const
    {
        // A slot with no entry in the channel list also gives false, so a false result does not
        // prove that the slot is open.
        const ChannelEntry* entry = tessary->channelList.bySlot(slot);
        return entry != nullptr && entry->entered;
    }

    // Opens another table of a game in the next free slot, as a join from the table scene does.
    int32_t open(int32_t gameNumber, int32_t tableNumber, int32_t entryIndex = -1)
    {
        // Returns the slot the new table was given. Callers check it, since their later
        // expectations depend on which slot holds which table.
        return connect->addNewChannel(gameNumber, tableNumber, -1, false, entryIndex, "Cash");
    }
};

// A cash row as the game server sends it.
constexpr const char* kCashRow = R"({"0": {
    "gameNumber": 100, "tableNumber": 7, "playType": "Cash", "betLimitType": "Pot Limit", "gameType": "OMAHA",
    "title": {"text": "Mistvale 12"}, "buyInToPayout": "RealToReal", "smallBlind": 5, "bigBlind": 10,
    "minStakes": 5, "maxStakes": 10, "ante": 2, "level": 3,
    "buyInMethods": {"type": "CashBuyInMethods", "buyIn": 0, "min": 200, "max": 1000},
    "displayGroup": ["RunItMore", "ReshufflePlay"], "bombPotMultiplier": 2, "passwordProtected": true,
    "levelSummary": {"interval": 600}, "betSpeedType": "Turbo"}})";

// Follows a full cash row from the answer to the model of slot 0 and on to the Enter packet. The
// row names most of the fields checked here; the amount comes from the session state.
TEST_F(GamesApiDataSetTest, ACashRowSetsTheTableUpAndEntersIt)
{
    // Set before the answer, because userAmount is taken from the session's cash while the row is
    // being handled.
    state->cashAmount = 123456;
    dataSet->receiveMessage_DataSetResult(answer(R"(["tables","cash","100","7"])", kCashRow));
    const gameModel* game = model(0);
    EXPECT_EQ(game->channel, 0);
    EXPECT_EQ(game->tableNumber, 7);
    // The limit name is shortened from "Pot Limit" to "pot", and the game type is turned to lower
    // case. Together, Pot Limit and OMAHA give the slot name "PLO".
    EXPECT_EQ(game->limitType, "pot");
    EXPECT_EQ(game->multitableSlotName, "PLO");
    EXPECT_EQ(game->gameType, "omaha");
    EXPECT_EQ(game->tableTitle, "Mistvale 12");
    // "RealToReal" selects real money: the mode, the currency and the source of userAmount follow
    // from it. "PlayToPlay" gives "fun" and "PLAY" instead.
    EXPECT_EQ(game->mode, "real");
    EXPECT_EQ(game->currencyType, "USD");
    EXPECT_EQ(game->userAmount, 123456);
    EXPECT_EQ(game->sblindAmount, 5);
    EXPECT_EQ(game->bblindAmount, 10);
    EXPECT_EQ(game->minStakes, 5);
    EXPECT_EQ(game->maxStakes, 10);
    EXPECT_TRUE(game->isAnte);
    EXPECT_EQ(game->anteAmount, 2);
    EXPECT_EQ(game->level, 3);
    EXPECT_EQ(game->originDisplayMin, 200);
    EXPECT_EQ(game->originDisplayMax, 1000);
    EXPECT_TRUE(game->isRunItMore);
    EXPECT_TRUE(game->isReShuffle);
    EXPECT_TRUE(game->isBombPotGame);
    EXPECT_TRUE(game->isPrivate);
    EXPECT_EQ(game->levelInterval, 600);
    EXPECT_EQ(game->betSpeedType, "Turbo");
    EXPECT_EQ(game->category, "cash");
    EXPECT_FALSE(tournamentOf(0)->isSurvivorSates);
    EXPECT_FALSE(tournamentOf(0)->isLowerSatellite);
    // A cash table is entered at once and asks no details.
    EXPECT_TRUE(isEntered(0));
    // An assertion that stops the test, because the next line reads element 0 of this list.
    ASSERT_EQ(sentOf("Enter").size(), 1U);
    EXPECT_EQ(sentOf("Enter")[0].payload["gameNumber"].asInt(), 100);
    EXPECT_TRUE(detailQueries().empty());
    EXPECT_EQ(PokerModel::tessaryModel->reqEntryIndex, -1);
}

TEST_F(GamesApiDataSetTest, RowsWithoutTheirKeysKeepTheFieldsAndTheDefaultsThePartsName)
{
    // No betting: blinds of 50 and 100 unless named; play money; no title.
    dataSet->receiveMessage_DataSetResult(answer(R"(["tables","cash"])",
        R"({"0": {"gameNumber": "100", "betLimitType": "No Betting", "buyInToPayout": "PlayToPlay"}})"));
    EXPECT_EQ(model(0)->limitType, "no betting");
    // The "No Betting" limit alone sets this flag; the cash row above, with "Pot Limit", leaves it
    // off.
    EXPECT_TRUE(tournamentOf(0)->isSurvivorSates);
    EXPECT_EQ(model(0)->sblindAmount, 50);
    EXPECT_EQ(model(0)->bblindAmount, 100);
    EXPECT_EQ(model(0)->tableTitle, "");
    EXPECT_EQ(model(0)->mode, "fun");
    EXPECT_EQ(model(0)->currencyType, "PLAY");
    // The slot was opened for table 7, but neither the row nor its two classes name a table, so
    // the number becomes -1. The row is still matched, although its game number is the text "100".
    EXPECT_EQ(model(0)->tableNumber, -1);
}

// Blinds of 5 and 10 named in the row do not displace 50 and 100 when the limit is "No Betting".
TEST_F(GamesApiDataSetTest, NoBettingTablesKeepTheirFixedBlinds)
{
    dataSet->receiveMessage_DataSetResult(answer(R"(["tables","cash"])",
        R"({"0": {"gameNumber": 100, "betLimitType": "No Betting", "smallBlind": 5, "bigBlind": 10}})"));
    EXPECT_EQ(model(0)->sblindAmount, 50);
    EXPECT_EQ(model(0)->bblindAmount, 100);
}

// The expiry is in seconds: 7 * 24 * 3600 = 604800 marks the table, while one day, 86400, does
// not.
TEST_F(GamesApiDataSetTest, ASevenDayRatholingExpiryMarksTheTable)
{
    dataSet->receiveMessage_DataSetResult(
        answer(R"(["tables","cash"])", R"({"0": {"gameNumber": 100, "ratholingExpiryTime": 604800}})"));
    EXPECT_TRUE(model(0)->isSevenRatholeGame);
    // Makes the next row count as a refresh answer, the state that
    // sendMessage_DataSetForGamesForStatistics leaves behind, so the table is not set up a second
    // time.
    model(0)->reqGameDataForStatistics = true;
    dataSet->receiveMessage_DataSetResult(
        answer(R"(["tables","cash"])", R"({"0": {"gameNumber": 100, "ratholingExpiryTime": 86400}})"));
    // Unlike the display-group flags, this one is worked out afresh from the row and can go back
    // to false.
    EXPECT_FALSE(model(0)->isSevenRatholeGame);
}

// The text "600" is not converted, so the earlier 300 stays. This is stricter than the game
// number, which is accepted as text.
TEST_F(GamesApiDataSetTest, ALevelIntervalGivenAsTextIsNoNumber)
{
    model(0)->levelInterval = 300;
    dataSet->receiveMessage_DataSetResult(
        answer(R"(["tables","cash"])", R"({"0": {"gameNumber": 100, "levelSummary": {"interval": "600"}}})"));
    EXPECT_EQ(model(0)->levelInterval, 300);
}

TEST_F(GamesApiDataSetTest, TheCashClassesNameTheTableAndAFastFoldRowIsRetitled)
{
    dataSet->receiveMessage_DataSetResult(answer(R"(["tables","cash","100","9"])",
        R"({"0": {"gameNumber": 100, "playType": "Cash", "title": {"text": "Pool A"}, "displayGroup": ["Zone"],
            "betLimitType": "Something New"}})"));
    // The row has no tableNumber, so the fourth class, "9", supplies it and replaces the 7 the
    // slot was opened with.
    EXPECT_EQ(model(0)->tableNumber, 9);
    // The "Zone" display group overrides the row's own title, "Pool A".
    EXPECT_EQ(model(0)->tableTitle, "Fleetor Poker");
    EXPECT_EQ(model(0)->betSpeedType, "Normal");
    // An unknown limit name leaves the limit as it was.
    EXPECT_EQ(model(0)->limitType, "");
    // The "Zone" group alone does not make a satellite; the play type must be a sit-and-go as
    // well, as the next test shows.
    EXPECT_FALSE(tournamentOf(0)->isFleetorSatellite);
}

TEST_F(GamesApiDataSetTest, ASitAndGoRowInTheZoneGroupIsAFastFoldSatellite)
{
    dataSet->receiveMessage_DataSetResult(answer(R"(["games","zone-sit-and-go"])",
        R"({"0": {"gameNumber": 100, "playType": "SitGo", "displayGroup": ["Zone", "ProgressiveKnockout"]}})"));
    EXPECT_TRUE(tournamentOf(0)->isFleetorSatellite);
    EXPECT_TRUE(tournamentOf(0)->isPKO);
    // The category comes from the zone classes of the answer and not from the play type, which
    // would suggest a sit-and-go.
    EXPECT_EQ(model(0)->category, "rush");
    EXPECT_EQ(model(0)->currencyType, "TOURN");
    // A satellite asks its details as a sit-and-go.
    EXPECT_EQ(detailQueries(), std::vector<std::string>{R"({"classes":["game-details","tournament","sit-and-go","100"],)"
                                                         R"("viewport":{"where":0,"size":1,"buffer":0},"useCache":false})"});
    // A tournament table is not entered on its row alone; entry waits for the details answer.
    EXPECT_FALSE(isEntered(0));
}

// With no entry index requested, a row matches each slot holding its game. The values reach both
// slots, but the set-up, meaning the category and the Enter packet, runs only for the last match.
TEST_F(GamesApiDataSetTest, ATwiceOpenedGameSetsBothSlotsAndSetsUpTheLast)
{
    const int32_t second = open(100, 8);
    ASSERT_EQ(second, 1);
    dataSet->receiveMessage_DataSetResult(
        answer(R"(["games","zone-cash"])", R"({"0": {"gameNumber": 100, "smallBlind": 1, "bigBlind": 2}})"));
    EXPECT_EQ(model(0)->bblindAmount, 2);
    EXPECT_EQ(model(1)->bblindAmount, 2);
    EXPECT_EQ(model(0)->channel, 0);
    EXPECT_EQ(model(1)->channel, 1);
    // The empty category shows that slot 0 took the blinds but was not set up.
    EXPECT_EQ(model(0)->category, "");
    EXPECT_EQ(model(1)->category, "rush");
    EXPECT_FALSE(isEntered(0));
    EXPECT_TRUE(isEntered(1));
}

TEST_F(GamesApiDataSetTest, WithAnEntryIndexOnlyThatEntryMatches)
{
    // Frees slot 0, which the fixture had given to game 100, so that the two entries of game 300
    // land in slots 0 and 1.
    tessary->channelList.clear();
    ASSERT_EQ(open(300, 1, 0), 0);
    ASSERT_EQ(open(300, 1, 1), 1);
    // Narrows the match to entry 0. At -1, both slots would take the row, as in the test above.
    PokerModel::tessaryModel->reqEntryIndex = 0;
    dataSet->receiveMessage_DataSetResult(
        answer(R"(["games","zone-cash"])", R"({"0": {"gameNumber": 300, "bigBlind": 20}})"));
    EXPECT_EQ(model(0)->bblindAmount, 20);
    EXPECT_EQ(model(0)->entryIndex, 0);
    EXPECT_EQ(model(1)->bblindAmount, 0);
    EXPECT_TRUE(isEntered(0));
    EXPECT_FALSE(isEntered(1));
    ASSERT_EQ(sentOf("Enter").size(), 1U);
    EXPECT_EQ(sentOf("Enter")[0].payload["entryIndex"].asInt(), 0);
    // The requested entry is used up by the answer, so it cannot restrict the match of a later
    // one.
    EXPECT_EQ(PokerModel::tessaryModel->reqEntryIndex, -1);
}

// A scheduled tournament's row, then its details.
constexpr const char* kScheduledRow = R"({"0": {"gameNumber": 100, "playType": "Scheduled",
    "betLimitType": "No Limit", "buyInToPayout": "RealToReal", "smallBlind": 25, "bigBlind": 50, "level": 1,
    "buyInMethods": {"buyIn": 1000, "buyInFee": 100}, "displayGroup": ["TimeBased", "MultiDay"],
    "rebuyEnable": true, "upperTournamentNumber": 77}})";

// Walks through the tournament order: the row fills the model and sends the details query, the
// first details answer fills in the rebuy, add-on and bounty values and enters the table, and
// further details only refresh.
TEST_F(GamesApiDataSetTest, ATournamentRowAsksItsDetailsAndTheFirstDetailsEnterTheTable)
{
    dataSet->receiveMessage_DataSetResult(answer(R"(["games","tournament","scheduled","100"])", kScheduledRow));
    EXPECT_EQ(model(0)->category, "scheduled");
    EXPECT_EQ(model(0)->currencyType, "TOURN");
    EXPECT_EQ(model(0)->tableNumber, -1);
    EXPECT_EQ(model(0)->donModel["status"].asString(), "No");
    EXPECT_EQ(tournamentOf(0)->buyIn, 1000);
    EXPECT_EQ(tournamentOf(0)->buyInFeeOrigin, 100);
    EXPECT_TRUE(tournamentOf(0)->isTimeBasedPlayOption);
    EXPECT_TRUE(tournamentOf(0)->isMultiDay);
    EXPECT_TRUE(tournamentOf(0)->rebuyEnable);
    // Follows from upperTournamentNumber, 77 in this row; the cash row has none and leaves the
    // flag off.
    EXPECT_TRUE(tournamentOf(0)->isLowerSatellite);
    EXPECT_EQ(dataSet->requests, std::vector<std::string>{"watch 0 off"});
    EXPECT_EQ(detailQueries(), std::vector<std::string>{R"({"classes":["game-details","tournament","scheduled","100"],)"
                                                         R"("viewport":{"where":0,"size":1,"buffer":0},"useCache":false})"});
    EXPECT_FALSE(isEntered(0));

    const Json details = answer(R"(["game-details","tournament","scheduled","100"])",
        R"({"0": {"gameNumber": 100,
            "rebuyOption": {"chipToCharge": 1500, "buyInMethods": {"buyIn": 500, "buyInFee": 50}, "allowedLevel": [1, 6]},
            "addonOption": {"chipToCharge": 3000, "buyInMethods": {"buyIn": 700}, "allowedLevel": [7, 8]},
            "zonePrizeChip": 40000, "bountyPool": 90000, "timeBasedPlayOption": {"isChipsInDecimals": true},
            "randomBountyDistribution": [{"bounty": 500}, {"bounty": 250000}, {"bounty": 1200}]}})");
    dataSet->receiveMessage_DataSetResult(details);
    const tournamentModel* tournament = tournamentOf(0);
    EXPECT_TRUE(tournament->isRebuyOption);
    EXPECT_EQ(tournament->chipToCharge, 1500);
    EXPECT_EQ(tournament->rebuyIn, 500);
    EXPECT_EQ(tournament->rebuyInFee, 50);
    // Of the allowed range [1, 6] only the upper end is kept; in the same way the add-on's [7, 8]
    // gives 8.
    EXPECT_EQ(tournament->rebuyAllowedLevel, 6);
    EXPECT_EQ(tournament->addonAmount, 700);
    // The add-on names a buyIn but no buyInFee, and the missing fee reads as 0.
    EXPECT_EQ(tournament->addonFee, 0);
    EXPECT_EQ(tournament->addonChipToCharge, 3000);
    EXPECT_EQ(tournament->addonAllowedLevel, 8);
    EXPECT_EQ(tournament->zonePrizeChip, 40000);
    EXPECT_EQ(tournament->bountyPool, 90000);
    EXPECT_TRUE(tournament->isChipsInDecimals);
    // The bounties are sorted from high to low, whatever order they arrive in, and each gets a
    // display text in dollars from an amount in cents: 250000 / 100 = 2500, shown as "$2,500".
    EXPECT_EQ(tournament->randomBountyDistribution.dump(),
        R"([{"bounty":250000,"displayBounty":"$2,500"},{"bounty":1200,"displayBounty":"$12"},)"
        R"({"bounty":500,"displayBounty":"$5"}])");
    EXPECT_TRUE(isEntered(0));
    EXPECT_TRUE(model(0)->reqDetailForStatistics);
    EXPECT_EQ(sentOf("Enter").size(), 1U);

    // Later details refresh the values, keep prices once known, and enter nothing again.
    tournamentOf(0)->isFrozenPrizePool = true;
    dataSet->receiveMessage_DataSetResult(answer(R"(["game-details","tournament","scheduled","100"])",
        R"({"0": {"gameNumber": 100, "rebuyOption": {"buyInMethods": {"buyIn": 999}, "allowedLevel": [1, 9]}}})"));
    // The rebuy price was already known, so the 999 in this answer is ignored.
    EXPECT_EQ(tournament->rebuyIn, 500);
    // The chip count is not protected like the price: this answer leaves it out, so 1500 falls
    // back to 0.
    EXPECT_EQ(tournament->chipToCharge, 0);
    // With isFrozenPrizePool set before this answer, the level reads 0 although the answer offers
    // [1, 9].
    EXPECT_EQ(tournament->rebuyAllowedLevel, 0);
    EXPECT_EQ(tournament->addonAllowedLevel, 0);
    EXPECT_EQ(sentOf("Enter").size(), 1U);
}

TEST_F(GamesApiDataSetTest, JackpotDetailsGiveTheMultipliersAndTheDealAmountsOfTheDrawnOne)
{
    dataSet->receiveMessage_DataSetResult(answer(R"(["games","tournament","sit-and-go","100"])",
        R"({"0": {"gameNumber": 100, "playType": "Jackpot", "displayGroup": ["Lottery"],
            "buyInMethods": {"buyIn": 100, "buyInFee": 10}}})"));
    ASSERT_TRUE(tournamentOf(0)->isJackpot);
    // For a jackpot the row's own buy-in and fee become the rebuy price, before any details
    // arrive.
    EXPECT_EQ(tournamentOf(0)->rebuyIn, 100);
    EXPECT_EQ(tournamentOf(0)->rebuyInFee, 10);

    dataSet->receiveMessage_DataSetResult(answer(R"(["game-details","tournament","sit-and-go","100"])",
        R"({"0": {"gameNumber": 100, "prizePool": {"value": 999}, "lotteries": [
            {"multiplier": "2 / 1", "primaryPrizeOption": {"rates": {"1": "1/1", "2": "0/1"}}},
            {"multiplier": "9/1", "primaryPrizeOption": {"rates": {"1": "1/2", "2": "1/4", "3": "1/4"}},
             "secondaryPrizeOption": {"rates": {"1": "1/3", "2": "1/3", "3": "1/3"}}},
            {"multiplier": "oops"}]}})"));
    const tournamentModel* tournament = tournamentOf(0);
    // The drawn multiplier is the prize over the buy-in: 999 / 100 is 9.
    EXPECT_EQ(tournament->jackpotPrize, 999);
    // Only the number before the slash is kept, with or without spaces around it: "2 / 1" gives 2
    // and "9/1" gives 9. "oops" cannot be read as a fraction and is left out, not stored as 0.
    EXPECT_EQ(tournament->multiplier, (std::vector<int32_t>{2, 9}));
    ASSERT_EQ(tournament->jackpotDealPrize.size(), 2U);
    // Shares are cut to whole units and the remainder goes to first place. For 999 at 1/2, 1/4 and
    // 1/4, the cut shares are 499, 249 and 249, which add up to 997; the missing 2 raise first
    // place to 501.
    EXPECT_EQ(tournament->jackpotDealPrize[0].dump(), R"({"1":"501","2":"249","3":"249"})");
    // The secondary option comes second in the list. Thirds of 999 divide evenly, so nothing is
    // left over for first place.
    EXPECT_EQ(tournament->jackpotDealPrize[1].dump(), R"({"1":"333","2":"333","3":"333"})");
    EXPECT_TRUE(tournament->jackpotDealMaking);
    EXPECT_TRUE(tournament->isSplitGame);
}

// Sets a tournament up in full first, then sends a refresh and feeds in a row that differs in
// blinds, level, display group and money kind, to separate what a refresh may change from what it
// must leave alone.
TEST_F(GamesApiDataSetTest, ARefreshAnswerUpdatesTheTableButNotItsMoneyKindAndSetsNothingUp)
{
    state->cashAmount = 5000;
    dataSet->receiveMessage_DataSetResult(answer(R"(["games","tournament","scheduled","100"])", kScheduledRow));
    dataSet->receiveMessage_DataSetResult(
        answer(R"(["game-details","tournament","scheduled","100"])", R"({"0": {"gameNumber": 100}})"));
    // Taken after the set-up is finished, so that the comparison at the end counts only queries
    // caused by the refresh.
    const std::size_t detailsAsked = detailQueries().size();
    ASSERT_EQ(sentOf("Enter").size(), 1U);

    // The qualified name calls the GamesApiDataSet version directly, past any override in the
    // fixture's data set, so that the real packet goes out.
    dataSet->GamesApiDataSet::sendMessage_DataSetForGamesForStatistics(0);
    EXPECT_TRUE(model(0)->reqGameDataForStatistics);
    EXPECT_EQ(sentOf("DataSet").back().payload.dump(),
        R"({"classes":["games","tournament","scheduled"],"viewport":{"where":["gameNumber","100"],"size":1,"buffer":0},"useCache":false})");
    // If the refresh took over the row's "PlayToPlay", the mode would turn to "fun" and userAmount
    // to this 1. The expectations below still find "real" and 5000.
    state->playMoney = 1;
    dataSet->receiveMessage_DataSetResult(answer(R"(["games","tournament","scheduled"])",
        R"({"0": {"gameNumber": 100, "buyInToPayout": "PlayToPlay", "smallBlind": 50, "bigBlind": 100, "level": 2,
            "displayGroup": ["CashBack"]}})"));
    // The request raises this flag and the answer clears it, so it covers one answer. It is what
    // makes the row a refresh instead of a new set-up.
    EXPECT_FALSE(model(0)->reqGameDataForStatistics);
    EXPECT_EQ(model(0)->bblindAmount, 100);
    EXPECT_EQ(model(0)->level, 2);
    EXPECT_TRUE(tournamentOf(0)->isCashBack);
    EXPECT_TRUE(tournamentOf(0)->isMultiDay) << "flags are only ever switched on";
    EXPECT_EQ(model(0)->mode, "real");
    EXPECT_EQ(model(0)->userAmount, 5000);
    EXPECT_EQ(detailQueries().size(), detailsAsked);
    EXPECT_EQ(sentOf("Enter").size(), 1U);
}

// The category chooses the query, and "rush" needs the satellite flag as well: with it the
// zone-sit-and-go row is asked, without it zone-cash. The cash query names game and table in its
// classes, yet still filters by game number, unlike the query sent on opening.
TEST_F(GamesApiDataSetTest, TheRefreshQueryFollowsTheTablesKind)
{
    struct Row {
        const char* category;
        bool isSatellite;
        const char* query;
    };
    const Row rows[] = {
        {"rush", true, R"({"classes":["games","zone-sit-and-go"],"viewport":{"where":["gameNumber","100"],"size":1,"buffer":0},"useCache":false})"},
        {"sit-and-go", false, R"({"classes":["games","tournament","sit-and-go"],"viewport":{"where":["gameNumber","100"],"size":1,"buffer":0},"useCache":false})"},
        {"rush", false, R"({"classes":["games","zone-cash"],"viewport":{"where":["gameNumber","100"],"size":1,"buffer":0},"useCache":false})"},
        {"cash", false, R"({"classes":["tables","cash","100","7"],"viewport":{"where":["gameNumber","100"],"size":1,"buffer":0},"useCache":false})"},
    };
    for (const Row& row : rows) {
        model(0)->category = row.category;
        tournamentOf(0)->isFleetorSatellite = row.isSatellite;
        // Each pass starts with an empty record, so the count of one below refers to this row's
        // query alone.
        bridge.clear();
        dataSet->GamesApiDataSet::sendMessage_DataSetForGamesForStatistics(0);
        ASSERT_EQ(sentOf("DataSet").size(), 1U) << row.category;
        EXPECT_EQ(sentOf("DataSet")[0].payload.dump(), row.query) << row.category;
    }
    // A game number of 0 or less asks nothing.
    model(0)->gameNumber = 0;
    bridge.clear();
    dataSet->GamesApiDataSet::sendMessage_DataSetForGamesForStatistics(0);
    EXPECT_TRUE(bridge.sent.empty());
}

// The numeric failure code is passed on as text, with "-1" as context. The slot is 2, the current
// gameChannel, and not slot 0, which also holds a table.
TEST_F(GamesApiDataSetTest, AFailureGoesToTheFailureHandlerForTheFrontTable)
{
    tessary->addGameView(2);
    tessary->gameChannel = 2;
    dataSet->receiveMessage_DataSetResult(Json::parse(R"({"failure": 503, "classes": ["games"]})"));
    ASSERT_EQ(failures->failures.size(), 1U);
    EXPECT_EQ(failures->failures[0].payload.dump(), R"({"reason":"503","context":"-1"})");
    EXPECT_EQ(failures->failures[0].slot, 2);
    // The classes include "games", but an answer with a failure is not read as a row, so the table
    // is left as it was.
    EXPECT_EQ(model(0)->category, "");
}

TEST_F(GamesApiDataSetTest, OtherClassesAreIgnored)
{
    // The rows are the same valid cash row that sets a table up elsewhere, so the classes alone
    // must be the reason it is ignored.
    dataSet->receiveMessage_DataSetResult(answer(R"(["prize-structure","tournament","scheduled"])", kCashRow));
    EXPECT_EQ(model(0)->tableTitle, "");
    EXPECT_TRUE(bridge.sent.empty());
}

// Two conditions meet here: the answer has no rows and the channel list is empty. The pending
// entry index is dropped along with the message.
TEST_F(GamesApiDataSetTest, AGameThatIsGoneWithNoTableLeftShowsTheNetworkError)
{
    state->langCommonMessage.set("GC-error-network", "The network is unavailable.");
    tessary->channelList.clear();
    // Any value other than -1 would do; it makes the reset checked at the end visible.
    PokerModel::tessaryModel->reqEntryIndex = 4;
    dataSet->receiveMessage_DataSetResult(answer(R"(["tables","cash","100","7"])", "{}"));
    EXPECT_EQ(popupOf(0)->shownMessage(), "The network is unavailable.");
    EXPECT_EQ(popupOf(0)->shownType(), 1);
    EXPECT_EQ(PokerModel::tessaryModel->reqEntryIndex, -1);
}

TEST_F(GamesApiDataSetTest, ALateRowOfAClosedTableIsDropped)
{
    // Slot 0 holds game 100; the answer about game 555, whose table was closed, comes late. It
    // neither reports a lost game nor closes the table still being opened.
    PokerModel::tessaryModel->reqEntryIndex = 4;
    dataSet->receiveMessage_DataSetResult(
        answer(R"(["tables","cash","555","1"])", R"({"0": {"gameNumber": 555, "bigBlind": 10}})"));
    // The second round repeats the late row with no table open at all. It still names a game, so
    // it is not taken for the lost game of the test above, whose answer had no rows.
    tessary->channelList.clear();
    dataSet->receiveMessage_DataSetResult(
        answer(R"(["tables","cash","555","1"])", R"({"0": {"gameNumber": 555, "bigBlind": 10}})"));
    EXPECT_EQ(popupOf(0)->openCount(), 0);
    // The pending entry belongs to a table still being opened, so a stray row must not use it up.
    EXPECT_EQ(PokerModel::tessaryModel->reqEntryIndex, 4);
    EXPECT_EQ(model(0)->bblindAmount, 0);
}

class GamesApiDataSetRefreshTest : public GamesApiDataSetTest {
protected:
    // The base constructor has already opened slot 0, so its model can be changed here. The
    // category has to be a tournament's, since cash tables are not refreshed, and requests
    // recorded during the opening are dropped so that counts start at zero.
    GamesApiDataSetRefreshTest()
    {
        model(0)->category = "scheduled";
        dataSet->requests.clear();
    }

    std::size_t refreshes() const
    {
        // Each refresh of slot 0 leaves one "statistics 0" in the recorded requests. std::count
        // returns a signed number, hence the cast for comparison with unsigned literals.
        return static_cast<std::size_t>(
            std::count(dataSet->requests.begin(), dataSet->requests.end(), std::string("statistics 0")));
    }
};

// The two steps bracket the wait: nothing after 7.9 seconds, one refresh by 8.1. The further 30
// seconds show that it runs once and does not repeat.
TEST_F(GamesApiDataSetRefreshTest, AsksTheRowAndDetailsOnceAfterTheWait)
{
    dataSet->sendDataSetsForStatistics(0, GamesApiDataSet::kRefreshSecondsWithBounties);
    runner.advance(7.9);
    EXPECT_EQ(refreshes(), 0U);
    EXPECT_TRUE(detailQueries().empty());
    runner.advance(0.2);
    EXPECT_EQ(refreshes(), 1U);
    EXPECT_EQ(detailQueries().size(), 1U);
    runner.advance(30);
    EXPECT_EQ(refreshes(), 1U);
}

TEST_F(GamesApiDataSetRefreshTest, AResumeRefreshesAfterFiftyMinutesAndCanBeStopped)
{
    // Second-long frames: the wait is long.
    engine::TestRunner coarse(engine, 1.0);
    // An empty topic message is enough to start the long wait of 50 * 60 = 3000 seconds; the
    // checks fall just before and just after it.
    dataSet->receiveMessage_Topic(0, Json::object());
    coarse.advance(2999.5);
    EXPECT_EQ(refreshes(), 0U);
    coarse.advance(1);
    EXPECT_EQ(refreshes(), 1U);

    dataSet->receiveMessage_Topic(0, Json::object());
    dataSet->stopRunSendDataSetsForStatistics();
    // Runs well past 3000 seconds, so a wait that had survived the stop would have shown up as a
    // second refresh.
    coarse.advance(3600);
    EXPECT_EQ(refreshes(), 1U);
}

// Each wait is 3 seconds and each advance 5, so a refresh that was allowed would have happened by
// the time it is counted. The first two calls are turned down for different reasons: the category,
// then the watched table.
TEST_F(GamesApiDataSetRefreshTest, CashTablesAndWatchedTablesWithoutBountiesAreNotRefreshed)
{
    model(0)->category = "rush";
    dataSet->sendDataSetsForStatistics(0, 3);
    model(0)->category = "scheduled";
    model(0)->isObserved = true;
    dataSet->sendDataSetsForStatistics(0, 3);
    runner.advance(5);
    EXPECT_EQ(refreshes(), 0U);

    // An empty array already lifts the ban for a watched table: what counts is that a distribution
    // is present, not that it holds bounties.
    tournamentOf(0)->randomBountyDistribution = Json::array();
    dataSet->sendDataSetsForStatistics(0, 3);
    runner.advance(5);
    EXPECT_EQ(refreshes(), 1U);
}

// A slot number alone does not identify a table, because slots are reused. The wait started for
// game 100 must not end in a query for whatever occupies slot 0 later.
TEST_F(GamesApiDataSetRefreshTest, ARefreshOutlivingItsTableAsksNothingForTheNextOne)
{
    dataSet->sendDataSetsForStatistics(0, 3);
    // The slot is given to another table before the wait ends.
    tessary->addGameView(0);
    model(0)->gameNumber = 222;
    // The new table must itself qualify for a refresh; otherwise the category would suppress the
    // query and the test would show nothing about the change of table.
    model(0)->category = "scheduled";
    runner.advance(5);
    EXPECT_EQ(refreshes(), 0U);

    // Or the slot is closed before the wait ends.
    dataSet->sendDataSetsForStatistics(0, 3);
    tessary->channelList.remove(0);
    runner.advance(5);
    EXPECT_EQ(refreshes(), 0U);
}

} // namespace
