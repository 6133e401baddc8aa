// A fixture for the settings window: the client's lobby scene with its window, a signed-in
// player's preference document and a scripted back-end that takes preference and profile saves.
#pragma once

#include "core/Global.h"
#include "platform/json/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "session/PreferenceDocument.h"
#include "settings/SettingController.h"
#include "settings/SettingsLayout.h"
#include "tests/lobby/LobbyFixture.h"

#include <string>
#include <string_view>
#include <vector>

namespace testsettings {

class SettingsFixture : public testlobby::LobbyFixture {
protected:
    // An account on the packaged list of next-phase accounts.
    static constexpr const char* kNextPhaseAccount = "566bf9d7-c55a-45f8-91a6-e55e9b9b1325";

    void SetUp() override
    {
        script(200);
        enterLobby();
        state->internalToken = "internal-demo";
        state->externalId = "ext-1001";
        state->preference = PreferenceDocument::defaultDocument();
        PreferenceDocument::complete(state->preference);
    }

    SettingController* settings() const { return lobby->settingView->getComponent<SettingController>(); }

    // Shows the window as the lobby's settings entry does.
    void open()
    {
        lobby->OnClickSettings();
        runner.frames(1);
    }

    engine::Node* at(std::string_view path) const
    {
        return lobby->settingView->find(path, engine::Lookup::IncludeInactive);
    }
    bool isShown(std::string_view panel) const { return settings()->isShown(panel); }
    std::vector<std::string> shownPanels() const
    {
        std::vector<std::string> shown;
        for (engine::Node* child : lobby->settingView->children()) {
            if (child->activeSelf()) {
                shown.push_back(child->name());
            }
        }
        return shown;
    }

    // Presses a part of the window as a tap would, and lets the frame run.
    bool press(std::string_view path)
    {
        engine::Node* found = at(path);
        const bool pressed = found != nullptr && engine.services().events().press(found);
        runner.frames(1);
        return pressed;
    }
    static std::string inPanel(std::string_view panel, std::string_view path)
    {
        return std::string(panel) + "/" + std::string(path);
    }
    std::string textOf(std::string_view path) const
    {
        engine::Node* found = at(path);
        const auto* label = found != nullptr ? found->getComponent<engine::Text>() : nullptr;
        return label != nullptr ? label->text() : std::string("<missing>");
    }
    engine::Toggle* toggle(std::string_view path) const
    {
        engine::Node* found = at(path);
        return found != nullptr ? found->getComponent<engine::Toggle>() : nullptr;
    }

    // The body of the last request to a back-end path.
    std::string lastBody(const std::string& method, std::string_view path) const
    {
        std::string body = "<none>";
        for (const auto& request : http.requests()) {
            if (request.method == method && request.url == testsupport::FakeBackEnd::url(path)) {
                body = request.body;
            }
        }
        return body;
    }
    // The preference documents sent, oldest first.
    std::vector<engine::Json> sentPreferences() const
    {
        std::vector<engine::Json> sent;
        for (const auto& request : http.requests()) {
            if (request.method == "PUT" && request.url == testsupport::FakeBackEnd::url("/frontend/preference")) {
                sent.push_back(engine::Json::parse(request.body));
            }
        }
        return sent;
    }
    // The back-end's answers from now on: preference saves with that status, the profile with
    // that language (none: a profile without one), profile saves with their status.
    void script(int preferenceStatus, const char* language = "eng", int profileStatus = 200)
    {
        http.clearAnswers();
        http.answer("GET", std::string(kApiHost) + "/frontend/attributes/7301", engine::FakeHttpClient::Answer::ok("{}"));
        http.answer("POST", std::string(kApiHost) + "/frontend/logout", engine::FakeHttpClient::Answer::ok("{}"));
        backEnd.answer("PUT", "/frontend/preference", engine::FakeHttpClient::Answer::withStatus(preferenceStatus, "{}"));
        backEnd.answer("GET", "/frontend/profile",
            engine::FakeHttpClient::Answer::ok(language != nullptr ? std::string(R"({"language": ")") + language + "\"}" : "{}"));
        backEnd.answer("PUT", "/frontend/profile", engine::FakeHttpClient::Answer::withStatus(profileStatus, "{}"));
    }
    void failSaves(int status) { script(status); }
    void takeSaves() { script(200); }
    // Lets the requests made so far be answered.
    void settle() { runner.advance(0.2); }
};

} // namespace testsettings
