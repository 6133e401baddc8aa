// The live player counts of a "LiveConnectivity" answer: both forms of the ring games, the
// optional tournament branches and the stop at the first node that does not read.
#include "lobby/LiveConnectivityCounts.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using engine::Json;
using Label = LiveConnectivityCounts::Label;

// A packet whose ring games are the given nodes (JSON text), with fast-fold 70 and the given
// tournament branches.
Json packetWith(const std::string& ringNodes, const std::string& tournamentBranches = R"(,
    {"livePlayers": 40, "details": [{"livePlayers": 40}]}, {"livePlayers": 9, "details": [{"livePlayers": 9}]})")
{
    return Json::parse(R"({"header": {"type": "LiveConnectivity"}, "payload": {"datum": {"livePlayers": 1, "details": [
        {"livePlayers": 0, "details": [{"livePlayers": 0, "details": [)"
        + ringNodes + R"(]}, {"livePlayers": 70}]})" + tournamentBranches + "]}}}");
}

const std::string kHoldem
    = R"({"livePlayers": 500, "details": [{"livePlayers": 300}, {"livePlayers": 150}, {"livePlayers": 1234}]})";

std::map<Label, int32_t> countsOf(const Json& packet)
{
    std::map<Label, int32_t> counts;
    for (const auto& [label, count] : LiveConnectivityCounts::read(packet)) {
        counts[label] = count;
    }
    return counts;
}

TEST(LiveConnectivityCountsTest, TheCombinedFormGivesOneOmahaAndStudCount)
{
    const Json packet = packetWith(kHoldem + R"(, {"classification": ["Omaha", "7Stud"], "livePlayers": 88})");
    EXPECT_TRUE(LiveConnectivityCounts::isCombinedForm(packet["payload"]["datum"]));
    const std::vector<LiveConnectivityCounts::Count> counts = LiveConnectivityCounts::read(packet);
    const std::vector<LiveConnectivityCounts::Count> expected = {{Label::Holdem, 500}, {Label::OmahaStud, 88},
        {Label::NoLimit, 300}, {Label::PotLimit, 150}, {Label::FixedLimit, 1234}, {Label::Fleetor, 70}, {Label::Tourney, 40},
        {Label::Sng, 9}};
    EXPECT_EQ(counts, expected);
}

TEST(LiveConnectivityCountsTest, TheSeparateFormAddsTheFourOmahaTypesForTheTile)
{
    // One classification entry only: not the combined form.
    const Json packet = packetWith(kHoldem + R"(, {"classification": ["Omaha"], "livePlayers": 300},
        {"livePlayers": 200}, {"livePlayers": 100}, {"livePlayers": 50}, {"livePlayers": 7}, {"livePlayers": 3})");
    EXPECT_FALSE(LiveConnectivityCounts::isCombinedForm(packet["payload"]["datum"]));
    const std::map<Label, int32_t> counts = countsOf(packet);
    EXPECT_EQ(counts.at(Label::OmahaStud), 650);
    EXPECT_EQ(counts.at(Label::Omaha), 300);
    EXPECT_EQ(counts.at(Label::FiveOmahaHL), 50);
    EXPECT_EQ(counts.at(Label::SevenStud), 7);
    EXPECT_EQ(counts.at(Label::SevenStudHL), 3);
    EXPECT_EQ(counts.at(Label::Sng), 9);
}

TEST(LiveConnectivityCountsTest, AMissingNodeEndsTheUpdateThere)
{
    // The separate form lacks its last stud node: everything before it is read, nothing after.
    const Json shortRing = packetWith(kHoldem + R"(, {"livePlayers": 1}, {"livePlayers": 2}, {"livePlayers": 3},
        {"livePlayers": 4}, {"livePlayers": 5})");
    const std::map<Label, int32_t> counts = countsOf(shortRing);
    EXPECT_EQ(counts.at(Label::OmahaStud), 10);
    EXPECT_EQ(counts.at(Label::SevenStud), 5);
    EXPECT_FALSE(counts.contains(Label::SevenStudHL));
    EXPECT_FALSE(counts.contains(Label::NoLimit));
    EXPECT_FALSE(counts.contains(Label::Tourney));

    // A count that is not a 32-bit integer stops it as well.
    const Json badHoldem = packetWith(R"({"livePlayers": "many"}, {"classification": ["Omaha", "7Stud"], "livePlayers": 1})");
    EXPECT_TRUE(LiveConnectivityCounts::read(badHoldem).empty());
    const Json hugeCount = packetWith(R"({"livePlayers": 9999999999})");
    EXPECT_TRUE(LiveConnectivityCounts::read(hugeCount).empty());
}

TEST(LiveConnectivityCountsTest, TournamentBranchesAreReadOnlyWhenTheTreeHasThem)
{
    const Json cashOnly = packetWith(kHoldem + R"(, {"classification": ["Omaha", "7Stud"], "livePlayers": 88})", "");
    const std::map<Label, int32_t> counts = countsOf(cashOnly);
    EXPECT_EQ(counts.at(Label::Fleetor), 70);
    EXPECT_FALSE(counts.contains(Label::Tourney));
    EXPECT_FALSE(counts.contains(Label::Sng));

    // A second branch without "details" is skipped; the third is still read.
    const Json noScheduled = packetWith(kHoldem + R"(, {"classification": ["Omaha", "7Stud"], "livePlayers": 88})",
        R"(, {"livePlayers": 4}, {"livePlayers": 9, "details": [{"livePlayers": 9}]})");
    const std::map<Label, int32_t> partial = countsOf(noScheduled);
    EXPECT_FALSE(partial.contains(Label::Tourney));
    EXPECT_EQ(partial.at(Label::Sng), 9);
}

TEST(LiveConnectivityCountsTest, OnlyLiveConnectivityPacketsWithDetailsCarryCounts)
{
    EXPECT_FALSE(LiveConnectivityCounts::carriesCounts(Json::parse(R"({"header": {"type": "DataSetsResult"},
        "payload": {"datum": {"details": []}}})")));
    EXPECT_FALSE(LiveConnectivityCounts::carriesCounts(Json::parse(R"({"header": {"type": "LiveConnectivity"},
        "payload": {"datum": {"livePlayers": 3}}})")));
    EXPECT_TRUE(LiveConnectivityCounts::read(Json::parse(R"({"header": {"type": "LiveConnectivity"},
        "payload": {"datum": {"details": "none"}}})")).empty());
}

} // namespace
