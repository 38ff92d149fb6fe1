/*
 * Collects measured figures, each judged against its budget, and prints them sorted by name once
 * the benchmarks have run. Both reporting functions go through `report`, which formats the line at
 * once and stores it in `figures`; `main` reads that map at the end.
 */
#include "support/Budget.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <fmt/format.h>
#include <map>
#include <string>

namespace ks::bench {
namespace {

// Keyed by figure, because a benchmark's body runs several times and only the last run counts.
std::map<std::string, std::string> figures;

void report(std::string_view what, double measured, std::string_view relation, double budget, std::string_view unit,
            bool met) {
    figures[std::string(what)] =
        fmt::format("{:>9.2f} {:<6} budget: {} {:g}  {}", measured, unit, relation, budget, met ? "ok" : "MISSED");
}

} // namespace

void reportAtMost(std::string_view what, double measured, double budget, std::string_view unit) {
    report(what, measured, "at most", budget, unit, measured <= budget);
}

void reportAtLeast(std::string_view what, double measured, double budget, std::string_view unit) {
    report(what, measured, "at least", budget, unit, measured >= budget);
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The index is cut down, not rounded: a share of 0.5 of four samples gives 1.5, so index 1,
    // the second smallest. The samples must not be empty.
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

double threadCpuMillis() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    // For example, 2 s and 500,000,000 ns give 2500.
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace ks::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const auto& [what, figure] : ks::bench::figures)
        fmt::print("{:<64} {}\n", what, figure);
}
