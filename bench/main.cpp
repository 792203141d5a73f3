// Runs the benchmarks, then prints one line per goal: name, ratio, limit and "ok" or "OVER".

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "bench/goal.h"

namespace hv::bench {
namespace {

std::vector<const Goal*>& Goals() {
    static std::vector<const Goal*> goals;
    return goals;
}

/// Prints the usual report and keeps the best figure of each benchmark.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    GoalReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            failed_ = failed_ || run.error_occurred;
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) Keep(run);
        }
    }

    bool AnyFailed() const { return failed_; }

    /// Nothing when one of the goal's benchmarks did not run.
    std::optional<double> Ratio(const Goal& goal) const {
        if (!best_.contains(goal.measured)) return std::nullopt;
        if (goal.baseline.empty()) return best_.at(goal.measured);
        if (!best_.contains(goal.baseline)) return std::nullopt;
        return best_.at(goal.measured) / best_.at(goal.baseline);
    }

private:
    void Keep(const Run& run) {
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        const double figure = run.counters.contains("ratio")
                                  ? run.counters.at("ratio").value
                                  : run.real_accumulated_time / static_cast<double>(run.iterations);
        double& best = best_.try_emplace(name, figure).first->second;
        best = std::min(best, figure);
    }

    std::map<std::string, double> best_;
    bool failed_ = false;
};

/// A goal that was not measured is missed, unless the user asked for only some of the benchmarks.
bool PrintGoals(const GoalReporter& reporter, bool filtered) {
    bool allMet = !reporter.AnyFailed();
    std::puts("");
    for (const Goal* goal : Goals()) {
        const std::optional<double> ratio = reporter.Ratio(*goal);
        if (!ratio && filtered) continue;
        const bool met = ratio && *ratio <= goal->limit;
        std::printf("%-36s %8.2f %6g %s\n", goal->name.c_str(), ratio.value_or(0), goal->limit,
                    met ? "ok" : "OVER");
        allMet = allMet && met;
    }
    return allMet;
}

}  // namespace

Goal::Goal(std::string name, std::string measured, std::string baseline, double limit)
    : name(std::move(name)), measured(std::move(measured)), baseline(std::move(baseline)), limit(limit) {
    Goals().push_back(this);
}

Goal::Goal(std::string name, std::string measured, double limit)
    : Goal(std::move(name), std::move(measured), "", limit) {}

}  // namespace hv::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    hv::bench::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return hv::bench::PrintGoals(reporter, !benchmark::GetBenchmarkFilter().empty()) ? 0 : 1;
}
