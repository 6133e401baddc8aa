// The table scene's root: the four table slots, the open-table registry and the focus.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <array>
#include <cstdint>
#include <vector>

class GameView;

class Tessary : public engine::Component {
public:
    static constexpr int kSlotCount = 4;

    // The one instance of the loaded table scene; null outside it.
    static Tessary* tessary;

    // The table view of each slot, or null.
    std::array<GameView*, kSlotCount> gView{};
    // One entry per open table.
    std::vector<engine::Json> channelList;
    std::vector<engine::Json> registeredGames;
    std::vector<engine::Json> tryJoinWithJackpotChannel;
    // The slot that has the focus.
    int32_t gameChannel = 0;

    // The view of a slot, or null for a slot outside 0..3 or without a table.
    GameView* viewAt(int32_t slot) const;

protected:
    void awake() override;
    void onDestroy() override;
};
