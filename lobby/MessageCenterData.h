// The message centre's list: the stored copy, the merge of fetched messages, the order, the
// expiry, the unread count and the "time ago" texts.
#pragma once

#include "platform/json/Json.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A message is the back-end's JSON object ("messageNumber", "message", "dateTime",
// "expireDateTime", "read", "url", "tournament") plus the client's "timeStr". Lists are JSON
// arrays, newest first.
class MessageCenterData {
public:
    // The stored copy keeps this many messages.
    static constexpr size_t kKept = 10;

    // The stored copy's text as a list; an empty, broken or non-list text gives an empty list,
    // and `isBroken` says whether the text was there but unreadable.
    static engine::Json parseStored(std::string_view text, bool* isBroken = nullptr);
    // The list after a fetch: the stored copy followed by the fetched messages (entries that are
    // not objects are left out), newest first by "dateTime", at most kKept. Times without offset
    // are times of the given local offset.
    static engine::Json merge(const engine::Json& stored, const engine::Json& fetched, int32_t localOffsetMinutes);
    // Sorts in place, newest first; messages without a readable "dateTime" go last, in the
    // order they had.
    static void sortNewestFirst(engine::Json& list, int32_t localOffsetMinutes);
    // The messages whose "expireDateTime" is still to come (or that have none), in their order. A
    // time without offset is a local time of the device.
    static engine::Json withoutExpired(const engine::Json& list, int64_t nowUtcMillis, int32_t localOffsetMinutes);
    // The messages whose "read" is false.
    static int32_t unreadCount(const engine::Json& list);
    // The message's number as text; empty without one.
    static std::string numberOf(const engine::Json& message);

    // The UTC instant of an ISO 8601 date and time, in ticks; a text without offset is taken as
    // a time of the given local offset. None for a text that does not read.
    static std::optional<int64_t> utcTicksOf(const engine::Json& dateTime, int32_t localOffsetMinutes);
    // How long ago the message was sent, by the server's clock: "just now" below a minute, then
    // whole minutes, hours or days in the language texts. Empty for a date that does not read.
    static std::string timeText(const engine::Json& dateTime, int32_t localOffsetMinutes);
};
