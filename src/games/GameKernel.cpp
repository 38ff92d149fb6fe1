/*
 * Holds the simulation of one castle together: its set-up and teardown, its bounds, block lookups,
 * explosions and a plain test castle. Whether a presentation was found decides if the kernel is
 * headless, and both content loading and renderer creation follow from that. The castle's bounds
 * are measured from its blocks, and the delete bounds are built on them.
 */
#include "games/GameKernel.h"

#include "common/Global.h"
#include "debug/Debug.h"
#include "engine/display/EntityRenderer.h"
#include "engine/managers/RenderManager.h"
#include "engine/managers/TaskManager.h"
#include "games/GameContent.h"
#include "games/dynamics/blocks/Block.h"
#include "games/managers/GameEntityManager.h"
#include "platform/core/Runtime.h"

#include <algorithm>
#include <numbers>

namespace ks::games {

using common::Global;

namespace {
constexpr int SEED = 12345678;
constexpr Millis SORT_TIME = 1000;
/// How far to either side of the castle its debris may fly.
constexpr double DELETE_MARGIN = 900;
} // namespace

GameKernel::GameKernel(Stage* stage, int fps, double gravity)
    : StageKernel(stage, fps), space({0, gravity}), rand(SEED),
      presentation(stage ? Runtime::current().findService<Presentation>() : nullptr) {
    headless = !presentation;
}

GameKernel::~GameKernel() = default;

void GameKernel::setUp() {
    StageKernel::setUp();
    defineGameClasses();
}

void GameKernel::tearDown() {
    // Entities let go of tasks, listeners and each other on their way out, so every manager must still be there.
    entityManager->removeAll();
    // These effects were never added, so removeAll does not reach them and they are destroyed
    // here, before the base class takes its managers down.
    for (const auto& effect : std::exchange(scoresAhead, {}))
        effect->destroy();
    StageKernel::tearDown();
}

std::shared_ptr<engine::EntityManager> GameKernel::createEntityManager() {
    return make<GameEntityManager>(*this);
}

void GameKernel::init() {
    if (!loadGameContent(*this))
        return debug::Debug::error("Failed to load assets from GameAssetsXML.");
    renderManager->sortTime = entityManager->sortTime = SORT_TIME;
}

engine::EntityRendererPtr GameKernel::createRenderer(RendererKind kind) {
    return presentation ? presentation->createRenderer(kind) : nullptr;
}

engine::TaskPtr GameKernel::after(Seconds delay, const Callback<>& callback) {
    return taskManager->schedule(delay, 1, callback);
}

void GameKernel::cancel(engine::TaskPtr& task) {
    // The caller's pointer is cleared before the task is stopped, so anything that runs during the
    // stop already sees no task. A null pointer is ignored.
    if (task)
        std::exchange(task, nullptr)->stop();
}

void GameKernel::stepPhysics(Seconds time) {
    space.step(time, 0, 0);
}

// The corners start at the opposite sides of the world, so that the first castle block inside it
// replaces them. Since y grows downwards and both corners start at the bottom edge, a block whose
// top is at 700 in a world that ends at 1000 gives a height of 300. Without castle blocks the
// width comes out negative and the height zero.
void GameKernel::calcDizeroBounds() {
    const Rectangle& world = Global::WORLD_BOUNDS;
    Point low{world.right(), world.bottom()};
    Point high{world.left(), world.bottom()};
    for (const auto& block : entityManager->findAll<Block>()) {
        if (!block->isPartOfCastle())
            continue;
        const Rectangle box = block->body.bounds();
        low = {std::min(low.x, box.left()), std::min(low.y, box.top())};
        high = {std::max(high.x, box.right()), std::max(high.y, box.bottom())};
    }
    dizeroBounds = {low.x, low.y, high.x - low.x, high.y - low.y};
    dizeroPos = dizeroBounds.toRectangle().centre();
    hasDizeroBounds = true;
}

// Bounds that were measured before are used as they are, not measured again. A castle at x 500
// with a width of 400 gives a box from -400 to 1800, and vertically the box spans the whole world.
void GameKernel::calcDeleteBounds() {
    if (!hasDizeroBounds)
        calcDizeroBounds();
    deleteBounds.emplace(dizeroBounds.x - DELETE_MARGIN, Global::WORLD_BOUNDS.y, dizeroBounds.width + 2 * DELETE_MARGIN,
                         Global::WORLD_BOUNDS.height);
}

std::vector<std::shared_ptr<Block>> GameKernel::getBlocksUnder(double x, double y, bool useBodies) const {
    auto blocks = entityManager->findAll<Block>();
    std::erase_if(blocks, [&](const auto& block) {
        if (block->isDead() || block->isProjectile())
            return true;
        // With useBodies false a block without a renderer is never hit.
        return useBodies ? !block->body.contains({x, y}) : !(block->renderer() && block->renderer()->hitTest(x, y));
    });
    // The stable sort leaves blocks that tie in the order in which the entity manager gave them.
    std::stable_sort(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) { return a->liesAbove(*b); });
    return blocks;
}

void GameKernel::createExplosion(double x, double y, double radius, double force, const ExplosionOptions& options) {
    playEffectsAt(options.effects, {x, y});
    playSounds(options.sounds);
    Blast{
        .centre = {x, y}, .radius = radius, .force = force, .conditions = options.conditions, .ignore = options.ignore}
        .detonate(*this);
}

void GameKernel::createTestLevel(double x, double y, unsigned rows, unsigned columns) {
    constexpr std::string_view WALLS[] = {"iron_wall", "stone_wall", "stone_wall", "wood_wall", "wood_wall"};
    constexpr double LENGTH = 100;
    constexpr double THICKNESS = 20;
    const auto place = [&](std::string_view name, double across, double up, double angle) {
        const auto block = prepare<Block>("Block", name);
        block->setTo(x + across, y - up);
        block->setRotation(angle);
        entityManager->add(block);
    };

    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned column = 0; column < columns; ++column) {
            // The outer walls move inwards by half their thickness, so that their outer faces line
            // up with the ends of the floors. With five columns the centres lie at 10, 100, 200,
            // 300 and 390. A single column is both first and last, so the two shifts cancel out.
            const double inset = ((column == 0) - (column + 1 == columns)) * THICKNESS / 2;
            place(WALLS[row % std::size(WALLS)], LENGTH * column + inset, (LENGTH + THICKNESS) * row + LENGTH / 2, 0);
        }
    }
    // Each storey gets one floor piece fewer than it has walls, each centred between two of them.
    // In row 0 the centre is 110 up, half a thickness above walls that end at 100. Comparing
    // column + 1 keeps the unsigned count from wrapping when there are no columns.
    for (unsigned row = 0; row < rows; ++row) {
        const bool top = row + 1 == rows;
        for (unsigned column = 0; column + 1 < columns; ++column)
            place(top ? "stone_arch" : WALLS[row % std::size(WALLS)], LENGTH * (column + 0.5),
                  (LENGTH + THICKNESS) * (row + 1) - THICKNESS / 2, top ? 0 : std::numbers::pi / 2);
    }
}

} // namespace ks::games
