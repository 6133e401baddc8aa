// The table scene's root: the four table slots, the open-table registry, the focus with the
// camera move between tables, the swipe gestures and the close confirmation.
#pragma once

#include "platform/json/Json.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"
#include "platform/time/ElapsedTime.h"
#include "table/scene/ChannelRegistry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class GameView;
class MultiTableBarView;
class TableInfoViewController;

namespace engine {
class Camera;
struct ScreenSize;
class Node;
} // namespace engine

// The table views lie side by side in one world row, 6 world units apart; the main camera shows
// one of them. The scene's own view (the child "GameView") is slot 0; the other views are made
// from the table-view template. The scene's top bar ("TableInfoView"), multi-table bar
// ("MultiTableBar") and camera ("Main Camera") are children of the root, built before it.
class Tessary : public engine::Component {
public:
    static constexpr int kSlotCount = ChannelRegistry::kSlotCount;
    static constexpr float kTableSpacing = 6;
    static constexpr float kTableOffsetX = -0.15F;
    static constexpr float kTableY = -0.77F;
    static constexpr float kTableYOnIos = -0.97F;
    // A move lasts this long nominally; the focus changes this much before its end (at 0.47 s).
    static constexpr float kCameraAniDuration = 1.02F;
    static constexpr float kFocusLead = 0.55F;
    static constexpr int kFrontSortingOrder = 10;
    // An upward swipe closes the table only between these world heights.
    static constexpr float kSwipeBandBottom = -1.8F;
    static constexpr float kSwipeBandTop = 4.9F;
    static constexpr float kTallCameraSize = 6;
    static constexpr float kCameraSize = 5;
    // The width in world units, centred on the table, the camera always shows: the rail and the
    // side seats' plates with a margin. The table stands `kTableOffsetX` beside the camera, so
    // the camera shows that much more on either side.
    static constexpr float kShownTableWidth = 5.0F;
    // The world height the multi-table bar's lower edge keeps to, just above the top seat's
    // plate, whatever the screen's shape.
    static constexpr float kBarAnchorY = 3.55F;

    // The one instance of the loaded table scene; null outside it.
    static Tessary* tessary;

    // The view placed in the scene (slot 0 when the scene loads); null once that table is left.
    GameView* gameView = nullptr;
    TableInfoViewController* tableInfoView = nullptr;
    // The table-view template.
    using ViewTemplate = engine::Node* (*)(engine::Node* parent, const std::string& name);
    ViewTemplate gViewPrefab = nullptr;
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
    // A focus change is running.
    bool isChannelChanging = false;
    MultiTableBarView* multiTableBarView = nullptr;
    bool isMovedCamera = false;
    engine::Vec2 targetCamera;
    float movePerDistanceCamera = 0;
    float timePassedForCamera = 0;
    // `timePassedForCamera` summed exactly, so the focus changes in the frame that reaches it.
    engine::ElapsedTime cameraElapsed;
    float cameraAniDuration = 0;
    // {"id": a nickname, "avatar": an avatar number as text}.
    std::vector<engine::Json> proPlayerList;
    engine::Vec2 touchBeganPos;
    engine::Vec2 touchEndedPos;
    engine::Vec2 touchDif;
    float swipeSensitivity = 40;
    int32_t targetChannel = -1;

    // The view of a slot, or null for a slot outside 0..3 or without a table.
    GameView* viewAt(int32_t slot) const;
    // The slot of a view, or -1.
    int32_t slotOf(const GameView* view) const;
    // The focused table's view of the loaded table scene; null outside it or when the focused
    // slot holds no table. While the focus moves away from a table that was left, the table the
    // focus moves to.
    static GameView* focusedTable();
    // The scene's camera, or null.
    engine::Camera* mainCamera() const;
    // The focused table's message box is up as the new-version notice; focus changes wait.
    bool isLiveUpdatePopupShown() const;

    // Makes the slot's view from the template and places it; null for a slot outside 0..3.
    GameView* addGameView(int32_t slot);
    // Destroys the slot's view; its waits and routines end at once.
    void removeGameView(int32_t slot);
    // Moves the focus to a slot's table, unless one of the guards holds.
    void changeChannel(int32_t slot);
    // Starts the camera move to the slot.
    void changeGameTable(int32_t slot);
    // Brings the table of a slot into view by hand, through the bar.
    void swipeAndTouchUpForChannelMove(int32_t slot);
    // The top bar's close button and the back key.
    void closeTable();
    // Asks before closing the shown table.
    void swipeUpForCloseTable();
    // The press and the release of the last touch both lay in the swipe band.
    bool isSwipeArea() const;
    // Recognises the swipes of this frame.
    void Swipe();
    void UpdateViewWithReferenceResolution();
    void UpdateProPlayerList();
    void AddProPlayer(const std::string& id, const std::string& avatar);
    const std::vector<engine::Json>& GetProPlayerList() const { return proPlayerList; }

    // The pro-player table of the packaged configuration.
    static constexpr std::string_view kProPlayerFile = "local_www/config/pro-players.json";

protected:
    void awake() override;
    void start() override;
    void update(double deltaTime) override;
    // Touches and swipes come with the frames input wakes; only the camera's slide needs more.
    bool updateNeedsFrames() const override { return isMovedCamera; }

private:
    // The screen size the camera was last fitted to.
    int m_laidOutWidth = -1;
    int m_laidOutHeight = -1;

    void moveCamera(double deltaTime);
    // Scales the top bar and the multi-table bar so their layout stays on the screen, and moves
    // them to stand above the table as the camera shows it.
    void placeBars(const engine::ScreenSize& screen, float orthographicSize);
    // Where the camera stands to show a slot's table.
    float viewX(int32_t slot) const;
    static bool isOnIosDevice(const engine::Engine& engine);
};
