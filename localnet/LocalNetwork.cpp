// The local network's server: listener, sessions, the scenario's timed steps and the records.
#include "localnet/LocalNetwork.h"

#include "localnet/GameSession.h"
#include "localnet/HttpSession.h"
#include "localnet/ServerContext.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace localnet {

namespace net = boost::asio;
using tcp = net::ip::tcp;

// Runs sockets, timed steps and the dealer's tables from whichever thread calls poll() or run(),
// with no locks. A connection enters through accept() as an HttpSession, whose requests go to the
// back-end and whose game upgrades become GameSessions; both reach the shared parts and the timers
// through the ServerContext this struct implements. Delayed work waits in timers until fireDue()
// runs it. start() builds the parts and opens the listener, stop() drains them, and attach() puts
// the whole on an engine's frame loop and clock.
struct LocalNetwork::Impl : ServerContext {
    struct Timed {
        int64_t dueMicros = 0;
        uint64_t sequence = 0;
        std::function<void()> action;
    };

    // Declared before the acceptor and so destroyed after it, as an Asio object must not outlive
    // its context.
    net::io_context context;
    std::unique_ptr<tcp::acceptor> acceptor;
    // Never null, so the path, the URLs and scenario() can be read before the first start().
    std::unique_ptr<Scenario> scenario = std::make_unique<Scenario>();
    std::unique_ptr<BackEnd> backEndPart;
    std::unique_ptr<GameServer> gameServerPart;
    uint16_t port = 0;
    bool running = false;
    engine::Engine* engine = nullptr;
    uint64_t hookId = 0;
    uint64_t wakeId = 0;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::vector<Timed> timers;
    uint64_t lastSequence = 0;
    std::vector<RecordedRequest> requests;
    std::vector<std::string> frames;
    // Weak on purpose of lifetime: a session lives through its own pending operations and timers,
    // and these lists only let stop() and the client calls find it.
    std::vector<std::weak_ptr<HttpSession>> httpSessions;
    std::vector<std::weak_ptr<GameSession>> gameSessions;

    net::io_context& io() override { return context; }

    // Follows the engine's time while attached, so scripted delays keep step with its frames;
    // otherwise it counts real time since construction.
    int64_t nowMicros() const
    {
        if (engine != nullptr) {
            return engine->time().timeMicros();
        }
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    }

    int64_t wallMillis() const override
    {
        if (engine != nullptr) {
            return engine->wallClock().nowUtcMillis();
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

    // The action never runs inside this call, only from fireDue(). A negative delay counts as
    // zero, and the sequence number keeps steps with the same due time in the order they were
    // scheduled.
    void schedule(double delaySeconds, std::function<void()> action) override
    {
        timers.push_back(Timed{nowMicros() + engine::Time::toMicros(std::max(0.0, delaySeconds)), ++lastSequence, std::move(action)});
    }

    BackEnd& backEnd() override { return *backEndPart; }
    GameServer& gameServer() override { return *gameServerPart; }
    const std::string& gamePath() const override { return scenario->gameServer.path; }
    void recordRequest(RecordedRequest request) override { requests.push_back(std::move(request)); }
    void recordPacket(const std::string& text) override { frames.push_back(text); }

    void addGameSession(const std::shared_ptr<GameSession>& session) override
    {
        std::erase_if(gameSessions, [](const std::weak_ptr<GameSession>& entry) { return entry.expired(); });
        gameSessions.push_back(session);
    }

    // Returns owning pointers, so a session that closes while the caller walks the list stays
    // valid until the end.
    std::vector<std::shared_ptr<GameSession>> liveGameSessions() const
    {
        std::vector<std::shared_ptr<GameSession>> live;
        for (const auto& weak : gameSessions) {
            if (auto session = weak.lock(); session && session->isOpen()) {
                live.push_back(session);
            }
        }
        return live;
    }

    double nowSeconds() const { return static_cast<double>(nowMicros()) / 1e6; }

    // The dealer's tables play on the server's clock.
    int runDealer()
    {
        if (!gameServerPart) {
            return 0;
        }
        dealer::Dealer& dealer = gameServerPart->dealer();
        const std::optional<double> due = dealer.nextDue();
        if (!due || *due > nowSeconds()) {
            return 0;
        }
        dealer.runDue(nowSeconds());
        return 1;
    }

    // Runs due steps in time order; steps they schedule for now run in the same call. Returns
    // how many ran.
    int fireDue()
    {
        int fired = 0;
        // The bound ends the call when a step keeps scheduling itself without delay; what is left
        // waits for the next call.
        for (int guard = 0; guard < 100000; ++guard) {
            int64_t now = nowMicros();
            auto next = std::min_element(timers.begin(), timers.end(), [](const Timed& a, const Timed& b) {
                return a.dueMicros != b.dueMicros ? a.dueMicros < b.dueMicros : a.sequence < b.sequence;
            });
            if (next == timers.end() || next->dueMicros > now) {
                return fired;
            }
            // Taken out and erased before it runs, because the action may schedule more steps, and
            // growing the vector would invalidate next.
            std::function<void()> action = std::move(next->action);
            timers.erase(next);
            action();
            ++fired;
        }
        return fired;
    }

    std::optional<int64_t> nextDueMicros() const
    {
        std::optional<int64_t> next;
        for (const Timed& timed : timers) {
            if (!next || timed.dueMicros < *next) {
                next = timed.dueMicros;
            }
        }
        if (gameServerPart) {
            if (const std::optional<double> due = gameServerPart->dealer().nextDue()) {
                // Rounded up so that the wake does not come before the dealer's time. A due time
                // of 1.2345678 s becomes 1234568 microseconds; at 1234567 runDealer() would still
                // find nothing due.
                const auto dueMicros = static_cast<int64_t>(std::ceil(*due * 1e6));
                if (!next || dueMicros < *next) {
                    next = dueMicros;
                }
            }
        }
        return next;
    }

    // Takes one connection and then arms itself again. An error or a stopped network breaks the
    // chain, and only another start() resumes it.
    void accept()
    {
        acceptor->async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
            if (error || !running) {
                return;
            }
            // Answers and frames leave at once; Nagle's wait for an acknowledgement would hold a
            // second small write for the peer's delayed acknowledgement.
            boost::system::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            auto session = std::make_shared<HttpSession>(std::move(socket), *this);
            std::erase_if(httpSessions, [](const std::weak_ptr<HttpSession>& entry) { return entry.expired(); });
            httpSessions.push_back(session);
            // The list holds only a weak pointer, so the session must have its first read pending
            // before the local pointer goes away.
            session->start();
            accept();
        });
    }

    // True when a handler or a scripted step ran.
    bool pollOnce()
    {
        // An io_context that runs out of work stops itself and then runs no handlers until it is
        // restarted.
        if (context.stopped()) {
            context.restart();
        }
        std::size_t ran = context.poll();
        ran += static_cast<std::size_t>(fireDue());
        ran += static_cast<std::size_t>(runDealer());
        // Polls again for the handlers that the steps above made ready, so their results need not
        // wait for the next frame.
        ran += context.poll();
        return ran > 0;
    }
};

LocalNetwork::LocalNetwork()
    : m_impl(std::make_unique<Impl>())
{
}

// The engine's hooks capture this object, so they must go before it does. An attached engine
// therefore has to outlive it or be detached first.
LocalNetwork::~LocalNetwork()
{
    stop();
    detach();
}

bool LocalNetwork::start(const engine::Json& scenario, uint16_t port)
{
    std::string error;
    // Parsed before the running network is touched, so a bad scenario leaves it serving as before.
    std::optional<Scenario> parsed = Scenario::fromJson(scenario, &error);
    if (!parsed) {
        engine::log::error("localnet: bad scenario: " + error);
        return false;
    }
    return start(std::move(*parsed), port);
}

bool LocalNetwork::startFile(const std::filesystem::path& file, uint16_t port)
{
    std::string error;
    std::optional<Scenario> parsed = Scenario::fromFile(file, &error);
    if (!parsed) {
        engine::log::error("localnet: bad scenario: " + error);
        return false;
    }
    return start(std::move(*parsed), port);
}

// Replaces a running network. If listening fails, the old one is already stopped and its scenario
// replaced. Recorded requests and frames carry over until clearRecords().
bool LocalNetwork::start(Scenario scenario, uint16_t port)
{
    stop();
    Impl& impl = *m_impl;
    impl.scenario = std::make_unique<Scenario>(std::move(scenario));
    impl.backEndPart = std::make_unique<BackEnd>(*impl.scenario);
    impl.backEndPart->setClock([context = &impl] { return context->wallMillis(); });
    impl.gameServerPart = std::make_unique<GameServer>(*impl.scenario, [&impl]() { return impl.nowSeconds(); });
    impl.gameServerPart->setWallClock([&impl] { return impl.wallMillis(); });
    boost::system::error_code error;
    auto acceptor = std::make_unique<tcp::acceptor>(impl.context);
    // Bound to the loopback address, so only this machine can connect. With port 0 the system
    // picks a free port, which is why the port is read back after listening.
    tcp::endpoint endpoint(net::ip::address_v4::loopback(), port);
    acceptor->open(endpoint.protocol(), error);
    if (!error) {
        acceptor->set_option(net::socket_base::reuse_address(true), error);
    }
    if (!error) {
        acceptor->bind(endpoint, error);
    }
    if (!error) {
        acceptor->listen(net::socket_base::max_listen_connections, error);
    }
    if (error) {
        engine::log::error("localnet: cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + error.message());
        return false;
    }
    impl.port = acceptor->local_endpoint().port();
    impl.acceptor = std::move(acceptor);
    impl.running = true;
    // The URLs contain the port, so this has to follow its assignment, and it comes before the
    // first connection is accepted.
    impl.backEndPart->setAddresses(baseUrl(), gameServerUrl());
    impl.accept();
    return true;
}

void LocalNetwork::stop()
{
    Impl& impl = *m_impl;
    if (!impl.running) {
        return;
    }
    // Cleared before the acceptor closes, so the aborted accept handler returns without arming
    // another accept.
    impl.running = false;
    boost::system::error_code ignored;
    impl.acceptor->close(ignored);
    for (const auto& weak : impl.httpSessions) {
        if (auto session = weak.lock()) {
            session->stop();
        }
    }
    for (const auto& weak : impl.gameSessions) {
        if (auto session = weak.lock()) {
            session->drop();
        }
    }
    // Waiting steps can own sessions through their captured pointers; dropping them here lets
    // those sessions end.
    impl.timers.clear();
    // Lets the aborted operations finish, so no session outlives the listener.
    for (int round = 0; round < 100; ++round) {
        if (impl.context.stopped()) {
            impl.context.restart();
        }
        if (impl.context.poll() == 0) {
            break;
        }
    }
    impl.httpSessions.clear();
    impl.gameSessions.clear();
    impl.acceptor.reset();
}

bool LocalNetwork::isRunning() const
{
    return m_impl->running;
}

// May be called before start(): the hook and the wake source do nothing until the network runs,
// and they stay through a stop and restart.
void LocalNetwork::attach(engine::Engine& engine)
{
    detach();
    m_impl->engine = &engine;
    m_impl->hookId = engine.addStageHook(engine::FrameStage::Network, [this](double) { poll(); });
    // The client's sockets wake the frame loop when this side answers; the scripted steps are
    // due at their times.
    m_impl->wakeId = engine.addWakeSource([this](engine::WakePlan& plan) {
        if (!m_impl->running) {
            return;
        }
        if (const std::optional<int64_t> due = m_impl->nextDueMicros()) {
            plan.at(*due);
        }
    });
}

void LocalNetwork::detach()
{
    if (m_impl->engine != nullptr) {
        m_impl->engine->removeStageHook(m_impl->hookId);
        m_impl->engine->removeWakeSource(m_impl->wakeId);
        m_impl->engine = nullptr;
    }
}

void LocalNetwork::poll()
{
    // What this side answered waits in the client's sockets, for the network stage's next round.
    if (m_impl->running && m_impl->pollOnce() && m_impl->engine != nullptr) {
        m_impl->engine->reportNetworkProgress();
    }
}

// Drives the network without an engine. Each round gives the sockets 5 ms before it looks at
// timers and tables, so a step can run about that much late, and keepRunning is asked just as
// often.
void LocalNetwork::run(const std::function<bool()>& keepRunning)
{
    Impl& impl = *m_impl;
    while (impl.running && keepRunning()) {
        if (impl.context.stopped()) {
            impl.context.restart();
        }
        impl.context.run_for(std::chrono::milliseconds(5));
        impl.fireDue();
        impl.runDealer();
    }
}

uint16_t LocalNetwork::httpPort() const
{
    return m_impl->port;
}

std::string LocalNetwork::baseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_impl->port);
}

std::string LocalNetwork::gameServerUrl() const
{
    return "ws://127.0.0.1:" + std::to_string(m_impl->port) + m_impl->scenario->gameServer.path;
}

const Scenario& LocalNetwork::scenario() const
{
    return *m_impl->scenario;
}

// Refers to the live list, which grows with later requests and empties on clearRecords(); copy
// what has to last.
const std::vector<RecordedRequest>& LocalNetwork::requests() const
{
    return m_impl->requests;
}

const std::vector<std::string>& LocalNetwork::receivedFrames() const
{
    return m_impl->frames;
}

// Parses the recorded frames anew on each call, in order of arrival, and passes over those that
// are not valid JSON.
std::vector<engine::Json> LocalNetwork::receivedPackets(std::string_view type) const
{
    std::vector<engine::Json> packets;
    for (const std::string& frame : m_impl->frames) {
        std::optional<engine::Json> packet = engine::Json::parseStrict(frame);
        if (packet && (*packet)["header"]["type"].asString() == type) {
            packets.push_back(*packet);
        }
    }
    return packets;
}

void LocalNetwork::clearRecords()
{
    m_impl->requests.clear();
    m_impl->frames.clear();
}

// Null until a start() has built the game server; stop() keeps it, so the tables can still be
// looked at afterwards.
dealer::Dealer* LocalNetwork::dealer()
{
    return m_impl->gameServerPart ? &m_impl->gameServerPart->dealer() : nullptr;
}

std::size_t LocalNetwork::gameClients() const
{
    return m_impl->liveGameSessions().size();
}

void LocalNetwork::pushToClients(const std::string& text)
{
    for (const auto& session : m_impl->liveGameSessions()) {
        session->sendText(text);
    }
}

void LocalNetwork::closeClients(uint16_t code, const std::string& reason)
{
    for (const auto& session : m_impl->liveGameSessions()) {
        session->close(code, reason);
    }
}

void LocalNetwork::dropClients()
{
    for (const auto& session : m_impl->liveGameSessions()) {
        session->drop();
    }
}

} // namespace localnet
