/*
 * Runs an editing session over a kernel: it starts from remembered state, updates, and stores that
 * state again on teardown. An update reads the pointer first, then moves the camera, the preview
 * or the selection, and draws last. Scenes travel as bundles: `addUndoState` records one before a
 * change, `travel` trades the present one for another from the history, and `restoreFromSaveData`
 * empties the entity manager and fills it again. Gestures and the selection refer to entities, so
 * both are dropped before the entities are replaced.
 */
#include "editors/scene/SceneEditor.h"

#include "debug/Debug.h"
#include "editors/dialogs/EditorDialogBox.h"
#include "editors/hud/EditorHud.h"
#include "engine/common/BundleObjectSerializer.h"
#include "engine/display/EntityRenderer.h"
#include "engine/dynamics/EntityBundle.h"
#include "engine/dynamics/MetaData.h"
#include "engine/inputs/StageKeyboardInput.h"
#include "engine/managers/EntityManager.h"
#include "engine/managers/RenderManager.h"
#include "game/GameEvent.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace ks::editors {

using debug::Debug;
using engine::Bundle;
using engine::BundlePtr;
using engine::Entity;
using engine::EntityPtr;

namespace {

constexpr std::string_view ENTITIES_KEY = "entities";

// A bundle that is null or not an entity matches no class, which is how `faultOf` comes to refuse
// such entries.
bool isOfClass(const BundlePtr& saved, std::string_view classname) {
    const engine::EntityBundle* entity = saved ? saved->asEntity() : nullptr;
    return entity &&
           (entity->classname == classname || engine::MetaData::extendsBaseClassname(entity->classname, classname));
}

/// The start wins when the span does not fit.
double pushBetween(double start, double end, double lowest, double highest) {
    // With limits 0 and 100, a span from -5 to 20 gives 5, one from 90 to 110 gives -10, and one
    // from 30 to 60 gives 0. A span from -5 to 120 gives 5, because the start is tested first.
    return start < lowest ? lowest - start : std::min(highest - end, 0.0);
}

} // namespace

SceneEditor::SceneEditor(Traits traits, EditorMemory& memory) : traits(traits), memory(shared(&memory)) {}

SceneEditor::~SceneEditor() = default;

void SceneEditor::prepareKernel() {
    kernel->pause();
    // Or the stage would take the keyboard back from the HUD's fields.
    kernel->keyboard->keepFocus = false;
}

bool SceneEditor::recallCamera() {
    if (const auto& saved = memory->savedCamera)
        camera().setTo(saved->centre.x, saved->centre.y, saved->zoom);
    return memory->savedCamera.has_value();
}

void SceneEditor::startEditing(std::shared_ptr<EditorHud> newHud, std::string_view firstTool) {
    settings = memory->savedSettings;
    history = memory->savedHistory;
    addChild(view->container);
    hud = addChild(std::move(newHud));
    listenToStage();
    // Needs `hud` in place, since `changeTool` notifies it. A remembered tool wins over
    // `firstTool`.
    changeTool(memory->savedTool.empty() ? firstTool : memory->savedTool);
    Editor::init();
}

void SceneEditor::stopEditing() {
    // Must come first: `isListening` is false from here on, so the input handlers return before
    // they reach the HUD that is about to be destroyed.
    initialized = false;
    destroyAndReset(dialogBox);
    destroyAndReset(hud);
    // The entities are reached through the kernel, so without one there is nothing further to
    // empty.
    if (!kernel)
        return;
    cancelGesture();
    selection.clear();
    preview.removePreviewEntity();
    entities().removeAll();
}

void SceneEditor::remember() {
    memory->savedTool = curTool();
    memory->savedSettings = settings;
    memory->savedHistory = history;
    memory->savedCamera = {{camera().x, camera().y}, camera().zoom};
}

void SceneEditor::tearDown() {
    // After an earlier `stopEditing` the flag is already down, so an emptied session does not
    // overwrite what is remembered.
    if (initialized)
        remember();
    stopEditing();
    removeChildren();
    view = nullptr;
    // The member is null before `destroy` runs, so whatever looks at `kernel` meanwhile finds
    // none.
    if (kernel)
        std::exchange(kernel, nullptr)->destroy();
    Editor::tearDown();
}

void SceneEditor::update() {
    if (!isListening())
        return;
    // Ahead of the rest, since panning, the preview and the selection tool work from the pointer's
    // position and drag state set here.
    trackPointer();
    Editor::update();
    panCamera();
    if (isPlacing())
        preview.followPointer();
    if (isSelecting())
        selectionTool.update();
    render();
}

void SceneEditor::render() {
    // Entities can be destroyed during this update, so the selection is purged after it, and
    // before the HUD updates.
    kernel->update();
    selection.dropDestroyed();
    hud->update();
}

void SceneEditor::changeTool(std::string_view tool) {
    cancelGesture();
    preview.removePreviewEntity();
    if (tool != SELECTION_TOOL && tool != CAMERA_TOOL && tool != SETTINGS_TOOL)
        selection.clear();
    Editor::changeTool(tool);
    hud->onToolChange(tool);
}

void SceneEditor::leave() {
    dispatchEvent(game::GameEvent(game::GameEvent::EXIT));
}

bool SceneEditor::isPickable(const Entity& entity) const {
    return entity.renderer() && entity.classname() != traits.sceneryClass;
}

EntityPtr SceneEditor::getEntityAt(Point point) const {
    EntityPtr best;
    std::pair<int, int> bestRank;
    for (const EntityPtr& entity : entities().entities()) {
        if (!isPickable(*entity) || !entity->renderer()->hitTest(point.x, point.y, true))
            continue;
        // Pairs compare by layer first and by draw index second, so layer 2 at index 0 beats layer
        // 1 at index 9. `best` is tested as well, because the initial rank of 0 and 0 is no real
        // entity's and must not win against one.
        const std::pair rank{entity->renderer()->layer, kernel->renderManager->getIndex(entity->renderer())};
        if (!best || rank > bestRank) {
            best = entity;
            bestRank = rank;
        }
    }
    return best;
}

EntityPtr SceneEditor::createLike(const Entity& source, std::string_view classname, std::string_view targetname) {
    engine::EntityBundle saved(classname, targetname);
    // The values pass through a save bundle, so only what the source writes in `save` reaches the
    // new entity.
    source.save(saved);
    return entities().createFromBundle(saved, true, false);
}

void SceneEditor::removeEntity(Entity* entity) {
    if (entity && entities().contains(entity))
        entities().remove(shared(entity));
}

Point SceneEditor::snap(Point point) const {
    // With a grid of 20, x 47 becomes 2.35, rounds to 2 and gives 40; without the grid, 47.4 gives
    // 47. The grid size divides, so it must not be 0.
    const double size = settings.gridOn && kernel->isPaused() ? settings.gridSize : 1;
    return {roundHalfUp(point.x / size) * size, roundHalfUp(point.y / size) * size};
}

Point SceneEditor::pushIntoArea(const Rectangle& box) const {
    const std::optional<Rectangle> area = buildArea();
    // Without an area the push is zero, so callers can add the result unconditionally.
    if (!area)
        return {};
    return {pushBetween(box.left(), box.right(), area->left(), area->right()),
            pushBetween(box.top(), box.bottom(), area->top(), area->bottom())};
}

Rectangle SceneEditor::boundsOf(const Entity& entity) const {
    return entity.renderer() ? entity.renderer()->bounds.toRectangle() : Rectangle{entity.x, entity.y, 0, 0};
}

bool SceneEditor::mayRotate(const Entity& entity) const {
    return !entity.renderer() || !entity.renderer()->lockRotation;
}

BundlePtr SceneEditor::snapshot() const {
    // A save shares lists and bundles with its entity. The object form is a deep copy that keeps the entities' names.
    return engine::BundleObjectSerializer().deserialize(kernel->saveAsObject());
}

void SceneEditor::addUndoState() {
    history.record(snapshot());
}

void SceneEditor::undo() {
    travel(history.undoStack(), &History::undo);
}

void SceneEditor::redo() {
    travel(history.redoStack(), &History::redo);
}

void SceneEditor::travel(const History::Stack& stack, BundlePtr (History::*trade)(BundlePtr)) {
    if (!kernel->isPaused())
        return;
    cancelGesture();
    selection.clear();
    // An empty stack leaves the scene alone. Otherwise the present scene is handed over in
    // exchange for the one to show, and the returned pointer keeps that bundle alive until the
    // restore is done.
    if (!stack.empty())
        restoreFromSaveData((history.*trade)(snapshot()).get());
}

void SceneEditor::restoreFromSaveData(const Bundle* scene) {
    cancelGesture();
    selection.clear();
    // Lifted out so that `removeAll` does not take it along, and put back only after `adoptScene`,
    // which therefore works on the scene's own entities alone.
    preview.takeOut();
    entities().removeAll();
    if (scene)
        entities().restoreFromSaves(*scene);
    adoptScene();
    preview.putBack();
}

bool SceneEditor::tryRestore(const Bundle& scene) {
    // Checked before anything is touched, so a refusal at this point leaves even the selection as
    // it was.
    if (const auto fault = faultOf(scene)) {
        Debug::warn(*fault);
        return false;
    }
    // Taken while the old scene still stands. If the restore throws halfway, the partly filled
    // scene is thrown out and this one is built again.
    const BundlePtr before = snapshot();
    try {
        restoreFromSaveData(&scene);
        return true;
    } catch (const Error& error) {
        // Values of the wrong kind show only when an entity reads them.
        Debug::warn(error.what());
        restoreFromSaveData(before.get());
        return false;
    }
}

std::optional<std::string> SceneEditor::faultOf(const Bundle& scene) const {
    if (scene.bundles(ENTITIES_KEY).empty())
        return "Failed to restore castle. No entities exist.";
    // One unknown entry refuses the whole scene. An entity passes when its class, or one that it
    // extends, is among the scene classes.
    for (const BundlePtr& saved : scene.bundles(ENTITIES_KEY))
        if (std::ranges::none_of(traits.sceneClasses, [&](std::string_view name) { return isOfClass(saved, name); }))
            return "Failed to restore castle. It holds an entity that this editor does not know.";
    return std::nullopt;
}

bool SceneEditor::holdsClass(const Bundle& scene, std::string_view classname) {
    return std::ranges::any_of(scene.bundles(ENTITIES_KEY),
                               [&](const BundlePtr& saved) { return isOfClass(saved, classname); });
}

} // namespace ks::editors
