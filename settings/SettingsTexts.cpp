// The settings window's texts.
#include "settings/SettingsTexts.h"

#include "core/Format.h"
#include "core/LanguageText.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

// Fetches optional language-table texts, cleans them up and puts them on labels. The lookups
// return nothing for a missing key, and both setters then leave the label as it was, so a caller
// can chain lookup and set without checks. The path setter finds the node, then hands over to the
// label setter.
std::string SettingsTexts::trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    // For "  ab " first is 2 and last is 3, so the length is 3 - 2 + 1 = 2.
    return std::string(text.substr(first, last - first + 1));
}

std::optional<std::string> SettingsTexts::options(std::string_view key)
{
    return LanguageText::findWebsiteView1("table-options_new", key);
}

std::optional<std::string> SettingsTexts::buyButton(std::string_view key, bool trim)
{
    std::optional<std::string> text = LanguageText::findGameView("buy", key);
    if (!text) {
        return std::nullopt;
    }
    return Format::ToUpperAscii(trim ? trimmed(*text) : *text);
}

void SettingsTexts::set(engine::Text* label, const std::optional<std::string>& text)
{
    if (label != nullptr && text) {
        label->setText(*text);
    }
}

void SettingsTexts::set(const engine::Node* root, std::string_view path, const std::optional<std::string>& text)
{
    engine::Node* found = root != nullptr ? root->find(path, engine::Lookup::IncludeInactive) : nullptr;
    set(found != nullptr ? found->getComponent<engine::Text>() : nullptr, text);
}
