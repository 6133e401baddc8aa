// The tournament page's data-set answers: the prize pool and its parts, the qualifiers, the prize
// structure by entrants, levels and breaks, the ranking with its stack figures, the timer packets
// of the watched table, the awarded prizes and the watched table itself.
#include "tests/tournaments/TournamentPageFixture.h"

#include "core/LanguageText.h"
#include "core/TextReplace.h"
#include "platform/ui/Text.h"
#include "tournaments/page/LobbyperFields.h"

#include <gtest/gtest.h>

namespace testtournaments {
namespace {

using engine::Json;
using lobbyper_fields::commonText;
using lobbyper_fields::tournamentText;

// Each test plays the server: it starts in a connected lobby with the page open, delivers packets
// as answers, and then reads the page's data sets, labels and flags. Later answers in a test land
// on the same page state, so their order matters. A test that needs a fresh page calls leavePage
// and openPage again.
class TournamentPageDataTest : public TournamentPageFixture {
protected:
    // The lobby is connected and the balance answered before the page opens, so a test body's
    // first packet already meets an open page.
    void SetUp() override
    {
        enterConnectedLobby();
        answerBalance(250000, 0);
        openPage();
    }

    // Reads the value as text, whether the page stored a formatted string or a bare number. An
    // average stack therefore comes back here as "400000", while its label shows "4,000".
    std::string detail(const char* key) const { return page()->gameDetailSet[key].asString(); }

    // An answer of one of the page's lists; a complete one names its size.
    void answerSet(const char* kind, const std::string& elements, int64_t totalSize = -1)
    {
        // The class list ends in "1", the game the answer belongs to. Levels sent under "2" are
        // ignored by the page, so a test for a foreign game has to build its packet itself instead
        // of using this helper.
        Json packet = dataSet(std::string(R"([")") + kind + R"(", "tournament", "scheduled", "1"])", Json::parse(elements));
        // The default of -1 leaves totalSize out of the packet altogether. A size of 0 would still
        // be written, because 0 is a valid count for a complete, empty list.
        if (totalSize >= 0) {
            packet["payload"].set("totalSize", totalSize);
        }
        deliver(packet);
        runner.frames(1);
    }
    // These classes carry no game number, unlike those in answerSet, so the number is written into
    // the element itself before it is wrapped and delivered.
    void answerStructure(const std::string& structure)
    {
        Json element = Json::parse(structure);
        element.set("gameNumber", kGame);
        deliver(dataSet(R"(["prize-structure", "tournament", "scheduled"])", keyed(element)));
    }
    // Lists the table numbers of the sent packets of one type, in the order they were sent.
    // Packets add up until sent.clear(), so a repeated Watch shows as a longer list.
    std::vector<std::string> watched(const char* type) const
    {
        std::vector<std::string> tables;
        for (const testsupport::SentPacket& packet : sent.sentOf(type)) {
            tables.push_back(packet.payload["tableNumber"].asString());
        }
        return tables;
    }
};

// Amounts arrive in hundredths, and the expected texts follow from that: 123456 reads
// "1,234.56TB". Several details answers follow one another on the same page, so the test also
// shows which rows and flags a later answer takes back.
TEST_F(TournamentPageDataTest, ThePrizePoolWithItsPartsReEntriesRebuysAddOnsAndPromotionFee)
{
    answerGame(scheduled(kGame));
    answerDetails(R"({"prizePool": {"value": 123456, "type": "Tournament Dollars"}, "bountyPool": 23456,
        "maxReEntryCount": 2147483647, "rebuyOption": {}, "addonOption": {}, "totalAddonCount": 7, "startChip": 150000})");
    EXPECT_EQ(detail("displayPrizePool"), "1,234.56TB");
    // The regular part is the pool less the bounties: 123456 - 23456 = 100000, shown as "1,000TB".
    // The bounty part itself is shown in dollars although the pool is in tournament dollars.
    EXPECT_EQ(detail("displayRegularPrizePool"), "1,000TB");
    EXPECT_EQ(detail("displayBountyPrizePool"), "$234.56");
    EXPECT_EQ(detail("displayStartChip"), "1,500");
    EXPECT_EQ(page()->prizePoolLabel->text(), "PRIZE POOL:");
    EXPECT_EQ(page()->prizePoolAmount->text(), "1,234.56TB");
    // 2147483647, the largest 32-bit signed value, stands for no limit. The next answer sends
    // 2147483646, one less, and that is printed as an ordinary number.
    EXPECT_EQ(page()->reEntriesValueTransform->text(), tournamentText("UnlimitedReEntry"));
    // An empty rebuyOption object is enough to show the rebuy row. No rebuy total was sent, so the
    // row reads "0", while the add-on row takes the 7 from totalAddonCount.
    EXPECT_EQ(page()->rebuyValueTransform->text(), "0");
    EXPECT_EQ(page()->addonValueTransform->text(), "7");
    EXPECT_TRUE(shown(page()->rebuyGroupTransform) && shown(page()->addonGroupTransform));
    EXPECT_FALSE(shown(page()->promoFeeGroupTransform));

    // A promotion fee of a tenth: the fee row, and the whole pool as the regular one.
    answerDetails(R"({"prizePool": {"value": 5000000, "type": "Cash"}, "savingPool": 500000, "savingPurpose": "PromotionFee",
        "savingRate": "1 / 10", "maxReEntryCount": 2147483646})");
    EXPECT_TRUE(page()->isSavingPrize);
    EXPECT_EQ(page()->promoFeeValueTransform->text(), "10%");
    EXPECT_TRUE(shown(page()->promoFeeGroupTransform));
    // The 500000 held back as a promotion fee is not taken off: the regular pool stays at 5000000,
    // "$50,000". With the "Day2" purpose further down, the same amount is subtracted.
    EXPECT_EQ(detail("displayRegularPrizePool"), "$50,000");
    EXPECT_EQ(page()->prizePoolAmount->text(), "$50,000");
    EXPECT_EQ(page()->reEntriesValueTransform->text(), "2147483646");
    // This answer names neither option, so the two rows shown by the previous answer have to
    // disappear again.
    EXPECT_FALSE(shown(page()->rebuyGroupTransform) || shown(page()->addonGroupTransform));

    // Other purposes name their part of the pool; a bounty tournament shows the total.
    answerGame(scheduled(kGame, R"({"bountyEnable": true})"));
    answerDetails(R"({"prizePool": {"value": 5000000, "type": "Cash"}, "savingPool": 500000, "savingPurpose": "Day2",
        "flightPool": 100000})");
    EXPECT_EQ(detail("displaySavingPrizePoolText"), tournamentText("Day2PrizePool"));
    // 5000000 - 500000 = 4500000, shown as "$45,000". The flight pool of 100000 sets isFlightPrize
    // but does not lower this figure.
    EXPECT_EQ(detail("displayRegularPrizePool"), "$45,000");
    EXPECT_EQ(page()->prizePoolLabel->text(), "TOTAL PRIZE POOL:");
    EXPECT_TRUE(page()->isFlightPrize);
    // Without maxReEntryCount in the answer the whole re-entry row is hidden, rather than shown
    // with a zero.
    EXPECT_FALSE(shown(page()->reEntriesGroupTransform));

    // An answer without the flight and saving pools clears both flags.
    answerDetails(R"({"prizePool": {"value": 5000000, "type": "Cash"}})");
    EXPECT_FALSE(page()->isFlightPrize || page()->isSavingPrize);
    EXPECT_EQ(page()->prizePoolAmount->text(), "$50,000");

    // A live event shows no amount.
    answerGame(scheduled(kGame, R"({"displayGroup": ["LiveEvent"]})"));
    answerDetails(R"({"prizePool": {"value": 5000000, "type": "Cash"}})");
    EXPECT_EQ(page()->prizePoolAmount->text(), "");
}

// The five games are answered in the order 11 to 15 and must come out reversed, so a page that
// kept the answer's order would fail. Games 11, 12 and 13 start at the same time, which leaves the
// buy-in to separate them.
TEST_F(TournamentPageDataTest, QualifiersSortOnDemandZoneThenByTimeWithTheLargerBuyInFirst)
{
    answerGame(scheduled(kGame, R"({"state": "Announced", "registrationState": "Registering"})"));
    answerDetails(R"({"lowerTournaments": [
        {"gameNumber": 11, "startTime": "2026-01-01T10:00:00Z", "buyInMethods": {"buyIn": 500, "buyInFee": 0}, "state": "Announced",
         "registrationState": "Registering", "registeredPlayers": 3, "minRegistrationPlayers": 2, "maxRegistrationPlayers": 50,
         "playType": "Scheduled", "buyInToPayout": "RealToReal", "betLimitType": "Pot Limit"},
        {"gameNumber": 12, "startTime": "2026-01-01T10:00:00Z", "buyInMethods": {"buyIn": 1000, "buyInFee": 0}, "state": "Running",
         "registrationState": "Registering", "playType": "Scheduled"},
        {"gameNumber": 13, "startTime": "2026-01-01T10:00:00Z", "buyInMethods": {"buyIn": 1000, "buyInFee": 0}, "state": "Finished",
         "playType": "Scheduled"},
        {"gameNumber": 14, "displayGroup": ["Zone"], "registeredPlayers": 1234, "buyInMethods": {}},
        {"gameNumber": 15, "minRegistrationPlayers": 6, "maxRegistrationPlayers": 6, "registeredPlayers": 4, "playType": "SitGo",
         "state": "Announced", "buyInMethods": {"buyIn": 100, "buyInFee": 10}, "buyInToPayout": "RealToReal"}]})");
    std::vector<int64_t> order;
    for (const std::string& key : page()->lowerTournamentKeys) {
        order.push_back(page()->lowerTournaments[key]["gameNumber"].asInt());
    }
    // Game 15 is the on-demand one and 14 the Zone one. Among the three starting at 10:00, the
    // buy-in of 1000 goes before 500. Of the two equal ones, 13 was answered after 12 and holds
    // the smaller key.
    EXPECT_EQ(order, (std::vector<int64_t>{15, 14, 13, 12, 11}));
    // 12 and 13 share their time and buy-in: their keys are one apart.
    EXPECT_EQ(std::stoll(page()->lowerTournamentKeys[2]) + 1, std::stoll(page()->lowerTournamentKeys[3]));
    // The map is keyed by sort key, so a game has to be searched for by its number. The lambda
    // returns a copy, and an empty Json when no element matches.
    const auto lower = [&](int64_t game) {
        for (const auto& [key, element] : page()->lowerTournaments) {
            if (element["gameNumber"].asInt() == game) {
                return element;
            }
        }
        return Json();
    };
    // A fee of 0 is left out of the text, giving "$5". Game 15 has a fee of 10 and shows both
    // parts, "$1+$0.10".
    EXPECT_EQ(lower(11)["displayBuyIn"].asString(), "$5");
    EXPECT_EQ(lower(11)["displayLimitType"].asString(), commonText("Pot Limit"));
    EXPECT_EQ(lower(11)["displayState"].asString(), "Registering");
    EXPECT_EQ(lower(11)["displayEnrolled"].asString(), "3");
    // Registration is open for both 11 and 12. The difference is the state: 11 is still Announced
    // and reads "Registering", 12 is already Running and reads "Late Reg".
    EXPECT_EQ(lower(12)["displayState"].asString(), "Late Reg");
    // Game 14 has no start time, so the column shows its 1234 registered players instead. Game 15
    // has none either, but shows the 6 players it needs to start, not the 4 it has.
    EXPECT_EQ(lower(14)["displayStartTime"].asString(), "1,234 " + commonText("Players"));
    EXPECT_EQ(lower(14)["displayState"].asString(), "");
    EXPECT_EQ(lower(15)["displayBuyIn"].asString(), "$1+$0.10");
    EXPECT_EQ(lower(15)["displayEnrolled"].asString(), "4 / 6");
    EXPECT_EQ(lower(15)["displayStartTime"].asString(), "6 " + commonText("Players"));
}

// Requests are counted from sent.clear() onward, so what the page asked while opening or on the
// game answer does not blur the result.
TEST_F(TournamentPageDataTest, TheUpperTournamentAndThePrizeStructureAreAskedOnceAndNeverForAFlight)
{
    answerGame(scheduled(kGame));
    sent.clear();
    answerDetails(R"({"upperTournamentNumber": 77})");
    // The same answer a second time must add no request. Without that rule the list below would
    // hold each entry twice.
    answerDetails(R"({"upperTournamentNumber": 77})");
    std::vector<std::string> games;
    for (const testsupport::SentPacket& packet : sent.sentOf("DataSet")) {
        games.push_back(packet.payload["classes"][0].asString() + " " + packet.payload["classes"][2].asString());
    }
    // The details name the upper tournament by number alone, and the page asks for it under both
    // the scheduled and the sit-and-go class. The prize structure request follows those two.
    EXPECT_EQ(games, (std::vector<std::string>{"games scheduled", "games sit-and-go", "prize-structure scheduled"}));

    // A flight of a multi-day event (an upper tournament and the tag) asks no structure.
    leavePage();
    openPage();
    // The upper tournament and the MultiDay tag already stand in the game answer, so the page can
    // recognise a flight by the time the details arrive.
    answerGame(scheduled(kGame, R"({"upperTournamentNumber": 77, "displayGroup": ["MultiDay"]})"));
    sent.clear();
    answerDetails(R"({"flightPrize": 25000, "upperTournamentNumber": 77})");
    // Just the two requests for the upper tournament are left, and no "prize-structure" entry
    // follows. The flight prize of 25000 becomes "$250" in the text checked next.
    EXPECT_EQ(dataSetClasses(), (std::vector<std::string>{"games", "games"}));
    EXPECT_EQ(page()->chipLeaderFlightPool, tournamentText("chip-leader-flight-prize") + " $250");
}

// The ranges map entrants to shares per place, written as fractions such as "1 / 3". The page
// picks the range holding the 12 registered players and turns each share into a percentage and an
// amount of the pool.
TEST_F(TournamentPageDataTest, ThePrizeStructureForTheEntrantsInExactCents)
{
    answerGame(scheduled(kGame, R"({"registeredPlayers": 12, "isGuaranteed": true})"));
    answerDetails(R"({"prizePool": {"value": 50000000, "type": "Cash"}})");
    answerStructure(R"({"prizeStructure": {"ratesPerEnrollments": {
        "2 - 9": {"1 - 1": "1 / 2", "2 - 2": "1 / 3", "3 - 3": "1 / 6"},
        "10 - 18": {"1 - 1": "1 / 2", "2 - 3": "1 / 4"},
        "50 - 999999": {"1 - 1": "1 / 3", "4 - 6": "1 / 9"}}}})");
    EXPECT_EQ(page()->selectedStructure, "10 - 18");
    // The keys are the lower bounds padded to six digits, so that text order equals number order.
    // Unpadded, "10" would sort before "2".
    EXPECT_EQ(page()->prizeStructureKeys, (std::vector<std::string>{"000002", "000010", "000050"}));
    const Json unlimited = page()->prizeStructureList["000050"];
    // The entry keeps the range as sent and a separate text for display. 999999 as the upper bound
    // is shown as "Unlimited", while lookups still need the original key.
    EXPECT_EQ(unlimited["key"].asString(), "50 - 999999");
    EXPECT_EQ(unlimited["displayKey"].asString(), "50 - Unlimited");
    // Half of a $500,000 pool is exactly $250,000.
    const Json half = page()->displayRatesPerEnrollments["10 - 18"][0];
    // "1 - 1" collapses to the single place 1, whereas "2 - 3" below stays a range.
    EXPECT_EQ(half["order"].asInt(), 1);
    EXPECT_EQ(half["rate"].asString(), "50%");
    EXPECT_EQ(half["prizePool"].asString(), "$250,000");
    EXPECT_TRUE(half["isGuaranteed"].asBool());
    EXPECT_EQ(page()->displayRatesPerEnrollments["10 - 18"][1]["order"].asString(), "2 - 3");
    const Json third = page()->displayRatesPerEnrollments["2 - 9"][1];
    EXPECT_EQ(third["rate"].asString(), "33.3333%");
    // The amount follows the percentage with its four decimals: 33.3333% of 50000000 is 16666650,
    // or "$166,666.50". A full third would end in about 66 cents instead.
    EXPECT_EQ(third["prizePool"].asString(), "$166,666.50");

    // A second answer replaces only the stored structure.
    answerStructure(R"({"ratesPerEnrollments": {"2 - 5": {"1 - 1": "1 / 1"}}})");
    EXPECT_EQ(page()->prizeStructureKeys.size(), 3u);
    EXPECT_TRUE(page()->gameDetailSet["prizeStructure"]["ratesPerEnrollments"].has("2 - 5"));

    // With no players the first range is chosen.
    leavePage();
    openPage();
    answerGame(scheduled(kGame, R"({"registeredPlayers": 0})"));
    answerDetails(R"({"prizePool": {"value": 100000, "type": "Cash"}})");
    answerStructure(R"({"ratesPerEnrollments": {"10 - 18": {"1 - 1": "1 / 3"}, "2 - 9": {"1 - 1": "1 / 2"}}})");
    // No range contains 0 entrants, so the first one listed in the answer is taken. That is "10 -
    // 18" here, even though "2 - 9" starts lower.
    EXPECT_EQ(page()->selectedStructure, "10 - 18");
    EXPECT_EQ(page()->displayRatesPerEnrollments["10 - 18"][0]["prizePool"].asString(), "$333.33");
}

// This structure has no table of rates, just one ticket as the prize. The page builds a single
// range from the game's registration limits, 10 and 999999, with one row for the seat.
TEST_F(TournamentPageDataTest, ATicketStructureKeepsItsUnlimitedRangeUnderTheServersKey)
{
    answerGame(scheduled(kGame, R"({"minRegistrationPlayers": 10, "maxRegistrationPlayers": 999999})"));
    answerDetails(R"({"prizePool": {"value": 100000, "type": "Cash"}})");
    answerStructure(R"({"prize": {"type": "Ticket", "value": {"boundedGameTitle": {"@contents": {"eng": "Sunday Main"}}}}})");
    EXPECT_TRUE(page()->isGuaranteedTT);
    EXPECT_EQ(page()->selectedStructure, "10 - 999999");
    const Json entry = page()->prizeStructureList["000010"];
    EXPECT_EQ(entry["displayKey"].asString(), "10 - Unlimited");
    // The structure panel finds the rows of a shown "Unlimited" under the "999999" key.
    std::string lookedUp = TextReplace::replaceAll(entry["displayKey"].asString(), "Unlimited", "999999");
    const Json rows = page()->displayRatesPerEnrollments[lookedUp];
    // An assertion that stops the test, since the next line reads row 0. The row's rate holds the
    // seat text with the ticket's title filled in, not a percentage.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["rate"].asString(), TextReplace::replaceAll(tournamentText("seatTo"), "%1", "Sunday Main"));

    // The next tournament, without a ticket prize, is no guaranteed-ticket one.
    leavePage();
    openPage();
    answerGame(scheduled(kGame));
    answerDetails(R"({"prizePool": {"value": 100000, "type": "Cash"}})");
    answerStructure(R"({"ratesPerEnrollments": {"2 - 9": {"1 - 1": "1 / 1"}}})");
    // isGuaranteedTT was set by the earlier tournament, so this fails if the flag survives into
    // the next one.
    EXPECT_FALSE(page()->isGuaranteedTT);
}

// The three levels differ on purpose: the first has blinds and no ante, the second gives its
// stakes as minStakes and maxStakes with an ante, and the third has no match round.
TEST_F(TournamentPageDataTest, LevelsAndBreaks)
{
    answerGame(scheduled(kGame, R"({"matchType": "Roundup", "displayGroup": []})"));
    answerSet("levels", R"({"1": {"ordinal": 1, "matchRound": 1, "smallBlind": 5000, "bigBlind": 10000, "interval": 12},
        "2": {"ordinal": 2, "matchRound": 1, "minStakes": 10000, "maxStakes": 20000, "ante": 2500, "interval": 12},
        "3": {"ordinal": 3, "interval": 12, "smallBlind": 20000, "bigBlind": 40000}})");
    ASSERT_EQ(page()->levelDataSet.size(), 3u);
    EXPECT_EQ(page()->levelDataSet[0]["displayLevel"].asString(), "1-1");
    // A missing ante is stored as 0 so that it can be read as a number, but gets no display text.
    // Level 2 with 2500 shows "25".
    EXPECT_EQ(page()->levelDataSet[0]["ante"].asInt(), 0);
    EXPECT_FALSE(page()->levelDataSet[0].has("displayAnte"));
    // Level 2 has no bigBlind field; its maxStakes of 20000 takes that role and reads "200".
    EXPECT_EQ(page()->levelDataSet[1]["displayBigBlind"].asString(), "200");
    EXPECT_EQ(page()->levelDataSet[1]["displayAnte"].asString(), "25");
    // Without a match round the label is the ordinal alone, where the first level reads "1-1".
    EXPECT_EQ(page()->levelDataSet[2]["displayLevel"].asString(), "3");
    EXPECT_EQ(page()->startLevelInfo["startLevel"].asInt(), 12);
    EXPECT_EQ(page()->startLevelInfo["displayStartLevel"]["bigBlind"].asString(), "100");
    EXPECT_EQ(page()->startLevelInfo["displayLevelInterval"].asString(),
        TextReplace::replaceAll(tournamentText("blind-interval"), "{INTERVAL}", "12"));
    // Another game's levels are not this page's.
    deliver(dataSet(R"(["levels", "tournament", "scheduled", "2"])", Json::parse(R"({"1": {"ordinal": 1}})")));
    EXPECT_EQ(page()->levelDataSet.size(), 3u);
    // A live event keeps none of the levels it is answered, and shows no game line.
    answerGame(scheduled(kGame, R"({"displayGroup": ["TimeBased", "LiveEvent"], "gameType": "Omaha"})"));
    answerSet("levels", R"({"1": {"ordinal": 1, "matchRound": 1, "smallBlind": 5000, "bigBlind": 10000, "interval": 12}})");
    EXPECT_TRUE(page()->levelDataSet.empty());
    // Passes when the line is empty or holds nothing but spaces, so separators left between blank
    // parts do no harm.
    EXPECT_EQ(page()->gameValueTransform->text().find_first_not_of(' '), std::string::npos);

    answerGame(scheduled(kGame, R"({"state": "Announced", "registrationState": "Registering"})"));
    answerSet("breaks", R"({"1": {"duration": 5, "interval": 55}})");
    EXPECT_EQ(page()->NextBreakText->text(), "5 min break every 55 min");
}

// "me" is the player's own name, set in the profile before the ranking arrives so that the page
// can tell its own row. That row has no chips left, which leads to the re-entry question.
TEST_F(TournamentPageDataTest, TheRankingWithAwardsStackFiguresAndTheReEntryQuestion)
{
    state->profile.set("externalName", "me");
    answerGame(scheduled(kGame));
    answerDetails(R"({"prizePool": {"value": 100000, "type": "Cash"}})");
    sent.clear();
    answerSet("ranks", R"({"0": {"name": "me", "chip": 0, "rank": 3, "tableNumber": 2,
            "prizes": [{"type": "Cash", "value": 1000}, {"type": "Ticket", "value": {}}]},
        "1": {"name": "ann", "chip": 300000, "tableNumber": 1, "reEnterCount": 1, "acquiredBounty": 2500},
        "2": {"name": "bob", "chip": 500000, "tableNumber": 1, "flight": 10000}})");
    ASSERT_EQ(page()->rankDataSetKeys.size(), 3u);
    const auto row = [&](std::size_t index) { return page()->rankDataSet[page()->rankDataSetKeys[index]]; };
    // Players with chips come first, largest stack on top: 500000, then 300000. "me" was answered
    // first but is out with 0 chips and goes to the end.
    EXPECT_EQ(row(0)["name"].asString(), "bob");
    EXPECT_EQ(row(1)["name"].asString(), "ann");
    EXPECT_EQ(row(2)["name"].asString(), "me");
    EXPECT_EQ(row(0)["displayRank"].asInt(), 1);
    EXPECT_EQ(row(1)["displayRank"].asInt(), 2);
    // One re-entry makes two entries, hence "* 2".
    EXPECT_EQ(row(1)["displayName"].asString(), "ann * 2");
    EXPECT_EQ(row(1)["displayBounty"].asString(), "$25");
    EXPECT_EQ(row(0)["displayFlight"].asString(), "$100");
    EXPECT_EQ(row(0)["displayChip"].asString(), "5,000");
    // The ticket is named before the money although the answer lists the cash first: "Entry" text,
    // then 1000 as "$10".
    EXPECT_EQ(row(2)["displayAward"].asString(), tournamentText("Entry") + "+$10");
    EXPECT_EQ(row(2)["orderRank"].asString(), "00003-100002");
    EXPECT_EQ(row(2)["displayChip"].asString(), tournamentText("Finished"));
    EXPECT_FALSE(row(2).has("tableNumber"));
    EXPECT_TRUE(page()->hasFlight);
    EXPECT_EQ(page()->rankedCount, 1);
    EXPECT_EQ(page()->remainingValueTransform->text(), "2");
    // The average counts the two players still in: (300000 + 500000) / 2 = 400000. Dividing by all
    // three rows would give 266666.
    EXPECT_EQ(detail("averageStack"), "400000");
    EXPECT_EQ(page()->averageStackValueTransform->text(), "4,000");
    EXPECT_EQ(page()->largestStackValueTransform->text(), "5,000");
    EXPECT_TRUE(page()->isRanked);
    EXPECT_TRUE(page()->isParticipated);
    ASSERT_EQ(sent.sentOf("ReentranceState").size(), 1u);
    EXPECT_EQ(lastSent("ReentranceState")["gameNumber"].asInt(), kGame);

    // A later details answer without figures keeps the ranking's.
    answerDetails(R"({"prizePool": {"value": 100000, "type": "Cash"}})");
    EXPECT_EQ(detail("largestStack"), "500000");

    // Playing again (a re-entry) asks nothing; a round-up tournament shows no rank for players in.
    sent.clear();
    answerGame(scheduled(kGame, R"({"matchType": "Roundup"})"));
    answerSet("ranks", R"({"0": {"name": "me", "chip": 150000}, "1": {"name": "ann", "chip": 300000},
        "2": {"name": "bob", "chip": 500000}})");
    // Now "me" holds 150000 chips, so there is nothing to ask, and isRanked from the previous
    // answer has to fall back to false.
    EXPECT_TRUE(sent.sentOf("ReentranceState").empty());
    EXPECT_FALSE(page()->isRanked);
    EXPECT_EQ(page()->rankDataSet[page()->rankDataSetKeys[0]]["displayRank"].asString(), "-");
}

// Each player covers one mix of prizes. The game pays play money, so the cash awards carry no
// dollar sign.
TEST_F(TournamentPageDataTest, FinishedPlayersAwardsByTheirPrizes)
{
    answerGame(scheduled(kGame, R"({"buyInToPayout": "PlayToPlay"})"));
    answerSet("ranks", R"({"0": {"name": "a", "chip": 0, "rank": 1, "prizes": [{"type": "Cash", "value": 1000}, {"type": "Cash", "value": 550}]},
        "1": {"name": "b", "chip": 0, "rank": 2, "prizes": [{"type": "Ticket", "value": {}}]},
        "2": {"name": "c", "chip": 0, "rank": 3, "cashBack": 700, "prizes": [{"type": "Ticket", "value": {}}, {"type": "Cash", "value": 5}]},
        "3": {"name": "d", "chip": 0, "rank": 4, "prizes": [{"type": "Ticket", "value": {}}, {"type": "Cash", "value": 300}]},
        "4": {"name": "e", "chip": 0, "rank": 5, "prizes": [{"type": "TournamentDollars", "value": 1250}]},
        "5": {"name": "f", "chip": 0, "rank": 6, "prizes": [{"type": "Points", "value": 1}]}})");
    // Collected by player name, because the data set's own keys follow the ranking order.
    std::map<std::string, std::string> awards;
    for (const auto& [key, row] : page()->rankDataSet) {
        awards[row["name"].asString()] = row["displayAward"].asString();
    }
    // Prizes of the same kind are added up: 1000 + 550 = 1550, shown as "15.50".
    EXPECT_EQ(awards["a"], "15.50");
    EXPECT_EQ(awards["b"], tournamentText("Entry"));
    // A cash-back of 700 replaces the prize list: neither the ticket nor the 5 in cash appears.
    // Player d, without cash-back, gets both the ticket text and the 3.
    EXPECT_EQ(awards["c"], "7");
    EXPECT_EQ(awards["d"], tournamentText("Entry") + "+3");
    EXPECT_EQ(awards["e"], "12.50TB");
    // A prize type the award text has no form for, here Points, leaves the row with the plain
    // "Finished" text.
    EXPECT_EQ(awards["f"], tournamentText("Finished"));
}

// Time moves through runner.advance, so a timer's end is tested by stepping one second past it: 31
// for a break of 30, 121 for a suspension of 120.
TEST_F(TournamentPageDataTest, TheWatchedTablesTimerPacketsRestartTheLevelBreakAndSuspensionTimers)
{
    answerGame(scheduled(kGame));
    answerLevels(10);
    answer("TableState", R"({"gameNumber": 1, "states": {"LevelUpReady": 125, "BreakTime": 30},
        "nextLevel": {"smallBlind": 150000, "bigBlind": 300000, "ante": 30000}})");
    EXPECT_EQ(page()->nextLevelSeconds(), 125);
    EXPECT_TRUE(page()->isBreakTime);
    runner.advance(31);
    EXPECT_FALSE(page()->isBreakTime);
    answer("TableState", R"({"gameNumber": 2, "states": {"BreakTime": 30}})");
    // This state belongs to game 2, so its break must not start on the page of game 1.
    EXPECT_FALSE(page()->isBreakTime);

    answer("LevelUpReady", R"({"smallBlind": 100, "bigBlind": 200, "remainedTime": 300})");
    // The packet's own remaining time replaces the running countdown, which had started at 125 and
    // already lost the 31 seconds advanced above.
    EXPECT_EQ(page()->nextLevelSeconds(), 300);

    // "Inf" ends a break without a timer.
    answer("BreakTime", R"({"remainedTime": 600})");
    EXPECT_TRUE(page()->isBreakTime);
    answer("BreakTime", R"({"remainedTime": "Inf"})");
    EXPECT_FALSE(page()->isBreakTime);
    // 700 seconds go past the 600 of the break that was called off, so a leftover timer from it
    // would have fired by now.
    runner.advance(700);
    EXPECT_FALSE(page()->isBreakTime);

    // While a multi-day suspension runs, break notices start no break.
    answer("BreakTime", R"({"remainedTime": 900, "isMultiDay": true})");
    EXPECT_TRUE(page()->isSuspended);
    answer("BreakTime", R"({"remainedTime": 60})");
    answer("EventBreakTime", R"({"remainedTime": 60})");
    EXPECT_FALSE(page()->isBreakTime);
    answer("BreakTime", R"({"remainedTime": 0, "isMultiDay": true})");
    // A multi-day notice with 0 seconds left ends the suspension at once, and the next event break
    // is accepted again. That break is then ended by a notice without any remainedTime.
    EXPECT_FALSE(page()->isSuspended);
    answer("EventBreakTime", R"({"remainedTime": 60})");
    EXPECT_TRUE(page()->isBreakTime);
    answer("EventBreakTime", R"({})");
    EXPECT_FALSE(page()->isBreakTime);

    answer("TableState", R"({"gameNumber": 1, "states": {"MultiDayBreakTime": 120}})");
    EXPECT_TRUE(page()->isSuspended);
    runner.advance(121);
    EXPECT_FALSE(page()->isSuspended);
}

TEST_F(TournamentPageDataTest, AwardedPrizesUnfoldPerPlaceOnceTheTournamentHasFinished)
{
    const std::string prizes = R"({"0": {"places": "1 - 1", "prizes": [{"type": "Cash", "value": 50000}, {"type": "Cash", "value": 5000}]},
        "1": {"places": "2 - 3", "prizes": [{"type": "Ticket", "value": {"name": {"text": "Daily"}}}]},
        "2": {"places": "4 - 6", "prizes": [{"type": "Cash", "value": 1000}]},
        "3": {"places": "7", "prizes": [{"type": "Ticket", "value": {"name": {"@contents": {"eng": "Weekly"}}}}]},
        "4": {"places": "8", "prizes": []}})";
    // The same prizes are answered twice, first with this game and then with a finished one. The
    // game answer has to come before the prizes, since its state decides whether the rows unfold.
    answerGame(scheduled(kGame));
    answerSet("prizes", prizes);
    ASSERT_EQ(page()->prizeDataSet.size(), 5u);
    EXPECT_EQ(page()->prizeDataSet[0]["displayAward"].asString(), "$550");
    EXPECT_EQ(page()->prizeDataSet[0]["displayPlace"].asString(), "1");
    EXPECT_EQ(page()->prizeDataSet[1]["displayAward"].asString(), TextReplace::replaceAll(tournamentText("ticketTo"), "%1", "Daily"));
    EXPECT_EQ(page()->prizeDataSet[1]["displayPlace"].asString(), "2 - 3");
    // The ticket named through "@contents" gets no award text in this list, whereas the unfolded
    // row for place 7 at the end does read "Weekly".
    EXPECT_FALSE(page()->prizeDataSet[3].has("displayAward"));
    EXPECT_EQ(page()->prizeDataSet[4]["displayAward"].asString(), "");
    ASSERT_EQ(page()->prizeOrderDataSet.size(), 5u);
    // Before the finish a row still covers its whole range, so five answered rows stay five.
    EXPECT_EQ(page()->prizeOrderDataSet[2]["places"].asString(), "4 - 6");

    answerGame(scheduled(kGame, R"({"state": "Finished", "registrationState": "Closed"})"));
    answerSet("prizes", prizes);
    std::vector<std::string> places;
    for (const Json& row : page()->prizeOrderDataSet) {
        places.push_back(row["place"].asString() + " " + row["displayAward"].asString());
    }
    const std::string daily = TextReplace::replaceAll(tournamentText("ticketTo"), "%1", "Daily");
    // Five rows become eight, one for each place from 1 to 8. Every place in a range carries the
    // full award, so 4, 5 and 6 each show "$10". The last entry ends in a space because place 8
    // has no award to append.
    EXPECT_EQ(places, (std::vector<std::string>{"1 $550", "2 " + daily, "3 " + daily, "4 $10", "5 $10", "6 $10", "7 Weekly", "8 "}));
}

// The Watch and Unwatch counts run through the whole test after the one sent.clear(), so an
// expected size of 1 or 2 covers all the answers up to that point.
TEST_F(TournamentPageDataTest, TheTablesAnswerWatchesOneListedTableUntilItCloses)
{
    answerGame(scheduled(kGame));
    sent.clear();
    answerSet("tables", R"({})");
    EXPECT_TRUE(sent.sentOf("Watch").empty());
    EXPECT_EQ(page()->watchTable, 0);

    answerSet("tables", R"({"0": {"tableNumber": 4, "largestStack": 500000, "smallestStack": 100000}, "1": {"tableNumber": 9}})");
    ASSERT_EQ(watched("Watch").size(), 1u);
    const int32_t first = page()->watchTable;
    // Either listed table may be chosen. The test accepts both and derives the rest from the
    // choice, so it does not depend on how the page picks.
    EXPECT_TRUE(first == 4 || first == 9);
    EXPECT_EQ(page()->tableDataSet[0]["displayLargestStack"].asString(), "5,000");

    // Still listed: no packet; two answers leave each table once.
    answerSet("tables", R"({"0": {"tableNumber": 4}, "1": {"tableNumber": 9}})");
    EXPECT_EQ(watched("Watch").size(), 1u);
    EXPECT_EQ(page()->tableDataSet.size(), 2u);

    // The watched table closed: it is unwatched and the other one watched.
    const int32_t other = first == 4 ? 9 : 4;
    // The list is sent with a totalSize of 1 and leaves out the watched table, which is how the
    // page learns that the table is gone.
    answerSet("tables", R"({"0": {"tableNumber": )" + std::to_string(other) + "}}", 1);
    const std::vector<std::string> unwatched = watched("Unwatch");
    // Guards the index below: with fewer than two packets, size() - 2 would wrap around as an
    // unsigned number. The old table is expected second to last.
    ASSERT_GE(unwatched.size(), 2u);
    EXPECT_EQ(unwatched[unwatched.size() - 2], std::to_string(first));
    EXPECT_EQ(watched("Watch").back(), std::to_string(other));
    EXPECT_EQ(watched("Watch").size(), 2u);
    EXPECT_EQ(page()->watchTable, other);

    // A stakings answer and a staking offer's result only refresh the buttons.
    answerSet("stakings", R"({"0": {"x": 1}})");
    answer("StakeOfferingResult", R"({"gameNumber": 1})");
    // Neither answer says anything about tables, so the watched one must stay as it was.
    EXPECT_EQ(page()->watchTable, other);
}

} // namespace
} // namespace testtournaments
