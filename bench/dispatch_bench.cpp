// One recorded hand of table packets through the dispatcher and the delayed queue with trivial
// handlers, against plain JSON parsing of the same packets, with the cost per packet.
#include "bench/MedianReporter.h"
#include "platform/engine/Engine.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "session/GamesApiConnect.h"
#include "session/MessageController.h"
#include "table/scene/GameScene.h"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

namespace bj = boost::json;

constexpr int kServerChannel = 30;
constexpr int kGameNumber = 100;
constexpr int kTableNumber = 7;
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
// with their requests and results, the board, the pots and the result: 61 packets.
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
            hand.push_back(envelope("TurnSeat", bj::object {{"turnSeat", acting}}));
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

// The client's table scene with the handlers as they stand, each of which hands the turn back at
// once; the bridge stays quiet.
class TableScene {
public:
    TableScene()
    {
        engine::log::setSink([](engine::log::Level, std::string_view) {});
        GameScene::registerIn(m_engine, GameScene::Options().withQuietBridge(), {});
        m_engine.scenes().loadScene(std::string(GameScene::kName));
        m_engine.frame(16667);
        m_engine.frame(16667);
        // The scene starts without a lobby choice; the table is registered as the first one.
        GamesApiConnect::gamesApiConnect->addNewChannel(kGameNumber, kTableNumber, -1, true, -1, "");
    }
    ~TableScene() { engine::log::resetSink(); }

    MessageController& messages() const { return *MessageController::messageManager; }

private:
    engine::Engine m_engine;
};

void dispatchHand(benchmark::State& state, const std::vector<std::string>& hand)
{
    TableScene scene;
    MessageController& messages = scene.messages();
    for (auto _ : state) {
        for (const std::string& text : hand) {
            messages.callbackMessage(text);
        }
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

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> hand = recordedHand();
    std::size_t bytes = 0;
    for (const std::string& text : hand) {
        bytes += text.size();
    }
    std::printf("recorded hand: %zu packets, %zu bytes\n", hand.size(), bytes);

    std::vector<benchmark::internal::Benchmark*> registered;
    registered.push_back(benchmark::RegisterBenchmark("dispatch_hand", dispatchHand, hand));
    registered.push_back(benchmark::RegisterBenchmark("parse_ours", parseOurs, hand));
    registered.push_back(benchmark::RegisterBenchmark("parse_boost", parseBoost, hand));
    // Five repetitions, so one disturbed run does not decide a figure.
    for (benchmark::internal::Benchmark* bench : registered) {
        bench->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    }

    bench::MedianReporter reporter;
    if (!bench::runBenchmarks(argc, argv, reporter)) {
        return 1;
    }

    const double packets = static_cast<double>(hand.size());
    const double dispatch = reporter.secondsOf("dispatch_hand");
    const double ours = reporter.secondsOf("parse_ours");
    const double boost = reporter.secondsOf("parse_boost");
    if (dispatch > 0.0) {
        std::printf("dispatch and queue: %.0f packets per second, %.0f ns per packet\n", packets / dispatch,
            dispatch / packets * 1e9);
    }
    if (dispatch > 0.0 && ours > 0.0) {
        std::printf("parse (ours): %.0f ns per packet; dispatch costs %.2f times the parse, %.0f ns over it\n",
            ours / packets * 1e9, dispatch / ours, (dispatch - ours) / packets * 1e9);
    }
    if (dispatch > 0.0 && boost > 0.0) {
        std::printf("parse (plain Boost.JSON): %.0f ns per packet; ratio dispatch/boost: %.2f\n", boost / packets * 1e9,
            dispatch / boost);
    }
    return 0;
}
