/*
 * Turns mouse, keyboard and button input into edits of the castle's pieces. A press on a piece
 * first changes the selection, then `handleMouseDown` records the press, `update` turns it into a
 * box or a drag through `followPress`, and `handleMouseUp` settles the result. `Selection` carries
 * out the edits, `Palette` supplies the piece to place, and `TransformHandles` takes over a press
 * while one of its handles is held. The selection's `renderTransform` flag asks `update` to redraw
 * the handles.
 */
#include "classic/game2/builder/castle/DizeroEditor.h"

#include "classic/game2/builder/BuilderEdition.h"
#include "classic/game2/builder/Editor.h"
#include "classic/game2/builder/castle/Palette.h"
#include "classic/game2/builder/castle/TransformHandles.h"
#include "classic/game2/builder/controls/Controls.h"
#include "classic/game2/enums/BlockMaterial.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

/// Squared units of the screen that the pointer may stray during a click of the place tool.
constexpr double CLICK_SLACK = 5;
constexpr Rgb BOX_COLOUR = 0xFFFFFF;
constexpr double BOX_FILL_ALPHA = 0.1;
constexpr int MATERIAL_COLUMNS = 4;
constexpr std::string_view MODIFIERS = "transformPanel_mc.modifiers_mc";
constexpr std::pair<int, Point> ARROW_KEYS[] = {
    {Key::UP, {0, -1}}, {Key::DOWN, {0, 1}}, {Key::LEFT, {-1, 0}}, {Key::RIGHT, {1, 0}}};

} // namespace

DizeroEditor::DizeroEditor(Editor& edit)
    : EditorPanel(edit, "DizeroEditor"), selection(edit.castle(), edit.workArea()) {}

void DizeroEditor::init() {
    handles = make<TransformHandles>(edit, selection);
    drawArea = edit.addLayer();
    palette = make<Palette>(edit, *this);
    // Placing needs an empty selection, so choosing an entry drops the selection and the next
    // click on free ground can add the piece.
    palette->onClick = {this, [this] { selection.removeAllSelections(); }};
    // The panel is made anew at each opening, so pieces already in the castle need their press
    // listener now; later ones get it through `handleBlockAdded`.
    for (const auto& block : edit.castle().blocks())
        handleBlockAdded(*block);

    wireTools();
    wireModifiers();
    showGridSettings();
    // Uses the palette and the handles, so both must have been made before.
    setTool(Tool::Place);
}

// The grid, the cursor and the draw layer belong to the editor rather than to this panel, so they
// are put back or destroyed here by hand.
void DizeroEditor::tearDown() {
    edit.workArea().clearGrid();
    edit.editorCursor().setTo(EditorCursor::NORMAL);
    destroyAndReset(palette);
    destroyAndReset(handles);
    destroyAndReset(drawArea);
    EditorPanel::tearDown();
}

void DizeroEditor::wireTools() {
    // Builds a callback that flips one flag of the work area, named by a member pointer, and then
    // redraws the grid and its tick boxes.
    const auto toggling = [this](bool WorkArea::*flag) {
        const auto toggle = [this, flag] {
            edit.workArea().*flag = !(edit.workArea().*flag);
            showGridSettings();
        };
        return Callback<>{this, toggle};
    };
    wireButton("place_btn", "Create/Select Tool (V)", {this, [this] { setTool(Tool::Place); }});
    wireButton("transform_btn", "Transform Tool (Q)", {this, [this] { setTool(Tool::Transform); }});
    wireButton("toggleGrid_btn", "Grid Snapping", toggling(&WorkArea::gridOn));
    wireButton("showGrid_btn", "Show Grid Lines", toggling(&WorkArea::showGrid));
    wireButton("duplicate_btn", "Duplicate Blocks (D)", {this, &DizeroEditor::duplicate});
    wireButton("delete_btn", "Delete Blocks (DELETE)", {this, &DizeroEditor::deleteSelected});
}

// The callbacks add their result to `modifiedBlock` with `|=`, so an align or space that had too
// few pieces to act on never clears a flag set earlier.
void DizeroEditor::wireModifiers() {
    const auto path = [](std::string_view name) { return fmt::format("{}.{}", MODIFIERS, name); };
    const auto wireAlign = [&](std::string_view name, std::string_view rollOver, Selection::Side side) {
        wireButton(path(name), rollOver, {this, [this, side] { modifiedBlock |= selection.align(side); }});
    };
    const auto wireSpace = [&](std::string_view name, std::string_view rollOver, Selection::Axis axis) {
        wireButton(path(name), rollOver, {this, [this, axis] { modifiedBlock |= selection.space(axis); }});
    };
    wireAlign("leftAlign_btn", "Align Left", Selection::Side::Left);
    wireAlign("rightAlign_btn", "Align Right", Selection::Side::Right);
    wireAlign("topAlign_btn", "Align Top", Selection::Side::Top);
    wireAlign("bottomAlign_btn", "Align Bottom", Selection::Side::Bottom);
    wireSpace("vertSpace_btn", "Vertical Spacing", Selection::Axis::Vertical);
    wireSpace("horiSpace_btn", "Horizontal Spacing", Selection::Axis::Horizontal);

    const BlockMaterial& table = edit.context().rules.blockMaterial();
    PieceGrid materials(edit, clip(path("materials_mc")), "MaterialSlot", MATERIAL_COLUMNS);
    for (std::size_t i = 0; i < table.blockMaterials.size(); ++i) {
        const std::string_view code = table.blockMaterials[i];
        // Scaling the height by width / height makes the sample square: a form of 60 by 20 would
        // get a `scaleY` of 3 and stand 60 high.
        const CastleEntry sample{.code = std::string(code), .scaleY = forms::BLOCK.width / forms::BLOCK.height};
        materials.add(fmt::format("m{:02}_btn", i), sample, table.blockNames[i],
                      {this, [this, code] { selection.setMaterial(code); }});
    }
}

// Only a real change of tool cancels the press. Choosing the current tool again just refreshes the
// panel and leaves a drag running.
void DizeroEditor::setTool(Tool next) {
    if (std::exchange(toolState, next) != next)
        cancelPress();
    const bool placing = next == Tool::Place;
    markButton(*clip("place_btn"), placing);
    markButton(*clip("transform_btn"), !placing);
    child("placePanel_mc")->setVisible(placing);
    child("transformPanel_mc")->setVisible(!placing);
    child(MODIFIERS)->setVisible(!selection.empty());
    // The transform tool's update never touches the preview, so it would stay in the world if it
    // were not hidden here.
    if (!placing)
        palette->showPreview(false);
    handles->renderSelections(!placing);
}

void DizeroEditor::showGridSettings() {
    WorkArea& area = edit.workArea();
    area.renderGrid();
    tickBox(*clip("toggleGridBox_mc"), area.gridOn);
    tickBox(*clip("showGridBox_mc"), area.showGrid);
    // Grid lines can be switched only while snapping is on. `showGrid` keeps its value meanwhile,
    // so its box stays as it was.
    if (area.gridOn)
        defaultButton(*clip("showGrid_btn"));
    else
        disableButton(*clip("showGrid_btn"));
}

void DizeroEditor::handleKeyDown(const KeyboardEvent& event) {
    // Shift is tracked under both tools, so it is already known if the tool changes while the key
    // is down.
    shiftDown |= event.keyCode == Key::SHIFT;
    if (toolState != Tool::Transform)
        return;
    selection.renderTransform = true;
    // LEFT moves the selection by -1 in x, or by a whole `gridWidth` to the left while snapping is
    // on.
    for (const auto& [key, direction] : ARROW_KEYS)
        if (key == event.keyCode)
            selection.moveSelectedBlocks(direction * (edit.workArea().gridOn ? WorkArea::gridWidth : 1));
}

// Commands act on the release, so holding D down makes one set of copies, however often its
// key-down repeats. The arrow keys act on key-down instead, and so can repeat.
void DizeroEditor::handleKeyUp(const KeyboardEvent& event) {
    switch (event.keyCode) {
    case Key::SHIFT: shiftDown = false; break;
    case Key::DELETE:
    case Key::BACKSPACE: deleteSelected(); break;
    case 'D': duplicate(); break;
    case 'A': selection.selectAllBlocks(); break;
    case 'V': setTool(Tool::Place); break;
    case 'Q': setTool(Tool::Transform); break;
    }
}

void DizeroEditor::handleBlockAdded(EditorBlock& block) {
    block.addEventListener(MouseEvent::MOUSE_DOWN, {this, &DizeroEditor::handleBlockMouseDown});
}

// Runs before `handleMouseDown`, so the piece chosen here is already in the selection when the
// drag offsets are taken. A plain press on a selected piece changes nothing, which lets the whole
// group be dragged; with Ctrl or Shift the press adds or removes just that piece.
void DizeroEditor::handleBlockMouseDown(const MouseEvent& event) {
    EditorBlock& block = *event.currentTargetAs<EditorBlock>();
    if (block.isStatic)
        return;
    const bool toggles = event.ctrlKey || event.shiftKey;
    if (selection.isBlockSelected(block)) {
        if (toggles)
            selection.removeSelectedBlock(block);
    } else if (toggles) {
        selection.addSelectedBlock(block);
    } else {
        selection.selectSingleBlock(block);
    }
}

void DizeroEditor::handleMouseDown() {
    // A finger comes down without having hovered, so the last frame's finding is of no use.
    findOverBlock();
    // The press is kept in screen units, because both the slack and the drawn box are measured
    // there. It can start a box only if no loose piece and no handle has claimed it.
    press = {.mouseDownPos = edit.mouse(),
             .multiSelect = !overBlock && !handles->isHeld() && edit.mouseIsWithinEditArea()};
    // Offsets are in the world, unlike the press, because `dragTo` positions pieces there.
    selection.resetSelectionOffsets(edit.worldMouse());
}

// On empty ground with pieces selected, a first click only clears the selection, because `places`
// was worked out while it was still full. The second click finds it empty and adds a piece.
void DizeroEditor::handleMouseUp() {
    // These three values must be read before `cancelPress`, which resets the press, the palette's
    // scrolling flag and the held handle they depend on.
    const bool places = toolState == Tool::Place && canPlaceBlock();
    const std::optional<Press> ended = press;
    modifiedBlock |= handles->isHeld();
    cancelPress();
    // Without a press of its own, the release ends a pan or belongs to a dialog.
    if (!ended)
        return;

    // The start is converted with the camera as it stands now, so the box in the world matches the
    // one drawn on the screen, even after a zoom.
    if (ended->multiSelect)
        selection.selectWithin(Rectangle::between(edit.screenToWorld(ended->mouseDownPos), edit.worldMouse()));
    if (!edit.mouseIsWithinEditArea())
        return;
    // On empty ground the release may add a piece, and it drops the selection unless the gesture
    // was a box or an edit.
    if (!overBlock) {
        if (places)
            edit.castle().addBlock(palette->pieceAtPointer());
        if (!modifiedBlock)
            selection.removeAllSelections();
    }
    // Has to follow `addBlock`, because a piece from `pieceAtPointer` has not yet been fitted to
    // the terrain.
    edit.castle().adjustAllBlocksAlongTerrain();
    selection.renderTransform = true;
    modifiedBlock = false;
}

// Forgets the gesture without undoing it: pieces that were dragged stay where they are, and the
// selection is kept.
void DizeroEditor::cancelPress() {
    press.reset();
    palette->isScrolling = false;
    handles->release();
    drawArea->graphics().clear();
}

// A pan moves the world beneath the recorded screen position, so the press can't go on.
void DizeroEditor::handleCameraMove() {
    cancelPress();
    handleCameraZoom();
}

// Hides the handles and asks for a redraw, which `update` performs once the camera rests. An
// active press survives a zoom, and `followPress` draws its box again.
void DizeroEditor::handleCameraZoom() {
    drawArea->graphics().clear();
    handles->renderSelections(false);
    selection.renderTransform = true;
}

void DizeroEditor::update() {
    // With a `toolInterval` of 3, the costlier work runs on frames 3, 6, 9 and so on. The interval
    // must not be zero. Frames are counted during camera moves too.
    const bool isWorkFrame = ++frameCount % BuilderEdition::of(edit.context()).toolInterval == 0;
    if (edit.cameraMoving())
        return;
    // An emptied selection doesn't wait for a work frame, so its handles disappear at once.
    if (selection.renderTransform && (isWorkFrame || selection.empty())) {
        handles->renderSelections(toolState == Tool::Transform);
        selection.renderTransform = false;
    }
    if (toolState == Tool::Place)
        updateToolBlockPlace();
    else
        updateToolBlockTransform();
    // Testing the pointer against the pieces is spread out by the interval, so the tools above may
    // use a finding a few frames old. `handleMouseDown` looks again for itself.
    if (isWorkFrame)
        findOverBlock();
}

void DizeroEditor::findOverBlock() {
    const Point pointer = edit.worldMouse();
    const auto isUnder = [&](const auto& block) { return !block->isStatic && block->contains(pointer); };
    overBlock = edit.mouseIsWithinEditArea() && std::ranges::any_of(edit.castle().blocks(), isUnder);
}

// Drawing a box or moving pieces rules out placing. A drag that began outside `editingScreenArea`
// is neither, so its release over free ground can still add a piece.
bool DizeroEditor::canPlaceBlock() const {
    const bool isBusy = press && (press->moving || (press->dragging && press->multiSelect));
    return selection.empty() && !palette->isScrolling && !isBusy;
}

void DizeroEditor::updateToolBlockPlace() {
    const bool wouldPlace = !overBlock && edit.mouseIsWithinEditArea() && canPlaceBlock();
    // Set before `followPress`, which overrides the cursor once a drag is under way.
    edit.editorCursor().setTo(overBlock    ? EditorCursor::SUB_MOVE
                              : wouldPlace ? EditorCursor::SUB_PLACE
                                           : EditorCursor::NORMAL);
    followPress(CLICK_SLACK);
    palette->showPreview(wouldPlace);
}

void DizeroEditor::updateToolBlockTransform() {
    // A handle's own cursor comes first, then the one for a piece under the pointer, then plain
    // selecting.
    const TransformHandles::CursorLook look = handles->cursorLook().value_or(
        TransformHandles::CursorLook{overBlock ? EditorCursor::SUB_MOVE : EditorCursor::SUB_SELECT});
    edit.editorCursor().setTo(look.kind, look.degrees);
    if (handles->isHeld())
        handles->drag(shiftDown);
    else
        followPress(0);
    child(MODIFIERS)->setVisible(!selection.empty());
    showReadouts();
}

// With a slack of 5, a travel of (2, 1) gives 4 + 1 = 5 and is still a click, while (2, 2) gives 8
// and starts a drag. With 0, the smallest movement does. Once set, `dragging` stays set, so
// returning to the start doesn't turn the drag back into a click.
void DizeroEditor::followPress(double slack) {
    if (!press)
        return;
    const Point travel = edit.mouse() - press->mouseDownPos;
    press->dragging |= travel.dot(travel) > slack;
    if (!press->dragging)
        return;

    if (press->multiSelect) {
        // Keeps the camera still, since a pan would cancel the press and its box.
        edit.forbidPan();
        Graphics& pen = drawArea->graphics();
        pen.clear();
        pen.lineStyle(1, BOX_COLOUR);
        pen.beginFill(BOX_COLOUR, BOX_FILL_ALPHA);
        pen.drawRect(Rectangle::between(press->mouseDownPos, edit.mouse()));
        pen.endFill();
        edit.editorCursor().setTo(EditorCursor::SUB_SELECT);
        modifiedBlock = true;
    } else if (WorkArea::editingScreenArea.contains(press->mouseDownPos)) {
        // `moving` keeps the release from placing a piece, and `modifiedBlock` keeps it from
        // dropping the selection.
        press->moving = modifiedBlock = true;
        selection.dragTo(edit.worldMouse());
        edit.editorCursor().setTo(EditorCursor::SUB_MOVE);
    }
}

// One piece shows its centre, its own scaled size and its angle. Several show the centre and size
// of their common bounds, without an angle. With none selected, the position follows the pointer
// inside the edit area, and fields without a value show "--".
void DizeroEditor::showReadouts() {
    std::optional<Point> centre, size;
    std::optional<double> angle;
    if (const EditorBlock* block = selection.single()) {
        centre = block->position();
        size = {block->textureWidthScaled(), block->textureHeightScaled()};
        // Negative angles are shown as their positive equal: -90 becomes 270.
        angle = block->rotation() + (block->rotation() < 0 ? 360 : 0);
    } else if (const auto box = selection.bounds()) {
        centre = box->centre();
        size = {box->width, box->height};
    } else if (edit.mouseIsWithinEditArea()) {
        centre = edit.worldMouse();
    }

    const auto readouts = clip("transformPanel_mc");
    const auto show = [&](std::string_view field, const std::optional<Point>& pair, double Point::*part) {
        readouts->setFieldText(field, pair ? numberText(roundHalfUp((*pair).*part)) : "--");
    };
    show("x_txt", centre, &Point::x);
    show("y_txt", centre, &Point::y);
    show("w_txt", size, &Point::x);
    show("h_txt", size, &Point::y);
    readouts->setFieldText("a_txt", angle ? numberText(tidied(*angle)) : "--");
}

} // namespace ks::classic::game2
