/*
 * Times a kernel update over 500 entities that turn at each step, with the drawing order
 * invalidated beforehand so that it has to be sorted again. One kernel and its entities serve all
 * the iterations, and the median frame is held against a limit of 1 ms.
 */
#include "engine/Kernel.h"
#include "engine/display3d/DisplayObjectRenderer3D.h"
#include "engine/managers/EntityManager.h"
#include "engine/managers/RenderManager.h"
#include "engine/managers/ViewManager.h"
#include "engine/views3d/GpuView.h"
#include "platform/core/Runtime.h"
#include "platform/sprites/Image.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>

namespace ks::engine {
namespace {

constexpr int ENTITIES = 500;
constexpr Millis STEP = 33;

struct Spinner : Entity {
    void createRenderers() override {
        setRenderer(make<DisplayObjectRenderer3D>(make<Image>(std::make_shared<BitmapData>(20, 20))));
    }
    // A step of 33 adds 0.033 to the rotation, so no entity stays as it was between two frames.
    void update(Millis step) override { rotation += step * 0.001; }
};

/// The engine's own share of a frame in a full level at its worst: a step, and a sort that restacks every object.
void frameOfAFullLevel(benchmark::State& state) {
    Runtime runtime;
    const auto kernel = make<Kernel>(30);
    kernel->viewManager->add(make<GpuView>(0, 0, 864, 576));
    runtime.advanceFrames(2);
    for (int i = 0; i < ENTITIES; ++i)
        kernel->entityManager->initialize(make<Spinner>())->setTo(i % 25 * 10, i / 25 * 10);

    std::vector<double> frames;
    for (auto _ : state) {
        // The runtime is advanced before the clock starts, so its share of the frame is left out.
        runtime.advance(STEP);
        const double start = bench::threadCpuMillis();
        kernel->renderManager->invalidateSort();
        kernel->update();
        frames.push_back(bench::threadCpuMillis() - start);
    }
    bench::reportAtMost("engine: frame of 500 entities with a restack", bench::percentile(frames, 0.5), 1, "ms");
}
BENCHMARK(frameOfAFullLevel)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ks::engine
