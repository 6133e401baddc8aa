// Drawing a lobby list of 50 rows (300 nodes: row pictures, labels and chip icons) off-screen,
// against an empty frame and against a frame found unchanged, with the cost per frame.
#include "bench/MedianReporter.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kRows = 50;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct Screen {
    engine::Engine engine;
    engine::render::OffscreenTarget target{kWidth, kHeight};
    engine::render::SceneRenderer renderer{engine, target};
    engine::Node* list = nullptr;

    explicit Screen(int rows)
    {
        engine::Node* root = engine.scenes().createRoot("Lobby");
        root->addComponent<engine::Canvas>()->setReferenceResolution({800, 1422});
        list = root->createChild("List");
        for (int index = 0; index < rows; ++index) {
            engine::Node* row = list->createChild("Row" + std::to_string(index));
            row->transform().localPosition = {0, 690 - 28.0F * static_cast<float>(index)};
            row->transform().size = {780, 26};
            row->addComponent<engine::Image>()->setColor(index % 2 == 0 ? engine::Color{0.15F, 0.2F, 0.25F} : engine::Color{0.2F, 0.25F, 0.3F});
            const char* const texts[] = {"Table ", "NL Hold'em", "$0.50/$1", "/9"};
            for (int column = 0; column < 4; ++column) {
                engine::Node* cell = row->createChild("Cell" + std::to_string(column));
                cell->transform().localPosition = {-300 + 170.0F * static_cast<float>(column), 0};
                cell->transform().size = {160, 26};
                auto* label = cell->addComponent<engine::Text>();
                label->setFontSize(18);
                label->setAlignment(engine::TextAlignment::MiddleLeft);
                std::string content = texts[column];
                if (column == 0) {
                    content += std::to_string(1000 + index);
                } else if (column == 3) {
                    content = std::to_string(index % 9) + content;
                }
                label->setText(content);
            }
            engine::Node* icon = row->createChild("Chip");
            icon->transform().localPosition = {370, 0};
            icon->transform().size = {24, 24};
            icon->addComponent<engine::Image>()->setSprite("chip_" + std::to_string(1 + index % 5));
        }
        // Warm the caches of fonts, runs and stand-ins.
        renderer.draw(true);
    }
};

void drawFrame(benchmark::State& state, int rows, bool force)
{
    Screen screen(rows);
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.renderer.draw(force));
    }
}

} // namespace

int main(int argc, char** argv)
{
    engine::log::setMinimumLevel(engine::log::Level::Warn);
    benchmark::internal::Benchmark* registered[] = {
        benchmark::RegisterBenchmark("draw_empty", drawFrame, 0, true),
        benchmark::RegisterBenchmark("draw_lobby_list", drawFrame, kRows, true),
        benchmark::RegisterBenchmark("draw_lobby_list_unchanged", drawFrame, kRows, false),
    };
    for (benchmark::internal::Benchmark* bench : registered) {
        bench->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    }
    bench::MedianReporter reporter;
    if (!bench::runBenchmarks(argc, argv, reporter)) {
        return 1;
    }

    const double empty = reporter.secondsOf("draw_empty");
    const double list = reporter.secondsOf("draw_lobby_list");
    const double unchanged = reporter.secondsOf("draw_lobby_list_unchanged");
    if (empty > 0.0 && list > 0.0) {
        std::printf("lobby list of %d nodes: %.3f ms a frame, %.1f times an empty frame (%.3f ms)\n", kRows * 6,
            list * 1e3, list / empty, empty * 1e3);
    }
    if (list > 0.0 && unchanged > 0.0) {
        std::printf("unchanged lobby list: %.3f ms a frame, %.2f of a drawn one\n", unchanged * 1e3, unchanged / list);
    }
    return 0;
}
