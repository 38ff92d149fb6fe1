// Each edition's largest castle comes down under its heaviest ammunition.

#include "classic/game1/castle/Levels.h"
#include "classic/game1/trebuchet/StoneType.h"
#include "harness/Driver.h"
#include "range/Range.h"
#include "range/Throws.h"
#include "support/Budget.h"
#include "support/Drawing.h"
#include "support/DriverClock.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace ks::classic::game1 {
namespace {

// Frames waited between the two presses of Space, and frames timed after the second.
constexpr int SWING_FRAMES = 129;
constexpr int WATCHED_FRAMES = 720;

// Opens the castle anew in each iteration on one shared range. Three runs of 720 frames give 2,160
// samples, so about 21 slower ones lie above the 99% mark.
void heaviestCollapse(benchmark::State& state, const Edition& edition) {
    Runtime runtime;
    const auto range = make<Range>(edition);
    const Levels levels = loadLevels(*range->context);
    // Refers into levels, which therefore has to outlive it and hold at least one castle. Of
    // castles with equally many pieces, the first is taken.
    const DizeroCode& largest =
        *std::ranges::max_element(levels, {}, [](const auto& castle) { return castle.pieces.size(); });
    std::vector<double> frames;
    std::vector<double> drawnFrames;
    for (auto _ : state) {
        // Kinds count from zero, so the last one is the number of kinds less one.
        range->open(largest, edition.ammunitionKinds - 1);
        awaitOpening();
        drive::key("Space");
        drive::waitFrames(SWING_FRAMES);
        drive::key("Space");
        for (int frame = 0; frame < WATCHED_FRAMES; ++frame) {
            // Both samples share this start: the first covers the frame alone, the second the
            // frame and its drawing.
            const double start = bench::ownCpuMillis();
            drive::waitFrames();
            frames.push_back(bench::ownCpuMillis() - start);
            bench::drawStage();
            drawnFrames.push_back(bench::ownCpuMillis() - start);
        }
    }
    range->destroy();
    const std::string_view name = edition.isExpansion ? "classic game 1 expansion" : "classic game 1";
    state.SetLabel(fmt::format("{} pieces", largest.pieces.size()));
    bench::reportAtMost(fmt::format("{}: heaviest collapse, 99% of frames", name), bench::percentile(frames, 0.99), 3,
                        "ms");
    bench::reportAtMost(fmt::format("{}: heaviest collapse drawn, 99% of frames", name),
                        bench::percentile(drawnFrames, 0.99), 4, "ms");
}
BENCHMARK_CAPTURE(heaviestCollapse, base, BASE)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(heaviestCollapse, expansion, BONANZO)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ks::classic::game1
