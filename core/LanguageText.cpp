// Display texts read from the language tables of the global state.
#include "core/LanguageText.h"

#include "core/Format.h"
#include "core/Global.h"

std::string LanguageText::text(const engine::Json& table, std::string_view section, std::string_view key)
{
    const engine::Json value = table[section][key];
    return value.isEmpty() || value.isNull() ? std::string() : Format::ToString(value);
}

std::string LanguageText::commonMessage(std::string_view key)
{
    if (Global::global == nullptr) {
        return std::string();
    }
    const engine::Json value = Global::global->langCommonMessage[key];
    return value.isEmpty() || value.isNull() ? std::string() : Format::ToString(value);
}

std::string LanguageText::gameViewCommon(std::string_view key)
{
    return Global::global != nullptr ? text(Global::global->langGameView, "common", key) : std::string();
}

std::string LanguageText::websiteView2(std::string_view section, std::string_view key)
{
    return Global::global != nullptr ? text(Global::global->langDesktopWebsiteView2, section, key) : std::string();
}
