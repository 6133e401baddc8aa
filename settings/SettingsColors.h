// The skin colours of the settings window, read from the colour configuration with a built-in
// default beside each key.
#pragma once

#include "platform/ui/Color.h"

#include <initializer_list>
#include <string_view>

namespace engine {
class Node;
}

class SettingsColors {
public:
    SettingsColors() = delete;

    // True once a colour configuration is loaded; without one the pages keep their laid-out
    // colours.
    static bool isLoaded();
    // The colour under a path of sections ending in its key ({"settings", "gamePlay", "check"}).
    // A missing section or key gives the default; a text that is not a colour gives transparent
    // black, as every colour text of the configuration does.
    static engine::Color at(std::initializer_list<std::string_view> path, std::string_view fallback);
    // A page's frame: its background and header from "common"/"mainBg", its back arrow from
    // "settings"/"backBtn", and the image at `cancelPath` (when there is one) in `cancel`.
    static void paintPageFrame(engine::Node* page, std::string_view cancelPath, engine::Color cancel);
};
