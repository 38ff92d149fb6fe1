// A castle of 500 blocks is loaded, and brought down by blasts at its foot.

#include "engine/common/BundleObjectSerializer.h"
#include "games/GameKernel.h"
#include "games/Rehearsal.h"
#include "platform/core/Runtime.h"
#include "platform/core/Value.h"
#include "platform/library/Library.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>

namespace ks::games {
namespace {

// The three runs give 720 samples, so the 99th percentile is the one at index 711 of 0 to 719,
// with eight samples above it.
constexpr int COLLAPSE_STEPS = 240;

engine::BundlePtr citadel() {
    const std::string code = make<Library>("data/test.pack")->text("castle_citadel");
    return engine::BundleObjectSerializer().deserialize(Value::fromJson(code));
}

void loadLevel(benchmark::State& state) {
    Millis slowest = 0;
    for (auto _ : state) {
        // Each run has a new runtime, made before the clock starts so that its own set-up stays
        // out of the figure.
        const Runtime runtime;
        const Millis start = bench::threadCpuMillis();
        // Reading the pack and decoding the castle count too, since `citadel` is called inside the
        // timed span.
        const Rehearsal level(*citadel());
        slowest = std::max(slowest, bench::threadCpuMillis() - start);
    }
    bench::reportAtMost("siege: loading 500 blocks, without art", slowest, 150, "ms");
}
BENCHMARK(loadLevel)->Iterations(5)->Unit(benchmark::kMillisecond);

void collapse(benchmark::State& state) {
    Runtime runtime;
    std::vector<double> steps;
    Millis whole = 0;
    Millis solver = 0;
    for (auto _ : state) {
        Rehearsal level(*citadel());
        for (double x : {200, 700, 1200})
            level.kernel().createExplosion(x, -150, 200, 500);
        for (int i = 0; i < COLLAPSE_STEPS; ++i) {
            const Millis cpuStart = bench::threadCpuMillis();
            // Box2D times itself by the wall clock, so the ratio has to be taken by that too.
            const Millis start = wallClock();
            level.kernel().runFixedStep();
            whole += wallClock() - start;
            steps.push_back(bench::threadCpuMillis() - cpuStart);
            runtime.advanceFrames();
        }
        // Added once per run, after the last step and while the level still lives, because each
        // run has a new level with its own space.
        solver += level.kernel().space.solverMillis();
    }
    // Both sums cover all three runs: 3 ms of whole steps against 2 ms of solver gives 1.5, which
    // just meets the budget.
    bench::reportAtMost("siege: a whole step against the Box2D stepping in it", whole / solver, 1.5, "x");
    bench::reportAtMost("siege: a step of the collapse, 99th percentile", bench::percentile(steps, 0.99), 8, "ms");
}
BENCHMARK(collapse)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ks::games
