// Closing a table window: drop one table of several, or leave and go back to the lobby.
#include "core/lib_path.h"
#include "platform/log/LogCapture.h"
#include "server/SocketController.h"
#include "session/GamesApiConnect.h"
#include "table/controls/TableInfoViewController.h"
#include "table/scene/CtrUI.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "tests/support/ClientFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LibPathTest : public testsupport::ClientFixture {
protected:
    LibPathTest()
    {
        tessary = root->addComponent<Tessary>();
        root->addComponent<CtrUI>();
        socket = root->addComponent<SocketController>();
        socket->onPacketSent.connect([this](int32_t channel, const std::string& type, const engine::Json&) {
            sentPackets.push_back(type + "@" + std::to_string(channel));
        });
        root->addComponent<GamesApiConnect>();
        root->addComponent<TableInfoViewController>();
        // The first frame starts the session, which builds its registry afresh; the tests set
        // their own tables afterwards.
        runner.frame();
    }

    void openTables(int count)
    {
        for (int slot = 0; slot < count; ++slot) {
            engine::Node* node = root->createChild("Table" + std::to_string(slot));
            tessary->gView[static_cast<size_t>(slot)] = node->addComponent<GameView>();
            ChannelEntry entry;
            entry.connectChannel = 20 + slot;
            tessary->channelList.add(entry);
        }
    }

    bool leftAlone() const { return capture.contains("leaveChannel slot 1 connected"); }
    // A leave for slot 1 went to the bridge, or was refused for want of one.
    bool sentLeave() const
    {
        for (const std::string& packet : sentPackets) {
            if (packet.rfind("Leave@", 0) == 0) {
                return true;
            }
        }
        return capture.contains("\"Leave\" for slot 1");
    }
    bool wentToLobby() const { return capture.contains("goLobby"); }

    engine::log::LogCapture capture;
    Tessary* tessary = nullptr;
    SocketController* socket = nullptr;
    std::vector<std::string> sentPackets;
};

TEST_F(LibPathTest, OneOfSeveralTablesClosesAlone)
{
    openTables(2);
    socket->isConnected = true;
    lib_path::closeWindow(1);
    EXPECT_TRUE(leftAlone());
    EXPECT_FALSE(sentLeave());
    EXPECT_FALSE(wentToLobby());
}

TEST_F(LibPathTest, LastTableLeavesForTheLobby)
{
    struct Row {
        int tables;
        bool connected;
    };
    for (const Row row : { Row { 2, false }, Row { 1, true }, Row { 1, false } }) {
        SCOPED_TRACE(std::to_string(row.tables) + " tables, connected " + std::to_string(row.connected));
        tessary->gView = {};
        tessary->channelList.clear();
        capture.clear();
        sentPackets.clear();
        if (row.tables == 1) {
            // The single open table sits in slot 1.
            openTables(2);
            tessary->channelList.remove(1);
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
    EXPECT_FALSE(capture.contains("leaveChannel"));
    EXPECT_TRUE(sentPackets.empty());
    EXPECT_FALSE(wentToLobby());
}

TEST_F(LibPathTest, MissingBridgeCountsAsNoConnection)
{
    openTables(2);
    root->destroyComponent(socket);
    runner.frame();
    ASSERT_EQ(SocketController::socketManager, nullptr);
    lib_path::closeWindow(1);
    EXPECT_FALSE(leftAlone());
    EXPECT_TRUE(sentLeave());
    EXPECT_TRUE(wentToLobby());
}

} // namespace
