// One table view: the components and parts of one open table.
#pragma once

#include "platform/scene/Component.h"
#include "session/DelayPacketQueue.h"

#include <cstdint>
#include <string>

class BoardCardLayer;
class CommonUiLoading;
class CommonUiPopup;
class FrameView;
class PlayView;
class padViewController;
class tableView;
class gameModel;
class tournamentModel;

namespace engine {
class Node;
}

class GameView : public engine::Component {
public:
    // The model component on the same node.
    gameModel* model() const;
    // The tournament model on the same node, or null.
    tournamentModel* tournament() const;
    // The root node of this table's popups (the node with the common UI root controller), or null.
    engine::Node* commonUiRootPanel() const;

    // The seats of this table, the table's own message box and spinner; null when missing.
    PlayView* playerView() const;
    CommonUiPopup* messagePopup() const;
    CommonUiLoading* loadingSpinner() const;
    // The board, the action pad, the felt and the frame animations of this table; null when
    // missing.
    BoardCardLayer* boardCardLayer() const;
    padViewController* padView() const;
    ::tableView* tableView() const;
    FrameView* frameView() const;

    // Tells every component of the table view its slot ("onChannel" with the slot).
    void broadcastOnChannel(int32_t slot);

    // The latest packets' texts, kept for error reports.
    std::string messageBuffer;
    // The table's delayed packet queue; a new one is given whenever the slot gets a table.
    DelayPacketQueue delayQueue;
};
