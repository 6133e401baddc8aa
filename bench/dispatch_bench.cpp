// One recorded hand of table packets, from their text frames: through the dispatcher and the
// delayed queue alone, and along the whole receive path (the connector page, the web view, the
// bridge with its acknowledgements, the dispatcher and the queue), each against plain JSON
// parsing of the same packets in the same run. Before timing, one pass of each path is checked
// with recording handler doubles: every packet reached its handler in order, every message was
// acknowledged and the queue is empty with its gate open. Last, a flood of 100,000 packets waits
// behind the table's lock and runs, and the memory it leaves held is given against what it took.
#include "bench/MedianReporter.h"
#include "bench/PairedTiming.h"
#include "platform/engine/Engine.h"
#include "platform/json/Json.h"
#include "platform/json/JsonNodePool.h"
#include "platform/log/Log.h"
#include "platform/webview/ConnectorPage.h"
#include "platform/webview/NativeWebView.h"
#include "platform/webview/ScriptedConnection.h"
#include "server/SocketController.h"
#include "session/GamesApiConnect.h"
#include "session/MessageController.h"
#include "table/scene/GameScene.h"
#include "table/scene/GameView.h"
#include "table/scene/Tessary.h"
#include "table/scene/tournamentModel.h"
#include "tests/support/TableSceneDoubles.h"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

namespace {

namespace bj = boost::json;

constexpr int kServerChannel = 30;
constexpr int kGameNumber = 100;
constexpr int kTableNumber = 7;
constexpr int64_t kFrameMicros = 16667;
const char* const kNames[] = {"Ana", "Bjorn", "Chen", "Dara", "Emeka", "Farah"};
const char* const kCards[] = {"As", "Kh", "Qd", "Jc", "Ts", "9h", "8d", "7c", "6s", "5h", "4d", "3c"};

std::string envelope(const std::string& type, bj::object payload)
{
    return bj::serialize(bj::object {
        {"header", bj::object {{"type", type}, {"channel", kServerChannel}}},
        {"payload", std::move(payload)},
    });
}

bj::object seat(int index)
{
    return bj::object {{"seat", index}, {"playerId", 4100000 + index * 31}, {"name", kNames[index]},
        {"chip", 250000 - index * 12345}, {"state", "Playing"}, {"avatar", 100511 + index * 10}};
}

// One six-handed hand as the game server sends it: the snapshot, the deal, four betting rounds
// with their requests and results, the board, the pots and the result: 83 packets.
std::vector<std::string> recordedHand()
{
    std::vector<std::string> hand;
    bj::array seats;
    for (int i = 0; i < 6; ++i) {
        seats.push_back(seat(i));
    }
    hand.push_back(envelope("TableState",
        bj::object {{"gameNumber", kGameNumber}, {"tableNumber", kTableNumber}, {"maxSeatCount", 6}, {"mySeat", 2},
            {"handIndicator", bj::array {"holdem"}}, {"smallBlind", 50}, {"bigBlind", 100}, {"seats", seats},
            {"timestamp", 1767225600000LL}}));
    hand.push_back(envelope(
        "HandStart", bj::object {{"handNumber", 9007199254740LL}, {"dealerSeat", 1}, {"timestamp", 1767225601000LL}}));
    hand.push_back(envelope("DealerSeat", bj::object {{"seat", 1}}));
    for (int i = 0; i < 6; ++i) {
        hand.push_back(envelope("Seat", seat(i)));
    }
    hand.push_back(envelope("HoleCards", bj::object {{"seat", 2}, {"cards", bj::array {kCards[0], kCards[1]}}}));
    int64_t timestamp = 1767225602000LL;
    const char* const rounds[] = {"FirstBet", "SecondBet", "ThirdBet", "FourthBet"};
    for (int round = 0; round < 4; ++round) {
        hand.push_back(envelope("Round", bj::object {{"currentRound", rounds[round]}}));
        for (int turn = 0; turn < 5; ++turn) {
            const int acting = (round + turn) % 6;
            hand.push_back(envelope("TurnSeat", bj::object {{"seats", bj::array {acting}}, {"timeout", 15}}));
            hand.push_back(envelope("RequestSelection",
                bj::object {{"seat", acting}, {"timeout", 15}, {"timestamp", timestamp++},
                    {"requestSelectionReceivedTime", timestamp},
                    {"selections",
                        bj::array {bj::object {{"flag", "Fold"}}, bj::object {{"flag", "Call"}, {"chip", 100}},
                            bj::object {{"flag", "Raise"}, {"min", 200}, {"max", 240000}}}}}));
            hand.push_back(envelope("SelectionResult",
                bj::object {{"seat", acting}, {"flag", turn == 0 ? "Raise" : "Call"}, {"chip", 200},
                    {"playerChip", 249800 - acting * 12345}, {"timestamp", timestamp++}}));
        }
        hand.push_back(
            envelope("PotGather", bj::object {{"pots", bj::array {bj::object {{"amount", 1200 * (round + 1)}}}}}));
        if (round < 3) {
            bj::array board;
            for (int card = 0; card < (round == 0 ? 3 : 1); ++card) {
                board.push_back(kCards[2 + round * 3 + card]);
            }
            hand.push_back(envelope("BoardCards", bj::object {{"cards", board}}));
        }
    }
    hand.push_back(envelope("HandResult",
        bj::object {{"potResults",
                        bj::array {bj::object {
                            {"pot", 4800}, {"winners", bj::array {bj::object {{"seat", 2}, {"highWinChip", 4800}}}}}}},
            {"timestamp", timestamp++}}));
    hand.push_back(envelope("PlayerNotes", bj::object {{"notes", bj::array {}}}));
    return hand;
}

std::vector<std::string> typesOf(const std::vector<std::string>& hand)
{
    std::vector<std::string> types;
    for (const std::string& text : hand) {
        types.push_back(engine::Json::parse(text)["header"]["type"].asString());
    }
    return types;
}

[[noreturn]] void failCheck(const char* path, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", path, what);
    std::exit(1);
}

enum class Handlers { AsTheyStand, Recording };

// The client's table scene. Its handlers are the client's own, or doubles that record each packet
// and hand the turn back at once. With `withPage` the bridge runs its
// connector page in a native web view, whose game connection plays the server; otherwise the
// bridge stays quiet and packets enter at the dispatcher.
class TableScene {
public:
    TableScene(bool withPage, Handlers handlers)
    {
        engine::log::setSink([](engine::log::Level, std::string_view) {});
        GameScene::Options options;
        if (handlers == Handlers::Recording) {
            options.replace<GamesApiPlay, testsupport::RecordingPlay>(&log)
                .replace<GamesApiCo, testsupport::RecordingCo>(&log)
                .replace<GamesApiSelection, testsupport::RecordingSelection>(&log)
                .replace<GamesApiPlayerNote, testsupport::RecordingPlayerNote>(&log);
        }
        if (withPage) {
            engine::ConnectorPageSettings& settings = m_engine.services().pageSettings();
            settings.defaultServerUrl = "ws://127.0.0.1:1/game";
            settings.makeConnection = [this] {
                auto connection = std::make_unique<engine::ScriptedConnection>();
                connection->loginAnswer.push_back(R"({"header":{"type":"Welcome"},"payload":{"serverTime":0}})");
                m_connection = connection.get();
                return connection;
            };
        } else {
            options.withQuietBridge();
        }
        GameScene::registerIn(m_engine, options, {});
        m_engine.scenes().loadScene(std::string(GameScene::kName));
        m_engine.frame(kFrameMicros);
        m_engine.frame(kFrameMicros);
        // The scene starts without a lobby choice; the table is registered as the first one.
        GamesApiConnect::gamesApiConnect->addNewChannel(kGameNumber, kTableNumber, -1, true, -1, "");
        if (withPage) {
            // No login came before, so the page is started here, as the bridge would start it.
            bridge().webView->evaluateScript("window.startGame('appgc', 'token', 'bench', 'mobile:android', 'False');");
            for (int frame = 0; frame < 4; ++frame) {
                m_engine.frame(kFrameMicros);
            }
            if (m_connection == nullptr || !bridge().isConnected) {
                failCheck("receive path", "the connector page did not connect");
            }
        }
    }
    ~TableScene() { engine::log::resetSink(); }

    MessageController& messages() const { return *MessageController::messageManager; }
    SocketController& bridge() const { return *SocketController::socketManager; }
    engine::NativeWebView& webView() const { return static_cast<engine::NativeWebView&>(*bridge().webView); }
    engine::ScriptedConnection& connection() const { return *m_connection; }
    GameView& table() const { return *Tessary::tessary->viewAt(0); }

    // The page takes the frames from its connection and hands them to the bridge one message at
    // a time, each after the last one's acknowledgement, within one poll of the web view.
    void receive(const std::vector<std::string>& hand)
    {
        for (const std::string& text : hand) {
            m_connection->deliver(text);
        }
        webView().poll();
    }

    testsupport::HandlerLog log;

private:
    engine::Engine m_engine;
    engine::ScriptedConnection* m_connection = nullptr;
};

void checkQueueEmptied(const char* path, TableScene& scene, const std::vector<std::string>& hand)
{
    if (scene.log.types() != typesOf(hand)) {
        failCheck(path, "not every packet reached its handler in order");
    }
    if (!scene.table().delayQueue.empty() || !scene.table().delayQueue.switchOn) {
        failCheck(path, "packets were left in the queue");
    }
}

void checkDispatch(const std::vector<std::string>& hand)
{
    TableScene scene(false, Handlers::Recording);
    for (const std::string& text : hand) {
        scene.messages().callbackMessage(text);
    }
    checkQueueEmptied("dispatch", scene, hand);
}

void checkReceive(const std::vector<std::string>& hand)
{
    TableScene scene(true, Handlers::Recording);
    int messages = 0;
    const auto counting = scene.webView().messageReceived.connect([&](const engine::WebViewMessage&) { ++messages; });
    const std::size_t sentBefore = scene.connection().sent().size();
    scene.receive(hand);
    scene.webView().messageReceived.disconnect(counting);
    // The page sends a message only after the last one's acknowledgement, so with nothing queued
    // and nothing awaited every message was acknowledged.
    const auto* page = static_cast<const engine::ConnectorPage*>(scene.webView().page());
    if (messages != static_cast<int>(hand.size()) || page->outbox().isAwaitingAcknowledgement()
        || page->outbox().queued() != 0 || scene.connection().pending() != 0) {
        failCheck("receive path", "not every packet was delivered and acknowledged");
    }
    if (scene.connection().sent().size() != sentBefore) {
        failCheck("receive path", "the hand made the client send packets");
    }
    checkQueueEmptied("receive path", scene, hand);
}

// The paths are timed with the handler doubles the checks ran with, which hand the turn back at
// once: what is measured is the way to the handlers, not the table's drawing. The dispatcher is
// timed once more with the client's own handlers, which build the table's views.
void dispatchHand(benchmark::State& state, const std::vector<std::string>& hand, Handlers handlers)
{
    TableScene scene(false, handlers);
    MessageController& messages = scene.messages();
    for (auto _ : state) {
        scene.log.handled.clear();
        for (const std::string& text : hand) {
            messages.callbackMessage(text);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * hand.size()));
}

void receiveHand(benchmark::State& state, const std::vector<std::string>& hand)
{
    TableScene scene(true, Handlers::Recording);
    for (auto _ : state) {
        scene.log.handled.clear();
        scene.receive(hand);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * hand.size()));
}

void parseOurs(benchmark::State& state, const std::vector<std::string>& hand)
{
    for (auto _ : state) {
        for (const std::string& text : hand) {
            engine::Json parsed = engine::Json::parse(text);
            benchmark::DoNotOptimize(parsed);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * hand.size()));
}

void parseBoost(benchmark::State& state, const std::vector<std::string>& hand)
{
    for (auto _ : state) {
        for (const std::string& text : hand) {
            bj::value parsed = bj::parse(text);
            benchmark::DoNotOptimize(parsed);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * hand.size()));
}

void parseHand(const std::vector<std::string>& hand)
{
    for (const std::string& text : hand) {
        engine::Json parsed = engine::Json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
}

// The ratios that count: each path and the parse by turns, ten hands at a time, in 41 windows of
// twenty turns, so that the machine's other work falls on both sides of every ratio.
void printPairedRatios(const std::vector<std::string>& hand)
{
    constexpr int kWindows = 41;
    constexpr int kSlices = 20;
    constexpr int kHands = 10;
    const double packets = static_cast<double>(hand.size());
    {
        TableScene scene(true, Handlers::Recording);
        const bench::RatioSpread spread = bench::pairedRatio(
            [&] {
                scene.log.handled.clear();
                scene.receive(hand);
            },
            [&] { parseHand(hand); }, kWindows, kSlices, kHands);
        std::printf("paired, receive path: %.0f ns per packet, parse %.0f ns\n", spread.measuredSeconds / packets * 1e9,
            spread.baselineSeconds / packets * 1e9);
        bench::printSpread("paired, receive path / parse", spread);
    }
    {
        TableScene scene(false, Handlers::Recording);
        MessageController& messages = scene.messages();
        const bench::RatioSpread spread = bench::pairedRatio(
            [&] {
                scene.log.handled.clear();
                for (const std::string& text : hand) {
                    messages.callbackMessage(text);
                }
            },
            [&] { parseHand(hand); }, kWindows, kSlices, kHands);
        std::printf("paired, dispatcher and queue: %.0f ns per packet, parse %.0f ns\n",
            spread.measuredSeconds / packets * 1e9, spread.baselineSeconds / packets * 1e9);
        bench::printSpread("paired, dispatcher and queue / parse", spread);
    }
}

// What the general allocator and the Json node pool hold, and the process's resident memory.
struct HeldMemory {
    double allocatorAndPool = 0;
    double resident = 0;
};

HeldMemory heldMemory()
{
    const struct mallinfo2 figures = mallinfo2();
    std::size_t pages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return {static_cast<double>(figures.uordblks + figures.hblkhd + engine::JsonNodePool::heldBytes()),
        static_cast<double>(residentPages) * static_cast<double>(::sysconf(_SC_PAGESIZE))};
}

// A flood: 100,000 seat packets of the recorded hand wait behind the table's lock, then run
// through the client's own handlers. The memory held before the flood, at its height and after
// it has run is given as what stays after it against what it took.
void printFloodMemory(const std::vector<std::string>& hand)
{
    constexpr int kPackets = 100000;
    TableScene scene(false, Handlers::AsTheyStand);
    MessageController& messages = scene.messages();
    std::vector<std::string> seats;
    for (const std::string& text : hand) {
        const std::string type = engine::Json::parse(text)["header"]["type"].asString();
        if (type == "DealerSeat" || type == "Seat") {
            seats.push_back(text);
        }
    }
    tournamentModel* table = scene.table().tournament();
    if (seats.empty() || table == nullptr) {
        failCheck("flood", "no seat packets or no table to hold them");
    }
    messages.callbackMessage(hand[0]);
    const auto flood = [&](int packets) {
        table->packetLock = true;
        for (int index = 0; index < packets; ++index) {
            messages.callbackMessage(seats[static_cast<std::size_t>(index) % seats.size()]);
        }
        if (scene.table().delayQueue.size() != static_cast<std::size_t>(packets)) {
            failCheck("flood", "the packets did not wait in the queue");
        }
        const HeldMemory height = heldMemory();
        table->packetLock = false;
        messages.nextDelayPacketTurn(0);
        if (!scene.table().delayQueue.empty()) {
            failCheck("flood", "packets were left in the queue");
        }
        return height;
    };
    // A small flood first, so what the table makes once is there before the measured one.
    flood(1000);
    const HeldMemory before = heldMemory();
    const HeldMemory height = flood(kPackets);
    const HeldMemory after = heldMemory();
    const double took = height.allocatorAndPool - before.allocatorAndPool;
    const double kept = after.allocatorAndPool - before.allocatorAndPool;
    constexpr double kMegabyte = 1024.0 * 1024.0;
    std::printf("flood of %d queued packets: allocator and node pool %.1f MB at its height, %.2f MB kept after it ran "
                "(%.4f of the height); resident %+.1f MB at the height, %+.1f MB after\n",
        kPackets, took / kMegabyte, kept / kMegabyte, took > 0 ? kept / took : 0.0,
        (height.resident - before.resident) / kMegabyte, (after.resident - before.resident) / kMegabyte);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> hand = recordedHand();
    std::size_t bytes = 0;
    for (const std::string& text : hand) {
        bytes += text.size();
    }
    std::printf("recorded hand: %zu packets, %zu bytes\n", hand.size(), bytes);
    checkDispatch(hand);
    checkReceive(hand);
    std::printf("checked: every packet reached its handler, was acknowledged and left the queue\n");

    printPairedRatios(hand);
    if (std::getenv("DISPATCH_BENCH_PAIRED_ONLY") != nullptr) {
        return 0;
    }
    printFloodMemory(hand);

    std::vector<benchmark::internal::Benchmark*> registered;
    registered.push_back(benchmark::RegisterBenchmark("receive_hand", receiveHand, hand));
    registered.push_back(benchmark::RegisterBenchmark("dispatch_hand", dispatchHand, hand, Handlers::Recording));
    registered.push_back(
        benchmark::RegisterBenchmark("dispatch_hand_client_handlers", dispatchHand, hand, Handlers::AsTheyStand));
    registered.push_back(benchmark::RegisterBenchmark("parse_ours", parseOurs, hand));
    registered.push_back(benchmark::RegisterBenchmark("parse_boost", parseBoost, hand));
    // Repetitions in a random order, so a machine that slows down or speeds up during the run
    // weighs on every path alike; the median counts.
    for (benchmark::internal::Benchmark* bench : registered) {
        bench->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
    }
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaving.data());
    int count = static_cast<int>(arguments.size());

    bench::MedianReporter reporter;
    if (!bench::runBenchmarks(count, arguments.data(), reporter)) {
        return 1;
    }

    const double packets = static_cast<double>(hand.size());
    const double receive = reporter.secondsOf("receive_hand");
    const double dispatch = reporter.secondsOf("dispatch_hand");
    const double withClientHandlers = reporter.secondsOf("dispatch_hand_client_handlers");
    const double ours = reporter.secondsOf("parse_ours");
    const double boost = reporter.secondsOf("parse_boost");
    if (ours > 0.0) {
        std::printf("parse (ours): %.0f ns per packet\n", ours / packets * 1e9);
    }
    if (receive > 0.0 && ours > 0.0) {
        std::printf("receive path: %.0f ns per packet, %.2f times the parse\n", receive / packets * 1e9, receive / ours);
    }
    if (dispatch > 0.0 && ours > 0.0) {
        std::printf("dispatcher and queue: %.0f ns per packet, %.2f times the parse\n", dispatch / packets * 1e9,
            dispatch / ours);
    }
    if (withClientHandlers > 0.0 && ours > 0.0) {
        std::printf("dispatcher with the client's handlers: %.0f ns per packet, %.2f times the parse\n",
            withClientHandlers / packets * 1e9, withClientHandlers / ours);
    }
    if (dispatch > 0.0 && boost > 0.0) {
        std::printf("parse (plain Boost.JSON): %.0f ns per packet; dispatcher/boost %.2f\n", boost / packets * 1e9,
            dispatch / boost);
    }
    return 0;
}
