// Building the my-tournaments view and its row template.
#pragma once

namespace engine {
class Node;
}

class MyTournamentsController;

class MyTournamentsBuilder {
public:
    // Adds the controller to the view and builds the two lists under it.
    static MyTournamentsController* buildView(engine::Node* view);
    static engine::Node* buildRow(engine::Node* container);
};
