/*
 * Tints scenery with the environment's light, picks the terrain picture that fits the environment,
 * and shifts background tiles along with the camera. Terrain entries are only collected while the
 * renderer is being set up; activation turns them into display objects and chooses among them by
 * the environment's target name. The terrain and background classes end in the shared graphics
 * update, which looks the environment up again whenever the one it holds is gone or inactive.
 */
#include "games/display3d/SceneryRenderers.h"

#include "engine/events/EngineEvents.h"
#include "engine/managers/EntityManager.h"
#include "engine/managers/ViewManager.h"
#include "engine/views/Camera.h"
#include "engine/views/View.h"
#include "games/GameKernel.h"
#include "games/dynamics/Environment.h"
#include "math/MathEx.h"
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <utility>

namespace ks::games {

void SceneryRenderer::updateGraphics() {
    // The editor replaces the environment, and sets the new one's time of day only after it has made its tiles.
    if (kernel && !(_environment && _environment->isActive()))
        _environment = kernel->entityManager->find<Environment>();
    if (_environment) {
        ColorTransform light = ColorTransform{}.towards(ColorTransform::multiply(_environment->sceneryLight()), _shade);
        for (const auto& object : _displayObjects) {
            // One transform serves all the objects in turn, so each one's own alpha is put in
            // first; otherwise they would all get the light's.
            light.alphaMultiplier = object->alpha();
            object->setColorTransform(light);
        }
    }
    DisplayObjectRenderer3D::updateGraphics();
}

void BlockTerrainRenderer::activate() {
    const bool editing = kernel.as<GameKernel>()->isEditing;
    const auto environment = kernel->entityManager->find<Environment>();
    // The exchange empties the list, so a second activation does not make the same pictures again.
    for (const auto& entry : std::exchange(_pictures, {}))
        if (editing || (environment && nameOf(*entry) == environment->targetname()))
            SceneryRenderer::addDisplayObjectEntry(entry);
    pickPicture();
    // Only the editor keeps several pictures, and so has to choose again when an environment is
    // added. In play all but the chosen one are dropped, and if none matches, nothing is left.
    if (editing)
        kernel->entityManager->addListener(engine::EntityManagerEvent::ADD,
                                           {this, &BlockTerrainRenderer::handleEntityAdded});
    else
        std::erase_if(_displayObjects, [this](const auto& object) { return object != _graphic; });
    SceneryRenderer::activate();
}

void BlockTerrainRenderer::addDisplayObjectEntry(const engine::BundlePtr& entry) {
    // Called only for its failure on an unknown key; the result is not needed yet.
    assetOf(*entry);
    const auto name = nameOf(*entry);
    // Entries without a name skip this check, so several of them can be kept.
    if (name && std::ranges::any_of(_pictures, [&name](const auto& kept) { return nameOf(*kept) == name; }))
        throwNameTaken(*name);
    _pictures.push_back(entry);
}

void BlockTerrainRenderer::pickPicture() {
    const auto environment = kernel->entityManager->find<Environment>();
    _graphic = environment ? getDisplayObjectByName(environment->targetname()) : nullptr;
    // With no environment, or no picture of its name, `_graphic` is null and every picture is
    // hidden.
    for (const auto& object : _displayObjects)
        object->setVisible(object == _graphic);
}

void BlockTerrainRenderer::handleEntityAdded(const engine::EventData& event) {
    if (event.activatorAs<Environment>())
        pickPicture();
}

void BackgroundRenderer::deserialize(const engine::Bundle& bundle) {
    SceneryRenderer::deserialize(bundle);
    bundle.read("minParallaxLayer", _minParallaxLayer);
    bundle.read("maxParallaxLayer", _maxParallaxLayer);
}

void BackgroundRenderer::activate() {
    // A layer a quarter of the way up the range gets 1 - 0.25 = 0.75.
    parallaxSpeed = 1 - math::MathEx::percent(layer, _minParallaxLayer, _maxParallaxLayer);
    SceneryRenderer::activate();
}

void BackgroundRenderer::updateGraphics() {
    // Not from `x`: a frame that follows a step leaves that as the step's start left it.
    const engine::View* view = kernel ? kernel->viewManager->mainView() : nullptr;
    // At a speed of 0.75, a camera that moves by 200 takes the tile 150 along. Only `x` is
    // shifted; the height stays that of the entity.
    if (view && entity)
        x = calcTransform().x + view->camera->x * parallaxSpeed;
    SceneryRenderer::updateGraphics();
}

} // namespace ks::games
