#pragma once

#include "classic/game2/builder/castle/Selection.h"
#include "classic/game2/builder/controls/EditorCursor.h"

#include <array>
#include <memory>
#include <variant>

namespace ks::classic::game2 {

class Editor;

/// The outlines of the selection, and the handles by which a single piece is rotated and scaled. The castle panel owns
/// it, and destroys it with itself.
class TransformHandles : public Object {
public:
    struct CursorLook {
        EditorCursor::Kind kind;
        double degrees = 0;
    };

    TransformHandles(Editor& edit, Selection& selection) : edit(edit), selection(selection) {}

    void renderSelections(bool showHandles);

    /// A press on a handle is going on.
    bool isHeld() const { return !std::holds_alternative<std::monostate>(gesture); }
    /// Makes the piece follow the pointer; once a frame while a handle is held.
    void drag(bool coarse);
    void release() { gesture = {}; }
    /// For the handle that is held, or else for the one under the pointer.
    std::optional<CursorLook> cursorLook() const;

protected:
    void setUp() override;
    void tearDown() override;

private:
    struct Rotation {
        /// Degrees, at the press: the piece's, and the pointer's as seen from its centre.
        double blockRotation, blockMouseAngle;
    };
    struct Scaling {
        bool blockScalingWidth;
        /// The handle's place in the world, and the unit vector from the piece's centre towards it.
        Point blockEdge, outwards;
        double blockScale;
    };

    void drawOutline(const EditorBlock& block, double thickness);
    void placeHandles(const EditorBlock& block);
    void handleRotationCornerMouseDown();
    void handleScaleCornerMouseDown(std::size_t edge);
    double pointerAngle(const EditorBlock& block) const;

    Editor& edit;
    Selection& selection;
    std::shared_ptr<Sprite> transformArea;
    std::array<std::shared_ptr<MovieClip>, 4> rotationCorners, scaleEdges;
    std::variant<std::monostate, Rotation, Scaling> gesture;
};

} // namespace ks::classic::game2
