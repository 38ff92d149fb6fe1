/*
 * Runs the terrain panel: handlers for mouse, keys and buttons mostly record state, and `update`
 * applies the brush or foundation tool from that state each frame. `toolState` decides which of
 * the two may act, and `mouseDown` together with `canEdit` tells whether a press counts. Brush
 * strokes change the ground at once, but pieces are lifted out of it only on release. Profiles
 * replace all heights in one click and lift the pieces themselves.
 */
#include "classic/game2/builder/terrain/TerrainEditor.h"

#include "classic/game2/builder/BuilderEdition.h"
#include "classic/game2/builder/Editor.h"
#include "classic/game2/builder/controls/Controls.h"
#include "classic/game2/builder/terrain/FoundationTool.h"
#include "platform/library/Library.h"

#include <cmath>
#include <fmt/format.h>

namespace ks::classic::game2 {
namespace {

// World units to each side of the pointer, so a size of 50 reaches over a width of 100.
constexpr Range TOOL_SIZES{50, 250};
constexpr TerrainBand PREVIEW_BAND{.bottomY = KPS2Globals::terrainMaxHeight};
constexpr double PREVIEW_WIDTH = 75;

// Ties a brush to its button, key and colour, so that wiring, marking and key handling all loop
// over one table.
struct BrushControl {
    Brush brush;
    std::string_view button, rollOver;
    int key;
    Rgb toolColor;
};

constexpr BrushControl BRUSHES[] = {{Brush::Raise, "raise_btn", "Raise Terrain Tool (R)", 'R', 0x00FF00},
                                    {Brush::Lower, "lower_btn", "Lower Terrain Tool (W)", 'W', 0xFF0000},
                                    {Brush::Smooth, "smooth_btn", "Smooth Terrain Tool (M)", 'M', 0xFFFF00},
                                    {Brush::Flatten, "flatten_btn", "Flatten Terrain Tool (F)", 'F', 0x00FFFF}};

// Gives the path within the brush panel: "raise_btn" becomes "transformPanel_mc.raise_btn".
std::string shaping(std::string_view control) {
    return fmt::format("transformPanel_mc.{}", control);
}

} // namespace

void TerrainEditor::init() {
    drawArea = edit.addLayer();
    drawArea->setMouseChildren(false);
    toolGraphic = drawArea->addChild(edit.context().library().createClip("TerrainToolsMC"));
    toolGraphic->setVisible(false);

    for (const BrushControl& control : BRUSHES)
        wireButton(shaping(control.button), control.rollOver,
                   {this, [this, brush = control.brush] { setBrush(brush); }});
    const auto size = clip(shaping("toolSize_mc"));
    sizeSlider = installSlider(*size, TOOL_SIZES, edit.memory.toolSize, {this, &TerrainEditor::resetToolGraphic});
    // A drag can leave the slider and enter the edit area. Clearing `canEdit` keeps that press
    // from shaping the ground until its release sets the flag again.
    size->addEventListener(MouseEvent::MOUSE_DOWN, {this, [this] { canEdit = false; }});
    edit.addButtonRollOver(size, "Change Tool Size");

    wireProfiles();
    if (BuilderEdition::of(edit.context()).hasFoundations)
        wireFoundations();
    // This comes after the tool graphic and slider are made, because `setBrush` and
    // `resetToolGraphic` use both.
    setBrush(Brush::Raise);
}

void TerrainEditor::tearDown() {
    // The tool and the layer obtained from the editor are destroyed before the base class tears
    // down the panel; the tool graphic is a child of that layer.
    destroyAndReset(foundations);
    destroyAndReset(drawArea);
    EditorPanel::tearDown();
}

void TerrainEditor::wireProfiles() {
    const BuilderEdition& edition = BuilderEdition::of(edit.context());
    for (std::size_t i = 0; i < TERRAIN_PRESETS; ++i) {
        wireButton(shaping(fmt::format("p{}_btn", i)), "Terrain Preset",
                   {this, [this, i] { applyProfile(terrainPreset(i)); }});
        const auto preview = clip(shaping(fmt::format("p{}_mc", i)));
        preview->graphics().beginFill(0x000000);
        // The profile is painted at full world size and then shrunk, with separate factors for
        // width and height, to fit the button.
        TextureTerrain::paint(preview->graphics(), TextureTerrain::getPointsFromYData(terrainPreset(i), PREVIEW_BAND),
                              PREVIEW_BAND);
        preview->graphics().endFill();
        preview->setScale(PREVIEW_WIDTH / PREVIEW_BAND.width, edition.presetPreviewHeight / PREVIEW_BAND.bottomY);
    }
    const auto random = child(shaping("random_btn"));
    // The heights are drawn at each click, so every press gives a new profile.
    random->addEventListener(MouseEvent::CLICK, {this, [this] { applyProfile(randomTerrain()); }});
    if (edition.explainsRandomButton)
        edit.addButtonRollOver(random, "Randomize Terrain");
}

void TerrainEditor::wireFoundations() {
    // The tool must exist before a button or key calls `setTool`, which does nothing without it.
    foundations = make<FoundationTool>(edit, *this);
    wireButton("transform_btn", "Transform Terrain (Q)", {this, [this] { setTool(Tool::Transform); }});
    wireButton("place_btn", "Place Foundation (V)", {this, [this] { setTool(Tool::Place); }});
    child("placePanel_mc.scrollBar_mc")->addEventListener(MouseEvent::MOUSE_DOWN, {this, [this] { canEdit = false; }});
    showTool();
}

void TerrainEditor::applyProfile(const std::vector<double>& heights) {
    edit.workArea().terrain->importYPositions(heights);
    // The click comes after its release, whose lifting has met only the old ground.
    edit.castle().adjustAllBlocksAlongTerrain();
}

void TerrainEditor::setTool(Tool next) {
    // The exchange stores the new tool and yields the old one, so choosing the current tool again
    // keeps its brush. Without foundations the test ends before the exchange, and the state stays
    // at `Transform`.
    if (!foundations || std::exchange(toolState, next) == next)
        return;
    setBrush(Brush::Raise);
    showTool();
}

// Called only where foundations exist, so editions without them need none of these clips.
void TerrainEditor::showTool() {
    const bool placing = toolState == Tool::Place;
    markButton(*clip("place_btn"), placing);
    markButton(*clip("transform_btn"), !placing);
    child("placePanel_mc")->setVisible(placing);
    child("transformPanel_mc")->setVisible(!placing);
}

void TerrainEditor::setBrush(Brush next) {
    transformState = next;
    for (const BrushControl& control : BRUSHES) {
        markButton(*clip(shaping(control.button)), control.brush == next);
        if (control.brush == next)
            toolGraphic->setColorTransform(ColorTransform::tint(control.toolColor));
    }
    // Clip frames count from 1, so the brush's number plus one picks the picture; the order of the
    // enum must match the frames.
    toolGraphic->clip("graphic_mc")->gotoAndStop(static_cast<int>(next) + 1);
    resetToolGraphic();
}

void TerrainEditor::resetToolGraphic() {
    edit.memory.toolSize = sizeSlider->value();
    // The size is in world units but the markers are on the screen: a size of 100 at zoom 1.5 puts
    // them 150 pixels out. A change of zoom therefore has to call this again.
    const double reach = std::trunc(edit.memory.toolSize * edit.workArea().world->cameraZoom());
    toolGraphic->child("left_mc")->setX(-reach);
    toolGraphic->child("right_mc")->setX(reach);
    setFieldText(shaping("toolSize_txt"), numberText(edit.memory.toolSize));
}

void TerrainEditor::handleKeyUp(const KeyboardEvent& event) {
    if (event.keyCode == 'Q')
        setTool(Tool::Transform);
    else if (event.keyCode == 'V')
        setTool(Tool::Place);
    for (const BrushControl& control : BRUSHES)
        if (control.key == event.keyCode && toolState == Tool::Transform)
            setBrush(control.brush);
}

void TerrainEditor::handleMouseUp() {
    mouseDown = false;
    canEdit = true;
    // Lifting runs for every piece, wherever the stroke was, and never lowers one again when the
    // ground sinks.
    edit.castle().adjustAllBlocksAlongTerrain();
}

void TerrainEditor::cancelPress() {
    // Without a press there is nothing to end, and the pieces are not adjusted.
    if (mouseDown)
        handleMouseUp();
}

void TerrainEditor::update() {
    const BuilderEdition& edition = BuilderEdition::of(edit.context());
    // With an interval of 3 the brush works on frames 3, 6, 9 and so on. The interval must not be
    // zero. Cursor and ghost still move every frame.
    const bool isWorkFrame = ++frameCount % edition.toolInterval == 0;
    const bool inReach = edit.mouseIsWithinEditArea() && !edit.cameraMoving();
    const bool brushing = inReach && toolState == Tool::Transform, placing = inReach && toolState == Tool::Place;
    const bool acts = mouseDown && canEdit;

    toolGraphic->setVisible(brushing);
    // The whole graphic follows the pointer sideways, but only the inner picture follows it
    // vertically, so the side markers keep their height.
    toolGraphic->setX(edit.mouseX());
    toolGraphic->child("graphic_mc")->setY(edit.mouseY());
    edit.editorCursor().setShown(!brushing);

    // This is called even when not placing, since that is what hides the ghost.
    if (foundations)
        foundations->updateToolPlace(placing, placing && acts);
    if (brushing && acts && isWorkFrame) {
        Point at = edit.worldMouse();
        // A pointer at 123 flattens to 120. Only the flatten brush reads this height; the others
        // use just the horizontal place.
        if (edition.flattensToGrid)
            at.y = std::trunc(at.y / WorkArea::gridHeight) * WorkArea::gridHeight;
        applyBrush(*edit.workArea().terrain, transformState, at, edit.memory.toolSize);
    }
}

} // namespace ks::classic::game2
