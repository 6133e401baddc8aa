// Display texts read from the language tables of the global state.
#include "core/LanguageText.h"

#include "core/Format.h"
#include "core/Global.h"

namespace {

// Looks texts up in JSON language tables and turns a missing or null entry into "none" at this one
// place. The `find` readers pass that answer on, and the readers that return a plain string
// replace it with the empty text. Those for the shared tables go through Global::global, and the
// `find` readers test that pointer on each call, so they can be used before the global state
// exists.
std::optional<std::string> textOf(const engine::Json& value)
{
    if (value.isEmpty() || value.isNull()) {
        return std::nullopt;
    }
    return Format::ToString(value);
}

} // namespace

std::optional<std::string> LanguageText::find(const engine::Json& table, std::string_view section, std::string_view key)
{
    return textOf(table[section][key]);
}

std::string LanguageText::text(const engine::Json& table, std::string_view section, std::string_view key)
{
    return find(table, section, key).value_or(std::string());
}

std::optional<std::string> LanguageText::findCommonMessage(std::string_view key)
{
    // This table has no sections, so the key is looked up directly and not through `find`.
    return Global::global != nullptr ? textOf(Global::global->langCommonMessage[key]) : std::nullopt;
}

std::string LanguageText::commonMessage(std::string_view key)
{
    return findCommonMessage(key).value_or(std::string());
}

std::optional<std::string> LanguageText::findGameView(std::string_view section, std::string_view key)
{
    return Global::global != nullptr ? find(Global::global->langGameView, section, key) : std::nullopt;
}

std::string LanguageText::gameViewCommon(std::string_view key)
{
    return findGameView("common", key).value_or(std::string());
}

std::optional<std::string> LanguageText::findWebsiteView2(std::string_view section, std::string_view key)
{
    return Global::global != nullptr ? find(Global::global->langDesktopWebsiteView2, section, key) : std::nullopt;
}

std::string LanguageText::websiteView2(std::string_view section, std::string_view key)
{
    return findWebsiteView2(section, key).value_or(std::string());
}

std::optional<std::string> LanguageText::findWebsiteView1(std::string_view section, std::string_view key)
{
    return Global::global != nullptr ? find(Global::global->langDesktopWebsiteView1, section, key) : std::nullopt;
}
