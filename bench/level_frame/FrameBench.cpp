// A castle of 500 blocks, and then the largest that the game ships, are shown on the real level screen, with its HUD,
// and brought down by blasts at their foot.

#include "common/Global.h"
#include "common/campaign/Level.h"
#include "common/campaign/Levels.h"
#include "games/Game.h"
#include "games/GameKernel.h"
#include "games/LevelPresentation.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "support/Budget.h"
#include "support/Drawing.h"
#include "support/DriverClock.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace ks::games {
namespace {

constexpr double FRAME_RATE = 60;
constexpr int COLLAPSE_FRAMES = 480;
/// No player's stroke lands sooner after a level opens: a throw's swing and flight take longer, and reinforcements
/// take three seconds to come. By then the level's opening (the king's lines, or the castle's name and medals) has
/// been drawn, and the castle has settled.
constexpr int OPENING_FRAMES = 2 * static_cast<int>(FRAME_RATE);

/// A runtime at the game's rate, with what a level needs of the shell, whose pictures are decoded as soon as asked for.
void setUpForLevels(Runtime& runtime) {
    runtime.setFrameRate(FRAME_RATE);
    common::Global::init(Stage::current());
    LevelPresentation::install();
    Library::decodeAhead();
}

Millis runFrame() {
    const Millis start = bench::ownCpuMillis();
    Runtime::current().advanceFrames();
    bench::drawStage();
    return bench::ownCpuMillis() - start;
}

void collapse(benchmark::State& state) {
    Runtime runtime;
    setUpForLevels(runtime);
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

/// Every entity of the code: blocks, people, props and the player.
size_t piecesOf(const common::Level& level) {
    const engine::BundlePtr bundle = level.getCodeAsBundle();
    return bundle ? bundle->bundles("entities").size() : 0;
}

void heaviestShippedCollapse(benchmark::State& state) {
    Runtime runtime;
    setUpForLevels(runtime);
    common::Global::loadAssets();
    std::shared_ptr<common::Level> heaviest;
    for (const std::string& name : common::Global::levels().getLevelNames())
        if (auto level = common::Global::levels().getLevel(name); !heaviest || piecesOf(*level) > piecesOf(*heaviest))
            heaviest = level;
    runFrame();

    // Three blasts along the castle's foot, and the heaviest single stroke that a player has: reinforcements called
    // down on the middle of its foot.
    const auto blasts = [](GameKernel& kernel) {
        for (double x : {200, 700, 1200})
            kernel.createExplosion(x, -150, 200, 500);
    };
    const auto strike = [](GameKernel& kernel) {
        kernel.calcDizeroBounds();
        kernel.createExplosion(kernel.dizeroPos.x, -150, Game::BACKUP_RADIUS, Game::BACKUP_FORCE);
    };
    std::vector<double> blasted;
    std::vector<double> struck;
    for (auto _ : state) {
        for (const auto& [bringDown, frames] : {std::pair{+blasts, &blasted}, std::pair{+strike, &struck}}) {
            const auto game = Stage::current().addChild(make<Game>());
            runtime.addFrameListener({game, &Game::update});
            game->initFromLevel(heaviest);
            while (!game->isInitialized() || game->kernel()->frame() < OPENING_FRAMES)
                runFrame();
            bringDown(*game->kernel());
            for (int i = 0; i < COLLAPSE_FRAMES; ++i)
                frames->push_back(runFrame());
            game->destroy();
        }
    }
    state.SetLabel(fmt::format("{}, {} pieces", heaviest->name, piecesOf(*heaviest)));
    bench::reportAtMost("level: a frame of the heaviest shipped collapse, 99th percentile",
                        bench::percentile(blasted, 0.99), 4, "ms");
    bench::reportAtMost("level: the same under reinforcements at the middle of its foot, 99th percentile",
                        bench::percentile(struck, 0.99), 4, "ms");
}
BENCHMARK(heaviestShippedCollapse)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ks::games
