#pragma once
// A console reporter that prints the runs as usual, keeps each benchmark's median (in the unit it is
// reported in, by function name) and at the end prints a summary made from them: the ratio to a
// baseline of the same run, or a share of a budget.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench_support {

using Medians = std::map<std::string, double>;

class MedianReporter : public benchmark::ConsoleReporter {
public:
    explicit MedianReporter(std::function<void(const Medians&)> summary) : summary_(std::move(summary)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        summary_(medians_);
    }

private:
    std::function<void(const Medians&)> summary_;
    Medians medians_;
};

// Runs the benchmarks interleaved at random (so a busy machine hurts each alike; a flag on the
// command line still wins) and prints the summary made from their medians.
inline int RunInterleaved(int argc, char** argv, std::function<void(const Medians&)> summary) {
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    MedianReporter reporter(std::move(summary));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench_support
