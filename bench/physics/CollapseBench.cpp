// A castle of 112 pieces is knocked down at game 1's rates, in our engine and, as a yardstick, in Box2D.

#include "classic/physics/Physics.h"
#include "classic/physics/space/SortAndSweepSpace.h"
#include "support/Budget.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <cstdlib>

namespace {
// Counts the calls of the replaced operator new. It is never reset, so a reader has to compare two
// readings.
size_t allocations = 0;
}

// Replaces the global allocation function for the whole program. The standard array form calls
// this one, so new[] is counted too.
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    return std::malloc(size);
}

// The replaced new takes its memory from malloc, so both forms of delete have to hand it to free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace ks::classic::physics {
namespace {

// Both engines are timed over the same 4 * 500 = 2,000 steps.
constexpr int STEPS_PER_SECOND = 500;
constexpr int ITERATIONS = 20;
constexpr int SECONDS = 4;
constexpr double GRAVITY = 500;
constexpr double FRICTION = 0.9;

// x and y give the centre, and y grows downwards. The defaults serve the castle's pieces and the
// ground; only the boulder sets a density and a speed.
struct Block {
    double x, y, width, height;
    double density = 1;
    double speed = 0;
};

// Centred at y 50 and 100 high, so its top lies at 0, where the lowest walls end.
constexpr Block GROUND{0, 50, 8000, 100};

/// Seven storeys of eight walls and eight floors, and a boulder on its way.
std::vector<Block> scene() {
    std::vector<Block> blocks;
    for (int storey = 0; storey < 7; ++storey) {
        for (int bay = 0; bay < 8; ++bay) {
            // Bays go in pairs 96 apart, with a wall 32 to either side of the middle: bays 0 to 3
            // give x = -32, 32, 64 and 128. The lowest walls reach from 0 up to -60.
            blocks.push_back({bay / 2 * 96.0 + (bay % 2 ? 32 : -32), -30 - storey * 80.0, 18, 60});
            // A pair's two floors lie one on the other, centred at -65 and -75 in the lowest
            // storey, so the next walls start at -80. A width of 94 leaves a gap of 2 between
            // neighbours.
            blocks.push_back({bay / 2 * 96.0, -65 - storey * 80.0 - bay % 2 * 10, 94, 10});
        }
    }
    // Starts to the left of the castle and moves right. It is not one of the 112 pieces.
    blocks.push_back({-200, -160, 50, 50, 40, 900});
    return blocks;
}

std::shared_ptr<Space> ourCastle() {
    auto space = std::make_shared<SortAndSweepSpace>(60, STEPS_PER_SECOND, std::nullopt, GAME1);
    space->masslessForce = {0, GRAVITY};
    const auto add = [&](const Block& block, bool isStatic) {
        Physics::createBodyRectangle(space.get(), Material::create(0, FRICTION, block.density), block.width,
                                     block.height, {.x = block.x, .y = block.y, .isStatic = isStatic})
            ->setVelocity(block.speed, 0);
    };
    add(GROUND, true);
    for (const Block& block : scene())
        add(block, false);
    return space;
}

// The castle is built before the clock starts, so only the stepping is measured; box2dMillis does
// likewise.
double ourMillis() {
    const auto space = ourCastle();
    const double start = bench::threadCpuMillis();
    for (int step = 0; step < SECONDS * STEPS_PER_SECOND; ++step)
        space->physicsStep();
    return bench::threadCpuMillis() - start;
}

/// The two passes of our solver are matched by as many velocity passes and Box2D's usual position passes.
double box2dMillis() {
    constexpr double UNITS_PER_METRE = 30;
    constexpr int POSITION_ITERATIONS = 3;
    // Lengths, speeds and gravity all go through this: a wall of 18 by 60 becomes 0.6 by 2 metres,
    // and a gravity of 500 about 16.7.
    const auto metres = [](double units) { return static_cast<float>(units / UNITS_PER_METRE); };
    b2World world({0, metres(GRAVITY)});
    // With sleeping on, bodies at rest would drop out of the solver and Box2D would be timed for
    // less work.
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(false);
    const auto add = [&](const Block& block, b2BodyType type) {
        b2BodyDef body;
        body.type = type;
        body.position = {metres(block.x), metres(block.y)};
        body.linearVelocity = {metres(block.speed), 0};
        b2PolygonShape box;
        box.SetAsBox(metres(block.width / 2), metres(block.height / 2));
        // Box2D takes the square root of the product of two fixtures' frictions. Giving 0.81 to
        // both therefore yields 0.81 at a contact, which is the product of two frictions of 0.9.
        world.CreateBody(&body)->CreateFixture(&box, block.density)->SetFriction(FRICTION * FRICTION);
    };
    add(GROUND, b2_staticBody);
    for (const Block& block : scene())
        add(block, b2_dynamicBody);

    const double start = bench::threadCpuMillis();
    for (int step = 0; step < SECONDS * STEPS_PER_SECOND; ++step)
        world.Step(1.0f / STEPS_PER_SECOND, ITERATIONS, POSITION_ITERATIONS);
    return bench::threadCpuMillis() - start;
}

// Runs 6,000 steps, or 12 simulated seconds, before it counts, so that allocations made during the
// collapse aren't charged to the 500 steps that follow.
size_t allocationsOnceSettled() {
    const auto space = ourCastle();
    for (int step = 0; step < 3 * SECONDS * STEPS_PER_SECOND; ++step)
        space->physicsStep();
    const size_t before = allocations;
    for (int step = 0; step < STEPS_PER_SECOND; ++step)
        space->physicsStep();
    return allocations - before;
}

void castleCollapse(benchmark::State& state) {
    double ours = INFINITE;
    double theirs = INFINITE;
    for (auto _ : state) {
        // The fastest run is kept for each engine, since outside disturbance tends to add time.
        ours = std::min(ours, ourMillis());
        theirs = std::min(theirs, box2dMillis());
    }
    // The simulated 4,000 ms are divided by the time taken, so 400 ms or less meets the factor of
    // 10.
    bench::reportAtLeast("classic physics: collapse of 112 pieces", SECONDS * 1000 / ours, 10, "x real time");
    bench::reportAtMost("classic physics: time against Box2D's", ours / theirs, 1, "x");
    bench::reportAtMost("classic physics: allocations in 500 steady steps", allocationsOnceSettled(), 0, "");
}
BENCHMARK(castleCollapse)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ks::classic::physics
