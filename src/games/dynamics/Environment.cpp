/*
 * Builds the place of a level on activation and clears it away on deactivation. The ground and any
 * fluid become static bodies in the kernel's physics space, and each layer bundle becomes a row of
 * background tiles held in its own list. The ground and the tiles both take their height from the
 * ground level, so the scenery stands on the surface. The time of day is a saved index that the
 * sky, name and light getters bring into range when they use it.
 */
#include "games/dynamics/Environment.h"

#include "common/Global.h"
#include "debug/Debug.h"
#include "engine/display3d/DisplayObjectRenderer3D.h"
#include "engine/dynamics/MetaData.h"
#include "games/GameKernel.h"
#include "games/dynamics/Background.h"

#include <algorithm>

namespace ks::games {

using debug::Debug;

namespace {
constexpr Rectangle WORLD = common::Global::WORLD_BOUNDS;
// Thickness of the fluid band, counted down from its surface and independent of the fluid's
// height. A fluidHeight of 30 gives a band from 30 above the bottom edge to 70 below it.
constexpr double FLUID_DEPTH = 100;
constexpr std::uint16_t GROUND_GROUP = 2;
// Bounds for a background's render layer. A value outside them is clamped, and the near bound is
// also the default.
constexpr int FARTHEST_LAYER = -500;
constexpr int NEAREST_LAYER = -10;
constexpr int FULL_LIGHT = 0xFFFFFF;
} // namespace

void Environment::defineClass() {
    engine::MetaData::beginEntityDef<Environment, Entity>()
        .definePrototypeProperty("groundHeight", &Environment::groundHeight)
        .definePrototypeProperty("hasFluid", &Environment::hasFluid)
        .definePrototypeProperty("fluidHeight", &Environment::fluidHeight)
        .definePrototypeProperty("fluidDensity", &Environment::fluidDensity)
        .definePrototypeProperty("fluidViscosity", &Environment::fluidViscosity)
        .definePrototypeProperty("layerBundles", &Environment::layerBundles)
        .labelled("Background layers")
        .definePrototypeProperty("timesOfDay", &Environment::timesOfDay)
        .definePrototypeProperty("skyLayer", &Environment::skyLayer)
        .definePrototypeProperty("ambientSoundEffects", &Environment::ambientSoundEffects);
}

Environment::Environment() {
    isPaused = true;
}

Environment::~Environment() = default;

// y grows downwards, so a height is subtracted from the bottom edge: with the bottom at 600 and a
// height of 50, the surface is at 550.
double Environment::groundLevel() const {
    return WORLD.bottom() - groundHeight;
}

// A second call while active must do nothing, or it would append a second row of tiles for each
// layer.
void Environment::activate() {
    if (isActive() || !isCreated())
        return;
    Entity::activate();
    createGround(kernel.as<GameKernel>()->space);
    for (const auto& layer : each(layerBundles))
        createBackgroundLayer(*layer, WORLD.left(), WORLD.right(), layers.emplace_back());
    // An empty list is only logged. The getters have their own fallback for it: empty text and
    // white light.
    if (timesOfDay.empty())
        Debug::error("Not enough times of the day specified for the environment. Must have at least 1 time of day.");
}

void Environment::createGround(physics::Space& space) {
    // The ground is as tall as the whole world and starts at the surface, so it reaches well past
    // the bottom edge.
    auto ground = physics::Shape::rectangle({WORLD.x, groundLevel(), WORLD.width, WORLD.height});
    ground.filter.collisionGroup = GROUND_GROUP;
    groundBody.emplace(physics::Body::Type::STATIC).addShape(std::move(ground));
    groundBody->setSpace(&space);
    if (!hasFluid)
        return;
    auto band = physics::Shape::rectangle({WORLD.x, WORLD.bottom() - fluidHeight, WORLD.width, FLUID_DEPTH});
    band.fluidEnabled = true;
    band.fluidProperties = {.density = fluidDensity, .viscosity = fluidViscosity};
    fluid.emplace(physics::Body::Type::STATIC).addShape(std::move(band));
    fluid->setSpace(&space);
}

// Repeats one background side by side from left towards right and appends the tiles to the given
// list. Tiles already in that list count towards the overlap.
void Environment::createBackgroundLayer(const Bundle& layer, double left, double right, Tiles& tiles) {
    const auto name = layer.getString("targetname");
    if (!name)
        return Debug::error("Failed to initialize a environment background layer. No targetname exists.", *this);
    int renderLayer = NEAREST_LAYER;
    double heightOffGround = 0;
    layer.read("renderLayer", renderLayer);
    layer.read("heightOffGround", heightOffGround);

    for (double edge = left; edge < right;) {
        const auto tile = kernel->entityManager->create<Background>(*name, true, false);
        // A background without a 3D display object has no width to advance by, so this tile is
        // destroyed before it is added and the row ends here.
        auto* look = tile->rendererAs<engine::DisplayObjectRenderer3D>();
        if (!look || !look->displayObject())
            return tile->destroy();
        tile->setTo(edge + 1, groundLevel() - heightOffGround);
        look->layer = std::clamp(renderLayer, FARTHEST_LAYER, NEAREST_LAYER);
        // Each tile overlaps the one before by a little more, which hides the seams.
        const double advance = look->displayObject()->width() - static_cast<double>(tiles.size());
        kernel->entityManager->add(tile);
        // The count must grow only after the advance is worked out. With images 200 wide the steps
        // are 200, 199, 198, so edges fall at 0, 200, 399 and 597.
        tiles.push_back(tile);
        // The step shrinks with each tile and can reach zero on a long row. Without this stop the
        // edge would never get to the right end.
        if (advance <= 0)
            return;
        edge += advance;
    }
}

void Environment::deactivate() {
    if (!isActive())
        return;
    Entity::deactivate();
    groundBody.reset();
    fluid.reset();
    // The list is emptied before the tiles are removed, so the next activation starts afresh.
    // Tiles that the manager no longer holds are skipped.
    for (const Tiles& tiles : std::exchange(layers, {}))
        for (const auto& tile : tiles)
            if (kernel->entityManager->contains(tile.get()))
                kernel->entityManager->remove(tile);
}

// Writes the clamped index back: 7 with three entries becomes 2 and stays 2. The empty list must
// return first, because its upper bound would be -1, below the lower one.
std::string Environment::timeOfDayText(std::string_view key) {
    if (timesOfDay.empty())
        return {};
    timeOfDay = std::clamp(timeOfDay, 0, static_cast<int>(timesOfDay.size()) - 1);
    return timesOfDay[timeOfDay]->getString(key).value_or("");
}

std::string Environment::getSkyAssetKey() {
    // A fixed sky with an asset key wins, and the time of day is then not consulted.
    return skyLayer && skyLayer->contains("assetKey") ? *skyLayer->getString("assetKey") : timeOfDayText("assetKey");
}

std::string Environment::getTimeOfDayName() {
    return timeOfDayText("name");
}

// Clamps a copy of the index, so unlike the text getters it leaves timeOfDay as it was.
Rgb Environment::sceneryLight() const {
    int light = FULL_LIGHT;
    if (!skyLayer && !timesOfDay.empty())
        timesOfDay[std::clamp(timeOfDay, 0, static_cast<int>(timesOfDay.size()) - 1)]->read("light", light);
    return static_cast<Rgb>(light);
}

void Environment::save(Bundle& bundle) const {
    bundle.putInt("t", timeOfDay);
}

void Environment::restore(const Bundle& bundle) {
    // The index is taken as stored, without a range check. The getters clamp it against the list.
    readTyped(bundle, "t", engine::DataType::INT, timeOfDay);
}

} // namespace ks::games
