/*
 * Measures the application as a whole: its start, the opening of screens, a frame of a screen left
 * alone, and memory. All of these go through openAndDraw, which opens a screen by command and
 * draws it twice, so they reach the state to be measured by the same path. The start and the
 * openings take a new Runtime in each iteration, whereas the idle frames of a screen share one.
 */
#include "classic/module/ModuleEdition.h"
#include "harness/Driver.h"
#include "openers/Openers.h"
#include "platform/core/Runtime.h"
#include "platform/host/Host.h"
#include "platform/library/Library.h"
#include "support/Budget.h"
#include "support/Drawing.h"
#include "support/DriverClock.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace ks::bench {
namespace {

constexpr double MEGABYTE = 1 << 20;
constexpr const char* LARGEST_LEVEL = "level volcano3_11";

template <class Action>
double cpuMillisOf(Action action) {
    const double start = ownCpuMillis();
    action();
    return ownCpuMillis() - start;
}

/// Until the second picture, since a level is built when its view is ready.
void openAndDraw(std::string_view what) {
    // Has to precede the opening, so that the screen's pictures are decoded as they are asked for.
    Library::decodeAhead();
    drive::open(what);
    drawStage();
    drive::waitFrames(2);
    drawStage();
}

void startUp(benchmark::State& state) {
    std::vector<double> millis;
    for (auto _ : state) {
        const Runtime runtime;
        // A draw before the clock starts keeps the making of the runtime and the first drawing out
        // of the figure.
        drawStage();
        millis.push_back(waitingMillis([] { openAndDraw("intro"); }));
    }
    reportAtMost("start to first frame, less the wait", percentile(millis, 0.5), 300, "ms");
}
BENCHMARK(startUp)->Iterations(3);

void opening(benchmark::State& state, const std::string& what) {
    std::vector<double> millis;
    for (auto _ : state) {
        const Runtime runtime;
        // The menu is opened untimed, so the figure covers only the move from it to the screen in
        // question.
        openAndDraw("menu");
        millis.push_back(waitingMillis([&] { openAndDraw(what); }));
    }
    reportAtMost("opening " + what, percentile(millis, 0.5), 150, "ms");
}
BENCHMARK_CAPTURE(opening, level, LARGEST_LEVEL)->Iterations(3);
BENCHMARK_CAPTURE(opening, game1, "module Keepsmash1BZ")->Iterations(3);
BENCHMARK_CAPTURE(opening, game2, "module Keepsmash2BZ")->Iterations(3);

void idleFrame(benchmark::State& state, const std::string& what) {
    const Runtime runtime;
    openAndDraw(what);
    // The frames that follow the opening pass here, untimed and before the first sample.
    drive::wait(2000);
    drive::move({400, 300});
    std::vector<double> millis;
    for (auto _ : state) {
        millis.push_back(cpuMillisOf([] {
            drive::waitFrames();
            drawStage();
        }));
    }
    reportAtMost("a frame of " + what, percentile(millis, 0.5), 1, "ms");
}
BENCHMARK_CAPTURE(idleFrame, menu, "menu")->Iterations(200);
BENCHMARK_CAPTURE(idleFrame, island, "map campaign")->Iterations(200);
BENCHMARK_CAPTURE(idleFrame, area, "map city")->Iterations(200);

void memory(benchmark::State& state) {
    constexpr int RESTARTS = 100;
    const auto megabytes = [] { return static_cast<double>(Host::memoryInUse()) / MEGABYTE; };
    for (auto _ : state) {
        const Runtime runtime;
        openAndDraw("menu");
        for (const classic::ModuleEdition* edition : classic::MODULE_EDITIONS)
            openAndDraw(fmt::format("module {}", edition->name()));
        openAndDraw("map campaign");
        openAndDraw(LARGEST_LEVEL);
        // Read only after the largest level has been open once, so that what its first load keeps
        // isn't taken for growth. The 100 restarts may then add 5 MB between them, about 0.05 MB
        // each.
        const double afterVisits = megabytes();
        for (int restart = 0; restart < RESTARTS; ++restart)
            openAndDraw(LARGEST_LEVEL);
        reportAtMost("memory after visiting all five games, with the driver's copies", afterVisits, 400, "MB");
        reportAtMost("memory gained over 100 level restarts", megabytes() - afterVisits, 5, "MB");
    }
}
// The reports are made inside the loop, so a single iteration gives one of each.
BENCHMARK(memory)->Iterations(1);

} // namespace
} // namespace ks::bench
