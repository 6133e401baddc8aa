// The self-exclusion and limits pages' copies of the play-restriction document: the days of an
// exclusion, the exact request bodies, amounts in dollars, and the copy after a failed request.
#include "settings/BanGamesModel.h"
#include "settings/GameRestrictionsModel.h"

#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace testsettings {
namespace {

using engine::Json;

// 2026-03-10T12:00:00Z.
constexpr int64_t kNow = 1773144000000;
// Durations and offsets here are in milliseconds, the unit of kNow, so they can be subtracted from
// it directly.
constexpr int64_t kHour = 3'600'000;
constexpr int64_t kDay = 24 * kHour;

// Gives a moment in the form the back-end uses for dateTime, such as 2026-03-10T12:00:00Z for
// kNow. Whole seconds are enough, so the division drops the milliseconds.
std::string utc(int64_t millis)
{
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    // gmtime_r ignores TZ, which matters because one test below changes it: with localtime_r the
    // text would shift with the zone while still ending in Z. The result is 20 characters long and
    // fits the buffer with its closing null.
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// Builds an answer that names exactly one group, in the shape {"games": {group: {duration,
// dateTime}}}. With std::nullopt the dateTime member is left out altogether, which is a different
// input from an empty or unreadable text.
Json answerWith(const char* group, const std::string& duration, std::optional<std::string> dateTime)
{
    Json entry = Json::object();
    entry.set("duration", duration);
    if (dateTime) {
        entry.set("dateTime", *dateTime);
    }
    Json games = Json::object();
    games.set(group, entry);
    Json answer = Json::object();
    answer.set("games", games);
    return answer;
}

// One row of the table below. banDays is the full length of the exclusion and remainingDays what
// is left of it at kNow. Both are compared only when isBanned is true, so the zeros in the ended
// row are mere fillers.
struct ExclusionCase {
    const char* name;
    std::string duration;
    int64_t startedAgo;
    bool isBanned;
    int64_t banDays;
    int64_t remainingDays;
};

TEST(BanGamesModelTest, ATemporaryExclusionShowsItsLengthAndTheDaysStillToRun)
{
    // Parts of a day count as a whole day, both in the length and in the rest. Begun 2 days 3
    // hours ago, P7D has 4 days 21 hours left and shows 5; PT5H30M begun an hour ago has 4.5 hours
    // left and shows 1 of 1. The end itself still counts as excluded, with 0 days left.
    const ExclusionCase cases[] = {
        {"seven days begun two days three hours ago", "P7D", 2 * kDay + 3 * kHour, true, 7, 5},
        {"seven days begun eight days ago", "P7D", 8 * kDay, false, 0, 0},
        {"at the very moment of its end", "P7D", 7 * kDay, true, 7, 0},
        {"a day and a half rounds up", "P1DT12H", 0, true, 2, 2},
        {"hours and minutes alone", "PT5H30M", kHour, true, 1, 1},
        {"a long one", "P400D", 0, true, 400, 400},
    };
    for (const ExclusionCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A new model for each row, so an exclusion from the row before cannot be taken for the
        // result of this one.
        BanGamesModel model;
        model._migratePlayRestriction(answerWith("Poker", row.duration, utc(kNow - row.startedAgo)), kNow);
        const Json temporary = model.banGames["Poker"]["temporary"];
        EXPECT_EQ(temporary["isBanned"].asBool(), row.isBanned);
        if (row.isBanned) {
            // The fallback -1 is no expected value in the table, so a missing number cannot pass
            // for the 0 of the row at the very end.
            EXPECT_EQ(temporary["banDays"].asInt(-1), row.banDays);
            EXPECT_EQ(temporary["duration"].asInt(-1), row.remainingDays);
        } else {
            // Without an exclusion both members hold empty text, not the number 0. The view can
            // then tell "nothing to show" from "ends now", where the rest is 0.
            EXPECT_EQ(temporary["banDays"].asString(), "");
            EXPECT_EQ(temporary["duration"].asString(), "");
        }
        // The answer names Poker alone, and the model must still have an open Casino entry to
        // read.
        EXPECT_FALSE(model.banGames["Casino"]["temporary"]["isBanned"].asBool());
    }
}

// Walks one model through a series of answers, each starting from what the one before left behind,
// so the order of the steps matters.
TEST(BanGamesModelTest, AnExclusionForEverNeedsNoStartAndUnreadableEntriesKeepWhatTheGroupShowed)
{
    BanGamesModel model;
    // "Inf" has no end to work out, so the missing dateTime does not make this entry unreadable.
    model._migratePlayRestriction(answerWith("Sports", "Inf", std::nullopt), kNow);
    EXPECT_TRUE(model.banGames["Sports"]["permanent"]["isBanned"].asBool());

    // P3D starting at kNow has its full 3 days to run. That 3 is the value the unreadable entries
    // below must leave alone.
    model._migratePlayRestriction(answerWith("Poker", "P3D", utc(kNow)), kNow);
    ASSERT_TRUE(model.banGames["Poker"]["temporary"]["isBanned"].asBool());
    // A full answer replaces the copy: the group it no longer names is open again.
    EXPECT_FALSE(model.banGames["Sports"]["permanent"]["isBanned"].asBool());
    // Four ways to be unreadable: no start, a duration that does not parse, a start that does not
    // parse, and no duration at all. In each the group is still named, so the entry must not be
    // taken for a lifted exclusion and open the group again.
    for (const Json& unreadable : {answerWith("Poker", "P3D", std::nullopt), answerWith("Poker", "soon", utc(kNow)),
             answerWith("Poker", "P3D", std::string("yesterday")), Json::parse(R"({"games": {"Poker": {"dateTime": "x"}}})")}) {
        SCOPED_TRACE(unreadable.dump());
        model._migratePlayRestriction(unreadable, kNow);
        EXPECT_TRUE(model.banGames["Poker"]["temporary"]["isBanned"].asBool());
        EXPECT_EQ(model.banGames["Poker"]["temporary"]["duration"].asInt(-1), 3);
    }
    // An answer that does not speak of exclusions leaves the copy as it was.
    model._migratePlayRestriction(Json::parse(R"({"debits": {}})"), kNow);
    // The view and the raw document part ways here. The view still shows the three days, while
    // playRestrictionData holds the last "games" section received, the one from the final pass of
    // the loop with its start "x". The answer about debits has touched neither.
    EXPECT_TRUE(model.banGames["Poker"]["temporary"]["isBanned"].asBool());
    EXPECT_EQ(model.playRestrictionData["games"]["Poker"]["dateTime"].asString(), "x");
}

// Reads the same starts in three zones, one of them behind UTC and one ahead. A model that parsed
// the text as local time would be hours off in at least two of them.
TEST(BanGamesModelTest, TheStartIsAnInstantWhateverTheDevicesTimeZone)
{
    const char* before = std::getenv("TZ");
    // The value is copied before the first setenv, since the text getenv points to may be changed
    // or lost once the variable is set again.
    const std::string saved = before != nullptr ? before : "";
    for (const char* zone : {"UTC", "America/New_York", "Asia/Tokyo"}) {
        SCOPED_TRACE(zone);
        setenv("TZ", zone, 1);
        // Makes the C library take up the new TZ now; a change to the variable alone need not
        // reach its local-time functions.
        tzset();
        BanGamesModel model;
        // Begun 2 days 3 hours ago, written without a designator (UTC) and with an offset.
        const std::string plain = utc(kNow - 2 * kDay - 3 * kHour);
        // The first 19 characters are the date and time without the Z. 4 days 21 hours remain,
        // which round up to 5.
        model._migratePlayRestriction(answerWith("Casino", "P7D", plain.substr(0, 19)), kNow);
        EXPECT_EQ(model.banGames["Casino"]["temporary"]["duration"].asInt(-1), 5);
        // 10:00 at +02:00 is 08:00 UTC, 4 hours before now: 6 days 20 hours still to run.
        model._migratePlayRestriction(answerWith("Casino", "P7D", std::string("2026-03-10T10:00:00+02:00")), kNow);
        EXPECT_EQ(model.banGames["Casino"]["temporary"]["duration"].asInt(-1), 7);
        // 20 of the 24 hours remain, which round up to 1.
        model._migratePlayRestriction(answerWith("Casino", "P1D", std::string("2026-03-10T10:00:00+02:00")), kNow);
        EXPECT_EQ(model.banGames["Casino"]["temporary"]["duration"].asInt(-1), 1);
        // This case proves that the offset is applied: 08:00 UTC plus 3 hours ended at 11:00, an
        // hour before now. Were +02:00 ignored, the end would be 13:00 and the group would still
        // be excluded.
        model._migratePlayRestriction(answerWith("Casino", "PT3H", std::string("2026-03-10T10:00:00+02:00")), kNow);
        EXPECT_FALSE(model.banGames["Casino"]["temporary"]["isBanned"].asBool());
    }
    // A variable that was not set is removed again, since an empty TZ is not the same as none. The
    // checks above are all EXPECT, which do not return early; a failed ASSERT would skip this line
    // and leave later tests in the wrong zone.
    before != nullptr ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
    tzset();
}

// Compares the dumped text, so a further member would fail the test: no start is sent, and no
// other group is named.
TEST(BanGamesModelTest, TheBodyOfAnExclusionHoldsTheOneGroupOnly)
{
    EXPECT_EQ(BanGamesModel::exclusionBody("Poker", BanGamesModel::daysDuration(7)).dump(), R"({"games":{"Poker":{"duration":"P7D"}}})");
    EXPECT_EQ(BanGamesModel::exclusionBody("Sports", BanGamesModel::PERMANENT_BAN).dump(), R"({"games":{"Sports":{"duration":"Inf"}}})");
}

// Uses a handle taken before the roll-back, as a row of the page might hold one, to show that
// rollBack changes the values inside the existing objects.
TEST(BanGamesModelTest, ARollBackPutsTheViewModelBackAsTheLastAnswerLeftItInTheSameObjects)
{
    BanGamesModel model;
    model._migratePlayRestriction(answerWith("Poker", "P7D", utc(kNow)), kNow);
    Json held = model.banGames["Casino"]["temporary"];
    // The edit goes through the shared node into the model. The answer did not name Casino, so its
    // days must return to empty text.
    held.set("banDays", 30);
    model.rollBack();
    EXPECT_TRUE(held.sameNode(model.banGames["Casino"]["temporary"]));
    EXPECT_EQ(held["banDays"].asString(), "");
    // Poker's 7 comes back from the last answer; rolling back is not the same as clearing every
    // group.
    EXPECT_EQ(model.banGames["Poker"]["temporary"]["banDays"].asInt(-1), 7);
}

// Amounts are in cents. 5050 is deliberately not a whole dollar, so a test can tell the stored
// cents from a value rebuilt from the 50 dollars shown. "note" stands for a member the model does
// not know, and "games" for a section that must stay out of a limit's request.
Json limitsAnswer()
{
    return Json::parse(R"({"debits": {"P1D": {"playTypes": ["SitGo", "Scheduled"], "max": {"clazz": "Real", "value": 5050},
        "available": {"clazz": "Real", "value": 123400}, "remainDate": "PT5H7M", "note": "kept"}},
        "stakes": {"SitGo": {"buyIn": {"clazz": "Real", "value": 2000}}}, "games": {"Poker": {"duration": "Inf"}}})");
}

// The amount is text, as it would come from an input field, so the model has to parse it.
Json typed(const char* key, const char* amount)
{
    Json view = Json::object();
    view.set(key, amount);
    return view;
}

TEST(GameRestrictionsModelTest, AnswersShowInWholeDollarsAndAnEditToTheSameDollarsIsNotSent)
{
    GameRestrictionsModel model;
    model.PayloadBinding(limitsAnswer());
    // 5050 cents show as 50: the part below a dollar is dropped from the view, while the document
    // keeps it.
    EXPECT_EQ(model.gameRestrictionsData["P1D"]["max"].asInt(), 50);
    EXPECT_EQ(model.gameRestrictionsData["P1D"]["available"].asInt(), 1234);
    EXPECT_FALSE(model.gameRestrictionsData["P1D"]["countDown"].asString().empty());
    EXPECT_EQ(model.stakesRestrictionsData["SitGo"]["buyIn"].asInt(), 20);
    // After an answer the edited copy and the original one agree, so nothing counts as changed
    // yet.
    EXPECT_EQ(model.orignalGameRestrictionsData.dump(), model.gameRestrictionsData.dump());

    // The check is made in shown dollars. Sending this "edit" would turn the stored 5050 into
    // 5000, a change the player did not ask for.
    EXPECT_FALSE(model.applyChange("debits", "P1D", "edit", typed("max", "50")));
    // Empty text, words, zero and a missing member are all refused, so applyChange returns false
    // and the caller has nothing to send.
    for (const Json& notAnAmount : {typed("max", ""), typed("max", "ten"), typed("max", "0"), Json::object()}) {
        EXPECT_FALSE(model.applyChange("debits", "P7D", "add", notAnAmount)) << notAnAmount.dump();
    }
    ASSERT_TRUE(model.applyChange("debits", "P1D", "edit", typed("max", "60")));
    const Json body = model._getRGGameRestrictionPutPayload();
    // 60 dollars go out as 6000 cents.
    EXPECT_EQ(body["debits"]["P1D"]["max"]["value"].asInt(), 6000);
    // The back-end's own members go back unchanged; the exclusions never go with a limit.
    EXPECT_EQ(body["debits"]["P1D"]["note"].asString(), "kept");
    EXPECT_FALSE(body.has("games"));
}

TEST(GameRestrictionsModelTest, NewLimitsAndDeletionsSendTheExactDocument)
{
    GameRestrictionsModel model;
    // The model has had no answer yet, so whatever the body holds beyond the amount is filled in
    // by applyChange: both play types, the "Real" class and an empty stakes section.
    ASSERT_TRUE(model.applyChange("debits", "P7D", "add", typed("max", "1")));
    EXPECT_EQ(model._getRGGameRestrictionPutPayload().dump(),
        R"({"debits":{"P7D":{"playTypes":["SitGo","Scheduled"],"max":{"clazz":"Real","value":100}}},"stakes":{}})");

    GameRestrictionsModel stakes;
    // A Cash limit is a pair, and the lower bound of 0 is added although only maxStake was typed.
    // The other play type used below has a single buyIn.
    ASSERT_TRUE(stakes.applyChange("stakes", "Cash", "add", typed("maxStake", "25")));
    EXPECT_EQ(stakes._getRGGameRestrictionPutPayload()["stakes"]["Cash"].dump(),
        R"({"minStake":{"clazz":"Real","value":0},"maxStake":{"clazz":"Real","value":2500}})");
    // 99999 is the largest amount the page lets through; times 100 it must arrive as 9999900,
    // neither cut nor rounded.
    ASSERT_TRUE(stakes.applyChange("stakes", "Scheduled", "add", typed("buyIn", "99999")));
    EXPECT_EQ(stakes._getRGGameRestrictionPutPayload()["stakes"]["Scheduled"]["buyIn"]["value"].asInt(), 9999900);

    GameRestrictionsModel bound;
    bound.PayloadBinding(limitsAnswer());
    // A limit the copy does not hold: still sent, with the copy unchanged.
    const std::string before = bound._getRGGameRestrictionPutPayload().dump();
    ASSERT_TRUE(bound.applyChange("debits", "P30D", "del", Json::object()));
    EXPECT_EQ(bound._getRGGameRestrictionPutPayload().dump(), before);
    // A deletion takes the limit out of the request body, yet its entry in the view stays as an
    // empty object, which is why size() is checked there and has() on the body.
    ASSERT_TRUE(bound.applyChange("debits", "P1D", "del", Json::object()));
    EXPECT_FALSE(bound._getRGGameRestrictionPutPayload()["debits"].has("P1D"));
    EXPECT_EQ(bound.gameRestrictionsData["P1D"].size(), 0U);
}

// The failed request is played by hand: applyChange alters the copy, rollBack stands in for what
// the page does on an error, and a second change shows what would then be sent.
TEST(GameRestrictionsModelTest, AFailedChangeIsRolledBackAndNeverGoesOutWithALaterOne)
{
    GameRestrictionsModel model;
    model.PayloadBinding(limitsAnswer());
    ASSERT_TRUE(model.applyChange("debits", "P1D", "del", Json::object()));
    model.rollBack();
    EXPECT_EQ(model.gameRestrictionsData["P1D"]["max"].asInt(), 50);
    ASSERT_TRUE(model.applyChange("stakes", "Cash", "add", typed("maxStake", "10")));
    const Json body = model._getRGGameRestrictionPutPayload();
    // The body carries the whole document, so the deletion would have gone along with the new
    // stake had it survived. The 5050 also shows that the roll-back restores the answer's cents
    // and does not multiply the shown 50 by 100.
    EXPECT_EQ(body["debits"]["P1D"]["max"]["value"].asInt(), 5050);
    EXPECT_EQ(body["stakes"]["Cash"]["maxStake"]["value"].asInt(), 1000);
}

TEST(GameRestrictionsModelTest, AFullAnswerReplacesItsSectionAndTheViewModelsKeepTheirObjects)
{
    GameRestrictionsModel model;
    model.PayloadBinding(limitsAnswer());
    // Taken while P1D has a limit. After the second answer this same handle must show the empty
    // entry, so a row that keeps it does not go on showing the old limit.
    const Json held = model.gameRestrictionsData["P1D"];
    // Sections are replaced whole, not merged: P1D is missing from the new debits and is therefore
    // gone, while P30D appears with 700 cents as 7 dollars.
    model.PayloadBinding(Json::parse(R"({"debits": {"P30D": {"max": {"clazz": "Real", "value": 700}}}})"));
    EXPECT_TRUE(held.sameNode(model.gameRestrictionsData["P1D"]));
    EXPECT_EQ(held.size(), 0U);
    EXPECT_EQ(model.gameRestrictionsData["P30D"]["max"].asInt(), 7);
    EXPECT_FALSE(model._getRGGameRestrictionPutPayload()["debits"].has("P1D"));
    // A section the answer leaves out stays as the last answer had it.
    EXPECT_EQ(model.stakesRestrictionsData["SitGo"]["buyIn"].asInt(), 20);
}

} // namespace
} // namespace testsettings
