// The language texts the popups read.
#include "popups/PopupTexts.h"

#include "core/Format.h"
#include "core/Global.h"

namespace {

// Reads popup texts from the global language tables and prepares them for labels. Each lookup
// passes its value through textOf(), which turns an empty or null entry into nullopt, so callers
// choose their own fallback with value_or, as countdown() does.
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

std::optional<std::string> PopupTexts::websiteView1(std::string_view group, std::string_view key)
{
    return Global::global != nullptr ? textOf(Global::global->langDesktopWebsiteView1[group][key]) : std::nullopt;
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
        // Bytes of multi-byte UTF-8 characters lie outside this range, so such characters stay
        // whole.
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

std::string PopupTexts::replaceAll(std::string text, std::string_view from, std::string_view to)
{
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty()) {
        return text;
    }
    std::size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        // Skips the inserted text, so replacing "a" with "aa" in "ba" gives "baa" and stops.
        position += to.size();
    }
    return text;
}

std::string PopupTexts::countdown(int32_t seconds)
{
    return replaceAll(gameView("buy", "count").value_or("%1"), "%1", std::to_string(seconds));
}
