#pragma once

#include <string_view>
#include <vector>

/// Figures that have a budget. They are printed together after the benchmarks have run; a miss is
/// shown but fails nothing, because timings depend on the machine.
namespace ks::bench {

void reportAtMost(std::string_view what, double measured, double budget, std::string_view unit);
void reportAtLeast(std::string_view what, double measured, double budget, std::string_view unit);

/// The sample below which `share` (0 to 1) of the samples lie.
double percentile(std::vector<double> samples, double share);

/// CPU time used by the calling thread, in milliseconds.
double threadCpuMillis();

} // namespace ks::bench
