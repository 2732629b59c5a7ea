// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the benchmarks and prints, after Google Benchmark's own table, each measurement's ratio
// to its baseline in the same run: absolute times depend on the machine, the ratios much less.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Subject and baseline, by benchmark name.
const std::vector<std::pair<std::string, std::string>> Pairs = {
    {"ParseNumber/everyday", "strtold/everyday"},
    {"ParseNumber/whole_range", "strtold/whole_range"},
    {"FormatNumber/everyday", "snprintf_17Le/everyday"},
    {"FormatNumber/whole_range", "snprintf_17Le/whole_range"},
    {"ComputePower/panel", "ComputePower/plain"},
    {"ComputeTempDiff/panel", "ComputeTempDiff/plain"},
    {"ComputeFlow/panel", "ComputeFlow/plain"},
    {"ComputeVelocity/panel", "ComputeVelocity/plain"},
    {"ComputeArea/panel", "ComputeArea/plain"},
    {"FrictionFactor/core", "FrictionFactor/double"},
    {"SizeRoundDuct/core", "SizeRoundDuct/double"},
    {"Schedule10000/core", "Schedule10000/double"},
    {"ScheduleCsvWrite/core", "ScheduleCsvWrite/plain"},
    {"ScheduleCsvRead/core", "ScheduleCsvRead/plain"},
};

// Keeps the CPU time per iteration of every benchmark; with repetitions, their median.
class TRatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (run.run_type == Run::RT_Iteration || median)) {
                times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
    }

    void PrintRatios() const {
        std::printf("\n%-26s %-26s %8s\n", "measurement", "baseline", "ratio");
        for (const auto& [subject, baseline] : Pairs) {
            const auto found = times_.find(subject);
            const auto base = times_.find(baseline);
            if (found != times_.end() && base != times_.end() && base->second > 0) {
                std::printf("%-26s %-26s %8.2f\n", subject.c_str(), baseline.c_str(),
                            found->second / base->second);
            }
        }
    }

  private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
