// The client's table scene on a phone-shaped screen of 500 by 1000 pixels (a camera of size 5 shows
// 100 pixels per world unit), with tables opened in slots 0 upwards and touches from the screen.
#pragma once

#include "core/Global.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "session/GamesApiConnect.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/MultiTable.h"
#include "table/scene/MultiTableBarView.h"
#include "table/scene/Tessary.h"
#include "tests/support/TableSceneFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace testtable {

class TableFixture : public testsupport::TableSceneFixture {
protected:
    static constexpr int kScreenWidth = 500;
    static constexpr int kScreenHeight = 1000;
    // The lobby the last table returns to; loading it is what the test looks for.
    static constexpr const char* kLobby = "IntroScene";

    TableFixture()
    {
        // The global state reads the packaged language tables in its first frame.
        state = engine.scenes().createRoot("GlobalRoot")->addComponent<Global>();
        engine.services().device().setScreenSize({kScreenWidth, kScreenHeight});
        engine.scenes().registerScene(kLobby, [](engine::Engine&) {});
    }

    // Enters the scene and opens `count` cash tables, game 200 + slot, in slots 0 upwards; slot 0
    // takes the scene's own view. `bound` tables get server channel 40 + slot.
    void openTables(int count, int bound = -1)
    {
        enterTableScene();
        // The table entered from the lobby is replaced by the fixture's own.
        scene.connect->removeChannelAll();
        bound = bound < 0 ? count : bound;
        for (int32_t slot = 0; slot < count; ++slot) {
            ASSERT_EQ(scene.connect->addNewChannel(200 + slot, slot + 1, -1, slot == 0, -1, "Cash"), slot);
            if (slot < bound) {
                tessary()->channelList.bySlot(slot)->connectChannel = 40 + slot;
            }
        }
        bridge.clear();
    }

    // A world point of the camera's view as a screen point (pixels, y up).
    engine::Vec2 screenOf(engine::Vec2 world) const
    {
        return tessary()->mainCamera()->worldToScreenPoint(world, {kScreenWidth, kScreenHeight});
    }

    // A press and a release, each delivered in a frame of its own.
    void touch(engine::Vec2 from, engine::Vec2 to)
    {
        engine.services().events().touchBegan(from);
        runner.frame();
        engine.services().events().touchEnded(to);
        runner.frame();
    }

    // The move and the focus change it starts run to their end.
    void finishFocusChange() { runner.advance(Tessary::kCameraAniDuration); }

    MultiTableBarView* bar() const { return scene.multiTableBar; }
    MultiTable* mini(int32_t slot) const { return bar()->miniTable(slot); }
    CtrUI* ctrUI() const { return scene.ctrUI; }
    float cameraX() const { return tessary()->mainCamera()->position().x; }
    bool wentToLobby() const { return engine.scenes().isLoadPending(); }

    Global* state = nullptr;
};

} // namespace testtable
