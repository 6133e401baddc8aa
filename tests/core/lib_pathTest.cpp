// Closing a table window: drop one table of several, or leave and go back to the lobby.
#include "core/lib_path.h"
#include "platform/log/LogCapture.h"
#include "server/SocketController.h"
#include "session/GamesApiConnect.h"
#include "table/controls/TableInfoViewController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "tests/support/TableSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LibPathTest : public testsupport::TableSceneFixture {
protected:
    // A fresh table scene with `count` cash tables in slots 0 upwards, bound to server channels
    // 20 upwards; the scene's own view holds slot 0.
    void openTables(int count)
    {
        if (!engine.scenes().hasScene("IntroScene")) {
            engine.scenes().registerScene("IntroScene", [](engine::Engine&) {});
        }
        enterTableScene();
        for (int slot = 0; slot < count; ++slot) {
            ASSERT_EQ(scene.connect->addNewChannel(200 + slot, 1, -1, slot == 0, -1, "Cash"), slot);
            scene.tessary->channelList.bySlot(slot)->connectChannel = 20 + slot;
        }
        socket = scene.bridge;
        capture.clear();
        bridge.clear();
    }

    // Slot 1's table was closed on its own: its view is gone while the scene stays.
    bool leftAlone() const { return scene.tessary->viewAt(1) == nullptr && !wentToLobby(); }
    // A leave for slot 1 went to the bridge, or was refused for want of one.
    bool sentLeave() const
    {
        for (const std::string& packet : bridge.described()) {
            if (packet.rfind("Leave", 0) == 0) {
                return true;
            }
        }
        return capture.contains("\"Leave\" for slot 1");
    }
    bool wentToLobby() const { return engine.scenes().isLoadPending(); }

    engine::log::LogCapture capture;
    SocketController* socket = nullptr;
};

TEST_F(LibPathTest, OneOfSeveralTablesClosesAlone)
{
    openTables(2);
    socket->isConnected = true;
    lib_path::closeWindow(1);
    EXPECT_TRUE(leftAlone());
    EXPECT_TRUE(sentLeave());
    EXPECT_NE(scene.tessary->viewAt(0), nullptr);
}

TEST_F(LibPathTest, LastTableLeavesForTheLobby)
{
    struct Row {
        int tables;
        bool connected;
    };
    for (const Row row : { Row { 2, false }, Row { 1, true }, Row { 1, false } }) {
        SCOPED_TRACE(std::to_string(row.tables) + " tables, connected " + std::to_string(row.connected));
        if (row.tables == 1) {
            // The single open table sits in slot 1.
            openTables(2);
            scene.tessary->channelList.remove(0);
        } else {
            openTables(row.tables);
        }
        socket->isConnected = row.connected;
        lib_path::closeWindow(1);
        EXPECT_FALSE(leftAlone());
        EXPECT_TRUE(sentLeave());
        EXPECT_TRUE(wentToLobby());
    }
}

TEST_F(LibPathTest, NoTableNoAction)
{
    openTables(2);
    socket->isConnected = true;
    for (int32_t channel : { -1, 2, 3, 4 }) {
        lib_path::closeWindow(channel);
    }
    EXPECT_NE(scene.tessary->viewAt(0), nullptr);
    EXPECT_NE(scene.tessary->viewAt(1), nullptr);
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_FALSE(wentToLobby());
}

TEST_F(LibPathTest, MissingBridgeCountsAsNoConnection)
{
    openTables(2);
    scene.root->destroyComponent(socket);
    runner.frame();
    ASSERT_EQ(SocketController::socketManager, nullptr);
    lib_path::closeWindow(1);
    EXPECT_FALSE(leftAlone());
    EXPECT_TRUE(sentLeave());
    EXPECT_TRUE(wentToLobby());
}

} // namespace
