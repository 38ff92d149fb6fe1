/*
 * Builds the frame of bars around the view and, at each update, marks the selection and chooses
 * the cursor. A subclass supplies the top bar, the side and the overlay to draw on, while the
 * bottom bar is made here. The cursors are registered along with the children, and teardown goes
 * back to the automatic one.
 */
#include "editors/hud/EditorHud.h"

#include "editors/Layout.h"
#include "editors/hud/EditorHudBars.h"
#include "editors/hud/EditorHudSide.h"
#include "editors/hud/SelectionMarks.h"
#include "editors/scene/SceneEditor.h"
#include "game/GameSettings.h"
#include "platform/host/Cursors.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/widgets/Panel.h"

namespace ks::editors {

namespace {

constexpr Rectangle TOP_AREA{0, 0, Stage::WIDTH, BAR_HEIGHT};
// Reaches down to the foot of the stage, so it overlaps the bottom area in the lower right corner.
constexpr Rectangle SIDE_AREA{VIEW_AREA.right(), BAR_HEIGHT, SIDE_WIDTH, Stage::HEIGHT - BAR_HEIGHT};
constexpr Rectangle BOTTOM_AREA{0, VIEW_AREA.bottom(), Stage::WIDTH, BAR_HEIGHT};

struct CursorArt {
    const char* name;
    const char* symbol;
    double frameRate;
    Point hotSpot;
};

// Cursors are selected by these names in addChildren and chooseCursor, so a new name used there
// needs an entry here.
constexpr CursorArt CURSORS[] = {
    {"default", "CursorDefaultGraphic", 30, {}}, {"select", "CursorSelectGraphic", 30, {}},
    {"move", "CursorMoveGraphic", 30, {}},       {"rotate", "CursorRotateGraphic", 1, {8, 8}},
    {"grab", "CursorGrabGraphic", 1, {8, 8}},
};

void cover(Component& component, const Rectangle& area) {
    component.move(area.x, area.y);
    component.setSize(area.width, area.height);
}

} // namespace

void EditorHud::addChildren() {
    // The backs are added before the bars so that the controls lie over them.
    for (const Rectangle& area : {TOP_AREA, SIDE_AREA, BOTTOM_AREA}) {
        const auto back = make<Panel>(this);
        back->setShadow(false);
        back->setOutline(false);
        cover(*back, area);
    }
    cover(*(top = createTop()), TOP_AREA);
    cover(*(side = createSide()), SIDE_AREA);
    cover(*(bottom = make<EditorHudBottom>(*editor, this)), BOTTOM_AREA);

    for (const auto& [name, symbol, frameRate, hotSpot] : CURSORS) {
        const auto clip = Library::main().createClip(symbol);
        game::GameSettings::addCursor(name, *clip, 1, game::GameSettings::LAST_FRAME, frameRate, hotSpot);
    }
    Cursors::current().select("default");
}

void EditorHud::tearDown() {
    // The selected cursor would otherwise outlast the HUD.
    Cursors::current().select(Cursors::AUTO);
    EditorComponent::tearDown();
}

void EditorHud::setEnabled(bool enabled) {
    EditorComponent::setEnabled(enabled);
    // Only the controls dim; the scene must not show through the frame.
    setAlpha(1);
    top->setEnabled(enabled);
    side->setEnabled(enabled);
    bottom->setEnabled(enabled);
}

void EditorHud::update() {
    // The side and the bottom can be used only while the kernel is paused. The top is left alone
    // here, so its controls do not depend on the pause.
    side->setEnabled(editor->kernel->isPaused());
    bottom->setEnabled(editor->kernel->isPaused());

    if (!editor->selection.empty()) {
        // Measured before the marks are drawn, since drawSelectionMarks reads these bounds for the
        // common box and the centre.
        editor->selection.bounds = measureSelection();
        drawSelectionMarks(overlay(), *editor);
    }
    if (const auto& band = editor->selectionTool.selectionRect())
        drawBand(overlay(), *band);
    Cursors::current().select(chooseCursor());

    EditorComponent::update();
}

// Joins the boxes of the targets into one. Without targets the optional would stay unset and could
// not be dereferenced, hence the check for an empty selection in update.
Rectangle EditorHud::measureSelection() const {
    std::optional<Rectangle> bounds;
    for (const engine::EntityPtr& entity : editor->selection.targets())
        extend(bounds, editor->boundsOf(*entity));
    return *bounds;
}

// The order of the tests is their priority. A pointer over both a corner and a target gives
// "rotate", because corners are tested before targets. Over the HUD the automatic cursor appears
// only when no gesture is under way, so a drag that crosses a bar keeps its own cursor.
std::string_view EditorHud::chooseCursor() const {
    const EditorInput& input = editor->input;
    const SelectionTool& gesture = editor->selectionTool;
    if (input.rolledOverHud && gesture.isIdle())
        return Cursors::AUTO;
    if (input.spacebarDown || editor->curTool() == CAMERA_TOOL)
        return "grab";
    if (editor->curTool() != SELECTION_TOOL)
        return Cursors::AUTO;
    if (gesture.selectionRect())
        return "select";
    if (input.overTransformCorner || gesture.rotatingTargets())
        return "rotate";
    return input.rolledOverTarget || gesture.movingTargets() ? "move" : "select";
}

} // namespace ks::editors
