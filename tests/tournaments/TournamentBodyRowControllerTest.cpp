// One row of the tournament list: its texts, icons, status colours, badges, pot picture and the
// late-registration countdown.
#include "tests/tournaments/TournamentListFixture.h"

#include "platform/ui/Image.h"
#include "tournaments/lists/TournamentGamesBuilder.h"

#include <gtest/gtest.h>

namespace testtournaments {
namespace {

using engine::Json;
using Row = TournamentBodyRowController;

// Binds one built list row to items and checks the widgets it fills. SetUp enters the lobby, lets
// TournamentGamesBuilder make the row and sets the clock; item and lateItem supply the JSON, with
// a test's own fields laid over it. Binding also writes back: the countdown stores its text in the
// item it was given, so the countdown tests read the item as well as the row. Binding the same row
// repeatedly shows that marks and countdowns of the former item do not linger.
class TournamentBodyRowControllerTest : public TournamentListFixture {
protected:
    void SetUp() override
    {
        enterConnectedLobby();
        engine::Node* contents = lobby->node()->createChild("Contents");
        contents->transform().size = {800, 2000};
        node = TournamentGamesBuilder::buildRow(contents);
        runner.frames(1);
        row = node->getComponent<Row>();
        // Midnight UTC on the first of January. lateItem counts from the same number, so the two
        // have to change together.
        wallClock->setNowUtcMillis(1767225600000);
    }

    // A row's item as the list prepares it.
    static Json item(const std::string& extra = "{}")
    {
        // The base item is open for registration at level 3 and carries no displayTitle,
        // attributes or expiry time; a test adds those where it needs them.
        return with(Json::parse(R"({"gameNumber": 77, "title": {"text": "Harbour Classic"}, "playType": "Scheduled",
            "displayStartTime": "Thu 01 Jan, 00:30", "displayBuyIn": "$11", "displayEnrolled": "40", "displayState": "Registering",
            "displayMlState": "Registering", "isWendral": false, "state": "Announced", "registrationState": "Registering",
            "level": 3})"),
            extra);
    }

    // An item in late registration whose registration ends `seconds` (and `millis`) from now.
    static Json lateItem(int64_t seconds, int64_t millis = 0, const std::string& extra = "{}")
    {
        const int64_t end = 1767225600000 + seconds * 1000 + millis;
        Json late = item(R"({"state": "Running", "displayState": "Late Reg", "displayMlState": "Late Reg",
            "lateRegisterableDuration": 3600, "levelStartedTime": "2025-12-31T23:30:00Z"})");
        const int64_t whole = end / 1000;
        char text[64];
        // The day is counted from the first of January, so the text is a real date only while the
        // end falls in that month. For 4505 seconds it reads 01:15:05 on the first. The casts fit
        // the arguments to %lld whatever type int64_t is.
        std::snprintf(text, sizeof text, "2026-01-%02lldT%02lld:%02lld:%02lldZ", static_cast<long long>(1 + (whole - 1767225600) / 86400),
            static_cast<long long>((whole / 3600) % 24), static_cast<long long>((whole / 60) % 60), static_cast<long long>(whole % 60));
        late.set("lateRegisterableExpiryTime", text);
        return with(late, extra);
    }

    engine::Node* node = nullptr;
    Row* row = nullptr;
};

TEST_F(TournamentBodyRowControllerTest, ABindingShowsTheItemsTexts)
{
    row->setDataSet(item());
    EXPECT_EQ(row->title->text(), "Harbour Classic");
    EXPECT_EQ(row->title->color().toHtml(), "#000000FF");
    EXPECT_EQ(row->title->fontStyle(), engine::FontStyle::Bold);
    EXPECT_EQ(row->startTime->text(), "THU 01 JAN, 00:30");
    EXPECT_EQ(row->buyin->text(), "$11");
    EXPECT_EQ(row->buyinLabel->text(), "buy-in");
    EXPECT_EQ(row->players->text(), "40");
    EXPECT_EQ(row->level->text(), "Level:3");
    EXPECT_EQ(row->statusTxt->text(), "REGISTERING");
    Json without = item(R"({"displayTitle": "Shown"})");
    // The base item has a level, so it must be taken out to reach the N/A text. displayTitle, once
    // present, wins over title.text.
    without.remove("level");
    row->setDataSet(without);
    EXPECT_EQ(row->title->text(), "Shown");
    EXPECT_EQ(row->level->text(), "Level:N/A");
}

TEST_F(TournamentBodyRowControllerTest, TheStatusBarColourFollowsTheStateAndTheBreak)
{
    struct Case {
        const char* extra;
        const char* colour;
    };
    // The first two items still have the base's Registering as displayState, so their colours show
    // that a paused or suspended game outranks it. An empty displayState gives white unless
    // isWendral is set.
    const std::vector<Case> cases = {
        {R"({"runningState": "Paused"})", "#04AD00FF"},
        {R"({"runningState": "Suspended"})", "#C20000FF"},
        {R"({"isWendral": true, "displayState": ""})", "#0C9730FF"},
        {R"({"displayState": "Running"})", "#3C65FFFF"},
        {R"({"displayState": "Late Reg"})", "#C80000FF"},
        {R"({"displayState": "Announced"})", "#747474FF"},
        {R"({"displayState": "Cancelled"})", "#919191FF"},
        {R"({"displayState": ""})", "#FFFFFFFF"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.extra);
        row->setDataSet(item(entry.extra));
        EXPECT_EQ(row->statusBg->color().toHtml(), entry.colour);
    }
}

TEST_F(TournamentBodyRowControllerTest, IconsShowTheTournamentsKind)
{
    // A random bounty shows two marks, the bounty and the mystery one. In the second binding isPko
    // replaces the plain bounty mark.
    row->setDataSet(item(R"({"isBounty": true, "isRandomBounty": true, "betLimitType": "All-in or Fold Limit",
        "isOwnedTicket": true, "isOndemand": true})"));
    EXPECT_TRUE(row->bountyIcon->activeSelf());
    EXPECT_FALSE(row->pkoIcon->activeSelf());
    EXPECT_TRUE(row->mysteryBountyIcon->activeSelf());
    EXPECT_TRUE(row->aofIcon->activeSelf());
    EXPECT_TRUE(row->ticketIcon->activeSelf());
    EXPECT_TRUE(row->ondemandIcon->activeSelf());
    EXPECT_FALSE(row->survivorSatsIcon->activeSelf());
    // The shown marks stand one beside the other.
    EXPECT_LT(row->bountyIcon->transform().localPosition.x, row->mysteryBountyIcon->transform().localPosition.x);
    row->setDataSet(item(R"({"isBounty": true, "isPko": true, "isOndemand": true, "betLimitType": "No Betting"})"));
    EXPECT_FALSE(row->bountyIcon->activeSelf());
    EXPECT_TRUE(row->pkoIcon->activeSelf());
    EXPECT_TRUE(row->survivorSatsIcon->activeSelf());
    EXPECT_FALSE(row->ticketIcon->activeSelf());
}

TEST_F(TournamentBodyRowControllerTest, TheBadgeSchedule)
{
    struct Case {
        const char* name;
        const char* extra;
        bool shown;
    };
    // Now lies exactly two weeks after the eighteenth of December. A titleWeeks of 3 still covers
    // that and 1 does not, while 0 shows the badge even for a start years ago. With an unreadable
    // startedTime, a startTime still to come is enough.
    const std::vector<Case> cases = {
        {"no weeks, a week before a start two weeks ago", R"({"startedTime": "2025-12-18T00:00:00Z"})", false},
        {"titleWeeks 0", R"({"startedTime": "2020-01-01T00:00:00Z"})", true},
        {"started two weeks ago, 3 weeks", R"({"startedTime": "2025-12-18T00:00:00Z"})", true},
        {"started two weeks ago, 1 week", R"({"startedTime": "2025-12-18T00:00:00Z"})", false},
        {"undefined start, future start time", R"({"startedTime": "undefined", "startTime": "2026-01-02T00:00:00Z"})", true},
        {"no times", R"({})", false},
    };
    // Runs parallel to cases by index, so the two need the same order and length; a null entry
    // leaves lobbyTitleSchedule out.
    const char* weeks[] = {nullptr, "0", "3", "1", nullptr, nullptr};
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(cases[index].name);
        Json attributes = Json::parse(R"({"displayGroup": ["LobbyNew"]})");
        if (weeks[index] != nullptr) {
            attributes.set("lobbyTitleSchedule", Json::parse(std::string(R"({"titleWeeks": )") + weeks[index] + "}"));
        }
        EXPECT_EQ(Row::_checkTitleScheduleTime(with(item(), cases[index].extra), attributes), cases[index].shown);
    }
}

TEST_F(TournamentBodyRowControllerTest, BadgesComeFromTheAttributesObjectOrItsJsonText)
{
    row->setDataSet(item(R"({"startTime": "2026-01-02T00:00:00Z", "attributes": {"displayGroup": ["LobbyNew"]}})"));
    EXPECT_TRUE(row->newIcon->activeSelf());
    // Given as a JSON text, with quotes and escapes inside its values.
    row->setDataSet(item(R"({"startTime": "2026-01-02T00:00:00Z",
        "attributes": "{\"displayGroup\": [\"LobbyStarred\"], \"note\": \"say \\\"hi\\\"\"}"})"));
    EXPECT_FALSE(row->newIcon->activeSelf());
    EXPECT_TRUE(row->starredIcon->activeSelf());
    row->setDataSet(item(R"({"startTime": "2026-01-02T00:00:00Z", "attributes": {"displayGroup": ["LobbyFreeEntry"]}})"));
    EXPECT_TRUE(row->freeEntryIcon->activeSelf());
    // A text that does not read and a time that does not read show no badge.
    for (const char* extra : {R"({"startTime": "2026-01-02T00:00:00Z", "attributes": "{not json"})",
             R"({"startTime": "soon", "attributes": {"displayGroup": ["LobbyNew"]}})", R"({})"}) {
        // The first pass starts with the free-entry badge still showing, so unreadable attributes
        // must clear an old badge, not just add none.
        SCOPED_TRACE(extra);
        row->setDataSet(item(extra));
        EXPECT_FALSE(row->newIcon->activeSelf());
        EXPECT_FALSE(row->starredIcon->activeSelf());
        EXPECT_FALSE(row->freeEntryIcon->activeSelf());
    }
}

TEST_F(TournamentBodyRowControllerTest, ThePotPictureComesFromTheTitlesColour)
{
    // Keys are lower-case hex without the number sign, and #3C65FF in capitals still finds its
    // key. The table is set before binding because the sprite is picked while the item is bound.
    row->listBarIconDictionary = {{"ff0000", "pot-red"}, {"000000", "pot-black"}, {"3c65ff", "pot-blue"}};
    row->setDataSet(item(R"({"title": {"text": "A", "styles": "font-weight:bold;color:#3C65FF;"}})"));
    EXPECT_EQ(row->potImg->sprite(), "pot-blue");
    row->setDataSet(item(R"({"title": {"text": "A", "styles": "color:#C60000;"}})"));
    // C60000 has no key of its own and takes the picture of ff0000, whereas 123456 falls back to
    // that of 000000.
    EXPECT_EQ(row->potImg->sprite(), "pot-red");
    row->setDataSet(item(R"({"title": {"text": "A", "styles": "color:#123456;"}})"));
    EXPECT_EQ(row->potImg->sprite(), "pot-black");
    // Without the closing semicolon the colour is not read, so even one with a key ends at black.
    row->setDataSet(item(R"({"title": {"text": "A", "styles": "color:#3c65ff"}})"));
    EXPECT_EQ(row->potImg->sprite(), "pot-black");
}

TEST_F(TournamentBodyRowControllerTest, TheLateRegistrationCountdown)
{
    struct Case {
        int64_t seconds;
        int64_t millis;
        const char* text;
    };
    // Minutes do not roll over into hours: 4505 seconds are 75 minutes and 5 seconds. Seconds keep
    // two digits, as in 0:09.
    const std::vector<Case> cases = {{75 * 60 + 5, 0, "Late Reg:Lvl 3 (75:05)"}, {9, 0, "Late Reg:Lvl 3 (0:09)"},
        {0, 500, "Late Reg: Lvl 3"}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.text);
        // Each case needs an item of its own, because binding writes the text into it. The change
        // is visible through this const name, so the row works on the same JSON data, not on a
        // separate copy.
        const Json late = lateItem(entry.seconds, entry.millis);
        row->setDataSet(late);
        EXPECT_EQ(row->statusTxt->text(), entry.text);
        // The text is the item's start text from now on.
        EXPECT_EQ(late["displayStartTime"].asString(), entry.text);
    }
    const Json late = lateItem(75 * 60 + 5);
    row->setDataSet(late);
    runner.advance(1.0);
    EXPECT_EQ(row->statusTxt->text(), "Late Reg:Lvl 3 (75:04)");
    // Rebound with an item out of late registration, it stops at once.
    Json closed = item(R"({"state": "Running", "registrationState": "Closed", "displayMlState": "Running"})");
    row->setDataSet(closed);
    runner.advance(2.0);
    // A tick left over from the late item would have replaced this text within the two seconds.
    EXPECT_EQ(row->statusTxt->text(), "RUNNING");
    // The former item's expiry time must not be carried over into the new one.
    EXPECT_FALSE(closed.has("lateRegisterableExpiryTime"));
}

TEST_F(TournamentBodyRowControllerTest, OnABreakTheCountdownTicksBehindTheBreakText)
{
    // The paused state colours the bar and displayMlState gives the text; the ten-minute countdown
    // runs on regardless and shows only in the item.
    const Json late = lateItem(600, 0, R"({"runningState": "Paused", "displayMlState": "Break"})");
    row->setDataSet(late);
    EXPECT_EQ(row->statusTxt->text(), "BREAK");
    EXPECT_EQ(row->statusBg->color().toHtml(), "#04AD00FF");
    runner.advance(1.0);
    EXPECT_EQ(row->statusTxt->text(), "BREAK");
    EXPECT_EQ(late["displayStartTime"].asString(), "Late Reg:Lvl 3 (9:59)");
    // Hidden, the countdown stops; shown again it does not start by itself.
    node->setActive(false);
    node->setActive(true);
    runner.advance(2.0);
    // Had the countdown gone on, it would read 9:57 here.
    EXPECT_EQ(late["displayStartTime"].asString(), "Late Reg:Lvl 3 (9:59)");
}

} // namespace
} // namespace testtournaments
