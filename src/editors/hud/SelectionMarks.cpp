/*
 * Draws the marks of a selection and the band of a drag over the scene. The common box and the
 * centre come from the bounds stored in the selection, which the caller must have brought up to
 * date, as nothing is measured here.
 */
#include "editors/hud/SelectionMarks.h"

#include "editors/scene/SceneEditor.h"

namespace ks::editors {

namespace {

constexpr Rgb BLACK = 0x000000;
constexpr Rgb WHITE = 0xFFFFFF;
constexpr Rgb TARGET_OUTLINE = 0x00A8FF;
constexpr double BAND_OPACITY = 0.1;

// In stage units, whatever the zoom.
constexpr double CENTRE_RIM_RADIUS = 4;
constexpr double CENTRE_RADIUS = 3;
constexpr double HANDLE_CORE_SIDE = 5;

void fillDisc(Graphics& graphics, Point centre, double radius, Rgb color) {
    graphics.beginFill(color);
    graphics.drawCircle(centre.x, centre.y, radius);
    graphics.endFill();
}

void fillBoxes(Graphics& graphics, std::span<const Rectangle> boxes, Rgb color) {
    for (const Rectangle& box : boxes) {
        graphics.beginFill(color);
        graphics.drawRect(box);
        graphics.endFill();
    }
}

} // namespace

void drawSelectionMarks(Graphics& graphics, const SceneEditor& editor) {
    const Selection& selection = editor.selection;
    const bool rotating = editor.selectionTool.rotatingTargets();
    if (!rotating) {
        graphics.lineStyle(1, TARGET_OUTLINE);
        for (const engine::EntityPtr& entity : selection.targets())
            graphics.drawRect(editor.boundsOf(*entity));
    }
    // For a single target the outline above also does for the common box, unless a rotation has
    // left it out.
    if (rotating || !selection.single()) {
        graphics.lineStyle(1, BLACK);
        graphics.drawRect(selection.bounds);
    }

    // Without this the discs and handles would be stroked in the last line style.
    graphics.noLine();
    // Dividing by the zoom cancels the view's scaling: at zoom 2 the rim's radius of 4 becomes 2
    // world units, which appear as 4 again.
    const double zoom = editor.camera().zoom;
    fillDisc(graphics, selection.bounds.centre(), CENTRE_RIM_RADIUS / zoom, BLACK);
    // Drawn over the larger black disc, of which a rim 1 unit wide remains.
    fillDisc(graphics, selection.bounds.centre(), CENTRE_RADIUS / zoom, WHITE);
    if (selection.mayRotate()) {
        fillBoxes(graphics, selection.handles(), WHITE);
        fillBoxes(graphics, selection.handles(HANDLE_CORE_SIDE), BLACK);
    }
}

void drawBand(Graphics& graphics, const Rectangle& band) {
    graphics.lineStyle(1, WHITE);
    graphics.beginFill(WHITE, BAND_OPACITY);
    // Rebuilt from two corners to undo negative sides: an x of 100 with a width of -40 becomes a
    // box from 60 to 100.
    graphics.drawRect(Rectangle::between(band.topLeft(), band.bottomRight()));
    graphics.endFill();
}

} // namespace ks::editors
