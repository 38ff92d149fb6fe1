/*
 * Turns stage events and the pointer's position into edits, camera moves and tool calls. A press
 * stores where it began in `input`, `trackPointer` keeps position, drag and target current, and
 * the release places a piece or finishes a selection gesture before `cancelGesture` forgets the
 * press. Keys are recorded as held and then offered to the shortcuts, unless the HUD has the
 * focus. Most handlers return early while a dialog box keeps the HUD disabled.
 */
#include "editors/scene/SceneEditor.h"

#include "editors/hud/EditorHud.h"
#include "engine/inputs/StageKeyboardInput.h"
#include "engine/views3d/GpuView.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Key.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace ks::editors {

namespace {

constexpr double ZOOM_STEP = 0.1;
/// In stage units a frame.
constexpr double KEY_PAN_SPEED = 5;

} // namespace

void SceneEditor::listenToStage() {
    Stage& stage = Stage::current();
    stage.addEventListener(MouseEvent::MOUSE_DOWN, {this, &SceneEditor::handleMouseDown});
    stage.addEventListener(MouseEvent::MOUSE_UP, {this, &SceneEditor::handleMouseUp});
    stage.addEventListener(KeyboardEvent::KEY_DOWN, {this, &SceneEditor::handleKeyDown});
    stage.addEventListener(KeyboardEvent::KEY_UP, {this, &SceneEditor::handleKeyUp});
}

bool SceneEditor::isListening() const {
    // The flag is tested first, since `stopEditing` lowers it before it lets go of `hud`.
    return initialized && hud->enabled();
}

bool SceneEditor::isPlacing() const {
    return curTool() == BUILD_TOOL || curTool() == JOINT_TOOL;
}

bool SceneEditor::isSelecting() const {
    // The space bar lends the pointer to the camera, so the selection tool and `panCamera` do not
    // act on a drag at the same time.
    return curTool() == SELECTION_TOOL && !input.spacebarDown;
}

bool SceneEditor::hudHasFocus() const {
    const auto focus = Stage::current().focus();
    return hud && focus && hud->contains(focus);
}

/// Whatever the shell lays over the editor counts too: its control bar, the console.
bool SceneEditor::isOverHud(Point stagePoint) const {
    const InteractiveObject* top = Stage::current().pick(stagePoint);
    return hud->hitTestPoint(stagePoint, true) || (top != stage() && !contains(top));
}

void SceneEditor::cancelGesture() {
    selectionTool.endGesture();
    input.forgetPress();
}

void SceneEditor::trackPointer() {
    input.mousePos = Stage::current().pointerPosition();
    // In units of the world, as the pick and the handle test below expect, so it must be set
    // before either.
    input.mouseViewPos = view->screenToView(input.mousePos);
    input.rolledOverHud = isOverHud(input.mousePos);
    input.trackDrag();

    input.rolledOverTarget = getEntityAt(input.mouseViewPos);
    // Not once the drag has begun, or a quick band would catch on the first thing in its way.
    if (input.mouseDownInViewRect && !input.mouseDragging && !input.mouseDownTarget)
        input.mouseDownTarget = input.rolledOverTarget;

    const auto isUnderPointer = [this](const Rectangle& handle) { return handle.contains(input.mouseViewPos); };
    input.overTransformCorner = curTool() == SELECTION_TOOL && !selection.empty() && selection.mayRotate() &&
                                std::ranges::any_of(selection.handles(), isUnderPointer);
}

void SceneEditor::handleMouseDown() {
    if (!isListening())
        return;
    // Clears what an earlier press left behind, for instance one whose release was ignored. It
    // comes before the new press is stored, not after.
    cancelGesture();
    input.mouseDown = true;
    input.mouseDownPos = Stage::current().pointerPosition();
    input.mouseDownViewPos = view->screenToView(input.mouseDownPos);
    // Stays the base for the whole drag: `panCamera` computes the centre from here and not from
    // the last frame.
    input.mouseDownCameraPos = {camera().x, camera().y};
    input.mouseDownInViewRect = !isOverHud(input.mouseDownPos);
    // At once, so that a quick drag still takes hold of what was pressed.
    trackPointer();
    hud->onMouseDownEvent();
}

void SceneEditor::handleMouseUp() {
    if (!isListening())
        return;
    // The tool must see the release before `cancelGesture` ends its gesture below.
    if (input.mouseDownInViewRect && isSelecting())
        selectionTool.release();
    // Only a click that began on the view places a piece. A drag does not, nor does a click with
    // the space bar held, which belongs to the camera.
    if (input.mouseDownInViewRect && isPlacing() && !input.spacebarDown && !input.mouseDragging)
        preview.place();
    input.mouseDown = false;
    cancelGesture();
    hud->onMouseUpEvent();
}

void SceneEditor::handleKeyDown(KeyboardEvent& event) {
    if (!isListening())
        return;
    // Recorded even while a HUD field has the focus, so that Control and the space bar are known.
    // Only the shortcuts are held back then, and a Z typed into a field undoes nothing.
    input.trackKey(event.keyCode, true);
    if (!hudHasFocus())
        handleShortcut(event.keyCode);
    hud->onKeyDownEvent(event.keyCode);
}

void SceneEditor::handleKeyUp(KeyboardEvent& event) {
    // A key let go while a dialog is shown is let go all the same, or Control would stay held after it.
    if (initialized)
        input.trackKey(event.keyCode, false);
    if (isListening())
        hud->onKeyUpEvent(event.keyCode);
}

void SceneEditor::handleShortcut(int keyCode) {
    const bool selecting = curTool() == SELECTION_TOOL;
    // Where Control is not needed the bare letter is enough, and holding Control changes nothing.
    // The first match below wins; a letter that lacks its Control, or Delete outside the selection
    // tool, goes on to `handleToolKey`.
    const bool commands = input.ctrlDown || !traits.shortcutsNeedControl;
    if (selecting && (keyCode == Key::DELETE || keyCode == Key::BACKSPACE))
        selection.deleteSelection();
    else if (selecting && commands && keyCode == 'A')
        selection.selectAll();
    else if (selecting && commands && keyCode == 'D')
        selection.duplicateSelection();
    else if (commands && keyCode == 'Z')
        undo();
    else if (commands && keyCode == 'Y')
        redo();
    else if (keyCode == Key::EQUAL)
        zoomIn();
    else if (keyCode == Key::MINUS)
        zoomOut();
    else
        handleToolKey(keyCode);
}

void SceneEditor::panCamera() {
    engine::Camera& eye = camera();
    const bool cameraTool = curTool() == CAMERA_TOOL;
    if (input.mouseDragging && (cameraTool || input.spacebarDown)) {
        // A view drawn on the sprite layer draws its overlay, and so finds the world under the pointer, at its
        // content scale; the map editor's view has none.
        const auto* gpuView = dynamic_cast<const engine::GpuView*>(view.get());
        const double contentScale = gpuView ? gpuView->contentScale : 1;
        // The camera moves against the pointer, scaled to the world: at zoom 2 and content scale
        // 1, a pointer 100 units right of the press puts the centre 50 units left of where it was.
        const Point centre =
            input.mouseDownCameraPos + (input.mouseDownPos - input.mousePos) / (eye.zoom * contentScale);
        eye.setTo(centre.x, centre.y);
    } else if (cameraTool && !input.mouseDown) {
        // The back key wins when both are held. Dividing by the zoom keeps the speed on screen
        // even: 5 units of the world a frame at zoom 1, and 2.5 at zoom 2.
        const auto along = [&](int back, int forward) {
            const int direction = kernel->keyboard->isDown(back) ? -1 : kernel->keyboard->isDown(forward) ? 1 : 0;
            return direction * KEY_PAN_SPEED / eye.zoom;
        };
        eye.setTo(eye.x + along(Key::LEFT, Key::RIGHT), eye.y + along(Key::UP, Key::DOWN));
    }
}

void SceneEditor::zoomIn() {
    stepZoom(ZOOM_STEP);
}

void SceneEditor::zoomOut() {
    stepZoom(-ZOOM_STEP);
}

void SceneEditor::stepZoom(double step) {
    engine::Camera& eye = camera();
    // These limits are the editor's own, apart from `ZOOM_LIMITS` for typed values. With an upper
    // limit of 2, a step up from 1.95 stops at 2.
    eye.zoom = traits.steppedZoomLimits.clamped(tidied(eye.zoom + step));
    // A single entity is centred by its position, several by the middle of their bounds. With
    // nothing selected, or empty bounds, the camera keeps its centre.
    if (const engine::Entity* only = selection.single())
        eye.setTo(only->x, only->y);
    else if (!selection.empty() && !selection.bounds.isEmpty())
        eye.setTo(selection.bounds.centre().x, selection.bounds.centre().y);
}

void SceneEditor::setZoom(double zoom) {
    // NaN compares false with both limits, so clamping cannot be relied on to catch it.
    if (!std::isnan(zoom))
        camera().zoom = ZOOM_LIMITS.clamped(zoom);
}

} // namespace ks::editors
