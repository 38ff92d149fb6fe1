/*
 * Keeps one unsaved entity under the pointer and stamps lasting pieces from it. `setPreviewEntity`
 * builds it and adds it to the scene, `followPointer` moves it, and `place` adds a fresh entity of
 * the same names and pose, so the preview itself stays ready for the next click. `takeOut` and
 * `putBack` bracket a restore of the scene, which empties the entity manager.
 */
#include "editors/scene/Preview.h"

#include "editors/scene/SceneEditor.h"
#include "engine/display/EntityRenderer.h"
#include "engine/managers/EntityManager.h"

namespace ks::editors {

namespace {

constexpr int PREVIEW_LAYER = 100;

void copyPose(const engine::Entity& from, engine::Entity& to) {
    to.setTo(from.x, from.y);
    to.setRotation(from.rotation);
}

} // namespace

void Preview::setPreviewEntity(std::string_view classname, std::string_view targetname) {
    const engine::EntityPtr entity = editor.entities().create(classname, targetname, true, false);
    entity->isSavable = false;
    if (previewTarget) {
        copyPose(*previewTarget, *entity);
    } else {
        const Point position =
            editor.input.rolledOverHud ? editor.viewCentre() : editor.snap(editor.input.mouseViewPos);
        entity->setTo(position.x, position.y);
    }
    if (entity->renderer())
        entity->renderer()->setLayer(PREVIEW_LAYER);

    // Only now, since the new entity has just taken its pose from the old one, and before
    // `previewTarget` is overwritten.
    removePreviewEntity();
    previewTarget = editor.entities().add(entity);
}

void Preview::removePreviewEntity() {
    takeOut();
    destroyAndReset(previewTarget);
}

void Preview::followPointer() {
    // While the castle settles, physics can end the preview like any other block.
    if (previewTarget && previewTarget->isDestroyed())
        previewTarget = nullptr;
    if (!previewTarget)
        return;

    Point position = editor.viewCentre();
    if (!editor.input.rolledOverHud) {
        const Point pointer = editor.input.mouseViewPos;
        // The bounds are shifted by the vector that would bring the entity to the pointer: for an
        // entity at x 10 with bounds from 0 to 20 and a pointer at x 50, they span 40 to 60.
        const Rectangle bounds = editor.boundsOf(*previewTarget).translated(pointer - positionOf(*previewTarget));
        position = editor.snap(pointer + editor.pushIntoArea(bounds));
    }
    previewTarget->setTo(position.x, position.y);
}

void Preview::place() {
    // Brings the pose up to date before it is copied, and drops a preview that physics has
    // destroyed since the last update.
    followPointer();
    if (!previewTarget)
        return;
    // Before the new piece is added, so that undoing takes it away again.
    editor.addUndoState();
    const auto placed = editor.entities().create(previewTarget->classname(), previewTarget->targetname(), true, false);
    copyPose(*previewTarget, *placed);
    editor.entities().add(placed);
}

void Preview::takeOut() {
    if (previewTarget && editor.entities().contains(previewTarget))
        editor.entities().remove(previewTarget, false);
}

void Preview::putBack() {
    if (previewTarget)
        editor.entities().add(previewTarget);
}

} // namespace ks::editors
