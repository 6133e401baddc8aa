// The table scene's top bar: a screen canvas above the tables with the settings button at its top
// right corner.
#pragma once

#include <string_view>

namespace engine {
class Node;
}

class TableInfoViewBuilder {
public:
    // The settings button's path below the bar.
    static constexpr std::string_view kSettingsButton = "SettingsButton";
    // Where the button stands in the bar's canvas on the 540 by 960 screen it was drawn for: its
    // height, and how far its centre stands in from the right edge.
    static constexpr float kButtonY = 905;
    static constexpr float kButtonInsetX = 140;

    // The bar's node with its canvas and button; the caller adds the bar's controller, which the
    // button calls through the bar's static instance.
    static engine::Node* build(engine::Node* parent);
};
