// The message centre's list.
#include "lobby/MessageCenterData.h"

#include "core/CivilTime.h"
#include "core/DateFormat.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "core/TextReplace.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace {

using engine::Json;

// Turns stored text and fetched messages into one list of JSON objects, newest first and capped at
// kKept, and derives from such a list the unexpired messages, the unread count and the
// elapsed-time text. parseStored and merge both filter entries through appendObjects and rebuild
// the array with listOf. Sorting, expiry and elapsed time share utcTicksOf, so they read a date in
// the same way. No state is kept between calls; the caller passes in the lists and the local
// offset.
std::string lowerCase(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes of UTF-8 text can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

Json listOf(std::vector<Json> items)
{
    Json list = Json::array();
    for (Json& item : items) {
        list.push(std::move(item));
    }
    return list;
}

void appendObjects(std::vector<Json>& items, const Json& list)
{
    if (!list.isArray()) {
        return;
    }
    for (const Json& item : list.items()) {
        if (item.isObject()) {
            items.push_back(item);
        }
    }
}

} // namespace

Json MessageCenterData::parseStored(std::string_view text, bool* isBroken)
{
    // Cleared before the first return, so a value left from an earlier call cannot pass for this
    // result.
    if (isBroken != nullptr) {
        *isBroken = false;
    }
    if (text.empty()) {
        return Json::array();
    }
    std::optional<Json> parsed = Json::parseStrict(text);
    // A stored JSON null counts as no messages, so it has to be caught before the array test
    // below, which would report it as broken.
    if (parsed && parsed->isNull()) {
        return Json::array();
    }
    if (!parsed || !parsed->isArray()) {
        if (isBroken != nullptr) {
            *isBroken = true;
        }
        return Json::array();
    }
    std::vector<Json> items;
    // Entries that are not objects are dropped without setting isBroken: [{...}, 5] gives a list
    // of one.
    appendObjects(items, *parsed);
    return listOf(std::move(items));
}

Json MessageCenterData::merge(const Json& stored, const Json& fetched, int32_t localOffsetMinutes)
{
    std::vector<Json> items;
    appendObjects(items, stored);
    appendObjects(items, fetched);
    Json list = listOf(std::move(items));
    sortNewestFirst(list, localOffsetMinutes);
    // The list is sorted by now, so cutting from the end drops undated messages first and then the
    // oldest. With 8 stored and 5 fetched, 13 entries lose their last 3.
    while (list.size() > kKept) {
        list.removeAt(list.size() - 1);
    }
    return list;
}

void MessageCenterData::sortNewestFirst(Json& list, int32_t localOffsetMinutes)
{
    if (!list.isArray()) {
        return;
    }
    // Each date is parsed once and kept beside its message, rather than parsed again in every
    // comparison.
    std::vector<std::pair<std::optional<int64_t>, Json>> keyed;
    keyed.reserve(list.size());
    for (const Json& item : list.items()) {
        keyed.emplace_back(utcTicksOf(item["dateTime"], localOffsetMinutes), item);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& left, const auto& right) {
        // A dated message goes before an undated one, and two undated ones compare as equal. That
        // keeps the ordering consistent, as the sort requires, and lets stability preserve their
        // order.
        if (!left.first || !right.first) {
            return left.first.has_value() && !right.first.has_value();
        }
        return *left.first > *right.first;
    });
    list.clear();
    for (auto& [ticks, item] : keyed) {
        list.push(std::move(item));
    }
}

Json MessageCenterData::withoutExpired(const Json& list, int64_t nowUtcMillis, int32_t localOffsetMinutes)
{
    const int64_t nowTicks = CivilTime::kUnixEpochTicks + nowUtcMillis * CivilTime::kTicksPerMillisecond;
    Json kept = Json::array();
    for (const Json& item : list.items()) {
        if (item.has("expireDateTime")) {
            const std::optional<int64_t> expiry = utcTicksOf(item["expireDateTime"], localOffsetMinutes);
            // An expiry equal to the present moment already counts as expired. A message whose
            // expiry cannot be read is kept.
            if (expiry && *expiry <= nowTicks) {
                continue;
            }
        }
        kept.push(item);
    }
    return kept;
}

int32_t MessageCenterData::unreadCount(const Json& list)
{
    int32_t count = 0;
    for (const Json& item : list.items()) {
        // A message without "read" is not counted, and true is the fallback handed to boolOr, so
        // doubt leans towards read.
        count += item.has("read") && !PacketFields::boolOr(item["read"], true) ? 1 : 0;
    }
    return count;
}

std::string MessageCenterData::numberOf(const Json& message)
{
    const Json number = message["messageNumber"];
    return number.isEmpty() || number.isNull() ? std::string() : Format::ToString(number);
}

std::optional<int64_t> MessageCenterData::utcTicksOf(const Json& dateTime, int32_t localOffsetMinutes)
{
    if (!dateTime.isString()) {
        return std::nullopt;
    }
    const std::optional<CivilTime::Stamp> stamp = CivilTime::parseIso8601(dateTime.asString());
    if (!stamp) {
        return std::nullopt;
    }
    return stamp->utcTicks(localOffsetMinutes);
}

std::string MessageCenterData::timeText(const Json& dateTime, int32_t localOffsetMinutes)
{
    const std::optional<int64_t> ticks = utcTicksOf(dateTime, localOffsetMinutes);
    if (!ticks) {
        return {};
    }
    // The instant goes back to text because the difference function takes server time as a string.
    const std::string utc = CivilTime::fromTicks(*ticks).toServerTime();
    const Json parts = DateFormat::getDiffEachTimeAndSec(DateFormat::getLongDiffSecFromNow(utc));
    const int64_t days = parts["days"].asInt();
    const int64_t hours = parts["hours"].asInt();
    const int64_t minutes = parts["minutes"].asInt();
    if (days == 0 && hours == 0 && minutes == 0) {
        return LanguageText::websiteView2("global-common", "just-now");
    }
    // Only the largest unit that is not zero is shown, and the rest is cut off, not rounded: 0
    // days, 3 hours and 50 minutes gives 3 and "Hours".
    int64_t number = days;
    const char* unit = days == 1 ? "Day" : "Days";
    if (days == 0 && hours == 0) {
        number = minutes;
        unit = minutes == 1 ? "Min" : "Mins";
    } else if (days == 0) {
        number = hours;
        unit = hours == 1 ? "Hour" : "Hours";
    }
    const Json view1 = Global::global != nullptr ? Global::global->langDesktopWebsiteView1 : Json();
    // The language entry supplies the word order; the code only fills its three placeholders.
    std::string text = LanguageText::text(view1, "message-center", "elapsed-time");
    text = TextReplace::replaceAll(text, "{NUMBER}", std::to_string(number));
    text = TextReplace::replaceAll(text, "{TIME-UNIT}", lowerCase(LanguageText::websiteView2("global-common", unit)));
    return TextReplace::replaceAll(text, "{AGO}", LanguageText::websiteView2("global-common", "ago"));
}
