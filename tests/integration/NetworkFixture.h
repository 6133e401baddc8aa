// A fixture with an engine on a controlled clock and the local network attached to it.
#pragma once

#include "core/Global.h"
#include "lobby/LobbyController.h"
#include "lobby/LoginButton.h"
#include "localnet/LocalNetwork.h"

#include "platform/engine/Services.h"
#include "platform/files/PackagedFiles.h"
#include "platform/ui/InputField.h"
#include "platform/webview/ConnectorPageSettings.h"
#include "server/SocketController.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testintegration {

class NetworkFixture : public testsupport::ClientFixture {
protected:
    NetworkFixture() { wallClock->setFollowsEngine(false); }

    // Starts the local network on a free port, polled by the test's engine.
    void startNetwork(const char* scenario)
    {
        ASSERT_TRUE(network.start(engine::Json::parse(scenario))) << scenario;
        network.attach(engine);
    }

    // Frames until the condition holds; bounded so a dead server fails the test instead of
    // hanging it.
    bool frameUntil(const std::function<bool()>& condition, double maxSeconds = 5.0)
    {
        return runner.advanceUntil(condition, maxSeconds);
    }

    // The packaged files as shipped, copied, with the loopback addresses moved to this test's
    // network; the engine reads them and its connector pages reach this game server.
    void packageForNetwork()
    {
        const std::filesystem::path source = testsupport::sourceDir() / "local_www";
        std::filesystem::copy(source, packaged / "local_www", std::filesystem::copy_options::recursive);
        for (const char* file : {"local_www/config/website-config.js", "local_www/skin-info/mobile-skin.json"}) {
            std::ifstream in(source.parent_path() / file, std::ios::binary);
            std::ostringstream read;
            read << in.rdbuf();
            std::string text = read.str();
            const std::string to = network.baseUrl();
            for (const char* port : {"18080", "18090"}) {
                const std::string from = std::string("http://127.0.0.1:") + port;
                for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
                    text.replace(at, from.size(), to);
                }
            }
            std::ofstream(packaged / file, std::ios::binary | std::ios::trunc) << text;
        }
        engine.services().packagedFiles().setRoot(packaged.path());
        engine.services().pageSettings().serverUrls["local"] = network.gameServerUrl();
    }

    // Loads the lobby scene and signs an account in through its login form, as a person would.
    void logInThroughTheForm(LobbyController*& lobby, const std::string& id = "demo", const std::string& password = "demo1234")
    {
        engine.scenes().loadScene("IntroScene");
        ASSERT_TRUE(frameUntil([&] { return SocketController::socketManager != nullptr && SocketController::socketManager->webViewLoaded; }));
        ASSERT_NE(lobby, nullptr);
        LoginButton* form = lobby->node()->getComponent<LoginButton>();
        form->inputId->setText(id);
        form->inputPassword->setText(password);
        form->OnClickLogIn();
        ASSERT_TRUE(frameUntil([&] { return Global::global->currentIntroView == LobbyMenu::Intro; }));
    }

    localnet::LocalNetwork network;
    testsupport::ScratchFolder packaged;
};

} // namespace testintegration
