// A collapsible section header of the cash, tournament and sit-and-go filter panels.
#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace engine {
class Button;
class Node;
} // namespace engine

// Tells the nearest filter panel above it to show or hide the section named by `menuType`.
class MainMenuController : public engine::Component {
public:
    engine::Button* menuPanel = nullptr;
    // The arrows shown while the section is closed and while it is open.
    engine::Node* openButtonImg = nullptr;
    engine::Node* closeButtonImg = nullptr;
    std::string menuType;
    bool isExpanded = false;

    // Flips the section and tells the panel.
    void OnClickRow();

protected:
    void start() override;
};
