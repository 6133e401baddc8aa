// The table scene's top bar, shared by every table: the way back to the lobby page of the shown
// table, to the game list and to the settings, the player's cash balance, the leave button of a
// seated player, and the stakes text of a table.
#pragma once

#include "core/LobbyMenu.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

class TableInfoViewController : public engine::Component {
public:
    static TableInfoViewController* tableInfoViewController;

    // Stops the table sounds, chooses the lobby page of the shown table (its cash list, the
    // fast-fold or sit-and-go list, the jackpot list or the tournament's own page) and loads the
    // lobby. Nothing is sent and no table is left: the table scene ends with the scene.
    void goLobby();
    // The same, except that a tournament table leads to its list rather than to its own page.
    void goGameList();
    // Opens the settings from a table: marks the way back, keeps a cash table (not a fast-fold pool)
    // to be entered again and goes to the lobby, which opens the settings window at once.
    void goSettings();
    // The bar's leave button: asks to close the shown table.
    void openPopUpForCloseTable();
    // Shows the avatar when the player has no seat at the shown table, else the leave button; with
    // no table shown nothing changes.
    void toggleXButton();
    void showXButton();
    void showAvatar();
    // Writes the player's cash balance into the avatar's text; runs when the bar is made and when a
    // table's balance request succeeds ("OnUpdatedBalance").
    void OnUpdatedBalance();
    // The stakes of the table of a slot, "small / big" ("$0.25 / $0.50" at a real-money table);
    // empty when either is 0 or the slot has no table.
    std::string GetStakesText(int32_t slot) const;

protected:
    void awake() override;

private:
    // Writes the lobby page for the shown table into the global state; `isGameList` for the list
    // route, which leads to a tournament's list rather than to its page.
    void chooseLobbyView(bool isGameList) const;
    void leaveForLobby(bool isGameList);
};
