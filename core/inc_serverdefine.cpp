// The hand names of the server's hand categories.
#include "core/inc_serverdefine.h"

#include "core/CoreHooks.h"
#include "core/Global.h"
#include "core/lib_pokerrule.h"

#include <array>
#include <utility>

std::string inc_serverdefine::PKHAND_STRING(std::string_view gameType, std::string_view x,
    const engine::Json& langGameView)
{
    if (x == COREDEF_HAND_LOWCARD) {
        return lib_pokerrule::pokerruleText(langGameView, "ch-lowcard");
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kHandKeys = { {
        { COREDEF_HAND_ROYALFLUSH, "ch-royalflush" },
        { COREDEF_HAND_STRAIGHTFLUSH, "ch-straightflush" },
        { COREDEF_HAND_FOURCARD, "ch-fourcard" },
        { COREDEF_HAND_FULLHOUSE, "ch-fullhouse" },
        { COREDEF_HAND_FLUSH, "ch-flush" },
        { COREDEF_HAND_STRAIGHT, "ch-straight" },
        { COREDEF_HAND_THREECARD, "ch-threecard" },
        { COREDEF_HAND_TWOPAIR, "ch-twopair" },
        { COREDEF_HAND_ONEPAIR, "ch-onepair" },
        { COREDEF_HAND_KICKER, "ch-kicker" },
    } };
    for (const auto& [category, key] : kHandKeys) {
        if (x == category) {
            // Hi-lo tables name the high hand explicitly, beside the low hand.
            std::string prefix;
            if (lib_pokerrule::isHighLow(gameType)) {
                prefix = lib_pokerrule::pokerruleText(langGameView, "ch-highcard") + " ";
            }
            return prefix + lib_pokerrule::pokerruleText(langGameView, key);
        }
    }
    // "HighCard" and unknown categories have no hand name.
    return "";
}

std::string inc_serverdefine::PKHAND_STRING(int32_t channel, std::string_view x)
{
    // Without a table the game type is unknown, so no high-card prefix is added.
    std::string gameType;
    const CoreHooks& hooks = CoreHooks::current();
    if (const TableFacts* table = hooks.tableFacts ? hooks.tableFacts(channel) : nullptr) {
        gameType = table->gameType;
    }
    const engine::Json langGameView = Global::global != nullptr ? Global::global->langGameView : engine::Json();
    return PKHAND_STRING(gameType, x, langGameView);
}
