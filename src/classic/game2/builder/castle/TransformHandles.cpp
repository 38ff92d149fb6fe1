/*
 * Draws outlines around the selected pieces and lets a single piece be turned or stretched by
 * dragging its handles. A press on a handle stores the starting state in `gesture`; `drag` then
 * derives the piece's new state from that and the pointer's present place, until `release` empties
 * it. Since a drag step starts from the values at the press and not from the step before, rounding
 * doesn't build up. The handles sit in one editor layer and are hidden and placed anew by
 * `renderSelections`.
 */
#include "classic/game2/builder/castle/TransformHandles.h"

#include "classic/game2/GameContext.h"
#include "classic/game2/builder/Editor.h"
#include "math/MathEx.h"
#include "platform/library/Library.h"
#include "platform/widgets/Range.h"

#include <cmath>

namespace ks::classic::game2 {
namespace {

constexpr Rgb OUTLINE = 0x00A8FF, GROUP_BOX = 0x000000, CENTRE_MARK = 0xFFFFFF;
constexpr double CENTRE_RADIUS = 2;
constexpr double FINE_DEGREES = 5, COARSE_DEGREES = 45;
/// World units by which a dragged edge moves at a time.
constexpr double SCALE_STEP = 5;
constexpr Range WIDTH_FACTORS{0.5, 2}, HEIGHT_FACTORS{0.1, 3};

// Edges 1 and 3 change the width, 0 and 2 the height.
bool isSideEdge(std::size_t edge) {
    return edge % 2 == 1;
}

// Floors to a multiple of `step`: 47 by 5 gives 45, and -3 gives -5. The quotient is tidied first,
// since one a hair below a whole number would otherwise lose a full step.
double steppedDown(double value, double step) {
    return std::floor(tidied(value / step)) * step;
}

} // namespace

void TransformHandles::setUp() {
    transformArea = edit.addLayer();
    const auto createHandle = [this](const Callback<>& onPress) {
        auto handle = transformArea->addChild(edit.context().library().createClip("TransformCornerMC"));
        handle->addEventListener(MouseEvent::MOUSE_DOWN, onPress);
        handle->setVisible(false);
        return handle;
    };
    for (auto& corner : rotationCorners)
        corner = createHandle({this, &TransformHandles::handleRotationCornerMouseDown});
    for (std::size_t i = 0; i < scaleEdges.size(); ++i)
        scaleEdges[i] = createHandle({this, [this, i] { handleScaleCornerMouseDown(i); }});
}

void TransformHandles::tearDown() {
    destroyAndReset(transformArea);
}

void TransformHandles::renderSelections(bool showHandles) {
    Graphics& pen = transformArea->graphics();
    pen.clear();
    // Everything is hidden first, so that handles of an earlier selection don't linger;
    // `placeHandles` shows again just those that apply.
    for (const auto& handle : transformArea->children())
        handle->setVisible(false);

    if (const EditorBlock* block = selection.single()) {
        drawOutline(*block, 0.5);
        if (showHandles)
            placeHandles(*block);
    } else if (const auto box = selection.bounds()) {
        pen.lineStyle(1, GROUP_BOX);
        pen.drawRect(Rectangle::between(edit.worldToScreen(box->topLeft()), edit.worldToScreen(box->bottomRight())));
        for (const auto& member : selection.blocks()) {
            const Point centre = edit.worldToScreen(member->position());
            pen.lineStyle(1, CENTRE_MARK);
            pen.drawCircle(centre.x, centre.y, CENTRE_RADIUS);
            drawOutline(*member, 1);
        }
    }
}

void TransformHandles::drawOutline(const EditorBlock& block, double thickness) {
    auto corners = block.corners();
    for (Point& corner : corners)
        corner = edit.worldToScreen(corner);
    transformArea->graphics().lineStyle(thickness, OUTLINE);
    transformArea->graphics().drawPolygon(corners);
}

void TransformHandles::placeHandles(const EditorBlock& block) {
    const auto place = [&](const auto& handles, const std::array<Point, 4>& points) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            handles[i]->setPosition(edit.worldToScreen(points[i]));
            // The handles turn with the piece, and `cursorLook` later reads the cursor's direction
            // back from this rotation.
            handles[i]->setRotation(block.rotation());
            handles[i]->setVisible(true);
        }
    };
    place(rotationCorners, block.corners());
    // Other pieces can be turned but not stretched: their edge handles stay hidden, and
    // `cursorLook` skips hidden ones.
    if (block.isBlock())
        place(scaleEdges, block.edges());
}

double TransformHandles::pointerAngle(const EditorBlock& block) const {
    const Point pointer = edit.worldMouse();
    return math::MathEx::angleBetween(block.x(), block.y(), pointer.x, pointer.y);
}

void TransformHandles::handleRotationCornerMouseDown() {
    if (const EditorBlock* block = selection.single())
        gesture = Rotation{.blockRotation = block->rotation(), .blockMouseAngle = pointerAngle(*block)};
}

void TransformHandles::handleScaleCornerMouseDown(std::size_t edge) {
    const EditorBlock* block = selection.single();
    if (!block)
        return;
    // `arm` runs from the piece's centre to the pressed edge; divided by its length it gives the
    // direction in which `drag` measures the pull.
    const Point anchor = block->edges()[edge], arm = anchor - block->position();
    gesture = Scaling{.blockScalingWidth = isSideEdge(edge),
                      .blockEdge = anchor,
                      .outwards = arm / arm.length(),
                      .blockScale = isSideEdge(edge) ? block->texScaleX() : block->texScaleY()};
}

void TransformHandles::drag(bool coarse) {
    EditorBlock* block = selection.single();
    if (!block)
        return;
    if (const auto* rotation = std::get_if<Rotation>(&gesture)) {
        // The change of the pointer's angle is what counts, so the piece doesn't leap towards the
        // pointer at the press. A piece at 30 degrees, pressed at 80 with the pointer now at 112,
        // would stand at 62; that is cut to 60, or to 45 when coarse. The steps are multiples
        // counted from zero, not from the starting angle.
        const double turned = pointerAngle(*block) - rotation->blockMouseAngle;
        block->setRotation(steppedDown(rotation->blockRotation + turned, coarse ? COARSE_DEGREES : FINE_DEGREES));
    } else if (const auto* scaling = std::get_if<Scaling>(&gesture)) {
        // The projection on the outward direction ignores sideways movement, and is negative when
        // the edge is pushed inwards.
        const double pulled = (edit.worldMouse() - scaling->blockEdge).dot(scaling->outwards);
        // The size of the pull is stepped without its sign, so that both directions round towards
        // zero; flooring -7 itself would give -10. It is doubled because the piece's position
        // stays put and the growth is shared by two opposite edges. A pull of 12 becomes 10 and a
        // growth of 20, which adds 0.5 to the factor of a texture 40 wide.
        const double growth = 2 * std::copysign(steppedDown(std::abs(pulled), SCALE_STEP), pulled);
        // Tidied, because a factor of 0.1999... would be cut to 0.1 in the castle's code.
        if (scaling->blockScalingWidth)
            block->setTexScaleX(WIDTH_FACTORS.clamped(tidied(scaling->blockScale + growth / block->textureWidth())));
        else
            block->setTexScaleY(HEIGHT_FACTORS.clamped(tidied(scaling->blockScale + growth / block->textureHeight())));
    }
    selection.renderTransform = true;
}

std::optional<TransformHandles::CursorLook> TransformHandles::cursorLook() const {
    // The held handle goes first, because the pointer may leave it during a drag while the cursor
    // must keep its look.
    if (const auto* scaling = std::get_if<Scaling>(&gesture))
        return CursorLook{EditorCursor::SCALE, toDegrees(std::atan2(scaling->outwards.y, scaling->outwards.x))};
    if (isHeld())
        return CursorLook{EditorCursor::ROTATE};

    const Point pointer = edit.localToGlobal(edit.mouse());
    const auto isUnderPointer = [&](const auto& handle) { return handle->visible() && handle->hitTestPoint(pointer); };
    // Edge handles are tried before corners, so they win where the two overlap. A side edge pulls
    // along the piece's own rotation and the others at right angles to it: for a piece turned by
    // 30 degrees the cursor gets 30 or -60.
    for (std::size_t i = 0; i < scaleEdges.size(); ++i)
        if (isUnderPointer(scaleEdges[i]))
            return CursorLook{EditorCursor::SCALE, scaleEdges[i]->rotation() - (isSideEdge(i) ? 0 : 90)};
    if (std::ranges::any_of(rotationCorners, isUnderPointer))
        return CursorLook{EditorCursor::ROTATE};
    return std::nullopt;
}

} // namespace ks::classic::game2
