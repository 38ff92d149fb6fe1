/*
 * Drives a list of particle systems from an entity: loading fills the list, activation starts the
 * systems, each frame advances them, and each `COMPLETE` takes one out until none is left and the
 * entity is killed. The systems themselves are not moved. What follows the entity is their
 * emitter, which `moveEmitters` sets on activation, on entering a view and with the graphics.
 */
#include "engine/display3d/ParticleEffectRenderer.h"

#include "debug/Debug.h"
#include "engine/Kernel.h"
#include "engine/assets/TextureAsset.h"
#include "engine/assets/TextureAtlasAsset.h"
#include "engine/managers/AssetManager.h"
#include "engine/views3d/GpuView.h"

#include <fmt/format.h>

namespace ks::engine {

using debug::Debug;

void ParticleEffectRenderer::tearDown() {
    // The list is empty before the first `destroy`, so an event from a system would find nothing
    // left to remove.
    for (const auto& system : std::exchange(particleSystems, {}))
        system->destroy();
    EntityRenderer::tearDown();
}

void ParticleEffectRenderer::activate() {
    if (isActive())
        return;
    EntityRenderer::activate();
    if (particleSystems.empty()) {
        Debug::error(fmt::format("No particle systems found for particle effect {}.", entity->toString()));
        entity->kill();
    }
    // `update` advances the systems ahead of the base class, so the emitters must be in place
    // before the first frame.
    moveEmitters();
    for (const auto& system : particleSystems)
        system->start();
}

void ParticleEffectRenderer::update(Millis dt, Millis step) {
    // A system that finishes leaves the list during its own advance.
    for (const auto& system : std::vector(particleSystems))
        system->advanceTime(dt * 0.001);
    EntityRenderer::update(dt, step);
}

void ParticleEffectRenderer::updateGraphics() {
    moveEmitters();
    EntityRenderer::updateGraphics();
}

void ParticleEffectRenderer::moveEmitters() {
    for (const auto& system : particleSystems) {
        system->emitter = {x, y};
        // The rotation lives in the preset, so one handed to `setPreset` is written to as well.
        system->preset->emitterRotation = rotation;
    }
}

void ParticleEffectRenderer::enterView(View& view) {
    EntityRenderer::enterView(view);
    moveEmitters();
    if (Sprite* world = GpuView::worldLayerOf(view))
        for (const auto& system : particleSystems)
            view.stackOnTop(*world, system);
}

void ParticleEffectRenderer::exitView(View& view) {
    EntityRenderer::exitView(view);
    // A system that has since been put on another view's layer stays there.
    for (const auto& system : particleSystems)
        if (system->parent() == GpuView::worldLayerOf(view))
            system->removeFromParent();
}

void ParticleEffectRenderer::stopEmitting() {
    for (const auto& system : particleSystems)
        system->stop();
}

// The systems share this one object afterwards. Their rate, cap and blend mode remain those of the
// preset they were made with.
void ParticleEffectRenderer::setPreset(const std::shared_ptr<ParticleSystemPreset>& preset) {
    for (const auto& system : particleSystems)
        system->preset = preset;
}

void ParticleEffectRenderer::onSystemComplete(const Event& event) {
    // An owning pointer, so the system outlives its removal from the list and can still be
    // destroyed below.
    const auto system = shared(event.targetAs<CustomParticleSystem>());
    if (std::erase(particleSystems, system) == 0)
        return;
    system->destroy();
    if (particleSystems.empty() && entity)
        entity->kill();
}

void ParticleEffectRenderer::deserialize(const Bundle& bundle) {
    EntityRenderer::deserialize(bundle);
    // Read into a fresh preset, so a new default replaces the old one whole instead of being laid
    // over it.
    if (ParticleSystemPreset fresh; bundle.read("defaultPreset", fresh))
        defaultPreset = fresh;

    // Both keys live outside the loop so that they carry over. Asset A with atlas key a, then
    // atlas key b alone, then asset B alone give A/a, A/b and B without an atlas key.
    std::string assetKey;
    std::string atlasKey;
    for (const auto& entry : bundle.bundles("particleSystems")) {
        // A copy for each system, so that one entry's settings do not reach another.
        auto preset = std::make_shared<ParticleSystemPreset>(defaultPreset);
        entry->read("preset", *preset);
        // An atlas key belongs to its asset, so it is not carried over to another.
        if (const std::string before = assetKey; entry->read("assetKey", assetKey) && assetKey != before)
            atlasKey.clear();
        entry->read("atlasKey", atlasKey);
        if (const Texture texture = getTextureFromAssetKey(assetKey, atlasKey)) {
            const auto& system = particleSystems.emplace_back(make<CustomParticleSystem>(preset, texture));
            system->addEventListener(Event::COMPLETE, {this, &ParticleEffectRenderer::onSystemComplete});
        }
    }
}

Texture ParticleEffectRenderer::getTextureFromAssetKey(const std::string& assetKey, const std::string& atlasKey) const {
    // No asset key gives an empty texture without a report, and the caller then adds no system.
    if (assetKey.empty())
        return {};
    if (atlasKey.empty()) {
        if (const auto image = kernel->assetManager->findAs<TextureAsset>(assetKey))
            return image->texture;
        reportUnsupportedAsset(assetKey);
    } else {
        if (const auto atlas = kernel->assetManager->findAs<TextureAtlasAsset>(assetKey))
            return atlas->getTexture(atlasKey);
        Debug::error(fmt::format("Atlas Key '{}' is invalid or unsupported for asset '{}'.", atlasKey, assetKey));
    }
    return {};
}

} // namespace ks::engine
