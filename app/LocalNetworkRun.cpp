// The in-process local network of the run command.
#include "app/LocalNetworkRun.h"

#include "app/DemoSignIn.h"
#include "app/DemoTableOpening.h"
#include "core/Global.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/files/PackagedFiles.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string_view>

namespace {

engine::Json readPackagedJson(const engine::PackagedFiles& files, std::string_view path, bool websiteConfig)
{
    std::string text = files.readText(path).value_or("");
    if (websiteConfig) {
        // A script assignment of one object literal written with single quotes.
        const std::size_t start = text.find('{');
        text = start == std::string::npos ? std::string() : text.substr(start);
        while (!text.empty() && text.back() != '}') {
            text.pop_back();
        }
    }
    std::replace(text.begin(), text.end(), '\'', '"');
    return engine::Json::parse(text);
}

} // namespace

LocalNetworkRun::LocalNetworkRun(engine::Engine& engine)
    : m_engine(engine)
{
}

LocalNetworkRun::~LocalNetworkRun()
{
    stop();
}

uint16_t LocalNetworkRun::loopbackPort(const std::string& url)
{
    constexpr std::string_view kHost = "://127.0.0.1:";
    const std::size_t at = url.find(kHost);
    if (at == std::string::npos) {
        return 0;
    }
    const char* begin = url.data() + at + kHost.size();
    unsigned port = 0;
    auto [end, error] = std::from_chars(begin, url.data() + url.size(), port);
    if (error != std::errc() || end == begin || port == 0 || port > 65535) {
        return 0;
    }
    return static_cast<uint16_t>(port);
}

std::set<uint16_t> LocalNetworkRun::servedPorts(const engine::PackagedFiles& files)
{
    const engine::Json website = readPackagedJson(files, "local_www/config/website-config.js", true);
    const engine::Json skin = readPackagedJson(files, "local_www/skin-info/mobile-skin.json", false);
    // The back-end and the game server each answer on the port the packaged files name, and so
    // do the skin's fallback host and game server, which the client turns to when a start-up
    // request fails.
    const engine::Json fallback = skin["fallbackInfo"];
    std::set<uint16_t> ports;
    for (const std::string& address : {website["apiHost"].asString(), skin["gsUrl"].asString(),
             fallback["host"].asString(), fallback["gsUrl"].asString()}) {
        if (uint16_t port = loopbackPort(address)) {
            ports.insert(port);
        }
    }
    return ports;
}

bool LocalNetworkRun::start(const std::filesystem::path& scenarioFile, const std::string& userId)
{
    std::string error;
    std::optional<localnet::Scenario> scenario = localnet::Scenario::fromFile(scenarioFile, &error);
    if (!scenario) {
        engine::log::error("local network: cannot read " + scenarioFile.string() + ": " + error);
        return false;
    }
    const std::set<uint16_t> ports = servedPorts(m_engine.services().packagedFiles());
    if (ports.empty()) {
        engine::log::error("local network: the packaged configuration names no loopback port");
        return false;
    }
    for (uint16_t port : ports) {
        auto network = std::make_unique<localnet::LocalNetwork>();
        if (!network->start(*scenario, port)) {
            engine::log::error("local network: port " + std::to_string(port) + " cannot be served");
            continue;
        }
        network->attach(m_engine);
        engine::log::info("local network: serving " + network->baseUrl() + " (game server " + network->gameServerUrl() + ")");
        m_networks.push_back(std::move(network));
    }
    if (!userId.empty()) {
        for (const localnet::Account& account : scenario->accounts) {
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
        m_engine.scenes().sceneLoaded.connect([this, id, password](const std::string& name) {
            if (name == SceneNames::kLobbyScene && (Global::global == nullptr || Global::global->internalToken.empty())) {
                auto* signIn = m_engine.scenes().createRoot("DemoSignIn")->addComponent<DemoSignIn>();
                signIn->userId = id;
                signIn->password = password;
            }
        });
    }
    const engine::Json table = scenario->demo["openTable"];
    if (table.isObject()) {
        auto opened = std::make_shared<bool>(false);
        m_engine.scenes().sceneLoaded.connect([this, table, opened](const std::string& name) {
            if (name == SceneNames::kLobbyScene && !*opened) {
                auto* opening = m_engine.scenes().createRoot("DemoTableOpening")->addComponent<DemoTableOpening>();
                opening->row = table;
                opening->opened = opened;
            }
        });
    }
    return !m_networks.empty();
}

void LocalNetworkRun::stop()
{
    for (const auto& network : m_networks) {
        network->detach();
        network->stop();
    }
    m_networks.clear();
}
