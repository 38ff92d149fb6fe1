// The expansion's largest castle comes down under its heaviest ammunition.

#include "classic/game1/castle/Levels.h"
#include "classic/game1/trebuchet/StoneType.h"
#include "harness/Driver.h"
#include "range/Range.h"
#include "range/Throws.h"
#include "support/Budget.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace ks::classic::game1 {
namespace {

constexpr int SWING_FRAMES = 129;
constexpr int WATCHED_FRAMES = 720;

void heaviestCollapse(benchmark::State& state) {
    Runtime runtime;
    const auto range = make<Range>(BONANZO);
    const Levels levels = loadLevels(*range->context);
    const DizeroCode& largest =
        *std::ranges::max_element(levels, {}, [](const auto& castle) { return castle.pieces.size(); });
    std::vector<double> frames;
    for (auto _ : state) {
        range->open(largest, STONE_SUPER_BOMB_CLUSTER);
        awaitOpening();
        drive::key("Space");
        drive::waitFrames(SWING_FRAMES);
        drive::key("Space");
        for (int frame = 0; frame < WATCHED_FRAMES; ++frame) {
            const double start = bench::threadCpuMillis();
            drive::waitFrames();
            frames.push_back(bench::threadCpuMillis() - start);
        }
    }
    range->destroy();
    bench::reportAtMost("classic game 1: heaviest collapse, 99% of frames", bench::percentile(frames, 0.99), 3, "ms");
}
BENCHMARK(heaviestCollapse)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ks::classic::game1
