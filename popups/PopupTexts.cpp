// The language texts the popups read.
#include "popups/PopupTexts.h"

#include "core/Format.h"
#include "core/Global.h"

namespace {

std::optional<std::string> textOf(const engine::Json& value)
{
    if (value.isEmpty() || value.isNull()) {
        return std::nullopt;
    }
    return Format::ToString(value);
}

} // namespace

std::optional<std::string> PopupTexts::gameView(std::string_view group, std::string_view key)
{
    return Global::global != nullptr ? textOf(Global::global->langGameView[group][key]) : std::nullopt;
}

std::optional<std::string> PopupTexts::websiteView2(std::string_view group, std::string_view key)
{
    return Global::global != nullptr ? textOf(Global::global->langDesktopWebsiteView2[group][key]) : std::nullopt;
}

std::optional<std::string> PopupTexts::commonMessage(std::string_view key)
{
    return Global::global != nullptr ? textOf(Global::global->langCommonMessage[key]) : std::nullopt;
}

std::string PopupTexts::upperCase(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}
