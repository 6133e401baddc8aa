// The player note panel: marks another player at the focused table with one of ten note styles.
#pragma once

#include "popups/PopupComponent.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Toggle;
class ToggleGroup;
} // namespace engine

// The panel opens beside a touched seat; choosing a style sends it as the player's note on that
// opponent, marks the seat at once and closes the panel. At most one style is on; switching the
// one that is on off removes the note. While `isNoteChanged` is false the next change of the
// toggles is not sent: that is how the panel shows a seat's current style without sending it.
class CommonUiPlayerNote : public PopupComponent {
public:
    static CommonUiPlayerNote* playerNote;

    // The styles in the order of their toggles; a toggle's name is the style sent to the server.
    static constexpr std::array<std::string_view, 10> kStyles
        = {"Down", "Brown", "Exclamation", "Basic", "Up", "Darkgreen", "Dot", "Darkblue", "X", "Question"};
    // The seat mark of a player without a note.
    static constexpr std::string_view kRemoveStyle = "Remove";
    static constexpr double kCloseDelay = 0.1;

    bool isNoteChanged = false;
    // The server seat number of the player being noted.
    int32_t playerNum = -1;
    bool playerNotePopUp = false;

    static void buildPanel(engine::Node* root);

    // Opens the panel at the note position of the seat's screen row on the focused table.
    void openPlayerNotePopUP(int32_t playerNum, int32_t positionNum);
    // Sets the toggles to a seat's current style (empty or "Remove" for none) without sending it.
    void showSeatStyle(std::string_view style);
    // A change of the toggles; sends the note when armed.
    void playerNoteColor(int32_t playerNum);
    void closePlayerNotePopup();

    engine::Node* playerNotePanel() const;
    engine::ToggleGroup* toggleGroup() const;
    engine::Toggle* styleToggle(std::string_view style) const;

protected:
    void awake() override;

private:
    void onToggleChanged(bool isOn);
};
