// Language tables for the poker-rule tests: English and Chinese card and hand names.
#pragma once

#include "platform/json/Json.h"

namespace pokertexts {

// Builds the language tables as JSON by parsing raw string literals, so a test can have them
// without reading language files. For each language there is a game view, with the groups
// pokerrule and common, and a flat table of win messages. No state is shared: each call parses its
// literal again and returns its own value.
inline engine::Json englishGameView()
{
    // The raw literal ends at the first closing parenthesis followed by a double quote. A text
    // such as "Low (A-5)" would therefore cut it short.
    return engine::Json::parse(R"({
        "pokerrule": {
            "cn-ace": "Ace", "cn-two": "Two", "cn-three": "Three", "cn-four": "Four", "cn-five": "Five",
            "cn-six": "Six", "cn-seven": "Seven", "cn-eight": "Eight", "cn-nine": "Nine", "cn-ten": "Ten",
            "cn-jack": "Jack", "cn-queen": "Queen", "cn-king": "King",
            "cn-aces": "Aces", "cn-twos": "Twos", "cn-threes": "Threes", "cn-fours": "Fours", "cn-fives": "Fives",
            "cn-sixes": "Sixes", "cn-sevens": "Sevens", "cn-eights": "Eights", "cn-nines": "Nines", "cn-tens": "Tens",
            "cn-jacks": "Jacks", "cn-queens": "Queens", "cn-kings": "Kings",
            "ch-royalflush": "Royal Flush", "ch-straightflush": "Straight Flush", "ch-fourcard": "Four of a Kind",
            "ch-fullhouse": "Full House", "ch-flush": "Flush", "ch-straight": "Straight",
            "ch-threecard": "Three of a Kind", "ch-twopair": "Two Pair", "ch-onepair": "One Pair",
            "ch-kicker": "Kicker", "ch-lowcard": "Low", "ch-highcard": "High"
        },
        "common": {
            "holdem": "Hold'em", "omaha": "Omaha", "omahahi": "Omaha Hi/Lo", "5omaha": "5 Card Omaha",
            "5omahahi": "5 Card Omaha Hi/Lo", "7stud": "7 Card Stud"
        }
    })");
}

// %1 and %2 stay in the text as placeholders. With Aces for %1 and Kings for %2, the full house
// text reads "Aces full of Kings".
inline engine::Json englishCommonMessage()
{
    return engine::Json::parse(R"({
        "GC-win-towpair": "%1 and %2", "GC-win-straight": "%1 high", "GC-win-flush": "%1 high",
        "GC-win-fullhouse": "%1 full of %2"
    })");
}

// Singular and plural names are the same words, as in the Chinese language files.
inline engine::Json chineseGameView()
{
    // The pokerrule keys match the English table, but common holds only holdem, so the Omaha and
    // stud names have no entry here. The file must stay in UTF-8, the encoding of JSON text.
    return engine::Json::parse(R"({
        "pokerrule": {
            "cn-ace": "尖", "cn-two": "二", "cn-three": "三", "cn-four": "四", "cn-five": "五", "cn-six": "六",
            "cn-seven": "七", "cn-eight": "八", "cn-nine": "九", "cn-ten": "十", "cn-jack": "杰克",
            "cn-queen": "皇后", "cn-king": "国王",
            "cn-aces": "尖", "cn-twos": "二", "cn-threes": "三", "cn-fours": "四", "cn-fives": "五", "cn-sixes": "六",
            "cn-sevens": "七", "cn-eights": "八", "cn-nines": "九", "cn-tens": "十", "cn-jacks": "杰克",
            "cn-queens": "皇后", "cn-kings": "国王",
            "ch-royalflush": "皇家同花顺", "ch-straightflush": "同花顺", "ch-fourcard": "四条", "ch-fullhouse": "葫芦",
            "ch-flush": "同花", "ch-straight": "顺子", "ch-threecard": "三条", "ch-twopair": "两对",
            "ch-onepair": "一对", "ch-kicker": "踢脚", "ch-lowcard": "低牌", "ch-highcard": "高牌"
        },
        "common": { "holdem": "德州扑克" }
    })");
}

inline engine::Json chineseCommonMessage()
{
    // There are no spaces around the placeholders: 尖 and 国王 give 尖和国王 for two pair.
    return engine::Json::parse(R"({
        "GC-win-towpair": "%1和%2", "GC-win-straight": "%1大", "GC-win-flush": "%1大", "GC-win-fullhouse": "%1带%2"
    })");
}

} // namespace pokertexts
