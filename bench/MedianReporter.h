// A console reporter that remembers each benchmark's time, so a program can print ratios after
// the table; with repetitions the median counts, as other work on the machine only adds time.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Plain text, so the figures can be read from a log or a pipe.
    MedianReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            // Known by the name given, and with its argument ("refresh_growth/1250") when it has one.
            std::vector<std::string> names = {run.run_name.function_name};
            if (!run.run_name.args.empty()) {
                names.push_back(run.run_name.function_name + "/" + run.run_name.args);
            }
            for (const std::string& name : names) {
                if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                    m_medians[name] = secondsPerIteration(run);
                } else if (run.run_type == Run::RT_Iteration) {
                    m_singles[name] = secondsPerIteration(run);
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Seconds per iteration of the named benchmark; 0 when it did not run.
    double secondsOf(const std::string& name) const
    {
        if (const auto median = m_medians.find(name); median != m_medians.end()) {
            return median->second;
        }
        const auto single = m_singles.find(name);
        return single != m_singles.end() ? single->second : 0.0;
    }

private:
    static double secondsPerIteration(const Run& run)
    {
        return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }

    std::map<std::string, double> m_medians;
    std::map<std::string, double> m_singles;
};

// Runs the registered benchmarks through the reporter; false when the command line holds an
// argument the library does not know.
inline bool runBenchmarks(int& argc, char** argv, MedianReporter& reporter)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return false;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

} // namespace bench
