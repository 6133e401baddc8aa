// The HTML-entity decoder on a page message of plain text, of encoded packets and of nothing but
// "&", with the ratios against the plain text: every kind must stay linear in the text's length.
#include "bench/MedianReporter.h"
#include "platform/net/HtmlEntities.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

constexpr std::size_t kBytes = 1 << 20;

std::string repeatedTo(const std::string& unit)
{
    std::string text;
    text.reserve(kBytes + unit.size());
    while (text.size() < kBytes) {
        text += unit;
    }
    return text;
}

void decode(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        std::string decoded = engine::html::decode(text);
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

} // namespace

int main(int argc, char** argv)
{
    const std::string plain = repeatedTo("seat 4 calls 250 ");
    const std::string encoded = engine::html::encode(repeatedTo(R"({"name":"Tom & 'Jerry'","note":"<b>"},)"));
    const std::string ampersands(kBytes, '&');

    for (auto* bench : {benchmark::RegisterBenchmark("decode_plain", decode, plain),
             benchmark::RegisterBenchmark("decode_encoded", decode, encoded),
             benchmark::RegisterBenchmark("decode_ampersands", decode, ampersands)}) {
        bench->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    }

    bench::MedianReporter reporter;
    if (!bench::runBenchmarks(argc, argv, reporter)) {
        return 1;
    }

    const double base = reporter.secondsOf("decode_plain");
    if (base > 0.0) {
        std::printf("ratio encoded/plain: %.2f\n", reporter.secondsOf("decode_encoded") / base);
        std::printf("ratio ampersands/plain: %.2f\n", reporter.secondsOf("decode_ampersands") / base);
    }
    return 0;
}
