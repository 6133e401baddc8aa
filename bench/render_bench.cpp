// Drawing a lobby list of 50 rows (300 nodes: row pictures, labels and chip icons) off-screen,
// against an empty frame and against a frame found unchanged, with the cost per frame; the same
// list in Chinese (its characters drawn with a fallback font); and laying the list's 200 labels
// out anew, in Latin and in Chinese, as a frame does when their texts change.
#include "bench/MedianReporter.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/FontLibrary.h"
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
#include <vector>

namespace {

constexpr int kRows = 50;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

enum class Script { Latin, Chinese };

// The texts of a row's four cells.
std::vector<std::string> rowTexts(int index, Script script)
{
    if (script == Script::Chinese) {
        return {"牌桌 " + std::to_string(1000 + index), "无限注德州扑克", "$0.50/$1", std::to_string(index % 9) + "/9 人"};
    }
    return {"Table " + std::to_string(1000 + index), "NL Hold'em", "$0.50/$1", std::to_string(index % 9) + "/9"};
}

struct Screen {
    engine::Engine engine;
    engine::render::OffscreenTarget target{kWidth, kHeight};
    engine::render::SceneRenderer renderer{engine, target};
    engine::Node* list = nullptr;

    explicit Screen(int rows, Script script = Script::Latin)
    {
        engine::Node* root = engine.scenes().createRoot("Lobby");
        root->addComponent<engine::Canvas>()->setReferenceResolution({800, 1422});
        list = root->createChild("List");
        for (int index = 0; index < rows; ++index) {
            engine::Node* row = list->createChild("Row" + std::to_string(index));
            row->transform().localPosition = {0, 690 - 28.0F * static_cast<float>(index)};
            row->transform().size = {780, 26};
            row->addComponent<engine::Image>()->setColor(index % 2 == 0 ? engine::Color{0.15F, 0.2F, 0.25F} : engine::Color{0.2F, 0.25F, 0.3F});
            const std::vector<std::string> texts = rowTexts(index, script);
            for (int column = 0; column < 4; ++column) {
                engine::Node* cell = row->createChild("Cell" + std::to_string(column));
                cell->transform().localPosition = {-300 + 170.0F * static_cast<float>(column), 0};
                cell->transform().size = {160, 26};
                auto* label = cell->addComponent<engine::Text>();
                label->setFontSize(18);
                label->setAlignment(engine::TextAlignment::MiddleLeft);
                label->setText(texts[static_cast<std::size_t>(column)]);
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

void drawFrame(benchmark::State& state, int rows, bool force, Script script)
{
    Screen screen(rows, script);
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.renderer.draw(force));
    }
}

// Lays out every label of the list with the font at the list's scale, the fonts already open.
void layOut(benchmark::State& state, Script script)
{
    engine::render::FontLibrary fonts;
    const engine::render::FontMetrics metrics(fonts, static_cast<float>(kWidth) / 800.0F);
    std::vector<engine::RichText> texts;
    for (int index = 0; index < kRows; ++index) {
        for (const std::string& text : rowTexts(index, script)) {
            texts.push_back(engine::RichText::plain(text));
        }
    }
    engine::render::TextLayoutSettings settings;
    settings.size = {160, 26};
    settings.fontSize = 18;
    settings.alignment = engine::TextAlignment::MiddleLeft;
    for (const engine::RichText& text : texts) {
        engine::render::layoutText(text, settings, metrics);
    }
    for (auto _ : state) {
        for (const engine::RichText& text : texts) {
            benchmark::DoNotOptimize(engine::render::layoutText(text, settings, metrics));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    engine::log::setMinimumLevel(engine::log::Level::Warn);
    benchmark::internal::Benchmark* registered[] = {
        benchmark::RegisterBenchmark("draw_empty", drawFrame, 0, true, Script::Latin),
        benchmark::RegisterBenchmark("draw_lobby_list", drawFrame, kRows, true, Script::Latin),
        benchmark::RegisterBenchmark("draw_lobby_list_unchanged", drawFrame, kRows, false, Script::Latin),
        benchmark::RegisterBenchmark("draw_lobby_list_chinese", drawFrame, kRows, true, Script::Chinese),
        benchmark::RegisterBenchmark("lay_out_lobby_labels", layOut, Script::Latin),
        benchmark::RegisterBenchmark("lay_out_lobby_labels_chinese", layOut, Script::Chinese),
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
    const double chinese = reporter.secondsOf("draw_lobby_list_chinese");
    if (list > 0.0 && chinese > 0.0) {
        std::printf("lobby list in Chinese: %.3f ms a frame, %.2f times the Latin one\n", chinese * 1e3, chinese / list);
    }
    const double latinLayout = reporter.secondsOf("lay_out_lobby_labels");
    const double chineseLayout = reporter.secondsOf("lay_out_lobby_labels_chinese");
    if (list > 0.0 && latinLayout > 0.0 && chineseLayout > 0.0) {
        std::printf("laying out the list's %d labels: %.3f ms, %.2f of a drawn frame; in Chinese %.3f ms, %.2f times the Latin\n",
            kRows * 4, latinLayout * 1e3, latinLayout / list, chineseLayout * 1e3, chineseLayout / latinLayout);
    }
    return 0;
}
