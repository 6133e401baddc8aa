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

    // The bar's node with its canvas and button; the caller adds the bar's controller, which the
    // button calls through the bar's static instance.
    static engine::Node* build(engine::Node* parent);
};
