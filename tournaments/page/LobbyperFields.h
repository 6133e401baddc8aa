// Small readers the tournament page's answer handlers share: tags, texts and amounts.
#pragma once

#include "core/Format.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "platform/json/Json.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lobbyper_fields {

// True when the element's "displayGroup" holds the tag.
inline bool holds(const engine::Json& element, std::string_view tag)
{
    const engine::Json& groups = element.member("displayGroup");
    return groups.isArray() && Format::indexOf(groups, tag) >= 0;
}

inline std::string tournamentText(std::string_view key)
{
    return LanguageText::websiteView2("tournament", key);
}

inline std::string commonText(std::string_view key)
{
    return LanguageText::websiteView2("global-common", key);
}

// Amounts are real money unless a shown tournament pays out otherwise.
inline bool isCurrencyOf(const engine::Json& game)
{
    return !game.isObject() || game.member("buyInToPayout").stringView() == "RealToReal";
}

inline std::string moneyText(int64_t cents, bool isCurrency)
{
    return Format::CentLongFlexFormatWithCent(cents, isCurrency, -1);
}

inline int64_t cents(const engine::Json& value)
{
    return PacketFields::longOr(value, 0);
}

// A title object's "text", or its "@contents" "eng" without one; none when neither is there.
inline const engine::Json* titleText(const engine::Json& title)
{
    if (const engine::Json* text = title.find("text")) {
        return text;
    }
    return title.member("@contents").find("eng");
}

// The page's data sets name the game in their fourth class.
inline bool isForGame(const engine::Json& payload, int32_t gameNumber)
{
    const engine::Json& classes = payload.member("classes");
    return classes.isArray() && classes.size() > 3 && PacketFields::textOf(classes[3]) == std::to_string(gameNumber);
}

// "a - b" split at its dash; a place or range without one gives both ends the same text.
struct Range {
    std::string first;
    std::string last;
    bool hasDash = false;
};

inline Range rangeOf(std::string_view text)
{
    const std::size_t dash = text.find(" - ");
    if (dash == std::string_view::npos) {
        return {std::string(text), std::string(text), false};
    }
    return {std::string(text.substr(0, dash)), std::string(text.substr(dash + 3)), true};
}

// A whole number written with blanks around it; none for any other text.
inline std::optional<int64_t> wholeNumber(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(' ');
    const std::size_t end = text.find_last_not_of(' ');
    if (begin == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(begin, end - begin + 1);
    int64_t number = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || rest != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// The number a place or rank text starts with, before its first "-".
inline int64_t leadingNumber(const engine::Json& value, int64_t fallback = 0)
{
    const std::string text = PacketFields::textOf(value);
    return wholeNumber(std::string_view(text).substr(0, text.find('-'))).value_or(fallback);
}

} // namespace lobbyper_fields
