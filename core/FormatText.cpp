// Text, colour, JSON and clock-record helpers of Format.
#include "core/Format.h"

#include "core/Global.h"
#include "core/InvariantNumber.h"
#include "core/LanguageText.h"
#include "core/TextReplace.h"

#include <boost/regex.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

bool isAsciiLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char toUpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char toLowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        c = toLowerAscii(c);
    }
    return out;
}

void eraseAll(std::string& text, char removed)
{
    std::erase(text, removed);
}

// Title case of one blank-free run: a letter after anything but a letter, digit or an apostrophe
// inside a word starts a word ("hold'em" gives "Hold'em", "5card" gives "5Card"). Bytes of
// multi-byte characters count as letters and are left as they are.
std::string titleCase(std::string_view run)
{
    std::string out;
    out.reserve(run.size());
    bool inWord = false;
    for (char raw : run) {
        const auto c = static_cast<unsigned char>(raw);
        if (isAsciiLetter(c)) {
            out += inWord ? raw : toUpperAscii(raw);
            inWord = true;
        } else if (c >= 0x80) {
            out += raw;
            inWord = true;
        } else if ((c >= '0' && c <= '9') || (c == '\'' && inWord)) {
            out += raw;
        } else {
            out += raw;
            inWord = false;
        }
    }
    return out;
}

int32_t recordPart(const engine::Json& record, std::string_view key)
{
    return static_cast<int32_t>(record[key].asInt());
}

} // namespace

std::string Format::ToString(const engine::Json& node)
{
    // A text value gives its own characters, its escapes decoded; any other value its printed
    // form. Double quotes are removed either way.
    std::string text = node.isString() ? node.asString() : node.dump();
    eraseAll(text, '"');
    return text;
}

engine::Json Format::ToJSONObject(std::string_view text)
{
    std::string unescaped(text);
    eraseAll(unescaped, '"');
    for (char& c : unescaped) {
        if (c == '\\') {
            c = '"';
        }
    }
    return engine::Json::parse(unescaped);
}

int32_t Format::getListLength(const engine::Json& list)
{
    return static_cast<int32_t>(list.size());
}

int32_t Format::indexOf(const engine::Json& list, std::string_view text)
{
    const size_t count = list.size();
    for (size_t index = 0; index < count; ++index) {
        if (ToString(list[index]) == text) {
            return static_cast<int32_t>(index);
        }
    }
    return -1;
}

int32_t Format::indexOf(const engine::Json& list, int32_t number)
{
    const size_t count = list.size();
    for (size_t index = 0; index < count; ++index) {
        const engine::Json item = list[index];
        // Only elements with an integer value take part; a text that is no number never equals 0.
        constexpr int64_t kNoValue = std::numeric_limits<int64_t>::min();
        const int64_t value = item.isNumber() || item.isString() ? item.asInt(kNoValue) : kNoValue;
        if (value != kNoValue && value == number) {
            return static_cast<int32_t>(index);
        }
    }
    return -1;
}

std::string Format::replaceNewLine(std::string text)
{
    static constexpr std::string_view kMarkers[] = {"<br>", "\\r\\n", "\\n\\r", "\\n"};
    for (std::string_view marker : kMarkers) {
        if (text.find(marker) != std::string::npos) {
            TextReplace::replaceAllIn(text, marker, "\n");
            return text;
        }
    }
    TextReplace::replaceAllIn(text, "\\t", "\t");
    return text;
}

std::string Format::MigrateMsg(std::string text)
{
    eraseAll(text, '"');
    // The '-' of the character classes is escaped, as this regular-expression engine refuses a
    // range that ends in a range. Attribute values may stand in single quotes too (the terms and
    // conditions' "data-link='terms'"), which would otherwise leave the span as raw markup.
    static const boost::regex kSpanOpener(R"((<span\s)[a-zA-Z0-9\-_\.\/\?=&#\"'\s\:]+[>$])",
        boost::regex::perl);
    static const boost::regex kAddress(R"((https?:\/\/|www\.)[a-zA-Z0-9\-_\.\/\?=&]+)", boost::regex::perl);
    static constexpr std::string_view kOpenStyle = "<color=#00B3ED><u>";

    std::vector<std::string> openers;
    for (boost::sregex_iterator it(text.begin(), text.end(), kSpanOpener, boost::match_default), end; it != end;
         ++it) {
        openers.push_back((*it)[0].str());
    }
    std::vector<std::string> links;
    for (const std::string& opener : openers) {
        for (boost::sregex_iterator it(opener.begin(), opener.end(), kAddress), end; it != end; ++it) {
            std::string tag = "<link=\"%1\">";
            TextReplace::replaceAllIn(tag, "%1", (*it)[0].str());
            links.push_back(tag);
        }
    }
    for (size_t index = 0; index < openers.size(); ++index) {
        if (links.empty()) {
            TextReplace::replaceAllIn(text, openers[index], kOpenStyle);
            TextReplace::replaceAllIn(text, "</span>", "</u></color>");
        } else {
            // An opener beyond the last link tag keeps the coloured, underlined form alone.
            const std::string linkTag = index < links.size() ? links[index] : std::string();
            TextReplace::replaceAllIn(text, openers[index], linkTag + std::string(kOpenStyle));
            TextReplace::replaceAllIn(text, "</span>", "</u></color></link>");
        }
    }
    TextReplace::replaceAllIn(text, "\\n", "<br>");
    return text;
}

std::string Format::CapitalizeString(std::string_view text)
{
    if (text.empty()) {
        return "";
    }
    std::string out = lowerAscii(text);
    out[0] = toUpperAscii(out[0]);
    return out;
}

std::string Format::CapitalizeEachWord(std::string_view text)
{
    if (text.empty()) {
        return "";
    }
    const std::string lowered = lowerAscii(text);
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t blank = lowered.find(' ', start);
        out += titleCase(std::string_view(lowered).substr(start, blank - start));
        if (blank == std::string::npos) {
            break;
        }
        out += ' ';
        start = blank + 1;
    }
    return out;
}

engine::Color Format::ParseColor(std::string_view text)
{
    return engine::Color::fromHtml(text).value_or(engine::Color());
}

std::array<uint8_t, 4> Format::ParseColor32(std::string_view text)
{
    return ParseColor(text).toBytes();
}

std::string Format::ParsingData(std::string_view type, std::string_view data)
{
    // The same matches as searching "type=(\S+)" from left to right with the type taken literally,
    // scanned by hand: a regular-expression engine recurses once per character of the value and
    // runs out of stack on a long server text.
    const std::string marker = std::string(type) + "=";
    std::string value;
    size_t position = 0;
    while ((position = data.find(marker, position)) != std::string_view::npos) {
        const size_t start = position + marker.size();
        size_t end = start;
        while (end < data.size() && !InvariantNumber::isWhiteSpace(data[end])) {
            ++end;
        }
        if (end == start) {
            ++position;
            continue;
        }
        value = std::string(data.substr(start, end - start));
        position = end;
    }
    return value;
}

engine::Json Format::ConvertSSToMMSS(float seconds)
{
    // A server text read as a float can be infinite, NaN or far beyond any clock ("5e41"): the
    // seconds are held to the 32-bit range, and NaN counts as no time at all.
    constexpr double kLimit = std::numeric_limits<int32_t>::max();
    const double value = std::isnan(seconds) ? 0.0 : std::clamp<double>(seconds, -kLimit - 1, kLimit);
    int64_t hour = static_cast<int64_t>(std::floor(value / 3600));
    int64_t minutes = static_cast<int64_t>(std::floor(value / 60)) % 60;
    int64_t rest = static_cast<int64_t>(std::ceil(std::fmod(value, 60.0)));
    // Rounding the seconds up can reach a whole minute; it is carried, so 119.5 s reads
    // 2 min 0 sec rather than 1 min 60 sec.
    if (rest >= 60) {
        rest -= 60;
        ++minutes;
        if (minutes >= 60) {
            minutes -= 60;
            ++hour;
        }
    }
    engine::Json record = engine::Json::object();
    record.set("hour", hour);
    record.set("min", minutes);
    record.set("sec", rest);
    return record;
}

std::string Format::TimeToString(const engine::Json& record)
{
    if (record.isEmpty() || record.isNull()) {
        return "";
    }
    static constexpr std::string_view kParts[] = {"hour", "min", "sec"};
    std::string text;
    for (std::string_view part : kParts) {
        if (!record.has(part) || recordPart(record, part) <= 0) {
            continue;
        }
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(recordPart(record, part)) + " " + LanguageText::gameViewCommon(part);
    }
    return text;
}

std::string Format::ToUpperAscii(std::string text)
{
    for (char& c : text) {
        c = toUpperAscii(c);
    }
    return text;
}

std::string Format::ToLowerAscii(std::string text)
{
    for (char& c : text) {
        c = toLowerAscii(c);
    }
    return text;
}
