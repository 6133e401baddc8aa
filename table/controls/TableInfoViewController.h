// The table scene's top bar, shared by every table: the way back to the lobby, to the game list
// and to closing the shown table, and the stakes text of a table.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

class TableInfoViewController : public engine::Component {
public:
    static TableInfoViewController* tableInfoViewController;

    // Stops the table sounds, marks the lobby as entered from the tables and loads it.
    void goLobby();
    // Opens the settings from a table: marks the way back, keeps a cash table (not a fast-fold pool)
    // to be entered again and returns to the lobby, which opens the settings window at once.
    void goSettings();
    // Opens the lobby's game list, to add a table.
    void goGameList();
    // The bar's close button: asks to close the shown table.
    void openPopUpForCloseTable();
    // Shows the avatar when the player has no seat at the focused table, else the leave button.
    void toggleXButton();
    // Writes the player's cash balance into the avatar's text; runs when a table's balance
    // request succeeds ("OnUpdatedBalance").
    void OnUpdatedBalance();
    // The stakes of the table of a slot, "$0.50 / $1" (the currency sign for real money only);
    // empty without a table or with either blind 0.
    std::string GetStakesText(int32_t slot) const;

protected:
    void awake() override;
};
