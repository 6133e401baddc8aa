// The cash list's refresh of a whole data-set answer: the merge into the kept list, the rebuild
// with its basic filters, derived fields and sort keys, the sort, the detail filter and the first
// binding step of the rows on screen, against parsing the same answer, for 1,250 to 10,000 rows.
// Its growth is set against a pass that only reads the same rows, whose work is linear: what the
// pass grows beyond n is the cost of reaching rows that no longer fit the caches, the measure of
// what the refresh grows beyond n log n. The merge of a partial answer into kept lists of those
// sizes grows as n.
#include "bench/MedianReporter.h"
#include "core/Global.h"
#include "lobby/CashFilterDocuments.h"
#include "lobby/CashGamesBuilder.h"
#include "lobby/CashGamesController.h"
#include "platform/engine/Engine.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "session/Ws_common.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using engine::Json;

const char* const kNames[] = {"Harbour", "Lantern", "Riverside", "Juniper", "Saltmarsh", "Kestrel", "Foxglove", "Heron"};
const int64_t kSmallBlinds[] = {1, 5, 10, 25, 50, 100, 200, 500, 1000, 2500};
const int kSeats[] = {6, 9, 2, 8, 4, 6};

// A "DataSetsResult" with `count` rows: nine in ten no-limit hold'em tables of every stakes and
// format, the rest fast-fold pools. Every row passes the hold'em list's basic filters or is a pool.
std::string answerText(int count)
{
    Json tables = Json::object();
    Json pools = Json::object();
    for (int index = 0; index < count; ++index) {
        const int64_t smallBlind = kSmallBlinds[index % 10];
        Json row = Json::object();
        row.set("gameNumber", 10000 + index);
        row.set("title", Json::parse(std::string(R"({"text": ")") + kNames[index % 8] + " " + std::to_string(index) + "\"}"));
        row.set("betLimitType", "No Limit");
        row.set("gameType", "Holdem");
        row.set("smallBlind", smallBlind);
        row.set("bigBlind", smallBlind * 2);
        Json methods = Json::object();
        methods.set("type", "CashBuyInMethods");
        methods.set("min", smallBlind * (index % 3 == 0 ? 40 : 80));
        methods.set("max", smallBlind * (index % 3 == 0 ? 80 : 200));
        methods.set("default", smallBlind * 200);
        row.set("buyInMethods", methods);
        row.set("buyInToPayout", "RealToReal");
        row.set("seats", kSeats[index % 6]);
        row.set("averagePot", smallBlind * (7 + index % 40));
        row.set("flopPassRatio", 20 + index % 30);
        row.set("handsPerHour", 50 + index % 60);
        if (index % 7 == 0) {
            row.set("capAmount", smallBlind * 60);
        }
        if (index % 11 == 0) {
            row.set("ante", smallBlind / 2 + 1);
        }
        if (index % 10 == 9) {
            row.set("displayGroup", Json::parse(R"(["Zone"])"));
            row.set("players", index % 150);
            pools.set(std::to_string(pools.size()), row);
        } else {
            row.set("tableNumber", 1 + index % 9);
            row.set("sitters", index % (kSeats[index % 6] + 1));
            tables.set(std::to_string(tables.size()), row);
        }
    }
    const auto result = [](const char* classes, const Json& elements) {
        Json entry = Json::object();
        entry.set("classes", Json::parse(classes));
        entry.set("totalSize", static_cast<int64_t>(elements.size()));
        entry.set("voidElements", Json::array());
        entry.set("elements", elements);
        return entry;
    };
    Json results = Json::array();
    results.push(result(R"(["tables","cash"])", tables));
    results.push(result(R"(["games","zone-cash"])", pools));
    Json payload = Json::object();
    payload.set("results", results);
    Json packet = Json::parse(R"({"header": {"type": "DataSetsResult"}})");
    packet.set("payload", payload);
    return packet.dump();
}

// The hold'em list on a lobby view, with its rows on screen from a first answer.
struct ListOnScreen {
    engine::Engine engine;
    CashGamesController* list = nullptr;

    explicit ListOnScreen(const Json& packet)
    {
        engine::Node* root = engine.scenes().createRoot("Lobby");
        Global* state = root->addComponent<Global>();
        state->selecedLimitType = "No Limit";
        engine::Node* view = root->createChild("CashGamesView");
        view->transform().size = {800, 1100};
        list = CashGamesBuilder::buildListView(view);
        list->cashType = "holdem";
        // No stakes chips and the default detail filter: every hold'em row is listed and shown.
        list->filter = Json::object();
        list->filterDetail = Json::object();
        CashFilterDocuments::initFilter(list->filterDetail);
        list->onSocketMessage(packet);
    }
};

void parseAnswer(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        Json parsed = Json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
}

// One refresh: the answer (parsed before) merged, rebuilt, sorted, filtered and its first rows
// bound again.
void refreshList(benchmark::State& state, const std::string& text)
{
    const Json packet = Json::parse(text);
    ListOnScreen screen(packet);
    for (auto _ : state) {
        screen.list->onSocketMessage(packet);
        benchmark::DoNotOptimize(screen.list->sortedList.size());
    }
}

// The baseline of the same working set: after one refresh, a pass that reads every member of
// every row the list holds, with nothing else to do.
void passOverRows(benchmark::State& state)
{
    const Json packet = Json::parse(answerText(static_cast<int>(state.range(0))));
    ListOnScreen screen(packet);
    screen.list->onSocketMessage(packet);
    for (auto _ : state) {
        int64_t integers = 0;
        for (const Json& row : screen.list->cashListItem) {
            for (const auto& [key, value] : row.members()) {
                integers += value.isInt() ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(integers);
    }
}

// A partial answer merged into the kept list of the cash tables: every tenth row brought again
// and every tenth of those removed first (so it comes back at the end, and each merge does the
// same work).
void mergePartialAnswer(benchmark::State& state)
{
    const Json packet = Json::parse(answerText(static_cast<int>(state.range(0))));
    const Json tables = packet["payload"]["results"][0];
    Json kept = Ws_common::dataSetOriginListItem(Json::object(), tables);
    Json elements = Json::object();
    Json removed = Json::array();
    std::size_t index = 0;
    for (const auto& [key, row] : tables["elements"].members()) {
        if (index % 10 == 0) {
            elements.set(key, row);
        }
        if (index % 100 == 0) {
            removed.push(key);
        }
        ++index;
    }
    Json answer = Json::object();
    answer.set("voidElements", removed);
    answer.set("elements", elements);
    answer.set("totalSize", static_cast<int64_t>(kept.size()));
    for (auto _ : state) {
        kept = Ws_common::dataSetOriginListItem(kept, answer);
        benchmark::DoNotOptimize(kept.size());
    }
}

// How many times the cost at `large` rows is the cost at `small` rows, from the reporter.
double growthOf(const bench::MedianReporter& reporter, const std::string& name, int small, int large)
{
    const double low = reporter.secondsOf(name + "/" + std::to_string(small));
    const double high = reporter.secondsOf(name + "/" + std::to_string(large));
    return low > 0 ? high / low : 0;
}

} // namespace

int main(int argc, char** argv)
{
    engine::log::setMinimumLevel(engine::log::Level::Warn);
    constexpr int kFrameRows = 5000;
    const std::string frameAnswer = answerText(kFrameRows);
    std::printf("answer of %d rows: %zu bytes\n", kFrameRows, frameAnswer.size());
    benchmark::RegisterBenchmark("parse_answer/5000", parseAnswer, frameAnswer)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("refresh_list/5000", refreshList, frameAnswer)
        ->Arg(kFrameRows)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    // The same refresh over growing lists, for the growth of its cost, by turns with its baseline
    // and the partial merge at each size, so a change of the machine's load falls on all three.
    constexpr int kSmallList = 1250;
    constexpr int kLargeList = 10000;
    for (int rows = kSmallList; rows <= kLargeList; rows *= 2) {
        benchmark::RegisterBenchmark("refresh_growth", [](benchmark::State& state) {
            refreshList(state, answerText(static_cast<int>(state.range(0))));
        })->Arg(rows)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("pass_growth", passOverRows)
            ->Arg(rows)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("partial_merge_growth", mergePartialAnswer)
            ->Arg(rows)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
    }

    bench::MedianReporter reporter;
    if (!bench::runBenchmarks(argc, argv, reporter)) {
        return 1;
    }

    const double parse = reporter.secondsOf("parse_answer/5000");
    const double listed = reporter.secondsOf("refresh_list/5000");
    if (parse > 0 && listed > 0) {
        std::printf("refresh of 5000 rows: %.2f ms, %.2f x the parse of its answer (%.2f ms); goal: under %.2f ms\n",
            listed * 1000, listed / parse, parse * 1000, 16.7 / 3);
    }
    const double refreshGrowth = growthOf(reporter, "refresh_growth", kSmallList, kLargeList);
    const double passGrowth = growthOf(reporter, "pass_growth", kSmallList, kLargeList);
    const double mergeGrowth = growthOf(reporter, "partial_merge_growth", kSmallList, kLargeList);
    if (refreshGrowth > 0 && passGrowth > 0) {
        const double rows = static_cast<double>(kLargeList) / kSmallList;
        const double nLogN = rows * std::log2(static_cast<double>(kLargeList)) / std::log2(static_cast<double>(kSmallList));
        std::printf("growth from %d to %d rows (%.0f x the rows): refresh %.1f x (n log n predicts %.1f x), a pass that only "
                    "reads the same rows %.1f x (n predicts %.1f x); refresh growth / pass growth: %.2f (n log n / n: %.2f)\n",
            kSmallList, kLargeList, rows, refreshGrowth, nLogN, passGrowth, rows, refreshGrowth / passGrowth, nLogN / rows);
        // What each costs at the large list beyond its prediction from the small one.
        const auto beyond = [&reporter](const std::string& name, double predicted) {
            return reporter.secondsOf(name + "/" + std::to_string(kLargeList))
                - predicted * reporter.secondsOf(name + "/" + std::to_string(kSmallList));
        };
        std::printf("beyond the prediction at %d rows: the refresh %.2f ms, the pass over its rows %.2f ms\n", kLargeList,
            beyond("refresh_growth", nLogN) * 1000, beyond("pass_growth", rows) * 1000);
    }
    if (mergeGrowth > 0) {
        std::printf("partial merge from %d to %d kept rows: %.1f x (n predicts %.1f x)\n", kSmallList, kLargeList, mergeGrowth,
            static_cast<double>(kLargeList) / kSmallList);
    }
    return 0;
}
