/*
 * Runs two game 2 battles to see how long their frames take: a generated castle that is set alight
 * and shocked, and the campaign castle with the most pieces, blown up at its foot. Both build a
 * new Game from castle text in each iteration, start it, strike it, and then advance the runtime
 * before the game for a fixed count of frames. One GameContext serves all iterations of a run and
 * is destroyed after the last game. The 99th percentile goes against the budget, so a few slow
 * frames can't hide behind a good average.
 */
#include "classic/game2/GameContext.h"
#include "classic/game2/core/Game.h"
#include "classic/game2/core/bodies/GameBlock.h"
#include "classic/game2/enums/DizeroCode.h"
#include "classic/game2/enums/Levels.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "support/Budget.h"
#include "support/Drawing.h"
#include "support/DriverClock.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

// With three blocks to a storey this makes 8 * 4 * 3 = 96, and the four guards bring it to the 100
// pieces that the report names.
constexpr int TOWERS = 8, STOREYS = 4;
/// Until the last of the wood has burnt through and the towers have come down.
constexpr int FRAMES = 400;
// Shocks fall on frames 0, 62, 124 and so on to 372, which makes seven in 400 frames.
constexpr int FRAMES_PER_SHOCK = 62;
constexpr double FRAME_BUDGET = 6;

/// 96 blocks, alternately towers of wood and of iron, and four people.
std::string castle() {
    DizeroCode code;
    for (int tower = 0; tower < TOWERS; ++tower) {
        const char* material = tower % 2 ? "bis" : "bws";
        const int x = 100 + 110 * tower;
        for (int storey = 0; storey < STOREYS; ++storey) {
            // Higher storeys have smaller y: the floors lie at 679, 559, 439 and 319. In the
            // lowest storey the two side pieces sit at y 629 and the piece across them at 569,
            // just under the next floor.
            const int floorY = 679 - 120 * storey;
            for (const int side : {-40, 40})
                code.dizeroData->push_back(fmt::format("{},{},{},1,1,0", material, x + side, floorY - 50));
            code.dizeroData->push_back(fmt::format("{},{},{},1,1,90", material, x, floorY - 110));
        }
        // Guards stand at the first four towers, x 100 to 430, and at one height, since only the
        // ground storey has them.
        if (tower < 4)
            code.dizeroData->push_back(fmt::format("guard,{},639,1,1,0", x));
    }
    return code.toString();
}

void burningCastle(benchmark::State& state) {
    Runtime runtime;
    runtime.setFrameRate(48);
    const auto context = make<GameContext>(KPS2BZ);
    context->quality = GameQuality::High;
    std::vector<double> frameTimes;

    for (auto _ : state) {
        const auto game = Stage::current().addChild(make<Game>(context));
        game->init("Bonfire", castle());
        game->start();
        // The fire is lit before the first timed frame, so lighting it isn't counted, though the
        // burning is.
        game->burn({Level::worldArea.centre().x, 400}, Level::worldArea.width);
        for (int frame = 0; frame < FRAMES; ++frame) {
            const double start = bench::threadCpuMillis();
            // The shock lies inside the timed part, so the frame that gives it bears its cost.
            if (frame % FRAMES_PER_SHOCK == 0)
                game->electrocute({Level::worldArea.centre().x, 400}, Level::worldArea.width);
            runtime.advanceFrames();
            game->update();
            frameTimes.push_back(bench::threadCpuMillis() - start);
        }
        game->destroy();
    }
    context->destroy();
    bench::reportAtMost("game 2: frame of 100 burning and electrified pieces, 99th percentile",
                        bench::percentile(frameTimes, 0.99), FRAME_BUDGET, "ms");
}
BENCHMARK(burningCastle)->Iterations(3)->Unit(benchmark::kMillisecond);

constexpr int COLLAPSE_FRAMES = 480;
/// A row of bombs' blasts along the ground under the castle.
constexpr double BLAST_SPACING = 150, GROUND_Y = 650, BOMB_FORCE = 1'500'000;

// Holds its own copies of the name and code, so it stays valid after the Levels that they came
// from are destroyed. Starting at zero pieces lets the first castle with any pieces replace it.
struct ShippedCastle {
    std::string name, code;
    size_t pieces = 0;
};

/// The campaign castle of the edition with the most pieces.
ShippedCastle heaviestOf(GameContext& context) {
    const auto levels = make<Levels>(context.rules.campaign);
    levels->init(context.library());
    // Reading comes before the loops, which ask for counts, codes and names.
    levels->readNow();
    ShippedCastle heaviest;
    for (unsigned province = 0; province < context.rules.campaign.provinces; ++province)
        for (unsigned dizero = 0; dizero < levels->castlesPerProvince(province); ++dizero) {
            DizeroCode code;
            const std::optional<std::string> text = levels->getLevelCode(province, dizero);
            // A castle without text, or whose text doesn't parse, is passed over. The comparison
            // is strict, so the earliest of equals stays.
            if (text && code.fromString(*text) && code.dizeroData->size() > heaviest.pieces)
                heaviest = {levels->getLevelName(province, dizero), *text, code.dizeroData->size()};
        }
    levels->destroy();
    return heaviest;
}

/// Blasts across the castle's foot bring it down, and each frame is drawn.
void heaviestShippedCollapse(benchmark::State& state, const ModuleEdition& edition) {
    Runtime runtime;
    runtime.setFrameRate(48);
    const auto context = make<GameContext>(edition);
    context->quality = GameQuality::High;
    const ShippedCastle castle = heaviestOf(*context);
    std::vector<double> frameTimes;

    for (auto _ : state) {
        const auto game = Stage::current().addChild(make<Game>(context));
        game->init(castle.name, castle.code);
        game->start();
        // Blasts go off at 150, 300, 450 and so on, short of the world's right edge. They are all
        // set off before the clock starts, so the frames bear only what follows from them.
        for (double x = BLAST_SPACING; x < Level::worldArea.width; x += BLAST_SPACING)
            game->explode({x, GROUND_Y}, BLAST_SPACING, BOMB_FORCE);
        for (int frame = 0; frame < COLLAPSE_FRAMES; ++frame) {
            const double start = bench::ownCpuMillis();
            runtime.advanceFrames();
            game->update();
            bench::drawStage();
            frameTimes.push_back(bench::ownCpuMillis() - start);
        }
        game->destroy();
    }
    context->destroy();
    state.SetLabel(fmt::format("{}, {} pieces", castle.name, castle.pieces));
    bench::reportAtMost(fmt::format("{}: a frame of the heaviest shipped collapse, 99th percentile", edition.name()),
                        bench::percentile(frameTimes, 0.99), 4, "ms");
}
BENCHMARK_CAPTURE(heaviestShippedCollapse, base, KPS2)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(heaviestShippedCollapse, expansion, KPS2BZ)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ks::classic::game2
