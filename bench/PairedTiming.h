// Paired timing of two pieces of work on a shared machine: they run by turns in short slices, so
// whatever else the machine does during a window weighs on both alike, and each window gives one
// ratio. The spread of those ratios tells how far a single figure can be trusted.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <vector>

namespace bench {

struct RatioSpread {
    double min = 0.0;
    double lowerQuartile = 0.0;
    double median = 0.0;
    double upperQuartile = 0.0;
    double max = 0.0;
    // Seconds of one call of each side, the medians over the windows.
    double measuredSeconds = 0.0;
    double baselineSeconds = 0.0;
};

inline double quantileOf(const std::vector<double>& sorted, double q)
{
    if (sorted.empty()) {
        return 0.0;
    }
    const auto at = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

// Runs `measured` and `baseline` `callsPerSlice` times each by turns, `slicesPerWindow` times per
// window, over `windows` windows, after one untimed window to warm both up.
template <class Measured, class Baseline>
RatioSpread pairedRatio(Measured&& measured, Baseline&& baseline, int windows, int slicesPerWindow, int callsPerSlice)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> ratios;
    std::vector<double> measuredTimes;
    std::vector<double> baselineTimes;
    for (int window = -1; window < windows; ++window) {
        Clock::duration a {};
        Clock::duration b {};
        for (int slice = 0; slice < slicesPerWindow; ++slice) {
            const Clock::time_point start = Clock::now();
            for (int call = 0; call < callsPerSlice; ++call) {
                measured();
            }
            const Clock::time_point middle = Clock::now();
            for (int call = 0; call < callsPerSlice; ++call) {
                baseline();
            }
            a += middle - start;
            b += Clock::now() - middle;
        }
        if (window < 0) {
            continue;
        }
        const double calls = static_cast<double>(slicesPerWindow) * callsPerSlice;
        const double aSeconds = std::chrono::duration<double>(a).count();
        const double bSeconds = std::chrono::duration<double>(b).count();
        ratios.push_back(bSeconds > 0.0 ? aSeconds / bSeconds : 0.0);
        measuredTimes.push_back(aSeconds / calls);
        baselineTimes.push_back(bSeconds / calls);
    }
    std::sort(ratios.begin(), ratios.end());
    std::sort(measuredTimes.begin(), measuredTimes.end());
    std::sort(baselineTimes.begin(), baselineTimes.end());
    RatioSpread spread;
    spread.min = quantileOf(ratios, 0.0);
    spread.lowerQuartile = quantileOf(ratios, 0.25);
    spread.median = quantileOf(ratios, 0.5);
    spread.upperQuartile = quantileOf(ratios, 0.75);
    spread.max = quantileOf(ratios, 1.0);
    spread.measuredSeconds = quantileOf(measuredTimes, 0.5);
    spread.baselineSeconds = quantileOf(baselineTimes, 0.5);
    return spread;
}

inline void printSpread(const char* what, const RatioSpread& spread)
{
    std::printf("%s: median %.2f (quartiles %.2f-%.2f, windows %.2f-%.2f)\n", what, spread.median,
        spread.lowerQuartile, spread.upperQuartile, spread.min, spread.max);
}

} // namespace bench
