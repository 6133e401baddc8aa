// The tournament list's rebuild of a whole data-set answer: the merge into the class caches, the
// tab's chips, the display fields and order keys of the elements they let through, the sort, the
// detail filter and the binding of the first rows, against parsing the same answer. The answer is
// the local network's scheduled tournaments of every state and kind (about four in five pass the
// chips, which this bench sets all on). Each pair of paths runs by turns in short slices (see
// PairedTiming.h), so the machine's other work weighs on both sides of each ratio. The growth
// from 1,250 to 10,000 tournaments is set against a pass that only reads every member of the same
// elements, whose work is linear: what that pass grows beyond n is the cost of reaching elements
// that no longer fit the caches.
#include "bench/PairedTiming.h"
#include "core/Global.h"
#include "lobby/TournamentFilterDocument.h"
#include "localnet/TournamentGames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Services.h"
#include "platform/files/PackagedFiles.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "tournaments/lists/TournamentBasicFilter.h"
#include "tournaments/lists/TournamentGamesBuilder.h"
#include "tournaments/lists/TournamentGamesController.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Json;

// 2026-01-01T00:00:00Z, the local network's first answer.
constexpr int64_t kStart = 1767225600000;

// A "DataSetsResult" with `count` scheduled tournaments and empty sit-and-go and zone classes.
std::string answerText(int count)
{
    const auto result = [](const char* classes, const Json& elements) {
        Json entry = Json::object();
        entry.set("classes", Json::parse(classes));
        entry.set("totalSize", static_cast<int64_t>(elements.size()));
        entry.set("voidElements", Json::array());
        entry.set("elements", elements);
        return entry;
    };
    Json results = Json::array();
    results.push(result(R"(["games","tournament","sit-and-go"])", Json::object()));
    results.push(result(R"(["games","tournament","scheduled"])", localnet::TournamentGames::scheduledElements(count, kStart)));
    results.push(result(R"(["games","zone-sit-and-go"])", Json::object()));
    Json payload = Json::object();
    payload.set("results", results);
    Json packet = Json::parse(R"({"header": {"type": "DataSetsResult"}})");
    packet.set("payload", payload);
    return packet.dump();
}

// The scheduled tab on a lobby view with every stakes and state chip on and the default detail
// filter, its rows on screen from a first answer.
struct ListOnScreen {
    engine::Engine engine;
    TournamentGamesController* list = nullptr;

    explicit ListOnScreen(const Json& packet)
    {
        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        engine.services().packagedFiles().setRoot(source != nullptr ? std::filesystem::path(source) : std::filesystem::current_path());
        engine::Node* root = engine.scenes().createRoot("Lobby");
        Global* state = root->addComponent<Global>();
        state->getLangInfo("eng");
        state->selectedTournamentCategory = TournamentCategory::All;
        engine::Node* view = root->createChild("TournamentGamesView");
        view->transform().size = {800, 1094};
        list = TournamentGamesBuilder::buildListView(view);
        list->tournamentType = "scheduled";
        list->filter = TournamentBasicFilter::defaults();
        for (std::string_view key : TournamentBasicFilter::kStakesKeys) {
            list->section(TournamentBasicFilter::kStakes).set(key, true);
        }
        for (std::string_view key : TournamentBasicFilter::kStateKeys) {
            list->section(TournamentBasicFilter::kState).set(key, true);
        }
        list->filterDetail = TournamentFilterDocument::defaults(TournamentFilterDocument::Tab::Scheduled);
        list->onSocketMessage(packet);
    }
};

// A pass that reads every member of every element the list holds, with nothing else to do.
int64_t passOverElements(const TournamentGamesController& list)
{
    int64_t integers = 0;
    for (const Json& element : list.tournamentListItem) {
        for (const auto& [key, value] : element.members()) {
            integers += value.isInt() ? 1 : 0;
        }
    }
    return integers;
}

volatile int64_t g_sink = 0;

} // namespace

int main()
{
    engine::log::setMinimumLevel(engine::log::Level::Warn);
    constexpr int kFrameElements = 5000;
    constexpr int kWindows = 21;
    const std::string frameAnswer = answerText(kFrameElements);
    std::printf("answer of %d tournaments: %zu bytes\n", kFrameElements, frameAnswer.size());
    {
        const Json packet = Json::parse(frameAnswer);
        ListOnScreen screen(packet);
        std::printf("listed after the chips: %zu of %d\n", screen.list->sortedList.size(), kFrameElements);

        const bench::RatioSpread spread = bench::pairedRatio(
            [&] {
                screen.list->onSocketMessage(packet);
                g_sink = g_sink + static_cast<int64_t>(screen.list->sortedList.size());
            },
            [&] {
                Json parsed = Json::parse(frameAnswer);
                g_sink = g_sink + static_cast<int64_t>(parsed.size());
            },
            kWindows, 3, 2);
        std::printf("rebuild of %d tournaments: %.2f ms, parse of its answer %.2f ms; goal: under %.2f ms\n", kFrameElements,
            spread.measuredSeconds * 1000, spread.baselineSeconds * 1000, 16.7 / 3);
        bench::printSpread("paired, rebuild / parse", spread);
    }

    // The growth: the rebuild and a pass over the same elements at each size, by turns.
    constexpr int kSmall = 1250;
    constexpr int kLarge = 10000;
    std::vector<double> rebuilds;
    std::vector<double> passes;
    std::vector<double> ratios;
    for (int count = kSmall; count <= kLarge; count *= 2) {
        const Json packet = Json::parse(answerText(count));
        ListOnScreen screen(packet);
        const bench::RatioSpread spread = bench::pairedRatio([&] { screen.list->onSocketMessage(packet); },
            [&] { g_sink = g_sink + passOverElements(*screen.list); }, kWindows, 3, 2);
        rebuilds.push_back(spread.measuredSeconds);
        passes.push_back(spread.baselineSeconds);
        ratios.push_back(spread.median);
        std::printf("%5d tournaments: rebuild %.2f ms, pass over them %.3f ms, rebuild / pass median %.2f (quartiles "
                    "%.2f-%.2f)\n",
            count, spread.measuredSeconds * 1000, spread.baselineSeconds * 1000, spread.median, spread.lowerQuartile,
            spread.upperQuartile);
    }
    const double rows = static_cast<double>(kLarge) / kSmall;
    const double nLogN = rows * std::log2(static_cast<double>(kLarge)) / std::log2(static_cast<double>(kSmall));
    const double rebuildGrowth = rebuilds.back() / rebuilds.front();
    const double passGrowth = passes.back() / passes.front();
    std::printf("growth from %d to %d tournaments (%.0f x): rebuild %.1f x (n log n predicts %.1f x), a pass that only "
                "reads the same elements %.1f x (n predicts %.1f x)\n",
        kSmall, kLarge, rows, rebuildGrowth, nLogN, passGrowth, rows);
    // The pass grows as n whatever the caches do, so the rebuild's growth beyond it is its own:
    // n log n would make the ratio grow by log(large) / log(small).
    std::printf("rebuild / pass from %d to %d tournaments: %.2f to %.2f, %.2f x (n log n over n predicts %.2f x)\n", kSmall,
        kLarge, ratios.front(), ratios.back(), ratios.back() / ratios.front(), nLogN / rows);
    return 0;
}
