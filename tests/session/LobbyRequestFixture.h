// The lobby's request builders beside a bridge whose sends are recorded as the texts that go out.
#pragma once

#include "server/SocketController.h"
#include "session/Ws_common.h"
#include "session/ws_cash.h"
#include "session/ws_tournament.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/RecordingBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sessiontest {

class LobbyRequestFixture : public testsupport::ClientFixture {
protected:
    LobbyRequestFixture()
    {
        engine::Node* lobby = root->createChild("Lobby");
        bridge.attach(lobby->addComponent<SocketController>());
        cash = lobby->addComponent<ws_cash>();
        tournament = lobby->addComponent<ws_tournament>();
    }

    // "type payload" per packet sent, in order: a lobby request never has a channel.
    std::vector<std::string> sentTexts() const { return bridge.texts(); }

    testsupport::RecordingBridge bridge;
    ws_cash* cash = nullptr;
    ws_tournament* tournament = nullptr;
};

} // namespace sessiontest
