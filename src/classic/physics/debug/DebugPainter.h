#pragma once

#include "classic/physics/debug/DebugColours.h"
#include "classic/physics/shapes/GeometricShape.h"

namespace ks::inline platform {
class BitmapData;
}

namespace ks::classic::physics {

class Arbiter;
class Joint;
class Polygon;

/// Draws the parts of a space for a developer's eyes. It lives for one drawing.
class DebugPainter {
public:
    /// With `detail`, shapes show their boxes and arbiters their contacts.
    DebugPainter(Graphics& surface, DebugStyle style, DebugColours colours, bool detail)
        : surface(surface), style(style), colours(colours), detail(detail) {}

    /// `ownColour` takes the place of the style's colour for a shape that is awake.
    void draw(const GeometricShape& shape, std::optional<uint32_t> ownColour = {}) const;
    void draw(const Joint& joint) const;
    void draw(const Arbiter& arbiter) const;

private:
    void prepareTranslucent(const GeometricShape& shape, std::optional<uint32_t> ownColour) const;
    void prepareOpaque(const GeometricShape& shape, std::optional<uint32_t> ownColour) const;
    void drawBox(const AABB& box, uint32_t colour) const;
    void drawLine(Vector2D from, Vector2D to) const;

    Graphics& surface;
    DebugStyle style;
    DebugColours colours;
    bool detail;
};

/// Fills the polygon's outline, in its body's frame, with a bitmap.
void drawBitmap(const Polygon& polygon, Graphics& surface, std::shared_ptr<BitmapData> bitmap, Matrix matrix = {},
                bool repeat = true, bool smooth = false);

} // namespace ks::classic::physics
