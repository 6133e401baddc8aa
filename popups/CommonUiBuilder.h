// Builds a common UI root in code: the dim, the spinner, the message box, the password box and
// the panels of every other popup, the one-time-password box among them.
#pragma once

namespace engine {
class Node;
}

// Screens are made in code, so the root's nodes are made here (each popup builds its own panel)
// and the popup components are put on the root after them; the components find their parts by
// path.
class CommonUiBuilder {
public:
    // The root is a new child of `parent`, active, with its panels hidden.
    static engine::Node* build(engine::Node* parent);

private:
    static void buildDimAndSpinner(engine::Node* root);
    static void buildMessageBox(engine::Node* root);
    static void buildPrivateBox(engine::Node* root);
    static void buildOTPBox(engine::Node* root);
    static void buildSheetPanels(engine::Node* root);
    static void connectControls(engine::Node* root);
};
