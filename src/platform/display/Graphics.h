#pragma once

#include "platform/display/Figure.h"

#include <optional>
#include <span>
#include <vector>

namespace ks::inline platform {

/// A vector drawing, owned by a `Shape` or a `Sprite`. A pen moves about; its track is stroked with the current
/// line style and, between `beginFill` and `endFill`, filled. Points that are not finite are passed over.
class Graphics {
public:
    Graphics();
    Graphics(const Graphics&);
    Graphics& operator=(const Graphics&);
    ~Graphics();

    /// Forgets the drawing, the styles and the pen's position.
    void clear();

    void lineStyle(double thickness, Rgb color = 0, double alpha = 1);
    void lineStyle(LineStyle style);
    void noLine();
    /// Changes the paint of the current line style, if there is one.
    void linePaint(Paint paint);

    void beginFill(Rgb color, double alpha = 1);
    void beginFill(Paint paint);
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix = {}, bool repeat = true,
                         bool smooth = false);
    /// Closes the outline, with a stroke if there is a line style.
    void endFill();

    void moveTo(Point to);
    void lineTo(Point to);
    void curveTo(Point control, Point to);
    void moveTo(double x, double y) { moveTo({x, y}); }
    void lineTo(double x, double y) { lineTo({x, y}); }
    void curveTo(double controlX, double controlY, double x, double y) { curveTo({controlX, controlY}, {x, y}); }

    void drawRect(double x, double y, double width, double height);
    void drawRect(const Rectangle& box) { drawRect(box.x, box.y, box.width, box.height); }
    void drawRoundRect(const Rectangle& box, double cornerRadius);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(const Rectangle& box);
    void drawPolygon(std::span<const Point> corners);

    /// Fills triangles with the current fill. Without `indices` the vertices are taken three by three.
    /// `uvs`, if given, has one entry for each vertex.
    void drawTriangles(std::span<const Point> vertices, std::span<const int> indices = {},
                       std::span<const Point> uvs = {});

    /// From the bottom up.
    const std::vector<Figure>& figures() const { return drawn; }
    bool empty() const { return drawn.empty(); }

    std::optional<Rectangle> bounds() const;
    bool covers(Point point) const;

private:
    void trace(const PathSegment& segment);
    void closeOutline();
    void drawArc(Point centre, Point radii, int firstQuarter, int quarters);

    std::vector<Figure> drawn;

    Point pen;
    Point outlineStart;
    std::optional<Paint> fill;
    std::optional<LineStyle> line;
    /// The figures that the pen is adding to.
    std::optional<size_t> openFill;
    std::optional<size_t> openStroke;

    mutable bool measured = false;
    mutable std::optional<Rectangle> extent;
};

} // namespace ks::inline platform
