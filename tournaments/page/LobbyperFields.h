// Small readers the tournament page's answer handlers share: tags, texts and amounts.
#pragma once

#include "core/Format.h"
#include "core/LanguageText.h"
#include "core/PacketFields.h"
#include "platform/json/Json.h"

#include <cstdint>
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

} // namespace lobbyper_fields
