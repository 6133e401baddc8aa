// Building the jackpot lobby view and its row templates.
#pragma once

#include "platform/scene/Vec2.h"

namespace engine {
class Node;
}

class JackpotsController;

class JackpotsBuilder {
public:
    // Adds the controller to the view and builds its parts under it.
    static JackpotsController* buildView(engine::Node* view);
    static engine::Node* buildRow(engine::Node* contents);
    static engine::Node* buildWaitingRow(engine::Node* contents);

private:
    static void buildZulvaneArea(engine::Node* tableBody, JackpotsController* list, engine::Vec2 body);
};
