/*
 * Turns pointer input into selection changes, and into moves and turns of the selected entities.
 * While the button is down, an idle tool picks a gesture or starts a band, and each later frame
 * carries that on. Moves and turns are computed from the poses recorded when the gesture began, so
 * snapping and rounding do not add up over frames. `release` must run before an `update` that sees
 * the button up, because that `update` wipes the band and gesture which `release` reads.
 */
#include "editors/scene/SelectionTool.h"

#include "editors/scene/SceneEditor.h"
#include "engine/display/EntityRenderer.h"
#include "engine/managers/EntityManager.h"
#include "math/MathEx.h"
#include "platform/core/Numbers.h"

#include <numbers>

namespace ks::editors {

using engine::EntityPtr;
using math::MathEx;

namespace {

// In degrees.
constexpr double FINE_TURN = 5;
constexpr double COARSE_TURN = 45;

double positiveAngle(double radians) {
    while (radians < 0)
        radians += 2 * std::numbers::pi;
    return radians;
}

double bearing(Point from, Point to) {
    return std::atan2(to.y - from.y, to.x - from.x);
}

} // namespace

void SelectionTool::update() {
    const EditorInput& input = editor.input;
    if (!input.mouseDownInViewRect) {
        endGesture();
        return;
    }

    // The kind is chosen only while idle, so it holds until the button goes up. The corner is
    // tested first, so a press there turns the selection even with an entity beneath.
    // `selectAlone` leaves the tool idle, which lets the same press become a move once it drags.
    if (isIdle()) {
        if (input.overTransformCorner)
            begin(Gesture::Rotate);
        else if (input.mouseDownTarget && !input.mouseDragging && !input.ctrlDown)
            selectAlone(*input.mouseDownTarget);
        else if (input.mouseDownTarget && input.mouseDragging && !editor.selection.empty())
            begin(Gesture::Move);
    }

    if (gesture == Gesture::Rotate) {
        rotate();
    } else if (gesture == Gesture::Move) {
        move();
    } else if (input.mouseDragging && (band || !input.mouseDownTarget)) {
        // A press at (50, 40) with the pointer at (20, 70) gives a width of -30 and a height of
        // 30.
        const Point from = input.mouseDownViewPos, reach = input.mouseViewPos - from;
        band = Rectangle{from.x, from.y, reach.x, reach.y};
    }
}

// After a move or turn there is nothing to select, and the next `update` clears the gesture.
void SelectionTool::release() {
    if (gesture != Gesture::None)
        return;
    if (band) {
        selectBand();
        return;
    }
    const EntityPtr entity = editor.getEntityAt(editor.input.mouseViewPos);
    if (!entity)
        editor.selection.clear();
    else if (editor.input.ctrlDown)
        editor.selection.toggle({entity});
    else if (!editor.input.mouseDragging)
        selectAlone(*entity); // A tap can be over before any frame has seen it.
}

void SelectionTool::endGesture() {
    gesture = Gesture::None;
    carried.clear();
    band.reset();
}

/// Any member of a selection drags all of it, so pressing one changes nothing.
void SelectionTool::selectAlone(engine::Entity& entity) {
    if (!editor.selection.contains(&entity))
        editor.selection.set({shared(&entity)});
}

void SelectionTool::selectBand() {
    const engine::AABB box = Rectangle::between(band->topLeft(), band->bottomRight());
    Selection::Entities touched;
    for (const EntityPtr& entity : editor.entities().entities())
        if (editor.isPickable(*entity) && entity->renderer()->intersects(box))
            touched.push_back(entity);
    editor.input.ctrlDown ? editor.selection.toggle(touched) : editor.selection.set(touched);
}

void SelectionTool::begin(Gesture kind) {
    // Saved before anything has moved, so that undo leads back to the poses before the gesture.
    if (editor.kernel->isPaused())
        editor.addUndoState();
    gesture = kind;
    startPointer = editor.input.mouseViewPos;
    // A copy, since the HUD measures `bounds` anew while the entities move.
    startBounds = editor.selection.bounds;
    // A linked joint lies in its block's space, and goes where the block goes.
    for (const EntityPtr& entity : editor.selection.targets())
        if (!entity->parent)
            carried.push_back({entity, positionOf(*entity), entity->rotation});
}

void SelectionTool::move() {
    const Point pulled = editor.input.mouseViewPos - startPointer;
    // The whole box is corrected once, and all entities share the resulting shift.
    const Point shift = pulled + editor.pushIntoArea(startBounds.translated(pulled));
    for (const Carried& each : carried) {
        const Point position = editor.snap(each.position + shift);
        // `carried` keeps entities from the start of the gesture, and physics may have ended some
        // since.
        if (!each.entity->isDestroyed())
            each.entity->setTo(position.x, position.y);
    }
}

void SelectionTool::rotate() {
    const Point centre = startBounds.centre();
    // Both bearings run from pointer to centre, so the reversed direction cancels out. A start at
    // 190 degrees and a pointer now at 30 give -160, which becomes 200.
    const double turned =
        positiveAngle(bearing(editor.input.mouseViewPos, centre) - positiveAngle(bearing(startPointer, centre)));
    const double step = editor.input.shiftDown ? COARSE_TURN : FINE_TURN;
    // Rounds to the nearest step: 52 degrees becomes 50 in fine steps and 45 with shift held.
    const double angle = roundHalfUp(turned * MathEx::RAD2DEG / step) * step * MathEx::DEG2RAD;
    for (const Carried& each : carried) {
        if (each.entity->isDestroyed())
            continue;
        const Point position = centre + (each.position - centre).rotated(angle);
        each.entity->setRotation(each.rotation + angle);
        each.entity->setTo(position.x, position.y);
    }
}

} // namespace ks::editors
