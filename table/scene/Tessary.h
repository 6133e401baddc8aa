// The table scene's root: the four table slots, the open-table registry and the focus.
#pragma once

#include "platform/scene/Component.h"
#include "table/scene/ChannelRegistry.h"

#include <array>
#include <cstdint>
#include <vector>

class GameView;
class MultiTableBarView;

class Tessary : public engine::Component {
public:
    static constexpr int kSlotCount = ChannelRegistry::kSlotCount;

    // The one instance of the loaded table scene; null outside it.
    static Tessary* tessary;

    // The table view of each slot, or null.
    std::array<GameView*, kSlotCount> gView{};
    // One entry per open table.
    ChannelRegistry channelList;
    // Further tables to open, first in, first out.
    std::vector<PendingRegisteredGame> registeredGames;
    // One record per jackpot re-join sent from a table.
    std::vector<PendingJackpotJoin> tryJoinWithJackpotChannel;
    // The slot that has the focus.
    int32_t gameChannel = 0;

    // The view of a slot, or null for a slot outside 0..3 or without a table.
    GameView* viewAt(int32_t slot) const;
    // The focused table's view of the loaded table scene; null outside it or when the focused
    // slot holds no table.
    static GameView* focusedTable();
    // The multi-table bar of the scene, or null.
    MultiTableBarView* multiTableBarView() const;

    // Makes the table view of a slot: the view with its game and tournament models, its seats and
    // its own message box and spinner. Returns null for a slot outside 0..3.
    GameView* addGameView(int32_t slot);
    // Brings the table of a slot into view, unless the shown table's box is the live-update popup.
    void swipeAndTouchUpForChannelMove(int32_t slot);

protected:
    void awake() override;
    void onDestroy() override;
};
