// The core's date and duration readers: server time texts, ISO 8601 durations, millisecond spans
// and the restriction check's reading of a period from its beginning. The input's first line is
// one text, its second (when there is one) another.
#include "core/CivilTime.h"
#include "core/DateFormat.h"
#include "core/Format.h"
#include "fuzz/FuzzInput.h"
#include "platform/json/Json.h"
#include "server/PlayRestrictionCheck.h"

#include <optional>
#include <string>
#include <vector>

// Most readers are only called and their results dropped: what counts is that they return on any
// text. Stronger checks apply to server times, which must survive printing. With a single line,
// both texts are the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLogs();
    const std::vector<std::string_view> parts = fuzz::lines(fuzz::asText(data, size));
    const std::string_view first = parts[0];
    const std::string_view second = parts.size() > 1 ? parts[1] : first;

    if (const std::optional<CivilTime> time = CivilTime::parseServerTime(first)) {
        const std::string printed = time->toServerTime();
        const std::optional<CivilTime> again = CivilTime::parseServerTime(printed);
        // Ticks are compared, not texts, so the input may be written differently from the printed
        // form as long as the time is the same.
        if (!again || again->ticks() != time->ticks()) {
            fuzz::fail("a server time must print to a text that reads back as the same time", printed);
        }
    }
    (void)DateFormat::getCommonDateStringForMcAll(first);
    (void)DateFormat::getDiffSec(first, second);
    (void)DateFormat::getSecForLong(first);
    (void)DateFormat::getDiffSecToNow(first);
    (void)DateFormat::getLongDiffSecFromNow(first);
    (void)DateFormat::getDiffSecFromNow(first);
    (void)PlayRestrictionCheck::parseBeginning(first);

    const engine::Json period = DateFormat::getPTValue(first);
    (void)DateFormat::getCountDownByPTValue(period);

    // A second text that is no number makes ToLong throw FormatError, which is an accepted outcome
    // and skips the span formatters. Any other exception escapes and ends the run.
    try {
        const int64_t span = Format::ToLong(engine::Json(second));
        (void)DateFormat::getDiffTime(span, true);
        (void)DateFormat::getDiffTime(span, false);
        (void)DateFormat::getDiffEachTime(span);
        (void)DateFormat::getDiffEachTimeAndSec(span);
        (void)DateFormat::getDiffEachMinAndSec(span);
        // The cast keeps the low 32 bits, so a span of 4294967301 arrives here as 5, and large
        // spans can turn negative.
        const engine::Json clock = DateFormat::convertSSToMMSS(static_cast<int32_t>(span));
        (void)DateFormat::timeToStringWithoutSec(clock);
        (void)DateFormat::timeToStringWithoutSecForRailTable(clock);
    } catch (const FormatError&) {
    }

    // A restriction of the first text's period that began at the second text.
    engine::Json entry = engine::Json::object();
    // Both texts go in unread, so the evaluation also meets durations and dates that do not parse.
    entry.set("duration", std::string(first));
    entry.set("dateTime", std::string(second));
    engine::Json games = engine::Json::object();
    games.set("Poker", entry);
    engine::Json answer = engine::Json::object();
    answer.set("games", games);
    // One working document is passed to all four evaluations below, starting with no restrictions
    // of either kind.
    engine::Json working = engine::Json::parse(R"({"games":{"temporary":{},"permanent":{}}})");
    // The two extreme values take calculations with the current time to the ends of the 64-bit
    // range.
    for (const int64_t now : {int64_t{0}, int64_t{1767225600000}, INT64_MIN, INT64_MAX}) {
        PlayRestrictionCheck::evaluate(working, answer, now);
    }
    return 0;
}
