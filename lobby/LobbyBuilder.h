// Builds the lobby canvas in code: its views, header, footer, side navigation, filter panels,
// settings view and login view, with their controllers and buttons.
#pragma once

namespace engine {
class Engine;
class Node;
} // namespace engine

class LobbyController;

// The canvas is laid out for the screen the device reports when it is built: the canvas
// reference width across, header and footer at the top and bottom, the views between them and
// the login view over the whole screen. The common popups are built last, over everything.
class LobbyBuilder {
public:
    // Puts the lobby root and its views on `lobby` (the lobby canvas node), which the caller has
    // made a root of the lobby scene. Only the login view shows until the start-up decides.
    static LobbyController* build(engine::Node* lobby);
    // The whole lobby scene ("IntroScene"): the global state object (which survives scene loads),
    // then the lobby canvas with its root and views, the back-end clients and the server bridge
    // beside the root, where the bridge's broadcasts reach them and the screens below.
    static LobbyController* buildScene(engine::Engine& owner);

private:
    static void buildHomeView(engine::Node* lobby, LobbyController* root);
    static void buildListViews(engine::Node* lobby, LobbyController* root);
    static void buildCasinoView(engine::Node* view);
    static void buildMessageCenterView(engine::Node* view);
    static void buildHeaderAndFooter(engine::Node* lobby, LobbyController* root);
    static void buildSideNavigation(engine::Node* lobby, LobbyController* root);
    static void buildPanels(engine::Node* lobby, LobbyController* root);
    static void buildTournamentFilters(engine::Node* lobby, LobbyController* root);
    static void buildLoginView(engine::Node* lobby, LobbyController* root);
    // The references between parts built apart: the chips' list, the header's side navigation,
    // the message centre's inbox tab.
    static void connectParts(LobbyController* root);
};
