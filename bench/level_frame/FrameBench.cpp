// A castle of 500 blocks is shown on the real level screen, with its HUD, and brought down by blasts at its foot.

#include "common/Global.h"
#include "common/campaign/Level.h"
#include "games/Game.h"
#include "games/GameKernel.h"
#include "games/LevelPresentation.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "support/Budget.h"
#include "support/Drawing.h"

#include <benchmark/benchmark.h>

namespace ks::games {
namespace {

constexpr double FRAME_RATE = 60;
constexpr int COLLAPSE_FRAMES = 480;

Millis runFrame() {
    const Millis start = bench::threadCpuMillis();
    Runtime::current().advanceFrames();
    bench::drawStage();
    return bench::threadCpuMillis() - start;
}

void collapse(benchmark::State& state) {
    Runtime runtime;
    runtime.setFrameRate(FRAME_RATE);
    common::Global::init(Stage::current());
    LevelPresentation::install();
    Library::decodeAhead();
    const std::string code = make<Library>("data/test.pack")->text("castle_citadel");
    runFrame();

    std::vector<double> loads;
    std::vector<double> frames;
    for (auto _ : state) {
        const auto game = Stage::current().addChild(make<Game>());
        const auto load = [&] {
            runtime.addFrameListener({game, &Game::update});
            game->initFromLevel(std::make_shared<common::Level>("citadel", code));
            while (!game->isInitialized() || game->kernel()->frame() < 2)
                runFrame();
        };
        // Only the first load gives the driver anything to receive.
        loads.push_back(loads.empty() ? bench::waitingMillis(load) : bench::millisOf(load));

        for (double x : {200, 700, 1200})
            game->kernel()->createExplosion(x, -150, 200, 500);
        for (int i = 0; i < COLLAPSE_FRAMES; ++i)
            frames.push_back(runFrame());
        game->destroy();
    }
    bench::reportAtMost("level: from the code to the first picture, with no art decoded yet", loads.front(), 150, "ms");
    bench::reportAtMost("level: the same for a restart", loads.back(), 150, "ms");
    bench::reportAtMost("level: a frame of the collapse, median", bench::percentile(frames, 0.5), 8, "ms");
    bench::reportAtMost("level: a frame of the collapse, 99th percentile", bench::percentile(frames, 0.99), 8, "ms");
}
BENCHMARK(collapse)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ks::games
