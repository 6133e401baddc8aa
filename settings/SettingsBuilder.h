// Building the settings window in code: its menus and pages, with their controllers.
#pragma once

#include "lobby/LobbyBuilderParts.h"

namespace engine {
class Node;
}

class SettingController;

// Holds no state: build creates the window and its controller, then runs each private step once
// with both. The steps rely on that order, since they hang their panels under the window and
// connect buttons to the controller.
class SettingsBuilder {
public:
    // The window under the lobby canvas, hidden, covering the whole screen; its root carries the
    // SettingController.
    static SettingController* build(engine::Node* lobby, const lobby_build::CanvasGeometry& geometry);

private:
    // Makes the four menus with their entries; the pages those entries lead to come from the other
    // steps.
    static void buildMenus(engine::Node* window, SettingController* settings, const lobby_build::CanvasGeometry& geometry);
    static void buildBanGames(engine::Node* window, SettingController* settings, const lobby_build::CanvasGeometry& geometry);
    static void buildDisableAccount(engine::Node* window, SettingController* settings, const lobby_build::CanvasGeometry& geometry);
    static void buildGameRestrictions(engine::Node* window, SettingController* settings, const lobby_build::CanvasGeometry& geometry);
    // Leaves the page's scrolling body without rows.
    static void buildLanguage(engine::Node* window, SettingController* settings, const lobby_build::CanvasGeometry& geometry);
    // Adds a TableDesignController to the page itself, which handles the deck choice, Apply and
    // Cancel, while the back button stays with the SettingController.
    static void buildTableDesign(engine::Node* window, SettingController* settings, const lobby_build::CanvasGeometry& geometry);
    static void buildGamePlay(engine::Node* window, SettingController* settings, const lobby_build::CanvasGeometry& geometry);
    // The PlayingTools menu already exists when this runs, as buildMenus comes first.
    static void buildPlayingTools(engine::Node* window, SettingController* settings, const lobby_build::CanvasGeometry& geometry);
    static void buildAllInOptions(engine::Node* window, SettingController* settings, const lobby_build::CanvasGeometry& geometry);
    static void buildBuyInAndTopUp(engine::Node* window, SettingController* settings, const lobby_build::CanvasGeometry& geometry);
    static void buildSounds(engine::Node* window, SettingController* settings, const lobby_build::CanvasGeometry& geometry);
    static void buildDisableGames(engine::Node* window, SettingController* settings, const lobby_build::CanvasGeometry& geometry);
};
