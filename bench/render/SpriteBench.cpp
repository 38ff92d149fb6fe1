/*
 * Holds the platform's own share of drawing against limits, for 2,000 sprites that move in each
 * frame and for a large shape whose outline is rebuilt in each frame. Both hand a callback to
 * millisPerFrame, which runs it and the offscreen draw under one clock, so changing the scene
 * counts as well as drawing it.
 */
#include "platform/core/Runtime.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/sprites/Image.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>

namespace ks::bench {
namespace {

constexpr int SPRITES = 2000;
constexpr int FRAMES = 300;

/// The median CPU time of a frame. The offscreen context has no window, so the driver takes the vertices and then
/// declines to draw them: what is left is our own time.
template <typename Move>
double millisPerFrame(benchmark::State& state, Move move) {
    StageRenderer& renderer = service<OffscreenRenderer>().renderer();
    std::vector<double> frames;
    for (auto _ : state) {
        const double start = threadCpuMillis();
        // The samples taken so far number the frame: 0 for the first, 299 for the last of 300.
        move(static_cast<double>(frames.size()));
        renderer.draw(Stage::WIDTH, Stage::HEIGHT);
        frames.push_back(threadCpuMillis() - start);
    }
    return percentile(frames, 0.5);
}

void movingSprites(benchmark::State& state) {
    Runtime runtime;
    Stage& stage = Stage::current();
    const Texture atlas = std::make_shared<BitmapData>(512, 32);
    // The sprites share one atlas of sixteen cells, 16 * 32 = 512 wide. The limit of one draw call
    // below depends on that single texture.
    for (int index = 0; index < SPRITES; ++index)
        stage.addChild(make<Image>(atlas.part({index % 16 * 32.0, 0, 30, 30})))->centrePivot();

    const double millis = millisPerFrame(state, [&](double frame) {
        int index = 0;
        for (const auto& sprite : stage.children()) {
            // Sprites stand in rows of 50: number 120 in frame 3 goes to x = 20 * 11 + 3 = 223 and
            // y = 2 * 14 = 28.
            sprite->setPosition(index % 50 * 11 + frame, index / 50 * 14);
            sprite->setRotation(index++ + frame);
        }
    });
    reportAtMost("2,000 moving sprites, own CPU time", millis, 1, "ms");
    reportAtMost("2,000 moving sprites, draw calls",
                 static_cast<double>(service<OffscreenRenderer>().renderer().drawCalls()), 1, "");
}
BENCHMARK(movingSprites)->Iterations(FRAMES);

void redrawnTerrain(benchmark::State& state) {
    Runtime runtime;
    const auto terrain = Stage::current().addChild(make<Shape>());
    const double millis = millisPerFrame(state, [&](double frame) {
        Graphics& pen = terrain->graphics();
        // Without this, each frame's outline would be added to those before it.
        pen.clear();
        pen.lineStyle(2);
        pen.beginFill(0x6FAE3F);
        pen.moveTo(0, 5000);
        for (int x = 0; x <= 5000; x += 10)
            pen.lineTo(x, 60 + 30 * std::sin((x + frame) / 70));
        pen.lineTo(5000, 5000);
        pen.endFill();
        // Grows from 1 to 6.98 over the 300 frames, so no two frames are drawn at the same scale.
        terrain->setScale(1 + frame / 50);
    });
    reportAtMost("a zoomed terrain of 500 corners redrawn, own CPU time", millis, 1, "ms");
}
BENCHMARK(redrawnTerrain)->Iterations(FRAMES);

} // namespace
} // namespace ks::bench
