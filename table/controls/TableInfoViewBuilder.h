// The table scene's top bar: a screen canvas above the tables with the home button at its top left,
// the avatar with the cash balance (or, while the player sits at the shown table, the leave
// button) in the middle and the settings button at its top right.
#pragma once

#include <string_view>

namespace engine {
class Node;
}

class TableInfoViewBuilder {
public:
    // The parts' paths below the bar.
    static constexpr std::string_view kHomeButton = "HomeButton";
    static constexpr std::string_view kSettingsButton = "SettingsButton";
    static constexpr std::string_view kAvatar = "Avatar";
    static constexpr std::string_view kBalanceText = "Avatar/Balance";
    static constexpr std::string_view kXButton = "XButton";
    // Where the buttons stand in the bar's canvas on the 540 by 960 screen it was drawn for: their
    // height, and how far the side buttons' centres stand in from the edges.
    static constexpr float kButtonY = 905;
    static constexpr float kButtonInsetX = 140;

    // The bar's node with its canvas and buttons; the caller adds the bar's controller, which the
    // buttons call through the bar's static instance.
    static engine::Node* build(engine::Node* parent);
};
