// The message centre's list: merging fetched messages into the stored copy, the order and the
// ten kept, expiry, the unread count and the "time ago" texts.
#include "lobby/MessageCenterData.h"

#include "core/CivilTime.h"
#include "core/Global.h"
#include "platform/json/Json.h"
#include "tests/support/ClientFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Json;

// 2026-01-01T00:00:00Z, where the fixture's clock starts.
constexpr int64_t kNow = 1767225600000;

// Checks the list functions of MessageCenterData without a lobby or a back-end. Messages are built
// with dates relative to a fixed now, passed through merge, parseStored or withoutExpired, and
// compared by their numbers alone. The time texts additionally need the Global component, which
// supplies the language texts and the difference to the server's clock. The constructor sets it up
// before a test body runs.
class MessageCenterDataTest : public testsupport::ClientFixture {
protected:
    MessageCenterDataTest()
    {
        state = root->createChild("Global")->addComponent<Global>();
        // The template decides the word order; the units and "ago" come from the second text
        // block. They are capitalised here, while the expected texts say "mins", so the unit is
        // put in lower case on the way.
        state->langDesktopWebsiteView1
            = Json::parse(R"({"message-center": {"elapsed-time": "{NUMBER} {TIME-UNIT} {AGO}"}})");
        state->langDesktopWebsiteView2 = Json::parse(R"({"global-common": {"just-now": "Just now", "ago": "ago",
            "Min": "Min", "Mins": "Mins", "Hour": "Hour", "Hours": "Hours", "Day": "Day", "Days": "Days"}})");
    }

    // A message sent the given number of minutes before now.
    static Json message(int number, int minutesAgo, bool read = false)
    {
        Json item = Json::object();
        item.set("messageNumber", number);
        item.set("message", "message " + std::to_string(number));
        // kNow is in milliseconds and isoOf takes seconds, hence the division by 1000.
        const int64_t sent = kNow / 1000 - static_cast<int64_t>(minutesAgo) * 60;
        item.set("dateTime", isoOf(sent));
        item.set("read", read);
        return item;
    }

    static std::string isoOf(int64_t unixSeconds)
    {
        return CivilTime::fromTicks(CivilTime::kUnixEpochTicks + unixSeconds * CivilTime::kTicksPerSecond).toServerTime();
    }

    // Keeps the list's order, so one comparison checks which messages are left and how they are
    // sorted.
    static std::vector<int64_t> numbersOf(const Json& list)
    {
        std::vector<int64_t> numbers;
        for (const Json& item : list.items()) {
            numbers.push_back(item["messageNumber"].asInt());
        }
        return numbers;
    }

    Global* state = nullptr;
};

TEST_F(MessageCenterDataTest, AFirstFetchKeepsTheTenNewestNewestFirst)
{
    Json fetched = Json::array();
    // Fourteen messages in no order: number n was sent n hours after the first.
    for (int number : {3, 14, 1, 9, 12, 5, 7, 2, 11, 4, 13, 6, 8, 10}) {
        // Number 14 is dated now and number 1 is dated 780 minutes back, one hour per step. The
        // ten newest are therefore 14 down to 5.
        fetched.push(message(number, (14 - number) * 60));
    }
    const Json list = MessageCenterData::merge(Json::array(), fetched, 0);
    EXPECT_EQ(numbersOf(list), (std::vector<int64_t>{14, 13, 12, 11, 10, 9, 8, 7, 6, 5}));
}

TEST_F(MessageCenterDataTest, NewMessagesJoinTheStoredTenAndTheOldestTwoDrop)
{
    Json stored = Json::array();
    for (int number = 10; number >= 1; --number) {
        // Number 10 is 90 minutes old and number 1 is 99, all older than the two fetched ones.
        // Twelve messages meet, so 2 and 1 fall out.
        stored.push(message(number, 100 - number));
    }
    Json fetched = Json::array();
    fetched.push(message(12, 1));
    fetched.push(message(11, 2));
    const Json list = MessageCenterData::merge(stored, fetched, 0);
    EXPECT_EQ(numbersOf(list), (std::vector<int64_t>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));
}

TEST_F(MessageCenterDataTest, UndatedMessagesSortLastAndNonObjectsAreLeftOut)
{
    Json undated = Json::object();
    undated.set("messageNumber", 7);
    Json unreadable = message(8, 0);
    unreadable.set("dateTime", "yesterday");
    Json fetched = Json::parse("[1, \"text\", null]");
    fetched.push(undated);
    fetched.push(message(2, 30));
    fetched.push(unreadable);
    // An offset in the text counts: 11:00+02:00 is earlier than 10:00Z.
    Json east = message(3, 0);
    east.set("dateTime", "2025-12-31T11:00:00+02:00");
    Json utc = message(4, 0);
    utc.set("dateTime", "2025-12-31T10:00:00Z");
    fetched.push(east);
    fetched.push(utc);
    // Number 2 is from 23:30 UTC, 4 from 10:00 and 3 from 09:00 once its offset is taken off.
    // Numbers 7 and 8 have no usable date, so they follow in the order they were fetched.
    EXPECT_EQ(numbersOf(MessageCenterData::merge(Json::array(), fetched, 0)), (std::vector<int64_t>{2, 4, 3, 7, 8}));
}

TEST_F(MessageCenterDataTest, TheStoredCopyReadsAsAListOrEmpty)
{
    // Starts as true so that the first call has to write false itself.
    bool isBroken = true;
    EXPECT_EQ(MessageCenterData::parseStored("", &isBroken).size(), 0U);
    EXPECT_FALSE(isBroken);
    EXPECT_EQ(MessageCenterData::parseStored("null", &isBroken).size(), 0U);
    EXPECT_FALSE(isBroken);
    // An unclosed array, an object in place of an array and plain text all count as broken and
    // give an empty list.
    for (const char* broken : {"[{\"messageNumber\": 1}", "{\"messageNumber\": 1}", "not json"}) {
        EXPECT_EQ(MessageCenterData::parseStored(broken, &isBroken).size(), 0U) << broken;
        EXPECT_TRUE(isBroken) << broken;
    }
    // A stray entry that isn't an object is left out, and the copy still counts as sound.
    EXPECT_EQ(MessageCenterData::parseStored(R"([{"messageNumber": 1}, 2])", &isBroken).size(), 1U);
    EXPECT_FALSE(isBroken);
}

TEST_F(MessageCenterDataTest, ExpiredMessagesAreDroppedAndTheRestCounted)
{
    Json list = Json::array();
    Json expired = message(1, 5);
    expired.set("expireDateTime", isoOf(kNow / 1000 - 60));
    // Expiry at exactly the current moment already counts as expired, so number 2 is dropped and
    // 3, one minute later, stays.
    Json atNow = message(2, 5);
    atNow.set("expireDateTime", isoOf(kNow / 1000));
    Json later = message(3, 5);
    later.set("expireDateTime", isoOf(kNow / 1000 + 60));
    // Without offset the expiry is a local time: 00:30 at UTC+01:00 is 23:30 UTC, past.
    Json localPast = message(4, 5);
    localPast.set("expireDateTime", "2026-01-01T00:30:00");
    Json read = message(5, 5, true);
    for (const Json& item : {expired, atNow, later, localPast, read}) {
        list.push(item);
    }
    const Json kept = MessageCenterData::withoutExpired(list, kNow, 60);
    // Number 5 has no expiry and is kept. Being read, it is left out of the unread count, which is
    // 1 for number 3.
    EXPECT_EQ(numbersOf(kept), (std::vector<int64_t>{3, 5}));
    EXPECT_EQ(MessageCenterData::unreadCount(kept), 1);
    // Read elsewhere as UTC, the local-time expiry is still to come.
    EXPECT_EQ(numbersOf(MessageCenterData::withoutExpired(list, kNow, 0)), (std::vector<int64_t>{3, 4, 5}));
}

// secondsAgo is taken off the current time; a negative value gives a date in the future.
struct TimeCase {
    int64_t secondsAgo;
    std::string text;
};

TEST_F(MessageCenterDataTest, TimeTextsSayHowLongAgoInWholeUnits)
{
    const std::vector<TimeCase> cases = {
        {59, "Just now"},
        {60, "1 min ago"},
        {59 * 60 + 59, "59 mins ago"},
        {3600, "1 hour ago"},
        {5 * 3600 + 120, "5 hours ago"},
        {86400 + 3600, "1 day ago"},
        {2 * 86400 + 3600, "2 days ago"},
        // A date ahead of the clock counts the same way.
        {-2 * 3600, "2 hours ago"},
    };
    for (const TimeCase& entry : cases) {
        SCOPED_TRACE(entry.secondsAgo);
        EXPECT_EQ(MessageCenterData::timeText(Json(isoOf(kNow / 1000 - entry.secondsAgo)), 0), entry.text);
    }
    // The server's clock counts: 30 minutes ahead of the device.
    state->diffServerTime = 30 * 60 * 1000;
    // The message is dated at the device's now. The difference of 1,800,000 milliseconds is added
    // to that clock, which makes it 30 minutes old.
    EXPECT_EQ(MessageCenterData::timeText(Json(isoOf(kNow / 1000)), 0), "30 mins ago");
    EXPECT_EQ(MessageCenterData::timeText(Json("not a date"), 0), "");
    EXPECT_EQ(MessageCenterData::timeText(Json(), 0), "");
}

} // namespace
