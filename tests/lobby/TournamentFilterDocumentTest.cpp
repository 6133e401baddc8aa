// The stored tournament detail-filter documents and the entries of the buy-in drop-downs.
#include "lobby/TournamentFilterDocument.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Json;
using Document = TournamentFilterDocument;
using Tab = Document::Tab;

// Checks the filter documents kept for the two tournament tabs, from their default sections to the
// amounts shown in the buy-in lists. A stored text goes through parse, which fills gaps from
// defaults. Its bounds become cents through boundCents, and buyInEntries merges those cents with
// the listed buy-ins into labels and selected positions. Amounts are whole cents throughout, so
// 550 is written "5.5" in a document but "$5.50" in a list.
TEST(TournamentFilterDocumentTest, EachTabHasItsSectionsWithTheirDefaults)
{
    const Json scheduled = Document::defaults(Tab::Scheduled);
    // The order of the sections is compared too, here and in the dumped text below, so moving a
    // section in the defaults fails the test.
    EXPECT_EQ(scheduled.keys(), (std::vector<std::string>{"title", "tournamentId", "gameFormat", "entryFormat", "buyin",
                                    "gameType", "speed", "playersPerTable"}));
    EXPECT_EQ(scheduled.dump(), R"({"title":"","tournamentId":"","gameFormat":{"Regular":true,"PKO":true,)"
                                R"("MysteryBounty":true,"BountyKnockout":true},"entryFormat":{"ReEntry":true,)"
                                R"("FreezeOut":true,"ReBuy":true},"buyin":{"Min":false,"MinValue":100,"Max":false,)"
                                R"("MaxValue":200},"gameType":{"Holdem":true,"Omaha":true,"OmahaH/L":true,"Other":true},)"
                                R"("speed":{"Normal":true,"Turbo":true,"Hyper":true},"playersPerTable":{"4Max":true,)"
                                R"("6Max":true,"8Max":true,"9Max":true}})");
    const Json sitAndGo = Document::defaults(Tab::SitAndGo);
    EXPECT_FALSE(sitAndGo.has("gameFormat"));
    EXPECT_EQ(sitAndGo["type"].dump(), R"({"Regular":true,"Satellites":true,"On Demand":true,"Private":false})");
    EXPECT_EQ(Document::keyOf(Tab::Scheduled), "pokerScheduledFilter9");
    EXPECT_EQ(Document::keyOf(Tab::SitAndGo), "pokerSngFilter10");

    // initFilter replaces the tab's sections and leaves anything else.
    Json filter = Json::parse(R"({"title": "Sunday", "speed": {"Normal": false}, "note": 1})");
    // The "Sunday" title and the switched-off Normal speed are overwritten because both are
    // sections of this tab, while "note" is none and survives.
    Document::initFilter(filter, Tab::SitAndGo);
    EXPECT_EQ(filter["title"].asString(), "");
    EXPECT_TRUE(filter["speed"]["Normal"].asBool());
    EXPECT_EQ(filter["note"].asInt(), 1);
}

TEST(TournamentFilterDocumentTest, AStoredDocumentKeepsItsChoicesAndGainsWhatItLacks)
{
    // Defaults are filled in switch by switch inside a section. A section that is not an object at
    // all, such as the 3 under "gameType", is replaced as a whole.
    const std::optional<Json> parsed = Document::parse(
        R"({"title": "Bounty", "speed": {"Turbo": false, "Hyper": "yes"}, "buyin": {"Min": true, "MinValue": "5.5"},
            "gameType": 3})",
        Tab::Scheduled);
    ASSERT_TRUE(parsed.has_value());
    const Json& document = *parsed;
    EXPECT_EQ(document["title"].asString(), "Bounty");
    EXPECT_FALSE(document["speed"]["Turbo"].asBool());
    // A switch of the wrong kind and a missing one take their defaults.
    EXPECT_TRUE(document["speed"]["Hyper"].asBool());
    EXPECT_TRUE(document["speed"]["Normal"].asBool());
    EXPECT_TRUE(document["buyin"]["Min"].asBool());
    // A stored bound keeps its text form while a default bound is a number, so one document can
    // hold both kinds. That is why boundCents has to read either.
    EXPECT_EQ(document["buyin"]["MinValue"].asString(), "5.5");
    EXPECT_EQ(document["buyin"]["MaxValue"].asInt(), 200);
    EXPECT_TRUE(document["gameType"]["Other"].asBool());
    EXPECT_TRUE(document["entryFormat"]["ReBuy"].asBool());

    // Text that is empty, cut short or valid JSON of another kind than an object gives no document
    // at all rather than the defaults, which leaves the choice of a replacement to the caller.
    for (const char* unreadable : {"", "[]", "{\"title\": ", "\"text\""}) {
        EXPECT_FALSE(Document::parse(unreadable, Tab::SitAndGo).has_value()) << unreadable;
    }
}

TEST(TournamentFilterDocumentTest, BoundsReadAsNumbersOrDecimalTexts)
{
    struct Case {
        // An empty result means that the value is refused. That differs from 0, which is a valid
        // bound.
        Json value;
        std::optional<int64_t> cents;
    };
    // Digits past the cents are cut off, not rounded: "11.999" gives 1199, not 1200. Spaces around
    // the number are accepted, but signs, exponents and a second point are not. The last text is
    // too large for 64 bits and is refused instead of wrapping round.
    const std::vector<Case> cases = {{Json(100), 10000}, {Json(5.5), 550}, {Json("5.5"), 550}, {Json("0"), 0},
        {Json("11.999"), 1199}, {Json(" 20 "), 2000}, {Json("-3"), std::nullopt}, {Json(-3), std::nullopt},
        {Json("1e3"), std::nullopt}, {Json("5.5.5"), std::nullopt}, {Json("."), std::nullopt}, {Json(""), std::nullopt},
        {Json(true), std::nullopt}, {Json(), std::nullopt}, {Json("99999999999999999999"), std::nullopt}};
    for (const Case& entry : cases) {
        EXPECT_EQ(Document::boundCents(entry.value), entry.cents) << entry.value.dump();
    }
    EXPECT_EQ(Document::decimalText(550), "5.5");
    EXPECT_EQ(Document::decimalText(10000), "100");
}

TEST(TournamentFilterDocumentTest, TheDropDownsOfferTheListedBuyInsWithTheStoredBounds)
{
    // 1200 dollars is no entry of its own; the stored bounds are added.
    const Document::BuyInEntries entries = Document::buyInEntries({550, 1100, 120000, 1100}, 10000, 20000);
    // The duplicate 1100 appears once, and 120000 falls under the closing "$1000+" entry, whose
    // value is 100000. The rest is sorted, which puts the stored bounds 10000 and 20000 at
    // positions 2 and 3.
    EXPECT_EQ(entries.labels, (std::vector<std::string>{"$5.50", "$11", "$100", "$200", "$1000+"}));
    EXPECT_EQ(entries.values, (std::vector<int64_t>{550, 1100, 10000, 20000, 100000}));
    EXPECT_EQ(entries.lowerIndex, 2);
    EXPECT_EQ(entries.upperIndex, 3);

    // A lower bound of 0 adds no entry, and then neither does the upper one.
    const Document::BuyInEntries fromZero = Document::buyInEntries({550}, 0, 20000);
    EXPECT_EQ(fromZero.labels, (std::vector<std::string>{"$5.50", "$1000+"}));
    EXPECT_FALSE(fromZero.lowerIndex.has_value());
    EXPECT_FALSE(fromZero.upperIndex.has_value());

    // "No upper bound" stands for itself.
    const Document::BuyInEntries open = Document::buyInEntries({550}, 550, 100000);
    EXPECT_EQ(open.labels, (std::vector<std::string>{"$5.50", "$1000+"}));
    // The lower bound 550 equals a listed buy-in, so it selects that entry instead of adding a
    // second one.
    EXPECT_EQ(open.lowerIndex, 0);
    EXPECT_EQ(open.upperIndex, 1);

    // With no listed buy-ins even the closing "$1000+" entry is left out, and the stored bounds do
    // not bring a list into being.
    const Document::BuyInEntries none = Document::buyInEntries({}, 10000, 20000);
    EXPECT_TRUE(none.labels.empty());
    EXPECT_FALSE(none.lowerIndex.has_value());
}

TEST(TournamentFilterDocumentTest, EntryLabelsReadBackAsTheirAmounts)
{
    // Reading a label back must give the same cents, or choosing an entry would save another
    // amount than the one shown.
    for (int64_t cents : {int64_t{1}, int64_t{550}, int64_t{1100}, int64_t{99999}}) {
        EXPECT_EQ(Document::valueOfLabel(Document::labelOf(cents)), cents) << cents;
    }
    EXPECT_EQ(Document::labelOf(5), "$0.05");
    EXPECT_EQ(Document::valueOfLabel("$1000+"), 100000);
    // The comma is skipped and a single decimal counts as tenths, so "$1,250.5" is 1250 dollars
    // and 50 cents, or 125050.
    EXPECT_EQ(Document::valueOfLabel("$1,250.5"), 125050);
    EXPECT_FALSE(Document::valueOfLabel("$").has_value());
}

} // namespace
