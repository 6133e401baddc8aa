// Drawing a lobby list of 50 rows (300 nodes: row pictures, labels and chip icons) off-screen,
// against an empty frame and against a frame found unchanged, with the cost per frame; the same
// list in Chinese (its characters drawn with a fallback font); laying the list's 200 labels out
// anew, in Latin and in Chinese, as a frame does when their texts change; and a full table (nine
// seats with names, stacks, cards and bets, the board, the pots and the pad with its buttons and
// slider), drawn as it stands and with its bets and stacks changing in every frame.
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

// Builds two off-screen scenes, a lobby list and a full table, and measures the cost of drawing
// them under different conditions. Screen and TableScreen each own an engine, a target and a
// renderer and draw one frame while being built, so drawFrame() and drawTable() time a scene whose
// caches are already filled. layOut() needs no scene: it lays out the list's texts alone, with
// settings that copy those of the list's cells. main() then sets the times against each other,
// taking them from the reporter by benchmark name, so each name must be the same in both places.
constexpr int kRows = 50;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

enum class Script { Latin, Chinese };

// The texts of a row's four cells.
std::vector<std::string> rowTexts(int index, Script script)
{
    // Four texts in either case, because Screen indexes them by column 0 to 3. The stakes cell is
    // the same in both scripts, so in Chinese three of the four cells hold Chinese characters.
    if (script == Script::Chinese) {
        return {"牌桌 " + std::to_string(1000 + index), "无限注德州扑克", "$0.50/$1", std::to_string(index % 9) + "/9 人"};
    }
    return {"Table " + std::to_string(1000 + index), "NL Hold'em", "$0.50/$1", std::to_string(index % 9) + "/9"};
}

// A lobby list with its own engine, sized by the number of rows; zero rows gives the empty frame
// that others are compared with. The members must stay in this order: they are constructed as
// declared, and the renderer takes the engine and the target.
struct Screen {
    engine::Engine engine;
    engine::render::OffscreenTarget target{kWidth, kHeight};
    engine::render::SceneRenderer renderer{engine, target};
    engine::Node* list = nullptr;

    explicit Screen(int rows, Script script = Script::Latin)
    {
        engine::Node* root = engine.scenes().createRoot("Lobby");
        // The reference is 800 units wide and the target 540 pixels, a scale of 0.675, which
        // layOut() repeats for its font metrics.
        root->addComponent<engine::Canvas>()->setReferenceResolution({800, 1422});
        list = root->createChild("List");
        for (int index = 0; index < rows; ++index) {
            engine::Node* row = list->createChild("Row" + std::to_string(index));
            // A step of 28 for rows 26 high leaves a gap of 2. Row 0 stands at 690 and row 49 at
            // 690 - 28 * 49 = -682, so the 50 rows span 1398 of the 1422 units; a 51st row would
            // not fit.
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

// The node comes back so that the caller can hang children under it, as the top bar, the plates
// and the pad do.
engine::Node* picture(engine::Node* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size, engine::Color colour)
{
    engine::Node* node = parent->createChild(name);
    node->transform().localPosition = at;
    node->transform().size = size;
    node->addComponent<engine::Image>()->setColor(colour);
    return node;
}

engine::Node* sprite(engine::Node* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size, const std::string& sprite)
{
    engine::Node* node = parent->createChild(name);
    node->transform().localPosition = at;
    node->transform().size = size;
    node->addComponent<engine::Image>()->setSprite(sprite);
    return node;
}

// Hands back the Text component, not the node as picture() and sprite() do, since TableScreen
// keeps the stack and bet labels to change their texts later.
engine::Text* label(engine::Node* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size, const std::string& text,
    float fontSize, engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter)
{
    engine::Node* node = parent->createChild(name);
    node->transform().localPosition = at;
    node->transform().size = size;
    auto* component = node->addComponent<engine::Text>();
    component->setFontSize(fontSize);
    component->setAlignment(alignment);
    component->setText(text);
    return component;
}

// A nine-seat table in a hand on the turn: every seat with its picture, name, stack, two cards
// and a bet, the dealer button, four board cards, the main and two side pots with the total, the
// top bar, and the pad with its three game buttons, four amount buttons and the bet slider.
struct TableScreen {
    engine::Engine engine;
    engine::render::OffscreenTarget target{kWidth, kHeight};
    engine::render::SceneRenderer renderer{engine, target};
    // Both vectors get one entry a seat in the seat loop, so an index is a seat number;
    // drawTable() relies on nine entries in each. The components are only pointed at, not owned
    // here.
    std::vector<engine::Text*> stacks;
    std::vector<engine::Text*> bets;

    TableScreen()
    {
        engine::Node* root = engine.scenes().createRoot("Table");
        root->addComponent<engine::Canvas>()->setReferenceResolution({800, 1422});
        picture(root, "Background", {0, 0}, {800, 1422}, {0.08F, 0.1F, 0.12F});
        engine::Node* top = picture(root, "TopBar", {0, 670}, {800, 80}, {0.05F, 0.06F, 0.08F});
        label(top, "Name", {-200, 0}, {360, 40}, "Table 1007 - NL Hold'em", 24, engine::TextAlignment::MiddleLeft);
        label(top, "Stakes", {250, 0}, {240, 40}, "$0.50/$1", 24, engine::TextAlignment::MiddleRight);
        engine::Node* felt = picture(root, "Rail", {0, 60}, {700, 1000}, {0.35F, 0.22F, 0.12F});
        picture(felt, "Felt", {0, 0}, {660, 960}, {0.12F, 0.42F, 0.23F});
        // Relative to the rail, one place for each pass of the nine-seat loop. Seat 0 comes first,
        // at the bottom, and is the one whose cards are shown face up.
        const engine::Vec2 places[] = {{0, -460}, {-300, -300}, {-330, -60}, {-330, 200}, {-200, 430}, {200, 430},
            {330, 200}, {330, -60}, {300, -300}};
        for (int index = 0; index < 9; ++index) {
            const engine::Vec2 place = places[index];
            engine::Node* seat = felt->createChild("Seat" + std::to_string(index));
            seat->transform().localPosition = place;
            seat->transform().size = {150, 170};
            sprite(seat, "Avatar", {0, 30}, {90, 90}, "avatar_" + std::to_string(1 + index % 6));
            engine::Node* plate = picture(seat, "Plate", {0, -40}, {150, 60}, {0.1F, 0.1F, 0.12F});
            label(plate, "Name", {0, 14}, {140, 26}, "Player " + std::to_string(100 + index * 37), 18);
            stacks.push_back(label(plate, "Stack", {0, -14}, {140, 26}, "$" + std::to_string(85 + index * 13) + ".50", 18));
            for (int card = 0; card < 2; ++card) {
                sprite(seat, "Card" + std::to_string(card), {-20 + 40.0F * static_cast<float>(card), 40}, {56, 78},
                    index == 0 ? (card == 0 ? "card_ah" : "card_kd") : "card_back");
            }
            // The offset from the seat that leads 35 % of the way to the rail's middle: seat 1 at
            // (-300, -300) gets (105, 105), so its chip lies at (-195, -195). A bet is a child of
            // its seat, hence the reversed sign.
            const engine::Vec2 towards{-place.x * 0.35F, -place.y * 0.35F};
            engine::Node* bet = sprite(seat, "Bet", towards, {30, 30}, "chip_" + std::to_string(1 + index % 5));
            bets.push_back(label(bet, "Amount", {60, 0}, {90, 26}, "$" + std::to_string(2 + index), 18, engine::TextAlignment::MiddleLeft));
        }
        sprite(felt, "DealerButton", {-240, -250}, {34, 34}, "dealer_button");
        const char* board[] = {"card_qs", "card_jh", "card_2c", "card_9d"};
        // Spacing for five cards of which four lie there: -140, -70, 0 and 70, with 140 left free
        // as the hand is on the turn.
        for (int index = 0; index < 4; ++index) {
            sprite(felt, "Board" + std::to_string(index), {-140 + 70.0F * static_cast<float>(index), 40}, {64, 90}, board[index]);
        }
        // The total is the sum of the pots below it: 84 + 30 + 12 = 126. These are fixed texts, so
        // the changing bets in drawTable() do not move them.
        label(felt, "TotalPot", {0, 150}, {300, 30}, "Total pot: $126", 22);
        label(felt, "MainPot", {0, -40}, {240, 30}, "Pot: $84", 22);
        for (int index = 0; index < 2; ++index) {
            engine::Node* side = sprite(felt, "SidePot" + std::to_string(index), {-90 + 180.0F * static_cast<float>(index), -80},
                {30, 30}, "chip_3");
            label(side, "Amount", {55, 0}, {80, 26}, index == 0 ? "$30" : "$12", 18, engine::TextAlignment::MiddleLeft);
        }
        engine::Node* pad = picture(root, "Pad", {0, -600}, {800, 220}, {0.06F, 0.07F, 0.09F});
        const char* buttons[] = {"Fold", "Call $8", "Raise to $24"};
        for (int index = 0; index < 3; ++index) {
            engine::Node* button = picture(pad, "Button" + std::to_string(index), {-260 + 260.0F * static_cast<float>(index), -50},
                {240, 80}, {0.2F + 0.1F * static_cast<float>(index), 0.3F, 0.35F});
            label(button, "Label", {0, 0}, {220, 60}, buttons[index], 26);
        }
        const char* amounts[] = {"Min", "1/2 Pot", "Pot", "All-in"};
        for (int index = 0; index < 4; ++index) {
            engine::Node* button = picture(pad, "Amount" + std::to_string(index), {-300 + 130.0F * static_cast<float>(index), 60},
                {120, 44}, {0.18F, 0.2F, 0.24F});
            label(button, "Label", {0, 0}, {110, 36}, amounts[index], 18);
        }
        engine::Node* slider = picture(pad, "Slider", {240, 60}, {220, 12}, {0.3F, 0.3F, 0.32F});
        // Placed at -55 with a width of 110, the fill covers the left half of the 220 wide track,
        // from -110 to 0, and meets the handle at 0.
        picture(slider, "Fill", {-55, 0}, {110, 12}, {0.9F, 0.75F, 0.2F});
        picture(slider, "Handle", {0, 0}, {30, 30}, {0.95F, 0.95F, 0.95F});
        label(pad, "SliderAmount", {240, 95}, {160, 26}, "$24", 20);
        // Warm the caches of fonts, runs and stand-ins.
        renderer.draw(true);
    }
};

// The full table drawn in every frame; with `moving`, one seat's stack and bet change in every
// frame (cycling through a few amounts, as a hand's betting does), so their labels are laid out
// and their runs drawn anew while the rest come from the caches.
void drawTable(benchmark::State& state, bool moving)
{
    TableScreen screen;
    int step = 0;
    for (auto _ : state) {
        if (moving) {
            // The divisors 9, 7 and 11 share no factor, so the whole pattern repeats only after
            // 693 frames, and a seat's next turn, nine frames later, brings other amounts: seat 0
            // gets $2 and $85.50 at step 0, then $4 and $94.50 at step 9.
            const std::size_t seat = static_cast<std::size_t>(step % 9);
            screen.bets[seat]->setText("$" + std::to_string(2 + step % 7));
            screen.stacks[seat]->setText("$" + std::to_string(85 + step % 11) + ".50");
            ++step;
        }
        benchmark::DoNotOptimize(screen.renderer.draw(true));
    }
}

void drawFrame(benchmark::State& state, int rows, bool force, Script script)
{
    Screen screen(rows, script);
    for (auto _ : state) {
        // The loop changes nothing in the scene, so with force false the renderer meets the frame
        // it already drew in the constructor; with force true the same scene is drawn again in
        // each iteration.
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
    // Size, font size and alignment copy what Screen gives its cells. If one is changed there,
    // change it here too, or the share of a drawn frame that main() prints compares different
    // work.
    engine::render::TextLayoutSettings settings;
    settings.size = {160, 26};
    settings.fontSize = 18;
    settings.alignment = engine::TextAlignment::MiddleLeft;
    // An untimed pass over the texts, so that work done only on a first layout, such as opening
    // fonts, stays out of the loop.
    for (const engine::RichText& text : texts) {
        engine::render::layoutText(text, settings, metrics);
    }
    // One iteration lays out all 50 * 4 = 200 labels, so its time can be set directly against one
    // drawn frame.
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
        benchmark::RegisterBenchmark("draw_full_table", drawTable, false),
        benchmark::RegisterBenchmark("draw_full_table_betting", drawTable, true),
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
    // A line is printed only if the times it uses are positive, which keeps zero out of the
    // divisions: with 0.002 s for the list and 0.0001 s for the empty frame it gives 2.000 ms and
    // 20.0 times.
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
    const double table = reporter.secondsOf("draw_full_table");
    const double betting = reporter.secondsOf("draw_full_table_betting");
    // The goal is only printed text: a slower table is reported in the same way and the exit code
    // stays 0.
    if (empty > 0.0 && table > 0.0) {
        std::printf("full table at %dx%d: %.3f ms a frame, %.1f times an empty frame (goal: under 4 ms)\n", kWidth, kHeight,
            table * 1e3, table / empty);
    }
    if (table > 0.0 && betting > 0.0) {
        std::printf("full table with a stack and a bet changing each frame: %.3f ms, %.2f times the table as it stands\n",
            betting * 1e3, betting / table);
    }
    return 0;
}
