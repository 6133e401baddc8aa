// The in-process local network of the run command.
#include "app/LocalNetworkRun.h"

#include "app/DemoSignIn.h"
#include "app/DemoTableOpening.h"
#include "core/Global.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/files/PackagedFiles.h"
#include "platform/log/Log.h"

#include <string_view>

namespace {

// The packaged documents that name the back-end's and the game server's addresses.
constexpr std::string_view kAddressFiles[] = {"local_www/config/website-config.js", "local_www/skin-info/mobile-skin.json"};

} // namespace

LocalNetworkRun::LocalNetworkRun(engine::Engine& engine)
    : m_engine(engine)
{
}

LocalNetworkRun::~LocalNetworkRun()
{
    // Harmless after an earlier stop, such as the one at the end of main, because stopping clears
    // the network pointer.
    stop();
}

std::string LocalNetworkRun::withLoopbackPort(std::string_view text, uint16_t port)
{
    constexpr std::string_view kHost = "127.0.0.1:";
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(kHost); at != std::string_view::npos; at = text.find(kHost, from)) {
        std::size_t digits = at + kHost.size();
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
            ++digits;
        }
        result.append(text.substr(from, at - from));
        result.append(kHost);
        if (digits > at + kHost.size()) {
            result.append(std::to_string(port));
        }
        // The search goes on behind the old digits in the source text, so a port just written is
        // not scanned again.
        from = digits;
    }
    result.append(text.substr(from));
    return result;
}

// The network is kept in the member only once it listens and both address files are replaced.
// After a failed first start the port therefore still reads 0 and stopping does nothing. An
// unknown account is no failure: it is logged and the run goes on without a sign-in.
bool LocalNetworkRun::start(const std::filesystem::path& scenarioFile, const std::string& userId)
{
    std::string error;
    std::optional<localnet::Scenario> scenario = localnet::Scenario::fromFile(scenarioFile, &error);
    if (!scenario) {
        engine::log::error("local network: cannot read " + scenarioFile.string() + ": " + error);
        return false;
    }
    auto network = std::make_unique<localnet::LocalNetwork>();
    if (!network->start(*scenario)) {
        engine::log::error("local network: cannot listen on a loopback port");
        return false;
    }
    engine::PackagedFiles& files = m_engine.services().packagedFiles();
    // The port is known only once the network listens, so the files are rewritten after its start.
    // Whoever reads the addresses has to do so after this loop.
    for (std::string_view path : kAddressFiles) {
        const std::optional<std::string> text = files.readText(path);
        if (!text || !files.replaceText(path, withLoopbackPort(*text, network->httpPort()))) {
            engine::log::error("local network: " + std::string(path) + " cannot be pointed at the local network");
            network->stop();
            return false;
        }
    }
    network->attach(m_engine);
    engine::log::info("local network: serving " + network->baseUrl() + " (game server " + network->gameServerUrl() + ")");
    m_network = std::move(network);
    if (!userId.empty()) {
        for (const localnet::Account& account : scenario->accounts) {
            // An account without a password is passed over, as the login form could not be filled
            // in for it.
            if (account.id == userId && !account.password.empty()) {
                m_userId = account.id;
                m_password = account.password;
                break;
            }
        }
        if (m_userId.empty()) {
            engine::log::warn("local network: the scenario has no account " + userId + " with a password; nobody signs in");
        }
    }
    if (!m_userId.empty()) {
        const std::string id = m_userId;
        const std::string password = m_password;
        // The handler reaches the engine through this object, which therefore has to outlive the
        // last scene load.
        m_engine.scenes().sceneLoaded.connect([this, id, password](const std::string& name) {
            // Checked at each lobby load: coming back from a table with a token still held adds no
            // second sign-in.
            if (name == SceneNames::kLobbyScene && (Global::global == nullptr || Global::global->internalToken.empty())) {
                auto* signIn = m_engine.scenes().createRoot("DemoSignIn")->addComponent<DemoSignIn>();
                signIn->userId = id;
                signIn->password = password;
            }
        });
    }
    const engine::Json table = scenario->demo["openTable"];
    if (table.isObject()) {
        // One flag for all lobby loads of the run. If the lobby is loaded again before the table
        // was opened, a new component waits with the same flag, and the table still opens only
        // once.
        auto opened = std::make_shared<bool>(false);
        m_engine.scenes().sceneLoaded.connect([this, table, opened](const std::string& name) {
            if (name == SceneNames::kLobbyScene && !*opened) {
                auto* opening = m_engine.scenes().createRoot("DemoTableOpening")->addComponent<DemoTableOpening>();
                opening->row = table;
                // Has to be set before the component's first update, which takes a null flag as a
                // reason to stop.
                opening->opened = opened;
            }
        });
    }
    return true;
}

void LocalNetworkRun::stop()
{
    if (m_network) {
        // Detached from the engine first, so the frame loop no longer serves the network when it
        // stops.
        m_network->detach();
        m_network->stop();
        m_network.reset();
    }
}
