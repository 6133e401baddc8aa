// The settings window's texts from the language tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Node;
class Text;
} // namespace engine

// A missing text is none, and setting none keeps what the label showed, so a language table that
// lacks a key never blanks a label and never stops the relabelling of the others.
class SettingsTexts {
public:
    SettingsTexts() = delete;

    // A key of "table-options_new" in the first website-view table.
    static std::optional<std::string> options(std::string_view key);
    // A key of the "buy" section of the game-view table, in upper case; trimmed first unless told.
    static std::optional<std::string> buyButton(std::string_view key, bool trim = true);

    // Without the spaces and line breaks at either end.
    static std::string trimmed(std::string_view text);

    static void set(engine::Text* label, const std::optional<std::string>& text);
    // The label at a path below a node.
    static void set(const engine::Node* root, std::string_view path, const std::optional<std::string>& text);
};
