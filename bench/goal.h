#pragma once

#include <string>

namespace hv::bench {

/// A promise about speed: the benchmark `measured` takes at most `limit` times as long as `baseline`.
/// Benchmarks are named as in the report, with their arguments ("LoadShifts/10000") but without settings such
/// as "/iterations:3". The wall time of the fastest repetition counts. Define goals beside their benchmarks:
///
///     const Goal kLoad{"load_shifts", "LoadShifts/100000", "LoadShifts/10000", 15};
struct Goal {
    Goal(std::string name, std::string measured, std::string baseline, double limit);

    /// A promise about a figure: the counter "ratio" of the benchmark `measured` is at most `limit`.
    Goal(std::string name, std::string measured, double limit);

    std::string name;
    std::string measured;
    std::string baseline;
    double limit;
};

}  // namespace hv::bench
