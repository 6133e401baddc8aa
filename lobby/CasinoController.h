// The casino view: its three entries (casino, slots, live dealer), which open the network's
// pages in the system browser.
#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace engine {
class Node;
}

class CasinoController : public engine::Component {
public:
    engine::Node* classic = nullptr;
    engine::Node* slots = nullptr;
    engine::Node* liveDealer = nullptr;
    bool isColorInitialized = false;

    static constexpr std::string_view CASINO = "casino";
    static constexpr std::string_view SLOTS = "slots";
    static constexpr std::string_view LIVE_DEALER = "liveDealer";

    // Asks the page address of the entry and opens it in the browser.
    void onClickCasinoBtn(const std::string& btn);

    // The picture set of the entries' logos for a profile language: "Casino/Casino", followed by
    // "_" and the language unless it is "eng" or absent. A language that is not a short code of
    // letters is taken as absent, so an outside text never chooses another folder.
    static std::string pictureSetFor(const std::string& language);

protected:
    void start() override;
    void onEnable() override;
};
