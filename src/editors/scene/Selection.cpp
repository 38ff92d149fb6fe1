/*
 * Holds the list of selected entities and applies edits to all of them together. Changes to the
 * list end in `set`, which tells the HUD. Deleting, duplicating, aligning and distributing record
 * an undo state before they touch an entity, the first two only while the kernel is paused. The
 * order of the list counts: `distribute` takes its first and last entries as the fixed ends.
 */
#include "editors/scene/Selection.h"

#include "editors/hud/EditorHud.h"
#include "editors/scene/SceneEditor.h"
#include "engine/display/EntityRenderer.h"
#include "engine/managers/EntityManager.h"
#include "engine/managers/RenderManager.h"

#include <algorithm>

namespace ks::editors {

using engine::Entity;
using engine::EntityPtr;

namespace {

/// In stage units.
constexpr double DUPLICATE_OFFSET = 10;

// `axis` points to one coordinate of `Point`, so one body serves both directions, and the other
// coordinate is written back unchanged.
void moveAlong(Entity& entity, double Point::*axis, double coordinate) {
    Point position = positionOf(entity);
    position.*axis = coordinate;
    entity.setTo(position.x, position.y);
}

} // namespace

bool Selection::contains(const Entity* entity) const {
    return std::ranges::find(selectedTargets, entity, &EntityPtr::get) != selectedTargets.end();
}

void Selection::set(Entities entities) {
    selectedTargets = std::move(entities);
    if (editor.hud)
        editor.hud->onSelectEntities();
}

void Selection::toggle(const Entities& entities) {
    // With A and B selected, toggling B and C leaves A and C. The work is done on a copy, so the
    // HUD hears of one change, and `entities` may even be the current selection.
    Entities changed = selectedTargets;
    for (const EntityPtr& entity : entities)
        if (std::erase(changed, entity) == 0)
            changed.push_back(entity);
    set(std::move(changed));
}

void Selection::dropDestroyed() {
    // This runs on each render, so the HUD is told only when something was really dropped.
    if (std::erase_if(selectedTargets, [](const EntityPtr& entity) { return entity->isDestroyed(); }) > 0)
        set(selectedTargets);
}

void Selection::selectAll() {
    editor.cancelGesture();
    set(editor.everythingSelectable());
}

void Selection::deleteSelection() {
    if (!editor.kernel->isPaused())
        return;
    editor.cancelGesture();
    editor.addUndoState();
    for (const EntityPtr& entity : selectedTargets)
        editor.removeEntity(entity.get());
    // After the loop, which walks the very list that this empties.
    clear();
    editor.hud->onDeleteEntities();
}

void Selection::duplicateSelection() {
    if (!editor.kernel->isPaused())
        return;
    editor.cancelGesture();
    editor.addUndoState();
    // The shift looks the same at any zoom: 10 units of the world at zoom 1, and 5 at zoom 2.
    const double offset = DUPLICATE_OFFSET / editor.camera().zoom;
    Entities copies;
    for (const EntityPtr& source : selectedTargets) {
        const EntityPtr copy = editor.createLike(*source, source->classname(), source->targetname());
        copy->setTo(source->x + offset, source->y + offset);
        copies.push_back(editor.entities().add(copy));
    }
    set(std::move(copies));
}

void Selection::align(Axis axis, bool toStart) {
    if (selectedTargets.size() < 2)
        return;
    editor.addUndoState();
    const auto edgeOf = [&](const Rectangle& box) { return (toStart ? box.topLeft() : box.bottomRight()).*axis; };
    // An entity's position need not lie on its edge, so it moves by the distance between the
    // edges: at x 30 with a box starting at 25, and common bounds starting at 10, it goes to 30 +
    // 10 - 25 = 15.
    for (const EntityPtr& entity : selectedTargets)
        moveAlong(*entity, axis, positionOf(*entity).*axis + edgeOf(bounds) - edgeOf(editor.boundsOf(*entity)));
}

void Selection::distribute(Axis axis) {
    if (selectedTargets.size() < 3)
        return;
    editor.addUndoState();
    const int gaps = static_cast<int>(selectedTargets.size()) - 1;
    const double first = positionOf(*selectedTargets.front()).*axis;
    // Positions are spaced evenly, not the gaps between boxes, and in list order: for three at 0,
    // 10 and 100 the step is 50, and the middle one goes to 50. At least three are needed, or
    // nothing lies between the ends.
    const double step = (positionOf(*selectedTargets.back()).*axis - first) / gaps;
    for (int index = 1; index < gaps; ++index)
        moveAlong(*selectedTargets[index], axis, first + step * index);
}

void Selection::reorder(bool toFront) {
    Entities sorted = selectedTargets;
    // The highest priority is handled first, and the stable sort leaves entities of equal priority
    // in the order of the selection.
    std::ranges::stable_sort(sorted, std::greater{}, [](const EntityPtr& entity) { return entity->priority; });
    for (const EntityPtr& entity : sorted)
        toFront ? editor.entities().add(entity) : editor.entities().addAt(entity, 0);

    // The render manager sorts them back into their layers.
    engine::RenderManager& drawn = *editor.kernel->renderManager;
    // The draw order is a list of its own, so it gets the same change. Entities without a renderer
    // are passed over.
    for (const EntityPtr& entity : sorted)
        if (const auto renderer = shared(entity->renderer()))
            toFront ? drawn.add(renderer) : drawn.addAt(renderer, 0);
}

bool Selection::mayRotate() const {
    // True for an empty selection, which is why `trackPointer` asks for `empty` separately.
    return std::ranges::all_of(selectedTargets, [this](const EntityPtr& entity) { return editor.mayRotate(*entity); });
}

std::array<Rectangle, 4> Selection::handles(double screenSide) const {
    // Half a side in units of the world, so that handles keep their size on screen: a side of 12
    // at zoom 2 gives 3, and squares 6 wide in the world.
    const double half = screenSide / editor.camera().zoom / 2;
    const auto around = [half](double x, double y) { return Rectangle{x, y, 0, 0}.inflated(half, half); };
    return {around(bounds.left(), bounds.top()), around(bounds.right(), bounds.top()),
            around(bounds.left(), bounds.bottom()), around(bounds.right(), bounds.bottom())};
}

} // namespace ks::editors
