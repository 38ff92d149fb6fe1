/*
 * Keeps the flags of the modifier keys and decides when a held press becomes a drag.
 */
#include "editors/scene/EditorInput.h"

#include "math/MathEx.h"
#include "platform/display/Key.h"

namespace ks::editors {

namespace {
/// In stage units.
constexpr double DRAG_THRESHOLD = 3;
} // namespace

void EditorInput::trackKey(int keyCode, bool down) {
    if (keyCode == Key::SPACE)
        spacebarDown = down;
    else if (keyCode == Key::CONTROL)
        ctrlDown = down;
    else if (keyCode == Key::SHIFT)
        shiftDown = down;
}

void EditorInput::trackDrag() {
    // Compares squared distances, which saves a square root: a move of 2 and 2 gives 8, below 9,
    // while 3 and 0 gives 9 and starts the drag.
    if (mouseDownInViewRect && !mouseDragging)
        mouseDragging = math::MathEx::distancePoints2(mouseDownPos, mousePos) >= DRAG_THRESHOLD * DRAG_THRESHOLD;
}

void EditorInput::forgetPress() {
    mouseDownInViewRect = false;
    mouseDragging = false;
    mouseDownTarget = nullptr;
}

} // namespace ks::editors
