// The table scene's root: the four table slots, the open-table registry and the focus.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"

#include <array>
#include <cstdint>
#include <vector>

class GameView;
class MultiTableBarView;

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
    // The multi-table bar of the scene, or null.
    MultiTableBarView* multiTableBarView() const;

    // Makes the table view of a slot: the view with its game and tournament models, its seats and
    // its own message box and spinner. Returns null for a slot outside 0..3.
    GameView* addGameView(int32_t slot);
    // Brings the table of a slot into view, unless the shown table's box is the live-update popup.
    void swipeAndTouchUpForChannelMove(int32_t slot);

    // Tells the sound manager which table is on screen: the focused slot while the table scene is
    // loaded, none outside it. Registered once at start-up.
    static void registerSoundFocusHook();

protected:
    void awake() override;
    void onDestroy() override;
};
